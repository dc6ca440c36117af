// Writes the example school that ships in examples/: a Spanish secondary school (IES) with
// three groups in each course of ESO and two in each course of Bachillerato, its subjects and
// weekly hours as the curriculum has them, optional subjects and Religión / Valores Éticos
// taught at once in connections, departments whose teachers take 18 to 21 periods, and a
// complete timetable found by the program's own search. The same build gives the same file
// byte for byte.
//
//   EscribirEjemplo examples/Ejemplo.DAT
//                                     (also Ejemplo.CFG beside it: the example's cell layouts
//                                      and panel sizes)
//   EscribirEjemplo --cargas          (the hours of every teacher and department, nothing written)
//   EscribirEjemplo --probar N examples/Ejemplo.DAT [potencia]
//                                     (new timetables of the example as the run dialog makes them
//                                      with its default settings, or another power, seeds 1 to N:
//                                      the pauses of each, what is left unplaced and the groups
//                                      left a free period between two lessons)
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/Busqueda.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Modos.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"

namespace {

constexpr int kDias = 5, kHoras = 6, kRecreo = 3;  // the break after the third period
constexpr int kMinimaCarga = 18, kMaximaCarga = 21;

struct Asignatura {
  const char* Abrev;
  const char* Nombre;
  const char* Corto;  // eight letters at most
  const char* Departamento;
  int Pond;
};

const char* const LEN = "Lengua Castellana y Literatura";
const char* const MATE = "Matem\xE1ticas";
const char* const INGL = "Ingl\xE9s";
const char* const GEOH = "Geograf\xED""a e Historia";
const char* const BIOG = "Biolog\xED""a y Geolog\xED""a";
const char* const FIQU = "F\xEDsica y Qu\xEDmica";
const char* const EDFI = "Educaci\xF3n F\xEDsica";
const char* const MUSI = "M\xFAsica";
const char* const DIBU = "Dibujo";
const char* const TECN = "Tecnolog\xED""a";
const char* const FRAN = "Franc\xE9s";
const char* const CLAS = "Cultura Cl\xE1sica";
const char* const FILO = "Filosof\xED""a";
const char* const ECON = "Econom\xED""a";
const char* const ORIE = "Orientaci\xF3n";
const char* const RELI = "Religi\xF3n";

const Asignatura kAsignaturas[] = {
    {"LEN", "Lengua Castellana y Literatura", "Lengua", LEN, 5},
    {"MAT", "Matem\xE1ticas", "Matem.", MATE, 5},
    {"ING", "Ingl\xE9s", "Ingl\xE9s", INGL, 4},
    {"GEH", "Geograf\xED""a e Historia", "Geo.Hist", GEOH, 3},
    {"BYG", "Biolog\xED""a y Geolog\xED""a", "Biolog\xED""a", BIOG, 3},
    {"FYQ", "F\xEDsica y Qu\xEDmica", "F\xEDs.Qu\xEDm", FIQU, 4},
    {"EF", "Educaci\xF3n F\xEDsica", "Ed.F\xEDs.", EDFI, 1},
    {"MUS", "M\xFAsica", "M\xFAsica", MUSI, 2},
    {"EPV", "Educaci\xF3n Pl\xE1stica, Visual y Audiovisual", "Pl\xE1stica", DIBU, 2},
    {"TEC", "Tecnolog\xED""a y Digitalizaci\xF3n", "Tecnol.", TECN, 2},
    {"TUT", "Tutor\xED""a", "Tutor\xED""a", ORIE, 1},
    {"REL", "Religi\xF3n", "Religi\xF3n", RELI, 1},
    {"VAL", "Valores \xC9ticos", "Valores", FILO, 1},
    {"FRA", "Franc\xE9s (segunda lengua extranjera)", "Franc\xE9s", FRAN, 3},
    {"RMT", "Refuerzo de Matem\xE1ticas", "Ref.Mat.", MATE, 2},
    {"RLE", "Refuerzo de Lengua", "Ref.Len.", LEN, 2},
    {"CYR", "Computaci\xF3n y Rob\xF3tica", "Rob\xF3tica", TECN, 2},
    {"CCL", "Cultura Cl\xE1sica", "Cult.Cl\xE1", CLAS, 2},
    {"DIG", "Digitalizaci\xF3n", "Digital.", TECN, 2},
    {"LAT", "Lat\xEDn", "Lat\xEDn", CLAS, 3},
    {"ECO", "Econom\xED""a y Emprendimiento", "Econom\xED""a", ECON, 3},
    {"FIL", "Filosof\xED""a", "Filosof.", FILO, 3},
    {"FOP", "Formaci\xF3n y Orientaci\xF3n Personal y Profesional", "FOPP", ECON, 2},
    {"DT", "Dibujo T\xE9""cnico", "Dib.T\xE9""c.", DIBU, 3},
    {"TIN", "Tecnolog\xED""a e Ingenier\xED""a", "Tec.Ing.", TECN, 3},
    {"MCS", "Matem\xE1ticas Aplicadas a las Ciencias Sociales", "Mat.CCSS", MATE, 5},
    {"GRI", "Griego", "Griego", CLAS, 3},
    {"HMC", "Historia del Mundo Contempor\xE1neo", "H.Mundo", GEOH, 3},
    {"TIC", "Tecnolog\xED""as de la Informaci\xF3n y la Comunicaci\xF3n", "TIC", TECN, 2},
    {"ANA", "Anatom\xED""a Aplicada", "Anatom\xED""a", BIOG, 2},
    {"PSI", "Psicolog\xED""a", "Psicolog.", FILO, 2},
    {"ECB", "Econom\xED""a", "Econom\xED""a", ECON, 3},
    {"EMP", "Empresa y Dise\xF1o de Modelos de Negocio", "Empresa", ECON, 3},
    {"HES", "Historia de Espa\xF1""a", "H.Espa\xF1""a", GEOH, 4},
    {"HFI", "Historia de la Filosof\xED""a", "H.Filos.", FILO, 3},
    {"FIS", "F\xEDsica", "F\xEDsica", FIQU, 4},
    {"QUI", "Qu\xEDmica", "Qu\xEDmica", FIQU, 4},
    {"BIO", "Biolog\xED""a", "Biolog\xED""a", BIOG, 4},
    {"GEO", "Geograf\xED""a", "Geograf.", GEOH, 3},
    {"HAR", "Historia del Arte", "H.Arte", GEOH, 3},
    {"FAG", "Fundamentos de Administraci\xF3n y Gesti\xF3n", "F.Admin.", ECON, 2},
    {"GCA", "Geolog\xED""a y Ciencias Ambientales", "Geolog\xED""a", BIOG, 2},
};

// A light colour for each department's subjects, as a school would choose them: black text
// reads on it on the screen, and a solid fill prints clean.
int32_t ColorDepartamento(const char* departamento) {
  struct Color {
    const char* Departamento;
    int R, G, B;
  };
  static const Color kColores[] = {
      {LEN, 255, 236, 150}, {MATE, 170, 200, 255}, {INGL, 255, 190, 200}, {GEOH, 255, 210, 160},
      {BIOG, 180, 235, 170}, {FIQU, 160, 225, 225}, {EDFI, 215, 240, 140}, {MUSI, 215, 195, 245},
      {DIBU, 245, 190, 235}, {TECN, 190, 205, 230}, {FRAN, 250, 200, 180}, {CLAS, 230, 215, 180},
      {FILO, 200, 200, 245}, {ECON, 190, 240, 210}, {ORIE, 225, 225, 225}, {RELI, 245, 235, 200},
  };
  for (const Color& c : kColores)
    if (departamento == c.Departamento) return c.B << 16 | c.G << 8 | c.R;  // 0x00BBGGRR
  return 0xFFFFFF;
}

const Asignatura& DatosAsignatura(const std::string& abrev) {
  for (const Asignatura& a : kAsignaturas)
    if (abrev == a.Abrev) return a;
  std::fprintf(stderr, "Asignatura sin datos: %s\n", abrev.c_str());
  std::exit(1);
}

// Teachers per department: sized so that every one takes 18 to 21 periods.
const std::pair<const char*, int> kDepartamentos[] = {
    {LEN, 4}, {MATE, 4}, {INGL, 3}, {GEOH, 3}, {BIOG, 2}, {FIQU, 2}, {EDFI, 2}, {MUSI, 1},
    {DIBU, 1}, {TECN, 2}, {FRAN, 1}, {CLAS, 1}, {FILO, 1}, {ECON, 1}, {RELI, 1},
};

struct Aula {
  const char* Abrev;
  const char* Nombre;
  char Edificio;
  int Plazas;  // pupils
};

const Aula kEspeciales[] = {
    {"GIM", "Gimnasio", 'P', 35},
    {"PIS", "Pista polideportiva", 'P', 35},
    {"LAB1", "Laboratorio de Biolog\xED""a y Geolog\xED""a", 'B', 24},
    {"LAB2", "Laboratorio de F\xEDsica y Qu\xEDmica", 'B', 24},
    {"INF", "Aula de Inform\xE1tica", 'B', 24},
    {"TAL", "Taller de Tecnolog\xED""a", 'B', 24},
    {"MUS", "Aula de M\xFAsica", 'B', 30},
    {"DIB", "Aula de Dibujo", 'B', 30},
    {"D1", "Aula de desdoble 1", 'A', 15},
    {"D2", "Aula de desdoble 2", 'A', 15},
};

struct Curso {
  const char* Nivel;  // "ESO", "BACH"
  const char* Numero;
  std::vector<const char*> Grupos;
};

const Curso kCursos[] = {
    {"ESO", "1", {"1A", "1B", "1C"}}, {"ESO", "2", {"2A", "2B", "2C"}}, {"ESO", "3", {"3A", "3B", "3C"}},
    {"ESO", "4", {"4A", "4B", "4C"}}, {"BACH", "1", {"1BC", "1BH"}},   {"BACH", "2", {"2BC", "2BH"}},
};

// One option of an item: its subject and its room ("@" the group's own classroom, "@2" the
// classroom of the second group of the course, "GIM|PIS" either of two, left to the search).
struct Opcion {
  const char* Asig;
  const char* Aula;
};

// A subject of a course, or a set of options taught at once: for each group on its own
// ("por grupo", one connection a group when there are several options) or for the whole
// course (one connection in which every option has one teacher for all the groups).
struct Elemento {
  int Horas;
  const char* Sesiones;
  std::vector<Opcion> Opciones;
  bool PorCurso = false;
  const char* SoloGrupo = nullptr;  // the item only for this group
};

const std::vector<Elemento> kPlanes[] = {
    // 1º ESO
    {{5, "11111", {{"LEN", "@"}}},
     {4, "1111", {{"MAT", "@"}}},
     {4, "1111", {{"ING", "@"}}},
     {3, "111", {{"GEH", "@"}}},
     {3, "111", {{"BYG", "@"}}},
     {3, "111", {{"EF", "GIM|PIS"}}},
     {2, "11", {{"EPV", "DIB"}}},
     {2, "11", {{"MUS", "MUS"}}},
     {2, "11", {{"FRA", "@1"}, {"RMT", "@2"}, {"RLE", "@3"}}, true},
     {1, "1", {{"REL", "D1"}, {"VAL", "@"}}},
     {1, "1", {{"TUT", "@"}}}},
    // 2º ESO
    {{4, "1111", {{"LEN", "@"}}},
     {4, "1111", {{"MAT", "@"}}},
     {4, "1111", {{"ING", "@"}}},
     {3, "111", {{"GEH", "@"}}},
     {3, "111", {{"FYQ", "@"}}},
     {2, "11", {{"EF", "GIM|PIS"}}},
     {2, "11", {{"EPV", "DIB"}}},
     {2, "11", {{"MUS", "MUS"}}},
     {2, "2", {{"TEC", "TAL"}}},
     {2, "11", {{"FRA", "@1"}, {"RMT", "@2"}, {"CYR", "INF"}}, true},
     {1, "1", {{"REL", "D1"}, {"VAL", "@"}}},
     {1, "1", {{"TUT", "@"}}}},
    // 3º ESO
    {{5, "11111", {{"LEN", "@"}}},
     {4, "1111", {{"MAT", "@"}}},
     {3, "111", {{"ING", "@"}}},
     {3, "111", {{"GEH", "@"}}},
     {3, "111", {{"BYG", "@"}}},
     {2, "11", {{"FYQ", "@"}}},
     {2, "11", {{"EF", "GIM|PIS"}}},
     {2, "2", {{"TEC", "TAL"}}},
     {2, "11", {{"MUS", "MUS"}}},
     {2, "11", {{"FRA", "@1"}, {"CCL", "@2"}, {"CYR", "INF"}}, true},
     {1, "1", {{"REL", "D1"}, {"VAL", "@"}}},
     {1, "1", {{"TUT", "@"}}}},
    // 4º ESO: the subjects of each itinerary, then two sets of options for the course
    {{4, "1111", {{"LEN", "@"}}},
     {4, "1111", {{"MAT", "@"}}},
     {4, "1111", {{"ING", "@"}}},
     {3, "111", {{"GEH", "@"}}},
     {2, "11", {{"EF", "GIM|PIS"}}},
     {3, "111", {{"FYQ", "LAB2"}}, false, "4A"},
     {3, "111", {{"BYG", "LAB1"}}, false, "4A"},
     {3, "111", {{"FYQ", "LAB2"}}, false, "4B"},
     {3, "111", {{"TEC", "TAL"}}, false, "4B"},
     {3, "111", {{"LAT", "@"}}, false, "4C"},
     {3, "111", {{"ECO", "@"}}, false, "4C"},
     {3, "111", {{"DIG", "INF"}, {"MUS", "MUS"}, {"FOP", "@1"}}, true},
     {2, "11", {{"FRA", "@1"}, {"FIL", "@2"}, {"CCL", "@3"}}, true},
     {1, "1", {{"REL", "D1"}, {"VAL", "@"}}},
     {1, "1", {{"TUT", "@"}}}},
    // 1º Bachillerato: Ciencias y Tecnología (1BC), Humanidades y Ciencias Sociales (1BH); 29
    // periods, the tutor meets the group outside them
    {{4, "1111", {{"LEN", "@"}}},
     {4, "1111", {{"ING", "@"}}},
     {3, "111", {{"FIL", "@"}}},
     {2, "11", {{"EF", "GIM|PIS"}}},
     {4, "1111", {{"MAT", "@"}}, false, "1BC"},
     {4, "1111", {{"FYQ", "LAB2"}}, false, "1BC"},
     {4, "1111", {{"BYG", "LAB1"}, {"DT", "DIB"}, {"TIN", "TAL"}}, false, "1BC"},
     {4, "1111", {{"LAT", "@"}}, false, "1BH"},
     {4, "1111", {{"HMC", "@"}}, false, "1BH"},
     {4, "1111", {{"MCS", "@"}, {"GRI", "D2"}, {"ECB", "D1"}}, false, "1BH"},
     {2, "11", {{"REL", "D1"}, {"FRA", "D2"}, {"TIC", "INF"}}},
     {2, "11", {{"ANA", "LAB1"}, {"PSI", "@1"}}, true}},
    // 2º Bachillerato
    {{4, "1111", {{"LEN", "@"}}},
     {3, "111", {{"ING", "@"}}},
     {3, "111", {{"HES", "@"}}},
     {3, "111", {{"HFI", "@"}}},
     {4, "1111", {{"MAT", "@"}}, false, "2BC"},
     {4, "1111", {{"FIS", "LAB2"}, {"BIO", "LAB1"}}, false, "2BC"},
     {4, "1111", {{"QUI", "@"}, {"DT", "DIB"}}, false, "2BC"},
     {4, "1111", {{"MCS", "@"}}, false, "2BH"},
     {4, "1111", {{"LAT", "@"}}, false, "2BH"},
     {4, "1111", {{"GEO", "@"}, {"HAR", "D2"}, {"EMP", "D1"}}, false, "2BH"},
     {2, "11", {{"REL", "D1"}, {"FRA", "D2"}, {"TIC", "INF"}}},
     {2, "11", {{"PSI", "@1"}, {"FAG", "@2"}, {"GCA", "LAB1"}}, true}},
};

// ---- The plan unfolded: lines, and the classes a teacher takes (lines that share one) ----

struct Linea {
  std::string Asig, Grupo, Aula;
  int Horas;
  std::string Sesiones;
  int Conexion = 0;  // 0 none
  int Clase = -1;
};

struct Clase {
  std::vector<int> Lineas;
  int Horas;
  std::string Departamento;
  int Profesor = -1;
};

struct Profesor {
  std::string Departamento;
  int Carga = 0;
  std::set<std::string> Grupos;
};

struct Plan {
  std::vector<std::string> Grupos, Aulas;  // the groups' classrooms, in group order
  std::map<std::string, std::string> AulaDeGrupo;
  std::vector<Linea> Lineas;
  std::vector<Clase> Clases;
  std::vector<Profesor> Profesores;
  int Conexiones = 0;
};

std::string AulaDe(const Plan& p, const Curso& c, const std::string& grupo, const char* texto) {
  if (texto[0] != '@') return texto;
  if (texto[1] == 0) return p.AulaDeGrupo.at(grupo);
  return p.AulaDeGrupo.at(c.Grupos[texto[1] - '1']);
}

int NuevaClase(Plan& p, const std::string& asig, int horas) {
  p.Clases.push_back({{}, horas, DatosAsignatura(asig).Departamento});
  return static_cast<int>(p.Clases.size()) - 1;
}

void AnadirLinea(Plan& p, Linea l, int clase) {
  l.Clase = clase;
  p.Clases[clase].Lineas.push_back(static_cast<int>(p.Lineas.size()));
  p.Lineas.push_back(l);
}

Plan Desplegar() {
  Plan p;
  for (const Curso& c : kCursos)
    for (const char* g : c.Grupos) {
      p.Grupos.push_back(g);
      p.AulaDeGrupo[g] = std::string("A") + std::to_string(p.Grupos.size());
      p.Aulas.push_back(p.AulaDeGrupo[g]);
    }
  for (size_t ci = 0; ci < std::size(kCursos); ++ci) {
    const Curso& c = kCursos[ci];
    for (const Elemento& e : kPlanes[ci]) {
      if (e.PorCurso) {
        const int con = ++p.Conexiones;
        for (const Opcion& o : e.Opciones) {
          const int clase = NuevaClase(p, o.Asig, e.Horas);
          for (const char* g : c.Grupos)
            AnadirLinea(p, {o.Asig, g, AulaDe(p, c, g, o.Aula), e.Horas, e.Sesiones, con}, clase);
        }
        continue;
      }
      for (const char* g : c.Grupos) {
        if (e.SoloGrupo && std::strcmp(e.SoloGrupo, g) != 0) continue;
        const int con = e.Opciones.size() > 1 ? ++p.Conexiones : 0;
        for (const Opcion& o : e.Opciones)
          AnadirLinea(p, {o.Asig, g, AulaDe(p, c, g, o.Aula), e.Horas, e.Sesiones, con}, NuevaClase(p, o.Asig, e.Horas));
      }
    }
  }
  for (auto& [depto, n] : kDepartamentos)
    for (int k = 0; k < n; ++k) p.Profesores.push_back({depto, 0, {}});
  return p;
}

// Gives class c to the least loaded teacher of the department (or of any department but
// Religión when `depto` is empty) who is not already in one of the connections it joins.
void Repartir(Plan& p, int c, const std::string& depto, const std::string& grupoDelTutor = "") {
  Clase& clase = p.Clases[c];
  std::set<int> conexiones;
  for (int l : clase.Lineas)
    if (p.Lineas[l].Conexion) conexiones.insert(p.Lineas[l].Conexion);
  int mejor = -1;
  for (int t = 0; t < static_cast<int>(p.Profesores.size()); ++t) {
    const Profesor& pr = p.Profesores[t];
    if (!depto.empty() ? pr.Departamento != depto : pr.Departamento == RELI) continue;
    // A tutor teaches the group; Educación Física is shared out by the search (see below).
    if (!grupoDelTutor.empty() && (!pr.Grupos.count(grupoDelTutor) || pr.Departamento == EDFI)) continue;
    bool ocupado = false;
    for (const Clase& otra : p.Clases)
      if (otra.Profesor == t)
        for (int l : otra.Lineas) ocupado = ocupado || conexiones.count(p.Lineas[l].Conexion);
    if (ocupado) continue;
    if (mejor < 0 || pr.Carga < p.Profesores[mejor].Carga) mejor = t;
  }
  if (mejor < 0) {
    std::fprintf(stderr, "Nadie puede dar %s en %s\n", p.Lineas[clase.Lineas[0]].Asig.c_str(),
                 p.Lineas[clase.Lineas[0]].Grupo.c_str());
    std::exit(1);
  }
  clase.Profesor = mejor;
  p.Profesores[mejor].Carga += clase.Horas;
  for (int l : clase.Lineas) p.Profesores[mejor].Grupos.insert(p.Lineas[l].Grupo);
}

// The subjects of each department first, longest first; then the tutorial hour to a teacher
// of the group, and Valores Éticos to whoever has the fewest periods.
void RepartirClases(Plan& p) {
  std::vector<int> orden;
  for (int c = 0; c < static_cast<int>(p.Clases.size()); ++c) orden.push_back(c);
  auto asig = [&](int c) { return p.Lineas[p.Clases[c].Lineas[0]].Asig; };
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return p.Clases[a].Horas > p.Clases[b].Horas; });
  for (int c : orden)
    if (asig(c) != "TUT" && asig(c) != "VAL") Repartir(p, c, p.Clases[c].Departamento);
  for (int c : orden)
    if (asig(c) == "TUT") Repartir(p, c, "", p.Lineas[p.Clases[c].Lineas[0]].Grupo);
  for (int c : orden)
    if (asig(c) == "VAL") Repartir(p, c, "");
}

// ---- Names ----

const char* const kApellidos[] = {
    "Garc\xED""a",    "L\xF3pez",      "Mart\xEDnez", "Fern\xE1ndez", "Gonz\xE1lez", "Rodr\xEDguez", "S\xE1nchez",
    "P\xE9rez",     "G\xF3mez",      "Mart\xEDn",   "Jim\xE9nez",   "Ruiz",        "Hern\xE1ndez", "D\xED""az",
    "Moreno",       "\xC1lvarez",    "Romero",      "Alonso",       "Guti\xE9rrez", "Navarro",     "Torres",
    "Dom\xEDnguez", "V\xE1zquez",    "Ramos",       "Gil",          "Ram\xEDrez",  "Serrano",      "Blanco",
    "Molina",       "Morales",       "Su\xE1rez",   "Ortega",       "Delgado",     "Castro",       "Ortiz",
    "Rubio",        "Mar\xEDn",      "Sanz",        "Iglesias",     "Medina",      "Garrido",      "Cort\xE9s",
    "Castillo",     "Santos",        "Lozano",      "Guerrero",     "Cano",        "Prieto",       "M\xE9ndez",
};
const char* const kNombresPila[] = {
    "Ana",     "Mar\xED""a",  "Carmen",   "Luc\xED""a",  "Elena",    "Laura",     "Isabel",    "Pilar",
    "Rosa",    "Marta",     "Cristina", "Beatriz",   "Raquel",   "Silvia",    "Patricia",  "Nuria",
    "Antonio", "Jos\xE9",   "Manuel",   "Francisco", "David",    "Javier",    "Juan",      "Carlos",
    "Miguel",  "Pedro",     "Alejandro", "Fernando", "Pablo",    "Jorge",     "Luis",      "Sergio",
};

// Capital initial without its accent (the names above begin with no other accented letter).
char Inicial(const char* nombre) { return static_cast<unsigned char>(nombre[0]) == 0xC1 ? 'A' : nombre[0]; }

struct Nombre {
  std::string Completo, Abrev;
};

std::vector<Nombre> NombresProfesores(size_t n) {
  std::vector<Nombre> r;
  std::set<std::string> usadas, completos;
  uint32_t x = 20250901u;
  auto azar = [&](size_t m) {
    x = x * 1103515245u + 12345u;
    return static_cast<size_t>((x >> 8) % m);
  };
  while (r.size() < n) {
    const char* a1 = kApellidos[azar(std::size(kApellidos))];
    const char* a2 = kApellidos[azar(std::size(kApellidos))];
    const char* np = kNombresPila[azar(std::size(kNombresPila))];
    const std::string completo = std::string(a1) + " " + a2 + ", " + np;
    const std::string abrev{Inicial(np), Inicial(a1), Inicial(a2)};
    if (a1 == a2 || completos.count(completo) || usadas.count(abrev)) continue;
    completos.insert(completo);
    usadas.insert(abrev);
    r.push_back({completo, abrev});
  }
  return r;
}

// ---- The model ----

// In each course of ESO the Educación Física teachers share the groups as the department
// decided (so many groups each) and the search chooses who takes which: the lines leave the
// teacher open ("*") and a Pr/Gr/As line lists the teachers with their number of groups.
void AbrirEducacionFisica(const Plan& p, const std::vector<Nombre>& nombres) {
  int32_t n = 0;
  for (const Curso& c : kCursos) {
    if (std::strcmp(c.Nivel, "ESO") != 0) continue;
    std::map<int, int> grupos;  // teacher, groups
    for (size_t l = 0; l < p.Lineas.size(); ++l) {
      const Linea& x = p.Lineas[l];
      if (x.Asig != "EF" || std::find(c.Grupos.begin(), c.Grupos.end(), x.Grupo) == c.Grupos.end()) continue;
      ++grupos[p.Clases[x.Clase].Profesor];
      PonerCadena(LineasAsig[l].PROF, "*");
    }
    TLineaAsigProf& lp = LineasAsigProf[n];
    lp.Numero = n;
    PonerCadena(lp.ASIG, "EF");
    lp.IdxAsig = BuscaAsignatura("EF", -1);
    PonerCadena(lp.NIVEL, c.Nivel);
    PonerCadena(lp.CURSO, c.Numero);
    for (int j = 0; j < MAX_PROF_LINEA; ++j) lp.IdxProf[j] = NO_USADO;
    int j = 0;
    for (auto [t, g] : grupos) {
      PonerCadena(lp.PR[j], nombres[t].Abrev);
      lp.IdxProf[j] = t;
      lp.NGR[j++] = static_cast<uint8_t>(g);
    }
    ++n;
  }
  NumLineasAsigProf = n;
  ProfIndet = 1;
}

void LlenarModelo(const Plan& p) {
  LimpiarModelo();
  LimpiarSesiones(1);
  NumDias = kDias;
  HorasDia = kHoras;
  Corte1 = kRecreo;
  Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MediasHoras = 0;
  SesionesMitadHora = 0;
  AulaIndet = AulasAlter = 1;
  CalcularBloques();

  int32_t i = 0;
  for (const Asignatura& a : kAsignaturas) {
    TNomAsig& n = NomAsigs[i];
    n.Numero = i;
    PonerCadena(n.ABREV, a.Abrev);
    PonerCadena(n.NOMBRE, a.Nombre);
    PonerCadena(n.ABREV8, a.Corto);
    n.POND = static_cast<int8_t>(a.Pond);
    n.ESTILOFOND = 0;  // solid
    n.COLORFONDO = ColorDepartamento(a.Departamento);
    ++i;
  }
  NumNomAsig = i;

  i = 0;
  for (const Curso& c : kCursos)
    for (const char* g : c.Grupos) {
      TEntidad& e = Grupos[i];
      e.Numero = i;
      e.N = i + 1;
      const bool bach = std::strcmp(c.Nivel, "BACH") == 0;
      const char letra = bach ? g[2] : g[1];
      PonerCadena(e.ABREV, g);
      PonerCadena(e.TURNO, "M");
      PonerCadena(e.NIVEL, c.Nivel);
      PonerCadena(e.CURSO, c.Numero);
      e.GRUPO[0] = letra;
      const std::string curso = std::string(c.Numero) + "\xBA";
      PonerCadena(e.DESCRIP, bach ? curso + " de Bachillerato, " +
                                         (letra == 'C' ? "Ciencias y Tecnolog\xED""a" : "Humanidades y Ciencias Sociales")
                                  : curso + " de ESO, grupo " + letra);
      e.MAXALUM = bach ? 35 : 30;
      for (int s = 0; s < kDias * kHoras * 2; ++s) e.Cuadro[s] = '.';
      ++i;
    }
  NumGrupos = i;

  const std::vector<Nombre> nombres = NombresProfesores(p.Profesores.size());
  for (size_t t = 0; t < p.Profesores.size(); ++t) {
    TEntidad& e = Profesores[t];
    e.Numero = static_cast<int32_t>(t);
    e.N = static_cast<int32_t>(t) + 1;
    PonerCadena(e.ABREV, nombres[t].Abrev);
    PonerCadena(e.NOMBRE, nombres[t].Completo);
    PonerCadena(e.DEPART, p.Profesores[t].Departamento);
    e.MAXHDIA = 5;
    e.MINHDIA = 2;
    for (int s = 0; s < kDias * kHoras * 2; ++s) e.Cuadro[s] = '.';
    // Some would rather not teach the last period of one day.
    if (t % 4 == 1) {
      const int d = static_cast<int>(t) % kDias, s = (d * kHoras + kHoras - 1) * 2;
      e.Cuadro[s] = e.Cuadro[s + 1] = 'p';
    }
  }
  NumProfesores = static_cast<int32_t>(p.Profesores.size());

  i = 0;
  auto aula = [&](const std::string& abrev, const std::string& nombre, char edificio, int plazas) {
    TEntidad& e = Aulas[i];
    e.Numero = i;
    e.N = i + 1;
    PonerCadena(e.ABREV, abrev);
    PonerCadena(e.NOMBRE, nombre);
    e.EDIFICIO = edificio;
    e.MAXALUM = plazas;
    for (int s = 0; s < kDias * kHoras * 2; ++s) e.Cuadro[s] = '.';
    ++i;
  };
  for (size_t g = 0; g < p.Grupos.size(); ++g)
    aula(p.Aulas[g], "Aula de " + std::string(Grupos[g].DESCRIP).substr(0, std::string(Grupos[g].DESCRIP).find(',')) +
                         " " + Grupos[g].GRUPO,
         'A', 35);
  for (const Aula& a : kEspeciales) aula(a.Abrev, a.Nombre, a.Edificio, a.Plazas);
  NumAulas = i;

  for (size_t l = 0; l < p.Lineas.size(); ++l) {
    const Linea& x = p.Lineas[l];
    TLineaAsig& a = LineasAsig[l];
    a.Numero = static_cast<int32_t>(l);
    PonerCadena(a.ASIG, x.Asig);
    PonerCadena(a.GRUP, x.Grupo);
    PonerCadena(a.PROF, nombres[p.Clases[x.Clase].Profesor].Abrev);
    const size_t barra = x.Aula.find('|');
    PonerCadena(a.AULA0, x.Aula.substr(0, barra));
    if (barra != std::string::npos) PonerCadena(a.AULA1, x.Aula.substr(barra + 1));
    PonerCadena(a.NHORAS, std::to_string(x.Horas));
    PonerCadena(a.SESI, x.Sesiones);
    a.TIPO = ' ';
    // The pupils of a group, shared among the options it takes at once.
    int opciones = 0;
    for (const Linea& y : p.Lineas) opciones += x.Conexion && y.Conexion == x.Conexion && y.Grupo == x.Grupo;
    a.NALUM = static_cast<int16_t>(x.Conexion ? 24 / opciones : 24);
    a.NCON = static_cast<int16_t>(x.Conexion ? x.Conexion : NO_USADO);
    if (x.Conexion) PonerCadena(a.SESICON, x.Sesiones);
  }
  NumLineasAsig = static_cast<int32_t>(p.Lineas.size());
  AbrirEducacionFisica(p, nombres);

  // The tutor of a group is the teacher of its tutorial hour; in Bachillerato, which has
  // none, its Lengua teacher. Bachillerato ends early on Fridays when it can.
  for (int32_t g = 0; g < NumGrupos; ++g)
    for (const char* asig : {"TUT", "LEN"})
      for (const Linea& x : p.Lineas)
        if (x.Asig == asig && x.Grupo == Grupos[g].ABREV && !Grupos[g].TUTOR[0])
          PonerCadena(Grupos[g].TUTOR, nombres[p.Clases[x.Clase].Profesor].Abrev);
  for (int32_t g = 0; g < NumGrupos; ++g)
    if (std::strcmp(Grupos[g].NIVEL, "BACH") == 0) {
      const int s = ((kDias - 1) * kHoras + kHoras - 1) * 2;
      Grupos[g].Cuadro[s] = Grupos[g].Cuadro[s + 1] = 'p';
    }
}

void Comentario(const Plan& p) {
  char texto[TAM_COMENTARIO_DATOS];
  std::snprintf(texto, sizeof texto,
                "IES de ejemplo: %zu grupos (1\xBA a 4\xBA de ESO, tres grupos por curso; 1\xBA y 2\xBA de "
                "Bachillerato, Ciencias y Humanidades), %zu profesores en %zu departamentos, %d aulas. Cinco d\xED""as de "
                "seis periodos con recreo tras el tercero. Las optativas, y Religi\xF3n con Valores \xC9ticos, se "
                "imparten a la vez en conexiones. Horario generado completo.",
                p.Grupos.size(), p.Profesores.size(), std::size(kDepartamentos), NumAulas);
  std::memset(ComentarioDatos, 0, TAM_COMENTARIO_DATOS);
  std::snprintf(ComentarioDatos, TAM_COMENTARIO_DATOS - 10, "%s", texto);
}

bool CargasEnMargen(const Plan& p, bool imprimir) {
  bool bien = true;
  for (size_t t = 0; t < p.Profesores.size(); ++t) {
    const Profesor& pr = p.Profesores[t];
    const bool fuera = pr.Carga < kMinimaCarga || pr.Carga > kMaximaCarga;
    bien = bien && !fuera;
    if (imprimir || fuera) std::printf("%2zu %-32s %2d%s\n", t, pr.Departamento.c_str(), pr.Carga, fuera ? "  <--" : "");
  }
  if (imprimir) {
    std::map<std::string, int> porDepto;
    for (const Clase& c : p.Clases) {
      const std::string a = p.Lineas[c.Lineas[0]].Asig;
      if (a != "TUT" && a != "VAL") porDepto[c.Departamento] += c.Horas;
    }
    for (auto& [d, h] : porDepto) std::printf("%-32s %3d\n", d.c_str(), h);
  }
  return bien;
}

// What keeps the timetable in the model from being the example's: empty when it is whole.
std::string HorarioIncompleto(int32_t& colocadas) {
  int32_t total = 0;
  colocadas = 0;
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    if (!LineaReal(Sesiones[s])) continue;
    ++total;
    colocadas += Sesiones[s].Posicion != -1;
  }
  std::string fallo = ComprobarOcupacion();
  if (total == 0)
    for (const TFilaError& f : FilasErrores()) fallo += "\n" + f.Texto;
  if (total == 0 || colocadas != total) fallo += std::to_string(colocadas) + " / " + std::to_string(total) + " colocadas";
  for (int32_t g = 0; g < NumGrupos; ++g) {
    int huecos = 0, x = 0, p = 0;
    CuentaHuecos(Grupos, g, &huecos, &x, &p);
    if (huecos) fallo += std::string(" hueco en ") + Grupos[g].ABREV;
  }
  return fallo;
}

// The most lines that stand in one cell of a timetable of one kind: the lines of a
// connection taught at once to one group, by one teacher, in one room (each other line stands
// alone in its cell).
struct LineasPorCelda {
  int Grupo = 1, Profesor = 1, Aula = 1;
};

LineasPorCelda LineasMasAnchas() {
  std::map<std::pair<int, std::string>, int> grupo, profesor, aula;
  for (int32_t l = 0; l < NumLineasAsig; ++l) {
    const TLineaAsig& x = LineasAsig[l];
    if (x.Numero == NO_USADO || x.NCON == static_cast<int16_t>(NO_USADO)) continue;
    ++grupo[{x.NCON, x.GRUP}];
    ++profesor[{x.NCON, x.PROF}];
    ++aula[{x.NCON, x.AULA0}];
  }
  LineasPorCelda r;
  for (const auto& [clave, n] : grupo) r.Grupo = std::max(r.Grupo, n);
  for (const auto& [clave, n] : profesor)
    if (clave.second != "*") r.Profesor = std::max(r.Profesor, n);
  for (const auto& [clave, n] : aula) r.Aula = std::max(r.Aula, n);
  return r;
}

// The example's own settings file, Ejemplo.CFG beside Ejemplo.DAT, as the program writes a
// data set's: every setting as a first run has it (the day names as the Spanish window shows
// them), but for
// - the six cell layouts, each with as many line bands as the widest connection puts in one
//   cell of its kind, so that no cell, on the screen or in print, hides a subject its group
//   takes at that hour;
// - the panels, sized for a 1366 x 768 screen (a first run's are 5 pixels): the side panel
//   shows the four preference grids of the lines page whole, the timetable below the data
//   three periods of three-line cells, and the data above it a teacher's, group's or room's
//   fields with its lines under them (seven of a group or room, two of a teacher, whose
//   page also holds the teacher's summary list).
// The week's shape is the example's, as the program writes a data set's own (and reads it from
// the data set's file anyway); the folder, which a data set's settings file holds but nothing
// reads, is written empty, so that the file is the same wherever it is written.
constexpr int32_t kAnchoPanelLateral = 520, kAltoPanelHorario = 300;

bool EscribirConfiguracionEjemplo(const std::string& ruta) {
  int32_t* const semana[] = {&NumDias, &HorasDia, &Corte1, &Corte2,          &Corte3,
                             &Corte4,  &Corte5,   &Corte6, &MaxHorasProfDia, &MinHorasProfDia};
  int32_t valores[std::size(semana)];
  for (size_t i = 0; i < std::size(semana); ++i) valores[i] = *semana[i];
  ConfiguracionPorDefecto();
  TraducirNombresDias();
  for (size_t i = 0; i < std::size(semana); ++i) *semana[i] = valores[i];
  CarpetaDatos.clear();
  const LineasPorCelda l = LineasMasAnchas();
  const std::pair<TConfCelda*, int> celdas[] = {{&ConfCeldaGrupo, l.Grupo}, {&ConfCeldaGrupos, l.Grupo},
                                                {&ConfCeldaProf, l.Profesor}, {&ConfCeldaProfes, l.Profesor},
                                                {&ConfCeldaAula, l.Aula},     {&ConfCeldaAulas, l.Aula}};
  for (auto [c, n] : celdas) {
    c->NumLineas = n;
    c->HoraDesde = 1;
    c->HoraHasta = kHoras;
    c->SelEntidad = 0;
  }
  AnchoPanelInfo = kAnchoPanelLateral;
  AltoPanelSol = AlturaSolGuardada = kAltoPanelHorario;
  const std::string imagen = ImagenConfiguracion(CONFIG_DATOS);
  const std::string cfg = ruta.substr(0, ruta.size() - 3) + "CFG";
  std::FILE* f = std::fopen(cfg.c_str(), "wb");
  if (!f) return false;
  const bool escrito = std::fwrite(imagen.data(), 1, imagen.size(), f) == imagen.size();
  return std::fclose(f) == 0 && escrito;
}

// "Poner" → "Todas las sesiones" with the settings the run dialog opens with (its power, pause
// and time limit; the pause itself is not waited here), or another power, seeds 1 to n: a ring
// that finds no place pauses the run and is tried again at each pause, here up to 100 times
// before it is left out. A run counts as failed when it paused or left a session out; the
// groups left a free period between two lessons are listed too, since the user sees them in
// the new timetable although the run completed.
int Probar(int n, const std::string& ruta, int potencia) {
  EnganchesGeneracion.EscribirRespaldo = [](const std::string&) { return 1; };
  int malas = 0, conHuecos = 0;
  for (uint32_t semilla = 1; semilla <= static_cast<uint32_t>(n); ++semilla) {
    if (!LeerArchivoDatos(ruta)) return 1;
    AjustesPorDefecto();
    if (potencia > 0) Potencia = static_cast<uint8_t>(potencia);
    SembrarAzarCon(semilla);
    ContadoresBusqueda = TContadoresBusqueda{};
    GenerarSinDialogo("PonerTodas", 100);
    std::string sinColocar;
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      const TSesion& u = Sesiones[i];
      if (LineaReal(u) && u.OrdenUnidad == 0 && u.Posicion == -1)
        sinColocar += std::string(" ") + NomAsigs[u.Asig].ABREV + "-" + (EsIndiceReal(u.Grupo) ? Grupos[u.Grupo].ABREV : "");
    }
    std::string huecos;
    for (int32_t g = 0; g < NumGrupos; ++g) {
      int h = 0, x = 0, q = 0;
      CuentaHuecos(Grupos, g, &h, &x, &q);
      if (h) huecos += std::string(" ") + Grupos[g].ABREV;
    }
    const long pausas = static_cast<long>(ContadoresBusqueda.Reanudaciones);
    malas += !sinColocar.empty() || pausas > 0;
    conHuecos += !huecos.empty();
    std::printf("semilla %2u: %3ld pausas%s%s%s%s\n", semilla, pausas, sinColocar.empty() ? "" : ", sin colocar:",
                sinColocar.c_str(), huecos.empty() ? "" : ", huecos en", huecos.c_str());
  }
  std::printf("%d de %d con pausas o sin completar; %d con huecos\n", malas, n, conHuecos);
  return malas == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--probar") {
    ReservarModelo();
    return Probar(std::atoi(argv[2]), argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
  }
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s Ejemplo.DAT | --cargas\n", argv[0]);
    return 2;
  }
  Plan plan = Desplegar();
  RepartirClases(plan);
  const std::string ruta = argv[1];
  if (!CargasEnMargen(plan, ruta == "--cargas") || ruta == "--cargas") return ruta == "--cargas" ? 0 : 1;

  ReservarModelo();
  LlenarModelo(plan);
  Comentario(plan);
  if (!EscribirCopiaDatos(ruta) || !LeerArchivoDatos(ruta)) {
    std::fprintf(stderr, "No se puede escribir %s\n", ruta.c_str());
    return 1;
  }

  // The timetable, as the run dialog finds it with power 6: the first seed that places every
  // session and leaves no group a free period between two others.
  EnganchesGeneracion.EscribirRespaldo = [](const std::string&) { return 1; };
  int32_t colocadas = 0;
  std::string fallo;
  for (uint32_t semilla = 1; semilla <= 5; ++semilla) {
    if (semilla > 1 && !LeerArchivoDatos(ruta)) return 1;
    AjustesPorDefecto();
    Potencia = 6;
    SembrarAzarCon(semilla);
    GenerarSinDialogo("PonerTodas", 5);
    fallo = HorarioIncompleto(colocadas);
    if (fallo.empty()) break;
    std::fprintf(stderr, "semilla %u: %s\n", semilla, fallo.c_str());
  }
  if (!fallo.empty()) return 1;
  if (!EscribirCopiaDatos(ruta) || !EscribirConfiguracionEjemplo(ruta)) return 1;
  std::printf("%s: %d grupos, %d profesores, %d aulas, %d asignaturas, %d l\xEDneas, %d sesiones colocadas\n",
              ruta.c_str(), NumGrupos, NumProfesores, NumAulas, NumNomAsig, NumLineasAsig, colocadas);
  return 0;
}
