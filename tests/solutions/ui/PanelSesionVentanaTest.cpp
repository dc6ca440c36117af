// The session panel and the session editor over the example school: a click on a timetable
// cell shows its session, its distribution and its free text in the docked panel; the panel
// splits sessions, lists the rooms free at the session's place and puts free texts; the
// editor reassigns an unplaced session and refuses a free text the data set cannot hold.
//
// Pictures for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='PanelSesionVentana.*'
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "generation/ui/VerCamb.h"
#include "model/Busquedas.h"
#include "model/TextosLibres.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/RejillaDatos.h"
#include "shell/Modulo.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/DistribucionSesion.h"
#include "solutions/ReasignacionSesion.h"
#include "solutions/ui/BuscarSesion.h"
#include "solutions/ui/EditarSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/SesionesEnVentana.h"

namespace {

class PanelSesionVentana : public SesionesEnVentana {
 protected:
  // The first placed first unit that `elegir` accepts; -1 none.
  template <typename Elegir>
  static int32_t Buscar(Elegir elegir) {
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      if (LineaReal(Sesiones[s]) && Sesiones[s].OrdenUnidad == 0 && Sesiones[s].Posicion >= 0 && elegir(Sesiones[s]))
        return s;
    return -1;
  }
  // Shows the group's timetable and clicks the slot.
  void PulsarEnGrupo(int32_t grupo, int32_t casilla) {
    Mostrar(v->TabGrupo);
    v->IrAEntidad(VISTA_GRUPO, grupo);
    QApplication::processEvents();
    PulsarCelda(casilla);
  }
  static std::string Texto(QLabel* l) { return ACp1252(l->text()); }
};

TEST_F(PanelSesionVentana, UnClicMuestraLaSesionYSuDistribucionYDisgregarLaParte) {
  const int32_t s = Buscar([](const TSesion& u) { return u.NumUnidades == 2 && u.Conexion == NO_USADO; });
  ASSERT_GE(s, 0);
  const TSesion& u = Sesiones[s];
  PulsarEnGrupo(u.Grupo, u.Posicion);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(SesionEditada, s);
  EXPECT_EQ(Texto(p->labNomAsg), LeerCadena(NomAsigs[u.Asig].ABREV));
  EXPECT_EQ(Texto(p->labGrup), LeerCadena(Grupos[u.Grupo].ABREV));
  EXPECT_EQ(Texto(p->labses), "Sesi\xF3n actual - Duraci\xF3n : 2");
  EXPECT_EQ(Texto(p->labdh), TextoUbicacion(u.Posicion));
  EXPECT_NE(Texto(p->labHoras).find("Grupo: " + LeerCadena(Grupos[u.Grupo].ABREV)), std::string::npos);
  // The grid has a column for each unit of the line.
  EXPECT_TRUE(p->DGConex->isVisible());
  EXPECT_EQ(p->DGConex->Columnas(), HorasAMedias(LineasAsig[u.Linea].NHORAS) / 2);
  EXPECT_TRUE(p->BDisgregar->isEnabled());
  EXPECT_TRUE(p->BQuitar->isEnabled());
  Capturar(MainForm, "panel-sesion");

  p->BDisgregar->click();
  EXPECT_EQ(Sesiones[s].NumUnidades, 1);
  EXPECT_EQ(Sesiones[s + 1].Siguiente, s + 1);
  EXPECT_EQ(Sesiones[s + 1].Posicion, u.Posicion + 2);  // nothing moved
  EXPECT_EQ(Texto(p->labses), "Sesi\xF3n actual disgregada - Duraci\xF3n : 1");
  EXPECT_FALSE(p->BDisgregar->isEnabled());
}

TEST_F(PanelSesionVentana, LaRejillaDeUnaConexionMuestraSusLineasYUnaCeldaSuSesion) {
  const int32_t s = Buscar([](const TSesion& u) { return EsConexion(u.Conexion) && EsIndiceReal(u.Grupo); });
  ASSERT_GE(s, 0);
  const TSesion& u = Sesiones[s];
  PulsarEnGrupo(u.Grupo, u.Posicion);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ConexionMostrada, u.Conexion);
  EXPECT_EQ(p->DGConex->Filas(), Conexiones[u.Conexion].Filas + 1);
  EXPECT_EQ(Texto(p->labConex), std::to_string(u.Conexion));
  // The cell of another line of the same column shows that line's session.
  const int fila = u.FilaConex == 0 ? 2 : 1;
  const TCeldaDistrib* celda = ObtenerCeldaDistrib(u.Conexion, fila - 1, u.ColumnaConex);
  ASSERT_NE(celda, nullptr);
  p->DGConex->MostrarCelda(u.ColumnaConex, fila);
  QTest::mouseClick(p->DGConex->viewport(), Qt::LeftButton, {}, p->DGConex->RectCelda(u.ColumnaConex, fila).center());
  EXPECT_EQ(SesionEditada, celda->Sesion);
  EXPECT_EQ(SesionCopiada, celda->Sesion);
  EXPECT_EQ(Sesiones[SesionEditada].Linea, celda->Linea);
  QApplication::processEvents();
  Capturar(p, "panel-conexion");
}

TEST_F(PanelSesionVentana, AulasLibresEnLaPosicionDeLaSesion) {
  const int32_t s = Buscar([](const TSesion& u) { return EsIndiceReal(u.Aula) && u.Conexion == NO_USADO; });
  ASSERT_GE(s, 0);
  const TSesion& u = Sesiones[s];
  PulsarEnGrupo(u.Grupo, u.Posicion);
  TFormInfoSesion* p = FormInfoSesion;
  p->Reasignacion.Aula->setFocus();
  QApplication::processEvents();
  Tabla& lista = DataMod->TablaSTOcup;
  ASSERT_TRUE(lista.Activa());
  std::map<std::string, std::string> ocupada;
  for (lista.Primero(); !lista.Eof(); lista.Siguiente())
    ocupada[SinBlancos(lista.Campo("ABREV").Texto())] = SinBlancos(lista.Campo("OCUP").Texto());
  EXPECT_EQ(ocupada.at(LeerCadena(Aulas[u.Aula].ABREV)), "X");  // its own room is taken there
  EXPECT_NE(std::count_if(ocupada.begin(), ocupada.end(), [](const auto& a) { return a.second.empty(); }), 0);
  // The free rooms come first in the list.
  lista.Primero();
  EXPECT_EQ(SinBlancos(lista.Campo("OCUP").Texto()), "");
}

TEST_F(PanelSesionVentana, UnTextoLibreSePoneEnLaCeldaElegida) {
  // A free hour of the first group that has one.
  int32_t g = -1, casilla = -1;
  for (int32_t e = 0; e < NumGrupos && casilla < 0; ++e)
    for (int32_t c = 0; c < CasillasUsadas() && casilla < 0; c += 2)
      if (OcupacionGrupo(e)[c] < 0 && OcupacionGrupo(e)[c + 1] < 0) g = e, casilla = c;
  ASSERT_GE(casilla, 0);
  PulsarEnGrupo(g, casilla);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Dia, casilla / CasillasDia());
  EXPECT_EQ(p->Fila, casilla % CasillasDia());
  p->PageControl->setCurrentWidget(p->TabTextoLibre);
  QApplication::processEvents();
  // The group of the timetable on view is the text's owner by default.
  EXPECT_EQ(p->Texto.Entidades.Grupo->Texto(), LeerCadena(Grupos[g].ABREV));
  p->Texto.Textos[0]->PonerTexto("Tutor\xED" "a");
  p->BPonerTexto->click();
  const int32_t t = BuscarTextoLibre(casilla / CasillasDia(), casilla % CasillasDia(), Grupos, g);
  ASSERT_GE(t, 0);
  EXPECT_EQ(LeerCadena(TextosLibres[t].Textos[0]), "Tutor\xED" "a");
  EXPECT_EQ(TextosLibres[t].Prof, NO_USADO);
  // The line typed is remembered in the list of cell texts.
  EXPECT_TRUE(DataMod->TablaTextosCelda.BuscarClave({"Tutor\xED" "a"}));
  // The timetable shows it in its cell.
  EXPECT_NE(v->TextoCeldaVista(casilla / CasillasDia() + 1, casilla % CasillasDia() / 2 - v->ConfCelda->HoraDesde + 2)
                .find("Tutor\xED" "a"),
            std::string::npos);
  Capturar(MainForm, "panel-texto");
  // An unknown teacher for it is refused and changes nothing.
  LimpiarDialogos();
  p->Texto.Entidades.Prof->PonerTexto("NADIE");
  p->BPonerTexto->click();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Profesor desconocido");
  EXPECT_EQ(TextosLibres[t].Prof, NO_USADO);
}

TEST_F(PanelSesionVentana, ElEditorReasignaUnaSesionSinColocarYCerrarLaAplicaYCierra) {
  const std::vector<int32_t> quitadas = Quitar(1, [](const TSesion& u) { return EsIndiceReal(u.Aula); });
  ASSERT_EQ(quitadas.size(), 1u);
  const int32_t s = quitadas[0];
  int32_t otraAula = 0;
  while (otraAula == Sesiones[s].Aula) ++otraAula;
  Mostrar(v->TabSinColocar);
  // A room of the data set is taken; a name that is none clears the reassignment, without a
  // word. "Cerrar" closes the editor either way.
  struct Caso {
    std::string aula;
    int32_t reasignada;
  };
  const Caso casos[] = {{LeerCadena(Aulas[otraAula].ABREV), otraAula}, {"NOAULA", NO_USADO}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aula);
    int resultado = -1;
    InstalarEjecutorModal([&](QDialog& d) {
      d.show();
      auto& e = static_cast<TFormEditarSesion1&>(d);
      EXPECT_EQ(e.SesionActual, s);
      EXPECT_TRUE(e.Reasignacion.Aula->isEnabled());  // unplaced: its room can be reassigned
      EXPECT_GT(e.DBGridAsig->model()->rowCount(), 0);
      QApplication::processEvents();
      Capturar(&e, "editor");
      LimpiarDialogos();
      e.Reasignacion.Aula->PonerTexto(c.aula);
      e.BCerrar->click();
      resultado = e.result();
      return resultado;
    });
    v->MEditar2Click();
    EXPECT_EQ(resultado, 2);
    EXPECT_TRUE(PeticionesHechas().empty());
    EXPECT_EQ(Sesiones[s].AulaReal, c.reasignada);
    EXPECT_EQ(SesionCopiada, s);
  }

  // A free text for a cell outside the week: refused, nothing placed.
  int textos = 0;
  for (int32_t i = 0; i < MaxTextos; ++i) textos += TextosLibres[i].Casilla >= 0;
  SesionCopiada = TextoCopiado = TextoEditado = -1;
  {
    TFormEditarSesion1 editor(v);
    editor.Preparar(Grupos, 0, NumDias, 0);
    editor.show();
    EXPECT_EQ(editor.PageControl->currentWidget(), editor.TabTextoLibre);
    editor.Texto.Textos[0]->PonerTexto("Guardia");
    LimpiarDialogos();
    editor.BOKTextos->click();
    EXPECT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(editor.result(), 0);
  }
  int despues = 0;
  for (int32_t i = 0; i < MaxTextos; ++i) despues += TextosLibres[i].Casilla >= 0;
  EXPECT_EQ(despues, textos);
}

// With flexible connections on, the lines grid titles their level "Nivel" over "ConFlex".
// Opened with nothing to show, "Limpiar" leaves no subject: "Cerrar" looks for the session
// all the same, which says that a subject is wanted, and closes.
TEST_F(PanelSesionVentana, ElEditorTitulaElNivelDeConexionYCerrarSinAsignaturaAvisaYCierra) {
  ASSERT_EQ(Quitar(1).size(), 1u);
  struct Restaurar {
    int32_t antes = ConexFlex;
    ~Restaurar() { ConexFlex = antes; }
  } restaurar;
  ConexFlex = 1;
  Mostrar(v->TabSinColocar);
  QString titulo;
  InstalarEjecutorModal([&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    const QAbstractItemModel* m = static_cast<TFormEditarSesion1&>(d).DBGridAsig->model();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal).toString().startsWith("Nivel")) titulo = m->headerData(c, Qt::Horizontal).toString();
    return 2;
  });
  v->MEditar2Click();
  EXPECT_EQ(titulo, "Nivel\nConFlex");

  SesionCopiada = TextoCopiado = TextoEditado = -1;
  TFormEditarSesion1 editor(v);
  editor.Preparar(Grupos, 0, 0, 0);
  editor.show();
  QApplication::processEvents();
  editor.PageControl->setCurrentWidget(editor.TabSesion);
  LimpiarDialogos();
  editor.BLimpiar->click();
  editor.BCerrar->click();
  EXPECT_EQ(editor.result(), 2);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Se debe escribir un nombre de asignatura.");
}

// In the panel's reassignment look-ups a name that is no teacher clears the reassignment of
// the session's units, and a pattern leaves their teacher open; neither says anything.
TEST_F(PanelSesionVentana, ReasignarAUnNombreDesconocidoLaQuitaYAUnPatronLaDejaAbierta) {
  const std::vector<int32_t> quitadas =
      Quitar(1, [](const TSesion& u) { return u.NumUnidades == 2 && EsIndiceReal(u.Prof); });
  ASSERT_EQ(quitadas.size(), 1u);
  const int32_t s = quitadas[0];
  const int32_t otro = Sesiones[s].Prof == 0 ? 1 : 0;
  const std::string patron = LeerCadena(Profesores[0].ABREV).substr(0, 1) + "*";
  ASSERT_EQ(EntidadTecleada(Profesores, patron), INDETERMINADO);
  Mostrar(v->TabSinColocar);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(SesionEditada, s);
  struct Caso {
    std::string texto;
    int32_t reasignado;
  };
  for (const Caso& c : {Caso{"NADIE", NO_USADO}, Caso{patron, INDETERMINADO}}) {
    SCOPED_TRACE(c.texto);
    for (int32_t m : MiembrosAnillo(s)) Sesiones[m].ProfReal = otro;
    p->MostrarPanelSesion();
    ASSERT_EQ(p->Reasignacion.Prof->Texto(), LeerCadena(Profesores[otro].ABREV));
    LimpiarDialogos();
    p->Reasignacion.Prof->PonerTexto(c.texto);
    p->BCopiar->click();
    EXPECT_TRUE(PeticionesHechas().empty());
    ASSERT_EQ(MiembrosAnillo(s).size(), 2u);
    for (int32_t m : MiembrosAnillo(s)) EXPECT_EQ(Sesiones[m].ProfReal, c.reasignado) << m;
  }
}

}  // namespace

// The panel's "Poner": from the list of unplaced sessions of a partly generated school a
// session is copied, a free cell of its group chosen, and the session goes there: it leaves
// the list and shows in the timetable.
TEST_F(PanelSesionVentana, DesdeLaListaDeNoColocadasSePoneUnaSesionConElPanel) {
  const std::vector<int32_t> quitadas = Quitar(3);
  ASSERT_EQ(quitadas.size(), 3u);
  const int32_t s = quitadas[0];
  const int32_t grupo = Sesiones[s].Grupo, casilla = posiciones[0];
  InstalarEjecutorModal([](QDialog& d) {
    // Should the move have remarks, it is carried out.
    if (auto* cambios = dynamic_cast<TFormVerCambios*>(&d)) return d.show(), cambios->BPoner->click(), d.result();
    return 0;
  });
  Mostrar(v->TabSinColocar);
  TFormInfoSesion* p = FormInfoSesion;
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(SesionEditada, s);  // the first row
  EXPECT_FALSE(p->BPoner->isEnabled());  // nothing is put on a report page
  p->BCopiar->click();
  EXPECT_EQ(SesionCopiada, s);

  PulsarEnGrupo(grupo, casilla);
  ASSERT_TRUE(p->BPoner->isEnabled());
  p->BPoner->click();
  EXPECT_EQ(Sesiones[s].Posicion, casilla);
  EXPECT_EQ(OcupacionGrupo(grupo)[casilla], s);
  const std::string asig = LeerCadena(NomAsigs[Sesiones[s].Asig].ABREV);
  EXPECT_NE(v->TextoCeldaVista(casilla / CasillasDia() + 1, casilla % CasillasDia() / 2 - v->ConfCelda->HoraDesde + 2)
                .find(asig),
            std::string::npos);
  Capturar(MainForm, "panel-puesta");
  Mostrar(v->TabSinColocar);
  const std::vector<int32_t> lista = [&] {
    std::vector<int32_t> r;
    Tabla& t = DataMod->TablaSinColocar;
    for (int f = 0; f < t.NumeroRegistros(); ++f) r.push_back(std::atoi(t.TextoVisible(f, "POSICION").c_str()));
    return r;
  }();
  EXPECT_EQ(lista, std::vector<int32_t>(quitadas.begin() + 1, quitadas.end()));

  // "Quitar" on its cell takes it out again.
  PulsarEnGrupo(grupo, casilla);
  ASSERT_EQ(SesionEditada, s);
  p->BQuitar->click();
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_LT(OcupacionGrupo(grupo)[casilla], 0);
  EXPECT_EQ(SesionCopiada, s);
}

TEST_F(PanelSesionVentana, BuscarMuestraLaSesionHallada) {
  const int32_t s = Buscar([](const TSesion& u) { return u.NumUnidades == 1 && u.Conexion == NO_USADO; });
  ASSERT_GE(s, 0);
  const std::string asig = LeerCadena(NomAsigs[Sesiones[s].Asig].ABREV);
  const std::string grupo = LeerCadena(Grupos[Sesiones[s].Grupo].ABREV);
  const std::string prof = LeerCadena(Profesores[Sesiones[s].Prof].ABREV);
  InstalarEjecutorModal([&](QDialog& d) {
    auto& b = dynamic_cast<TFormBuscarSesion&>(d);
    b.CBAsig->setEditText(DesdeCp1252(asig));
    b.CBGrupo->setEditText(DesdeCp1252(grupo));
    b.CBProf->setEditText(DesdeCp1252(prof));
    b.BOK->click();
    return d.result();
  });
  PulsarEnGrupo(0, 0);
  FormInfoSesion->BBuscaSesion->click();
  ASSERT_GE(SesionEditada, 0);
  EXPECT_EQ(SesionCopiada, SesionEditada);
  EXPECT_EQ(Sesiones[SesionEditada].Asig, Sesiones[s].Asig);
  EXPECT_EQ(Sesiones[SesionEditada].Grupo, Sesiones[s].Grupo);
  EXPECT_EQ(ACp1252(FormInfoSesion->labNomAsg->text()), asig);
}

// "Poner" with a changed reassignment puts the session back where it stood with its new room;
// declined, everything is as it was.
TEST_F(PanelSesionVentana, PonerConOtraReasignacionVuelveASuSitioOSeDeshace) {
  const int32_t s =
      Buscar([](const TSesion& u) { return u.NumUnidades == 1 && u.Conexion == NO_USADO && EsIndiceReal(u.Aula); });
  ASSERT_GE(s, 0);
  const int32_t casilla = Sesiones[s].Posicion;
  const int32_t grupo = Sesiones[s].Grupo;
  // A teacher who teaches at that hour: the move would displace a session.
  int32_t ocupado = -1;
  for (int32_t t = 0; t < NumProfesores && ocupado < 0; ++t)
    if (t != Sesiones[s].Prof && OcupacionProfesor(t)[casilla] >= 0) ocupado = t;
  ASSERT_GE(ocupado, 0);
  int dialogos = 0;
  InstalarEjecutorModal([&](QDialog& d) {
    auto& cambios = dynamic_cast<TFormVerCambios&>(d);
    d.show();
    ++dialogos;
    (dialogos == 1 ? cambios.BNoPoner : cambios.BPoner)->click();
    return d.result();
  });
  PulsarEnGrupo(grupo, casilla);
  TFormInfoSesion* p = FormInfoSesion;
  p->Reasignacion.Prof->PonerTexto(LeerCadena(Profesores[ocupado].ABREV));
  p->BPoner->click();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(Sesiones[s].Posicion, casilla);  // back where it was
  EXPECT_EQ(Sesiones[s].ProfReal, NO_USADO);
  EXPECT_EQ(OcupacionGrupo(grupo)[casilla], s);

  // A room free at that hour: the session stays there, now in that room.
  const std::vector<int32_t> libres = AulasLibresSesion(s);
  ASSERT_FALSE(libres.empty());
  PulsarEnGrupo(grupo, casilla);
  p->Reasignacion.Aula->PonerTexto(LeerCadena(Aulas[libres[0]].ABREV));
  p->BPoner->click();
  EXPECT_EQ(Sesiones[s].AulaReal, libres[0]);
  EXPECT_EQ(Sesiones[s].Posicion, casilla);
  bool enAula = false;  // in one of its layers (a room may take several sessions at once)
  for (int capa = 0; capa < CAPAS_AULA; ++capa) enAula = enAula || OcupacionAula(libres[0])[capa * CASILLAS_SEMANA + casilla] == s;
  EXPECT_TRUE(enAula);
}
