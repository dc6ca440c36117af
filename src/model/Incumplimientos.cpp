/*
 * Measures how far the items of a preference code fall short on an occupancy grid. Each
 * 4-character item is read by its second byte: items EsItemContado accepts ask a window to stay
 * free on enough days, an 'I' item followed by an 'i' item forms a pair of windows, and a 'B' item
 * asks for free blocks of the day as LimiteBloque cuts it. Faltas answers for one extra slot being
 * tried and stops at the first item that falls short, while PuntuaCodigo sums over the whole week
 * with no slot tried. A Juez decides what counts as taken, so one walk serves both a whole entity
 * and a single line.
 */
#include "model/Incumplimientos.h"

#include <algorithm>

#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/Recuentos.h"

namespace {

// How a cell counts as taken: any unit, or (for a line's code) only a unit of that line.
struct Juez {
  // One cell per slot of the week: a negative value is a free cell, any other value is the index
  // of the session held there.
  const int32_t* ocupacion;
  int32_t linea;  // -1: any unit
  bool Ocupada(int celda) const {
    const int32_t v = ocupacion[celda];
    if (v < 0) return false;
    if (linea < 0) return true;
    // For a line's judge, a value outside the used stack never counts as taken.
    return v <= UltimaSesion && v < MaxSesiones && Sesiones[v].Linea == linea;
  }
};

// NumBloques kept within 1 .. MAX_BLOQUES - 1, so LimiteBloque[j + 1] always stays inside the
// array.
int Bloques() { return std::clamp<int>(NumBloques, 1, MAX_BLOQUES - 1); }

// Day of a day byte: 0 .. 6 for 'A' .. 'G'; -1 for every day; -2 for anything else.
int DiaDe(char b) {
  if (b == CADA_DIA) return -1;
  if (b >= 'A' && b <= 'G') return b - 'A';
  return -2;
}

// Slots [d x H + s, d x H + f) hold a taken cell, or contain casilla.
bool Ocupada(const Juez& juez, int d, int s, int f, int casilla) {
  // A negative day (every day, or a bad byte) names no slots, so nothing is taken there.
  if (d < 0 || d >= MAX_DIAS) return false;
  const int base = d * CasillasDiaSemana();
  // The slot being tried counts as taken before any cell is read.
  if (casilla >= base + s && casilla < base + f) return true;
  for (int c = base + s; c < base + f; c++)
    if (juez.Ocupada(c)) return true;
  return false;
}

int BloquesOcupados(const Juez& juez, int d, int casilla) {
  int ocupados = 0;
  for (int j = 0; j < Bloques(); j++) {
    // Limits are clamped to the day, so the -1 of an unused limit becomes 0.
    const int s = std::clamp<int>(LimiteBloque[j], 0, CasillasDiaSemana());
    const int f = std::clamp<int>(LimiteBloque[j + 1], 0, CasillasDiaSemana());
    if (Ocupada(juez, d, s, f, casilla)) ocupados++;
  }
  return ocupados;
}

int BloquesPedidos(const char* item) {
  // The third byte is the digit of blocks asked; asking more blocks than there are gives one less
  // than there are, so 3 asked of 2 blocks becomes 1.
  int need = item[2] - '0';
  if (need > Bloques()) need = Bloques() - 1;
  return need;
}

// porSesion: a line's code, whose pairs are judged whenever casilla's day is theirs.
int Faltas(const Juez& juez, const char* codigo, int casilla, char nivelTipo, bool porSesion) {
  if (codigo == nullptr || codigo[0] == 0) return 0;
  const int H = CasillasDiaSemana();
  // t is casilla's day and u its slot within that day; both are -1 when no slot is tried.
  const int t = casilla >= 0 ? casilla / H : -1;
  const int u = casilla >= 0 ? casilla % H : -1;
  for (int i = 0; i < ITEMS_CODIGO; i++) {
    const char* item = codigo + 4 * i;
    if (EsItemContado(item)) {
      // Byte order decides the kind: an item whose kind byte is below nivelTipo is skipped.
      if (static_cast<unsigned char>(item[1]) < static_cast<unsigned char>(nivelTipo)) continue;
      const int s = InicioVentana(item), f = FinVentana(item);
      int libres = 0;
      for (int d = 0; d < DiasSemana(); d++)
        if (!Ocupada(juez, d, s, f, casilla)) libres++;
      const int pedidos = item[0] - '0';
      // Example: 3 free days asked and 2 left free gives a shortfall of 1.
      if (libres < pedidos) return pedidos - libres;
    } else if (item[1] == 'I' && i + 1 < ITEMS_CODIGO && codigo[4 * (i + 1) + 1] == 'i') {
      const char* item2 = item + 4;
      const int s1 = InicioVentana(item), f1 = FinVentana(item);
      const int s2 = InicioVentana(item2), f2 = FinVentana(item2);
      const bool enW1 = u >= s1 && u < f1, enW2 = u >= s2 && u < f2;
      int d1 = t, d2 = t;
      bool aplica;
      if (item[0] == CADA_DIA) {
        // An every-day pair is judged on casilla's own day for both windows.
        aplica = porSesion || enW1 || enW2;
      } else {
        d1 = DiaDe(item[0]);
        d2 = DiaDe(item2[0]);
        // A pair whose day bytes do not each name a single day is skipped.
        if (d1 < 0 || d2 < 0) continue;
        aplica = porSesion ? (t == d1 || t == d2) : ((t == d1 && enW1) || (t == d2 && enW2));
      }
      if (!aplica) continue;
      // n counts the windows of the pair left free; when both are taken n is 0 and 2 is returned.
      const int n = 2 - Ocupada(juez, d1, s1, f1, casilla) - Ocupada(juez, d2, s2, f2, casilla);
      if (n < 1) return 2 - n;
    } else if (item[1] == 'B') {
      const int dia = DiaDe(item[0]);
      // A block item for a day other than casilla's, or with a bad day byte, does not apply.
      if (dia == -2 || (dia >= 0 && dia != t)) continue;
      const int need = BloquesPedidos(item);
      // With no slot tried t is -1, so every block counts as free.
      const int libres = Bloques() - BloquesOcupados(juez, t, casilla);
      if (libres < need) return need - libres;
    }
  }
  return 0;
}

// Occupancy of u's first entity: its group, else its teacher, else its room.
const int32_t* OcupacionPrimeraEntidad(const TSesion& s) {
  // An index at or above INDETERMINADO or beyond the capacity is passed over.
  auto valido = [](int32_t i, int32_t max) { return i >= 0 && i < INDETERMINADO && i < max; };
  if (valido(s.GrupoReal, MaxGrupos)) return OcupacionGrupo(s.GrupoReal);
  if (valido(s.Grupo, MaxGrupos)) return OcupacionGrupo(s.Grupo);
  if (valido(s.ProfReal, MaxProfesores)) return OcupacionProfesor(s.ProfReal);
  if (valido(s.Prof, MaxProfesores)) return OcupacionProfesor(s.Prof);
  // The chosen teacher is only looked at when the teacher is indeterminate; rooms follow the same
  // rule.
  if (s.Prof == INDETERMINADO && valido(s.ProfElegido, MaxProfesores)) return OcupacionProfesor(s.ProfElegido);
  if (valido(s.AulaReal, MaxAulas)) return OcupacionAula(s.AulaReal);
  if (valido(s.Aula, MaxAulas)) return OcupacionAula(s.Aula);
  if (s.Aula == INDETERMINADO && valido(s.AulaElegida, MaxAulas)) return OcupacionAula(s.AulaElegida);
  return nullptr;
}

}  // namespace

int CuentaFaltasCodigo(const int32_t* ocupacion, const char* codigo, int casilla, char nivelTipo) {
  if (ocupacion == nullptr) return 0;
  // Any unit counts as taken, and a pair applies only when casilla falls inside one of its
  // windows.
  return Faltas(Juez{ocupacion, -1}, codigo, casilla, nivelTipo, false);
}

int CuentaFaltasCodigoSesion(const TSesion* u, const char* codigo, int casilla, char nivelTipo) {
  if (u == nullptr) return 0;
  const int32_t* ocupacion = OcupacionPrimeraEntidad(*u);
  if (ocupacion == nullptr) return 0;
  // Only units of u's line count, and a pair applies whenever casilla's day is one of its days.
  return Faltas(Juez{ocupacion, u->Linea}, codigo, casilla, nivelTipo, true);
}

int PuntuaCodigo(const int32_t* ocupacion, const char* codigo) {
  if (ocupacion == nullptr || codigo == nullptr || codigo[0] == 0) return 0;
  const Juez juez{ocupacion, -1};
  int total = 0;
  for (int i = 0; i < ITEMS_CODIGO; i++) {
    const char* item = codigo + 4 * i;
    if (EsItemContado(item)) {
      const int s = InicioVentana(item), f = FinVentana(item);
      int libres = 0;
      for (int d = 0; d < DiasSemana(); d++)
        if (!Ocupada(juez, d, s, f, -1)) libres++;
      // Unlike Faltas, every counted item is looked at whatever its kind, and a surplus of free
      // days lowers the total.
      total += (item[0] - '0') - libres;
    } else if (item[1] == 'I' && i + 1 < ITEMS_CODIGO && codigo[4 * (i + 1) + 1] == 'i') {
      const char* item2 = item + 4;
      const int s1 = InicioVentana(item), f1 = FinVentana(item);
      const int s2 = InicioVentana(item2), f2 = FinVentana(item2);
      if (item[0] == CADA_DIA) {
        // Each taken window of an every-day pair adds 1, so each day adds up to 2.
        for (int d = 0; d < DiasSemana(); d++) total += Ocupada(juez, d, s1, f1, -1) + Ocupada(juez, d, s2, f2, -1);
      } else {
        // A day byte that names no single day gives a negative day, which adds nothing.
        total += Ocupada(juez, DiaDe(item[0]), s1, f1, -1) + Ocupada(juez, DiaDe(item2[0]), s2, f2, -1);
      }
    } else if (item[1] == 'B') {
      const int dia = DiaDe(item[0]);
      if (dia == -2) continue;
      const int need = BloquesPedidos(item);
      int libres[MAX_DIAS];
      for (int d = 0; d < MAX_DIAS; d++) {
        libres[d] = Bloques();
        // Days not examined keep every block free: with 2 blocks and 1 asked, each such day adds 1
        // - 2 = -1.
        const bool examinado = dia == -1 ? d < DiasSemana() : d == dia;
        if (examinado) libres[d] -= BloquesOcupados(juez, d, -1);
      }
      for (int d = 0; d < MAX_DIAS; d++) total += need - libres[d];
    }
  }
  // Surpluses can drive the sum below 0; the result is raised to 0.
  return std::max(total, 0);
}
