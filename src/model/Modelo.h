#pragma once
// The timetable model: one data set held in fixed-capacity global arrays, allocated once by
// ReservarModelo and reached by index. Every loop over an array runs to its count and skips
// free records (Numero == NO_USADO).
#include <cstdint>
#include <vector>

#include "model/Registros.h"

constexpr int REGISTROS_RESERVA = 5;  // spare records the stored format allows beyond a capacity
constexpr int MAX_CONEXIONES = 1000;  // connection numbers 0 to 999
constexpr int TAM_COMENTARIO_DATOS = 1200;
constexpr int TAM_COMENTARIO_ACTUAL = 300;
constexpr int NUM_COLORES_PALETA = 24;
constexpr int MAX_BLOQUES = 10;

// ---- Capacities (set by ReservarModelo) ----
extern int32_t MaxNomAsig, MaxGrupos, MaxProfesores, MaxAulas, MaxLineasAsig, MaxSesiones, MaxTextos,
    MaxLineasAsigProf, MaxLineasAsigDepart;

// ---- Arrays (exactly their capacity; an index at or above it is outside the block) ----
extern TNomAsig* NomAsigs;
extern TEntidad* Grupos;
extern TEntidad* Profesores;
extern TEntidad* Aulas;
extern TLineaAsig* LineasAsig;
extern TSesion* Sesiones;
extern TTextoLibre* TextosLibres;
extern TLineaAsigProf* LineasAsigProf;
extern TLineaAsigDepart* LineasAsigDepart;
// MAX_CONEXIONES entries each. Their live member lists and matrices are reached through
// TConexion::Lineas() and Celdas(), allocated with new[] and released by LimpiarModelo and
// LiberarModelo. Copying an entry copies no pointer: copy Lineas() and Celdas() explicitly.
extern TConexion* Conexiones;
extern TConexion* ConexionesPrevias;
extern TComentarioIndividual* ComentariosIndividuales;  // MaxProfesores + MaxGrupos + MaxAulas
// Allocated and freed by the preparation (std::calloc / std::free, MaxLineasAsig + 5 records);
// null until then.
extern TLineaAux* LineasAux;

// Alternatives of the advanced generation: 0 to MAX_ALTERNATIVAS - 1, then the working change
// list (record MAX_ALTERNATIVAS) and the valuation of the current solution (the last record).
extern TAlternativa Alternativas[MAX_ALTERNATIVAS + 2];
extern int32_t NumAlternativas;

namespace ocupacion_modelo {
// The occupancy blocks of each kind (record i at i x its cells) and, for each, one more than
// the highest record handed out since the block was last cleared. Every cell is reached
// through the accessors below, so the records from that mark on are still clear, and
// clearing the sessions clears only the records below it (not the whole capacity).
extern int32_t* grupos;
extern int32_t* profesores;
extern int32_t* aulas;
extern int32_t usadosGrupos, usadosProfesores, usadosAulas;
}  // namespace ocupacion_modelo

// Occupancy arrays by entity index: 280 cells for a group or teacher, CAPAS_AULA x 280 for a
// room (layer k at k x 280). The index must be below the capacity.
inline int32_t* OcupacionGrupo(int i) {
  using namespace ocupacion_modelo;
  if (i >= usadosGrupos) usadosGrupos = i + 1;
  return grupos + i * CASILLAS_SEMANA;
}
inline int32_t* OcupacionProfesor(int i) {
  using namespace ocupacion_modelo;
  if (i >= usadosProfesores) usadosProfesores = i + 1;
  return profesores + i * CASILLAS_SEMANA;
}
inline int32_t* OcupacionAula(int i) {
  using namespace ocupacion_modelo;
  if (i >= usadosAulas) usadosAulas = i + 1;
  return aulas + i * CASILLAS_SEMANA * CAPAS_AULA;
}
// The same by entity array (Grupos, Profesores or Aulas); null for any other pointer.
int32_t* OcupacionEntidad(const TEntidad* arr, int i);
// Cells of the occupancy array of one record of that kind (280 or 2800).
int CeldasOcupacion(const TEntidad* arr);
// Records of the entity array (its Max count); 0 for any other pointer.
int CapacidadEntidades(const TEntidad* arr);

// ---- Buffers ----
extern char* ComentarioDatos;     // TAM_COMENTARIO_DATOS bytes
extern char* ComentarioSolucion;  // TAM_COMENTARIO_DATOS bytes
extern char* ComentarioActual;    // TAM_COMENTARIO_ACTUAL bytes
extern int32_t PaletaColores[NUM_COLORES_PALETA];

// ---- Counts: one past the highest record in use ----
extern int32_t NumNomAsig, NumGrupos, NumProfesores, NumAulas, NumLineasAsig, NumLineasAsigProf,
    NumLineasAsigDepart, NumTextos;
extern int32_t UltimaSesion;  // index of the last session unit in use
// Lines a walk over LineasAsig covers: NumLineasAsig, never past the capacity.
inline int LineasARecorrer() { return NumLineasAsig < MaxLineasAsig ? NumLineasAsig : MaxLineasAsig; }

// ---- General parameters of the data set ----
extern int32_t NumDias, HorasDia;
extern int32_t Corte1, Corte2, Corte3, Corte4, Corte5, Corte6;
extern int32_t MaxHorasProfDia, MinHorasProfDia;
extern int32_t MediasHoras, SesionesMitadHora, VistaPrGrAs, ProfIndet, AulaIndet, ConexFlex, MacrosPref,
    NoNuevosNombres, AulasAlter;
// Blocks of a day between the breaks: LimiteBloque[0] = 0, 2 x each non-zero break in order,
// then 2 x HorasDia; the entries beyond are -1.
extern int32_t NumBloques;
extern int32_t LimiteBloque[MAX_BLOQUES];

// ---- State ----
extern uint8_t DatosAbiertos, SolucionEnMemoria, SolucionModificada;
extern int32_t SesionCopiada, TextoCopiado, SesionEditada, TextoEditado;  // -1 none
// The session a following "Poner" of the solution window puts (-1 none); kept here because a
// regeneration numbers the sessions anew and forgets it.
extern int32_t SesionAlmacenada;

// ---- Life cycle ----
int ReservarModelo();  // 1 when every array is allocated; 0 after releasing what was
void LiberarModelo();
void LimpiarModelo();
void LimpiarSesiones(int conTextos);
// Whoever writes sessions beyond UltimaSesion (a file read, the stacking before it sets the
// count) says how far it wrote, so that LimpiarSesiones clears only what may be in use.
void SesionesEscritasHasta(int32_t n);
void LimpiarLineasAux();

// The lowest model record below `capacidad` that is free (numbered NO_USADO); -1 when none.
// With `dados`, a record already handed out there is passed over and the one found is marked:
// the rows a dialog writes before the model reads them back never share a record.
template <class T>
int32_t RegistroLibre(const T* registros, int32_t capacidad, std::vector<bool>* dados = nullptr) {
  for (int32_t i = 0; registros && i < capacidad; ++i)
    if (registros[i].Numero == NO_USADO && !(dados && (*dados)[size_t(i)])) {
      if (dados) (*dados)[size_t(i)] = true;
      return i;
    }
  return -1;
}

// A free group, teacher or room record: all zeros, its number NO_USADO and its grid free.
void VaciarEntidad(TEntidad& e);
// A free record of each line kind: all zeros, with its number and every index NO_USADO.
// The grid of a lines record stays zero: whoever empties it marks it free where it must be.
void VaciarLineaAsig(TLineaAsig& l);
void VaciarLineaAsigProf(TLineaAsigProf& l);
void VaciarLineaAsigDepart(TLineaAsigDepart& l);

// Rebuilds NumBloques and LimiteBloque from HorasDia and the breaks.
void CalcularBloques();

// ---- Accessors: null when the index is not below the capacity (or is negative) ----
TLineaAsig* ObtenerLinea(int i);
TSesion* ObtenerSesion(int i);
TTextoLibre* ObtenerTextoLibre(int i);
TLineaAux* ObtenerLineaAux(int i);  // also null while LineasAux does not exist
// Cell (fila, columna) of connection's matrix in Conexiones; fila == Filas is the summary row.
TCeldaDistrib* ObtenerCeldaDistrib(int conexion, int fila, int columna);

// A connection number that links lines: 1 to 999 (0, NO_USADO and anything else link none).
constexpr bool EsConexion(int32_t n) { return n >= 1 && n < MAX_CONEXIONES; }

// Default colour of item n (subject name, connection): PaletaColores[n mod 23].
int32_t ColorPorDefecto(int n);

// Unit length in slots: 2, or 1 when half hours are in use.
inline int UnidadSesion() { return 2 - MediasHoras; }
// Slots of one day and of the used week.
inline int CasillasDia() { return 2 * HorasDia; }
inline int CasillasUsadas() { return NumDias * HorasDia * 2; }
// A session unit that stands for a line (not an empty cell of a connection matrix).
inline bool LineaReal(const TSesion& s) { return s.Linea >= 0 && s.Linea < MaxLineasAsig; }

// Effective group, teacher and room of a session: reassigned by hand, else planned, else
// (teacher and room) chosen by the generator; each only when a real index of a record in use.
// NO_USADO when there is none.
int32_t GrupoEfectivo(const TSesion& s);
int32_t ProfEfectivo(const TSesion& s);
int32_t AulaEfectivo(const TSesion& s);

// Test seam: the n-th allocation from now on (1 = the next) fails; 0 turns it off.
void SimularFalloReserva(int n);
