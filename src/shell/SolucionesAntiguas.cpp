/*
 * Loads old solution files in stages. The header is read first and checked by LeerCabeceraTexto
 * and MarcaDeLaFamilia. The file's length is then worked out from the session count and the record
 * size of the version letter (marca[8]), and only that many bytes are read. Each record is decoded
 * by LeerSesionSolucion into an ImagenDatos, with names resolved to model indices. The companion
 * texts file is read by LeerTextosSolucion. Only when everything read is whole does AbrirSolucion
 * overwrite the sessions, the comment and the free texts. PrepararNuevaSolucion asks its
 * questions, clears the sessions and rebuilds them through Numerar and Apila.
 */
#include "shell/SolucionesAntiguas.h"

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ordenacion.h"
#include "model/Pruebas.h"
#include "model/RegistrosES.h"
#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"
#include "shell/VersionesAntiguas.h"

std::string ArchivoSolucion;

namespace {

// Signed 16-bit little-endian value at byte offset off.
int16_t I16(const uint8_t* p, size_t off) { return static_cast<int16_t>(TomarLE16(p + off)); }

// Relies on character order. Letters up to '8' give 33, '9' gives 34, 'A' gives 39, 'B' and 'C'
// give 48, 'D' gives 68 and 'O' gives 122. Every other letter gives 132. These sizes match the
// offsets LeerSesionSolucion walks.
size_t TamSesionAntigua(char v) {
  if (v <= '8') return 33;
  if (v == '9') return 34;
  if (v == 'A') return 39;
  if (v <= 'C') return 48;
  if (v == 'D') return 68;
  if (v == 'O') return 122;
  return 132;
}

// More than the header ("%s%d") of any solution or free-texts file of ours.
constexpr size_t LARGO_CABECERA = 4096;

// The first `largo` bytes of a file at most (all of a shorter one); false when it cannot be
// opened or read.
bool LeerPrincipio(const std::string& ruta, size_t largo, std::vector<uint8_t>& b) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  b.resize(largo);
  f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(largo));
  // Only bad() fails here. A file shorter than largo sets eof and fail but still returns true with
  // fewer bytes, and a later Tomar on the missing bytes returns null.
  if (f.bad()) return false;
  b.resize(static_cast<size_t>(f.gcount()));
  return true;
}

// A file whose header is read from `b` (its first bytes) and says, once checked, that a
// well-formed file has `largo` bytes: the rest of those is read, never more, so a huge file
// picked by mistake costs no more than a real one. `f` is left where it was, over the new bytes.
bool LeerLoDeclarado(const std::string& ruta, size_t largo, std::vector<uint8_t>& b, FuenteBytes& f) {
  // The position is saved because the buffer may be resized and reallocated, so f is rebuilt over
  // the new bytes and put back where it was.
  const size_t pos = f.Posicion();
  // The file is only read again when the declared length goes beyond the bytes already held.
  if (largo > b.size() && !LeerPrincipio(ruta, largo, b)) return false;
  f = FuenteBytes(b.data(), b.size());
  f.Situar(pos);
  return true;
}

void AvisarSol(const char* clave, const char* defecto) {
  MensajeDlg(Traduce(clave, defecto), TituloAtencion, IconoDialogo::Error);
}

// At most 11 characters are copied into a 12-byte buffer and then passed to RecortarDerecha.
// CuentaBusqueda is pointed at the array's count before the search, and any result not below
// INDETERMINADO becomes NO_USADO.
int32_t Buscar(const TEntidad* arr, int32_t* cuenta, const char* texto) {
  char t[12];
  PonerCadena(t, std::string(texto, strnlen(texto, 11)));
  RecortarDerecha(t);
  CuentaBusqueda = cuenta;
  int r = BuscaEntidad(arr, t, -1);
  return r < INDETERMINADO ? r : NO_USADO;
}

// One session record of the file's letter into the current layout.
void LeerSesionSolucion(char v, TSesion& s, const uint8_t* p) {
  // Every reference starts as NO_USADO and NumUnidades as 1, so fields that a letter does not
  // carry keep these values.
  s = TSesion{};
  s.Linea = s.Asig = s.Grupo = s.Prof = s.ProfElegido = s.ProfGuardado = NO_USADO;
  s.Aula = s.AulaElegida = s.AulaGuardada = s.GrupoReal = s.ProfReal = s.AulaReal = NO_USADO;
  s.Conexion = s.ConexionFlex = s.NivelCon = s.GrupoUnidades = static_cast<int16_t>(NO_USADO);
  s.NumUnidades = 1;
  // Example: with 'E' there are 9 texts, each 11 wide, taking 99 bytes, and the fixed offsets of
  // the numeric fields start at 100.
  const size_t ancho = v >= 'E' ? 11 : 5;
  const int textos = v <= '9' ? 5 : v <= 'C' ? 6 : 9;
  // Texts in file order: subject, group, teacher, [chosen teacher,] room, chosen room, then
  // the reassigned group, teacher and room.
  char t[9][12] = {};
  for (int k = 0; k < textos; k++) CopiarTexto(t[k], sizeof t[k], p + ancho * k, ancho);
  // Only letters before 'B' pass their texts through OemAWindows.
  if (v < 'B')
    for (auto& x : t) OemAWindows(x, sizeof x);
  const char *asig = t[0], *grupo = t[1], *prof = t[2], *profElegido = "", *aula, *aulaElegida;
  const char *grupoReal = "", *profReal = "", *aulaReal = "";
  if (v <= '9') {
    aula = t[3];
    aulaElegida = t[4];
  } else {
    profElegido = t[3];
    aula = t[4];
    aulaElegida = t[5];
    if (textos == 9) {
      grupoReal = t[6];
      profReal = t[7];
      aulaReal = t[8];
    }
  }
  size_t pos = ancho * textos;
  uint8_t tipoConex = 0;
  // 'O' is excluded and takes the relative path below, with largo true because 'O' is not below
  // 'D'.
  if (v >= 'E' && v != 'O') {
    s.Siguiente = I16(p, 100);
    s.Marcas = p[102];
    s.Posicion = I16(p, 104);
    s.Unidad = p[106];
    s.NumAlumnos = I16(p, 108);
    s.Tipo = static_cast<char>(p[110]);
    s.Conexion = I16(p, 112);
    s.Desfase = I16(p, 114);
    s.OrdenUnidad = I16(p, 116);
    s.NumUnidades = I16(p, 118);
    s.GrupoUnidades = I16(p, 120);
    s.NivelCon = I16(p, 124);
    s.ConexionFlex = I16(p, 126);
    s.Disgregada = p[128];
    s.FilaConex = p[129];
    s.ColumnaConex = p[130];
  } else {
    // Trace for '8': the texts end at 25 and Siguiente takes 25 and 26. Marcas is at 27. Posicion
    // is the byte at 28 doubled, with 255 meaning -1, and Unidad is the byte at 29 doubled.
    // NumAlumnos takes 30 and 31 and Tipo is at 32, which gives 33 bytes in all.
    const bool largo = v >= 'D';
    if (largo) pos += 1;
    s.Siguiente = I16(p, pos);
    pos += 2;
    if (v >= 'B') pos += 1;
    s.Marcas = p[pos++];
    if (v <= '8') {
      s.Posicion = p[pos] == 255 ? -1 : 2 * p[pos];
      s.Unidad = static_cast<uint8_t>(2 * p[pos + 1]);
      pos += 2;
    } else {
      s.Posicion = I16(p, pos);
      s.Unidad = p[pos + 2];
      pos += 3;
    }
    s.NumAlumnos = I16(p, pos);
    pos += 2;
    if (largo) pos += 1;
    s.Tipo = static_cast<char>(p[pos++]);
    if (largo) pos += 1;
    if (v >= 'B') {
      s.Conexion = I16(p, pos);
      s.OrdenUnidad = I16(p, pos + 2);
      s.GrupoUnidades = I16(p, pos + 4);
      pos += 6;
      // A connection that EsConexion does not accept becomes NO_USADO.
      if (!EsConexion(s.Conexion)) s.Conexion = static_cast<int16_t>(NO_USADO);
    }
    if (largo) {
      tipoConex = p[pos + 1];
      s.NivelCon = I16(p, pos + 2);
    }
  }
  CuentaBusqueda = &NumLineasAsig;
  s.Linea = v > 'A' ? BuscaLineaConexion(asig, grupo, prof, s.Conexion) : BuscaLinea(asig, grupo, prof);
  s.Asig = BuscaAsignatura(asig, -1);
  s.Grupo = Buscar(Grupos, &NumGrupos, grupo);
  s.GrupoReal = Buscar(Grupos, &NumGrupos, grupoReal);
  s.Prof = Buscar(Profesores, &NumProfesores, prof);
  s.ProfReal = Buscar(Profesores, &NumProfesores, profReal);
  s.ProfElegido = s.ProfGuardado = Buscar(Profesores, &NumProfesores, profElegido);
  s.Aula = Buscar(Aulas, &NumAulas, aula);
  s.AulaReal = Buscar(Aulas, &NumAulas, aulaReal);
  s.AulaElegida = s.AulaGuardada = Buscar(Aulas, &NumAulas, aulaElegida);
  if (v < 'B' && LineaReal(s)) s.Conexion = LineasAsig[s.Linea].NCON;
  // In 'D' files a connection type byte of 'F' moves the connection into ConexionFlex.
  if (v == 'D' && tipoConex == 'F') {
    s.ConexionFlex = s.Conexion;
    s.Conexion = static_cast<int16_t>(NO_USADO);
  }
}

// The free texts of the companion file; false when it exists but is not whole.
bool LeerTextosSolucion(const std::string& ruta, std::vector<TTextoLibre>& textos) {
  std::vector<uint8_t> b;
  if (!LeerPrincipio(ruta, LARGO_CABECERA, b)) return false;
  FuenteBytes f(b.data(), b.size());
  std::string marca;
  int32_t n = 0;
  // The count must be between 0 and MaxTextos, so the copy into TextosLibres later cannot
  // overflow.
  if (!LeerCabeceraTexto(f, marca, &n, 1) || marca.size() < 9 || n < 0 || n > MaxTextos) return false;
  const char v = marca[8];
  const bool corto = v <= '8' || v == 'A';
  // Letters up to '8' give 1+33+130 = 164 bytes, and 'A' gives 165. Every other letter, '9'
  // included, gives 148.
  const size_t tam = corto ? (v <= '8' ? 1 : 2) + 33 + 130 : 148;
  // One byte after the header is skipped before the records.
  if (!LeerLoDeclarado(ruta, f.Posicion() + 1 + static_cast<size_t>(n) * tam, b, f) || !f.Saltar(1)) return false;
  textos.assign(static_cast<size_t>(n), TTextoLibre{});
  for (TTextoLibre& t : textos) {
    const uint8_t* p = f.Tomar(tam);
    if (p == nullptr) return false;
    // From 'B' on: Casilla is 16 bits at 0, then three 5-byte names from offset 2, then five
    // 26-byte texts from 17.
    size_t ab = 2, paso = 5, tx = 17;
    t.Casilla = I16(p, 0);
    if (corto) {
      // Short layouts keep Casilla in one byte, with 255 meaning -1. The names are 11 wide from
      // offset 1 or 2, and the texts start 33 bytes after them.
      t.Casilla = p[0] == 255 ? -1 : p[0];
      ab = v <= '8' ? 1 : 2;
      paso = 11;
      tx = ab + 33;
    }
    char a[3][12] = {};
    for (int k = 0; k < 3; k++) CopiarTexto(a[k], sizeof a[k], p + ab + paso * k, paso);
    t.Prof = Buscar(Profesores, &NumProfesores, a[0]);
    t.Grupo = Buscar(Grupos, &NumGrupos, a[1]);
    t.Aula = Buscar(Aulas, &NumAulas, a[2]);
    for (int k = 0; k < 5; k++) {
      CopiarTexto(t.Textos[k], sizeof t.Textos[k], p + tx + 26 * k, 26);
      if (v < 'B') OemAWindows(t.Textos[k], sizeof t.Textos[k]);
    }
    // Any cell outside -1 to CASILLAS_SEMANA-1 becomes -1 (no cell).
    if (t.Casilla < -1 || t.Casilla >= CASILLAS_SEMANA) t.Casilla = -1;
  }
  return true;
}

}  // namespace

// The base name is compared with NombreArchivo without regard to case. A name with no extension,
// or an empty one, fails the second check.
bool NombreSolucionValido(const std::string& ruta) {
  std::string nombre = NombreDeRuta(ruta);
  size_t punto = nombre.find_last_of('.');
  std::string base = punto == std::string::npos ? nombre : nombre.substr(0, punto);
  if (strcasecmp(base.c_str(), NombreArchivo.c_str()) != 0) {
    AvisarSol("SIgualNombre", "El nombre del fichero 'soluci\xF3n', debe ser el mismo que el del fichero 'datos'.");
    return false;
  }
  if (punto == std::string::npos || punto + 1 >= nombre.size() || (nombre[punto + 1] != 'R' && nombre[punto + 1] != 'r')) {
    AvisarSol("SPriLetraR", "La primera letra de la extensi\xF3n debe ser 'R'");
    return false;
  }
  return true;
}

int AbrirSolucion(const std::string& ruta) {
  // The header first: a file that is none of ours, or too big for the model, is refused on it.
  std::vector<uint8_t> b;
  if (!LeerPrincipio(ruta, LARGO_CABECERA, b)) {
    AvisarSol("SImposibleAbrir", "Imposible abrir archivo.");
    return 0;
  }
  FuenteBytes f(b.data(), b.size());
  std::string marca;
  int32_t ultima = 0;
  const bool cabecera = LeerCabeceraTexto(f, marca, &ultima, 1);
  // Letters below '4' are refused.
  if (!cabecera || !MarcaDeLaFamilia(marca) || static_cast<unsigned char>(marca[8]) < '4' || ultima < 0) {
    AvisarSol("SArchivNoComp", "Archivo incompatible.");
    return 0;
  }
  if (ultima >= MaxSesiones) {
    AvisarSol("SArchivNoCabe", "Este archivo no cabe en la memoria.");
    return 0;
  }
  const char v = marca[8];
  // Header end, plus one separator byte, plus ultima+1 records, plus the comment. Example: ultima
  // 9 with 'E' needs 10 × 132 = 1320 bytes of records.
  const size_t largo = f.Posicion() + 1 + (static_cast<size_t>(ultima) + 1) * TamSesionAntigua(v) + TAM_COMENTARIO_DATOS;
  if (!LeerLoDeclarado(ruta, largo, b, f)) {
    AvisarSol("SImposibleAbrir", "Imposible abrir archivo.");
    return 0;
  }
  AvisoTrabajando aviso;
  aviso.Empezar("");
  // The lines' keys are resolved before the sessions find their lines by them.
  ClavesPendientes = 1;
  AsignaClav();
  ImagenDatos img;
  img.sesiones.resize(static_cast<size_t>(ultima) + 1);
  // entero turns false as soon as any read falls short, and the file is then reported as
  // incompatible.
  bool entero = f.Saltar(1);
  for (TSesion& s : img.sesiones) {
    const uint8_t* p = entero ? f.Tomar(TamSesionAntigua(v)) : nullptr;
    if (p == nullptr) {
      entero = false;
      break;
    }
    LeerSesionSolucion(v, s, p);
  }
  std::vector<char> comentario;
  if (entero && v >= '4') {
    const uint8_t* p = f.Tomar(TAM_COMENTARIO_DATOS);
    if (p == nullptr) entero = false;
    else comentario.assign(p, p + TAM_COMENTARIO_DATOS);
  }
  std::vector<TTextoLibre> textos;
  std::string rutaTextos = ruta;
  size_t punto = rutaTextos.find_last_of('.');
  // The first letter of the extension becomes 'T', so "X.R01" becomes "X.T01", and ArchivoVecino
  // then resolves the name.
  if (punto != std::string::npos && punto + 1 < rutaTextos.size()) rutaTextos[punto + 1] = 'T';
  rutaTextos = ArchivoVecino(rutaTextos, NombreDeRuta(rutaTextos));
  std::error_code ec;
  // A missing texts file just means there are no free texts. One that exists but cannot be read
  // whole makes the whole open fail.
  if (entero && std::filesystem::exists(rutaTextos, ec) && !LeerTextosSolucion(rutaTextos, textos)) {
    aviso.Terminar();
    AvisarSol("SImposibleAbrir", "Imposible abrir archivo.");
    return 0;
  }
  if (!entero) {
    aviso.Terminar();
    AvisarSol("SArchivNoComp", "Archivo incompatible.");
    return 0;
  }
  // Every return of 0 comes before this point, so a refused file leaves the model as it was.
  SanearImagen(img);

  ArchivoSolucion = MayusculasCp1252(ruta);
  LimpiarSesiones(1);
  SesionesEscritasHasta(static_cast<int32_t>(img.sesiones.size()));
  // Fits because ultima+1 was checked against MaxSesiones above.
  std::memcpy(static_cast<void*>(Sesiones), img.sesiones.data(), img.sesiones.size() * sizeof(TSesion));
  UltimaSesion = ultima;
  ColocarSesionesLeidas();
  if (!comentario.empty()) {
    // The last byte is forced to NUL so the comment always ends inside its buffer.
    comentario.back() = '\0';
    if (v < 'B') OemAWindows(comentario.data(), comentario.size());
    std::memcpy(ComentarioSolucion, comentario.data(), TAM_COMENTARIO_DATOS);
  }
  if (!textos.empty()) std::memcpy(static_cast<void*>(TextosLibres), textos.data(), textos.size() * sizeof(TTextoLibre));
  NumTextos = static_cast<int32_t>(textos.size());
  ListarTextosDeCelda();
  SolucionEnMemoria = 1;
  ReorganizacionHecha = 0;
  SolucionModificada = 0;
  // Set again so the keys are worked out once more over the loaded sessions.
  ClavesPendientes = 1;
  return 1;
}

ResultadoNuevaSolucion PrepararNuevaSolucion(void (*cerrarSoluciones)()) {
  // A save that fails keeps the solution: it would be lost unsaved.
  if (!PreguntarGuardarCambios(false)) return ResultadoNuevaSolucion::Cancelada;
  if (MensajeDlg(Traduce("SSolucEliminada", "La soluci\xF3n actual ser\xE1 eliminada. \xBF" "Continuar?"),
                 TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi)
    return ResultadoNuevaSolucion::Cancelada;
  // cerrarSoluciones may be null.
  if (cerrarSoluciones) cerrarSoluciones();
  LimpiarSesiones(1);
  // EsPonerTodas stays 0 when Numerar or Apila fails, while the sessions stay cleared.
  EsPonerTodas = 0;
  if (!Numerar()) return ResultadoNuevaSolucion::ErrorDatos;
  if (!Apila()) return ResultadoNuevaSolucion::ErrorApila;
  EsPonerTodas = 1;
  SolucionEnMemoria = 1;
  ReorganizacionHecha = 0;
  SolucionModificada = 0;
  ClavesPendientes = 1;
  return ResultadoNuevaSolucion::Hecha;
}
