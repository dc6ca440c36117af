// Writes the example school that ships in examples/: the benchmark school M (30 groups,
// 70 teachers, about 800 sessions) dressed as a real secondary school, with subject,
// teacher, group, department and room names, and with a complete timetable found by the
// program's own search. The same build gives the same file byte for byte.
//
//   EscribirEjemplo examples/Ejemplo.DAT
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "GeneradorEscuelas.h"
#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Modos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "shell/ArchivoDatos.h"

namespace {

struct Nombres {
  const char* Abrev;
  const char* Nuevo;  // empty: keeps the abbreviation
  const char* Nombre;
  const char* Corto;  // eight letters at most
  const char* Departamento;
};

// Subjects of the generator's plan and its optional subjects, by their abbreviation there.
const Nombres kAsignaturas[] = {
    {"LEN", "", "Lengua Castellana y Literatura", "Lengua", "Lengua Castellana y Literatura"},
    {"MAT", "", "Matem\xE1ticas", "Matem.", "Matem\xE1ticas"},
    {"ING", "", "Ingl\xE9s", "Ingl\xE9s", "Ingl\xE9s"},
    {"GEH", "", "Geograf\xED""a e Historia", "Geo.Hist", "Geograf\xED""a e Historia"},
    {"BIG", "BYG", "Biolog\xED""a y Geolog\xED""a", "Biolog\xED""a", "Biolog\xED""a y Geolog\xED""a"},
    {"FYQ", "", "F\xEDsica y Qu\xEDmica", "F\xEDs.Qu\xEDm", "F\xEDsica y Qu\xEDmica"},
    {"EF", "", "Educaci\xF3n F\xEDsica", "Ed.F\xEDs.", "Educaci\xF3n F\xEDsica"},
    {"MUS", "", "M\xFAsica", "M\xFAsica", "M\xFAsica"},
    {"TEC", "", "Tecnolog\xED""a y Digitalizaci\xF3n", "Tecnol.", "Tecnolog\xED""a"},
    {"PLA", "EPV", "Educaci\xF3n Pl\xE1stica, Visual y Audiovisual", "Pl\xE1stica", "Dibujo"},
    {"TUT", "", "Tutor\xED""a", "Tutor\xED""a", "Orientaci\xF3n"},
    {"LAT", "", "Lat\xEDn", "Lat\xEDn", "Cultura Cl\xE1sica"},
    {"FRA", "", "Franc\xE9s", "Franc\xE9s", "Franc\xE9s"},
    {"ECO", "", "Econom\xED""a", "Econom\xED""a", "Econom\xED""a"},
    {"FIL", "", "Filosof\xED""a", "Filosof.", "Filosof\xED""a"},
    {"OP1", "REL", "Religi\xF3n", "Religi\xF3n", ""},
    {"OP2", "AEDU", "Atenci\xF3n Educativa", "At.Educ.", ""},
    {"OP3", "ALE", "Alem\xE1n", "Alem\xE1n", ""},
    {"OP4", "CCL", "Cultura Cl\xE1sica", "Cult.Cl\xE1", ""},
    {"OP5", "CYR", "Computaci\xF3n y Rob\xF3tica", "Rob\xF3tica", ""},
    {"OP6", "OYE", "Oratoria y Emprendimiento", "Oratoria", ""},
};

// The generator names a teacher's department after the subject: its department here.
const char* DepartamentoDe(const std::string& materia) {
  static const std::map<std::string, std::string> deptos = [] {
    std::map<std::string, std::string> m;
    const char* porMateria[][2] = {
        {"Lengua", "LEN"},   {"Matematicas", "MAT"}, {"Ingles", "ING"},    {"Geografia e Historia", "GEH"},
        {"Biologia", "BIG"}, {"Fisica y Quimica", "FYQ"}, {"Educacion Fisica", "EF"}, {"Musica", "MUS"},
        {"Tecnologia", "TEC"}, {"Plastica", "PLA"}, {"Tutoria", "TUT"},     {"Latin", "LAT"},
        {"Frances", "FRA"},  {"Economia", "ECO"},    {"Filosofia", "FIL"},
    };
    for (auto& [materia, abrev] : porMateria)
      for (const Nombres& n : kAsignaturas)
        if (std::strcmp(n.Abrev, abrev) == 0) m[materia] = n.Departamento;
    return m;
  }();
  auto it = deptos.find(materia);
  return it == deptos.end() ? "Orientaci\xF3n" : it->second.c_str();
}

const char* const kApellidos[] = {
    "Garc\xED""a",    "L\xF3pez",      "Mart\xEDnez", "Fern\xE1ndez", "Gonz\xE1lez", "Rodr\xEDguez", "S\xE1nchez",
    "P\xE9rez",     "G\xF3mez",      "Mart\xEDn",   "Jim\xE9nez",   "Ruiz",        "Hern\xE1ndez", "D\xED""az",
    "Moreno",       "\xC1lvarez",    "Romero",      "Alonso",       "Guti\xE9rrez", "Navarro",     "Torres",
    "Dom\xEDnguez", "V\xE1zquez",    "Ramos",       "Gil",          "Ram\xEDrez",  "Serrano",      "Blanco",
    "Molina",       "Morales",       "Su\xE1rez",   "Ortega",       "Delgado",     "Castro",       "Ortiz",
    "Rubio",        "Mar\xEDn",      "Sanz",        "Iglesias",     "Medina",      "Garrido",      "Cort\xE9s",
    "Castillo",     "Santos",        "Lozano",      "Guerrero",     "Cano",        "Prieto",       "M\xE9ndez",
    "Calvo",        "Gallego",       "Vidal",       "Le\xF3n",      "M\xE1rquez",  "Herrera",      "Pe\xF1""a",
    "Flores",       "Cabrera",       "Campos",      "Vega",         "Fuentes",     "Carrasco",     "Caballero",
    "Nieto",        "Aguilar",       "Pascual",     "Herrero",      "Montero",     "Hidalgo",      "Ib\xE1\xF1""ez",
    "Ferrer",       "Dur\xE1n",      "Mu\xF1oz",    "Beltr\xE1n",   "Soler",       "Crespo",
};
const char* const kNombresPila[] = {
    "Ana",     "Mar\xED""a",  "Carmen",   "Luc\xED""a",  "Elena",    "Laura",     "Isabel",    "Pilar",
    "Rosa",    "Marta",     "Cristina", "Beatriz",   "Raquel",   "Silvia",    "Patricia",  "Nuria",
    "Roc\xEDo", "Teresa",   "Julia",    "Sonia",     "In\xE9s",  "Eva",       "Alicia",    "Victoria",
    "Antonio", "Jos\xE9",   "Manuel",   "Francisco", "David",    "Javier",    "Juan",      "Carlos",
    "Miguel",  "Pedro",     "Alejandro", "Fernando", "Pablo",    "Jorge",     "Luis",      "Sergio",
    "Alberto", "Rafael",    "\xC1ngel", "Ra\xFAl",   "Enrique",  "Ignacio",   "Tom\xE1s",  "Andr\xE9s",
};

// Capital initial without its accent (the names above begin with no other accented letter).
char Inicial(const char* nombre) { return static_cast<unsigned char>(nombre[0]) == 0xC1 ? 'A' : nombre[0]; }

// Every text field of the lines and teacher lines that names an old abbreviation.
void Renombrar(const std::map<std::string, std::string>& cambios, char* campo, size_t largo) {
  auto it = cambios.find(campo);
  if (it != cambios.end()) std::snprintf(campo, largo, "%s", it->second.c_str());
}

void NombrarAsignaturas() {
  std::map<std::string, std::string> cambios;
  for (int32_t i = 0; i < NumNomAsig; ++i) {
    TNomAsig& a = NomAsigs[i];
    for (const Nombres& n : kAsignaturas) {
      if (std::strcmp(a.ABREV, n.Abrev) != 0) continue;
      if (*n.Nuevo) {
        cambios[a.ABREV] = n.Nuevo;
        PonerCadena(a.ABREV, n.Nuevo);
      }
      PonerCadena(a.NOMBRE, n.Nombre);
      PonerCadena(a.ABREV8, n.Corto);
      break;
    }
  }
  for (int32_t i = 0; i < NumLineasAsig; ++i) Renombrar(cambios, LineasAsig[i].ASIG, sizeof LineasAsig[i].ASIG);
  for (int32_t i = 0; i < NumLineasAsigProf; ++i)
    Renombrar(cambios, LineasAsigProf[i].ASIG, sizeof LineasAsigProf[i].ASIG);
}

// Teachers get a name, their initials as abbreviation and their department.
void NombrarProfesores() {
  std::map<std::string, std::string> cambios;
  std::set<std::string> usadas;
  std::set<std::string> nombres;
  uint32_t x = 20240901u;
  auto azar = [&](size_t n) {
    x = x * 1103515245u + 12345u;
    return static_cast<size_t>((x >> 8) % n);
  };
  for (int32_t t = 0; t < NumProfesores; ++t) {
    TEntidad& e = Profesores[t];
    std::string completo;
    const char *a1, *a2, *np;
    do {
      a1 = kApellidos[azar(std::size(kApellidos))];
      a2 = kApellidos[azar(std::size(kApellidos))];
      np = kNombresPila[azar(std::size(kNombresPila))];
      completo = std::string(a1) + " " + a2 + ", " + np;
    } while (a1 == a2 || nombres.count(completo));
    nombres.insert(completo);
    std::string abrev{Inicial(np), Inicial(a1), Inicial(a2)};
    for (int k = 2; usadas.count(abrev); ++k) abrev = std::string{Inicial(np), Inicial(a1), Inicial(a2)} + std::to_string(k);
    usadas.insert(abrev);
    cambios[e.ABREV] = abrev;
    PonerCadena(e.ABREV, abrev);
    PonerCadena(e.NOMBRE, completo);
    PonerCadena(e.DEPART, DepartamentoDe(e.DEPART));
  }
  for (int32_t i = 0; i < NumLineasAsig; ++i) Renombrar(cambios, LineasAsig[i].PROF, sizeof LineasAsig[i].PROF);
  for (int32_t i = 0; i < NumLineasAsigProf; ++i)
    for (auto& pr : LineasAsigProf[i].PR) Renombrar(cambios, pr, sizeof pr);
}

// Six courses of five groups: 1st to 4th of ESO and the two years of Bachillerato.
void NombrarGrupos() {
  std::map<std::string, std::string> cambios;
  auto nivel = [](int bloque) { return bloque < 4 ? "ESO" : "BACH"; };
  auto curso = [](int bloque) { return std::to_string(bloque < 4 ? bloque + 1 : bloque - 3); };
  for (int32_t g = 0; g < NumGrupos; ++g) {
    TEntidad& e = Grupos[g];
    const int bloque = g / 5;
    const char letra = static_cast<char>('A' + g % 5);
    const std::string abrev = curso(bloque) + (bloque < 4 ? "ESO-" : "BAC-") + letra;
    cambios[e.ABREV] = abrev;
    PonerCadena(e.ABREV, abrev);
    PonerCadena(e.NIVEL, nivel(bloque));
    PonerCadena(e.CURSO, curso(bloque));
    e.GRUPO[0] = letra;
    PonerCadena(e.DESCRIP, curso(bloque) + "\xBA " + (bloque < 4 ? "de ESO" : "de Bachillerato") + ", grupo " + letra);
    e.MAXALUM = bloque < 4 ? 30 : 35;
  }
  for (int32_t i = 0; i < NumLineasAsig; ++i) Renombrar(cambios, LineasAsig[i].GRUP, sizeof LineasAsig[i].GRUP);
  // Teacher lines name the course of the groups they serve.
  for (int32_t i = 0; i < NumLineasAsigProf; ++i) {
    TLineaAsigProf& lp = LineasAsigProf[i];
    const int bloque = std::atoi(lp.CURSO) - 1;
    PonerCadena(lp.NIVEL, nivel(bloque));
    PonerCadena(lp.CURSO, curso(bloque));
  }
  // The tutor of a group is the teacher of its tutorial hour.
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (std::strcmp(l.ASIG, "TUT") != 0 || std::strcmp(l.PROF, "*") == 0) continue;
    for (int32_t g = 0; g < NumGrupos; ++g)
      if (std::strcmp(Grupos[g].ABREV, l.GRUP) == 0) PonerCadena(Grupos[g].TUTOR, l.PROF);
  }
}

// Rooms keep their abbreviations (the lines name them by pattern, "A*", "LAB*").
void NombrarAulas() {
  int lab = 0;
  for (int32_t r = 0; r < NumAulas; ++r) {
    TEntidad& e = Aulas[r];
    const std::string abrev = e.ABREV;
    std::string nombre = "Aula " + abrev;
    char edificio = 'A';
    if (abrev.rfind("GIM", 0) == 0) nombre = "Gimnasio", edificio = 'P';
    else if (abrev.rfind("LAB", 0) == 0)
      nombre = ++lab == 1 ? "Laboratorio de F\xEDsica y Qu\xEDmica" : "Laboratorio de Ciencias Naturales", edificio = 'B';
    else if (abrev.rfind("TAL", 0) == 0) nombre = "Taller de Tecnolog\xED""a", edificio = 'B';
    else if (abrev.rfind("MUS", 0) == 0) nombre = "Aula de M\xFAsica", edificio = 'B';
    else if (abrev.rfind("PLA", 0) == 0) nombre = "Aula de Dibujo", edificio = 'B';
    else if (abrev.size() == 3 && abrev[0] == 'A') {
      const int n = std::atoi(abrev.c_str() + 1);
      nombre = "Aula " + std::to_string((n - 1) / 10) + "." + (n % 10 == 0 ? "10" : "0" + std::to_string(n % 10));
      edificio = 'A';
    }
    PonerCadena(e.NOMBRE, nombre);
    e.EDIFICIO = edificio;
  }
}

void Comentario() {
  const char* texto =
      "IES de ejemplo: 30 grupos (1\xBA a 4\xBA de ESO y Bachillerato), 70 profesores, 29 aulas. "
      "Las optativas de cada curso van en una conexi\xF3n (se imparten a la vez). Educaci\xF3n F\xEDsica "
      "se reparte entre los profesores de cada curso con las asignaciones de profesor. Horario "
      "generado completo.";
  std::memset(ComentarioDatos, 0, TAM_COMENTARIO_DATOS);
  std::snprintf(ComentarioDatos, TAM_COMENTARIO_DATOS - 10, "%s", texto);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s Ejemplo.DAT\n", argv[0]);
    return 2;
  }
  const std::string ruta = argv[1];
  ReservarModelo();
  GenerarEscuela(EscuelaMediana());
  NombrarAsignaturas();
  NombrarProfesores();
  NombrarGrupos();
  NombrarAulas();
  Comentario();
  if (!EscribirCopiaDatos(ruta) || !LeerArchivoDatos(ruta)) {
    std::fprintf(stderr, "No se puede escribir %s\n", ruta.c_str());
    return 1;
  }

  // The timetable, as the run dialog would find it with power 3.
  AjustesPorDefecto();
  Potencia = 3;
  SembrarAzarCon(1);
  EnganchesGeneracion.EscribirRespaldo = [](const std::string&) { return 1; };
  GenerarSinDialogo("PonerTodas", 5);
  int32_t colocadas = 0, total = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (!LineaReal(Sesiones[i])) continue;
    ++total;
    colocadas += Sesiones[i].Posicion != -1;
  }
  const std::string fallo = ComprobarOcupacion();
  if (!fallo.empty() || colocadas != total) {
    std::fprintf(stderr, "Horario incompleto o incoherente: %d / %d %s\n", colocadas, total, fallo.c_str());
    return 1;
  }
  if (!EscribirCopiaDatos(ruta)) return 1;
  std::printf("%s: %d grupos, %d profesores, %d aulas, %d asignaturas, %d l\xEDneas, %d sesiones colocadas\n",
              ruta.c_str(), NumGrupos, NumProfesores, NumAulas, NumNomAsig, NumLineasAsig, colocadas);
  return 0;
}
