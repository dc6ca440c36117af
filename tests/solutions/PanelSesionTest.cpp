// What the session panel and the session editor do to the model: hand reassignments with
// their questions, splitting joined sessions, the rooms free at a session's place, the small
// distribution grid and the free texts typed on their pages.
#include "generation/EscuelaPrueba.h"
#include "model/Distribucion.h"
#include "model/TextosLibres.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "shell/TablasTrabajo.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/DistribucionSesion.h"
#include "solutions/ReasignacionSesion.h"
#include "solutions/TextosLibresPanel.h"
#include "support/TestSupport.h"

namespace {

class PanelSesion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    LimpiarDialogos();
    mat = Asignatura("MAT");
    len = Asignatura("LEN");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("ANA");
    p2 = Profesor("LUIS");
    a1 = Aula("A1");
    a2 = Aula("A2");
  }
  void TearDown() override {
    LimpiarDialogos();
    EscuelaPrueba::TearDown();
  }
  // The labels of the panel for session s: what it has, planned or chosen.
  static TTextosReasignacion Etiquetas(int s) {
    const TSesion& u = Sesiones[s];
    auto abrev = [](const TEntidad* e, int32_t i) { return EsIndiceReal(i) ? LeerCadena(e[i].ABREV) : std::string(); };
    return {abrev(Profesores, u.Prof), abrev(Grupos, u.Grupo), abrev(Aulas, u.Aula)};
  }
  // Two lines taught at once: one column of a normal connection, the two units a ring.
  int Columna(int l1, int l2, int16_t conexion = 5) {
    const int s = Sesion(l1), t = Sesion(l2);
    Sesiones[s].Siguiente = t;
    Sesiones[t].Siguiente = s;
    Sesiones[s].FilaConex = 0;
    Sesiones[t].FilaConex = 1;
    for (int k : {s, t}) Sesiones[k].Conexion = conexion;
    return s;
  }
  int mat, len, g1, g2, p1, p2, a1, a2;
};

TEST_F(PanelSesion, ReasignarProfesorVaATodaLaSesionYSuEtiquetaLaQuitaSoloDeLaUnidad) {
  const int s = Sesion(Linea(mat, g1, p1, a1), 2);
  AplicarReasignacion(s, {"LUIS", "1A", ""}, Etiquetas(s));
  EXPECT_EQ(Sesiones[s].ProfReal, p2);
  EXPECT_EQ(Sesiones[s + 1].ProfReal, p2);
  EXPECT_EQ(Sesiones[s].GrupoReal, NO_USADO);
  EXPECT_EQ(SolucionModificada, 1);
  // The planned teacher typed again: this unit's reassignment goes, the other keeps its own.
  AplicarReasignacion(s, {"ANA", "1A", ""}, Etiquetas(s));
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(Sesiones[s + 1].ProfReal, p2);
  // An emptied look-up clears it on every unit of the session.
  AplicarReasignacion(s + 1, {"", "1A", ""}, Etiquetas(s + 1));
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(Sesiones[s + 1].ProfReal, NO_USADO);
  // A pattern counts as no reassignment; an unknown name clears it.
  AplicarReasignacion(s, {"L*", "1A", ""}, Etiquetas(s));
  EXPECT_EQ(Sesiones[s].ProfReal, INDETERMINADO);
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(PanelSesion, UnaUnidadDelAnilloQueYaTieneLaEntidadSePreguntaYNoDetiene) {
  // Column of two lines: MAT 1A by ANA in A1, LEN 1B by LUIS in A2.
  const int s = Columna(Linea(mat, g1, p1, a1), Linea(len, g2, p2, a2));
  EncolarBoton(BotonNo);
  AplicarReasignacion(s, {"LUIS", "1B", "A2"}, Etiquetas(s));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto,
            "El profesor reasignado tiene LEN del grupo 1B en esa misma sesi\xF3n.\n \xBF" "Efectuar el cambio?.");
  EXPECT_STREQ(TextosSesion.Grupo, "1B");  // the names of the question stay for a search
  // "No": nothing of the teacher, and the group and room steps never ran.
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(Sesiones[s].GrupoReal, NO_USADO);
  EXPECT_EQ(Sesiones[s].AulaReal, NO_USADO);

  LimpiarDialogos();
  EncolarBoton(BotonSi);  // teacher
  EncolarBoton(BotonSi);  // group
  EncolarBoton(BotonNo);  // room
  AplicarReasignacion(s, {"LUIS", "1B", "A2"}, Etiquetas(s));
  EXPECT_EQ(PeticionesHechas().size(), 3u);
  EXPECT_EQ(Sesiones[s].ProfReal, p2);
  EXPECT_EQ(Sesiones[s].GrupoReal, g2);
  EXPECT_EQ(Sesiones[s].AulaReal, NO_USADO);
  EXPECT_EQ(Sesiones[s + 1].ProfReal, NO_USADO);  // the other line is not of this session
}

TEST_F(PanelSesion, LaAulaVaALasUnidadesDelMismoProfesorYElEditorSoloReasignaSinColocar) {
  // The room follows S's teacher through the column: both lines taught by ANA.
  const int s = Columna(Linea(mat, g1, p1, a1), Linea(len, g2, p1, a1));
  AplicarReasignacion(s, {"ANA", "1A", "A2"}, Etiquetas(s));
  EXPECT_EQ(Sesiones[s].AulaReal, a2);
  EXPECT_EQ(Sesiones[s + 1].AulaReal, a2);
  // An empty room look-up clears only S's own room in the panel, every one in the editor.
  AplicarReasignacion(s, {"ANA", "1A", ""}, Etiquetas(s));
  EXPECT_EQ(Sesiones[s].AulaReal, NO_USADO);
  EXPECT_EQ(Sesiones[s + 1].AulaReal, a2);
  AplicarReasignacion(s, {"ANA", "1A", ""}, Etiquetas(s), true, " G ");
  EXPECT_EQ(Sesiones[s + 1].AulaReal, NO_USADO);
  EXPECT_STREQ(TextosSesion.Tipo, "G");
  // The editor leaves a placed session alone.
  Poner(s, 0);
  AplicarReasignacion(s, {"LUIS", "1A", "A2"}, Etiquetas(s), true);
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(Sesiones[s].AulaReal, NO_USADO);
}

TEST_F(PanelSesion, DisgregarHaceSesionesDeUnaUnidad) {
  const int s = Sesion(Linea(mat, g1, p1, a1), 3);
  Poner(s, 0);
  DisgregarSesion(s + 1);
  for (int k = s; k < s + 3; ++k) {
    EXPECT_EQ(Sesiones[k].Siguiente, k);
    EXPECT_EQ(Sesiones[k].NumUnidades, 1);
    EXPECT_EQ(Sesiones[k].OrdenUnidad, 0);
    EXPECT_EQ(Sesiones[k].Disgregada, 1);
    EXPECT_EQ(Sesiones[k].GrupoUnidades, NO_USADO);
  }
  EXPECT_EQ(Sesiones[s + 2].Posicion, 4);  // nothing moves

  // In a normal connection each column becomes a ring of its own, and its cells follow.
  const int c1 = Columna(Linea(mat, g1, p1, a1), Linea(len, g2, p2, a2));
  const int c2 = Columna(LineasAsig[Sesiones[c1].Linea].Numero, Sesiones[c1 + 1].Linea);
  for (int k : {c1, c1 + 1, c2, c2 + 1}) {
    Sesiones[k].NumUnidades = 2;
    Sesiones[k].ColumnaConex = static_cast<uint8_t>(k >= c2);
    Sesiones[k].OrdenUnidad = static_cast<int16_t>(k >= c2);
    Sesiones[k].Desfase = 3;
  }
  Sesiones[c1].Siguiente = c2;  // the two columns tied into one ring
  TConexion& con = Conexiones[5];
  con.Filas = 2;
  con.Columnas = 2;
  con.Celdas() = new TCeldaDistrib[3 * 2];
  for (int f = 0; f < 3; ++f)
    for (int k = 0; k < 2; ++k) {
      IniciaCelda(ObtenerCeldaDistrib(5, f, k));
      ObtenerCeldaDistrib(5, f, k)->Linea = f < 2 ? Sesiones[c1 + f].Linea : NO_USADO;
      ObtenerCeldaDistrib(5, f, k)->NumUnidades = 2;
      ObtenerCeldaDistrib(5, f, k)->Desfase = 3;
    }
  DisgregarSesion(c2 + 1);
  EXPECT_EQ(Sesiones[c1].Siguiente, c1 + 1);
  EXPECT_EQ(Sesiones[c1 + 1].Siguiente, c1);
  EXPECT_EQ(Sesiones[c2].Siguiente, c2 + 1);
  EXPECT_EQ(Sesiones[c2 + 1].Siguiente, c2);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 1, 1)->NumUnidades, 1);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 1, 1)->Desfase, 0);
  // The editor writes only the shape, and keeps the offsets.
  ObtenerCeldaDistrib(5, 0, 0)->Desfase = 3;
  DisgregarSesion(c1, true);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 0)->Desfase, 3);

  // A session of a flexible connection alone is left as it is.
  const int f = Sesion(Linea(len, g1, p2, a2), 2);
  Sesiones[f].ConexionFlex = Sesiones[f + 1].ConexionFlex = 7;
  DisgregarSesion(f);
  EXPECT_EQ(Sesiones[f].NumUnidades, 2);
}

TEST_F(PanelSesion, AulasLibresEnTodoElTramoYDentroDeSuCapacidad) {
  const int a3 = Aula("A3"), a4 = Aula("A4");
  Rejilla(Aulas[a3].Cuadro, 0, CASILLAS_SEMANA, '2');  // two sessions at once
  Rejilla(Aulas[a4].Cuadro, 0, CASILLAS_SEMANA, 'z');  // takes none
  const int s = Sesion(Linea(mat, g1, p1, a1), 2);
  Poner(s, 0);
  Poner(Sesion(Linea(len, g2, p2, a2)), 2);  // A2 busy in the second hour
  Poner(Sesion(Linea(len, g2, p2, a3)), 0);  // A3 holds one of its two
  EXPECT_EQ(AulasLibresSesion(s), (std::vector<int32_t>{a3}));  // A1 is the session's own place
  EXPECT_EQ(AulasLibresSesion(s + 1), (std::vector<int32_t>{a3}));
  EXPECT_EQ(AulasLibres(-1, 2, 2), (std::vector<int32_t>{a1, a2, a3, a4}));

  CarpetaTemporal carpeta;
  Tabla lista;
  AbrirTablaCreandola(lista, EstructuraSTOcup(), carpeta.str(), "TablaSTOcup");
  RellenarAulasOcupadas(lista, AulasLibresSesion(s));
  std::vector<std::string> orden;
  for (lista.Primero(); !lista.Eof(); lista.Siguiente())
    orden.push_back(SinBlancos(lista.Campo("ABREV").Texto()) + SinBlancos(lista.Campo("OCUP").Texto()));
  EXPECT_EQ(orden, (std::vector<std::string>{"A3", "A1X", "A2X", "A4X"}));
  lista.Cerrar();
}

TEST_F(PanelSesion, RejillaDeDistribucionDeUnaSesionSinConexion) {
  NomAsigs[mat].COLORFONDO = 0x00FF00;
  NomAsigs[mat].COLORFUENT = 0x0000FF;
  const int l = Linea(mat, g1, p1, a1);
  PonerCadena(LineasAsig[l].NHORAS, "3");
  const int s = Sesion(l, 3);
  Poner(s, 0);
  Sesion(Linea(len, g1, p1, a1));
  MostrarConexionSesion(s);
  EXPECT_EQ(ConexionMostrada, NO_USADO);
  int32_t filas, columnas;
  TamanoRejillaConexion(s, filas, columnas);
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(columnas, 3);
  for (int k = 0; k < 3; ++k) {
    const TCeldaConexion c = CeldaConexion(s, k, 0);
    EXPECT_EQ(c.Fondo, 0x00FF00u);
    EXPECT_EQ(c.Tinta, 0x0000FFu);
    EXPECT_EQ(c.Texto, "MA");
    EXPECT_EQ(c.Unida, k < 2);
    EXPECT_TRUE(c.Colocada);
  }
  EXPECT_EQ(SesionDeCeldaConexion(s, 2, 0), s + 2);
  EXPECT_EQ(SesionDeCeldaConexion(s, 3, 0), -1);
  // After splitting, the columns no longer join.
  DisgregarSesion(s);
  EXPECT_FALSE(CeldaConexion(s, 0, 0).Unida);
}

TEST_F(PanelSesion, RejillaDeDistribucionDeUnaConexion) {
  const int s = Columna(Linea(mat, g1, p1, a1), Linea(len, g2, p2, a2));
  Poner(s, 0);
  TConexion& con = Conexiones[5];
  con.Filas = 2;
  con.Columnas = 4;
  con.Celdas() = new TCeldaDistrib[3 * 4];
  for (int f = 0; f < 3; ++f)
    for (int k = 0; k < 4; ++k) IniciaCelda(ObtenerCeldaDistrib(5, f, k));
  for (int f = 0; f < 2; ++f) ObtenerCeldaDistrib(5, f, 1)->Linea = Sesiones[s + f].Linea;
  for (int k : {0, 1}) Sesiones[s + k].ColumnaConex = 1;
  ObtenerCeldaDistrib(5, 2, 0)->Unidad = 1;
  ObtenerCeldaDistrib(5, 2, 1)->Unidad = 1;
  ObtenerCeldaDistrib(5, 2, 2)->Unidad = 2;
  MostrarConexionSesion(s);
  EXPECT_EQ(ConexionMostrada, 5);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 1, 1)->Sesion, s + 1);
  int32_t filas, columnas;
  TamanoRejillaConexion(s, filas, columnas);
  EXPECT_EQ(filas, 3);
  EXPECT_EQ(columnas, 2);  // up to the last column holding a line
  // The summary row: blocks white and black by their number, a column without one grey.
  EXPECT_TRUE(CeldaConexion(s, 0, 0).Resumen);
  EXPECT_EQ(CeldaConexion(s, 0, 0).Fondo, 0xFFFFFFu);
  EXPECT_TRUE(CeldaConexion(s, 0, 0).Unida);
  EXPECT_EQ(CeldaConexion(s, 2, 0).Fondo, 0u);
  EXPECT_EQ(CeldaConexion(s, 3, 0).Fondo, 0x808080u);
  EXPECT_EQ(CeldaConexion(s, 1, 2).Texto, "LE");
  EXPECT_TRUE(CeldaConexion(s, 1, 2).Colocada);
  EXPECT_EQ(SesionDeCeldaConexion(s, 1, 2), s + 1);
  EXPECT_EQ(SesionDeCeldaConexion(s, 1, 0), -1);
  EXPECT_EQ(SesionDeCeldaConexion(s, 0, 1), -1);
}

TEST_F(PanelSesion, TextoLibreSoloDelGrupoSePoneYSinNadieSeQuita) {
  const int t = NuevoTextoLibre();
  TTextoTecleado texto;
  texto.Lineas[0] = "Guardia de patio con un texto demasiado largo";
  texto.Grupo = "1B";
  int32_t prof, grupo, aula;
  ASSERT_TRUE(EntidadesTexto(texto, prof, grupo, aula));
  PonerTextoLibre(t, 14, texto, prof, grupo, aula);
  EXPECT_EQ(TextosLibres[t].Casilla, 14);
  EXPECT_EQ(TextosLibres[t].Grupo, g2);
  EXPECT_EQ(TextosLibres[t].Prof, NO_USADO);
  EXPECT_EQ(LeerCadena(TextosLibres[t].Textos[0]).size(), 25u);
  EXPECT_EQ(BuscarTextoLibre(1, 2, Grupos, g2), t);

  texto.Grupo.clear();
  ASSERT_TRUE(EntidadesTexto(texto, prof, grupo, aula));
  PonerTextoLibre(t, 14, texto, prof, grupo, aula);
  EXPECT_EQ(TextosLibres[t].Casilla, -1);

  // A name that is no record, or a pattern, is refused with a message.
  for (const char* nombre : {"NADIE", "A*"}) {
    LimpiarDialogos();
    texto.Prof = nombre;
    EXPECT_FALSE(EntidadesTexto(texto, prof, grupo, aula));
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, "Profesor desconocido");
  }
}

TEST_F(PanelSesion, LasLineasTecleadasSeRecuerdanUnaVez) {
  CarpetaTemporal carpeta;
  Tabla lista;
  AbrirTablaCreandola(lista, EstructuraTextosCelda(), carpeta.str(), "TablaTextosCelda");
  lista.EstablecerIndice("TEXTO");
  for (const char* t : {"Guardia", "Guardia", "", "Guar", "Biblioteca"}) RecordarTextoCelda(lista, t);
  std::vector<std::string> textos;
  for (lista.Primero(); !lista.Eof(); lista.Siguiente()) textos.push_back(SinBlancos(lista.Campo("TEXTO").Texto()));
  EXPECT_EQ(textos, (std::vector<std::string>{"Biblioteca", "Guar", "Guardia"}));
  lista.Cerrar();
}

}  // namespace
