/*
 * Keeps the errors table as an in-memory list of rows and mirrors every append, clearing and
 * trimming to the writer and emptier the shell installs, raising HayErrores and ErroresEnTablas as
 * rows arrive. Row IDs of the working tables come from the installed reader or, without one,
 * straight from the model arrays; NumerarFilas and FilaMostrada turn them into row numbers and
 * displayed rows. PasoComprobacion brackets a check pass through the installed marker, set when
 * built and cleared when destroyed.
 */
#include "model/Error.h"

#include <cstdio>
#include <cstring>

#include "model/Modelo.h"

int32_t HayErrores = 0;
int32_t ErroresEnTablas = 0;
uint8_t ValidacionActiva = 1;

int32_t LineaNomAsg[4000];
int32_t LineaGrup[1000];
int32_t LineaProf[1000];
int32_t LineaAula[1000];
int32_t LineaAsigProf[1000];

namespace {

// The row list and these four hooks are the state the functions below share; every hook is checked
// before it is called, so an empty one is simply skipped.
std::vector<TFilaError> filas;
EscritorErrores escritor;
VaciadorErrores vaciador;
LectorIdsTabla lector;
MarcadorComprobando marcador;

}  // namespace

std::string TextoMensaje(const char* clave, const char* porDefecto) { return Traduce(clave, porDefecto); }

void AnadirError(const char* texto, const char* tabla, int32_t linea, int32_t item) {
  // The caller may pass a shared buffer that the translation below overwrites.
  const std::string recibido = texto ? texto : "";
  TFilaError fila;
  fila.Texto = recibido.substr(0, LARGO_TEXTO_ERROR);
  fila.Tabla = tabla ? tabla : "";
  fila.Linea = linea;
  fila.Item = item;
  filas.push_back(fila);
  if (escritor) escritor(fila);
  // A header row passes linea -1, so it leaves HayErrores as it was.
  if (linea > -1) HayErrores = 1;
  // The shared buffer ends holding the lines' header, whatever it held (callers may not
  // rely on it after the call).
  const std::string cabeceraLineas = TextoMensaje("SErrAsig", "EN ASIGNATURAS");
  std::snprintf(TextoTraducido, sizeof TextoTraducido, "%s", cabeceraLineas.c_str());
  // Compared with the text as received, before the cut to 100 characters, so a translated header
  // of any length is still recognised as the header.
  if (fila.Tabla == TABLA_ASIG && recibido != cabeceraLineas) ErroresEnTablas = 1;
}

void AnadirErrorRegistro(const std::string& texto, const char* tabla, int32_t linea, int32_t item) {
  AnadirError(texto.c_str(), tabla, linea, item);
  // Raised again after AnadirError because a row with linea -1 would leave the flag untouched
  // there.
  HayErrores = 1;
}

void AnadirCabecera(const char* clave, const char* porDefecto, const char* tabla, const char* sufijo) {
  AnadirError((TextoMensaje(clave, porDefecto) + sufijo).c_str(), tabla, -1, -1);
}

void VaciarTablaErrores() {
  filas.clear();
  if (vaciador) vaciador();
  // ErroresEnTablas is left as it is.
  HayErrores = 0;
}

const std::vector<TFilaError>& FilasErrores() { return filas; }

void RecortarErrores(size_t n) {
  // An n at or past the current size leaves both the list and its mirror untouched.
  if (n >= filas.size()) return;
  filas.resize(n);
  // The table keeps no way to drop its last rows: it is written again with the ones kept.
  if (vaciador) vaciador();
  if (escritor)
    for (const TFilaError& f : filas) escritor(f);
}

void InstalarTablaErrores(EscritorErrores escribir, VaciadorErrores vaciar) {
  escritor = std::move(escribir);
  vaciador = std::move(vaciar);
}

void InstalarLectorIdsTabla(LectorIdsTabla l) { lector = std::move(l); }

std::optional<std::vector<int32_t>> IdsTablaSegunModelo(const std::string& tabla) {
  std::vector<int32_t> ids;
  // Pushes INDETERMINADO first when comodin is set, then the index of each record whose Numero is
  // not NO_USADO: records with Numero x, NO_USADO, y give {0, 2}.
  auto entidades = [&](const TEntidad* arr, int32_t n, bool comodin) {
    if (comodin) ids.push_back(INDETERMINADO);
    for (int32_t i = 0; i < n; ++i)
      if (arr[i].Numero != NO_USADO) ids.push_back(i);
  };
  if (tabla == TABLA_NOMASG) {
    for (int32_t i = 0; i < NumNomAsig; ++i)
      if (NomAsigs[i].Numero != NO_USADO) ids.push_back(i);
  } else if (tabla == TABLA_ASIG) {
    for (int32_t i = 0; i < NumLineasAsig; ++i)
      if (LineasAsig[i].Numero != NO_USADO) ids.push_back(i);
  } else if (tabla == TABLA_ASIGPROF) {
    for (int32_t i = 0; i < NumLineasAsigProf; ++i)
      if (LineasAsigProf[i].Numero != NO_USADO) ids.push_back(i);
  } else if (tabla == TABLA_GRUPOS) {
    entidades(Grupos, NumGrupos, false);
  } else if (tabla == TABLA_PROFES) {
    entidades(Profesores, NumProfesores, ProfIndet != 0);
  } else if (tabla == TABLA_AULAS) {
    entidades(Aulas, NumAulas, AulaIndet != 0 || AulasAlter != 0);
  } else {
    // An unknown table code gives nothing, just as a table that is not open does.
    return std::nullopt;
  }
  return ids;
}

std::optional<std::vector<int32_t>> IdsTabla(const std::string& tabla) {
  // An installed reader takes over completely; the model is read only when none is installed.
  if (!lector) return IdsTablaSegunModelo(tabla);
  return lector(tabla);
}

void NumerarFilas(const std::vector<int32_t>& ids, int32_t capacidad, int32_t* entradas, int32_t tamEntradas) {
  int32_t numero = 0;
  // Only IDs in 0 .. capacidad - 1 get a number, so others do not shift later ones; an ID at or
  // past tamEntradas still takes a number. IDs {-1, 0, 2} give entradas[0] = 1 and entradas[2] =
  // 2.
  for (int32_t id : ids)
    if (id >= 0 && id < capacidad) {
      ++numero;
      if (id < tamEntradas) entradas[id] = numero;
    }
}

int32_t FilaMostrada(int32_t numero, bool conFilaComodin) {
  if (numero <= 0) return -1;
  // Number 2 with a placeholder row gives row 2; without one, row 1.
  return numero - 1 + (conFilaComodin ? 1 : 0);
}

std::string MensajeFormateado(const char* clave, const char* porDefecto, std::initializer_list<ArgFormato> args) {
  // A translation is text the user may edit: formatted safely, never as a printf format.
  return FormatearTexto(TextoMensaje(clave, porDefecto), args);
}

void InstalarMarcadorComprobando(MarcadorComprobando marcar) { marcador = std::move(marcar); }

PasoComprobacion::PasoComprobacion() {
  // The marker gets 1 here and 0 in the destructor, even when the pass leaves through an
  // exception.
  if (marcador) marcador(1);
}

PasoComprobacion::~PasoComprobacion() {
  if (marcador) marcador(0);
}
