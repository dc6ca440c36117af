#pragma once
// The converter programs of the school-management systems and the hand-shake with them.
//
// A converter "TransVantor<system>" lies in the program folder and is started by its full
// path with two arguments: the command word ("exportar" when importing: it leaves the
// system's data in the converter tables of "\VTEMP"; "importar" when exporting: it carries
// the tables the export left there into the system) and the wizard's window handle. The
// only channel back is the key "Transformado" of section "Transformadores" of "Vantorel.ini"
// in the program folder: the wizard writes 0 before a converter starts; the converter
// writes 1 or more when its tables are complete, a negative value when there is nothing to
// take. The wizard waits for that key with the window messages running between reads.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class ProcesoExterno;

// What step 2 of a wizard does for a system.
enum class PasoSistema {
  SinPrograma,  // nothing to run: the wizard closes (the export says "Proceso terminado")
  Programa,     // runs the system's converter from the program folder and waits
  Ostrelia,     // runs "Ostrelia" in its own folder "ostrelia" and waits
  SoloEspera,   // runs nothing and waits for the key (another program writes it)
};

struct SistemaGestion {
  const char* nombre;  // the wizard's entry (Windows-1252)
  PasoSistema paso;
  const char* programa;  // the converter's file name in the program folder, for PasoSistema::Programa
};

// The entries of the import wizard (24) and of the export wizard (25), in their order.
extern const std::array<SistemaGestion, 24> SistemasImportacion;
extern const std::array<SistemaGestion, 25> SistemasExportacion;
// Import entries whose tables are imported whatever the key says, and the ones that pick
// another import routine; every other entry imports the converter tables only when the
// converter wrote 1 or more.
constexpr int IMPORTAR_INTERCAMBIO = 0, IMPORTAR_INTERCAMBIO_Z10 = 1, IMPORTAR_ORGANIZADOR = 2, IMPORTAR_TALVEX = 3,
              IMPORTAR_IES2000 = 6, IMPORTAR_SECREFACIL = 20;

// The hand-shake key, read afresh from the file every time (a converter may have just
// written it); 0 when the file or the key is missing.
int32_t LeerTransformado();
void EscribirTransformado(int32_t valor);

// The stale subject catalogue "MATIB.DBF" / "MATIB.MDX" of "\VTEMP", deleted before any
// import but the program's own exchange files.
void BorrarCatalogoAntiguo();

// Where a system's converter lies and the folder it runs in; empty for systems without one.
struct LugarTransformador {
  std::string programa;
  std::string carpeta;
};
LugarTransformador LugarDe(const SistemaGestion& sistema);

enum class Arranque { Lanzado, NoEncontrado, Fallido };
// Starts the system's converter with the command word and the window handle (as text).
// A converter that is missing or cannot be started is told to the user here, naming it.
Arranque LanzarTransformador(ProcesoExterno& proceso, const SistemaGestion& sistema, const std::string& palabra,
                             const std::string& ventana);

enum class FinEspera {
  Terminado,  // the key is no longer 0
  Abortado,   // the caller's abort test said so
  Fallido,    // the converter ended without writing the key
};
struct ResultadoEspera {
  FinEspera fin = FinEspera::Abortado;
  int32_t valor = 0;  // the key, for Terminado
  int codigo = 0;     // the converter's exit status, for Fallido
};
// Waits for the key with the pump running and a short pause between reads. `abortar` is
// asked after every pump (the wizard's buttons run there). Without a process known the wait
// ends only by the key or by `abortar`. A converter still running afterwards is ended.
ResultadoEspera EsperarTransformador(ProcesoExterno& proceso, const std::function<bool()>& abortar);
// The pause between two reads of the key (50 ms unless a test sets another).
void FijarPausaTransformador(std::chrono::milliseconds pausa);

// "The converter ended without finishing its work", naming it and its exit status.
void AvisarTransformadorFallido(const SistemaGestion& sistema, int codigo);
