/*
 * Holds the two ordered lists of school-management systems and the hand-shake with their converter
 * programs. LugarDe turns a system's step into the converter's path and working folder.
 * LanzarTransformador starts that converter through a ProcesoExterno and tells the user when it is
 * missing or will not start. EsperarTransformador then reads the "Transformado" key of the
 * program's ini file until it turns non-zero, the process ends, or the caller aborts. Because any
 * non-zero value counts as the converter's answer, the key must be reset with
 * EscribirTransformado(0) before each launch. The pause between reads is a file-level value that
 * FijarPausaTransformador can change.
 */
#include "exchange/Transformadores.h"

#include <filesystem>
#include <thread>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Proceso.h"
#include "platform/Rutas.h"

namespace fs = std::filesystem;

namespace {

// Short aliases, so the rows of the system table below fit on one line each.
constexpr PasoSistema SIN = PasoSistema::SinPrograma;
constexpr PasoSistema PROG = PasoSistema::Programa;

// Shared by every wait. It is not const, so FijarPausaTransformador can shorten it.
std::chrono::milliseconds pausaEspera{50};

// Builds a new TIniFile at each call, so no reader object outlives a single read or write of the
// key.
TIniFile IniPrograma() { return TIniFile(RutaSinCaso(DirPrograma, "Vantorel.ini")); }

}  // namespace

namespace {

// Every system once; the two wizards list them in their own orders.
constexpr SistemaGestion kIntercambio{"Archivos de intercambio Vantorel", SIN, ""};
constexpr SistemaGestion kIntercambioZ10{"Archivos de intercambio Vantorel (a\xF1o 2001 y anteriores)", SIN, ""};
constexpr SistemaGestion kOrganizador{"Organizador de grupos Vantorel", SIN, ""};
constexpr SistemaGestion kTalvex{"Talvex", SIN, ""};
// Only PROG entries use the third field: LugarDe joins it with DirPrograma. The other entries
// leave it empty.
constexpr SistemaGestion kDelphos{"Delphos", PROG, "TransVantorDelphos"};
constexpr SistemaGestion kGescen{"Gescen", PROG, "TransVantorValencia"};
// The third field is empty because LugarDe fixes both the program and the working folder for this
// step.
constexpr SistemaGestion kIes2000{"IES 2000", PasoSistema::Ostrelia, ""};
constexpr SistemaGestion kSaga{"Saga", PROG, "TransVantorSaga"};
constexpr SistemaGestion kSauce{"Sauce", PROG, "TransVantorSauce"};
constexpr SistemaGestion kSeneca{"S\xE9neca", PROG, "TransVantorSeneca"};
constexpr SistemaGestion kSice{"Sice", PROG, "TransVantorSice"};
constexpr SistemaGestion kRayuela{"Rayuela", PROG, "TransVantorRayuela"};
constexpr SistemaGestion kDae{"DAE", PROG, "TransVantorDAE"};
constexpr SistemaGestion kGestIB{"GestIB Web", PROG, "TransVantorIB"};
constexpr SistemaGestion kEduca{"Educa", PROG, "TransVantorEduca"};
constexpr SistemaGestion kYedra{"Yedra", PROG, "TransVantorYedra"};
constexpr SistemaGestion kSgd{"SGD", SIN, ""};
constexpr SistemaGestion kItaca{"Itaca", PROG, "TransVantorItaca"};
constexpr SistemaGestion kPincel{"Pincel-Ekade", PROG, "TransVantorPeKade"};
constexpr SistemaGestion kRacima{"Racima", PROG, "TransVantorRacima"};
constexpr SistemaGestion kXade{"Xade", PROG, "TransVantorXadeCSV"};
// Has no program, so LugarDe returns empty places for it. Step 2 only waits for the key.
constexpr SistemaGestion kAlboran{"Albor\xE1n", PasoSistema::SoloEspera, ""};
constexpr SistemaGestion kSecreFacil{"SecreFacil", SIN, ""};
constexpr SistemaGestion kGescola{"Gescola", PROG, "TransVantorGescola"};
constexpr SistemaGestion kGestionAula{"Gesti\xF3n Aula", PROG, "TransVantorGestAula"};
constexpr SistemaGestion kSigad{"SIGAD", PROG, "TransVantorSIGAD"};

}  // namespace

// The IMPORTAR_* constants are indices into this array (6 is IES 2000, 20 is SecreFacil), so
// inserting or reordering entries here shifts what they point at.
const std::array<SistemaGestion, 24> SistemasImportacion = {
    kIntercambio, kIntercambioZ10, kOrganizador, kTalvex, kDelphos, kGescen,  kIes2000,     kSaga,
    kSauce,       kSeneca,         kSice,        kRayuela, kDae,    kGestIB,  kYedra,       kItaca,
    kPincel,      kRacima,         kXade,        kAlboran, kSecreFacil, kGescola, kGestionAula, kSigad};

// The export list has Educa and SGD but no Organizador, so its indices differ from the import
// list. Alborán sits at index 20, which the export wizard's ALBORAN constant relies on.
const std::array<SistemaGestion, 25> SistemasExportacion = {
    kIntercambio, kIntercambioZ10, kTalvex, kDelphos, kGescen,  kIes2000,    kSaga,    kSauce,       kSeneca,
    kSice,        kRayuela,        kDae,    kGestIB,  kEduca,   kYedra,      kSgd,     kItaca,       kPincel,
    kRacima,      kXade,           kAlboran, kSecreFacil, kGescola, kGestionAula, kSigad};

int32_t LeerTransformado() {
  // A new reader each time: a converter that writes within the same clock tick and the same
  // file size as our own last write would otherwise go unnoticed.
  return IniPrograma().ReadInteger("Transformadores", "Transformado", 0);
}

// Writing 0 before a launch matters because any non-zero value left from an earlier run would end
// the next wait at its first read.
void EscribirTransformado(int32_t valor) { IniPrograma().WriteInteger("Transformadores", "Transformado", valor); }

void BorrarCatalogoAntiguo() {
  // The error_code overload keeps a missing file from throwing, so the second file is still tried
  // when the first is absent.
  std::error_code ec;
  for (const char* archivo : {"MATIB.DBF", "MATIB.MDX"}) fs::remove(RutaSinCaso(CarpetaVTemp(), archivo), ec);
}

LugarTransformador LugarDe(const SistemaGestion& sistema) {
  // SinPrograma and SoloEspera both reach the default and get two empty strings.
  switch (sistema.paso) {
    case PasoSistema::Programa:
      return {RutaSinCaso(DirPrograma, sistema.programa), DirPrograma};
    // Unlike PROG converters, which run in DirPrograma, Ostrelia runs with its own subfolder as
    // the working folder.
    case PasoSistema::Ostrelia: {
      std::string carpeta = RutaSinCaso(DirPrograma, "ostrelia");
      return {RutaSinCaso(carpeta, "Ostrelia"), carpeta};
    }
    default:
      return {};
  }
}

Arranque LanzarTransformador(ProcesoExterno& proceso, const SistemaGestion& sistema, const std::string& palabra,
                             const std::string& ventana) {
  LugarTransformador lugar = LugarDe(sistema);
  // Checked before launching, so a missing file gets its own message naming the path. Callers can
  // then tell NoEncontrado apart from Fallido.
  if (!EsEjecutable(lugar.programa)) {
    MensajeDlg(FormatearTexto(Traduce("SNoTransformador", "No se encuentra el programa de conversi\xF3n %s."),
                              {TextoDeRuta(lugar.programa)}),
               TituloAtencion, IconoDialogo::Error);
    return Arranque::NoEncontrado;
  }
  // The arguments are the command word first, then the window handle as text. The working folder
  // comes from LugarDe.
  if (!proceso.Lanzar(lugar.programa, {palabra, ventana}, lugar.carpeta)) {
    MensajeDlg(FormatearTexto(Traduce("SNoArrancaTransformador",
                                      "No se ha podido iniciar el programa de conversi\xF3n %s (%s)."),
                              {TextoDeRuta(lugar.programa), proceso.Error()}),
               TituloAtencion, IconoDialogo::Error);
    return Arranque::Fallido;
  }
  return Arranque::Lanzado;
}

ResultadoEspera EsperarTransformador(ProcesoExterno& proceso, const std::function<bool()>& abortar) {
  ResultadoEspera r;
  for (;;) {
    // The pump runs first, so the wizard's buttons have had their chance to change the abort test
    // before it is asked.
    Bombear();
    // An empty function never aborts.
    if (abortar && abortar()) {
      r.fin = FinEspera::Abortado;
      break;
    }
    // Negative values also end the wait here as Terminado. Telling "nothing to take" apart from
    // success is left to the caller through valor.
    if ((r.valor = LeerTransformado()) != 0) {
      r.fin = FinEspera::Terminado;
      break;
    }
    // When no process is known, this branch never fires. Only the key or abortar can then end the
    // loop.
    if (proceso.Conocido() && !proceso.EnMarcha()) {
      // It may have written the key just before it ended.
      r.valor = LeerTransformado();
      // Example: a converter that exits with status 3 without writing gives Fallido, valor 0,
      // codigo 3. One that wrote 1 just before exiting gives Terminado with valor 1, and codigo is
      // still filled in.
      r.fin = r.valor != 0 ? FinEspera::Terminado : FinEspera::Fallido;
      r.codigo = proceso.CodigoSalida();
      break;
    }
    std::this_thread::sleep_for(pausaEspera);
  }
  // Reached on every way out, including abort and a process that already ended.
  proceso.Terminar();
  return r;
}

void FijarPausaTransformador(std::chrono::milliseconds pausa) { pausaEspera = pausa; }

// Names the converter by the full path LugarDe builds, not only by its file name.
void AvisarTransformadorFallido(const SistemaGestion& sistema, int codigo) {
  MensajeDlg(FormatearTexto(Traduce("STransformadorFallo",
                                    "El programa de conversi\xF3n %s ha terminado sin completar su trabajo "
                                    "(c\xF3" "digo %d)."),
                            {LugarDe(sistema).programa, codigo}),
             TituloAtencion, IconoDialogo::Error);
}
