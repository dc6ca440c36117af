/*
 * Turns the program's settings into one binary image and back. The image holds a version marker,
 * the six cell layouts, the backup name and minutes, the week's shape, the data folder, the four
 * words, language, template, day names, hour table, day-hour texts, grid font, window values and
 * weights, and, for the program's own file only, the recent-file history. ImagenConfiguracion
 * writes this order through Escritor and LeerCuerpo reads it back through Lector, checking each
 * value, so the two must change together. LeerConfiguracion and SalvarConfiguracion pick the file
 * by mode, either the program's VANTOREL.CFG or one beside the current data file. They call the
 * window's hooks after reading and before writing.
 */
#include <algorithm>
#include "shell/Configuracion.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/EscrituraSegura.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"

std::string PlantillaActual;
DatosFuente FuenteRejilla;
int32_t AnchoPanelInfo = 5, AltoPanelSol = 5, AlturaSolGuardada = 5;
int32_t ValorSinUsoConfig = 0;
int32_t PosSplitNomAsgPl = 450, PosSplitCursosPl = 540;
int32_t PesoHuecos = 50, PesoProhib = 20, PesoPrefer = 10, PesoPonder = 5, PesoAlter = 50;
uint8_t Sincro = 1;

namespace {

// Field sizes in bytes with the terminating zero included: a 260-byte history entry holds at most
// 259 characters.
constexpr int LARGO_CARPETA = 81;
constexpr int LARGO_PLANTILLA = 41;
constexpr int LARGO_HISTORIA = 260;
constexpr int NUM_VALORES_GENERALES = 10;
constexpr int NUM_VALORES_VENTANA = 10;
constexpr size_t LETRAS_MARCA = 9;  // family and version letter: compared exactly

// The six layouts in their stored order.
TConfCelda* const kCeldasGuardadas[] = {&ConfCeldaGrupo, &ConfCeldaGrupos, &ConfCeldaProf,
                                        &ConfCeldaProfes, &ConfCeldaAula,  &ConfCeldaAulas};

// The ten week-shape values in stored order. LeerCuerpo's range checks go by index, so NumDias
// must stay first and HorasDia second.
int32_t* const kGenerales[NUM_VALORES_GENERALES] = {&NumDias, &HorasDia, &Corte1, &Corte2, &Corte3,
                                                     &Corte4,  &Corte5,   &Corte6, &MaxHorasProfDia,
                                                     &MinHorasProfDia};
// The four words in their stored order.
using Palabra = char[LARGO_PALABRA];
Palabra* const kPalabras[] = {&PalabraHorario, &PalabraProfesor, &PalabraGrupo, &PalabraAula};
// The window's sizes and the weights, each with its range and the default a value outside
// it takes (the weights as their dialog edits them; sizes no screen has are none). The two
// panels are taken as stored: the window puts one that does not fit it back inside
// (AjustarPanelesConfiguracion), which a default of 5 pixels would not.
struct ValorVentana {
  int32_t* global;
  int32_t minimo, maximo, defecto;
};
constexpr int32_t MAX_PIXELES_VENTANA = 10000;
constexpr int32_t MIN_16 = -32768, MAX_16 = 32767;
// ValorSinUsoConfig has the range 0 to 0, so whatever the file holds, it reads back as 0. The two
// panels take any signed 16-bit value.
const ValorVentana kVentana[NUM_VALORES_VENTANA] = {
    {&AnchoPanelInfo, MIN_16, MAX_16, 5},             {&AltoPanelSol, MIN_16, MAX_16, 5},
    {&ValorSinUsoConfig, 0, 0, 0},                    {&PosSplitNomAsgPl, 0, MAX_PIXELES_VENTANA, 450},
    {&PosSplitCursosPl, 0, MAX_PIXELES_VENTANA, 540}, {&PesoHuecos, 0, 100, 50},
    {&PesoProhib, 0, 100, 20},                        {&PesoPrefer, 0, 100, 10},
    {&PesoPonder, 0, 100, 5},                         {&PesoAlter, 0, 100, 50}};

// ---- Writing ----

class Escritor {
 public:
  void Bytes(const void* p, size_t n) { datos_.append(static_cast<const char*>(p), n); }
  // Example: Texto("ABC", 5) appends A, B, C and two zeros. A longer string keeps only tam - 1
  // characters, so the field always ends in a zero, and the text also stops at an embedded zero.
  void Texto(const std::string& t, size_t tam) {  // cut to tam - 1, zero-filled
    std::string campo = t.substr(0, std::min(t.find('\0'), tam - 1));
    campo.resize(tam, '\0');
    datos_ += campo;
  }
  template <size_t N>
  void Fijo(const char (&campo)[N]) {
    Texto(std::string(campo, strnlen(campo, N - 1)), N);
  }
  // Only the low 16 bits are written, low byte first: 70000 (0x11170) is stored as 70 11 and reads
  // back as 4464.
  void Entero16(int32_t v) {
    uint16_t u = static_cast<uint16_t>(v & 0xFFFF);
    uint8_t b[2] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)};
    Bytes(b, 2);
  }
  // The eight bytes of the double's pattern, least significant first, which is the order
  // Lector::Real64 expects.
  void Real64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    uint8_t b[8];
    for (int k = 0; k < 8; ++k) b[k] = static_cast<uint8_t>(u >> (8 * k));
    Bytes(b, 8);
  }
  std::string& Datos() { return datos_; }

 private:
  std::string datos_;
};

// ---- Reading: every field is taken whole or not at all; the first one the file lacks
// ends the reading and leaves the rest as they were. ----

class Lector {
 public:
  // The Lector keeps a reference, so the string must outlive it.
  explicit Lector(const std::string& d) : datos_(d) {}
  bool Hay(size_t n) const { return pos_ + n <= datos_.size(); }
  // Returns null without moving when fewer than n bytes remain; every reader below uses this to
  // detect the end of the file.
  const uint8_t* Tomar(size_t n) {
    if (!Hay(n)) return nullptr;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(datos_.data()) + pos_;
    pos_ += n;
    return p;
  }
  // The text stops at the first zero or after tam - 1 bytes, whichever comes first, while all tam
  // bytes are consumed.
  bool Texto(std::string& destino, size_t tam) {
    const uint8_t* p = Tomar(tam);
    if (!p) return false;
    const char* c = reinterpret_cast<const char*>(p);
    destino.assign(c, strnlen(c, tam - 1));
    return true;
  }
  template <size_t N>
  bool Fijo(char (&campo)[N]) {
    std::string t;
    if (!Texto(t, N)) return false;
    PonerCadena(campo, t);
    return true;
  }
  // Into the low 16 bits of a 32-bit global, as the file has always been read.
  bool Entero16(int32_t& v) {
    const uint8_t* p = Tomar(2);
    if (!p) return false;
    uint32_t bajo = p[0] | (static_cast<uint32_t>(p[1]) << 8);
    // The high half of the current value is kept: a value of 0x00010005 that reads 3 becomes
    // 0x00010003. LeerCuerpo passes a copy and range-checks it before storing.
    v = static_cast<int32_t>((static_cast<uint32_t>(v) & 0xFFFF0000u) | bajo);
    return true;
  }
  // A signed 16-bit value; outside [minimo, maximo] the global takes `defecto`.
  bool Acotado16(int32_t& v, int32_t minimo, int32_t maximo, int32_t defecto) {
    const uint8_t* p = Tomar(2);
    if (!p) return false;
    // The value is sign-extended: bytes FF FF read as -1, so the range check sees negative values
    // as negative.
    const int32_t leido = static_cast<int16_t>(p[0] | (p[1] << 8));
    v = leido >= minimo && leido <= maximo ? leido : defecto;
    return true;
  }
  // Only the low byte of the two is used; the high byte is skipped.
  bool Bandera16(uint8_t& b) {
    const uint8_t* p = Tomar(2);
    if (!p) return false;
    b = p[0];
    return true;
  }
  bool Real64(double& v) {
    const uint8_t* p = Tomar(8);
    if (!p) return false;
    uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= static_cast<uint64_t>(p[k]) << (8 * k);
    std::memcpy(&v, &u, 8);
    return true;
  }

 private:
  const std::string& datos_;
  size_t pos_ = 0;
};

// The file must be at least as long as the marker field and must begin with the same nine letters
// as CabeceraVersion. The rest of the marker field is not compared.
bool MarcaValida(const std::string& bytes) {
  return bytes.size() >= TAM_MARCA_CONFIG && std::strncmp(bytes.data(), CabeceraVersion, LETRAS_MARCA) == 0;
}

// The TAM_HORA bytes are taken raw and both texts are forced to end within their arrays. The start
// and length are then set again through PonerInicioHora and PonerDuracionHora from their bounded
// text, rather than kept as copied.
void LeerHora(THora& h, const uint8_t* p) {
  std::memcpy(&h, p, TAM_HORA);
  h.Etiqueta[sizeof h.Etiqueta - 1] = '\0';
  h.Texto[sizeof h.Texto - 1] = '\0';
  PonerInicioHora(h, std::string(h.Inicio, strnlen(h.Inicio, sizeof h.Inicio - 1)));
  PonerDuracionHora(h, std::string(h.Duracion, strnlen(h.Duracion, sizeof h.Duracion - 1)));
}

// The body of the file after its marker. False when the file ended early.
bool LeerCuerpo(Lector& l, int modo) {
  // Each layout is read whole or not at all. A layout the file lacks, and every field after it,
  // keeps its current value.
  for (TConfCelda* c : kCeldasGuardadas) {
    const uint8_t* p = l.Tomar(TAM_CELDA_GUARDADA);
    if (!p) return false;
    LeerCeldaGuardada(*c, p);
  }

  std::string respaldo;
  if (!l.Texto(respaldo, LARGO_RESPALDO)) return false;
  // An empty name gives the default. A name with a slash, backslash, colon or '..' is dropped, and
  // NombreRespaldo keeps its value.
  if (respaldo.empty()) NombreRespaldo = "RESPALDO";
  else if (EsNombreSimple(respaldo)) NombreRespaldo = respaldo;  // else the value it would replace stays

  double minutos;
  if (!l.Real64(minutos)) return false;
  // The negated test also sends NaN to 1. Example: 0.5 becomes 1, and 250000 becomes 100000.
  MinutosRespaldo = !(minutos >= 1.0) ? 1.0 : minutos > 100000.0 ? 100000.0 : minutos;

  // The week's shape sizes the occupancy grids: a value no week can have is not taken.
  for (int k = 0; k < NUM_VALORES_GENERALES; ++k) {
    int32_t v = *kGenerales[k];
    if (!l.Entero16(v)) return false;
    // NumDias (k 0) must be 1 to MAX_DIAS, HorasDia (k 1) must be 1 to MAX_HORAS_DIA, and the cuts
    // and daily hours must be 0 to MAX_HORAS_DIA. A value outside its range is read past, and the
    // global keeps what it had.
    const int32_t minimo = k < 2 ? 1 : 0;
    const int32_t maximo = k == 0 ? MAX_DIAS : MAX_HORAS_DIA;
    if (v >= minimo && v <= maximo) *kGenerales[k] = v;
  }

  std::string carpeta;
  if (!l.Texto(carpeta, LARGO_CARPETA)) return false;
  // The folder, and the language below, are read in data-set mode too, to keep the position in the
  // file, but only the program's own file sets them.
  if (modo == CONFIG_PROGRAMA) CarpetaDatos = RutaGuardada(carpeta);

  for (auto* palabra : kPalabras)
    if (!l.Fijo(*palabra)) return false;

  std::string idioma;
  if (!l.Texto(idioma, LARGO_IDIOMA)) return false;
  if (modo == CONFIG_PROGRAMA && (idioma.empty() || EsNombreSimple(idioma))) Idioma = idioma;

  std::string plantilla;
  if (!l.Texto(plantilla, LARGO_PLANTILLA)) return false;
  // The template is taken in both modes, but only when it is empty or a simple name.
  if (plantilla.empty() || EsNombreSimple(plantilla)) PlantillaActual = plantilla;

  for (auto& dia : NombresDias)
    if (!l.Fijo(dia)) return false;
  for (THora& h : TablaHoras) {
    const uint8_t* p = l.Tomar(TAM_HORA);
    if (!p) return false;
    LeerHora(h, p);
  }
  for (auto& dia : TextosDiaHora)
    for (auto& fila : dia)
      if (!l.Fijo(fila)) return false;

  const uint8_t* fuente = l.Tomar(TAM_FUENTE_GUARDADA);
  if (!fuente) return false;
  FuenteRejilla = LeerFuenteGuardada(fuente);
  // A size no font has (as the cell layouts' fonts are checked) takes the work font's.
  if (FuenteRejilla.tamano < 1 || FuenteRejilla.tamano > 1000) FuenteRejilla.tamano = DatosFuente{}.tamano;
  if (!l.Bandera16(ReorganizacionAutomatica)) return false;
  for (const ValorVentana& v : kVentana)
    if (!l.Acotado16(*v.global, v.minimo, v.maximo, v.defecto)) return false;
  // The saved solution-panel height follows the value just read.
  AlturaSolGuardada = AltoPanelSol;
  if (!l.Bandera16(Sincro)) return false;

  if (modo == CONFIG_PROGRAMA) {
    bool entera = true;
    for (std::string& ruta : HistoriaArchivos)
      if (entera && (entera = l.Texto(ruta, LARGO_HISTORIA))) ruta = RutaGuardada(ruta);
    NormalizarHistoria();
    return entera;
  }
  return true;
}

// At most TAM_CONFIG_PROGRAMA bytes are read. A shorter file gives a shorter string, which the
// readers treat as a file that ended early. existe is false only when the file cannot be opened.
std::string LeerArchivo(const std::string& ruta, bool& existe) {
  std::ifstream f(ruta, std::ios::binary);
  existe = static_cast<bool>(f);
  if (!existe) return {};
  std::string bytes(TAM_CONFIG_PROGRAMA, '\0');
  f.read(bytes.data(), TAM_CONFIG_PROGRAMA);
  bytes.resize(static_cast<size_t>(f.gcount()));
  return bytes;
}

}  // namespace

// Rejects an empty name, any '..' (even inside, as in "a..b"), a slash, backslash or colon, and an
// embedded zero.
bool EsNombreSimple(const std::string& nombre) {
  if (nombre.empty() || nombre.find("..") != std::string::npos) return false;
  return nombre.find_first_of("/\\:") == std::string::npos && nombre.find('\0') == std::string::npos;
}

// PartirArchivoActual runs before NombreArchivo is used to build the data set's file name.
std::string RutaConfiguracion(int modo) {
  if (modo == CONFIG_PROGRAMA) return RutaSinCaso(DirPrograma, "VANTOREL.CFG");
  PartirArchivoActual();
  return ArchivoVecino(ArchivoActual, NombreArchivo + ".CFG");
}

void ConfiguracionPorDefecto() {
  NumDias = 5;
  HorasDia = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHorasProfDia = 5;
  MinHorasProfDia = 2;
  Sincro = 1;
  std::error_code ec;
  CarpetaDatos = std::filesystem::current_path(ec).string();
  // The folder always ends in '/': when the current folder cannot be found, the value is just "/".
  if (CarpetaDatos.empty() || CarpetaDatos.back() != '/') CarpetaDatos += '/';
  PalabrasPorDefecto();
  ReorganizacionAutomatica = 1;
  // The window values and weights go back to the defaults listed in kVentana.
  for (const ValorVentana& v : kVentana) *v.global = v.defecto;
  AlturaSolGuardada = AltoPanelSol;
  CeldasPorDefecto();
  NombreRespaldo = "RESPALDO";
  MinutosRespaldo = 10.0;
  Idioma = "Castellano";
  for (std::string& ruta : HistoriaArchivos) ruta.clear();
}

// Returns true whenever the marker matches, even if the body ends early: the fields before that
// point are taken and the rest stay as they were.
bool LeerImagenConfiguracion(const std::string& bytes, int modo) {
  if (!MarcaValida(bytes)) return false;
  Lector l(bytes);
  l.Tomar(TAM_MARCA_CONFIG);
  LeerCuerpo(l, modo);
  return true;
}

namespace {

EnlaceVentanaConfiguracion EnlaceVentana;

bool LeerArchivoConfiguracion(int modo) {
  const std::string ruta = RutaConfiguracion(modo);
  if (modo != CONFIG_PROGRAMA && NombreArchivo.empty()) return false;  // no data set
  // Only the program's own file starts from the defaults, so the fields a short file lacks end at
  // their defaults. A data set's file is read over the values already in force.
  if (modo == CONFIG_PROGRAMA) ConfiguracionPorDefecto();
  bool existe = false;
  std::string bytes = LeerArchivo(ruta, existe);
  if (!existe) return false;
  if (!MarcaValida(bytes)) {
    // A foreign settings file, or one of another version: removed without a word.
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    return false;
  }
  return LeerImagenConfiguracion(bytes, modo);
}

}  // namespace

void InstalarEnlaceVentanaConfiguracion(EnlaceVentanaConfiguracion enlace) { EnlaceVentana = std::move(enlace); }

bool LeerConfiguracion(int modo) {
  const bool leido = LeerArchivoConfiguracion(modo);
  // The window hook runs whether or not a file was read.
  if (EnlaceVentana.TrasLeer) EnlaceVentana.TrasLeer();
  return leido;
}

std::string ImagenConfiguracion(int modo) {
  Escritor e;
  e.Texto(CabeceraVersion, TAM_MARCA_CONFIG);
  uint8_t celda[TAM_CELDA_GUARDADA];
  for (const TConfCelda* c : kCeldasGuardadas) {
    EscribirCeldaGuardada(*c, celda);
    e.Bytes(celda, TAM_CELDA_GUARDADA);
  }
  e.Texto(NombreRespaldo, LARGO_RESPALDO);
  e.Real64(MinutosRespaldo);
  // Each value goes out as 16 bits, the width that Lector::Entero16 reads back.
  for (const int32_t* v : kGenerales) e.Entero16(*v);
  e.Texto(RutaParaGuardar(CarpetaDatos), LARGO_CARPETA);
  for (const auto* palabra : kPalabras) e.Fijo(*palabra);
  e.Texto(Idioma, LARGO_IDIOMA);
  e.Texto(PlantillaActual, LARGO_PLANTILLA);
  for (const auto& dia : NombresDias) e.Fijo(dia);
  for (const THora& h : TablaHoras) e.Bytes(&h, TAM_HORA);
  for (const auto& dia : TextosDiaHora)
    for (const auto& fila : dia) e.Fijo(fila);
  uint8_t fuente[TAM_FUENTE_GUARDADA];
  EscribirFuenteGuardada(FuenteRejilla, fuente);
  e.Bytes(fuente, TAM_FUENTE_GUARDADA);
  e.Entero16(ReorganizacionAutomatica);
  for (const ValorVentana& v : kVentana) e.Entero16(*v.global);
  e.Entero16(Sincro);
  // The history is written only for the program's own file, matching what LeerCuerpo reads.
  if (modo == CONFIG_PROGRAMA)
    for (const std::string& ruta : HistoriaArchivos) e.Texto(RutaParaGuardar(ruta), LARGO_HISTORIA);
  return std::move(e.Datos());
}

bool SalvarConfiguracion(int modo) {
  const std::string ruta = RutaConfiguracion(modo);
  if (modo != CONFIG_PROGRAMA && NombreArchivo.empty()) return false;  // no data set
  // The hook runs before the image is built, so whatever the window puts into the globals ends up
  // in the file.
  if (EnlaceVentana.AntesDeEscribir) EnlaceVentana.AntesDeEscribir();
  const std::string imagen = ImagenConfiguracion(modo);
  // A write that fails halfway keeps the settings the file held.
  return EscribirArchivoSeguro(ruta, reinterpret_cast<const uint8_t*>(imagen.data()), imagen.size());
}

void AjustarPanelesConfiguracion(int32_t anchoVentana, int32_t altoVentana) {
  // Example: in a 1200-pixel window, a stored width of 5000 falls outside 1 to 1199 and becomes
  // 700.
  if (AnchoPanelInfo < 1 || AnchoPanelInfo > anchoVentana - 1) AnchoPanelInfo = AnchoPanelInfoInicial(anchoVentana);
  // An out-of-range height becomes half the window's height, and the saved height takes the same
  // value.
  if (AltoPanelSol < 1 || AltoPanelSol > altoVentana - 1) AltoPanelSol = AlturaSolGuardada = altoVentana / 2;
}

int32_t AnchoPanelInfoInicial(int32_t anchoVentana) { return anchoVentana - 500; }

std::string LeerCarpetaIni() {
  const TIniFile ini(RutaSinCaso(DirPrograma, "Vantorel.ini"));
  // Reads key Path of section Path; when the key is missing, the program's own folder is used.
  return RutaGuardada(ini.ReadString("Path", "Path", RutaParaGuardar(DirPrograma)));
}

void GuardarCarpetaIni(const std::string& carpeta) {
  TIniFile(RutaSinCaso(DirPrograma, "Vantorel.ini")).WriteString("Path", "Path", RutaParaGuardar(carpeta));
}
