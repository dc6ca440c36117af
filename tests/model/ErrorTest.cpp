// The errors table's row rules, and the checks' conventions that do not depend on one fault.
#include "model/Error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/DatosPrueba.h"
#include "model/Globales.h"
#include "model/PruebasAsig.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"
#include "model/Traduccion.h"
#include "support/TestSupport.h"

class ErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { CrearDatosLimpios(); }
  LineasAuxPrueba aux_;
};

TEST_F(ErrorTest, SoloLasFilasConLineaLevantanLaMarca) {
  AnadirError("EN GRUPOS: ", "GRUPOS", -1, -1);
  EXPECT_EQ(HayErrores, 0);
  AnadirError("Grupo n\xBA 1 sin nivel", "GRUPOS", 0, -1);
  EXPECT_EQ(HayErrores, 1);
  VaciarTablaErrores();
  EXPECT_EQ(HayErrores, 0);
  EXPECT_TRUE(FilasErrores().empty());
}

TEST_F(ErrorTest, ErroresEnTablasPorCualquierFilaDeLineasSalvoSuCabecera) {
  std::snprintf(TextoTraducido, sizeof TextoTraducido, "EN ASIGNATURAS");
  AnadirError(TextoTraducido, "ASIG", -1, -1);  // the caller's text is the shared buffer itself
  EXPECT_EQ(ErroresEnTablas, 0);
  AnadirError("EN ASIGNATURAS", "ASIGPROF", 3, 0);
  EXPECT_EQ(ErroresEnTablas, 0);
  std::snprintf(TextoTraducido, sizeof TextoTraducido, "otra cosa");
  AnadirError(TextoTraducido, "ASIG", -1, -1);
  EXPECT_EQ(ErroresEnTablas, 1);
  EXPECT_STREQ(TextoTraducido, "EN ASIGNATURAS");
}

TEST_F(ErrorTest, ElTextoSeGuardaCortadoA100Caracteres) {
  AnadirError(std::string(150, 'x').c_str(), "", -1, -1);
  ASSERT_EQ(FilasErrores().size(), 1u);
  EXPECT_EQ(FilasErrores()[0].Texto, std::string(100, 'x'));
}

// A record the table does not show has no row to cite; its finding must still stop a
// generation.
TEST_F(ErrorTest, UnRegistroSinFilaSigueSiendoUnError) {
  InstalarLectorIdsTabla([](const std::string&) { return std::vector<int32_t>{0, 1}; });
  for (int32_t& n : LineaNomAsg) n = 0;
  NomAsigs[2].POND = 0;
  HayErrores = 0;
  ComprobarNomAsg();
  ASSERT_EQ(Hallazgos().size(), 1u);
  EXPECT_EQ(Hallazgos()[0].Linea, -1);
  EXPECT_EQ(HayErrores, 1);
  InstalarLectorIdsTabla(nullptr);
}

// Rows follow the grid's order, not the records'.
TEST_F(ErrorTest, LasFilasSiguenElOrdenDeLaRejilla) {
  InstalarLectorIdsTabla([](const std::string& tabla) -> std::optional<std::vector<int32_t>> {
    if (tabla == "ASIG") return std::vector<int32_t>{1, 0};
    return std::vector<int32_t>{2, 1, 0};
  });
  PONER(LineasAsig[0].GRUP, "9Z");
  Grupos[2].NIVEL[0] = 0;
  ComprobarAsig();
  ComprobarEntidades("Grup", -1);
  const auto h = Hallazgos();
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].Texto, "Grupo desconocido en l\xEDnea n\xBA 2");
  EXPECT_EQ(h[0].Linea, 1);
  EXPECT_EQ(h[1].Texto, "Grupo n\xBA 1 sin nivel");
  EXPECT_EQ(h[1].Linea, 0);
  InstalarLectorIdsTabla(nullptr);
}

TEST_F(ErrorTest, ComprobarEntidadesCasosLimite) {
  EXPECT_EQ(ComprobarEntidades("Otra", -1), 1);
  EXPECT_TRUE(FilasErrores().empty());

  // A kind whose table has no rows: no header, result 0.
  for (int i = 0; i < 3; ++i) Aulas[i].Numero = NO_USADO;
  EXPECT_EQ(ComprobarEntidades("aula", -1), 0);
  EXPECT_TRUE(FilasErrores().empty());

  // While the tables are rewritten the checks are off.
  ValidacionActiva = 0;
  Profesores[2].ABREV[0] = 0;
  EXPECT_EQ(ComprobarEntidades("Prof", -1), 0);
  EXPECT_TRUE(FilasErrores().empty());
  ValidacionActiva = 1;

  // With open teachers the table shows the placeholder row first: every row moves down one.
  ProfIndet = 1;
  Profesores[0].ABREV[0] = 0;
  HayErrores = 1;  // a finding of an earlier pass does not count here
  EXPECT_EQ(ComprobarEntidades("pROF", -1), 1);
  auto h = Hallazgos();
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].Texto, "N\xBA 2 sin abreviatura");
  EXPECT_EQ(h[0].Linea, 1);
  EXPECT_EQ(h[1].Linea, 3);

  VaciarTablaErrores();
  ProfIndet = 0;
  PONER(Profesores[0].ABREV, "P1");
  PONER(Profesores[2].ABREV, "P3");
  HayErrores = 1;  // a finding of an earlier check: the result and the flag are about this
  EXPECT_EQ(ComprobarEntidades("Prof", -1), 0);
  EXPECT_EQ(HayErrores, 0);  // pass only
}

TEST_F(ErrorTest, MarcasIncorrectasSeReparan) {
  for (int c : {0, 7, 59}) Profesores[1].Cuadro[c] = 'q';
  Profesores[1].Cuadro[60] = 'q';  // beyond the 5 x 6 week: not looked at
  Aulas[1].Cuadro[3] = '3';
  ComprobarEntidades("Prof", -1);
  ComprobarEntidades("Aula", -1);
  EXPECT_EQ(Hallazgos().size(), 3u);
  EXPECT_EQ(Profesores[1].Cuadro[7], '.');
  EXPECT_EQ(Profesores[1].Cuadro[60], 'q');
  EXPECT_EQ(Aulas[1].Cuadro[3], '3');
}

// A language file edited by hand may carry a stray '%' or a wrong conversion: the text is
// formatted safely, never read past the values given.
TEST_F(ErrorTest, TraduccionConFormatoRaroNoRompeNada) {
  CarpetaTemporal dir;
  const std::string dirAnterior = DirPrograma;
  DirPrograma = dir.str();
  Idioma = "raro";
  std::ofstream(dir.str() + "/raro.IDI", std::ios::binary)
      << "[Otros]\nSErrPond=%s %n %p %d %d %999999999d 50% de\nSErrGrup=%s%s%s GRUPOS\n";
  AbrirArchivoIdioma();
  NomAsigs[2].POND = 9;
  Grupos[2].GRUPO[0] = 0;
  ComprobarNomAsg();
  ComprobarEntidades("Grup", -1);
  CerrarArchivoIdioma();
  DirPrograma = dirAnterior;
  Idioma = "Castellano";
  const auto& filas = FilasErrores();
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[1].Texto.substr(0, 15), "3 %n %p %d %d %");
  EXPECT_EQ(filas[2].Texto, "%s%s%s GRUPOS ");
}
