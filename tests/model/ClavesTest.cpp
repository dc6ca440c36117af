// Key resolution: what every text a user can type into a line resolves to.
#include "model/Claves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ClavesPrueba.h"
#include "model/Busquedas.h"
#include "platform/Estado.h"

namespace {

// Reads each byte as signed char, so negative codes such as -32 stay negative instead of becoming
// 224; the loop stops at the first zero byte, so the vector holds only the codes before the
// terminator.
std::vector<int> Codigos(const char* codigos) {
  std::vector<int> r;
  for (int k = 0; codigos[k] != 0; k++) r.push_back(static_cast<signed char>(codigos[k]));
  return r;
}

const std::string kLargo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // longer than every field

}  // namespace

// Ten lines are typed in table order and resolved by a single AsignaClav call, so case i is
// checked against LineasAsig[i] and LineasAux[i]; this relies on the cleared model handing out
// line indices from 0 upwards.
TEST_F(ClavesPrueba, TablaDeTextosDeLinea) {
  Asignatura("MAT");
  Asignatura("ABCDEFGHIJ");  // a full 10-character abbreviation
  Grupo("1A");
  Profesor("PEPE");
  Profesor("PACO");
  Aula("A1");
  Aula("A2");

  // Expected results per line: the four indices (NO_USADO for an unknown or empty name,
  // INDETERMINADO for a '*' pattern), the code bytes, and the connected-session and group counts;
  // "22(11)" gives six codes, four connected sessions and three groups.
  struct Caso {
    std::string asig, grup, prof, aula, sesi, sesicon;
    int idxAsig, idxGrupo, idxProf, idxAula;
    std::vector<int> codigosSesi, codigosConex;
    int sesionesConex, gruposConex;
  } casos[] = {
      {"MAT", "1A", "PEPE", "A1", "2 2 1", "", 0, 0, 0, 0, {4, -32, 4, -32, 2}, {}, 0, 0},
      {"MAT", "1A", "PACO", "A2", "2\xBD" "1", "22(11)", 0, 0, 1, 1, {5, 2}, {4, 4, '(', 2, 2, ')'}, 4, 3},
      {"XX", "ZZ", "NADIE", "B9", "", "", NO_USADO, NO_USADO, NO_USADO, NO_USADO, {}, {}, 0, 0},
      {"", "", "", "", "", "", NO_USADO, NO_USADO, NO_USADO, NO_USADO, {}, {}, 0, 0},
      {"MAT", "1A", "*", "*", "3", ".1", 0, 0, INDETERMINADO, INDETERMINADO, {6}, {'.', 2}, 1, 1},
      {"MAT", "1A", "PA*", "", "\xBD", "", 0, 0, INDETERMINADO, NO_USADO, {26}, {}, 0, 0},  // a lone half sign
      {"MAT", "1A", "*CO", "A*", "", "", 0, 0, INDETERMINADO, INDETERMINADO, {}, {}, 0, 0},
      // Past the width: the field keeps its first bytes without a terminator.
      {kLargo, kLargo, kLargo, kLargo, std::string(40, '1'), std::string(40, '2'), NO_USADO, NO_USADO, NO_USADO,
       NO_USADO, std::vector<int>(14, 2), std::vector<int>(28, 4), 28, 28},
      {"ABCDEFGHIJ", "1A", "PEPE", "A1", "(1.1)", "((11)1)", 1, 0, 0, 0, {'(', 2, '.', 2, ')'},
       {'(', '(', 2, 2, ')', 2, ')'}, 3, 2},
      {"MAT", "1A", "PEPE", "A1", "0", "1.", 0, 0, 0, 0, {}, {2, '.'}, 1, 1},
  };
  for (const Caso& c : casos) Linea(c.asig, c.grup, c.prof, c.aula, c.sesi, c.sesicon);
  // SetUp leaves ClavesPendientes at 1, so this call does the full resolution; 1 means it
  // succeeded.
  ASSERT_EQ(AsignaClav(), 1);
  for (size_t i = 0; i < std::size(casos); i++) {
    const Caso& c = casos[i];
    const TLineaAsig& l = LineasAsig[i];
    const TLineaAux& a = LineasAux[i];
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(l.IdxAsig, c.idxAsig);
    EXPECT_EQ(l.IdxGrupo, c.idxGrupo);
    EXPECT_EQ(l.IdxProf, c.idxProf);
    EXPECT_EQ(l.IdxAula, c.idxAula);
    EXPECT_EQ(Codigos(a.CodigosSesi), c.codigosSesi);
    // NumSesiones is compared with the number of code bytes, separators included, so "2 2 1"
    // counts 5.
    EXPECT_EQ(a.NumSesiones, static_cast<int>(c.codigosSesi.size()));
    EXPECT_EQ(Codigos(a.CodigosConex), c.codigosConex);
    EXPECT_EQ(a.NumSesionesConex, c.sesionesConex);
    EXPECT_EQ(a.GruposConex, c.gruposConex);
  }
  // The '*' and 'PA*' teachers and the '*' and 'A*' rooms raise the open-teacher and open-room
  // flags; no line has a flexible connection, so ConexFlex stays 0.
  EXPECT_EQ(ProfIndet, 1);
  EXPECT_EQ(AulaIndet, 1);
  EXPECT_EQ(AulasAlter, 0);  // '*' alone leaves the room open without alternatives
  EXPECT_EQ(ConexFlex, 0);
  EXPECT_EQ(TextoEstado(), "");
  EXPECT_FALSE(CursorEnEspera());
}

// A line with AULA and AULA1 both filled has no single room, so it resolves to INDETERMINADO and
// sets AulasAlter; a line with only AULA2 filled still resolves to A2, index 1.
TEST_F(ClavesPrueba, VariasAulasYAulaSuelta) {
  Aula("A1");
  Aula("A2");
  const int dos = Linea("M", "G", "P", "A1");
  Escribir(LineasAsig[dos].AULA1, "A2");
  const int suelta = Linea("M", "G", "P");
  Escribir(LineasAsig[suelta].AULA2, "A2");  // not packed to the left: still the line's room
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasAsig[dos].IdxAula, INDETERMINADO);
  EXPECT_EQ(LineasAsig[suelta].IdxAula, 1);
  EXPECT_EQ(AulasAlter, 1);
  EXPECT_EQ(AulaIndet, 1);
}

// With ClavesPendientes at 0 the call reports success but resolves nothing and does not allocate
// the working records that SetUp freed.
TEST_F(ClavesPrueba, SinClavesPendientesNoHaceNada) {
  Asignatura("MAT");
  Linea("MAT", "", "");
  ClavesPendientes = 0;
  EXPECT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasAsig[0].IdxAsig, NO_USADO);
  EXPECT_EQ(LineasAux, nullptr);
}

// An open-teacher line is matched to the LineasAsigProf entry of its subject whose NIVEL and CURSO
// equal its group's: 1A (ESO, 1) picks entry 2 and 2A (ESO, 2) picks entry 1, while entry 0 is of
// another subject. A named teacher or a missing group gives NO_USADO.
TEST_F(ClavesPrueba, LineaProfAsigPorNivelYCurso) {
  const int mat = Asignatura("MAT");
  Grupo("1A", "ESO", "1");
  Grupo("2A", "ESO", "2");
  for (int k = 0; k < 3; k++) {
    TLineaAsigProf& p = LineasAsigProf[k];
    p.Numero = k;
    p.IdxAsig = k == 0 ? mat + 1 : mat;  // the first one is of another subject
    Escribir(p.NIVEL, "ESO");
    Escribir(p.CURSO, k == 2 ? "1" : "2");
  }
  // The entries are written directly, so their count has to be set by hand for the search to see
  // them.
  NumLineasAsigProf = 3;
  const int abierta = Linea("MAT", "1A", "*");
  const int otroCurso = Linea("MAT", "2A", "*");
  const int conProf = Linea("MAT", "1A", "PEPE");
  const int sinGrupo = Linea("MAT", "", "*");
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasAux[abierta].LineaProfAsig, 2);
  EXPECT_EQ(LineasAux[otroCurso].LineaProfAsig, 1);
  EXPECT_EQ(LineasAux[conProf].LineaProfAsig, NO_USADO);
  EXPECT_EQ(LineasAux[sinGrupo].LineaProfAsig, NO_USADO);
}

// LineasConexion[n] counts the lines of connection n and Conexiones[n].Lineas() lists them in line
// order, ended by -1: a and b in 3, only a in the flexible 12. Lines c, d and e appear in neither
// list.
TEST_F(ClavesPrueba, ListasDeConexionesYNumerosFueraDeRango) {
  const int a = Linea("M", "G", "P", "", "2", "2", 3, 12, 1);
  const int b = Linea("M", "G", "P", "", "2", "2", 3);
  const int c = Linea("M", "G", "P", "", "2", "2", 0);     // refused by the line checks
  const int d = Linea("M", "G", "P", "", "2", "2", 1500);  // likewise
  const int e = Linea("M", "G", "P", "", "2", "2", -7, -3, 1);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasConexion[3], 2);
  EXPECT_EQ(LineasConexion[12], 1);
  EXPECT_EQ(LineasConexion[0], 0);
  EXPECT_EQ(Conexiones[3].Lineas()[0], a);
  EXPECT_EQ(Conexiones[3].Lineas()[1], b);
  EXPECT_EQ(Conexiones[3].Lineas()[2], -1);
  EXPECT_EQ(Conexiones[12].Lineas()[0], a);
  EXPECT_EQ(Conexiones[12].Lineas()[1], -1);
  EXPECT_EQ(Conexiones[3].Tipo, CONEX_NORMAL);
  EXPECT_EQ(Conexiones[12].Tipo, CONEX_FLEXIBLE);
  EXPECT_EQ(ConexFlex, 1);
  // CuentaLineasConexion gives the same count as a float, and 0 for an unused connection.
  EXPECT_EQ(CuentaLineasConexion(3), 2.0f);
  EXPECT_EQ(CuentaLineasConexion(5), 0.0f);
  (void)c;
  (void)d;
  (void)e;
}

// 99 lines fit in connection 7; one more, even as a flexible member, makes AsignaClav return 0 and
// raise a single error dialog naming the connection.
TEST_F(ClavesPrueba, CienLineasEnUnaConexionParanLaPreparacion) {
  for (int k = 0; k < 99; k++) Linea("M", "G", "P", "", "2", "2", 7);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasConexion[7], 99);
  EXPECT_EQ(Conexiones[7].Filas, 99);

  Linea("M", "G", "P", "", "2", "2", NO_USADO, 7, 1);  // the 100th, as a flexible member
  EXPECT_EQ(AsignaClav(), 0);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Demasiadas asignaturas conectadas (mas de 100) en conexi\xF3n 7");
  EXPECT_EQ(PeticionesHechas()[0].icono, IconoDialogo::Error);
  // The lists and the matrix of the last good call stay.
  EXPECT_EQ(LineasConexion[7], 99);
  EXPECT_EQ(Conexiones[7].Filas, 99);
  EXPECT_NE(Conexiones[7].Lineas(), nullptr);
  EXPECT_EQ(LineasAux[0].NumSesiones, 0);  // working records cleared
}

// A type set by hand to CONEX_FLEXIBLE_FIJA survives the next resolution instead of being reset to
// CONEX_FLEXIBLE.
TEST_F(ClavesPrueba, ConexionFijadaAManoSigueFijada) {
  Linea("M", "G", "P", "", "2", "2", NO_USADO, 4, 1);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[4].Tipo, CONEX_FLEXIBLE);
  Conexiones[4].Tipo = CONEX_FLEXIBLE_FIJA;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[4].Tipo, CONEX_FLEXIBLE_FIJA);
  EXPECT_EQ(ConexionesPrevias[4].Celdas(), nullptr);  // the copies live only inside a call
}

// SesionesAsigGrupo adds the sessions of every line sharing subject and group: MAT in 1A is 3 from
// "222" plus 2 from "11", so a and b both get 5, while a subject and group with one line gets just
// its own count.
TEST_F(ClavesPrueba, SesionesDeLaAsignaturaEnElGrupo) {
  Asignatura("MAT");
  Asignatura("LEN");
  Grupo("1A");
  Grupo("1B");
  const int a = Linea("MAT", "1A", "P", "", "222");
  const int b = Linea("MAT", "1A", "Q", "", "11");
  const int c = Linea("MAT", "1B", "P", "", "2");
  const int d = Linea("LEN", "1A", "P", "", "2");
  // Connected: two lines of one subject and group whose connected sessions coincide.
  const int e = Linea("LEN", "1B", "P", "", "2222", "22", 9);
  const int f = Linea("LEN", "1B", "Q", "", "222", "222", 9);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasAux[a].SesionesAsigGrupo, 5);
  EXPECT_EQ(LineasAux[b].SesionesAsigGrupo, 5);
  EXPECT_EQ(LineasAux[c].SesionesAsigGrupo, 1);
  EXPECT_EQ(LineasAux[d].SesionesAsigGrupo, 1);
  // Largest connected count (3) plus the sessions outside the connection (2 + 0).
  EXPECT_EQ(LineasAux[e].SesionesAsigGrupo, 5);
  EXPECT_EQ(LineasAux[f].SesionesAsigGrupo, 5);
}

// After LiberarLineasAux the records are gone and ObtenerLineaAux answers nullptr; the next
// AsignaClav allocates them again.
TEST_F(ClavesPrueba, LiberarYVolverAReservar) {
  Linea("M", "", "");
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_NE(LineasAux, nullptr);
  LiberarLineasAux();
  EXPECT_EQ(LineasAux, nullptr);
  EXPECT_EQ(ObtenerLineaAux(0), nullptr);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_NE(ObtenerLineaAux(0), nullptr);
}
