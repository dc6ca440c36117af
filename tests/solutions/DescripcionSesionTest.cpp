// Session and free-text descriptions of the status line, the check of typed names and the
// search of the session they describe.
#include <cstring>

#include "generation/EscuelaPrueba.h"
#include "model/TextosLibres.h"
#include "platform/Dialogos.h"
#include "solutions/DescripcionSesion.h"

namespace {

// Fixture that catches the two texts the description sends to its display hook: the status line in
// estado and the panel text in panel.
class Descripcion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    // Clearing the dialog requests first means PeticionesHechas holds only the messages raised by
    // the test itself.
    LimpiarDialogos();
    InstalarMostradorDescripcion([this](const std::string& e, const std::string& p) {
      estado = e;
      panel = p;
    });
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("ANA");
    p2 = Profesor("LUIS");
    a1 = Aula("A1");
  }
  void TearDown() override {
    // The hook captures this, so it is removed before the fixture goes away.
    InstalarMostradorDescripcion(nullptr);
    LimpiarDialogos();
    EscuelaPrueba::TearDown();
  }
  // Fills the typed fields as a user would; the whole record is zeroed first so every field not
  // given, such as ProfIndet or Ubicacion, starts empty. An empty duration does not narrow the
  // search.
  static void Teclear(const char* asig, const char* grupo, const char* prof, const char* aula, const char* largo = "") {
    std::memset(&TextosSesion, 0, sizeof TextosSesion);
    std::strcpy(TextosSesion.Asig, asig);
    std::strcpy(TextosSesion.Grupo, grupo);
    std::strcpy(TextosSesion.Prof, prof);
    std::strcpy(TextosSesion.Aula, aula);
    std::strcpy(TextosSesion.Duracion, largo);
  }
  int mat, g1, g2, p1, p2, a1;
  std::string estado, panel;
};

TEST_F(Descripcion, UnaSesionSeDescribeConSusMarcasLargoYLugar) {
  MediasHoras = 1;
  // With an open teacher, the chosen one fills Prof, ProfIndet gets "*", and the real one follows
  // in parentheses.
  int s = Sesion(Linea(mat, g1, INDETERMINADO, a1), 3);  // three half hours
  Sesiones[s].ProfElegido = p1;
  Sesiones[s].ProfReal = p2;
  Sesiones[s].Posicion = 1;  // the second half of Monday's first hour
  Sesiones[s].Tipo = 'G';
  DescribirSesion(s);
  // Three half hours are written as one and a half.
  EXPECT_STREQ(TextosSesion.Duracion, "1\xBD");
  EXPECT_STREQ(TextosSesion.Prof, "ANA");
  EXPECT_STREQ(TextosSesion.ProfIndet, "*");
  EXPECT_STREQ(TextosSesion.Ubicacion, "D\xED" "a: 1, Hora: 1.5");
  EXPECT_EQ(TextosSesion.Posicion, 1);
  EXPECT_EQ(SesionAlmacenada, s);
  EXPECT_EQ(estado, "Asig: MAT  Grup: 1A  Prof: ANA(LUIS)  Aula: A1  Ses: 1\xBD  Tipo: G (D\xED" "a: 1, Hora: 1.5)");
  EXPECT_EQ(panel, "MAT 1A ANA(LUIS) A1  1\xBD  G  \nD\xED" "a: 1, Hora: 1.5");
  // A negative position means unplaced.
  Sesiones[s].Posicion = -1;
  DescribirSesion(s);
  EXPECT_STREQ(TextosSesion.Ubicacion, "Sin colocar");

  // An index of -1 empties the texts and both displayed strings, and resets the stored position to
  // -1.
  DescribirSesion(-1);
  EXPECT_EQ(estado, "");
  EXPECT_EQ(panel, "");
  EXPECT_EQ(TextosSesion.Posicion, -1);
  EXPECT_STREQ(TextosSesion.Asig, "");
}

TEST_F(Descripcion, UnTextoLibreColocadoSeDescribeYUnoSinColocarNo) {
  int t = NuevoTextoLibre();
  TextosLibres[t].Casilla = 14;  // Tuesday, hour 2
  TextosLibres[t].Grupo = g2;
  std::strcpy(TextosLibres[t].Textos[0], "Guardia");
  DescribirTexto(t);
  EXPECT_EQ(SesionAlmacenada, -1);
  EXPECT_EQ(TextoAlmacenado.Casilla, 14);
  // An empty teacher and room still appear with their labels.
  EXPECT_EQ(estado, "Grup: 1B  Prof:   Aula:   Texto: Guardia  (D\xED" "a: 2, Hora: 2.0)  ");
  TextosLibres[t].Casilla = -1;
  DescribirTexto(t);
  EXPECT_EQ(estado, "");
}

TEST_F(Descripcion, LosNombresTecleadosSeCompruebanEnOrden) {
  int32_t asig, grupo, prof, aula;
  struct Caso {
    const char *asig, *grupo, *prof, *aula, *mensaje;
  };
  const Caso errores[] = {
      {"", "1A", "", "", "Se debe escribir un nombre de asignatura."},
      {"mat", "", "", "", "Asignatura desconocida."},  // subjects compare case and all
      {"MAT", "3C", "", "", "Grupo desconocido."},
      {"MAT", "", "PEPE", "", "Profesor desconocido."},
      {"MAT", "", "", "Z9", "Aula desconocida."},
  };
  // Each call fails on its first wrong name, returns 1 and raises exactly one message.
  for (const Caso& c : errores) {
    LimpiarDialogos();
    Teclear(c.asig, c.grupo, c.prof, c.aula);
    EXPECT_EQ(ValidarNombres(asig, grupo, prof, aula), 1) << c.mensaje;
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, c.mensaje);
  }
  // A pattern of several groups gives INDETERMINADO and an empty teacher gives NO_USADO; neither
  // is an error.
  Teclear("MAT", "1*", "", "A1");
  EXPECT_EQ(ValidarNombres(asig, grupo, prof, aula), 0);
  EXPECT_EQ(asig, mat);
  EXPECT_EQ(grupo, INDETERMINADO);  // a pattern of several groups
  EXPECT_EQ(prof, NO_USADO);        // none typed: any
  EXPECT_EQ(aula, a1);
}

TEST_F(Descripcion, LocalizarPrefiereLaNoColocadaDesdeElPrincipioYLuegoDaLaVuelta) {
  int colocada = Sesion(Linea(mat, g1, p1, a1));
  Sesiones[colocada].Posicion = 0;
  int libre = Sesion(Linea(mat, g1, p1, a1));
  int otroGrupo = Sesion(Linea(mat, g2, p1, a1));
  int doble = Sesion(Linea(mat, g1, p1, a1), 2);
  Teclear("MAT", "1A", "ANA", "");
  // The search starts at the given index and skips the placed session first: from 0 it gives the
  // unplaced one, from libre + 1 it passes the other group and stops at the two-hour session.
  EXPECT_EQ(LocalizarSesion(0), libre);
  EXPECT_EQ(LocalizarSesion(libre + 1), doble);
  // Past both units of doble no unplaced match is left, so it wraps around and returns the placed
  // one.
  EXPECT_EQ(LocalizarSesion(doble + 2), colocada);  // round to the beginning
  Teclear("MAT", "1A", "ANA", "", "2");
  // Typing the duration "2" selects the two-hour session directly.
  EXPECT_EQ(LocalizarSesion(0), doble);
  Teclear("MAT", "1B", "LUIS", "");
  LimpiarDialogos();
  // No session has LUIS with 1B and MAT, so the search fails, raises one message and marks the
  // location unknown.
  EXPECT_EQ(LocalizarSesion(0), -1);
  EXPECT_EQ(SesionAlmacenada, -1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Esta sesi\xF3n no existe en los datos");
  EXPECT_STREQ(TextosSesion.Ubicacion, "Sesi\xF3n desconocida");
  // The next session of the same subject and group after one.
  EXPECT_EQ(UbicacionSesion(colocada), libre);
  EXPECT_EQ(UbicacionSesion(libre), doble);
  EXPECT_EQ(UbicacionSesion(otroGrupo), otroGrupo);  // only itself
  EXPECT_STREQ(TextosSesion.Ubicacion, "Sin colocar");
}

TEST_F(Descripcion, UnAulaAbiertaSeBuscaPorSuPatronYSeEligeAlHallarla) {
  int lab = Aula("LAB2");
  int s = Sesion(Linea(mat, g1, p1, INDETERMINADO, {"LAB*"}), 2);
  Teclear("MAT", "1A", "ANA", "LAB2");
  // LAB2 fits the pattern LAB*, and finding the session sets the chosen room on both of its units.
  EXPECT_EQ(LocalizarSesion(0), s);
  EXPECT_EQ(Sesiones[s].AulaElegida, lab);
  EXPECT_EQ(Sesiones[s + 1].AulaElegida, lab);
  // An open teacher is found by the teacher the generator chose.
  int abierta = Sesion(Linea(mat, g2, INDETERMINADO, a1));
  Sesiones[abierta].ProfElegido = p2;
  Teclear("MAT", "1B", "LUIS", "");
  EXPECT_EQ(LocalizarSesion(0), abierta);
}

}  // namespace
