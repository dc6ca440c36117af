// The data-aware grid and controls over a real table of the engine, driven by keys and clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "platform/BaseDatos.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "support/TestSupport.h"

namespace {

class RejillaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarDialogos();
    base.NombreBaseDatos = "PruebaRejilla";
    base.Parametros = {"Path=" + dir.str()};
    base.Abrir();
    Crear(tabla, "asig.dbf",
          {Campo("N", "S"), Campo("ABREV", "C5"), Campo("NHORAS", "C3"), Campo("ACTIV", "S"), Campo("NIVEL", "C5"),
           Campo("CURSO", "C3")},
          {Indice("N"), Indice("ABREV")});
    tabla.Mascaras["NHORAS"] = "*3[#,\xBD]";
    tabla.Casillas["ACTIV"] = {"1", "0"};
    tabla.EstablecerIndice("ABREV");
    tabla.Abrir();
    otra.NombreBaseDatos = "PruebaRejilla";
    otra.NombreTabla = "asig.dbf";
    otra.EstablecerIndice("N");
    otra.Abrir();
    const char* abrevs[] = {"MAT", "LEN", "ING"};
    for (int i = 0; i < 3; ++i) {
      otra.Anadir();
      otra.Campo("N").PonerEntero(i + 1);
      otra.Campo("ABREV").PonerTexto(abrevs[i]);
      otra.Campo("ACTIV").PonerEntero(0);
      otra.Grabar();
    }
    tabla.Primero();
    modelo = new ModeloTabla(tabla);
    modelo->PonerColumnas({{"N", "N\xBA"}, {"ABREV", "Abrev"}, {"NHORAS", "N\xBA~Hor"}, {"ACTIV", "Activ."}});
    rejilla = new RejillaDatos(nullptr, "DBGridPrueba");
    rejilla->Enlazar(modelo);
    rejilla->resize(500, 300);
    rejilla->show();
  }
  void TearDown() override {
    delete rejilla;
    delete modelo;
    tabla.Cerrar();
    otra.Cerrar();
    LimpiarDialogos();
  }
  void Crear(Tabla& t, const char* nombre, std::vector<DefCampo> campos, std::vector<DefIndice> indices) {
    t.NombreBaseDatos = "PruebaRejilla";
    t.NombreTabla = nombre;
    t.DefCampos = std::move(campos);
    t.DefIndices = std::move(indices);
    t.CrearTabla();
  }
  QString Celda(int fila, const char* campo) {
    return modelo->index(fila, modelo->IndiceColumna(campo)).data().toString();
  }
  // Clicks a cell and types into it, as a user does, ending with Enter.
  void Teclear(int fila, const char* campo, const QString& texto) {
    QModelIndex i = modelo->index(fila, modelo->IndiceColumna(campo));
    rejilla->setCurrentIndex(i);
    // The first key opens the cell editor and goes into it; the rest are typed there.
    QTest::keyClicks(rejilla, texto.left(1));
    auto* editor = qobject_cast<QLineEdit*>(rejilla->indexWidget(i));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  CarpetaTemporal dir;
  BaseDatos base;
  Tabla tabla, otra;
  ModeloTabla* modelo = nullptr;
  RejillaDatos* rejilla = nullptr;
};

}  // namespace

TEST_F(RejillaPrueba, MuestraElIndiceActivoYSigueALosDemasCursores) {
  ASSERT_EQ(modelo->rowCount(), 3);
  EXPECT_EQ(Celda(0, "ABREV"), "ING");
  EXPECT_EQ(Celda(2, "ABREV"), "MAT");
  EXPECT_EQ(modelo->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("Nº\nHor"));
  // Another cursor's post and append show at once; its moves do not move this grid.
  otra.Primero();
  otra.Editar();
  otra.Campo("ABREV").PonerTexto("AAA");
  otra.Grabar();
  EXPECT_EQ(Celda(0, "ABREV"), "AAA");
  otra.Anadir();
  otra.Campo("N").PonerEntero(4);
  otra.Campo("ABREV").PonerTexto("ZZZ");
  otra.Grabar();
  EXPECT_EQ(modelo->rowCount(), 4);
  EXPECT_EQ(Celda(3, "ABREV"), "ZZZ");
  // A move of the cursor by the program moves the grid; a click moves the cursor.
  tabla.Ultimo();
  EXPECT_EQ(rejilla->currentIndex().row(), 3);
  rejilla->setCurrentIndex(modelo->index(1, 1));
  EXPECT_EQ(tabla.Campo("ABREV").Texto(), "ING");
  // Changing the index shows the new order.
  tabla.EstablecerIndice("N");
  EXPECT_EQ(Celda(0, "ABREV"), "AAA");
  EXPECT_EQ(Celda(3, "ABREV"), "ZZZ");
}

TEST_F(RejillaPrueba, LoTecleadoSeEditaEnLaFilaYSeGrabaAlDejarla) {
  Teclear(1, "ABREV", "GEO");
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Editando);
  EXPECT_EQ(Celda(1, "ABREV"), "GEO");
  otra.Primero();
  EXPECT_EQ(otra.Campo("ABREV").Texto(), "MAT") << "nothing is posted while the row is being edited";
  // Leaving the row posts it (the grid is in ABREV order: GEO stays second).
  rejilla->setCurrentIndex(modelo->index(2, 1));
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Navegando);
  otra.IrAFila(1);
  EXPECT_EQ(otra.Campo("ABREV").Texto(), "GEO");
  // Escape outside the cell editor gives the row's changes up.
  Teclear(0, "NHORAS", "2");
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Editando);
  QTest::keyClick(rejilla, Qt::Key_Escape);
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(Celda(0, "NHORAS"), "");
  // A check-box field stores its texts.
  QModelIndex activ = modelo->index(0, modelo->IndiceColumna("ACTIV"));
  EXPECT_TRUE(modelo->flags(activ) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(modelo->setData(activ, Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(tabla.Campo("ACTIV").Texto(), "1");
  EXPECT_EQ(activ.data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(RejillaPrueba, UnValorQueNoCabeSeRehusaSinCambiarNada) {
  // Letters never reach a number field: the keys are dropped.
  Teclear(0, "N", "4x");
  EXPECT_EQ(tabla.Campo("N").Texto(), "4");
  tabla.Cancelar();
  EXPECT_TRUE(PeticionesHechas().empty());
  // A text past the field's width, pasted or typed, and a value outside the mask are
  // refused aloud; the stored value stays.
  struct Caso {
    const char* campo;
    const char* valor;
  };
  for (Caso c : {Caso{"ABREV", "DEMASIADO"}, Caso{"NHORAS", "2x"}, Caso{"NHORAS", "1234"}, Caso{"N", "2.5"}}) {
    LimpiarDialogos();
    const QString antes = Celda(0, c.campo);
    EXPECT_FALSE(modelo->setData(modelo->index(0, modelo->IndiceColumna(c.campo)), DesdeCp1252(c.valor), Qt::EditRole));
    ASSERT_EQ(PeticionesHechas().size(), 1u) << c.campo << " " << c.valor;
    EXPECT_NE(PeticionesHechas()[0].texto.find(c.campo), std::string::npos);
    EXPECT_EQ(Celda(0, c.campo), antes);
  }
  tabla.Cancelar();
  // The mask's own characters pass.
  LimpiarDialogos();
  Teclear(0, "NHORAS", QString::fromUtf8("2½"));
  EXPECT_EQ(tabla.Campo("NHORAS").Texto(), "2\xBD");
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(RejillaPrueba, ComboDeBusquedaRellenaElCampoPareja) {
  Tabla nivcur;
  Crear(nivcur, "nivcur.dbf", {Campo("NIVEL", "C5"), Campo("CURSO", "C3")}, {Indice("NIVEL")});
  nivcur.EstablecerIndice("NIVEL");
  nivcur.Abrir();
  for (auto [n, c] : {std::pair{"ESO", "1"}, {"ESO", "2"}, {"BACH", "1"}}) {
    nivcur.Anadir();
    nivcur.Campo("NIVEL").PonerTexto(n);
    nivcur.Campo("CURSO").PonerTexto(c);
    nivcur.Grabar();
  }
  ColumnaRejilla nivel{"NIVEL", "Nivel"};
  nivel.TablaBusqueda = &nivcur;
  nivel.CampoBusqueda = "NIVEL";
  nivel.CamposMostrados = {"NIVEL", "CURSO"};
  nivel.AlCerrar = [](Tabla& busqueda, Tabla& edicion, bool modificado) {
    if (modificado) edicion.Campo("CURSO").PonerTexto(busqueda.Campo("CURSO").Texto());
  };
  modelo->PonerColumnas({{"ABREV", "Abrev"}, nivel, {"CURSO", "Curso"}});
  QModelIndex i = modelo->index(0, 1);
  rejilla->setCurrentIndex(i);
  rejilla->edit(i);
  auto* combo = rejilla->findChild<QComboBox*>("ComboBusqueda");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "BACH");
  // Chosen from the list: BACH 1, ESO 1, ESO 2.
  combo->setCurrentIndex(2);
  emit combo->activated(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(tabla.Campo("NIVEL").Texto(), "ESO");
  EXPECT_EQ(tabla.Campo("CURSO").Texto(), "2");
  nivcur.Cerrar();
}

TEST_F(RejillaPrueba, CampoYNavegadorSobreLaFilaActual) {
  EditorCampo abrev(nullptr, "wwDBEditAbrev", tabla, "ABREV");
  NavegadorDatos nav(nullptr, "wwDBNavigator1", tabla,
                     {BotonNavegador::Primero, BotonNavegador::Anterior, BotonNavegador::Siguiente,
                      BotonNavegador::Ultimo, BotonNavegador::Borrar});
  std::vector<BotonNavegador> pulsados;
  nav.AlPulsar = [&](BotonNavegador b) { pulsados.push_back(b); };
  EXPECT_EQ(abrev.text(), "ING");
  EXPECT_EQ(abrev.maxLength(), 5);
  EXPECT_FALSE(nav.Boton(BotonNavegador::Anterior)->isEnabled());
  // What is typed is stored whole when the field is left, or by a button that takes no
  // focus before it moves the row.
  QTest::keyClicks(&abrev, "X");
  EXPECT_EQ(tabla.Campo("ABREV").Texto(), "ING");
  tabla.Refrescar();
  EXPECT_EQ(abrev.text(), "INGX") << "a repaint keeps what is being typed";
  QTest::mouseClick(nav.findChild<QToolButton*>("wwDBNavigator1Next"), Qt::LeftButton);
  EXPECT_EQ(pulsados, std::vector<BotonNavegador>{BotonNavegador::Siguiente});
  otra.BuscarClave({"3"});
  EXPECT_EQ(otra.Campo("ABREV").Texto(), "INGX") << "the row left was posted";
  EXPECT_EQ(abrev.text(), "LEN");
  QTest::keyClicks(&abrev, "!");
  tabla.Primero();
  EXPECT_EQ(abrev.text(), "INGX") << "another row shows its own text, what was typed is dropped";
  nav.Pulsar(BotonNavegador::Ultimo);
  EXPECT_FALSE(nav.Boton(BotonNavegador::Siguiente)->isEnabled());
  // Deleting asks first.
  EncolarBoton(BotonNo);
  nav.Pulsar(BotonNavegador::Borrar);
  EXPECT_EQ(tabla.NumeroRegistros(), 3);
  EncolarBoton(BotonSi);
  nav.Pulsar(BotonNavegador::Borrar);
  EXPECT_EQ(tabla.NumeroRegistros(), 2);
}

TEST_F(RejillaPrueba, CtrlYMayusculasSeleccionanFilasPorSuNumeroYElTituloSePulsa) {
  for (int n : {4, 5}) {
    otra.Anadir();
    otra.Campo("N").PonerEntero(n);
    otra.Campo("ABREV").PonerTexto("X" + std::to_string(n));
    otra.Grabar();
  }
  tabla.EstablecerIndice("N");
  rejilla->SeleccionFilas = true;
  QSignalSpy titulos(rejilla, &RejillaDatos::TituloPulsado);
  auto pulsar = [&](int fila, Qt::KeyboardModifiers teclas, Qt::MouseButton boton = Qt::LeftButton) {
    const QRect r = rejilla->visualRect(modelo->index(fila, modelo->IndiceColumna("ABREV")));
    QTest::mouseClick(rejilla->viewport(), boton, teclas, r.center());
  };
  auto filas = [&] {
    std::vector<int> f;
    for (uint32_t m : rejilla->Seleccion()) f.push_back(tabla.FilaDeMarcador(m));
    return f;
  };
  pulsar(1, Qt::ShiftModifier);
  EXPECT_TRUE(rejilla->Seleccion().empty()) << "Shift with nothing selected selects nothing";
  pulsar(1, Qt::ControlModifier);
  pulsar(3, Qt::ShiftModifier);
  EXPECT_EQ(filas(), (std::vector<int>{1, 2, 3}));
  pulsar(2, Qt::ControlModifier);
  EXPECT_EQ(filas(), (std::vector<int>{1, 3}));
  pulsar(0, Qt::ShiftModifier);  // above the first: from the last selected row upward
  EXPECT_EQ(filas(), (std::vector<int>{1, 3, 2, 0}));
  pulsar(4, Qt::NoModifier, Qt::RightButton);
  EXPECT_EQ(rejilla->Seleccion().size(), 4u) << "the right button keeps the selection";

  // A selected row paints blue but in its number and in the current cell.
  auto color = [&](int fila, const char* campo) {
    const QRect r = rejilla->visualRect(modelo->index(fila, modelo->IndiceColumna(campo)));
    return rejilla->viewport()->grab().toImage().pixelColor(r.left() + 2, r.top() + 2);
  };
  EXPECT_EQ(color(1, "ABREV"), QColor(0, 0, 255));
  EXPECT_NE(color(1, "N"), QColor(0, 0, 255));
  EXPECT_NE(color(4, "ABREV"), QColor(0, 0, 255));

  pulsar(2, Qt::NoModifier);
  EXPECT_TRUE(rejilla->Seleccion().empty()) << "a plain click empties it";
  EXPECT_EQ(tabla.NumeroOrden(), 3);

  // A title is a button: the grid says which, and stays on its row.
  QHeaderView* titulos0 = rejilla->horizontalHeader();
  QTest::mouseClick(titulos0->viewport(), Qt::LeftButton, {},
                    QPoint(titulos0->sectionViewportPosition(1) + 5, titulos0->height() / 2));
  ASSERT_EQ(titulos.size(), 1);
  EXPECT_EQ(titulos[0][0].toString(), "ABREV");
  EXPECT_EQ(tabla.NumeroOrden(), 3);
}

TEST_F(RejillaPrueba, FilasNuevasConInsertarYConLaFlechaAbajoEnLaUltima) {
  rejilla->setFocus();
  rejilla->setCurrentIndex(modelo->index(2, 1));
  QTest::keyClick(rejilla, Qt::Key_Insert);
  EXPECT_EQ(modelo->rowCount(), 3) << "a grid that takes no new rows";
  rejilla->PermiteAltas = true;
  QTest::keyClick(rejilla, Qt::Key_Down);
  ASSERT_EQ(tabla.Estado(), EstadoTabla::Insertando);
  EXPECT_EQ(modelo->rowCount(), 4);
  EXPECT_EQ(rejilla->currentIndex().row(), 3);
  EXPECT_EQ(rejilla->currentIndex().column(), 1);
  QTest::keyClick(rejilla, Qt::Key_Down);  // an untouched new row: no second one
  EXPECT_EQ(modelo->rowCount(), 4);
  QTest::keyClick(rejilla, Qt::Key_Up);  // and going up gives it up
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(modelo->rowCount(), 3);
  EXPECT_EQ(rejilla->currentIndex().row(), 2);

  QTest::keyClick(rejilla, Qt::Key_Insert);
  Teclear(3, "ABREV", "QUI");
  QTest::keyClick(rejilla, Qt::Key_Down);  // posted, and a next row begun
  EXPECT_EQ(otra.NumeroRegistros(), 4);
  EXPECT_EQ(tabla.Estado(), EstadoTabla::Insertando);
  QTest::keyClick(rejilla, Qt::Key_Escape);
  EXPECT_EQ(modelo->rowCount(), 4);
  EXPECT_EQ(Celda(3, "ABREV"), "QUI");
}
