#include "GeneradorEscuelas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "model/Claves.h"
#include "model/CodigosPref.h"
#include "model/Recuentos.h"
#include "model/Distribucion.h"
#include "model/Modelo.h"
#include "model/Ordenacion.h"
#include "model/Preparacion.h"

ParametrosEscuela EscuelaPequena() { return {"S", 10, 24, 10, 5, 6, 1001u}; }
ParametrosEscuela EscuelaMediana() { return {"M", 30, 70, 25, 5, 6, 2002u}; }
ParametrosEscuela EscuelaGrande() { return {"L", 60, 140, 50, 5, 7, 3003u}; }

namespace {

enum class Sala { General, Laboratorio, Gimnasio, Taller, Musica, Plastica, Ninguna };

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
const Materia kExtra[] = {
    {"LAT", "Latin", 2, 3, Sala::General, false}, {"FRA", "Frances", 2, 3, Sala::General, false},
    {"ECO", "Economia", 2, 3, Sala::General, false}, {"FIL", "Filosofia", 2, 3, Sala::General, false},
};
constexpr int kHorasOptativa = 2;  // per group, in the level's connection
constexpr int kOptativas = 6;      // optional subjects a level offers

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

struct LineaPlan {
  int Asig, Grupo, Prof;
  std::vector<std::string> Aulas;  // room texts
  std::vector<int> Sesiones;       // planned session lengths in hours
  std::vector<int> Puestas;        // lengths that found a place
  int Conexion = NO_USADO;
};

struct AulaPlan {
  std::string Abrev;
  Sala Tipo;
  int Capacidad;
};

void Copiar(char* destino, size_t tam, const std::string& texto) {
  std::memset(destino, 0, tam);
  std::strncpy(destino, texto.c_str(), tam - 1);
}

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
  const int corte = p.Horas / 2;  // a break in the middle of the day
  const int objetivo = gen.T - 1;  // class hours of a group in the plan

  // Subjects: the plan adjusted to the week, then the optional subjects.
  std::vector<Materia> plan(std::begin(kPlan), std::end(kPlan));
  for (const Materia& m : kExtra) plan.push_back(m);
  auto suma = [&] {
    int s = kHorasOptativa;
    for (const Materia& m : plan) s += m.Horas;
    return s;
  };
  while (suma() > objetivo && !plan.empty()) {
    auto mayor = std::max_element(plan.begin(), plan.end(), [](const Materia& a, const Materia& b) { return a.Horas < b.Horas; });
    if (--mayor->Horas == 0) plan.erase(mayor);
  }
  std::vector<std::string> asignaturas;
  for (const Materia& m : plan) asignaturas.push_back(m.Abrev);
  for (int k = 0; k < kOptativas; ++k) asignaturas.push_back("OP" + std::to_string(k + 1));

  // Rooms: specialist rooms first, then general classrooms A01, A02, ...
  std::vector<AulaPlan> aulas;
  int factor = p.Aulas >= 40 ? 2 : 1;
  for (int k = 0; k < factor; ++k) aulas.push_back({"GIM" + std::to_string(k + 1), Sala::Gimnasio, 2});
  for (int k = 0; k < 2 * factor; ++k) aulas.push_back({"LAB" + std::to_string(k + 1), Sala::Laboratorio, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"TAL" + std::to_string(k + 1), Sala::Taller, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"MUS" + std::to_string(k + 1), Sala::Musica, 1});
  for (int k = 0; k < factor; ++k) aulas.push_back({"PLA" + std::to_string(k + 1), Sala::Plastica, 1});
  int generales = 0;
  while (static_cast<int>(aulas.size()) < p.Aulas) {
    char abrev[16];
    std::snprintf(abrev, sizeof abrev, "A%02d", ++generales);
    aulas.push_back({abrev, Sala::General, 1});
  }
  auto textoSala = [&](Sala s, int grupo) -> std::vector<std::string> {
    switch (s) {
      case Sala::General:
        if (grupo < generales) return {aulas[aulas.size() - generales + grupo].Abrev};
        if (grupo % 7 == 0 && generales >= 2) return {aulas[aulas.size() - 2].Abrev, aulas[aulas.size() - 1].Abrev};
        return {"A*"};
      case Sala::Laboratorio: return {"LAB*"};
      case Sala::Gimnasio: return {factor > 1 ? "GIM*" : "GIM1"};
      case Sala::Taller: return {factor > 1 ? "TAL*" : "TAL1"};
      case Sala::Musica: return {factor > 1 ? "MUS*" : "MUS1"};
      case Sala::Plastica: return {factor > 1 ? "PLA*" : "PLA1"};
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
      int n = std::max(1, static_cast<int>(demanda[i] / total * p.Profesores));
      for (int k = 0; k < n; ++k) deptoDe.push_back(static_cast<int>(i));
    }
    while (static_cast<int>(deptoDe.size()) < p.Profesores) deptoDe.push_back(static_cast<int>(deptoDe.size() % plan.size()));
    deptoDe.resize(p.Profesores);
  }
  std::vector<int> carga(p.Profesores, 0);
  auto elegirProfesor = [&](int materia, int horas) {
    int mejor = -1;
    for (int t = 0; t < p.Profesores; ++t) {
      if (materia >= 0 && deptoDe[t] != materia) continue;
      if (mejor < 0 || carga[t] < carga[mejor]) mejor = t;
    }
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
      LineaPlan l{static_cast<int>(i), g, elegirProfesor(static_cast<int>(i), m.Horas), textoSala(m.Tipo, g), {}, {}, NO_USADO};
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
    for (int g = n * 5; g < std::min(p.Grupos, n * 5 + 5); ++g) {
      LineaPlan l{static_cast<int>(plan.size()) + (g - n * 5) % kOptativas, g, elegirProfesor(-1, kHorasOptativa),
                  {"A*"}, std::vector<int>(kHorasOptativa, 1), {}, conexiones};
      lineas.push_back(l);
    }
  }

  // The witness: lessons placed one by one, connections first, then double sessions.
  const int semana = gen.T;
  std::vector<std::vector<char>> ocupGrupo(p.Grupos, std::vector<char>(semana, 0));
  std::vector<std::vector<char>> ocupProf(p.Profesores, std::vector<char>(semana, 0));
  std::vector<std::vector<int>> ocupAula(aulas.size(), std::vector<int>(semana, 0));
  std::vector<std::vector<char>> diaUsado(lineas.size(), std::vector<char>(gen.D, 0));
  std::vector<LeccionTestigo> testigo;
  auto tramoDe = [&](int hora) { return hora < corte ? 0 : 1; };

  // A room for a lesson of line l at hours [h, h + largo) of day d; -1 none.
  auto salaLibre = [&](const LineaPlan& l, int d, int h, int largo, const std::vector<int>& apartadas) {
    if (l.Aulas.empty()) return static_cast<int>(aulas.size());  // needs no room
    std::vector<int> orden(aulas.size());
    for (size_t r = 0; r < aulas.size(); ++r) orden[r] = static_cast<int>(r);
    gen.Barajar(orden);
    for (int r : orden) {
      bool nombrada = false;
      for (const std::string& t : l.Aulas) nombrada = nombrada || CoincideSala(t, aulas[r].Abrev);
      if (!nombrada || std::count(apartadas.begin(), apartadas.end(), r)) continue;
      bool libre = true;
      for (int k = 0; k < largo; ++k) libre = libre && ocupAula[r][d * gen.H + h + k] < aulas[r].Capacidad;
      if (libre) return r;
    }
    return -1;
  };
  auto cabe = [&](size_t li, int d, int h, int largo) {
    const LineaPlan& l = lineas[li];
    if (h + largo > gen.H || tramoDe(h) != tramoDe(h + largo - 1) || diaUsado[li][d]) return false;
    for (int k = 0; k < largo; ++k) {
      int c = d * gen.H + h + k;
      if (ocupGrupo[l.Grupo][c] || ocupProf[l.Prof][c]) return false;
    }
    return true;
  };
  auto poner = [&](size_t li, int d, int h, int largo, int sala) {
    LineaPlan& l = lineas[li];
    for (int k = 0; k < largo; ++k) {
      int c = d * gen.H + h + k;
      ocupGrupo[l.Grupo][c] = ocupProf[l.Prof][c] = 1;
      if (sala < static_cast<int>(aulas.size())) ++ocupAula[sala][c];
    }
    diaUsado[li][d] = 1;
    l.Puestas.push_back(largo);
    testigo.push_back({static_cast<int32_t>(li), d * gen.H * 2 + h * 2, largo * 2});
  };
  std::vector<int> huecos(semana);
  for (int c = 0; c < semana; ++c) huecos[c] = c;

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
        for (size_t k = 0; k < miembros.size(); ++k) poner(miembros[k], d, h, 1, salas[k]);
        break;
      }
    }
  }
  std::vector<std::pair<size_t, int>> lecciones;
  for (size_t li = 0; li < lineas.size(); ++li)
    if (lineas[li].Conexion == NO_USADO)
      for (int largo : lineas[li].Sesiones) lecciones.push_back({li, largo});
  gen.Barajar(lecciones);
  std::stable_sort(lecciones.begin(), lecciones.end(), [](auto& a, auto& b) { return a.second > b.second; });
  for (auto [li, largo] : lecciones) {
    gen.Barajar(huecos);
    for (int c : huecos) {
      int d = c / gen.H, h = c % gen.H;
      if (!cabe(li, d, h, largo)) continue;
      int r = salaLibre(lineas[li], d, h, largo, {});
      if (r < 0) continue;
      poner(li, d, h, largo, r);
      break;
    }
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

  for (size_t i = 0; i < asignaturas.size(); ++i) {
    TNomAsig& a = NomAsigs[i];
    a.Numero = static_cast<int32_t>(i);
    Copiar(a.ABREV, sizeof a.ABREV, asignaturas[i]);
    Copiar(a.NOMBRE, sizeof a.NOMBRE, i < plan.size() ? plan[i].Nombre : "Optativa " + asignaturas[i]);
    a.POND = static_cast<int8_t>(i < plan.size() ? plan[i].Pond : 3);
    a.ESTILOFOND = 4;
    a.COLORFONDO = ColorPorDefecto(static_cast<int>(i));
  }
  NumNomAsig = static_cast<int32_t>(asignaturas.size());
  for (int g = 0; g < p.Grupos; ++g) {
    TEntidad& e = Grupos[g];
    e.Numero = g;
    e.N = g + 1;
    std::string abrev = std::to_string(g / 5 + 1) + static_cast<char>('A' + g % 5);
    Copiar(e.ABREV, sizeof e.ABREV, abrev);
    Copiar(e.TURNO, sizeof e.TURNO, "M");
    Copiar(e.NIVEL, sizeof e.NIVEL, "ESO");
    Copiar(e.CURSO, sizeof e.CURSO, std::to_string(g / 5 + 1));
    e.GRUPO[0] = static_cast<char>('A' + g % 5);
    e.MAXALUM = 30;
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
    Copiar(e.ABREV, sizeof e.ABREV, abrev);
    Copiar(e.NOMBRE, sizeof e.NOMBRE, std::string("Profesor ") + abrev);
    Copiar(e.DEPART, sizeof e.DEPART, deptoDe[t] >= 0 ? plan[deptoDe[t]].Nombre : "Optativas");
    int maxDia = MaxHorasProfDia;
    for (int d = 0; d < gen.D; ++d) {
      int n = 0;
      for (int h = 0; h < gen.H; ++h) n += ocupProf[t][d * gen.H + h];
      maxDia = std::max(maxDia, n);
    }
    e.MAXHDIA = maxDia;
    e.MINHDIA = 0;
    for (int c = 0; c < semana; ++c) {
      if (ocupProf[t][c]) continue;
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
    Copiar(e.ABREV, sizeof e.ABREV, aulas[r].Abrev);
    Copiar(e.NOMBRE, sizeof e.NOMBRE, "Aula " + aulas[r].Abrev);
    e.MAXALUM = aulas[r].Tipo == Sala::Gimnasio ? 60 : 30;
    e.EDIFICIO = 'A';
    if (aulas[r].Capacidad > 1)
      for (int c = 0; c < NumDias * HorasDia * 2; ++c) e.Cuadro[c] = static_cast<char>('0' + aulas[r].Capacidad);
  }
  NumAulas = static_cast<int32_t>(aulas.size());

  Escuela escuela;
  std::vector<int> numeroLinea(lineas.size(), -1);
  int32_t n = 0;
  for (size_t li = 0; li < lineas.size(); ++li) {
    const LineaPlan& l = lineas[li];
    if (l.Puestas.empty()) continue;
    numeroLinea[li] = n;
    TLineaAsig& a = LineasAsig[n];
    a.Numero = n;
    Copiar(a.ASIG, sizeof a.ASIG, asignaturas[l.Asig]);
    Copiar(a.GRUP, sizeof a.GRUP, Grupos[l.Grupo].ABREV);
    Copiar(a.PROF, sizeof a.PROF, Profesores[l.Prof].ABREV);
    for (size_t k = 0; k < l.Aulas.size() && k < 5; ++k) Copiar(a.AULA[k], sizeof a.AULA[k], l.Aulas[k]);
    int horas = 0;
    std::string sesi;
    for (int largo : l.Puestas) horas += largo, sesi += static_cast<char>('0' + largo);
    Copiar(a.NHORAS, sizeof a.NHORAS, std::to_string(horas));
    Copiar(a.SESI, sizeof a.SESI, sesi);
    a.NALUM = 25;
    a.TIPO = ' ';
    a.NCON = static_cast<int16_t>(l.Conexion);
    if (l.Conexion != NO_USADO) Copiar(a.SESICON, sizeof a.SESICON, sesi);
    escuela.HorasSemana += horas;
    ++n;
  }
  NumLineasAsig = n;
  escuela.Lineas = n;
  escuela.Conexiones = conexiones;
  for (LeccionTestigo& t : testigo)
    if (numeroLinea[t.Linea] >= 0) escuela.Testigo.push_back({numeroLinea[t.Linea], t.Casilla, t.Largo});
  return escuela;
}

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
    if (LineasAsig[i].Numero == NO_USADO) continue;
    std::memset(cuadro, '.', sizeof cuadro);
    RejillaLinea(&LineasAsig[i], cuadro, 0);
    OrdenLineas[i].Celdas = CuentaCeldasLibres(cuadro, nullptr);
  }
  for (int c = 1; c < MAX_CONEXIONES; ++c) LineasPorConexion[c] = CuentaLineasConexion(c);
  OrdenarPorDificultad();
  LiberarArraysOrdenacion();
  return Apila();
}
