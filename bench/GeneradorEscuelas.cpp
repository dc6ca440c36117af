/*
 * Builds synthetic schools in the global model, each with a witness timetable proving the data can
 * be fitted, and prepares a loaded school for generation. GenerarEscuela plans subjects, rooms,
 * teachers and lines, then places every lesson in local occupancy grids: connections first, then
 * longer sessions, with a fallback that moves up to two plain lessons in the way. Only after that
 * does it write subjects, groups, teachers, rooms and lines into the global tables, marking
 * availability only on hours the witness left free. Lines with no placed lesson are dropped, so
 * lines and witness lessons are renumbered. PrepararEscuela must follow a loaded school, and
 * GenerarDatosGrandes fills the tables with a large fixed set that has no witness.
 */
#include "GeneradorEscuelas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/CodigosPref.h"
#include "model/Recuentos.h"
#include "model/Distribucion.h"
#include "model/Modelo.h"
#include "model/Ordenacion.h"
#include "model/Preparacion.h"

// The parameters are constants, and GenerarEscuela takes all its randomness from an mt19937 seeded
// with p.Semilla, so each size gives the same school on every run.
ParametrosEscuela EscuelaPequena() { return {"S", 10, 24, 10, 5, 6, 1001u}; }
ParametrosEscuela EscuelaMediana() { return {"M", 30, 70, 25, 5, 6, 2002u}; }
ParametrosEscuela EscuelaGrande() { return {"L", 60, 140, 50, 5, 7, 3003u}; }

namespace {

// The kind of room a subject needs; textoSala maps it to the room texts of a line, and Ninguna
// gives a line that needs no room.
enum class Sala { General, Laboratorio, Gimnasio, Taller, Musica, Plastica, Ninguna };

// Horas is the weekly hours per group before trimming, Pond is written to POND, and Tipo chooses
// the room texts.
struct Materia {
  const char* Abrev;
  const char* Nombre;
  int Horas;
  int Pond;
  Sala Tipo;
  bool Doble;  // taught as one two-hour session
};

// A weekly plan of about 31 hours; trimmed or extended to the week of the school.
const Materia kPlan[] = {
    {"LEN", "Lengua", 4, 5, Sala::General, false},       {"MAT", "Matematicas", 4, 5, Sala::General, false},
    {"ING", "Ingles", 3, 4, Sala::General, false},       {"GEH", "Geografia e Historia", 3, 3, Sala::General, false},
    {"BIG", "Biologia", 3, 3, Sala::Laboratorio, false}, {"FYQ", "Fisica y Quimica", 3, 4, Sala::Laboratorio, false},
    {"EF", "Educacion Fisica", 2, 1, Sala::Gimnasio, false}, {"MUS", "Musica", 2, 2, Sala::Musica, false},
    {"TEC", "Tecnologia", 2, 2, Sala::Taller, true},      {"PLA", "Plastica", 2, 2, Sala::Plastica, false},
    {"TUT", "Tutoria", 1, 1, Sala::Ninguna, false},
};
// Always appended to the plan, then trimmed together with it to fit the week.
const Materia kExtra[] = {
    {"LAT", "Latin", 2, 3, Sala::General, false}, {"FRA", "Frances", 2, 3, Sala::General, false},
    {"ECO", "Economia", 2, 3, Sala::General, false}, {"FIL", "Filosofia", 2, 3, Sala::General, false},
};
constexpr int kHorasOptativa = 2;  // per group, in the level's connection
constexpr int kOptativas = 6;      // optional subjects a level offers

// D, H and T (days, hours a day, slots a week) are set by GenerarEscuela right after construction.
// Azar(n) returns a value from 0 to n - 1, or 0 when n <= 0, and Barajar is a Fisher–Yates shuffle
// built on it.
struct Generador {
  std::mt19937 azar;
  int D, H, T;
  explicit Generador(uint32_t semilla) : azar(semilla) {}
  int Azar(int n) { return n <= 0 ? 0 : static_cast<int>(azar() % static_cast<uint32_t>(n)); }
  template <typename V>
  void Barajar(V& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Azar(i + 1)]);
  }
};

// Asig indexes asignaturas (plan subjects first, then OP1...). Conexion is NO_USADO for a plain
// line and 1 or more for a line in a level's connection. Puestas holds only the lessons the
// witness placed, so it can be shorter than Sesiones.
struct LineaPlan {
  int Asig, Grupo, Prof;
  std::vector<std::string> Aulas;  // room texts
  std::vector<int> Sesiones;       // planned session lengths in hours
  std::vector<int> Puestas;        // lengths that found a place
  int Conexion = NO_USADO;
};

// Capacidad is how many lessons may use the room in the same hour: 3 for gyms, 1 for every other
// room.
struct AulaPlan {
  std::string Abrev;
  Sala Tipo;
  int Capacidad;
};

// A text ending in '*' matches any abbreviation with that prefix, so "LAB*" matches "LAB1" and
// "LAB2", and "A*" matches every general classroom. Any other text must match exactly.
bool CoincideSala(const std::string& texto, const std::string& abrev) {
  if (!texto.empty() && texto.back() == '*') return abrev.compare(0, texto.size() - 1, texto, 0, texto.size() - 1) == 0;
  return texto == abrev;
}

}  // namespace

Escuela GenerarEscuela(const ParametrosEscuela& p) {
  Generador gen(p.Semilla);
  gen.D = p.Dias;
  gen.H = p.Horas;
  gen.T = p.Dias * p.Horas;
  // With 6 or 7 hours a day the break falls after hour 3; tramoDe keeps a lesson from spanning it.
  const int corte = p.Horas / 2;  // a break in the middle of the day
  // One hour of the week is left free for each group: a 5 × 6 week gives 29 class hours.
  const int objetivo = gen.T - 1;  // class hours of a group in the plan

  // Subjects: the plan adjusted to the week, then the optional subjects.
  std::vector<Materia> plan(std::begin(kPlan), std::end(kPlan));
  for (const Materia& m : kExtra) plan.push_back(m);
  auto suma = [&] {
    int s = kHorasOptativa;
    for (const Materia& m : plan) s += m.Horas;
    return s;
  };
  // Takes one hour at a time from the first subject with the most hours, and drops a subject once
  // it reaches 0. For 5 × 6, 37 planned hours plus 2 optional hours make 39, so ten hours come
  // off: LEN and MAT go to 3, the six 3-hour subjects go to 2, then LEN and MAT go to 1.
  while (suma() > objetivo && !plan.empty()) {
    auto mayor = std::max_element(plan.begin(), plan.end(), [](const Materia& a, const Materia& b) { return a.Horas < b.Horas; });
    if (--mayor->Horas == 0) plan.erase(mayor);
  }
  std::vector<std::string> asignaturas;
  for (const Materia& m : plan) asignaturas.push_back(m.Abrev);
  for (int k = 0; k < kOptativas; ++k) asignaturas.push_back("OP" + std::to_string(k + 1));

  // Rooms: specialist rooms first, then general classrooms A01, A02, ...
  std::vector<AulaPlan> aulas;
  // At 40 or more rooms every kind of specialist room is doubled, and the room texts then use a
  // '*' pattern instead of naming room 1.
  int factor = p.Aulas >= 40 ? 2 : 1;
  for (int k = 0; k < factor; ++k) aulas.push_back({"GIM" + std::to_string(k + 1), Sala::Gimnasio, 3});
  for (int k = 0; k < 2 * factor; ++k) aulas.push_back({"LAB" + std::to_string(k + 1), Sala::Laboratorio, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"TAL" + std::to_string(k + 1), Sala::Taller, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"MUS" + std::to_string(k + 1), Sala::Musica, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"PLA" + std::to_string(k + 1), Sala::Plastica, 1});
  int generales = 0;
  // General classrooms fill the room count that is left; generales counts them, and they are the
  // last rooms in aulas until the spare rooms are added.
  while (static_cast<int>(aulas.size()) < p.Aulas) {
    char abrev[16];
    std::snprintf(abrev, sizeof abrev, "A%02d", ++generales);
    aulas.push_back({abrev, Sala::General, 1});
  }
  // Room texts of a line: groups with a classroom of their own use it; the others share
  // whatever classroom is free ("A*") or, for want of rooms, have none. Specialist rooms
  // take a third of the groups (laboratories only for physics and chemistry).
  auto textoSala = [&](Sala s, int grupo, const char* abrev) -> std::vector<std::string> {
    // Every third group (0, 3, 6, ...) uses the specialist room; laboratories go only to FYQ.
    bool especialista = grupo % 3 == 0;
    if (s == Sala::Laboratorio && std::strcmp(abrev, "FYQ") != 0) especialista = false;
    auto propia = [&]() -> std::vector<std::string> {
      // Groups 0 to generales - 1 each get the general classroom in their own position. After
      // that, a group that is a multiple of 7 gets the last two classrooms, other even groups
      // share any classroom ("A*"), and odd groups get none.
      if (grupo < generales) return {aulas[aulas.size() - generales + grupo].Abrev};
      if (grupo % 7 == 0 && generales >= 2) return {aulas[aulas.size() - 2].Abrev, aulas[aulas.size() - 1].Abrev};
      if (grupo % 2 == 0) return {"A*"};
      return {};
    };
    switch (s) {
      case Sala::General: return propia();
      case Sala::Laboratorio: return especialista ? std::vector<std::string>{"LAB*"} : propia();
      case Sala::Gimnasio:  // half the groups have it outdoors
        if (grupo % 2) return {};
        return {factor > 1 ? "GIM*" : "GIM1"};
      case Sala::Taller: return especialista ? std::vector<std::string>{factor > 1 ? "TAL*" : "TAL1"} : propia();
      case Sala::Musica: return especialista ? std::vector<std::string>{factor > 1 ? "MUS*" : "MUS1"} : propia();
      case Sala::Plastica: return especialista ? std::vector<std::string>{factor > 1 ? "PLA*" : "PLA1"} : propia();
      default: return {};
    }
  };

  // Teachers: departments sized by the hours they teach; optional subjects go to the
  // teachers with the most room left.
  const int niveles = (p.Grupos + 4) / 5;
  std::vector<int> deptoDe;  // subject of each teacher (index into plan), -1 optional only
  {
    std::vector<double> demanda;
    double total = 0;
    for (const Materia& m : plan) demanda.push_back(static_cast<double>(m.Horas) * p.Grupos), total += demanda.back();
    total += static_cast<double>(kHorasOptativa) * p.Grupos;
    for (size_t i = 0; i < plan.size(); ++i) {
      // A subject's share of the teachers is its hours × groups over the total including optional
      // hours, truncated but never below 1. Teachers left over are handed out in turn to the
      // subjects from the first onward, and resize cuts the list back if the minimums overshoot.
      int n = std::max(1, static_cast<int>(demanda[i] / total * p.Profesores));
      for (int k = 0; k < n; ++k) deptoDe.push_back(static_cast<int>(i));
    }
    while (static_cast<int>(deptoDe.size()) < p.Profesores) deptoDe.push_back(static_cast<int>(deptoDe.size() % plan.size()));
    deptoDe.resize(p.Profesores);
  }
  std::vector<int> carga(p.Profesores, 0);
  // Picks the department teacher with the lowest load, with ties going to the lowest index;
  // materia -1 looks at every teacher. Teachers in excluidos are skipped, and the hours are added
  // to the chosen teacher's load.
  auto elegirProfesor = [&](int materia, int horas, const std::vector<int>& excluidos = {}) {
    int mejor = -1;
    for (int t = 0; t < p.Profesores; ++t) {
      if (materia >= 0 && deptoDe[t] != materia) continue;
      if (std::count(excluidos.begin(), excluidos.end(), t)) continue;
      if (mejor < 0 || carga[t] < carga[mejor]) mejor = t;
    }
    // Reached when the department is empty or everyone in it is excluded.
    if (mejor < 0) mejor = gen.Azar(p.Profesores);
    carga[mejor] += horas;
    return mejor;
  };

  // Lines: every group takes the plan; the groups of a level share a connection of
  // optional subjects taught at the same time, each group with its own teacher.
  std::vector<LineaPlan> lineas;
  for (int g = 0; g < p.Grupos; ++g)
    for (size_t i = 0; i < plan.size(); ++i) {
      const Materia& m = plan[i];
      LineaPlan l{static_cast<int>(i), g, elegirProfesor(static_cast<int>(i), m.Horas), textoSala(m.Tipo, g, m.Abrev), {}, {}, NO_USADO};
      // A double subject becomes one two-hour session plus single hours: 2 hours give {2}, and 3
      // hours give {2, 1}.
      if (m.Doble && m.Horas >= 2) {
        l.Sesiones.push_back(2);
        for (int k = 2; k < m.Horas; ++k) l.Sesiones.push_back(1);
      } else {
        for (int k = 0; k < m.Horas; ++k) l.Sesiones.push_back(1);
      }
      lineas.push_back(l);
    }
  int conexiones = 0;
  for (int n = 0; n < niveles; ++n) {
    ++conexiones;
    std::vector<int> usados;  // each group of the level with its own teacher
    for (int g = n * 5; g < std::min(p.Grupos, n * 5 + 5); ++g) {
      // The i-th group of a level takes optional subject OP(i+1), two single hours in the level's
      // connection. usados keeps two groups of the level from sharing a teacher while others
      // remain.
      LineaPlan l{static_cast<int>(plan.size()) + (g - n * 5) % kOptativas, g, elegirProfesor(-1, kHorasOptativa, usados),
                  {"A*"}, std::vector<int>(kHorasOptativa, 1), {}, conexiones};
      usados.push_back(l.Prof);
      lineas.push_back(l);
    }
  }

  // The witness: lessons placed one by one, connections first, then double sessions;
  // a lesson that finds no place may move one or two lessons in its way elsewhere.
  const int semana = gen.T;
  // One session to be placed. Dia and Hora stay -1 while it is unplaced. Sala holds a room index,
  // or aulas.size() when the line needs no room.
  struct Leccion {
    size_t Linea;
    int Largo, Dia = -1, Hora = -1, Sala = -1;
  };
  std::vector<Leccion> lecciones;
  // The group and teacher grids hold the id of the lesson in each slot, or -1. The room grid
  // counts the lessons in each slot. diaUsado allows each line only one lesson a day.
  std::vector<std::vector<int>> ocupGrupo(p.Grupos, std::vector<int>(semana, -1));
  std::vector<std::vector<int>> ocupProf(p.Profesores, std::vector<int>(semana, -1));
  std::vector<std::vector<int>> ocupAula(aulas.size(), std::vector<int>(semana, 0));
  std::vector<std::vector<char>> diaUsado(lineas.size(), std::vector<char>(gen.D, 0));
  auto tramoDe = [&](int hora) { return hora < corte ? 0 : 1; };

  // A room for a lesson of line l at hours [h, h + largo) of day d; -1 none.
  auto salaLibre = [&](const LineaPlan& l, int d, int h, int largo, const std::vector<int>& apartadas) {
    // aulas.size() is the marker for "no room needed"; poner and quitar leave ocupAula alone for
    // it.
    if (l.Aulas.empty()) return static_cast<int>(aulas.size());  // needs no room
    // Starting at a random room spreads lessons over rooms that match the same pattern.
    int inicio = gen.Azar(static_cast<int>(aulas.size()));
    for (size_t k = 0; k < aulas.size(); ++k) {
      int r = static_cast<int>((inicio + k) % aulas.size());
      bool nombrada = false;
      for (const std::string& t : l.Aulas) nombrada = nombrada || CoincideSala(t, aulas[r].Abrev);
      if (!nombrada || std::count(apartadas.begin(), apartadas.end(), r)) continue;
      bool libre = true;
      // A room is free only if it is below capacity in every hour of the lesson.
      for (int k2 = 0; k2 < largo; ++k2) libre = libre && ocupAula[r][d * gen.H + h + k2] < aulas[r].Capacidad;
      if (libre) return r;
    }
    return -1;
  };
  auto cabe = [&](size_t li, int d, int h, int largo) {
    const LineaPlan& l = lineas[li];
    // Refuses a lesson that runs past the day, that crosses the break, or whose line already has a
    // lesson that day. With H = 6 and a break after 3, a two-hour lesson at h = 2 would span hours
    // 2 and 3, so it is refused.
    if (h + largo > gen.H || tramoDe(h) != tramoDe(h + largo - 1) || diaUsado[li][d]) return false;
    for (int k = 0; k < largo; ++k) {
      int c = d * gen.H + h + k;
      if (ocupGrupo[l.Grupo][c] >= 0 || ocupProf[l.Prof][c] >= 0) return false;
    }
    return true;
  };
  auto poner = [&](int id, int d, int h, int sala) {
    Leccion& x = lecciones[id];
    const LineaPlan& l = lineas[x.Linea];
    for (int k = 0; k < x.Largo; ++k) {
      int c = d * gen.H + h + k;
      ocupGrupo[l.Grupo][c] = ocupProf[l.Prof][c] = id;
      if (sala < static_cast<int>(aulas.size())) ++ocupAula[sala][c];
    }
    diaUsado[x.Linea][d] = 1;
    x.Dia = d, x.Hora = h, x.Sala = sala;
  };
  auto quitar = [&](int id) {
    Leccion& x = lecciones[id];
    const LineaPlan& l = lineas[x.Linea];
    for (int k = 0; k < x.Largo; ++k) {
      int c = x.Dia * gen.H + x.Hora + k;
      ocupGrupo[l.Grupo][c] = ocupProf[l.Prof][c] = -1;
      if (x.Sala < static_cast<int>(aulas.size())) --ocupAula[x.Sala][c];
    }
    diaUsado[x.Linea][x.Dia] = 0;
    x.Dia = x.Hora = x.Sala = -1;
  };
  std::vector<int> huecos(semana);
  for (int c = 0; c < semana; ++c) huecos[c] = c;
  // Tries the slots in a fresh random order and takes the first one where the lesson fits and has
  // a room. evitar keeps a displaced lesson from going back to the slot it was taken out of.
  auto colocarDirecto = [&](int id, int evitar) {
    gen.Barajar(huecos);
    for (int c : huecos) {
      if (c == evitar) continue;
      int d = c / gen.H, h = c % gen.H;
      if (!cabe(lecciones[id].Linea, d, h, lecciones[id].Largo)) continue;
      int r = salaLibre(lineas[lecciones[id].Linea], d, h, lecciones[id].Largo, {});
      if (r < 0) continue;
      poner(id, d, h, r);
      return true;
    }
    return false;
  };
  // Takes out the plain lessons in the way at slot c, puts the lesson there and the
  // others elsewhere; undoes everything when one of them finds no place.
  auto colocarMoviendo = [&](int id) {
    const Leccion& x = lecciones[id];
    const LineaPlan& l = lineas[x.Linea];
    gen.Barajar(huecos);
    for (int c : huecos) {
      int d = c / gen.H, h = c % gen.H;
      if (h + x.Largo > gen.H || diaUsado[x.Linea][d]) continue;
      std::vector<int> estorban;
      bool movibles = true;
      for (int k = 0; k < x.Largo && movibles; ++k)
        for (int o : {ocupGrupo[l.Grupo][c + k], ocupProf[l.Prof][c + k]}) {
          if (o < 0 || std::count(estorban.begin(), estorban.end(), o)) continue;
          // Lessons of a connection are never moved, and a third distinct lesson in the way rules
          // out this slot.
          if (lineas[lecciones[o].Linea].Conexion != NO_USADO || estorban.size() >= 2) movibles = false;
          estorban.push_back(o);
        }
      if (!movibles || estorban.empty()) continue;
      std::vector<Leccion> antes;
      // The copies are taken before quitar, which clears Dia, Hora and Sala; they are what puts
      // the moved lessons back.
      for (int o : estorban) antes.push_back(lecciones[o]), quitar(o);
      int r = cabe(x.Linea, d, h, x.Largo) ? salaLibre(l, d, h, x.Largo, {}) : -1;
      bool ok = r >= 0;
      if (ok) poner(id, d, h, r);
      std::vector<int> movidas;
      for (int o : estorban) {
        if (!ok) break;
        if (colocarDirecto(o, c)) movidas.push_back(o);
        else ok = false;
      }
      if (ok) return true;
      // Undoing runs in reverse: the lessons moved elsewhere come out first, then the new lesson,
      // and only then do the original lessons return to their slots and rooms.
      for (int o : movidas) quitar(o);
      if (lecciones[id].Dia >= 0) quitar(id);
      for (size_t k = 0; k < estorban.size(); ++k)
        poner(estorban[k], antes[k].Dia, antes[k].Hora, antes[k].Sala);
    }
    return false;
  };

  // Each connection hour is placed in the first random slot where all member lines fit at once.
  // Rooms already chosen are passed as apartadas, so two members never share one. If no slot suits
  // every member, that hour is left out for the whole connection.
  for (int n = 1; n <= conexiones; ++n) {
    std::vector<size_t> miembros;
    for (size_t li = 0; li < lineas.size(); ++li)
      if (lineas[li].Conexion == n) miembros.push_back(li);
    for (int s = 0; s < kHorasOptativa; ++s) {
      gen.Barajar(huecos);
      for (int c : huecos) {
        int d = c / gen.H, h = c % gen.H;
        bool ok = true;
        std::vector<int> salas;
        for (size_t li : miembros) {
          if (!cabe(li, d, h, 1)) { ok = false; break; }
          int r = salaLibre(lineas[li], d, h, 1, salas);
          if (r < 0) { ok = false; break; }
          salas.push_back(r);
        }
        if (!ok) continue;
        for (size_t k = 0; k < miembros.size(); ++k) {
          lecciones.push_back({miembros[k], 1});
          poner(static_cast<int>(lecciones.size()) - 1, d, h, salas[k]);
        }
        break;
      }
    }
  }
  std::vector<int> pendientes;
  for (size_t li = 0; li < lineas.size(); ++li)
    if (lineas[li].Conexion == NO_USADO)
      for (int largo : lineas[li].Sesiones) {
        lecciones.push_back({li, largo});
        pendientes.push_back(static_cast<int>(lecciones.size()) - 1);
      }
  // Shuffling first and then sorting stably by length puts the double sessions first while keeping
  // a random order within each length.
  gen.Barajar(pendientes);
  std::stable_sort(pendientes.begin(), pendientes.end(),
                   [&](int a, int b) { return lecciones[a].Largo > lecciones[b].Largo; });
  for (int id : pendientes)
    if (!colocarDirecto(id, -1)) colocarMoviendo(id);
  std::vector<LeccionTestigo> testigo;
  for (const Leccion& x : lecciones)
    if (x.Dia >= 0) {
      lineas[x.Linea].Puestas.push_back(x.Largo);
      // The witness slot is in half hours: with H = 6, day 1 at hour 2 gives 1·12 + 4 = 16, and a
      // two-hour lesson has length 4. Linea is still the plan index here.
      testigo.push_back({static_cast<int32_t>(x.Linea), x.Dia * gen.H * 2 + x.Hora * 2, x.Largo * 2});
    }

  // Spare classrooms, added after the witness so that it and every line stay as they are:
  // the witness fills the general classrooms almost to the last hour, and a real school
  // keeps some free (here about a fifth), which the rooms shared by several groups ("A*") use.
  for (int k = 0, libres = (generales + 5) / 6; k < libres; ++k) {
    char abrev[16];
    std::snprintf(abrev, sizeof abrev, "A%02d", ++generales);
    aulas.push_back({abrev, Sala::General, 1});
  }

  // The model.
  LimpiarModelo();
  LimpiarSesiones(1);
  NumDias = p.Dias;
  HorasDia = p.Horas;
  Corte1 = corte;
  Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MediasHoras = 0;
  SesionesMitadHora = 0;
  AulaIndet = 1;
  AulasAlter = 1;
  CalcularBloques();

  // Subjects are numbered by their position in asignaturas. Optional subjects are named "Optativa
  // OPk" and get POND 3.
  for (size_t i = 0; i < asignaturas.size(); ++i) {
    TNomAsig& a = NomAsigs[i];
    a.Numero = static_cast<int32_t>(i);
    PonerCadena(a.ABREV, asignaturas[i]);
    PonerCadena(a.NOMBRE, i < plan.size() ? plan[i].Nombre : "Optativa " + asignaturas[i]);
    a.POND = static_cast<int8_t>(i < plan.size() ? plan[i].Pond : 3);
    a.ESTILOFOND = 4;
    a.COLORFONDO = ColorPorDefecto(static_cast<int>(i));
  }
  NumNomAsig = static_cast<int32_t>(asignaturas.size());
  for (int g = 0; g < p.Grupos; ++g) {
    TEntidad& e = Grupos[g];
    e.Numero = g;
    e.N = g + 1;
    // The level number followed by the group's letter: g = 7 gives "2C".
    std::string abrev = std::to_string(g / 5 + 1) + static_cast<char>('A' + g % 5);
    PonerCadena(e.ABREV, abrev);
    PonerCadena(e.TURNO, "M");
    PonerCadena(e.NIVEL, "ESO");
    PonerCadena(e.CURSO, std::to_string(g / 5 + 1));
    e.GRUPO[0] = static_cast<char>('A' + g % 5);
    e.MAXALUM = 30;
    // Hours the witness leaves the group free: the last hour of a day it is away, and now and
    // then an hour it would rather not have.
    for (int c = 0; c < semana; ++c) {
      if (ocupGrupo[g][c] >= 0) continue;
      const int d = c / gen.H, h = c % gen.H;
      // Only hours the group has free are marked, so the witness never collides with a mark. The
      // last hour of the day gets 'x', one free hour in four at random gets 'p', and the rest get
      // '.'. Each hour covers two half-hour cells.
      char marca = h == gen.H - 1 ? 'x' : (gen.Azar(4) == 0 ? 'p' : '.');
      e.Cuadro[d * gen.H * 2 + h * 2] = e.Cuadro[d * gen.H * 2 + h * 2 + 1] = marca;
    }
  }
  NumGrupos = p.Grupos;

  // Teachers: their daily maximum covers the witness; some cannot come at times the
  // witness leaves them free, and some would rather not.
  for (int t = 0; t < p.Profesores; ++t) {
    TEntidad& e = Profesores[t];
    e.Numero = t;
    e.N = t + 1;
    char abrev[16];
    std::snprintf(abrev, sizeof abrev, "P%03d", t + 1);
    PonerCadena(e.ABREV, abrev);
    PonerCadena(e.NOMBRE, std::string("Profesor ") + abrev);
    PonerCadena(e.DEPART, deptoDe[t] >= 0 ? plan[deptoDe[t]].Nombre : "Optativas");
    // The daily maximum is at least MaxHorasProfDia and at least the busiest day the witness gives
    // this teacher.
    int maxDia = MaxHorasProfDia;
    for (int d = 0; d < gen.D; ++d) {
      int n = 0;
      for (int h = 0; h < gen.H; ++h) n += ocupProf[t][d * gen.H + h] >= 0;
      maxDia = std::max(maxDia, n);
    }
    e.MAXHDIA = maxDia;
    e.MINHDIA = 0;
    for (int c = 0; c < semana; ++c) {
      if (ocupProf[t][c] >= 0) continue;
      int d = c / gen.H, h = c % gen.H;
      char marca = '.';
      if (t % 3 == 0 && d == t % gen.D) marca = 'x';  // a day part this teacher is away
      else if (gen.Azar(10) == 0) marca = 'p';
      e.Cuadro[d * gen.H * 2 + h * 2] = e.Cuadro[d * gen.H * 2 + h * 2 + 1] = marca;
    }
  }
  NumProfesores = p.Profesores;
  for (size_t r = 0; r < aulas.size(); ++r) {
    TEntidad& e = Aulas[r];
    e.Numero = static_cast<int32_t>(r);
    e.N = static_cast<int32_t>(r) + 1;
    PonerCadena(e.ABREV, aulas[r].Abrev);
    PonerCadena(e.NOMBRE, "Aula " + aulas[r].Abrev);
    e.MAXALUM = aulas[r].Tipo == Sala::Gimnasio ? 60 : 30;
    e.EDIFICIO = 'A';
    // Rooms with room for more than one lesson (the gyms, at 3) get that number written in every
    // cell of their grid.
    if (aulas[r].Capacidad > 1)
      for (int c = 0; c < NumDias * HorasDia * 2; ++c) e.Cuadro[c] = static_cast<char>('0' + aulas[r].Capacidad);
  }
  NumAulas = static_cast<int32_t>(aulas.size());

  Escuela escuela;
  std::vector<int> numeroLinea(lineas.size(), -1);
  int32_t n = 0;
  for (size_t li = 0; li < lineas.size(); ++li) {
    const LineaPlan& l = lineas[li];
    // Lines with no placed lesson are left out, and numeroLinea maps each plan line to its compact
    // model number, or -1.
    if (l.Puestas.empty()) continue;
    numeroLinea[li] = n;
    TLineaAsig& a = LineasAsig[n];
    a.Numero = n;
    PonerCadena(a.ASIG, asignaturas[l.Asig]);
    PonerCadena(a.GRUP, Grupos[l.Grupo].ABREV);
    PonerCadena(a.PROF, Profesores[l.Prof].ABREV);
    for (size_t k = 0; k < l.Aulas.size() && k < 5; ++k) PonerCadena(a.AULA[k], l.Aulas[k]);
    int horas = 0;
    std::string sesi;
    // Hours and sessions come from Puestas, so the model asks only for what the witness placed:
    // Puestas {2, 1} gives NHORAS "3" and SESI "21".
    for (int largo : l.Puestas) horas += largo, sesi += static_cast<char>('0' + largo);
    PonerCadena(a.NHORAS, std::to_string(horas));
    PonerCadena(a.SESI, sesi);
    a.NALUM = 25;
    a.TIPO = ' ';
    a.NCON = static_cast<int16_t>(l.Conexion);
    // A connection line also gets its sessions in SESICON.
    if (l.Conexion != NO_USADO) PonerCadena(a.SESICON, sesi);
    escuela.HorasSemana += horas;
    ++n;
  }
  NumLineasAsig = n;
  escuela.Lineas = n;

  // Open teachers: in every course the teacher of one subject is left to the generator ("*"),
  // to be chosen from a teacher line that lists the witness's teachers of that subject and
  // course with the number of groups each takes, so the witness still fits.
  const char* abierta = "EF";
  int32_t asigAbierta = -1;
  for (size_t i = 0; i < asignaturas.size(); ++i)
    if (asignaturas[i] == abierta) asigAbierta = static_cast<int32_t>(i);
  int32_t lineasProf = 0;
  // One pass per course of five groups. The EF plain lines of the course's groups are found by
  // matching the group and teacher abbreviation texts back to their indices.
  for (int curso = 0; asigAbierta >= 0 && curso * 5 < p.Grupos; ++curso) {
    std::vector<std::pair<int32_t, int>> profesores;  // teacher, groups
    std::vector<int32_t> suyas;
    for (int32_t i = 0; i < n; ++i) {
      TLineaAsig& a = LineasAsig[i];
      if (a.NCON != NO_USADO || std::strcmp(a.ASIG, abierta) != 0) continue;
      int32_t g = -1, t = -1;
      for (int k = 0; k < p.Grupos; ++k)
        if (std::strcmp(a.GRUP, Grupos[k].ABREV) == 0) g = k;
      for (int k = 0; k < p.Profesores; ++k)
        if (std::strcmp(a.PROF, Profesores[k].ABREV) == 0) t = k;
      if (g < 0 || t < 0 || g / 5 != curso) continue;
      bool visto = false;
      for (auto& [pt, cuenta] : profesores)
        if (pt == t) ++cuenta, visto = true;
      if (!visto) profesores.push_back({t, 1});
      suyas.push_back(i);
    }
    // A course with no such line, or with more teachers than MAX_PROF_LINEA, gets no teacher line
    // and keeps its named teachers.
    if (suyas.empty() || profesores.size() > MAX_PROF_LINEA) continue;
    TLineaAsigProf& lp = LineasAsigProf[lineasProf];
    lp.Numero = lineasProf;
    lp.IdxAsig = asigAbierta;
    PonerCadena(lp.ASIG, abierta);
    PonerCadena(lp.NIVEL, "ESO");
    PonerCadena(lp.CURSO, std::to_string(curso + 1));
    for (int j = 0; j < MAX_PROF_LINEA; ++j) lp.IdxProf[j] = NO_USADO;
    for (size_t j = 0; j < profesores.size(); ++j) {
      lp.IdxProf[j] = profesores[j].first;
      PonerCadena(lp.PR[j], Profesores[profesores[j].first].ABREV);
      lp.NGR[j] = static_cast<uint8_t>(profesores[j].second);
    }
    // The lines get "*" only after the teacher line lists their witness teachers and how many
    // groups each takes.
    for (int32_t i : suyas) PonerCadena(LineasAsig[i].PROF, "*");
    ++lineasProf;
  }
  NumLineasAsigProf = lineasProf;
  if (lineasProf > 0) ProfIndet = 1;
  escuela.Conexiones = conexiones;
  // Converts each witness lesson from its plan line index to the compact model number.
  for (LeccionTestigo& t : testigo)
    if (numeroLinea[t.Linea] >= 0) escuela.Testigo.push_back({numeroLinea[t.Linea], t.Casilla, t.Largo});
  return escuela;
}

// Returns 0 when key assignment or array reservation fails, and otherwise returns what Apila
// returns. The order matters: keys must come first with ClavesPendientes set, then the per-entity
// hours and line cell counts that OrdenarPorDificultad uses, and the ordering arrays are freed
// before stacking.
int PrepararEscuela() {
  LimpiarSesiones(0);
  ClavesPendientes = 1;
  if (!AsignaClav()) return 0;
  ClavesPendientes = 0;
  if (!ReservarArraysPreparacion()) return 0;
  for (int32_t g = 0; g < NumGrupos; ++g) HorasPorGrupo[g] = HorasClase(1, g);
  for (int32_t t = 0; t < NumProfesores; ++t) DisponibleProf[t] = HorasClase(2, t);
  for (int32_t a = 0; a < NumAulas; ++a) HorasPorAula[a] = HorasClase(3, a);
  char cuadro[CASILLAS_SEMANA];
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    OrdenLineas[i].Linea = i;
    // Lines marked NO_USADO keep their index in OrdenLineas but get no cell count.
    if (LineasAsig[i].Numero == NO_USADO) continue;
    std::memset(cuadro, '.', sizeof cuadro);
    // The grid starts with every cell '.', RejillaLinea marks it for the line, and the free cells
    // that remain become its Celdas.
    RejillaLinea(&LineasAsig[i], cuadro, 0);
    OrdenLineas[i].Celdas = CuentaCeldasLibres(cuadro, nullptr);
  }
  // Connection numbers start at 1, so slot 0 is not counted.
  for (int c = 1; c < MAX_CONEXIONES; ++c) LineasPorConexion[c] = CuentaLineasConexion(c);
  OrdenarPorDificultad();
  LiberarArraysOrdenacion();
  return Apila();
}

// A fixed large set with no witness and no availability grids: 400 subjects, 1000 groups, teachers
// and rooms, 10000 lines and 400 teacher lines. Line i takes teacher (7i) % 1000 and room (3i) %
// 1000. Every 50th line has teacher "*".
void GenerarDatosGrandes() {
  LimpiarModelo();
  LimpiarSesiones(1);
  NumDias = 5;
  HorasDia = 7;
  ProfIndet = 1;
  for (int i = 0; i < 400; ++i) {
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, "AS" + std::to_string(i));
    NomAsigs[i].POND = 1 + i % 5;
  }
  NumNomAsig = 400;
  for (int i = 0; i < 1000; ++i) {
    TEntidad& g = Grupos[i];
    g.Numero = i;
    PonerCadena(g.ABREV, "G" + std::to_string(i));
    PonerCadena(g.NIVEL, std::to_string(i % 6));
    PonerCadena(g.CURSO, "ESO");
    PonerCadena(g.GRUPO, std::string(1, static_cast<char>('A' + i % 20)));
    Profesores[i].Numero = i;
    PonerCadena(Profesores[i].ABREV, "P" + std::to_string(i));
    Aulas[i].Numero = i;
    PonerCadena(Aulas[i].ABREV, "A" + std::to_string(i));
  }
  NumGrupos = NumProfesores = NumAulas = 1000;
  for (int i = 0; i < 10000; ++i) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    PonerCadena(l.ASIG, "AS" + std::to_string(i % 400));
    PonerCadena(l.GRUP, "G" + std::to_string(i % 1000));
    PonerCadena(l.PROF, i % 50 == 0 ? "*" : "P" + std::to_string((i * 7) % 1000));
    PonerCadena(l.AULA0, "A" + std::to_string((i * 3) % 1000));
    PonerCadena(l.NHORAS, "3");
    PonerCadena(l.SESI, "21");
    // Every tenth line joins a connection numbered 1 to 900: i = 10 gives 2, and i = 9000 wraps
    // back to 1.
    if (i % 10 == 0) {
      l.NCON = static_cast<int16_t>(1 + (i / 10) % 900);
      PonerCadena(l.SESICON, "1");
    }
  }
  NumLineasAsig = 10000;
  for (int j = 0; j < 400; ++j) {
    TLineaAsigProf& p = LineasAsigProf[j];
    p.Numero = j;
    PonerCadena(p.ASIG, "AS" + std::to_string(j));
    PonerCadena(p.NIVEL, std::to_string(j % 6));
    PonerCadena(p.CURSO, "ESO");
    PonerCadena(p.PR1, "P" + std::to_string(j));
    p.NGR1 = 1;
  }
  NumLineasAsigProf = 400;
}
