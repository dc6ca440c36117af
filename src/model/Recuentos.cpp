/*
 * Counts over the model's lines, entities and sessions, all in half hours: usable cells of grids,
 * gaps, class hours, weighted loads, the alternation of days and availability hour by hour. The
 * grid helpers work on a local copy of a week, so applying or expanding a preference code leaves
 * an entity's stored grid as it was. Class hours walk the assignment lines and read a connection's
 * distribution matrix, so that a connection counts once per entity. Availability builds one
 * combined grid per matching line or entity and adds it into caller-supplied counters through
 * SumarRejilla.
 */
#include "model/Recuentos.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/Estado.h"

namespace {

// A line slot counts only when its Numero is set; every walk over LineasAsig below skips the
// others.
bool EnUso(const TLineaAsig& l) { return l.Numero != NO_USADO; }

// The week of a grid, the cells beyond it free.
void CopiarSemana(char* destino, const char* cuadro) {
  // The whole week is filled first because the grid's own cells (CasillasRejilla) may be fewer
  // than CASILLAS_SEMANA, and the callers' local arrays would otherwise hold unset cells past the
  // grid.
  std::memset(destino, MARCA_LIBRE, CASILLAS_SEMANA);
  std::memcpy(destino, cuadro, CasillasRejilla());
}

// NHORAS is kept as text; HorasAMedias turns it into half hours, so every total built on it is in
// half hours.
int HorasLinea(const TLineaAsig& l) { return HorasAMedias(LeerCadena(l.NHORAS).c_str()); }

enum class Clase { Grupo, Profesor, Aula };

int32_t IndiceDe(const TLineaAsig& l, Clase clase) {
  return clase == Clase::Grupo ? l.IdxGrupo : clase == Clase::Profesor ? l.IdxProf : l.IdxAula;
}

// Columns of connection n's matrix where the entity has a line, each as wide as its widest unit.
int AnchoEnConexion(int n, Clase clase, int idx) {
  const TConexion& con = Conexiones[n];
  const TCeldaDistrib* celdas = con.Celdas();
  if (celdas == nullptr) return 0;
  int total = 0;
  // Example: with two columns, where the entity's cells in column 0 have units 2 and 4 and column
  // 1 has none, the result is 4 + 0 = 4.
  for (int k = 0; k < con.Columnas; k++) {
    int mayor = 0;
    for (int r = 0; r < con.Filas; r++) {
      const TCeldaDistrib& c = celdas[r * con.Columnas + k];
      // A cell with no valid line, or with another entity's line, adds nothing; a column without
      // any of the entity's cells contributes 0.
      if (c.Linea < 0 || c.Linea >= MaxLineasAsig || IndiceDe(LineasAsig[c.Linea], clase) != idx) continue;
      mayor = std::max<int>(mayor, c.Unidad);
    }
    total += mayor;
  }
  return total;
}

// A line's connection is its flexible one when NCONFLEX is set, else NCON. Outside connections a
// line gives its NHORAS; inside one it gives only the sessions outside the connection (SESI minus
// SESICON) plus, once per connection, the width from AnchoEnConexion.
int HorasClaseDe(Clase clase, int idx) {
  std::vector<int> contada(MAX_CONEXIONES, 0);
  int total = 0;
  for (int i = 0; i < LineasARecorrer(); i++) {
    const TLineaAsig& l = LineasAsig[i];
    if (!EnUso(l) || IndiceDe(l, clase) != idx) continue;
    const int32_t con = l.NCONFLEX != NO_USADO ? l.NCONFLEX : l.NCON;
    if (!EsConexion(con)) {
      total += HorasLinea(l);
      continue;
    }
    const int s = SumaSesiones(LeerCadena(l.SESI).c_str());
    const int c = SumaSesiones(LeerCadena(l.SESICON).c_str());
    if (c < s) total += s - c;  // the sessions outside the connection
    // contada keeps each connection's width, so a second line of the same connection adds nothing
    // more: two lines of one connection whose sessions all lie in it, width 4, give 4, not 8. A
    // width of 0 is recomputed each time, which still adds 0.
    if (contada[con] <= 0) {
      contada[con] = AnchoEnConexion(con, clase, idx);
      total += contada[con];
    }
  }
  return total;
}

// The occupancy that decides the alternation: the unit's first entity.
const int32_t* OcupacionAlternancia(const TSesion& u) {
  // The real index is tried before the planned one, and for teachers and rooms the chosen one
  // comes last; an index at or past INDETERMINADO or past the table is passed over, and with none
  // valid the result is null.
  const int32_t grupos[] = {u.GrupoReal, u.Grupo};
  for (int32_t g : grupos)
    if (g >= 0 && g < INDETERMINADO && g < MaxGrupos) return OcupacionGrupo(g);
  const int32_t profes[] = {u.ProfReal, u.Prof, u.ProfElegido};
  for (int32_t p : profes)
    if (p >= 0 && p < INDETERMINADO && p < MaxProfesores) return OcupacionProfesor(p);
  const int32_t aulas[] = {u.AulaReal, u.Aula, u.AulaElegida};
  for (int32_t a : aulas)
    if (a >= 0 && a < INDETERMINADO && a < MaxAulas) return OcupacionAula(a);
  return nullptr;
}

// The walk is held to UltimaSesion + 1 steps, and it stops on a link back to s or out of the
// session range, so a ring whose links do not close still ends.
bool AnilloConAsigGrupo(int32_t s, int32_t asig, int32_t grupo) {
  int32_t m = s;
  for (int pasos = 0; pasos <= UltimaSesion && m >= 0 && m <= UltimaSesion && m < MaxSesiones; pasos++) {
    if (Sesiones[m].Asig == asig && Sesiones[m].Grupo == grupo) return true;
    m = Sesiones[m].Siguiente;
    if (m == s) break;
  }
  return false;
}

// Days outside the week count as empty, which lets callers ask for dia - 2 or dia + 2 at either
// end of the week; each occupied slot is tested through its whole ring.
bool DiaConAsignatura(const int32_t* ocupacion, int dia, const TSesion& u) {
  if (dia < 0 || dia >= DiasSemana()) return false;
  for (int k = 0; k < CasillasDiaSemana(); k++) {
    const int32_t s = ocupacion[dia * CasillasDiaSemana() + k];
    if (s >= 0 && AnilloConAsigGrupo(s, u.Asig, u.Grupo)) return true;
  }
  return false;
}

// A null pattern acts as "*".
bool Coincide(const char* patron, const std::string& nombre) {
  return CoincideAbreviatura(patron != nullptr ? patron : "*", nombre.c_str(), false) != 0;
}

// Subject, teacher and group must each match; the line then passes if any one of its rooms
// matches.
bool LineaCoincide(const TLineaAsig& l, const char* asig, const char* grupo, const char* prof, const char* aula) {
  if (!Coincide(asig, LeerCadena(l.ASIG)) || !Coincide(prof, LeerCadena(l.PROF)) ||
      !Coincide(grupo, LeerCadena(l.GRUP)))
    return false;
  for (const auto& a : l.AULA)
    if (Coincide(aula, LeerCadena(a))) return true;
  return false;
}

bool Usable(char m) { return m == '.' || m == 'a' || m == 'd' || m == 'o' || m == 'p'; }
bool Prohibida(char m) { return m == 'x' || m == 'z'; }

bool ConMedia(const std::string& texto) { return texto.find(static_cast<char>(MEDIA)) != std::string::npos; }

}  // namespace

// Checks go in rising cost: the used lines' texts first, then, only with a solution loaded,
// sessions starting at an odd slot of the day, the second half of an hour. With 16 slots a day,
// position 19 gives 19 % 16 = 3, odd, so 2. Free texts come last, after RecolocarTextos has
// dropped the misplaced ones.
int UsaMediasHoras() {
  for (int i = 0; i < LineasARecorrer(); i++) {
    const TLineaAsig& l = LineasAsig[i];
    if (EnUso(l) &&
        (ConMedia(LeerCadena(l.NHORAS)) || ConMedia(LeerCadena(l.SESI)) || ConMedia(LeerCadena(l.SESICON))))
      return 1;
  }
  if (!SolucionEnMemoria) return 0;
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; s++)
    if (Sesiones[s].Posicion >= 0 && Sesiones[s].Posicion % CasillasDiaSemana() % 2 == 1) return 2;
  RecolocarTextos();
  for (int t = 0; t < MaxTextos; t++)
    if (TextosLibres[t].Casilla >= 0 && TextosLibres[t].Casilla % CasillasDiaSemana() % 2 == 1) return 3;
  return 0;
}

int CuentaCeldasLibres(const char* cuadro, const char* codigo) {
  char copia[CASILLAS_SEMANA];
  CopiarSemana(copia, cuadro);
  if (codigo != nullptr) AplicarCodigo(copia, codigo, 0);
  const int n = CasillasRejilla();
  int total = 0;
  for (int k = 0; k < n; k++) {
    const char m = copia[k];
    if (m == '.' || m == 'p' || m == 'o' || m == 'a' || m == 'd') total++;
    else if (m >= '1' && m <= '9') total += m - '0';
  }
  // Without a code there are no counted items to take back.
  if (codigo == nullptr) return total;
  // Example: an item for 2 days with window 4 to 6 takes away (6 - 4) x 2 = 4 cells; if 1 cell of
  // that window is already 'x' or 'z' on some day, it was never counted, so 1 is given back and
  // the net loss is 3.
  for (int i = 0; i < ITEMS_CODIGO; i++) {
    const char* item = codigo + 4 * i;
    if (!EsItemContado(item)) continue;
    const int s = InicioVentana(item), f = FinVentana(item);
    const int dias = std::min(item[0] - '0', DiasSemana());
    const int w = std::max(0, (f - s) * dias);
    total -= w;
    int devueltas = 0;  // cells the grid had already taken away
    // The scan runs over every day of the week and stops at w prohibited cells, so no more is
    // given back than was taken.
    for (int d = 0; d < DiasSemana() && devueltas < w; d++)
      for (int k = s; k < f && devueltas < w; k++)
        if (Prohibida(copia[d * CasillasDiaSemana() + k])) devueltas++;
    total += devueltas;
  }
  return total;
}

// The outputs are zeroed first, so an e out of range or an entity without occupancy yields 0, 0,
// 0.
void CuentaHuecos(const TEntidad* arr, int e, int* huecos, int* celdasX, int* celdasP) {
  *huecos = *celdasX = *celdasP = 0;
  if (e < 0 || e >= CapacidadEntidades(arr)) return;
  const int32_t* ocupacion = OcupacionEntidad(arr, e);
  if (ocupacion == nullptr) return;
  char rejilla[CASILLAS_SEMANA];
  CopiarSemana(rejilla, arr[e].Cuadro);
  ExpandirCodigo(rejilla, arr[e].CodigoPref, 1);

  // The breaks are in hours and the slots in half hours, hence 2 * c: a break at hour 3 starts a
  // new stretch at slot 6 and ends the previous one at slot 5.
  const int32_t cortes[] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  const int H = CasillasDiaSemana();
  auto empieza = [&](int i) {
    if (i == 0) return true;
    for (int32_t c : cortes)
      if (i == 2 * c) return true;
    return false;
  };
  auto acaba = [&](int i) {
    if (i == H - 1) return true;
    for (int32_t c : cortes)
      if (i + 1 == 2 * c) return true;
    return false;
  };
  for (int d = 0; d < DiasSemana(); d++) {
    // primera = H + 1 and ultima = -1 mark an empty stretch, and the check ultima >= 0 keeps a
    // stretch with no class from adding anything.
    int primera = H + 1, ultima = -1, n = 0;
    for (int i = 0; i < H; i++) {
      if (empieza(i)) {
        primera = H + 1;
        ultima = -1;
        n = 0;
      }
      const int casilla = d * H + i;
      if (ocupacion[casilla] >= 0) {
        n++;
        primera = std::min(primera, i);
        ultima = std::max(ultima, i);
        // Marks compare by character order: after 'w' means 'x' to 'z', after 'o' means 'p'
        // onward, so a class on an 'x' cell raises both counters.
        if (rejilla[casilla] > 'w') (*celdasX)++;
        if (rejilla[casilla] > 'o') (*celdasP)++;
      }
      // Example: a stretch of slots 0 to 5 with classes at 1 and 4 gives 4 - 1 + 1 - 2 = 2 gap
      // half hours; slots before the first class and after the last are not gaps.
      if (acaba(i) && ultima >= 0) *huecos += ultima - primera + 1 - n;
    }
  }
}

int HorasClase(int tipo, int i) {
  switch (tipo) {
    case 1: return HorasClaseGrupo(i);
    case 2: return HorasClaseProfesor(i);
    case 3: return HorasClaseAula(i);
    default: return 0;
  }
}

int HorasClaseGrupo(int g) { return HorasClaseDe(Clase::Grupo, g); }
int HorasClaseAula(int r) { return HorasClaseDe(Clase::Aula, r); }

// A teacher also gets the hours of open-teacher subjects handed to them through the
// teacher-assignment lines.
int HorasClaseProfesor(int t) {
  int total = HorasClaseDe(Clase::Profesor, t);
  if (t < 0 || t >= MaxProfesores) return total;
  const std::string abrev = LeerCadena(Profesores[t].ABREV);
  // An empty abbreviation would equal every empty PR slot, so the extra hours are added only for a
  // named teacher.
  if (abrev.empty()) return total;
  // Groups that Pr/Gr/As lines give the teacher of an open-teacher subject.
  for (int k = 0; k < std::min(NumLineasAsigProf, MaxLineasAsigProf); k++) {
    const TLineaAsigProf& p = LineasAsigProf[k];
    if (p.Numero == NO_USADO) continue;
    // Each slot naming the teacher adds the subject's hours for one group of the level and course
    // times its group count NGR[j]: 6 half hours and 2 groups add 12.
    for (int j = 0; j < MAX_PROF_LINEA; j++)
      if (LeerCadena(p.PR[j]) == abrev)
        total += HorasAsigNivelCurso(LeerCadena(p.ASIG).c_str(), LeerCadena(p.NIVEL).c_str(),
                                     LeerCadena(p.CURSO).c_str()) *
                 p.NGR[j];
  }
  return total;
}

int CargaPonderadaGrupo(int g, int divisor) {
  std::vector<uint8_t> vista(MAX_CONEXIONES, 0);
  int carga = 0;
  for (int i = 0; i < LineasARecorrer(); i++) {
    const TLineaAsig& l = LineasAsig[i];
    if (!EnUso(l) || l.IdxGrupo != g || l.IdxAsig < 0 || l.IdxAsig >= INDETERMINADO || l.IdxAsig >= MaxNomAsig)
      continue;
    const bool conectada = l.NCON >= 0 && l.NCON < MAX_CONEXIONES;
    // The first line of a connection, in line order, carries the whole connection.
    if (conectada && vista[l.NCON]) continue;  // a connection's lines count once
    carga += NomAsigs[l.IdxAsig].POND * HorasLinea(l);
    if (conectada) vista[l.NCON] = 1;
  }
  // Example: a weighted load of 37 with divisor 10 gives 37 / 10 + 1 = 4, so every group gets at
  // least 1.
  return divisor <= 0 ? 1 : carga / divisor + 1;
}

// Gives the hours of the first group of that level and course, in group order, that has an
// open-teacher line of the subject, not a sum over groups; callers multiply by the number of
// groups. It is 0 when no such line or group exists.
int HorasAsigNivelCurso(const char* asig, const char* nivel, const char* curso) {
  const std::string a = asig, n = nivel, c = curso;
  // The open-teacher lines of the subject, in line order, gathered once: walking every line
  // for every group of the level made the teachers' class hours cost groups x lines.
  std::vector<int> abiertas;
  for (int i = 0; i < LineasARecorrer(); i++) {
    const TLineaAsig& l = LineasAsig[i];
    // An open teacher is a PROF of exactly the single character '*'.
    if (EnUso(l) && l.PROF[0] == '*' && l.PROF[1] == '\0' && LeerCadena(l.ASIG) == a) abiertas.push_back(i);
  }
  if (abiertas.empty()) return 0;
  for (int g = 0; g < std::min(NumGrupos, MaxGrupos); g++) {
    const TEntidad& grupo = Grupos[g];
    if (grupo.Numero == NO_USADO || LeerCadena(grupo.NIVEL) != n || LeerCadena(grupo.CURSO) != c) continue;
    const std::string abrev = LeerCadena(grupo.ABREV);
    for (int i : abiertas)
      if (LeerCadena(LineasAsig[i].GRUP) == abrev) return HorasLinea(LineasAsig[i]);
  }
  return 0;
}

// Any 'T' item in the line's code forces level 3 and the strict alternation of days.
int CompruebaAlternancia(const TSesion* u, int posicion, int nivel) {
  if (u == nullptr || !LineaReal(*u)) return 3;
  const TLineaAsig& linea = LineasAsig[u->Linea];
  bool conT = false;
  for (int i = 0; i < ITEMS_CODIGO; i++) conT = conT || linea.CodigoPref[4 * i] == 'T';
  if (conT) nivel = 3;

  const int32_t* ocupacion = OcupacionAlternancia(*u);
  if (ocupacion == nullptr || u->Tipo == 'G') return 3;
  if (nivel == 0 && !conT) return 3;
  const TLineaAux* aux = ObtenerLineaAux(u->Linea);
  const int h = aux != nullptr ? aux->SesionesAsigGrupo : 0;
  const int dias = DiasSemana();
  // The rule needs room to alternate: with 5 days and 4 sessions, 5 - 4 = 1 < 2, so 3 is returned;
  // with 5 days and 3 sessions it applies; on 3 days only 2 sessions are checked.
  if (h <= 1 || dias <= 2 || (dias == 3 && h != 2) || (dias > 3 && dias - h < 2)) return 3;

  // The day comes from the position's slot; a1 and a2 are the one and two days before, d1 and d2
  // the days after.
  const int dia = posicion / CasillasDiaSemana();
  const bool a1 = DiaConAsignatura(ocupacion, dia - 1, *u);
  const bool a2 = DiaConAsignatura(ocupacion, dia - 2, *u);
  const bool d1 = DiaConAsignatura(ocupacion, dia + 1, *u);
  const bool d2 = DiaConAsignatura(ocupacion, dia + 2, *u);
  if (conT) {
    // Example: 5 days and 3 sessions leave exactly 2 free days, so only day indices 0, 2 and 4 are
    // allowed and any other day gives -1.
    if (dias - h == 2 && dias % 2 == 1) return dia % 2 == 0 ? 2 : -1;  // Monday, Wednesday, Friday ...
    return a1 || d1 ? -1 : 2;
  }
  if (nivel >= 2) return a1 || d1 ? 0 : 3;
  // Level 1 refuses three days in a row: two days before, two after, or one on each side give 0.
  if (nivel == 1) return (a1 && a2) || (d1 && d2) || (a1 && d1) ? 0 : 1;
  return 3;
}

void SumarRejilla(const char* cuadro, int32_t* contadores) {
  for (int d = 0; d < DiasSemana(); d++)
    for (int h = 0; h < CasillasDiaSemana() / 2; h++) {
      const char m1 = cuadro[d * CasillasDiaSemana() + 2 * h];
      const char m2 = cuadro[d * CasillasDiaSemana() + 2 * h + 1];
      // The block of day d, hour h starts at CONTADORES_HORA x (d x hours per day + h): with 6
      // hours a day, day 1 hour 2 starts at 4 x 8 = 32. Each half adds 1 when usable, 1 when
      // prohibited, nothing for other marks.
      int32_t* c = contadores + CONTADORES_HORA * (d * (CasillasDiaSemana() / 2) + h);
      c[0] += Usable(m1);
      c[1] += Prohibida(m1);
      c[2] += Usable(m2);
      c[3] += Prohibida(m2);
    }
}

void RejillaLineaFiltrada(int linea, const char* grupo, const char* prof, const char* aula, char* cuadro,
                          std::vector<uint8_t>* visitadas) {
  // A line out of range leaves the grid all free.
  std::memset(cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
  if (linea < 0 || linea >= MaxLineasAsig) return;
  auto mezclar = [&](const TLineaAsig& l) {
    // Teacher, group and room grids are merged in mode 0 into the same cuadro, then the line's
    // code is applied on top.
    if (l.IdxProf >= 0 && l.IdxProf < MaxProfesores) MezclarRejilla(cuadro, Profesores[l.IdxProf].Cuadro, 0);
    if (l.IdxGrupo >= 0 && l.IdxGrupo < MaxGrupos) MezclarRejilla(cuadro, Grupos[l.IdxGrupo].Cuadro, 0);
    if (l.IdxAula >= 0 && l.IdxAula < MaxAulas) MezclarRejilla(cuadro, Aulas[l.IdxAula].Cuadro, 0);
    AplicarCodigo(cuadro, l.CodigoPref, 0);
  };
  auto visitar = [&](int i) {
    if (visitadas != nullptr && i < static_cast<int>(visitadas->size())) (*visitadas)[i] = 1;
  };
  const TLineaAsig& l = LineasAsig[linea];
  // A line without a connection stands alone.
  if (l.NCON == static_cast<int16_t>(NO_USADO)) {
    mezclar(l);
    visitar(linea);
    return;
  }
  // A connected line takes in the grids and codes of every used line sharing its NCON.
  for (int i = 0; i < LineasARecorrer(); i++) {
    const TLineaAsig& m = LineasAsig[i];
    if (!EnUso(m) || m.NCON != l.NCON) continue;
    mezclar(m);
    // A member is done only when its own teacher, group and room match the patterns.
    const bool coincide =
        (m.IdxProf < 0 || m.IdxProf >= MaxProfesores || Coincide(prof, LeerCadena(Profesores[m.IdxProf].ABREV))) &&
        (m.IdxGrupo < 0 || m.IdxGrupo >= MaxGrupos || Coincide(grupo, LeerCadena(Grupos[m.IdxGrupo].ABREV))) &&
        (m.IdxAula < 0 || m.IdxAula >= MaxAulas || Coincide(aula, LeerCadena(Aulas[m.IdxAula].ABREV)));
    if (coincide) visitar(i);
  }
}

// The status text and the wait cursor frame the whole count and are reset at its end.
void ContarDisponibilidad(const char* asig, const char* grupo, const char* prof, const char* aula, int tipo,
                          int32_t* contadores) {
  PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
  PonerCursorEspera(true);
  // The counters are zeroed for the current week size; a tipo outside 0 to 3 leaves them all at 0.
  std::fill(contadores, contadores + CONTADORES_HORA * DiasSemana() * (CasillasDiaSemana() / 2), 0);
  char cuadro[CASILLAS_SEMANA];
  if (tipo == 0) {
    std::vector<uint8_t> visitadas(LineasARecorrer(), 0);
    for (int i = 0; i < LineasARecorrer(); i++) {
      const TLineaAsig& l = LineasAsig[i];
      // Lines already taken in by an earlier member's connection are skipped, so a connection is
      // not added twice for them.
      if (visitadas[i] || !EnUso(l) || !LineaCoincide(l, asig, grupo, prof, aula)) continue;
      RejillaLineaFiltrada(i, grupo, prof, aula, cuadro, &visitadas);
      SumarRejilla(cuadro, contadores);
    }
  } else if (tipo >= 1 && tipo <= 3) {
    TEntidad* arr = tipo == 1 ? Grupos : tipo == 2 ? Profesores : Aulas;
    const int cuenta = tipo == 1 ? NumGrupos : tipo == 2 ? NumProfesores : NumAulas;
    const char* patron = tipo == 1 ? grupo : tipo == 2 ? prof : aula;
    // Bounded by both the entity count and the array's capacity.
    for (int e = 0; e < std::min(cuenta, CapacidadEntidades(arr)); e++) {
      if (arr[e].Numero == NO_USADO || !Coincide(patron, LeerCadena(arr[e].ABREV))) continue;
      CopiarSemana(cuadro, arr[e].Cuadro);
      SumarRejilla(cuadro, contadores);
    }
  }
  PonerTextoEstado(" ");
  PonerCursorEspera(false);
}
