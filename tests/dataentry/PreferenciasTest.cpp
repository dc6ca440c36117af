// Preference texts as the window keeps them, the totals under its grids, the wizard's
// terms and the preference summary.
#include "dataentry/Preferencias.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/ModeloPrueba.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"

namespace {

class TextosPref : public ModeloPrueba {};  // 5 days of 6 hours

// A text is kept as the code reads it: day letters in capitals, hours in order and held to
// the day, what the reading does not take left out.
TEST_F(TextosPref, ATextIsKeptAsTheCodeReadsIt) {
  // Each pair is a typed text and its kept form. 'p(3)' gains the lower bound 0. 'Mz(1½,½)' swaps
  // its hours into order. 'Lp(0,9)' is cut to the 6-hour day. A comma followed by a space loses
  // the space.
  const std::pair<const char*, const char*> casos[] = {
      {"Lx(1,3)", "Lx(1,3)"},
      {"lx(1,3), mp(0,2\xBD)", "Lx(1,3),Mp(0,2\xBD)"},
      {"X(0,2)\r\nVz(5,6)", "x(0,2),Vz(5,6)"},
      {"2x(1,3) B(2)", "2x(1,3)\r\nB(2)"},
      {"LI(1,2)M(3,4)", "LI(1,2)M(3,4)"},
      {"Lp(1,2),Alt", "Lp(1,2),Alt"},
      {"Mz(1\xBD,\xBD)", "Mz(\xBD,1\xBD)"},
      {"p(3)", "p(0,3)"},
      {"Lp(0,9)", "Lp(0,6)"},  // held to the day
      {"", ""},
  };
  for (auto [texto, normalizado] : casos) EXPECT_EQ(NormalizarTextoPref(texto), normalizado) << texto;
}

// Texts typed or pasted lose what the kind cannot hold.
TEST_F(TextosPref, APastedTextLosesWhatItsKindCannotHold) {
  // Kind 'p' drops the Alt term that has hours. Kind 's' keeps a bare Alt. Kind 'a' drops
  // 'L3(1,4)' but keeps '2x(1,3)'.
  EXPECT_EQ(NormalizarTextoPref(AdaptarTextoPref('p', "Lx(1,4),Alt(1,2)")), "Lx(1,4)");
  EXPECT_EQ(NormalizarTextoPref(AdaptarTextoPref('s', "Lx(1,4),Alt")), "Lx(1,4),Alt");
  EXPECT_EQ(NormalizarTextoPref(AdaptarTextoPref('a', "L3(1,4),Mx(2,3)")), "Mx(2,3)");
  EXPECT_EQ(NormalizarTextoPref(AdaptarTextoPref('a', "2x(1,3)")), "2x(1,3)") << "a counted window stays";
}

// A default choice covers all days with type x. Days 0 and 2 with type 2 append one 'p' term per
// chosen day, 'Lp(1,3)' and 'Xp(1,3)'. NumeroDeDias prefixes the count, giving '3x(0,6)'. The
// existing text is always normalised first.
TEST_F(TextosPref, TheWizardAppendsItsTermsAndNormalises) {
  EleccionAsistentePref e;
  e.Hasta = "6";
  EXPECT_EQ(AnadirTerminosPref("", e), "x(0,6)");
  e.TodosLosDias = false;
  e.Tipo = 2;
  e.Desde = "1";
  e.Hasta = "3";
  e.Dia[0] = e.Dia[2] = true;
  EXPECT_EQ(AnadirTerminosPref("lx(0,1)", e), "Lx(0,1),Lp(1,3),Xp(1,3)");
  EleccionAsistentePref dias;
  dias.TodosLosDias = false;
  dias.NumeroDeDias = true;
  dias.Dias = "3";
  dias.Hasta = "6";
  EXPECT_EQ(AnadirTerminosPref("", dias), "3x(0,6)");
  EleccionAsistentePref nada;
  nada.TodosLosDias = false;
  EXPECT_EQ(AnadirTerminosPref("lx(0,1)", nada), "Lx(0,1)") << "nothing appended, still normalised";
  EleccionAsistentePref todos;
  todos.Hasta = "6";
  EXPECT_EQ(AnadirTerminosPref("Alt", todos), "Alt,x(0,6)") << "no comma after a text that does not end in \")\"";
}

class RecuentosVentana : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    Registro(Profesores, NumProfesores, 0, "P1");
    std::strcpy(Profesores[0].NOMBRE, "Ana");
    Registro(Grupos, NumGrupos, 0, "1A");
    std::strcpy(Grupos[0].NIVEL, "1");
    std::strcpy(Grupos[0].CURSO, "A");
    Registro(Grupos, NumGrupos, 1, "1B");
    std::strcpy(Grupos[1].NIVEL, "1");
    std::strcpy(Grupos[1].CURSO, "B");
    Registro(Aulas, NumAulas, 0, "A1");
    std::strcpy(Aulas[0].NOMBRE, "Aula uno");
    NomAsigs[0].Numero = 0;
    std::strcpy(NomAsigs[0].ABREV, "MAT");
    std::strcpy(NomAsigs[0].NOMBRE, "Matem\xE1ticas");
    NumNomAsig = 1;
    Linea(0, "MAT", "1A", "P1", "A1", "3", "111");
    Linea(1, "LEN", "1A", "P1", "A1", "2\xBD", "11\xBD");
    Linea(2, "MAT", "1B", "*", "", "4", "22");
    // A shared subject gives the teacher two groups of 1B's mathematics.
    TLineaAsigProf& lp = LineasAsigProf[0];
    lp.Numero = 0;
    std::strcpy(lp.ASIG, "MAT");
    std::strcpy(lp.NIVEL, "1");
    std::strcpy(lp.CURSO, "B");
    std::strcpy(lp.PR1, "P1");
    lp.NGR1 = 2;
    NumLineasAsigProf = 1;
  }
  // The count is set to i+1, so records must be registered in rising index order.
  static void Registro(TEntidad* arr, int32_t& cuenta, int i, const char* abrev) {
    arr[i].Numero = i;
    std::strcpy(arr[i].ABREV, abrev);
    cuenta = i + 1;
  }
  // Only the texts are set. The count becomes i+1, so lines go in index order.
  static void Linea(int i, const char* asig, const char* grup, const char* prof, const char* aula, const char* horas,
                    const char* sesi) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    std::strcpy(l.ASIG, asig);
    std::strcpy(l.GRUP, grup);
    std::strcpy(l.PROF, prof);
    std::strcpy(l.AULA0, aula);
    std::strcpy(l.NHORAS, horas);
    std::strcpy(l.SESI, sesi);
    NumLineasAsig = i + 1;
  }
};

// Worked numbers: Tot = 3 + 2.5 + 2 × 4 = 13.5. Disp = 30 − 2 (the four marked half hours on
// Monday) − 1 (Tuesday's Mx(0,1)) = 27.0. Real is the class hours counted in half hours, times
// 0.5.
TEST_F(RecuentosVentana, EachKindShowsItsHoursItsClassesAndWhatItLeavesUsable) {
  std::memcpy(Profesores[0].Cuadro, "xxxx", 4);  // Monday's first two hours
  char texto[TAM_TEXTO_CODIGO] = "Mx(0,1)";
  TextoACodigo(Profesores[0].CodigoPref, texto);
  CargaPref c;
  c.AbrevProf = "P1";
  RecuentosPref r = CalcularRecuentosPref(c);
  EXPECT_EQ(r.Prof.Cabecera, "Profesor:\nP1 >> Ana");
  char real[16];
  std::snprintf(real, sizeof real, "%3.1f", HorasClaseProfesor(0) * 0.5);
  // 3 + 2½ hours of its lines and 2 × 4 hours of its shared subject; 30 - 2 - 1 hours usable.
  EXPECT_EQ(r.Prof.Totales, std::string("Tot:13.5 Real:") + real + " Disp:27.0 ");
  EXPECT_EQ(r.AnchoLeyenda, 82);
  EXPECT_TRUE(r.Grup.Cabecera.empty() && r.Aula.Totales.empty() && r.Linea.Totales.empty());

  c.AbrevAsig = "MAT";
  c.AbrevGrup = "1A";
  c.AbrevAula = "A1";
  c.TextoLinea = "x(0,1)";
  c.Linea = 0;
  r = CalcularRecuentosPref(c);
  EXPECT_EQ(r.Grup.Cabecera, "Grupo:\n1A >>  1 A ");
  EXPECT_EQ(r.Aula.Cabecera, "Aula:\nA1 >> Aula uno");
  EXPECT_EQ(r.Linea.Cabecera, "Asignatura:\nMAT >> Matem\xE1ticas");
  EXPECT_EQ(r.Linea.Totales, "Tot:3.0 Real:3.0 Disp:25.0 ") << "its text leaves 25 of the 30 hours";
  EXPECT_EQ(r.Aula.Totales.substr(0, 9), "Tot:5.5 R");

  CargaPref aula;
  aula.AbrevAula = "A1";
  EXPECT_EQ(CalcularRecuentosPref(aula).AnchoLeyenda, 186) << "a room's legend shows its capacities too";
  CargaPref desconocida;
  desconocida.AbrevProf = "ZZ";
  // An abbreviation that matches no teacher gives empty totals instead of a count.
  EXPECT_TRUE(CalcularRecuentosPref(desconocida).Prof.Totales.empty());
}

class ResumenPagina : public ModeloPrueba {};

// Slot 0 holds 'x', 'p' and '1' in the three groups. Columns are the hour label plus two half-hour
// columns for each of 5 days (11). Rows are 3 headers plus 6 hours (9). Each cell reads
// usable/prohibited over the matching groups, and '.' counts as usable. So Monday's first half of
// hour 1 is 1/1, and its second half, all '.', is 3/0.
TEST_F(ResumenPagina, CountsUsableAndProhibitedHalfHoursOfEveryMatch) {
  const char marcas[] = {'x', 'p', '1'};
  for (int g = 0; g < 3; ++g) {
    Grupos[g].Numero = g;
    std::snprintf(Grupos[g].ABREV, sizeof Grupos[g].ABREV, "G%d", g);
    std::memset(Grupos[g].Cuadro, '.', CASILLAS_SEMANA);
    Grupos[g].Cuadro[0] = marcas[g];
  }
  NumGrupos = 3;
  ResumenPref r = CalcularResumenPref(1, "*", " * ", "*", "*");
  EXPECT_EQ(r.Columnas, 11);
  EXPECT_EQ(r.Filas, 9);
  EXPECT_EQ(r.Celda(1, 0), NombresDias[0]);
  EXPECT_EQ(r.Celda(0, 1), "Hora");
  EXPECT_EQ(r.Celda(1, 1), "") << "whole hours: no halves";
  EXPECT_EQ(r.Celda(2, 2), ".p/xz");
  EXPECT_EQ(r.Celda(0, 3), " 1");
  EXPECT_EQ(r.Celda(1, 3), "1/1") << "'p' usable, 'x' prohibited, a digit neither";
  EXPECT_EQ(r.Celda(2, 3), "3/0");
  EXPECT_EQ(r.Celda(10, 8), "3/0");
  // With only G1 matched, slot 0 holds its 'p' alone.
  EXPECT_EQ(CalcularResumenPref(1, "*", "G1", "*", "*").Celda(1, 3), "1/0");
  MediasHoras = 1;
  r = CalcularResumenPref(1, "*", "*", "*", "*");
  EXPECT_EQ(r.Celda(1, 1), "1\xAA/2");
  EXPECT_EQ(r.Celda(2, 1), "2\xAA/2");
}

}  // namespace
