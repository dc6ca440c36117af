// The data-set checks before a generation: their order, result and figures, and the
// warnings section of a new full run.
#include "model/Pruebas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DatosPrueba.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Preparacion.h"
#include "platform/Dialogos.h"

namespace {

// Textos gathers each row's text. With conCabeceras it reads FilasErrores(), which also holds the
// section headings; otherwise it reads Hallazgos(), the findings alone, so tests can check one
// without the other.
std::vector<std::string> Textos(bool conCabeceras = false) {
  std::vector<std::string> t;
  for (const TFilaError& f : conCabeceras ? FilasErrores() : Hallazgos()) t.push_back(f.Texto);
  return t;
}

}  // namespace

// SetUp rebuilds the clean data set, leaves EsPonerTodas at 0 and clears queued dialogs. TearDown
// frees the preparation arrays and the auxiliary lines and removes both installed hooks, so later
// tests use the default renumbering and table reading again.
class PruebasDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    CrearDatosLimpios();
    ClavesPendientes = 1;
    EsPonerTodas = 0;
    LimpiarDialogos();
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    LiberarLineasAux();
    InstalarRenumeradorLineas(nullptr);
    InstalarLectorIdsTabla(nullptr);
    EsPonerTodas = 0;
    LimpiarDialogos();
  }
};

TEST_F(PruebasDatos, DatosLimpiosPermitenGenerar) {
  // The figures checked below live in the preparation arrays, so reserving them has to succeed
  // before Pruebas fills them.
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  EXPECT_EQ(Pruebas(), 1);
  EXPECT_EQ(HayErrores, 0);
  // With no findings the list still holds the main heading and the five section headings, in this
  // order.
  EXPECT_EQ(Textos(true), (std::vector<std::string>{"ERRORES:", "EN NOMBRES DE ASIGNATURAS", "EN ASIGNATURAS",
                                                    "EN GRUPOS: ", "EN PROFESORES: ", "EN AULAS: "}));
  EXPECT_TRUE(PeticionesHechas().empty());  // not a new full run: nothing asked
  EXPECT_EQ(ClavesPendientes, 1);
  // Figures for the ordering and the generator.
  EXPECT_EQ(HorasPorGrupo[0], 6);
  EXPECT_EQ(DisponibleProf[1], 4);
  EXPECT_EQ(HorasPorAula[2], 0);
  EXPECT_EQ(OrdenLineas[1].Linea, 1);
  // Group 0 has 6 class hours over 60 cells, which is where the 6/60 ratio in the warnings test
  // comes from.
  EXPECT_EQ(OrdenLineas[0].Celdas, 60);
  EXPECT_EQ(LineasAux[1].FilaTabla, 2);
  EXPECT_EQ(RatioGrupo[0], 0.0f);  // the ratios come only with the warnings
}

// With no subjects Pruebas returns 0, adds no rows and clears a HayErrores set beforehand. With
// subjects but no lines it returns 0, adds a single message and sets HayErrores.
TEST_F(PruebasDatos, SinAsignaturasOSinLineas) {
  for (int i = 0; i < 3; ++i) NomAsigs[i].Numero = NO_USADO;
  NumNomAsig = 0;
  HayErrores = 1;
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_TRUE(FilasErrores().empty());
  EXPECT_EQ(HayErrores, 0);

  // The clean set is rebuilt, so the second case starts from valid subjects.
  CrearDatosLimpios();
  for (int i = 0; i < 2; ++i) LineasAsig[i].Numero = NO_USADO;
  NumLineasAsig = 0;
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_EQ(Textos(true), (std::vector<std::string>{"ERRORES:", "No hay asignaturas para colocar."}));
  EXPECT_EQ(HayErrores, 1);
}

// Each pass clears the flag; a finding in an early pass still stops the generation.
TEST_F(PruebasDatos, UnErrorEnCualquierPasoImpideGenerar) {
  // A weighting of 0 is below the 1–5 range. The message numbers lines from 1, so index 2 reads as
  // 3.
  NomAsigs[2].POND = 0;
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_EQ(HayErrores, 1);
  EXPECT_EQ(Textos(), (std::vector<std::string>{"Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA 3 (entre 1 y 5)"}));

  CrearDatosLimpios();
  // Room 2 gets the abbreviation already used by another room. The rooms heading sits third from
  // the end, so the finding about room nº 3 closes the list.
  PONER(Aulas[2].ABREV, "A1");
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_EQ(HayErrores, 1);
  const auto filas = Textos(true);
  EXPECT_EQ(filas.back(), "Abreviatura repetida en n\xBA 3");
  EXPECT_EQ(filas[filas.size() - 3], "EN AULAS: ");
}

TEST_F(PruebasDatos, LasFilasSiguenElOrdenQueVeElUsuario) {
  // The line grid sorted the other way round.
  InstalarLectorIdsTabla([](const std::string& tabla) {
    return tabla == "ASIG" ? std::optional<std::vector<int32_t>>(std::vector<int32_t>{1, 0}) : IdsTablaSegunModelo(tabla);
  });
  PONER(LineasAsig[0].AULA0, "ZZ");
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_EQ(Textos(), (std::vector<std::string>{"Aula desconocida en l\xEDnea n\xBA 2"}));
  // The finding's Linea is its row as the user sees it (1), not the model index (0), and the
  // message says nº 2.
  EXPECT_EQ(Hallazgos()[0].Linea, 1);
}

TEST_F(PruebasDatos, EjecucionCompletaPreguntaYRespuestaNo) {
  // EsPonerTodas marks a new full run, which asks one yes/no question. The queued BotonNo answers
  // it, so no warnings section is built and the result is still 1.
  EsPonerTodas = 1;
  EncolarBoton(BotonNo);
  EXPECT_EQ(Pruebas(), 1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, " \xBF HACER COMPROBACIONES ? ");
  EXPECT_EQ(PeticionesHechas()[0].botones, BotonSi | BotonNo);
  for (const std::string& t : Textos(true)) EXPECT_NE(t, "ADVERTENCIAS");
}

TEST_F(PruebasDatos, EjecucionCompletaConAdvertenciasSinErrores) {
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  EsPonerTodas = 1;
  // Answering yes appends the ADVERTENCIAS heading and computes the ratios: 6 hours over 60 free
  // cells.
  EncolarBoton(BotonSi);
  EXPECT_EQ(Pruebas(), 1);
  EXPECT_EQ(Textos(true).back(), "ADVERTENCIAS");
  EXPECT_FLOAT_EQ(RatioGrupo[0], 6.0f / 60.0f);
}

TEST_F(PruebasDatos, UnaAdvertenciaImpideGenerar) {
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  // Group 1A may only be taught in Monday's first two hours.
  for (int c = 4; c < 60; ++c) Grupos[0].Cuadro[c] = 'x';
  EsPonerTodas = 1;
  EncolarBoton(BotonSi);
  EXPECT_EQ(Pruebas(), 0);
  EXPECT_EQ(HayErrores, 1);
  const auto h = Hallazgos();
  // On failure the first text is printed to show which warning appeared instead.
  ASSERT_EQ(h.size(), 3u) << Textos()[0];
  EXPECT_EQ(h[0].Texto, "N\xBA de huecos menor que n\xBA de horas de clase en grupo:  1A");
  EXPECT_EQ(h[0].Tabla, "GRUPOS");
  EXPECT_EQ(h[0].Linea, 0);
  EXPECT_EQ(h[1].Texto, "N\xBA de huecos insuficiente para asig. n\xBA  1");
  EXPECT_EQ(h[1].Tabla, "ASIG");
  EXPECT_EQ(h[2].Texto, "N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo  1A");
  EXPECT_FLOAT_EQ(RatioGrupo[0], 6.0f / 4.0f);
}
