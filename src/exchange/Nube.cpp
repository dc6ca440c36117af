/*
 * Reads FTP directory listings into file entries, picks out the ".zip" timetables, derives local
 * and remote names, and runs the list, save, fetch and delete operations against the school's
 * folder on the server. PrepararNube must run first, because it sets IdCentroNube, and every FTP
 * call below uses it as the remote folder. ListarNube replaces the shared ListaNube, which
 * ArchivosListados and HorariosListados then parse. Each operation turns an FTP or archive failure
 * into a message through Avisar and returns false; a cancelled transfer returns false with no
 * message.
 */
#include "exchange/Nube.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/Zip.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "model/Globales.h"
#include "shell/Instalacion.h"

std::string IdCentroNube;
std::vector<std::string> ListaNube;
// 128 << 20 is 134,217,728 bytes, or 128 MiB.
int64_t LimiteBytesNube = int64_t{128} << 20;

namespace {

void Avisar(const std::string& texto) { MensajeDlg(texto, TituloAtencion, IconoDialogo::Error); }

// What an FTP operation met, in the user's words; a cancelled one is left unsaid.
void AvisarFallo(const ClienteFtp& ftp) {
  switch (ftp.Fallo()) {
    case FalloRed::Cancelado: return;
    case FalloRed::Conexion:
      Avisar(Traduce("SNoConectaNube", "No se puede conectar con la nube") + ".\n" + ftp.Error());
      return;
    case FalloRed::Demasiado:
      Avisar(Traduce("SNubeGrande", "El archivo de la nube es demasiado grande."));
      return;
    default:
      Avisar(Traduce("SErrorNube", "Error en la nube:") + " " + ftp.Error());
      return;
  }
}

// Turns an archive check result into a reason and appends the detail the extractor gave. Any
// FalloZip value without its own case, including a damaged archive, gets the generic "damaged"
// reason.
void AvisarArchivo(const std::string& nombre, FalloZip fallo, const std::string& detalle) {
  std::string motivo;
  switch (fallo) {
    case FalloZip::Ruta:
      motivo = Traduce("SNubeRuta", "contiene una ruta no permitida:") + " " + detalle;
      break;
    case FalloZip::Grande:
      motivo = Traduce("SNubeEntradaGrande", "contiene un archivo demasiado grande:") + " " + detalle;
      break;
    case FalloZip::Falta:
      motivo = Traduce("SNubeFalta", "no contiene") + " " + detalle;
      break;
    case FalloZip::Repetida:
      motivo = Traduce("SNubeRepetida", "contiene dos veces") + " " + detalle;
      break;
    case FalloZip::Escribir:
      motivo = Traduce("SNubeNoEscribe", "no se puede escribir") + " " + detalle;
      break;
    default:
      motivo = Traduce("SNubeDanado", "est\xE1 da\xF1" "ado");
      break;
  }
  Avisar(FormatearTexto(Traduce("SNubeArchivoMalo", "El archivo %s de la nube no es v\xE1lido:"), {nombre}) + " " +
         motivo);
}

// Splits only on blanks and tabs. For each word, `finales` gets the index just past it, so a
// caller can take the raw line after a given word and keep the blanks inside a name. For example,
// "a  bc" gives the words "a" and "bc" and the ends 1 and 5.
std::vector<std::string> Palabras(const std::string& linea, std::vector<size_t>* finales) {
  std::vector<std::string> palabras;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    if (i >= linea.size()) break;
    size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
    palabras.push_back(linea.substr(inicio, i - inicio));
    if (finales) finales->push_back(i);
  }
  return palabras;
}

bool SoloCifras(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!std::isdigit(c)) return false;
  return true;
}

bool EsMes(const std::string& s) {
  static const char* const kMeses[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
  if (s.size() != 3) return false;
  for (const char* m : kMeses)
    if (strncasecmp(s.c_str(), m, 3) == 0) return true;
  return false;
}

// The colon must be at index 1 or 2, followed by two digits. "9:05" and "10:30AM" pass, while
// ":30" and "123:45" fail. Anything after the two minute digits is not checked.
bool EsHora(const std::string& s) {  // "10:30", also "10:30AM" in DOS listings
  size_t dos = s.find(':');
  if (dos == std::string::npos || dos == 0 || dos > 2) return false;
  return s.size() >= dos + 3 && std::isdigit(static_cast<unsigned char>(s[dos + 1])) &&
         std::isdigit(static_cast<unsigned char>(s[dos + 2]));
}

// Only the dash positions and the digit runs are checked, not the ranges of day or month. The last
// part has 2 or 4 digits because the size is 8 or 10.
bool EsFechaDos(const std::string& s) {  // "01-12-24" or "01-12-2024"
  return (s.size() == 8 || s.size() == 10) && s[2] == '-' && s[5] == '-' && SoloCifras(s.substr(0, 2)) &&
         SoloCifras(s.substr(3, 2)) && SoloCifras(s.substr(6));
}

// Pads on the left and never truncates. Derecha("5", 2) gives " 5", so Unix dates line up as "Jan
// 5 10:30".
std::string Derecha(const std::string& s, size_t ancho) {
  return s.size() >= ancho ? s : std::string(ancho - s.size(), ' ') + s;
}

// One listing line: false when it names no plain file.
bool LeerLinea(const std::string& linea, EntradaNube& e) {
  std::vector<size_t> finales;
  std::vector<std::string> p = Palabras(linea, &finales);
  // DOS style is date, time, size, then name. The name starts at the first non-blank after the
  // size, so it keeps inner blanks: "01-12-24  10:30AM  123 my plan.zip" gives "my plan.zip" with
  // the date "01-12-24 10:30AM".
  if (p.size() >= 4 && EsFechaDos(p[0]) && EsHora(p[1])) {
    if (!SoloCifras(p[2])) return false;  // "<DIR>" and anything else that is no size
    size_t inicio = linea.find_first_not_of(" \t", finales[2]);
    e.nombre = linea.substr(inicio);
    e.fecha = p[0] + " " + p[1];
  } else {
    if (linea.empty() || linea[0] != '-') return false;  // folders, links, "total 8"
    // The size, then the date as month, day and time or year; the name is the rest.
    size_t k = 2;
    // Finds the first k from 2 with size, month, day, then time or four-digit year. For
    // "-rw-r--r-- 1 u g 123 Jan 12 10:30 name" it stops at k = 5, which is "Jan".
    while (k + 2 < p.size() && !(SoloCifras(p[k - 1]) && EsMes(p[k]) && SoloCifras(p[k + 1]) &&
                                 (EsHora(p[k + 2]) || (SoloCifras(p[k + 2]) && p[k + 2].size() == 4))))
      ++k;
    // The name is whatever follows exactly one separator after the time or year, so any further
    // leading blanks stay part of the name. A line that ends right there gives no file.
    if (k + 2 >= p.size() || finales[k + 2] + 1 >= linea.size()) return false;
    e.nombre = linea.substr(finales[k + 2] + 1);
    e.fecha = p[k] + " " + Derecha(p[k + 1], 2) + " " + Derecha(p[k + 2], 5);
  }
  if (!NombreRemotoValido(e.nombre)) return false;
  // The base runs up to the last dot: "a.b.zip" gives "a.b", and a name without a dot is its own
  // base.
  size_t punto = e.nombre.find_last_of('.');
  e.base = punto == std::string::npos ? e.nombre : e.nombre.substr(0, punto);
  return true;
}

// The name after its last folder separator, without its extension.
std::string SinCarpetaNiExtension(const std::string& ruta) {
  size_t sep = ruta.find_last_of("/\\");
  std::string nombre = sep == std::string::npos ? ruta : ruta.substr(sep + 1);
  size_t punto = nombre.find_last_of('.');
  return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

}  // namespace

// numero is the 1-based index into all the lines, skipped ones included, so it points back to the
// raw line in ListaNube.
std::vector<EntradaNube> ArchivosListados(const std::vector<std::string>& lineas) {
  std::vector<EntradaNube> archivos;
  for (size_t i = 0; i < lineas.size(); ++i) {
    EntradaNube e;
    if (!LeerLinea(lineas[i], e)) continue;
    e.numero = static_cast<int>(i) + 1;
    archivos.push_back(std::move(e));
  }
  return archivos;
}

std::vector<EntradaNube> HorariosListados(const std::vector<std::string>& lineas) {
  std::vector<EntradaNube> horarios;
  for (EntradaNube& e : ArchivosListados(lineas))
    if (!e.base.empty() && e.nombre.size() == e.base.size() + 4 && e.nombre.compare(e.base.size(), 4, ".zip") == 0)
      horarios.push_back(std::move(e));
  return horarios;
}

const EntradaNube* BuscarHorario(const std::vector<EntradaNube>& horarios, const std::string& base, bool sinCaso) {
  for (const EntradaNube& e : horarios)
    if (sinCaso ? IgualesSinMayusculas(e.base, base) : e.base == base) return &e;
  return nullptr;
}

std::string NombreParaGuardar(const std::string& tecleado, std::string& simplificado) {
  // The steps are simplify, lower-case, blanks to '_', then strip the folder and extension. For
  // example, "Mi Plan.zip" becomes "mi_plan". The result is empty when NombreRemotoValido rejects
  // it.
  simplificado = SimplificarTexto(tecleado);
  std::string nombre = Minusculas(simplificado);
  for (char& c : nombre)
    if (c == ' ') c = '_';
  nombre = SinCarpetaNiExtension(nombre);
  return NombreRemotoValido(nombre) ? nombre : std::string();
}

std::string NombreParaAbrir(const std::string& tecleado) { return SinCarpetaNiExtension(tecleado); }

std::string CarpetaNube() {
  std::string carpeta = RutaSinCaso(DirPrograma, "nube");
  std::error_code ec;
  // A failure to create the folder is ignored, and the path is returned anyway.
  std::filesystem::create_directories(carpeta, ec);
  return carpeta;
}

bool PrepararNube(DatosServidor& servidor) {
  // Both the server and IdCentroNube are stored before either check, so they are set even when
  // false is returned.
  servidor = ServidorInstalacion("Nube");
  IdCentroNube = ValorClaveInstalacion("IdCentro");
  if (servidor.anfitrion.empty()) {
    Avisar(Traduce("SNubeSinServidor", "Esta instalaci\xF3n no tiene servidor de la nube."));
    return false;
  }
  if (!NombreRemotoValido(IdCentroNube)) {
    Avisar(Traduce("SNubeSinCentro", "Esta instalaci\xF3n no tiene identificador de centro para la nube."));
    return false;
  }
  return true;
}

bool ListarNube(ClienteFtp& ftp) {
  std::vector<std::string> lineas;
  if (!ftp.Listar(IdCentroNube, lineas)) {
    AvisarFallo(ftp);
    return false;
  }
  // The listing is replaced only on success; after a failure ListaNube keeps the previous listing.
  ListaNube = std::move(lineas);
  return true;
}

bool GuardarEnNube(ClienteFtp& ftp, const std::string& base) {
  const std::string carpeta = CarpetaNube();
  // The timetable's name is a text; the local files are named by it, the archive's entries keep it.
  const std::string local = RutaDeTexto(base);
  const std::string datos = RutaSinCaso(carpeta, local + ".dat");

  // Written as the current file, so that its settings file goes beside it; the data set
  // then goes on being the file it was.
  const std::string actual = ArchivoActual, carpetaDatos = CarpetaDatos;
  // The cloud path becomes the current file so that EscribirArchivoDatos and RutaConfiguracion
  // work on it. The settings path is taken before the switch back. CarpetaDatos is put back by
  // hand after the second PartirArchivoActual.
  ArchivoActual = datos;
  PartirArchivoActual();
  const int escrito = EscribirArchivoDatos();
  const std::string config = RutaConfiguracion(CONFIG_DATOS);
  ArchivoActual = actual;
  PartirArchivoActual();
  CarpetaDatos = carpetaDatos;
  // Only a result of 1 counts as written. Any other result returns false with no message here.
  if (escrito != 1) return false;

  const std::string archivo = RutaSinCaso(carpeta, local + ".zip");
  std::string error;
  // The local files are named by RutaDeTexto(base), but the archive entries use the typed base
  // itself, so the archive holds the same names on any machine.
  if (!CrearZip(archivo, {{datos, base + ".dat"}, {config, base + ".cfg"}}, error)) {
    Avisar(Traduce("SNubeNoEscribe", "no se puede escribir") + " " + TextoDeRuta(archivo) + ": " + error);
    return false;
  }
  if (!ftp.Subir(IdCentroNube, base + ".zip", archivo, true)) {
    AvisarFallo(ftp);
    return false;
  }
  return true;
}

bool TraerDeNube(ClienteFtp& ftp, const EntradaNube& horario, std::string& rutaDatos, bool* rechazado) {
  // The flag is reset first, so a transfer failure leaves it false.
  if (rechazado) *rechazado = false;
  const std::string carpeta = CarpetaNube();
  const std::string local = RutaDeTexto(horario.base);  // as when saving
  const std::string archivo = RutaSinCaso(carpeta, local + ".zip");
  if (!ftp.Bajar(IdCentroNube, horario.nombre, archivo, LimiteBytesNube)) {
    AvisarFallo(ftp);
    return false;
  }
  rutaDatos = RutaSinCaso(carpeta, local + ".dat");
  // The data set entry is required and the settings entry is optional. The settings file goes next
  // to the data file as "<local>.CFG".
  std::vector<EntradaEsperada> esperadas = {
      {horario.base + ".dat", rutaDatos, true},
      {horario.base + ".cfg", ArchivoVecino(rutaDatos, local + ".CFG"), false}};
  std::string detalle;
  FalloZip fallo = ExtraerZip(archivo, esperadas, LimiteBytesNube, detalle);
  if (fallo != FalloZip::Ninguno) {
    AvisarArchivo(horario.nombre, fallo, detalle);
    if (rechazado) *rechazado = true;
    return false;
  }
  // An archive without settings: the old settings file of that name belongs to another data set.
  if (!esperadas[1].extraida) {
    std::error_code ec;
    std::filesystem::remove(esperadas[1].destino, ec);
  }
  return true;
}

bool BorrarDeNube(ClienteFtp& ftp, const EntradaNube& horario) {
  if (ftp.Borrar(IdCentroNube, horario.nombre)) return true;
  AvisarFallo(ftp);
  return false;
}
