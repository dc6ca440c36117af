// Hand editing in the solution window over the example school, as a user does it: sessions
// dragged with the mouse between cells of a group's timetable (to a free cell and back, onto
// another session with the explanation and the generator, and with "Poner" alone), fixed and marked with the
// keys and kept through saving and opening again, cut and pasted with the keys, permuted and
// swapped through their dialogs. After each change the occupancy grids agree with the sessions.
//
// Pictures for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='EdicionVentana.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "dataentry/LecturaTablas.h"
#include "dataentry/ui/Datos.h"
#include "generation/ComprobacionAula.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/VerCamb.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ui/Main.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/CortarPegar.h"
#include "solutions/ui/Intercambiar.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/SelecAula.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

namespace {

class EdicionVentana : public EjemploEnVentana {
 protected:
  void SetUp() override {
    EjemploEnVentana::SetUp();
    Abrir();
    // Every modal window goes to the answer given for its name (or is closed).
    InstalarEjecutorModal([this](QDialog& d) {
      const std::string nombre = d.objectName().toStdString();
      vistas.push_back(nombre);
      d.show();
      QApplication::processEvents();
      auto it = respuestas.find(nombre);
      if (it == respuestas.end()) return 2;
      const int r = it->second(d);
      d.hide();
      return r;
    });
  }

  void Abrir() {
    AbrirEjemplo();
    v = MarcoSoluc;
    ASSERT_NE(v, nullptr);
    v->PageControl->setCurrentWidget(v->TabGrupo);
    QApplication::processEvents();
  }

  static void Pulsar(QDialog& d, const char* boton) {
    QPushButton* b = d.findChild<QPushButton*>(boton);
    ASSERT_NE(b, nullptr) << boton;
    ASSERT_TRUE(b->isVisible()) << boton;
    b->click();
  }
  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS"))
      w->grab().save(QString::fromUtf8(carpeta) + "/" + nombre + ".png");
  }

  // A placed one-hour session of group g without a connection, of another line than `otra`;
  // when slot `libreEn` is given, one on its day whose teacher is free there.
  static int32_t Sesion(int32_t g, int32_t otraLinea = -1, int32_t libreEn = -1) {
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      const TSesion& s = Sesiones[i];
      if (LineaReal(s) && s.Grupo == g && s.Posicion >= 0 && s.NumUnidades == 1 &&
          s.Conexion == static_cast<int16_t>(NO_USADO) && s.Linea != otraLinea && !(s.Marcas & SES_FIJA) &&
          EsIndiceReal(s.Prof) && EsIndiceReal(s.Aula) && (libreEn < 0 || (OcupacionProfesor(s.Prof)[libreEn] < 0 && s.Posicion / CasillasDia() == libreEn / CasillasDia())))
        return i;
    }
    return -1;
  }
  // A group with a one-hour session and a free hour of its own, its teacher and its room.
  void ElegirGrupo() {
    for (int32_t g = 0; g < NumGrupos && s < 0; ++g) {
      const int32_t c = Sesion(g);
      if (c < 0) continue;
      const TSesion& u = Sesiones[c];
      for (int32_t h = 0; h < CasillasUsadas(); h += 2)
        if (OcupacionGrupo(g)[h] < 0 && OcupacionProfesor(u.Prof)[h] < 0 && OcupacionAula(u.Aula)[h] < 0) {
          grupo = g, s = c, libre = h;
          break;
        }
    }
    ASSERT_GE(s, 0);
    v->IrAEntidad(2, grupo);
    QApplication::processEvents();
  }

  // The centre of the upper half of the cell of a slot in the group's timetable.
  QPoint Punto(int32_t casilla) { return PuntoCelda(v, casilla); }
  void Arrastrar(int32_t desde, int32_t hasta) {
    // A generation run may have shown the data window below: the timetable gets its room back,
    // so that both cells show without scrolling between them.
    MainForm->PonerAltoPanelSol(640);
    QApplication::processEvents();
    QWidget* vp = v->Rejilla->viewport();
    const QPoint a = Punto(desde), b = Punto(hasta);
    ASSERT_EQ(Punto(desde), a) << "the grid scrolled between the two cells";
    QTest::mousePress(vp, Qt::LeftButton, {}, a);
    QTest::mouseMove(vp, (a + b) / 2);
    QTest::mouseMove(vp, b);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
    QApplication::processEvents();
  }
  void Clic(int32_t casilla) {
    QTest::mouseClick(v->Rejilla->viewport(), Qt::LeftButton, {}, Punto(casilla));
    QApplication::processEvents();
  }
  // The sessions of these cells marked, one after the other, in the permutation dialog.
  void MarcarConElDialogo(std::initializer_list<int32_t> casillas) {
    respuestas["FormPermutar"] = [](QDialog& d) {
      Pulsar(d, "BMarcar");
      return d.result();
    };
    for (int32_t casilla : casillas) {
      Clic(casilla);
      Teclas(Qt::Key_U);
    }
  }
  // A short-cut of the grid (the window active again, as after any dialog).
  void Teclas(Qt::Key tecla) {
    QApplication::setActiveWindow(MainForm);
    v->Rejilla->setFocus();
    QApplication::processEvents();
    QTest::keyClick(v->Rejilla, tecla, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // The colour of the upper part of the cell of a slot as the grid paints it.
  uint32_t Fondo(int32_t casilla) {
    const int32_t dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
    return ComponerCelda(v->Vista, dia + 1, hora - v->ConfCelda->HoraDesde + 2).Partes[0].Fondo;
  }

  TMarcoSoluc* v = nullptr;
  int32_t grupo = -1, s = -1, libre = -1;
  std::vector<std::string> vistas;
  std::map<std::string, std::function<int(QDialog&)>> respuestas;
};

TEST_F(EdicionVentana, ArrastrarConElRatonAUnHuecoYDeVueltaSobreOtraConElGeneradorOSinEl) {
  ElegirGrupo();
  const int32_t origen = Sesiones[s].Posicion;
  // Wherever the move breaks a preference the explanation is shown: the session is put.
  respuestas["FormVerCambios"] = [](QDialog& d) {
    Pulsar(d, "BPoner");
    return d.result();
  };
  Arrastrar(origen, libre);
  EXPECT_EQ(Sesiones[s].Posicion, libre);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // Dragged back: as it was.
  Arrastrar(libre, origen);
  EXPECT_EQ(Sesiones[s].Posicion, origen);
  EXPECT_EQ(ComprobarOcupacion(), "");

  // Onto another session of the group: the explanation lists it, the move is made and the
  // generator places the displaced session again (its teacher is free where s was: the
  // example's groups have few free hours).
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea, origen);
  ASSERT_GE(otra, 0);
  const int32_t destino = Sesiones[otra].Posicion;
  vistas.clear();
  bool listada = false;
  respuestas["FormVerCambios"] = [&](QDialog& d) {
    auto* lista = d.findChild<QListWidget*>("ListBox");
    listada = !lista->findItems("Es necesario desplazar:", Qt::MatchStartsWith).isEmpty();
    EXPECT_FALSE(d.findChild<QPushButton*>("BAlto")->isVisible());  // a hand move is made or not
    Capturar(&d, "explicacion_arrastre");
    Pulsar(d, "BPonerDesplazadas");
    return d.result();
  };
  respuestas["FormGenerar"] = [](QDialog& d) {
    Pulsar(d, "BGenerar");
    Pulsar(d, "BSalir");
    return d.result();
  };
  const int32_t lineaS = Sesiones[s].Linea, lineaOtra = Sesiones[otra].Linea;
  Arrastrar(origen, destino);
  EXPECT_TRUE(listada);
  ASSERT_GE(vistas.size(), 2u);
  EXPECT_EQ(vistas[0], "FormVerCambios");
  EXPECT_EQ(vistas[1], "FormGenerar");
  // (A run may renumber the session records: they are found by line and place.)
  const int32_t movida = OcupacionGrupo(grupo)[destino];
  ASSERT_GE(movida, 0);
  EXPECT_EQ(Sesiones[movida].Linea, lineaS);
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (Sesiones[i].Linea == lineaOtra) {
      EXPECT_GE(Sesiones[i].Posicion, 0) << i;  // placed again by the generator
    }
  }
  EXPECT_EQ(ComprobarOcupacion(), "");

  // Onto yet another session, with "Poner": the move is made and nothing follows it: no
  // generator runs, the displaced session stays out.
  const int32_t tercera = Sesion(grupo, lineaS);
  ASSERT_GE(tercera, 0);
  const int32_t hacia = Sesiones[tercera].Posicion;
  ASSERT_NE(hacia, destino);
  const int32_t lineaTercera = Sesiones[tercera].Linea;
  vistas.clear();
  respuestas["FormVerCambios"] = [](QDialog& d) {
    Pulsar(d, "BPoner");
    return d.result();
  };
  // (A session whose line names several rooms asks for one: any will do.)
  respuestas["FormSelecAula"] = [](QDialog& d) {
    Pulsar(d, "BOK");
    return d.result();
  };
  Arrastrar(destino, hacia);
  ASSERT_FALSE(vistas.empty());
  EXPECT_EQ(vistas.back(), "FormVerCambios");
  EXPECT_EQ(std::count(vistas.begin(), vistas.end(), "FormGenerar"), 0);
  const int32_t puesta = OcupacionGrupo(grupo)[hacia];
  ASSERT_GE(puesta, 0);
  EXPECT_EQ(Sesiones[puesta].Linea, lineaS);
  EXPECT_EQ(OcupacionGrupo(grupo)[destino], -1);
  bool fuera = false;
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    fuera = fuera || (Sesiones[i].Linea == lineaTercera && Sesiones[i].Posicion < 0);
  EXPECT_TRUE(fuera);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// "Cambios" of a hand move shows the timetables it touches: each page holds one mini
// timetable per teacher, group or room, as large as its grid of days and hours, the cell the
// session leaves in lime and the one it takes from another in yellow; the explanation's
// lines show whole;
// "Salvar estado actual" saves the timetable as it stands as the next numbered state.
TEST_F(EdicionVentana, CambiosMuestraLosHorariosTocadosYSalvaElEstado) {
  ElegirGrupo();
  const int32_t origen = Sesiones[s].Posicion;
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea);
  ASSERT_GE(otra, 0);
  const int32_t destino = Sesiones[otra].Posicion;
  const std::filesystem::path estado = carpeta_.ruta() / "Ejemplo.V01";
  ASSERT_FALSE(std::filesystem::exists(estado));
  bool vista = false;
  respuestas["FormVerCambios"] = [&](QDialog& d) {
    vista = true;
    // The explanation list is wide enough for its longest line.
    auto* lista = d.findChild<QListWidget*>("ListBox");
    EXPECT_GE(lista->viewport()->width(), lista->sizeHintForColumn(0));
    const int alto = 13 * HorasDia + 21 + (MediasHoras ? 12 * HorasDia : 0);
    const int ancho = NumDias * 32 + 28;
    const struct {
      const char* pagina;
      int tag;
    } paginas[3] = {{"TabProfesores", 1000 + Sesiones[s].Prof}, {"TabGrupos", 2000 + grupo}, {"TabAulas", 3000 + Sesiones[s].Aula}};
    auto* pages = d.findChild<QTabWidget*>("PageControl");
    for (const auto& p : paginas) {
      SCOPED_TRACE(p.pagina);
      auto* area = d.findChild<QScrollArea*>(p.pagina);
      pages->setCurrentWidget(area);
      QApplication::processEvents();
      auto* mini = area ? area->findChild<QWidget*>(QString("MiniHorario%1").arg(p.tag)) : nullptr;
      if (!mini) {
        ADD_FAILURE() << "no timetable " << p.tag;
        continue;
      }
      EXPECT_EQ(mini->size(), QSize(ancho, alto));
      EXPECT_TRUE(mini->isVisible());
      // Its page shows it whole, title above it.
      EXPECT_GE(area->widget()->height(), mini->geometry().bottom());
      EXPECT_GE(area->viewport()->height(), 100);
      EXPECT_GE(mini->y(), 16);
    }
    // The group's timetable: the cell left in lime, the cell taken in aqua.
    pages->setCurrentIndex(1);
    QApplication::processEvents();
    auto* mini = d.findChild<QWidget*>(QString("MiniHorario%1").arg(2000 + grupo));
    const QImage imagen = mini ? mini->grab().toImage() : QImage();
    const int altoFila = MediasHoras ? 24 : 12;
    auto color = [&](int32_t casilla) {
      const int dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
        return imagen.pixelColor(18 + dia * 32 + 29, 16 + hora * altoFila + 1);
    };
    EXPECT_EQ(color(origen), QColor(0, 255, 0));
    EXPECT_EQ(color(destino), QColor(Qt::yellow));  // one session leaves it, another comes
    Capturar(&d, "cambios_horarios");
    Pulsar(d, "BSalvarEstado");
    EXPECT_TRUE(std::filesystem::exists(estado));
    Pulsar(d, "BNoPoner");
    return d.result();
  };
  Arrastrar(origen, destino);
  EXPECT_TRUE(vista);
  EXPECT_EQ(Sesiones[s].Posicion, origen);  // declined: as it was
}

TEST_F(EdicionVentana, FijarYMarcarConLasTeclasSeVenEnLaRejillaYSeGuardan) {
  ElegirGrupo();
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea);
  const int32_t fija = Sesiones[s].Posicion, marcada = Sesiones[otra].Posicion;
  SolucionModificada = 0;
  Clic(fija);
  Teclas(Qt::Key_F);
  EXPECT_EQ(Sesiones[s].Marcas & 3, SES_FIJA);
  EXPECT_EQ(SolucionModificada, 1);
  Clic(marcada);
  Teclas(Qt::Key_M);
  EXPECT_EQ(Sesiones[otra].Marcas & 3, SES_MARCADA);
  Clic(libre);  // the selected cell shows inverted: away from both
  EXPECT_EQ(Fondo(fija), COLOR_FIJA);
  EXPECT_EQ(Fondo(marcada), COLOR_MARCADA);
  Capturar(v, "fijas_y_marcadas");
  // Saved and opened again, they are still fixed and marked.
  const int32_t lineaFija = Sesiones[s].Linea, lineaMarcada = Sesiones[otra].Linea;
  MainForm->Item("MSalvarDatos")->trigger();
  EXPECT_EQ(SolucionModificada, 0);
  Abrir();
  bool hallada[2] = {false, false};
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& u = Sesiones[i];
    if (u.Linea == lineaFija && u.Posicion == fija) hallada[0] = (u.Marcas & 3) == SES_FIJA;
    if (u.Linea == lineaMarcada && u.Posicion == marcada) hallada[1] = (u.Marcas & 3) == SES_MARCADA;
  }
  EXPECT_TRUE(hallada[0]);
  EXPECT_TRUE(hallada[1]);
}

TEST_F(EdicionVentana, CortarYPegarConLasTeclasPermutarEIntercambiarPorSusDialogos) {
  ElegirGrupo();
  respuestas["FormVerCambios"] = [](QDialog& d) {
    Pulsar(d, "BPoner");
    return d.result();
  };
  // Ctrl+X on the session, Ctrl+V on the free hour.
  const int32_t origen = Sesiones[s].Posicion;
  Clic(origen);
  Teclas(Qt::Key_X);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  Clic(libre);
  Teclas(Qt::Key_V);
  EXPECT_EQ(Sesiones[s].Posicion, libre);
  EXPECT_EQ(ComprobarOcupacion(), "");

  // Two sessions marked in the permutation dialog change places.
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea);
  const int32_t a = Sesiones[s].Posicion, b = Sesiones[otra].Posicion;
  MarcarConElDialogo({a, b});
  EXPECT_EQ(ListaPermutar[1].Sesion, s);
  EXPECT_EQ(ListaPermutar[2].Sesion, otra);
  respuestas["FormPermutar"] = [](QDialog& d) {
    Pulsar(d, "BPermutar");
    return d.result();
  };
  Teclas(Qt::Key_U);
  EXPECT_EQ(Sesiones[s].Posicion, b);
  EXPECT_EQ(Sesiones[otra].Posicion, a);
  EXPECT_EQ(ListaPermutar[1].Sesion, -1);
  EXPECT_EQ(ComprobarOcupacion(), "");

  // The group's first and second hour of Monday swapped ("para:" is the group shown).
  auto lineasEn = [&](int32_t casilla) {
    const int32_t o = OcupacionGrupo(grupo)[casilla];
    return o >= 0 ? Sesiones[o].Linea : -1;
  };
  const int32_t primera = lineasEn(0), segunda = lineasEn(2);
  respuestas["FormIntercambiar"] = [&](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("CBGrupo")->currentText().toStdString(), LeerCadena(Grupos[grupo].ABREV));
    d.findChild<QSpinBox*>("EdDia1")->setValue(1);
    d.findChild<QSpinBox*>("EdHora1")->setValue(1);
    d.findChild<QSpinBox*>("EdDia2")->setValue(1);
    d.findChild<QSpinBox*>("EdHora2")->setValue(2);
    Capturar(&d, "intercambiar");
    Pulsar(d, "BOKdh");
    return d.result();
  };
  Teclas(Qt::Key_I);
  EXPECT_EQ(lineasEn(0), segunda);
  EXPECT_EQ(lineasEn(2), primera);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // The teachers' page with the same teacher twice says so.
  respuestas["FormIntercambiar"] = [&](QDialog& d) {
    auto& f = static_cast<TFormIntercambiar&>(d);
    f.PageControl->setCurrentWidget(f.TabTextoLibre);
    for (const char* n : {"CBAsig1", "CBAsig2"}) d.findChild<QComboBox*>(n)->setEditText("MAT");
    for (const char* n : {"CBGrupo1", "CBGrupo2"}) d.findChild<QComboBox*>(n)->setEditText("1A");
    for (const char* n : {"CBProf1", "CBProf2"}) d.findChild<QComboBox*>(n)->setEditText("P1");
    Pulsar(d, "BOKProfes");
    return d.result();
  };
  LimpiarDialogos();
  Teclas(Qt::Key_I);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "El profesor es el mismo.");

  // Two subject-and-group pairs exchange their teachers; the lines keep them when the tables
  // are read into the model again, as before every generation.
  int32_t l1 = -1, l2 = -1;
  for (int32_t l = 0; l < NumLineasAsig && l2 < 0; ++l) {
    const TLineaAsig& x = LineasAsig[l];
    if (x.Numero == NO_USADO || EsConexion(x.NCON) || !EsIndiceReal(x.IdxProf)) continue;
    if (l1 < 0) l1 = l;
    else if (x.IdxProf != LineasAsig[l1].IdxProf && x.IdxGrupo != LineasAsig[l1].IdxGrupo) l2 = l;
  }
  ASSERT_GE(l2, 0);
  const std::string p1 = LeerCadena(LineasAsig[l1].PROF), p2 = LeerCadena(LineasAsig[l2].PROF);
  respuestas["FormIntercambiar"] = [&](QDialog& d) {
    auto& f = static_cast<TFormIntercambiar&>(d);
    f.PageControl->setCurrentWidget(f.TabTextoLibre);
    int i = 1;
    for (int32_t l : {l1, l2}) {
      const std::string n = std::to_string(i++);
      d.findChild<QComboBox*>(("CBAsig" + n).c_str())->setEditText(QString::fromStdString(LeerCadena(LineasAsig[l].ASIG)));
      d.findChild<QComboBox*>(("CBGrupo" + n).c_str())->setEditText(QString::fromStdString(LeerCadena(LineasAsig[l].GRUP)));
      d.findChild<QComboBox*>(("CBProf" + n).c_str())->setEditText(QString::fromStdString(LeerCadena(LineasAsig[l].PROF)));
    }
    Pulsar(d, "BOKProfes");
    return d.result();
  };
  Teclas(Qt::Key_I);
  EXPECT_EQ(LeerCadena(LineasAsig[l1].PROF), p2);
  EXPECT_EQ(LeerCadena(LineasAsig[l2].PROF), p1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  ASSERT_NE(MarcoDatos, nullptr);
  LeerTablasEnModelo(LecturaTablas::Completa);
  EXPECT_EQ(LeerCadena(LineasAsig[l1].PROF), p2);
  EXPECT_EQ(LeerCadena(LineasAsig[l2].PROF), p1);
}

// "&Permutar" with fewer than two sessions marked permutes nothing, and the solution counts
// as modified all the same.
TEST_F(EdicionVentana, PermutarConMenosDeDosMarcadasSoloDaLaSolucionPorModificada) {
  ElegirGrupo();
  const int32_t origen = Sesiones[s].Posicion;
  Clic(origen);
  for (int marcadas : {0, 1}) {
    SCOPED_TRACE(marcadas);
    VaciarListaPermutar();
    if (marcadas) {
      respuestas["FormPermutar"] = [](QDialog& d) {
        Pulsar(d, "BMarcar");
        return d.result();
      };
      Teclas(Qt::Key_U);
      ASSERT_EQ(ListaPermutar[1].Sesion, s);
    }
    respuestas["FormPermutar"] = [](QDialog& d) {
      Pulsar(d, "BPermutar");
      return d.result();
    };
    SolucionModificada = 0;
    vistas.clear();
    Teclas(Qt::Key_U);
    EXPECT_EQ(vistas, std::vector<std::string>{"FormPermutar"});
    EXPECT_EQ(SolucionModificada, 1);
    EXPECT_EQ(Sesiones[s].Posicion, origen);
    EXPECT_EQ(ListaPermutar[1].Sesion, marcadas ? s : -1);
  }
}

// Escape does not dismiss the permutation dialog: only its four buttons answer it, so two
// marked sessions stay where they are until "&Permutar" is pressed.
TEST_F(EdicionVentana, EscapeNoCierraElDialogoDePermutar) {
  ElegirGrupo();
  respuestas["FormVerCambios"] = [](QDialog& d) {
    Pulsar(d, "BPoner");
    return d.result();
  };
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea);
  ASSERT_GE(otra, 0);
  const int32_t a = Sesiones[s].Posicion, b = Sesiones[otra].Posicion;
  MarcarConElDialogo({a, b});
  ASSERT_EQ(ListaPermutar[2].Sesion, otra);
  respuestas["FormPermutar"] = [](QDialog& d) {
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    if (d.isVisible()) Pulsar(d, "BCerrar");
    return d.result();
  };
  vistas.clear();
  Teclas(Qt::Key_U);
  EXPECT_EQ(vistas, std::vector<std::string>{"FormPermutar"});
  EXPECT_EQ(Sesiones[s].Posicion, a);
  EXPECT_EQ(Sesiones[otra].Posicion, b);
  EXPECT_EQ(ListaPermutar[1].Sesion, s);
  EXPECT_EQ(ListaPermutar[2].Sesion, otra);
}

// The room question, as the room check of a hand move asks it.
TEST_F(EdicionVentana, LaPreguntaDeAulaOfreceLasLibresOCualquieraOSoloCancelar) {
  TFormSelecAula d(MainForm, "El aula A1 est\xE1 ocupada.", "Puede intentar poner MAT en una de las siguientes:\n",
                   {"A2", "A3"}, true);
  d.show();
  EXPECT_TRUE(d.CBCualquiera->isChecked());
  EXPECT_FALSE(d.CBAula->isVisible());  // any of them: nothing to choose
  d.CBCualquiera->click();
  EXPECT_TRUE(d.CBAula->isVisible());
  EXPECT_EQ(d.CBAula->currentText(), "A2");
  TFormSelecAula ninguna(MainForm, "", "A esa hora, no hay aula disponible para la asignatura MAT", {}, true);
  ninguna.show();
  EXPECT_FALSE(ninguna.BOK->isVisible());
  EXPECT_FALSE(ninguna.CBAula->isVisible());
  EXPECT_TRUE(ninguna.BCancelar->isVisible());

  // Installed, it is the question of a hand move: a session whose room is open (any room
  // will do) pasted into a free hour asks, and takes the room picked.
  ElegirGrupo();
  respuestas["FormVerCambios"] = [](QDialog& q) {
    Pulsar(q, "BPoner");
    return q.result();
  };
  std::string elegida;
  respuestas["FormSelecAula"] = [&](QDialog& q) {
    auto& f = static_cast<TFormSelecAula&>(q);
    EXPECT_TRUE(f.CBCualquiera->isChecked());  // the first question of a move
    f.CBCualquiera->click();
    f.CBAula->setCurrentIndex(1);
    elegida = f.CBAula->currentText().toStdString();
    Capturar(&q, "pregunta_aula");
    Pulsar(q, "BOK");
    return q.result();
  };
  Clic(Sesiones[s].Posicion);
  Teclas(Qt::Key_X);
  for (int32_t m = s;;) {
    Sesiones[m].Aula = INDETERMINADO;
    m = Sesiones[m].Siguiente;
    if (m == s) break;
  }
  PonerCadena(LineasAsig[Sesiones[s].Linea].AULA0, "*");
  vistas.clear();
  Clic(libre);
  Teclas(Qt::Key_V);
  ASSERT_FALSE(vistas.empty());
  EXPECT_EQ(std::count(vistas.begin(), vistas.end(), "FormSelecAula"), 1);
  ASSERT_FALSE(elegida.empty());
  EXPECT_EQ(Sesiones[s].Posicion, libre);
  EXPECT_EQ(LeerCadena(Aulas[Sesiones[s].AulaElegida].ABREV), elegida);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// A cell selected, its session cut and the next group shown: the selection no longer stands
// anywhere, and no cell of the group paints as selected (the whole grid painted black).
TEST_F(EdicionVentana, UnaSeleccionQueSeFueNoPintaDeNegroElHorario) {
  ElegirGrupo();
  const int32_t origen = Sesiones[s].Posicion;
  Clic(origen);
  EXPECT_EQ(Fondo(origen), COLOR_SELECCION);  // a selection that holds shows
  Teclas(Qt::Key_X);
  ASSERT_EQ(Sesiones[s].Posicion, -1);
  // The next group (the one before when the group is the last).
  for (const char* boton : {"BSiguienteGrup", "BAnteriorGrup"})
    if (v->EntidadActual == grupo) {
      v->findChild<QToolButton*>(boton)->click();
      QApplication::processEvents();
    }
  ASSERT_NE(v->EntidadActual, grupo);
  int negras = 0;
  for (int32_t c = 0; c < CasillasUsadas(); c += 2) negras += Fondo(c) == COLOR_SELECCION;
  EXPECT_EQ(negras, 0);
  Capturar(v, "seleccion_que_se_fue");
}

// After a double click has opened the session editor and it is closed, the next click on a
// cell shows that cell's session in the panel (no press follows a double click to be ignored).
TEST_F(EdicionVentana, TrasElEditorElPrimerClicMuestraLaSesion) {
  ElegirGrupo();
  const int32_t otra = Sesion(grupo, Sesiones[s].Linea);
  ASSERT_GE(otra, 0);
  respuestas["FormEditarSesion1"] = [](QDialog&) { return 2; };
  QTest::mouseDClick(v->Rejilla->viewport(), Qt::LeftButton, {}, Punto(Sesiones[s].Posicion));
  QApplication::processEvents();
  ASSERT_EQ(std::count(vistas.begin(), vistas.end(), "FormEditarSesion1"), 1);
  Clic(Sesiones[otra].Posicion);
  EXPECT_EQ(SesionEditada, otra);
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  EXPECT_EQ(FormInfoSesion->labNomAsg->text().toStdString(), LeerCadena(NomAsigs[Sesiones[otra].Asig].ABREV));
}

// A session dragged in its teacher's timetable to an hour the teacher has free, where its
// group has a class of options (a connection of three options and more: one ring of many
// lines): "Poner desplazadas (Generar)" places that class again, not leaving the generator
// nothing to do.
TEST_F(EdicionVentana, ArrastrarSobreUnaConexionYPonerLasDesplazadas) {
  auto miembros = [](int32_t s) {
    int n = 0;
    for (int32_t m = s; n < 100;) {
      ++n;
      m = Sesiones[m].Siguiente;
      if (m == s) break;
    }
    return n;
  };
  // A one-hour session whose teacher is free where its group has such a connection.
  int32_t sesion = -1, hueco = -1, conexion = -1;
  for (int32_t g = 0; g < NumGrupos && sesion < 0; ++g)
    for (int32_t i = 0; i <= UltimaSesion && sesion < 0; ++i) {
      const TSesion& u = Sesiones[i];
      if (!LineaReal(u) || u.Grupo != g || u.Posicion < 0 || u.NumUnidades != 1 || EsConexion(u.Conexion) ||
          !EsIndiceReal(u.Prof) || !EsIndiceReal(u.Aula))
        continue;
      for (int32_t h = 0; h < CasillasUsadas() && sesion < 0; h += 2) {
        const int32_t o = OcupacionGrupo(g)[h];
        if (o >= 0 && EsConexion(Sesiones[o].Conexion) && miembros(o) >= 6 && OcupacionProfesor(u.Prof)[h] < 0 &&
            OcupacionAula(u.Aula)[h] < 0)
          sesion = i, hueco = h, conexion = Sesiones[o].Conexion;
      }
    }
  ASSERT_GE(sesion, 0);
  const int32_t profesor = Sesiones[sesion].Prof, origen = Sesiones[sesion].Posicion;
  v->PageControl->setCurrentWidget(v->TabProfe);
  v->IrAEntidad(1, profesor);
  QApplication::processEvents();
  respuestas["FormVerCambios"] = [](QDialog& d) {
    Pulsar(d, "BPonerDesplazadas");
    return d.result();
  };
  respuestas["FormSelecAula"] = [](QDialog& d) {
    Pulsar(d, "BOK");
    return d.result();
  };
  respuestas["FormGenerar"] = [](QDialog& d) {
    for (int i = 0; i < 10 && !PanelGeneracion.Terminada; ++i) Pulsar(d, "BGenerar");
    Pulsar(d, "BSalir");
    return d.result();
  };
  Arrastrar(origen, hueco);
  ASSERT_EQ(std::count(vistas.begin(), vistas.end(), "FormGenerar"), 1);
  int sinColocar = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    sinColocar += LineaReal(Sesiones[i]) && Sesiones[i].Conexion == conexion && Sesiones[i].Posicion < 0;
  EXPECT_EQ(sinColocar, 0) << "units of connection " << conexion << " left out";
  EXPECT_EQ(ComprobarOcupacion(), "");
}

}  // namespace
