// The table checks over a small data set: one fault of each kind per case, with exactly the
// findings it must give (text, table, row, column).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DatosPrueba.h"
#include "model/Error.h"
#include "model/PruebasAsig.h"
#include "model/PruebasAsigProf.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"

namespace {

// Every table check, as the data-set checks run them; true when any pass raised the flag
// (the group, teacher and room check clears it at its start).
bool ComprobarTablas() {
  bool errores = false;
  // The unary + turns each captureless lambda into a plain function pointer, so the initializer
  // list has a single element type.
  for (auto paso : {+[] { ComprobarNomAsg(); }, +[] { ComprobarAsig(); }, +[] { ComprobarAsigProf(); },
                    +[] { ComprobarEntidades("Grup", -1); }, +[] { ComprobarEntidades("Prof", -1); },
                    +[] { ComprobarEntidades("Aula", -1); }}) {
    // Each pass starts with the flag at 0, and its result is OR-ed in afterwards. One pass that
    // raises the flag is enough for true, even if a later pass clears it.
    HayErrores = 0;
    paso();
    errores |= HayErrores != 0;
  }
  return errores;
}

// A case has a name for the failure message, a setup applied to fresh clean data, and the exact
// findings expected in order.
struct Caso {
  const char* nombre;
  std::function<void()> preparar;
  std::vector<TFilaError> esperado;
};

// Findings are printed in the shape of the case initializers, one per line, so a failure shows
// what was found next to what was expected.
std::string Describir(const std::vector<TFilaError>& filas) {
  std::string s;
  for (const TFilaError& f : filas)
    s += "  {\"" + f.Texto + "\", \"" + f.Tabla + "\", " + std::to_string(f.Linea) + ", " + std::to_string(f.Item) + "}\n";
  return s;
}

// The comparison depends on order and checks all four fields. A size mismatch fails first.
bool Iguales(const std::vector<TFilaError>& a, const std::vector<TFilaError>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Texto != b[i].Texto || a[i].Tabla != b[i].Tabla || a[i].Linea != b[i].Linea || a[i].Item != b[i].Item)
      return false;
  return true;
}

TLineaAsig& L(int i) { return LineasAsig[i]; }

// A second line of LEN for the connection cases, and the flexible connection 5 sized.
void ConexionFlexible() { Conexiones[5].Columnas = 30; }

// This shared text appears in several expected findings of the connection cases.
const char* kDobleUso = "usada como conexi\xF3n normal y como conexi\xF3n flexible";

}  // namespace

class PruebasTablas : public ::testing::Test {
 protected:
  void SetUp() override { CrearDatosLimpios(); }
  LineasAuxPrueba aux_;
};

TEST_F(PruebasTablas, DatosLimpiosNoDanHallazgos) {
  EXPECT_FALSE(ComprobarTablas());
  EXPECT_TRUE(Hallazgos().empty()) << Describir(Hallazgos());
  // Only the headers are written, so ErroresEnTablas stays at 0.
  EXPECT_EQ(ErroresEnTablas, 0);
  // Headers only, in the order of the passes (the entity headers end in a blank).
  std::vector<std::string> cabeceras;
  for (const TFilaError& f : FilasErrores()) cabeceras.push_back(f.Texto);
  EXPECT_EQ(cabeceras, (std::vector<std::string>{"EN NOMBRES DE ASIGNATURAS", "EN ASIGNATURAS", "EN GRUPOS: ",
                                                 "EN PROFESORES: ", "EN AULAS: "}));
}

TEST_F(PruebasTablas, UnFalloDeCadaClase) {
  // The table name is followed by the row, counted from 0, while the texts count from 1, so row 2
  // is cited as number 3. The last number is the grid column. In assignment lines the subject is
  // 0, the group 1, the teacher 2, the room 3, the hours 4, the sessions 5 and the type 6. Most
  // connection findings cite 8, but the parenthesis ones cite 2 and the connected total with an
  // open teacher cites 5. Group, teacher and room rows cite -1. A repeated abbreviation flags both
  // rows, and "MAT  " clashes with "MAT".
  const Caso casos[] = {
      // Subject names.
      {"sin abreviatura", [] { NomAsigs[2].ABREV[0] = 0; }, {{"Sin abreviatura en l\xEDnea n\xBA 3", "NOMASG", 2, 0}}},
      {"abreviatura repetida", [] { PONER(NomAsigs[2].ABREV, "MAT  "); },
       {{"Abreviatura repetida en n\xBA 1", "NOMASG", 0, 0}, {"Abreviatura repetida en n\xBA 3", "NOMASG", 2, 0}}},
      {"ponderaci\xF3n", [] { NomAsigs[2].POND = 6; },
       {{"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 3 (entre 1 y 5)", "NOMASG", 2, 2}}},
      // Assignment lines: names.
      {"asignatura desconocida", [] { PONER(L(0).ASIG, "XX"); },
       {{"Asignatura desconocida en l\xEDnea n\xBA 1", "ASIG", 0, 0}}},
      {"actividad que no lo es", [] { PONER(L(0).ACTIV, "LEN"); },
       {{"Actividad desconocida en l\xEDnea n\xBA 1", "ASIG", 0, 0}}},
      {"grupo desconocido", [] { PONER(L(1).GRUP, "9Z"); }, {{"Grupo desconocido en l\xEDnea n\xBA 2", "ASIG", 1, 1}}},
      {"profesor desconocido", [] { PONER(L(0).PROF, "PX"); },
       {{"Profesor desconocido en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      {"profesor con patr\xF3n", [] { PONER(L(0).PROF, "P*"); },
       {{"Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      {"profesor abierto sin grupo", [] { PONER(L(0).PROF, "*"); L(0).GRUP[0] = 0; },
       {{"Profesor indeterminado y sin grupo en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      {"grupo con patr\xF3n", [] { PONER(L(0).GRUP, "1*"); },
       {{"Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      {"aula desconocida", [] { PONER(L(0).AULA1, "ZZ"); }, {{"Aula desconocida en l\xEDnea n\xBA 1", "ASIG", 0, 3}}},
      // Hours and sessions.
      {"horas", [] { PONER(L(0).NHORAS, "0"); L(0).SESI[0] = 0; },
       {{"N\xBA de horas incorrecto en l\xEDnea n\xBA 1", "ASIG", 0, 4}}},
      {"media sin n\xFAmero", [] { PONER(L(0).NHORAS, "1\xbd"); PONER(L(0).SESI, "\xbd" "1"); },
       {{"En sesiones. Antes del '\xbd' debe haber un n\xFAmero (0,1,2..)", "ASIG", 0, 4}}},
      {"total de sesiones", [] { PONER(L(0).SESI, "2"); },
       {{"Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1", "ASIG", 0, 5}}},
      {"demasiadas sesiones", [] { PONER(L(0).NHORAS, "15"); PONER(L(0).SESI, "111111111111111"); },
       {{"Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA 1", "ASIG", 0, 5}}},
      {"tipo", [] { L(0).TIPO = 'X'; }, {{"Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA 1", "ASIG", 0, 6}}},
      // Connection numbers.
      {"conexi\xF3n fuera de rango", [] { L(0).NCON = 1000; PONER(L(0).SESICON, "1"); },
       {{"N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"conexi\xF3n flexible fuera de rango", [] { L(0).NCONFLEX = 1000; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1"); },
       {{"N\xBA de conexi\xF3n flexible incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"nivel fuera de rango",
       [] { ConexionFlexible(); L(0).NCONFLEX = 5; L(0).NIVELCON = 21; PONER(L(0).SESICON, "1"); },
       {{"Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>5) en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"nivel sin flexible", [] { L(0).NIVELCON = 1; },
       {{"Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"flexible sin nivel", [] { ConexionFlexible(); L(0).NCONFLEX = 5; PONER(L(0).SESICON, "1"); },
       {{"N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"puntos en flexible",
       [] { ConexionFlexible(); L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1.."); },
       {{"No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"igual nivel",
       [] {
         // Connection 5 is both the normal and the flexible number of two lines at the same level.
         // Each line gets four findings, and the double-use text comes twice per line.
         ConexionFlexible();
         for (int i : {0, 1}) { L(i).NCON = 5; L(i).NCONFLEX = 5; L(i).NIVELCON = 1; PONER(L(i).SESICON, "1"); }
       },
       {{"Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 5 en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {std::string("Conexi\xF3n 5 ") + kDobleUso + " en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 5 en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {std::string("Conexi\xF3n 5 ") + kDobleUso + " en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Igual nivel en la conexi\xF3n 5 dentro de conexi\xF3n flexible 5 en l\xEDnea n\xBA 2", "ASIG", 1, 8},
        {std::string("Conexi\xF3n 5 ") + kDobleUso + " en l\xEDnea n\xBA 2", "ASIG", 1, 8},
        {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 5 en l\xEDnea n\xBA 2", "ASIG", 1, 8},
        {std::string("Conexi\xF3n 5 ") + kDobleUso + " en l\xEDnea n\xBA 2", "ASIG", 1, 8}}},
      {"demasiadas horas en el nivel", [] { L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "2"); },
       {{"Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 5 en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"profesor abierto en flexible",
       [] {
         // Hours and sessions are set to 1 so they match the one connected session and no total
         // finding appears. The clean data has no teacher line for '*', so that finding comes as
         // well.
         ConexionFlexible();
         PONER(L(0).PROF, "*"); PONER(L(0).NHORAS, "1"); PONER(L(0).SESI, "1");
         L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1");
       },
       {{"Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"aulas alternativas en flexible",
       [] { ConexionFlexible(); L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1"); PONER(L(0).AULA1, "A2"); },
       {{"Aula indeterminada o alternativa usada en Conexi\xF3n Flexible en l\xEDnea n\xBA 1.", "ASIG", 0, 8}}},
      {"normal y flexible a la vez",
       [] {
         // Connection 7 is normal in the first line and flexible in the second, and each line is
         // cited once for the double use.
         ConexionFlexible(); Conexiones[7].Columnas = 30;
         L(0).NCON = 7; L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1");
         L(1).NCON = 3; L(1).NCONFLEX = 7; L(1).NIVELCON = 1; PONER(L(1).SESICON, "1");
       },
       {{std::string("Conexi\xF3n 7 ") + kDobleUso + " en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {std::string("Conexi\xF3n 7 ") + kDobleUso + " en l\xEDnea n\xBA 2", "ASIG", 1, 8}}},
      {"dos del mismo nivel",
       [] {
         // The normal number 8 is not flexible anywhere, so only the same-level finding comes,
         // once per line.
         ConexionFlexible();
         for (int i : {0, 1}) { L(i).NCON = 8; L(i).NCONFLEX = 5; L(i).NIVELCON = 1; PONER(L(i).SESICON, "1"); }
       },
       {{"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 5 en l\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible 5 en l\xEDnea n\xBA 2", "ASIG", 1, 8}}},
      {"distinto n\xFAmero de sesiones",
       [] {
         // The levels differ, so only the session counts clash: 1 connected session against 2.
         ConexionFlexible();
         L(0).NCON = 8; L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1");
         L(1).NCON = 8; L(1).NCONFLEX = 5; L(1).NIVELCON = 2; PONER(L(1).SESICON, "11");
       },
       {{"Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea n\xBA 2", "ASIG", 1, 8}}},
      {"normal dentro y fuera de flexible",
       [] {
         // Normal connection 8 is inside flexible 5 on row 0 and alone on row 1. Both findings
         // cite row 0.
         ConexionFlexible();
         L(0).NCON = 8; L(0).NCONFLEX = 5; L(0).NIVELCON = 1; PONER(L(0).SESICON, "1");
         L(1).NCON = 8; PONER(L(1).SESICON, "1");
       },
       {{"Conex. normal 8 usada dentro y fuera de conex. flexible 5. L\xEDnea n\xBA 1", "ASIG", 0, 8},
        {"Conex. normal 8 usada dentro y fuera de conex. flexible 5. L\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      // Connected sessions.
      {"conexi\xF3n sin sesiones", [] { L(0).NCON = 4; },
       {{"Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"sesiones sin conexi\xF3n", [] { PONER(L(0).SESICON, "1"); },
       {{"Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"total conectado con profesor abierto",
       [] { PONER(L(0).PROF, "*"); L(0).NCON = 4; PONER(L(0).SESICON, "1"); },
       {{"Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). L\xEDnea n\xBA 1", "ASIG", 0, 5},
        {"Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"sesi\xF3n conectada que la l\xEDnea no tiene", [] { L(0).NCON = 4; PONER(L(0).SESICON, "3"); },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"sesi\xF3n conectada de m\xE1s", [] { L(0).NCON = 4; PONER(L(0).SESICON, "11"); },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"s\xF3lo puntos", [] { L(0).NCON = 4; PONER(L(0).SESICON, ".."); },
       {{"Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"profesor abierto sin l\xEDnea de profesores", [] { PONER(L(0).PROF, "*"); },
       {{"Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA 1", "ASIG", 0, 8}}},
      {"falta par\xE9ntesis", [] { L(0).NCON = 4; PONER(L(0).SESICON, "(1"); },
       {{"Falta cierre de par\xE9ntesis en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      {"par\xE9ntesis vac\xEDo", [] { L(0).NCON = 4; PONER(L(0).SESICON, "1()"); },
       {{"Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA 1", "ASIG", 0, 2}}},
      // Groups, teachers and rooms (the third of each is used by no line).
      {"grupo sin abreviatura", [] { Grupos[2].ABREV[0] = 0; }, {{"N\xBA 3 sin abreviatura", "GRUPOS", 2, -1}}},
      {"grupo sin nivel", [] { Grupos[2].NIVEL[0] = 0; }, {{"Grupo n\xBA 3 sin nivel", "GRUPOS", 2, -1}}},
      {"grupo sin curso", [] { Grupos[2].CURSO[0] = 0; }, {{"Grupo n\xBA 3 sin curso", "GRUPOS", 2, -1}}},
      {"grupo sin letra", [] { Grupos[2].GRUPO[0] = 0; }, {{"Grupo n\xBA 3 sin grupo", "GRUPOS", 2, -1}}},
      {"profesor con abreviatura reservada", [] { PONER(Profesores[2].ABREV, "*"); },
       {{"Abreviatura repetida en n\xBA 3", "PROFES", 2, -1}}},
      {"aulas repetidas", [] { PONER(Aulas[2].ABREV, "A1 "); },
       {{"Abreviatura repetida en n\xBA 1", "AULAS", 0, -1}, {"Abreviatura repetida en n\xBA 3", "AULAS", 2, -1}}},
      {"marca incorrecta", [] { Profesores[2].Cuadro[0] = 'q'; Grupos[2].Cuadro[59] = '3'; Aulas[2].Cuadro[5] = '3'; },
       {{"Caracter incorrecto en el cuadro horario N\xBA 3", "GRUPOS", 2, -1},
        {"Caracter incorrecto en el cuadro horario N\xBA 3", "PROFES", 2, -1}}},
  };
  // SetUp runs once per test, so each case rebuilds the clean data itself. Every case must raise
  // the flag.
  for (const Caso& c : casos) {
    CrearDatosLimpios();
    c.preparar();
    EXPECT_TRUE(ComprobarTablas()) << c.nombre;
    const std::vector<TFilaError> hallados = Hallazgos();
    EXPECT_TRUE(Iguales(hallados, c.esperado)) << c.nombre << "\nhallados:\n" << Describir(hallados);
  }
}

// Edge cases of hours, half hours and connections in a line.
TEST_F(PruebasTablas, HorasMediasYConexiones) {
  // The lambda empties the error table, runs only the assignment check, and tags each text with
  // its row so the expected strings include it.
  auto hallazgosDeLineas = [] {
    VaciarTablaErrores();
    ComprobarAsig();
    std::vector<std::string> t;
    for (const TFilaError& f : Hallazgos()) t.push_back(f.Texto + " @" + std::to_string(f.Linea));
    return t;
  };
  // Two and a half hours in one session of two and a half: clean, and half hours come on.
  PONER(L(1).NHORAS, "2\xbd");
  PONER(L(1).SESI, "2\xbd");
  EXPECT_TRUE(hallazgosDeLineas().empty());
  // The assignment check raises MediasHoras when a line uses a half hour. It is reset so the later
  // steps start from 0.
  EXPECT_EQ(MediasHoras, 1);
  MediasHoras = 0;

  // '½' twice in a row: one finding, with no number in its text.
  PONER(L(1).NHORAS, "1");
  PONER(L(1).SESI, "\xbd\xbd");
  EXPECT_EQ(hallazgosDeLineas(),
            (std::vector<std::string>{"En sesiones. Antes del '\xbd' debe haber un n\xFAmero (0,1,2..) @1"}));
  PONER(L(1).NHORAS, "2");
  PONER(L(1).SESI, "11");
  MediasHoras = 0;

  // Only the last '(' and the last ')' are looked at.
  L(0).NCON = 4;
  // Here the last ')' comes before the last '(', and still no finding is given.
  PONER(L(0).SESICON, "(1)(");
  EXPECT_TRUE(hallazgosDeLineas().empty());

  // A level of a flexible connection asking for more columns than it has: the finding comes
  // on the line where the running total passes them, and on every later line of the level.
  CrearDatosLimpios();
  // Each line asks for 2 connected sessions against 2 columns. The running totals are: row 0 level
  // 1 reaches 2, row 1 level 2 reaches 2, and row 2 level 1 reaches 4, which passes 2. So only row
  // 2 is cited.
  Conexiones[5].Columnas = 2;
  PonerLinea(2, "FIS", "2A", "P3", "A3", "2", "2");
  PONER(L(1).SESI, "2");
  const int16_t niveles[] = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    L(i).NCONFLEX = 5;
    L(i).NIVELCON = niveles[i];
    PONER(L(i).SESICON, "2");
  }
  EXPECT_EQ(hallazgosDeLineas(),
            (std::vector<std::string>{"Demasiadas horas en el nivel 1 de la conexi\xF3n flexible 5 en l\xEDnea n\xBA 3 @2"}));
}

// The group, teacher and room check tells about its own pass: it clears the flag an earlier
// finding raised, unless its table has no row and it writes nothing at all.
TEST_F(PruebasTablas, LaComprobacionDeEntidadesEmpiezaSinErrores) {
  // Each case gives the return value of the teacher check and the flag expected after it.
  struct CasoFlag {
    const char* nombre;
    std::function<void()> preparar;
    int resultado;
    int32_t hayErrores;
  };
  const CasoFlag casos[] = {
      {"profesores limpios", [] {}, 0, 0},
      {"un profesor sin abreviatura", [] { Profesores[2].ABREV[0] = 0; }, 1, 1},
      {"sin profesores", [] {
         // With all three teachers marked NO_USADO and the count at 0, the check writes nothing,
         // returns 0 and leaves the flag raised by the group check.
         for (int i = 0; i < 3; ++i) Profesores[i].Numero = NO_USADO;
         NumProfesores = 0;
       },
       0, 1},
  };
  for (const CasoFlag& c : casos) {
    CrearDatosLimpios();
    c.preparar();
    // Emptying a group letter makes the group check raise the flag, so each case sees whether the
    // teacher check clears it.
    Grupos[0].GRUPO[0] = 0;  // a finding of the group check comes first
    EXPECT_EQ(ComprobarEntidades("Grup", -1), 1) << c.nombre;
    ASSERT_EQ(HayErrores, 1) << c.nombre;
    EXPECT_EQ(ComprobarEntidades("Prof", -1), c.resultado) << c.nombre;
    EXPECT_EQ(HayErrores, c.hayErrores) << c.nombre;
  }
}
