// The solution window over the example school, driven as a user would: a new solution is
// generated, each of the six timetable views shows the sessions where the model has them,
// cells are chosen with the mouse and the keys, and the navigators walk the entities.
//
// Pictures of the views for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='VistasSolucion.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>

#include "dataentry/ui/Datos.h"
#include "generation/Azar.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/ui/Main.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/ui/BuscarSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

namespace {

class VistasSolucion : public EjemploEnVentana {
 protected:
  // "Nueva solución" (the solution thrown away, nothing saved), then a whole generation run
  // through the run dialog (no checks asked for), on a fixed seed so that every run of the
  // test meets the same timetable.
  static void GenerarDeNuevo() {
    EncolarBoton(BotonSi);  // throw the solution away (the example is not modified: nothing to save)
    MainForm->NuevaSolucClick();
    InstalarEjecutorModal([](QDialog& d) {
      // On this seed the unit picked below is the second of two equal units of its line: the
      // reorganization when the solution window is shown again gives its placement to the first.
      SembrarAzarCon(5010);
      // The run goes until its first ring finds no place under the dialog's conditions.
      d.findChild<QPushButton*>("BGenerar")->click();
      d.findChild<QPushButton*>("BSalir")->click();
      return d.result();
    });
    LanzarGeneracion("PonerTodas");
    InstalarEjecutorModal(nullptr);
  }

  // The first unit of a placed session with a teacher, a group and a room, alone in its
  // room at that hour: the cell it starts in shows its texts in every view.
  static int32_t SesionColocada() {
    for (int32_t s = 0; s <= UltimaSesion; ++s) {
      const TSesion& u = Sesiones[s];
      if (!LineaReal(u) || u.Posicion < 0 || u.OrdenUnidad != 0) continue;
      const int32_t aula = AulaEfectivo(u);
      if (ProfEfectivo(u) == NO_USADO || GrupoEfectivo(u) == NO_USADO || aula == NO_USADO) continue;
      if (OcupacionAula(aula)[CASILLAS_SEMANA + u.Posicion] < 0) return s;
    }
    return -1;
  }

  static void Mostrar(TMarcoSoluc* v, QWidget* pagina) {
    v->PageControl->setCurrentWidget(pagina);
    QApplication::processEvents();
  }

  // Grid cell of a slot on the current view: a one-entity view's column and row, or the
  // column of an all-entity view in the entity's row.
  static QPoint Celda(TMarcoSoluc* v, int32_t casilla, int32_t entidad) {
    const int32_t dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
    const int32_t desde = v->ConfCelda->HoraDesde;
    if (EsVistaUna(v->TipoVista)) return {dia + 1, hora - desde + 2};
    const auto& filas = v->Vista.Filas;
    const int fila = static_cast<int>(std::find(filas.begin(), filas.end(), entidad) - filas.begin()) + 1;
    return {dia * v->HorasVista + hora - desde + 2, fila};
  }

  static void Capturar(QWidget* w, const char* nombre) {
    const char* carpeta = std::getenv("VANTOREL_CAPTURAS");
    if (carpeta) w->grab().save(QString::fromUtf8(carpeta) + "/" + nombre + ".png");
  }
};

TEST_F(VistasSolucion, TrasGenerarCadaVistaMuestraLaSesionEnSuCelda) {
  GenerarDeNuevo();
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  int colocadas = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) colocadas += LineaReal(Sesiones[i]) && Sesiones[i].Posicion >= 0;
  EXPECT_GT(colocadas, 400);
  const int32_t s = SesionColocada();
  ASSERT_GE(s, 0);
  // A copy: showing the views reorganizes the sessions, which keeps every placement but may
  // give it to another unit of the same line. What each view must show is the placement.
  const TSesion u = Sesiones[s];
  const std::string asig = LeerCadena(NomAsigs[u.Asig].ABREV);
  const int32_t prof = ProfEfectivo(u), grupo = GrupoEfectivo(u), aula = AulaEfectivo(u);
  const std::string abrevProf = LeerCadena(Profesores[prof].ABREV);

  struct Caso {
    QWidget* pagina;
    int32_t clase, entidad;
    const char* captura;
  };
  const Caso casos[] = {{v->TabProfe, 1, prof, "profesor"},   {v->TabGrupo, 2, grupo, "grupo"},
                        {v->TabAula, 3, aula, "aula"},        {v->TabProfes, 1, prof, "profesores"},
                        {v->TabGrupos, 2, grupo, "grupos"},   {v->TabAulas, 3, aula, "aulas"}};
  for (const Caso& c : casos) {
    Mostrar(v, c.pagina);
    if (EsVistaUna(v->TipoVista)) v->IrAEntidad(c.clase, c.entidad);
    ASSERT_EQ(v->Rejilla, v->RejillaDeVista(v->TipoVista));
    const QPoint celda = Celda(v, u.Posicion, c.entidad);
    const std::string texto = v->TextoCeldaVista(celda.x(), celda.y());
    SCOPED_TRACE(c.captura + (": " + texto));
    EXPECT_NE(texto.find(asig), std::string::npos);
    // The teacher: in the cell, or (teacher views) as the entity shown.
    if (c.clase == 1 && EsVistaUna(v->TipoVista)) {
      EXPECT_EQ(ACp1252(v->DBTextAbrevProf->text()), abrevProf);
    } else if (c.clase == 1) {
      EXPECT_EQ(v->TextoCeldaVista(0, celda.y()), LeerCadena(Profesores[prof].NOMBRE));
    } else {
      EXPECT_NE(texto.find(abrevProf), std::string::npos);
    }
    v->Rejilla->MostrarCelda(celda.x(), celda.y());
    QApplication::processEvents();
    Capturar(v, c.captura);
  }
}

TEST_F(VistasSolucion, UnClicMuestraLaSesionEnElPanelYLasTeclasMuevenLaSeleccion) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  const int32_t s = SesionColocada();
  ASSERT_GE(s, 0);
  const TSesion& u = Sesiones[s];
  Mostrar(v, v->TabGrupo);
  v->IrAEntidad(2, GrupoEfectivo(u));
  QApplication::processEvents();
  const QPoint celda = Celda(v, u.Posicion, GrupoEfectivo(u));
  const QRect r = v->Rejilla->RectCelda(celda.x(), celda.y());
  QTest::mouseClick(v->Rejilla->viewport(), Qt::LeftButton, {}, r.center() - QPoint(0, r.height() / 4));
  EXPECT_EQ(v->ConfCelda->SelSesion, s);
  EXPECT_EQ(v->ConfCelda->SelDia, u.Posicion / CasillasDia());
  EXPECT_EQ(v->Arrastre, 0);  // pressed and released: no drag stays
  // The session panel shows the session clicked (the status line, the one remembered).
  EXPECT_EQ(ACp1252(FormInfoSesion->labNomAsg->text()), LeerCadena(NomAsigs[u.Asig].ABREV));
  EXPECT_EQ(ACp1252(FormInfoSesion->labGrup->text()), LeerCadena(Grupos[GrupoEfectivo(u)].ABREV));
  EXPECT_NE(ACp1252(FormInfoSesion->labHoras->text()).find("Grupo: " + LeerCadena(Grupos[GrupoEfectivo(u)].ABREV)),
            std::string::npos);
  // Down moves the selection one hour on, to the grid's next row.
  const int32_t fila = v->ConfCelda->SelFila;
  QTest::keyClick(v->Rejilla, Qt::Key_Down);
  if (celda.y() + 1 < v->NumFilas) {
    EXPECT_EQ(v->ConfCelda->SelFila, fila + 2);
  }
  // A click on a cell of another group in all groups selects that group.
  Mostrar(v, v->TabGrupos);
  const QRect otra = v->Rejilla->RectCelda(1, 2);
  QTest::mouseClick(v->Rejilla->viewport(), Qt::LeftButton, {}, otra.center());
  EXPECT_EQ(v->EntidadActual, v->Vista.Filas[1]);
  EXPECT_EQ(v->ConfCelda->SelEntidad, v->Vista.Filas[1]);
}

TEST_F(VistasSolucion, LosNavegadoresRecorrenLasEntidadesYBuscan) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  Mostrar(v, v->TabAula);
  const std::vector<int32_t> orden = v->OrdenEntidades(3);
  ASSERT_GT(orden.size(), 12u);
  auto pulsar = [&](const char* nombre) {
    v->findChild<QToolButton*>(nombre)->click();
    QApplication::processEvents();
  };
  pulsar("BPrimeroAula");
  EXPECT_EQ(v->EntidadActual, orden[0]);
  pulsar("BAvanzar10Aula");
  pulsar("BSiguienteAula");
  EXPECT_EQ(v->EntidadActual, orden[11]);
  EXPECT_EQ(ACp1252(v->DBTextAbrevAula->text()), LeerCadena(Aulas[orden[11]].ABREV));
  pulsar("BMarcarAula");
  pulsar("BUltimoAula");
  EXPECT_EQ(v->EntidadActual, orden.back());
  pulsar("BRetroceder10Aula");
  EXPECT_EQ(v->EntidadActual, orden[orden.size() - 11]);
  pulsar("BIrAMarcaAula");
  EXPECT_EQ(v->EntidadActual, orden[11]);
  // The search shows the room whose abbreviation starts with what is typed.
  const std::string buscada = LeerCadena(Aulas[orden[3]].ABREV);
  InstalarEjecutorModal([&](QDialog& d) {
    auto* edit = d.findChild<QLineEdit*>("EdBuscar");
    edit->setText(DesdeCp1252(buscada));
    d.findChild<QPushButton*>("BOK")->click();
    return d.result();
  });
  pulsar("BBuscarAula");
  EXPECT_EQ(LeerCadena(Aulas[v->EntidadActual].ABREV), buscada);
  // Each kind keeps its own entity: back on the teachers' page the teacher is still there.
  Mostrar(v, v->TabProfe);
  pulsar("BUltimoProf");
  const int32_t ultimo = v->EntidadActual;
  Mostrar(v, v->TabAula);
  EXPECT_EQ(LeerCadena(Aulas[v->EntidadActual].ABREV), buscada);
  Mostrar(v, v->TabProfe);
  EXPECT_EQ(v->EntidadActual, ultimo);
}

// The navigators' hints read as the window's own texts, slips included; leaving the window
// leaves the data window without a grid to edit (its next entry sets its page up again).
TEST_F(VistasSolucion, LasPistasDeLosNavegadoresYAlSalirLaVentanaDeDatosSinRejilla) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  const std::pair<const char*, const char*> pistas[] = {{"BSiguienteProf", "Profesor siguiente"},
                                                        {"BSiguienteGrup", "Grupos siguiente"},
                                                        {"BUltimoGrup", "\u00DAltimo grupo"},
                                                        {"BUltimoAula", "\u00DAlatima aula"},
                                                        {"BIrAMarcaAula", "Ir a aula marcada"}};
  for (const auto& [nombre, pista] : pistas) {
    auto* boton = v->findChild<QToolButton*>(nombre);
    ASSERT_NE(boton, nullptr) << nombre;
    EXPECT_EQ(boton->toolTip(), QString::fromUtf8(pista)) << nombre;
  }

  ASSERT_NE(MarcoDatos, nullptr);
  QApplication::setActiveWindow(MainForm);
  v->Rejilla->setFocus();  // the window takes the focus (its activation gives it to its pages)
  QApplication::processEvents();
  QWidget* foco = QApplication::focusWidget();
  ASSERT_TRUE(foco && v->isAncestorOf(foco));
  MarcoDatos->RejillaEdicion = MarcoDatos->findChild<RejillaDatos*>("DBGridNomAsg");
  ASSERT_NE(MarcoDatos->RejillaEdicion, nullptr);
  foco->clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(MarcoDatos->RejillaEdicion, nullptr);
}

// The preference mark of a part that continues a session is written in black on the part's
// colour, also on a marked session's grey (whose own texts are white).
TEST_F(VistasSolucion, LaMarcaDePreferenciaDeUnaContinuacionVaEnNegro) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(MediasHoras, 0);
  int32_t s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i) {
    const TSesion& u = Sesiones[i];
    if (LineaReal(u) && u.Posicion >= 0 && u.OrdenUnidad == 0 && u.NumUnidades == 2 && EsIndiceReal(u.Grupo) &&
        u.GrupoReal == NO_USADO && (u.Posicion % CasillasDia()) / 2 + 1 < HorasDia)
      s = i;
  }
  ASSERT_GE(s, 0);
  const int32_t grupo = Sesiones[s].Grupo, segunda = Sesiones[s].Posicion + 2;
  for (int32_t m = s;;) {
    Sesiones[m].Marcas = static_cast<uint8_t>((Sesiones[m].Marcas & ~SES_FIJA) | SES_MARCADA);
    m = Sesiones[m].Siguiente;
    if (m == s) break;
  }
  Grupos[grupo].Cuadro[segunda] = Grupos[grupo].Cuadro[segunda + 1] = 'x';
  // The group's cells show the marks in slot 3; nothing is selected.
  struct Restaurar {
    TConfCelda antes = ConfCeldaGrupo;
    ~Restaurar() { ConfCeldaGrupo = antes; }
  } restaurar;
  PonerCadena(ConfCeldaGrupo.CodigoElemento[3], "Pref");
  ConfCeldaGrupo.RectElemento[3] = {4, 4, 44, 20};
  ConfCeldaGrupo.SelSesion = -1;
  Mostrar(v, v->TabGrupo);
  v->IrAEntidad(2, grupo);
  v->AjustarRejilla(v->DrawGridGrup, &ConfCeldaGrupo);
  QApplication::processEvents();
  const QPoint celda = Celda(v, segunda, grupo);
  const TCeldaCompuesta c = ComponerCelda(v->Vista, celda.x(), celda.y());
  ASSERT_TRUE(c.Partes[0].Continuacion);
  ASSERT_EQ(c.Partes[0].Fondo, COLOR_MARCADA);
  ASSERT_FALSE(c.Partes[0].Lineas.empty());
  ASSERT_EQ(c.Partes[0].Lineas[0].Elementos[3].value_or(""), "x");

  v->Rejilla->MostrarCelda(celda.x(), celda.y());
  QApplication::processEvents();
  const QRect r = v->Rejilla->RectCelda(celda.x(), celda.y());
  const QImage imagen = v->Rejilla->viewport()->grab().toImage();
  int negros = 0, blancos = 0;
  for (int x = r.left() + 24; x < r.left() + 64; ++x)
    for (int y = r.top() + 4; y < r.top() + 20; ++y) {
      const int gris = qGray(imagen.pixel(x, y));
      negros += gris < 64;
      blancos += gris > 192;
    }
  EXPECT_GT(negros, 0);
  EXPECT_EQ(blancos, 0);
  Capturar(v, "continuacion_marcada");
}

TEST_F(VistasSolucion, LaBusquedaDeSesionHallaLaQueSeTeclea) {
  const int32_t s = SesionColocada();
  ASSERT_GE(s, 0);
  const TSesion& u = Sesiones[s];
  const std::string asig = LeerCadena(NomAsigs[u.Asig].ABREV), grupo = LeerCadena(Grupos[u.Grupo].ABREV);
  InstalarEjecutorModal([&](QDialog& d) {
    auto& b = static_cast<TFormBuscarSesion&>(d);
    b.CBAsig->setEditText(DesdeCp1252("  " + asig));  // blanks are trimmed
    b.CBGrupo->setEditText(DesdeCp1252(grupo));
    b.BOK->click();
    return d.result();
  });
  ASSERT_TRUE(PedirBusquedaSesion(MainForm));
  const int32_t hallada = LocalizarSesion(0);
  ASSERT_GE(hallada, 0);
  EXPECT_EQ(Sesiones[hallada].Asig, u.Asig);
  EXPECT_EQ(Sesiones[hallada].Grupo, u.Grupo);
  EXPECT_EQ(SesionAlmacenada, hallada);
  EXPECT_STREQ(TextosSesion.Asig, asig.c_str());
  // The dialog takes any length as typed: one that no session has is for the search to say.
  InstalarEjecutorModal([&](QDialog& d) {
    auto& b = static_cast<TFormBuscarSesion&>(d);
    b.CBAsig->setEditText(DesdeCp1252(asig));
    b.EdSesion->setText("9");
    b.BOK->click();
    return d.result();
  });
  LimpiarDialogos();
  ASSERT_TRUE(PedirBusquedaSesion(MainForm));
  EXPECT_TRUE(PeticionesHechas().empty());
  EXPECT_STREQ(TextosSesion.Duracion, "9");
  EXPECT_EQ(LocalizarSesion(0), -1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Esta sesi\xF3n no existe en los datos");
  // Cancelled: nothing is looked for.
  InstalarEjecutorModal([](QDialog& d) { return d.findChild<QPushButton*>("BCancelar")->click(), d.result(); });
  EXPECT_FALSE(PedirBusquedaSesion(MainForm));
}

}  // namespace
