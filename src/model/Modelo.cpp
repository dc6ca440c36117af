/*
 * Owns the model's global tables: capacities, record arrays, per-entity occupancy blocks, comments
 * and connection tables. ReservarModelo allocates everything with zero-filled blocks, all or
 * nothing, then clears; LimpiarModelo and LimpiarSesiones set records back to their unused values
 * and must follow a successful reservation, since they return early when no model exists.
 * Occupancy blocks are cleared only over the records counted in ocupacion_modelo since the last
 * clearing. A connection entry does not hold its own lists: they live in side arrays indexed by
 * the entry's table and position, which are found by comparing its address. Both clearings
 * invalidate the ring index.
 */
#include "model/Modelo.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "model/IndiceAnillos.h"

// Capacities, fixed by ReservarModelo before any block is allocated.
int32_t MaxNomAsig, MaxGrupos, MaxProfesores, MaxAulas, MaxLineasAsig, MaxSesiones, MaxTextos,
    MaxLineasAsigProf, MaxLineasAsigDepart;

TNomAsig* NomAsigs;
TEntidad* Grupos;
TEntidad* Profesores;
TEntidad* Aulas;
TLineaAsig* LineasAsig;
TSesion* Sesiones;
TTextoLibre* TextosLibres;
TLineaAsigProf* LineasAsigProf;
TLineaAsigDepart* LineasAsigDepart;
TConexion* Conexiones;
TConexion* ConexionesPrevias;
TComentarioIndividual* ComentariosIndividuales;
TLineaAux* LineasAux;

TAlternativa Alternativas[MAX_ALTERNATIVAS + 2];
int32_t NumAlternativas;

char* ComentarioDatos;
char* ComentarioSolucion;
char* ComentarioActual;
int32_t PaletaColores[NUM_COLORES_PALETA];

int32_t NumNomAsig, NumGrupos, NumProfesores, NumAulas, NumLineasAsig, NumLineasAsigProf,
    NumLineasAsigDepart, NumTextos;
// Highest session index in use; LimpiarSesiones sets it to 0.
int32_t UltimaSesion;

// Defaults, restored by ReservarModelo.
int32_t NumDias = 5, HorasDia = 6;
int32_t Corte1, Corte2, Corte3, Corte4, Corte5, Corte6;
int32_t MaxHorasProfDia = 5, MinHorasProfDia = 2;
int32_t MediasHoras, SesionesMitadHora, VistaPrGrAs, ProfIndet, AulaIndet, ConexFlex, MacrosPref,
    NoNuevosNombres, AulasAlter;
int32_t NumBloques = 1;
// Start and end of each block of the day in half-hour slots; the default is one block from 0 to
// 12, which is 2 x 6 hours.
int32_t LimiteBloque[MAX_BLOQUES] = {0, 12, -1, -1, -1, -1, -1, -1, -1, -1};

uint8_t DatosAbiertos, SolucionEnMemoria, SolucionModificada;
// -1 means none; LimpiarSesiones resets the first four.
int32_t SesionCopiada = -1, TextoCopiado = -1, SesionEditada = -1, TextoEditado = -1;
int32_t SesionAlmacenada = -1;

namespace ocupacion_modelo {
// One block per kind of entity: CASILLAS_SEMANA cells per record, times CAPAS_AULA for rooms; each
// usados counter tells how many leading records VaciarOcupaciones must clear.
int32_t* grupos;
int32_t* profesores;
int32_t* aulas;
int32_t usadosGrupos, usadosProfesores, usadosAulas;
}  // namespace ocupacion_modelo

namespace {

using ocupacion_modelo::aulas;
using ocupacion_modelo::grupos;
using ocupacion_modelo::profesores;

// Live pointers of the two connection tables ([0] Conexiones, [1] ConexionesPrevias).
int32_t* LineasVivas[2][MAX_CONEXIONES];
TCeldaDistrib* CeldasVivas[2][MAX_CONEXIONES];

int FalloReservaEn;  // test seam: countdown to a failing allocation
// One past the highest session written beyond UltimaSesion since the last clearing.
int32_t sesionesEscritas;

template <typename T>
T* Reservar(size_t n) {
  // The call that brings the countdown to zero fails, so SimularFalloReserva(3) makes the third
  // reservation fail; 0 or a negative count never fails. calloc hands out zeroed memory.
  if (FalloReservaEn > 0 && --FalloReservaEn == 0) return nullptr;
  return static_cast<T*>(std::calloc(n, sizeof(T)));
}

template <typename T>
void Liberar(T*& p) {
  // The pointer is reset so a second release, or a null check elsewhere, sees no block.
  std::free(p);
  p = nullptr;
}

// Index of a record inside an array of n, or -1.
template <typename T>
int IndiceEn(const T* rec, const T* arr, int n) {
  if (arr == nullptr) return -1;
  // std::less gives a total order even for pointers into unrelated arrays, so a record from
  // another table or a copy is rejected rather than compared undefinedly.
  std::less<const T*> menor;
  // Inside only when arr <= rec < arr + n.
  if (menor(rec, arr) || !menor(rec, arr + n)) return -1;
  return static_cast<int>(rec - arr);
}

void LiberarConexiones(int tabla) {
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    // The lists are owned here with new[]; deleting a null slot does nothing.
    delete[] LineasVivas[tabla][n];
    LineasVivas[tabla][n] = nullptr;
    delete[] CeldasVivas[tabla][n];
    CeldasVivas[tabla][n] = nullptr;
  }
}

// ColorPorDefecto only reaches the first 23 entries.
constexpr int32_t PALETA[NUM_COLORES_PALETA] = {
    0xFF2020, 0xFF4040, 0xFF6060, 0xFF8080, 0x00FF00, 0x00DF00, 0x00BF00, 0x009F00,
    0x2020FF, 0x4040FF, 0x6060FF, 0x8080FF, 0xFFFF00, 0xFFFF40, 0xFFFF80, 0xFFFFC0,
    0x00FFFF, 0x40FFFF, 0x80FFFF, 0xC0FFFF, 0xFF00FF, 0xFF40FF, 0xFF80FF, 0xFFC0FF};

// Every cell of the occupancy block of n records becomes -1 (-1 in every byte is -1 in every
// int32 cell).
void VaciarOcupacion(int32_t* ocupacion, int n, int celdas) {
  // 0xFF in every byte makes each int32 cell -1, the free value.
  std::memset(ocupacion, 0xFF, sizeof(int32_t) * static_cast<size_t>(n) * celdas);
}

// Every occupancy block becomes free: the records handed out since the last time (those
// beyond are still free).
void VaciarOcupaciones() {
  using namespace ocupacion_modelo;
  // The counters are capped at the capacity so the clearing never runs past a block.
  VaciarOcupacion(profesores, std::min(usadosProfesores, MaxProfesores), CASILLAS_SEMANA);
  VaciarOcupacion(grupos, std::min(usadosGrupos, MaxGrupos), CASILLAS_SEMANA);
  VaciarOcupacion(aulas, std::min(usadosAulas, MaxAulas), CASILLAS_SEMANA * CAPAS_AULA);
  usadosProfesores = usadosGrupos = usadosAulas = 0;
}

// A valid index whose record is in use (its Numero is not NO_USADO).
bool EnUso(int32_t idx, const TEntidad* arr, int max) {
  return idx >= 0 && idx < INDETERMINADO && idx < max && arr[idx].Numero != NO_USADO;
}

}  // namespace

void SimularFalloReserva(int n) { FalloReservaEn = n; }

// Which table the record belongs to is found from its address; a record that is a copy gets no
// occupancy.
int32_t* TEntidad::Ocupacion() const {
  int i;
  if ((i = IndiceEn(this, static_cast<const TEntidad*>(Profesores), MaxProfesores)) >= 0) return OcupacionProfesor(i);
  if ((i = IndiceEn(this, static_cast<const TEntidad*>(Grupos), MaxGrupos)) >= 0) return OcupacionGrupo(i);
  if ((i = IndiceEn(this, static_cast<const TEntidad*>(Aulas), MaxAulas)) >= 0) return OcupacionAula(i);
  return nullptr;
}

namespace {
// The table of the entry (0 Conexiones, 1 ConexionesPrevias) and its index there; -1 for a copy.
int TablaConexion(const TConexion* c, int& i) {
  if ((i = IndiceEn(c, static_cast<const TConexion*>(Conexiones), MAX_CONEXIONES)) >= 0) return 0;
  if ((i = IndiceEn(c, static_cast<const TConexion*>(ConexionesPrevias), MAX_CONEXIONES)) >= 0) return 1;
  return -1;
}
}  // namespace

// Returns a reference to the live slot so callers can store a new list there; a copy gets a static
// reset to null at every call, so anything stored through it is lost.
int32_t*& TConexion::Lineas() const {
  int i;
  const int tabla = TablaConexion(this, i);
  if (tabla >= 0) return LineasVivas[tabla][i];
  static int32_t* ninguna;  // a copy has no list; whatever is stored here is dropped
  ninguna = nullptr;
  return ninguna;
}

TCeldaDistrib*& TConexion::Celdas() const {
  int i;
  const int tabla = TablaConexion(this, i);
  if (tabla >= 0) return CeldasVivas[tabla][i];
  static TCeldaDistrib* ninguna;
  ninguna = nullptr;
  return ninguna;
}

// Only the base pointers of the three tables are recognised; any other pointer gives null.
int32_t* OcupacionEntidad(const TEntidad* arr, int i) {
  if (arr == Grupos) return OcupacionGrupo(i);
  if (arr == Profesores) return OcupacionProfesor(i);
  if (arr == Aulas) return OcupacionAula(i);
  return nullptr;
}

// Rooms have CAPAS_AULA layers per slot.
int CeldasOcupacion(const TEntidad* arr) {
  return arr == Aulas ? CASILLAS_SEMANA * CAPAS_AULA : CASILLAS_SEMANA;
}

// 0 for an array that is not one of the three tables.
int CapacidadEntidades(const TEntidad* arr) {
  if (arr == Grupos) return MaxGrupos;
  if (arr == Profesores) return MaxProfesores;
  if (arr == Aulas) return MaxAulas;
  return 0;
}

// Returns 1 on success and 0 when any block could not be reserved.
int ReservarModelo() {
  MaxNomAsig = 4000;
  MaxGrupos = 1000;
  MaxProfesores = 1000;
  MaxAulas = 1000;
  MaxLineasAsig = 10000;
  MaxSesiones = 20000;
  MaxTextos = 3000;
  MaxLineasAsigProf = 1000;
  MaxLineasAsigDepart = 1000;
  // A second call starts from nothing rather than leaking the first model.
  LiberarModelo();

  // The spare records of the stored format are not allocated: an index at the capacity is
  // then outside the block, where the sanitizers see it.
  bool ok = (LineasAsig = Reservar<TLineaAsig>(MaxLineasAsig)) && (Sesiones = Reservar<TSesion>(MaxSesiones)) &&
            (LineasAsigProf = Reservar<TLineaAsigProf>(MaxLineasAsigProf)) &&
            (LineasAsigDepart = Reservar<TLineaAsigDepart>(MaxLineasAsigDepart)) &&
            (NomAsigs = Reservar<TNomAsig>(MaxNomAsig)) && (Profesores = Reservar<TEntidad>(MaxProfesores)) &&
            (profesores = Reservar<int32_t>(static_cast<size_t>(MaxProfesores) * CASILLAS_SEMANA)) &&
            (Grupos = Reservar<TEntidad>(MaxGrupos)) &&
            (grupos = Reservar<int32_t>(static_cast<size_t>(MaxGrupos) * CASILLAS_SEMANA)) &&
            (Aulas = Reservar<TEntidad>(MaxAulas)) &&
            (aulas = Reservar<int32_t>(static_cast<size_t>(MaxAulas) * CASILLAS_SEMANA * CAPAS_AULA)) &&
            (TextosLibres = Reservar<TTextoLibre>(MaxTextos)) &&
            (ComentarioSolucion = Reservar<char>(TAM_COMENTARIO_DATOS)) &&
            (ComentarioDatos = Reservar<char>(TAM_COMENTARIO_DATOS)) &&
            (ComentarioActual = Reservar<char>(TAM_COMENTARIO_ACTUAL)) &&
            (Conexiones = Reservar<TConexion>(MAX_CONEXIONES)) &&
            (ConexionesPrevias = Reservar<TConexion>(MAX_CONEXIONES)) &&
            (ComentariosIndividuales =
                 Reservar<TComentarioIndividual>(static_cast<size_t>(MaxProfesores) + MaxGrupos + MaxAulas));
  // The && chain stops at the first failure; LiberarModelo then frees the blocks already reserved,
  // since it skips null pointers.
  if (!ok) {
    LiberarModelo();
    return 0;
  }
  // New blocks hold zeros, not free cells: the first clearing covers them whole.
  ocupacion_modelo::usadosGrupos = MaxGrupos;
  ocupacion_modelo::usadosProfesores = MaxProfesores;
  ocupacion_modelo::usadosAulas = MaxAulas;
  // The session mark at the capacity makes the first LimpiarSesiones rewrite every session.
  sesionesEscritas = MaxSesiones;
  NumDias = 5;
  HorasDia = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHorasProfDia = 5;
  MinHorasProfDia = 2;
  // With all cuts 0 this gives a single block from 0 to 2 x HorasDia.
  CalcularBloques();
  LimpiarModelo();
  return 1;
}

// Every pointer ends null, so calling this twice, or before any reservation, is harmless.
void LiberarModelo() {
  Liberar(LineasAsig);
  Liberar(Sesiones);
  Liberar(LineasAsigProf);
  Liberar(LineasAsigDepart);
  Liberar(NomAsigs);
  Liberar(profesores);
  Liberar(Profesores);
  Liberar(grupos);
  Liberar(Grupos);
  Liberar(aulas);
  Liberar(Aulas);
  Liberar(TextosLibres);
  Liberar(ComentarioSolucion);
  Liberar(ComentarioDatos);
  Liberar(ComentarioActual);
  Liberar(ComentariosIndividuales);
  LiberarConexiones(0);
  LiberarConexiones(1);
  Liberar(Conexiones);
  Liberar(ConexionesPrevias);
}

void VaciarEntidad(TEntidad& e) {
  std::memset(&e, 0, sizeof e);
  e.Numero = NO_USADO;
  // Every slot of the entity's grid starts free.
  std::memset(e.Cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
}

void VaciarLineaAsig(TLineaAsig& l) {
  std::memset(&l, 0, sizeof l);
  l.Numero = l.IdxAsig = l.IdxGrupo = l.IdxProf = l.IdxAula = l.IdxActiv = NO_USADO;
  // These connection fields are int16, so NO_USADO is narrowed.
  l.NCON = l.NCONFLEX = l.NIVELCON = static_cast<int16_t>(NO_USADO);
}

void VaciarLineaAsigProf(TLineaAsigProf& l) {
  std::memset(&l, 0, sizeof l);
  l.Numero = l.IdxAsig = NO_USADO;
  for (int32_t& p : l.IdxProf) p = NO_USADO;
}

void VaciarLineaAsigDepart(TLineaAsigDepart& l) {
  std::memset(&l, 0, sizeof l);
  l.Numero = l.IdxAsig = NO_USADO;
  for (int32_t& p : l.IdxProf) p = NO_USADO;
}

void LimpiarModelo() {
  // Without a model there is nothing to clear.
  if (NomAsigs == nullptr) return;  // no model
  InvalidarIndiceAnillos();
  std::memset(NomAsigs, 0, sizeof(TNomAsig) * MaxNomAsig);
  for (int i = 0; i < MaxNomAsig; i++) NomAsigs[i].Numero = NO_USADO;

  for (int i = 0; i < MaxProfesores; i++) VaciarEntidad(Profesores[i]);
  for (int i = 0; i < MaxGrupos; i++) VaciarEntidad(Grupos[i]);
  for (int i = 0; i < MaxAulas; i++) VaciarEntidad(Aulas[i]);
  // Must follow the entity clearing only in meaning: the occupancy blocks are separate memory.
  VaciarOcupaciones();

  for (int i = 0; i < MaxLineasAsigProf; i++) VaciarLineaAsigProf(LineasAsigProf[i]);
  for (int i = 0; i < MaxLineasAsigDepart; i++) VaciarLineaAsigDepart(LineasAsigDepart[i]);
  for (int i = 0; i < MaxLineasAsig; i++) {
    VaciarLineaAsig(LineasAsig[i]);
    std::memset(LineasAsig[i].Cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
  }

  std::memset(ComentarioDatos, 0, TAM_COMENTARIO_DATOS);
  std::memset(ComentarioSolucion, 0, TAM_COMENTARIO_DATOS);
  const int numComentarios = MaxProfesores + MaxGrupos + MaxAulas;
  std::memset(ComentariosIndividuales, 0, sizeof(TComentarioIndividual) * numComentarios);
  for (int i = 0; i < numComentarios; i++) ComentariosIndividuales[i].Entidad = NO_USADO;

  std::memcpy(PaletaColores, PALETA, sizeof PaletaColores);

  // The side lists are freed before the entries are zeroed, since they live apart from the entries
  // and would otherwise be left behind.
  LiberarConexiones(0);
  LiberarConexiones(1);
  std::memset(Conexiones, 0, sizeof(TConexion) * MAX_CONEXIONES);
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    // Default colours follow the entry's index through the palette.
    Conexiones[n].COLORFONDO = ColorPorDefecto(n);
    Conexiones[n].ESTILOFOND = 5;
    Conexiones[n].COLORFUENT = 0;
  }

  NumTextos = NumAulas = NumProfesores = NumGrupos = NumLineasAsigProf = NumLineasAsig = NumNomAsig = 0;
  // NumLineasAsigDepart is kept: the department lines are cleared and recounted by their own page.
}

// Only raises the mark, never lowers it; code writing sessions beyond UltimaSesion reports how far
// it went.
void SesionesEscritasHasta(int32_t n) { sesionesEscritas = std::max(sesionesEscritas, n); }

// conTextos nonzero also clears the free texts.
void LimpiarSesiones(int conTextos) {
  if (Sesiones == nullptr) return;
  InvalidarIndiceAnillos();
  VaciarOcupaciones();

  TSesion plantilla{};
  plantilla.Linea = plantilla.Asig = plantilla.Grupo = plantilla.Prof = NO_USADO;
  plantilla.ProfElegido = plantilla.ProfGuardado = plantilla.Aula = plantilla.AulaElegida = NO_USADO;
  plantilla.AulaGuardada = plantilla.GrupoReal = plantilla.ProfReal = plantilla.AulaReal = NO_USADO;
  plantilla.Conexion = plantilla.ConexionFlex = plantilla.NivelCon = static_cast<int16_t>(NO_USADO);
  plantilla.FilaConex = plantilla.ColumnaConex = 255;
  plantilla.OrdenUnidad = 0;
  plantilla.NumUnidades = 1;
  plantilla.GrupoUnidades = static_cast<int16_t>(NO_USADO);
  // Sessions beyond the highest one written since the last clearing still hold the template.
  const int32_t hasta = std::min(MaxSesiones, std::max(sesionesEscritas, UltimaSesion + 1));
  for (int i = 0; i < hasta; i++) Sesiones[i] = plantilla;
#ifndef NDEBUG
  // Debug builds check that no session past the mark was written without reporting it.
  for (int i = hasta; i < MaxSesiones; i++)
    assert(std::memcmp(&Sesiones[i], &plantilla, sizeof plantilla) == 0 && "session written past the mark");
#endif
  sesionesEscritas = 0;
  UltimaSesion = 0;

  // Only the group counts of the teacher lines depend on the sessions.
  for (int i = 0; i < MaxLineasAsigProf; i++) std::memset(LineasAsigProf[i].CuentaGrupos, 0, MAX_PROF_LINEA);

  if (conTextos) {
    std::memset(TextosLibres, 0, sizeof(TTextoLibre) * MaxTextos);
    for (int i = 0; i < MaxTextos; i++) {
      TTextoLibre& t = TextosLibres[i];
      t.Prof = t.Grupo = t.Aula = NO_USADO;
      // -1: the text is not placed in any slot.
      t.Casilla = -1;
    }
  }
  LimpiarLineasAux();
  SesionCopiada = TextoCopiado = SesionEditada = TextoEditado = -1;
}

void LimpiarLineasAux() {
  if (LineasAux != nullptr) std::memset(LineasAux, 0, sizeof(TLineaAux) * MaxLineasAsig);
}

// Cuts are in hours and doubled to half-hour slots; zero cuts are skipped. Example: Corte1 = 2,
// Corte2 = 4, HorasDia = 6 give LimiteBloque {0, 4, 8, 12} and NumBloques 3.
void CalcularBloques() {
  for (int32_t& l : LimiteBloque) l = -1;
  NumBloques = 1;
  LimiteBloque[0] = 0;
  const int32_t cortes[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  for (int32_t c : cortes) {
    if (c > 0) LimiteBloque[NumBloques++] = 2 * c;
  }
  LimiteBloque[NumBloques] = 2 * HorasDia;
}

// A negative index (-1 is "none" all over the model) gives nothing as well.
TLineaAsig* ObtenerLinea(int i) { return i >= 0 && i < MaxLineasAsig ? &LineasAsig[i] : nullptr; }
TSesion* ObtenerSesion(int i) { return i >= 0 && i < MaxSesiones ? &Sesiones[i] : nullptr; }
TTextoLibre* ObtenerTextoLibre(int i) { return i >= 0 && i < MaxTextos ? &TextosLibres[i] : nullptr; }
// Also null while the auxiliary lines are not allocated.
TLineaAux* ObtenerLineaAux(int i) {
  return i >= 0 && i < MaxLineasAsig && LineasAux != nullptr ? &LineasAux[i] : nullptr;
}

TCeldaDistrib* ObtenerCeldaDistrib(int conexion, int fila, int columna) {
  if (conexion < 0 || conexion >= MAX_CONEXIONES || Conexiones == nullptr) return nullptr;
  const TConexion& c = Conexiones[conexion];
  TCeldaDistrib* celdas = c.Celdas();
  // Null when the connection has no cell list.
  if (celdas == nullptr || fila < 0 || columna < 0 || fila > c.Filas || columna >= c.Columnas) return nullptr;
  // Cells are stored row after row, Columnas per row.
  return &celdas[fila * c.Columnas + columna];
}

int32_t ColorPorDefecto(int n) {
  // Negative n wraps: n = -1 gives entry 22 and n = 25 gives entry 2.
  int k = n % 23;
  if (k < 0) k += 23;
  return PALETA[k];
}

// The real group wins over the assigned one; NO_USADO when neither is in use.
int32_t GrupoEfectivo(const TSesion& s) {
  if (EnUso(s.GrupoReal, Grupos, MaxGrupos)) return s.GrupoReal;
  if (EnUso(s.Grupo, Grupos, MaxGrupos)) return s.Grupo;
  return NO_USADO;
}

// Real teacher first, then the assigned one, then the chosen one.
int32_t ProfEfectivo(const TSesion& s) {
  if (EnUso(s.ProfReal, Profesores, MaxProfesores)) return s.ProfReal;
  if (EnUso(s.Prof, Profesores, MaxProfesores)) return s.Prof;
  if (EnUso(s.ProfElegido, Profesores, MaxProfesores)) return s.ProfElegido;
  return NO_USADO;
}

// Rooms follow the same order: real, assigned, chosen.
int32_t AulaEfectivo(const TSesion& s) {
  if (EnUso(s.AulaReal, Aulas, MaxAulas)) return s.AulaReal;
  if (EnUso(s.Aula, Aulas, MaxAulas)) return s.Aula;
  if (EnUso(s.AulaElegida, Aulas, MaxAulas)) return s.AulaElegida;
  return NO_USADO;
}
