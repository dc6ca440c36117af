// The data-entry window's edit commands, sorting by titles, the filter dialog, the find
// window and the Pr/Gr/As cross table over the example school, driven with the mouse and
// the keys.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "dataentry/ui/VentanaDatosPrueba.h"

#include "dataentry/CuadroPGA.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/ui/Buscar.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/PaginaPGA.h"
#include "model/Busquedas.h"
#include "platform/Tabla.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/RejillaDibujo.h"
#include "printing/Listasc.h"
#include "shell/Modulo.h"
#include "support/Controles.h"

namespace {

class EdicionDatos : public VentanaDatos {
 protected:
  void SetUp() override {
    VentanaDatos::SetUp();
    Abrir("MAbrirDatos0");
    v = MarcoDatos;
    QApplication::setActiveWindow(MainForm);
  }
  void TearDown() override {
    VistaPrGrAs = 0;
    VentanaDatos::TearDown();
  }
  // A click on a row of a grid (in its subject column), with the keys held.
  static void Clic(RejillaDatos* r, int fila, Qt::KeyboardModifiers teclas = {}, const char* campo = "ASIG") {
    ModeloTabla* m = r->Modelo();
    const QModelIndex i = m->index(fila, m->IndiceColumna(campo));
    r->scrollTo(i);
    QTest::mouseClick(r->viewport(), Qt::LeftButton, teclas, r->visualRect(i).center());
    QApplication::processEvents();
  }
  static QString Celda(RejillaDatos* r, int fila, const char* campo) {
    ModeloTabla* m = r->Modelo();
    return m->index(fila, m->IndiceColumna(campo)).data().toString();
  }
  static bool Activo(const char* item) { return MainForm->Item(item)->isEnabled(); }
  static void Orden(const char* item) {
    ASSERT_TRUE(Activo(item)) << item;
    MainForm->Item(item)->trigger();
    QApplication::processEvents();
  }
  static std::vector<unsigned char> Bytes(const TLineaAsig& l) {
    TLineaAsig copia = l;
    copia.Numero = 0;  // the record a line stands in is not part of it
    if (copia.TIPO == ' ') copia.TIPO = '\0';  // no type, as every read of the lines table gives it
    const auto* p = reinterpret_cast<const unsigned char*>(&copia);
    return {p, p + sizeof copia};
  }
  // The lines in use whose texts are those of line `l`, as their bytes.
  static std::vector<std::vector<unsigned char>> Iguales(const std::vector<unsigned char>& linea) {
    std::vector<std::vector<unsigned char>> r;
    for (int i = 0; i < NumLineasAsig; ++i)
      if (LineasAsig[i].Numero == i && Bytes(LineasAsig[i]) == linea) r.push_back(Bytes(LineasAsig[i]));
    return r;
  }
  static int LineasEnUso() {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero == i;
    return n;
  }
  // The rows of the lines file that name subject `asig`, group `grup` and teacher `prof`.
  static int FilasDelArchivo(const std::string& asig, const std::string& grup, const std::string& prof) {
    Tabla t;
    t.NombreBaseDatos = "Vantor";
    t.NombreTabla = "asig.dbf";
    t.Abrir();
    int n = 0;
    for (t.Primero(); !t.Eof(); t.Siguiente())
      n += t.Campo("ASIG").Texto() == asig && t.Campo("GRUP").Texto() == grup && t.Campo("PROF").Texto() == prof;
    t.Cerrar();
    return n;
  }

  TMarcoDatos* v = nullptr;
};

}  // namespace

TEST_F(EdicionDatos, CortarYPegarLineasDevuelveLasMismasLineas) {
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int filas = r->Modelo()->rowCount();
  EXPECT_FALSE(Activo("MCortar")) << "nothing selected";
  Clic(r, 2, Qt::ControlModifier);
  Clic(r, 4, Qt::ShiftModifier);
  ASSERT_EQ(r->Seleccion().size(), 3u);
  EXPECT_TRUE(Activo("MCortar"));
  EXPECT_TRUE(MainForm->findChild<QWidget*>("SpeedButtonCopia")->isEnabled());
  Capturar("seleccion");

  std::vector<std::vector<unsigned char>> cortadas;
  std::vector<int32_t> ids;
  for (uint32_t m : r->Seleccion()) {
    const int fila = DataMod->TablaAsig.FilaDeMarcador(m);
    ASSERT_GE(fila, 0);
    ids.push_back(std::atoi(DataMod->TablaAsig.TextoVisible(fila, "ID").c_str()));
    cortadas.push_back(Bytes(LineasAsig[ids.back()]));
  }
  const int enUso = LineasEnUso();
  Orden("MCortar");
  EXPECT_EQ(r->Modelo()->rowCount(), filas - 3);
  EXPECT_EQ(LineasEnUso(), enUso - 3);
  for (int32_t id : ids) EXPECT_EQ(LineasAsig[id].Numero, NO_USADO);
  EXPECT_TRUE(std::filesystem::exists(carpeta_.ruta() / "Deposito.dbf"));
  EXPECT_FALSE(Activo("MCortar"));
  EXPECT_TRUE(Activo("MPegar"));

  Clic(r, 0);
  QTest::keyClick(r, Qt::Key_V, Qt::ControlModifier);  // the Editar menu's key
  QApplication::processEvents();
  EXPECT_EQ(r->Modelo()->rowCount(), filas);
  EXPECT_EQ(LineasEnUso(), enUso);
  for (const auto& linea : cortadas) EXPECT_EQ(Iguales(linea).size(), 1u) << "each line is back once";

  // Leaving the page writes the lines file; saved and opened again, the lines are there.
  Pagina(Control(v, "TabNomAsg"));
  const TLineaAsig& primera = *reinterpret_cast<const TLineaAsig*>(cortadas[0].data());
  EXPECT_EQ(FilasDelArchivo(primera.ASIG, primera.GRUP, primera.PROF), 1);
  MainForm->Item("MSalvarDatos")->trigger();
  Abrir("MAbrirDatos0");
  EXPECT_EQ(LineasEnUso(), enUso);
  for (const auto& linea : cortadas) EXPECT_EQ(Iguales(linea).size(), 1u);
}

TEST_F(EdicionDatos, SuprimirYRecuperarConLasTeclasBajoUnProfesor) {
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigProf");
  const int filas = r->Modelo()->rowCount();
  ASSERT_GE(filas, 2);
  Clic(r, 1);
  EXPECT_TRUE(Activo("MSuprimirLinea")) << "the focus in the teacher's lines turns it on";
  EXPECT_FALSE(Activo("MRecuperarLinea"));
  const int32_t id = DataMod->TablaAsigEstruct.Campo("ID").Entero();
  const auto linea = Bytes(LineasAsig[id]);
  const TLineaAsig suprimida = LineasAsig[id];
  const int enArchivo = FilasDelArchivo(suprimida.ASIG, suprimida.GRUP, suprimida.PROF);
  QTest::keyClick(r, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(r->Modelo()->rowCount(), filas - 1);
  EXPECT_TRUE(Iguales(linea).empty());
  EXPECT_TRUE(Activo("MRecuperarLinea"));
  QTest::keyClick(r, Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(r->Modelo()->rowCount(), filas);
  EXPECT_EQ(Iguales(linea).size(), 1u) << "the same line, with its preferences";

  // Duplicar línea (the window's own key) leaves two copies where the line was.
  Clic(r, 0);
  const auto otra = Bytes(LineasAsig[DataMod->TablaAsigEstruct.Campo("ID").Entero()]);
  QTest::keyClick(r, Qt::Key_D, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(r->Modelo()->rowCount(), filas + 1);
  EXPECT_EQ(Iguales(otra).size(), 2u);

  // Leaving the page writes the lines file: the line recovered is in it once more.
  const TLineaAsig& duplicada = *reinterpret_cast<const TLineaAsig*>(otra.data());
  const bool mismoTrio = LeerCadena(duplicada.ASIG) == LeerCadena(suprimida.ASIG) &&
                         LeerCadena(duplicada.GRUP) == LeerCadena(suprimida.GRUP);
  Pagina(Control(v, "TabNomAsg"));
  EXPECT_EQ(FilasDelArchivo(suprimida.ASIG, suprimida.GRUP, suprimida.PROF), enArchivo + (mismoTrio ? 1 : 0));
}

TEST_F(EdicionDatos, UnTituloOrdenaYRenumeraLasLineas) {
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  auto titulo = [&](const char* campo) { return m->headerData(m->IndiceColumna(campo), Qt::Horizontal, Qt::DisplayRole).toString(); };
  auto rojo = [&](const char* campo) {
    return m->headerData(m->IndiceColumna(campo), Qt::Horizontal, Qt::ForegroundRole) == QVariant(QColor(Qt::red));
  };
  EXPECT_TRUE(rojo("ASIG"));
  PulsarTitulo(r, "PROF");
  EXPECT_EQ(IndiceAsig, "PROF");
  EXPECT_EQ(titulo("PROF"), "Prof.\n(abr)");
  EXPECT_TRUE(rojo("PROF"));
  EXPECT_FALSE(rojo("ASIG"));
  // Sorted by teacher and numbered 1, 2, 3 ... in that order.
  const int filas = m->rowCount();
  for (int f = 1; f < filas; ++f) {
    ASSERT_LE(Celda(r, f - 1, "PROF").toStdString(), Celda(r, f, "PROF").toStdString());
    ASSERT_EQ(Celda(r, f, "N").toInt(), f + 1);
  }
  PulsarTitulo(r, "PROF");
  EXPECT_EQ(IndiceAsig, "PROFN");
  EXPECT_EQ(titulo("PROF"), "Prof.\n(num)");
  EXPECT_TRUE(rojo("PROF"));
  PulsarTitulo(r, "PROF");
  EXPECT_EQ(IndiceAsig, "PROF");
  PulsarTitulo(r, "N");
  EXPECT_EQ(IndiceAsig, "PROF") << "the number's title sorts nothing";
  // A subject's colours show in its cells.
  const int32_t s = BuscaAsignatura(ACp1252(Celda(r, 0, "ASIG")).c_str(), -1);
  ASSERT_GE(s, 0);
  EXPECT_EQ(m->index(0, m->IndiceColumna("ASIG")).data(Qt::BackgroundRole).value<QColor>(),
            QColor(NomAsigs[s].COLORFONDO & 0xFF, (NomAsigs[s].COLORFONDO >> 8) & 0xFF, (NomAsigs[s].COLORFONDO >> 16) & 0xFF));
  Capturar("orden");
}

TEST_F(EdicionDatos, ElFiltroYLaBusquedaTomanLoTecleadoComoDato) {
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int filas = r->Modelo()->rowCount();
  Clic(r, 0);
  const QString asig = Celda(r, 0, "ASIG");
  // The filter dialog, answered by filling its value for ASIG.
  QString valor;
  InstalarEjecutorModal([&valor](QDialog& d) {
    auto* lista = d.findChild<QListWidget*>("ListaCampos");
    EXPECT_EQ(lista->currentItem()->text().left(4), "ASIG");
    d.findChild<QLineEdit*>("EdValor")->setText(valor);
    return 1;
  });
  // Quotes and a filter text's operators are data; "null" is the empty field, which no line's
  // subject is; "%" stands for any subject.
  for (auto [dato, quedan] : {std::pair{"*", 0}, {"' OR ASIG<>'", 0}, {"null", 0}, {"%", filas}}) {
    valor = dato;
    EncolarBoton(BotonOk);
    Orden("MFiltro");
    EXPECT_EQ(r->Modelo()->rowCount(), quedan) << dato;
    ASSERT_FALSE(PeticionesHechas().empty());
    EXPECT_EQ(PeticionesHechas().back().texto, "Filtro activado");
    EXPECT_FALSE(Control<QFrame>(v, "Draw3D8")->isVisible());
    EXPECT_TRUE(Control<QAbstractButton>(v, "DBGridAsigIButton")->isEnabled());
  }
  valor = asig;
  EncolarBoton(BotonOk);
  Orden("MFiltro");
  const int suyas = r->Modelo()->rowCount();
  EXPECT_GT(suyas, 0);
  EXPECT_LT(suyas, filas);
  for (int f = 0; f < suyas; ++f) {
    EXPECT_TRUE(Celda(r, f, "ASIG").startsWith(asig));
    EXPECT_EQ(Celda(r, f, "N").toInt(), f + 1) << "the rows shown numbered 1, 2, 3 ...";
  }
  valor.clear();
  EncolarBoton(BotonOk);
  Orden("MFiltro");
  EXPECT_EQ(PeticionesHechas().back().texto, "Filtro desactivado");
  EXPECT_EQ(r->Modelo()->rowCount(), filas);
  EXPECT_TRUE(Control<QFrame>(v, "Draw3D8")->isVisible());
  InstalarEjecutorModal(nullptr);

  // The find window on the subject column: a text that is no subject is not found.
  Clic(r, 0);
  Orden("MBuscar");
  ASSERT_TRUE(FormBuscar);
  EXPECT_TRUE(FormBuscar->isVisible());
  EXPECT_TRUE(FormBuscar->windowTitle().startsWith("Buscar Asig"));
  FormBuscar->TextoBuscar->setText("' OR 1=1");
  QTest::mouseClick(FormBuscar->BBusca, Qt::LeftButton);
  EXPECT_EQ(PeticionesHechas().back().texto, "Se ha llegado al final de la lista");
  EXPECT_EQ(DataMod->TablaAsig.NumeroOrden(), filas) << "on the last row";
  // Backward from the last row, the subject found: the cell becomes the grid's current one.
  FormBuscar->RBAtras->setChecked(true);
  FormBuscar->TextoBuscar->setText(asig.toLower());
  QTest::mouseClick(FormBuscar->BBusca, Qt::LeftButton);
  EXPECT_TRUE(Celda(r, r->currentIndex().row(), "ASIG").contains(asig));
  EXPECT_EQ(r->CampoActual(), "ASIG");
  Capturar("buscar");
  if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS"))
    FormBuscar->grab().save(QString::fromLocal8Bit(prefijo) + "ventana_buscar.png");
  // Moving to another column names it in the caption.
  Clic(r, 0, {}, "GRUP");
  EXPECT_TRUE(FormBuscar->windowTitle().startsWith("Buscar Grupo")) << FormBuscar->windowTitle().toStdString();
  // Replacing all the groups of one group by another, from the first row on.
  const QString grupo = Celda(r, 0, "GRUP");
  FormBuscar->RBAdelante->setChecked(true);
  FormBuscar->CBPalabraCompleta->setChecked(true);
  FormBuscar->TextoBuscar->setText(grupo);
  FormBuscar->TextoReemplazar->setText("1Z");
  QTest::mouseClick(FormBuscar->BReemplazaTodo, Qt::LeftButton);
  int cambiadas = 0, quedan = 0;
  for (int f = 0; f < filas; ++f) {
    cambiadas += Celda(r, f, "GRUP") == "1Z";
    quedan += Celda(r, f, "GRUP") == grupo;
  }
  EXPECT_GT(cambiadas, 0);
  EXPECT_EQ(quedan, 1) << "the row the search starts from stays";
  int enModelo = 0;
  for (int i = 0; i < NumLineasAsig; ++i) enModelo += LineasAsig[i].Numero == i && LeerCadena(LineasAsig[i].GRUP) == "1Z";
  EXPECT_EQ(enModelo, cambiadas) << "each change reached the model";
}

TEST_F(EdicionDatos, LaTablaPrGrAsMueveUnaLineaAlArrastrarla) {
  VistaPrGrAs = 1;
  v->TraducirMarcoDatos();
  Pagina(Control(v, "TabPGA"));
  TPaginaPGA* p = Control<TPaginaPGA>(v, "PaginaPGA");
  TRejillaDibujo* t = Control<TRejillaDibujo>(v, "OvcTablePGA");
  EXPECT_TRUE(p->BProfFilas->isChecked());
  EXPECT_TRUE(p->BGrupColum->isChecked());
  EXPECT_EQ(EstadoPGA.Filas(), NumProfesores);
  EXPECT_EQ(EstadoPGA.Columnas(), NumGrupos);
  // A filled cell in sight and an empty one in the same row.
  int fila = -1, desde = -1, hacia = -1;
  for (int f = 1; f <= 6 && desde < 0; ++f) {
    int lleno = -1, vacio = -1;
    for (int c = 1; c <= 6; ++c) {
      if (EstadoPGA.Celda(f, c) != NO_USADO && lleno < 0) lleno = c;
      if (EstadoPGA.Celda(f, c) == NO_USADO && EstadoPGA.LineasDelPar(f, c) == 0 && vacio < 0) vacio = c;
    }
    if (lleno > 0 && vacio > 0) std::tie(fila, desde, hacia) = std::tuple(f, lleno, vacio);
  }
  ASSERT_GT(desde, 0);
  ASSERT_TRUE(t->CeldaEntera(desde, fila) && t->CeldaEntera(hacia, fila)) << "both cells in sight";
  const int32_t linea = EstadoPGA.Celda(fila, desde);
  const std::string asig = LeerCadena(LineasAsig[linea].ASIG), prof = LeerCadena(LineasAsig[linea].PROF);
  const std::string grupo = EstadoPGA.AbrevColumna(hacia);
  const QPoint origen = t->RectCelda(desde, fila).center(), destino = t->RectCelda(hacia, fila).center();
  QWidget* vista = t->viewport();
  // The first press after showing the page only ends the panel's edit.
  QTest::mouseClick(vista, Qt::LeftButton, {}, origen);
  EXPECT_FALSE(p->EditandoPanelPGA);
  QTest::mousePress(vista, Qt::LeftButton, {}, origen);
  EXPECT_TRUE(p->ArrastrandoPGA);
  EXPECT_EQ(p->wwDBLookupComboDlgAsig2->Texto(), asig) << "the panel shows the cell's line";
  QTest::mouseMove(vista, (origen + destino) / 2);
  QTest::mouseMove(vista, destino);
  QTest::mouseRelease(vista, Qt::LeftButton, {}, destino);
  QApplication::processEvents();
  EXPECT_FALSE(p->ArrastrandoPGA);
  const int32_t movida = EstadoPGA.Celda(fila, hacia);
  ASSERT_NE(movida, NO_USADO);
  EXPECT_EQ(LeerCadena(LineasAsig[movida].GRUP), grupo);
  EXPECT_EQ(LeerCadena(LineasAsig[movida].PROF), prof);
  EXPECT_EQ(LeerCadena(LineasAsig[movida].ASIG), asig);
  EXPECT_EQ(LineasAsig[movida].Numero, movida);
  EXPECT_EQ(EstadoPGA.FilaActual, fila);
  EXPECT_EQ(EstadoPGA.ColumnaActual, hacia);
  EXPECT_EQ(ModificacionDatos, 1);
  // The docked preference window shows the line of the current cell.
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  EXPECT_EQ(FormPref->LineaActual, &LineasAsig[movida]);
  EXPECT_EQ(FormPref->AbrevGrup, grupo);
  Capturar("pgas");
  // The printed list gets the table as the page shows it.
  CuadroPGA impreso;
  ASSERT_TRUE(CuadroPGADatos && CuadroPGADatos(impreso));
  EXPECT_EQ(std::pair(impreso.Filas, impreso.Columnas), std::pair('P', 'G'));
  EXPECT_EQ(impreso.OrdenColumnas.size(), static_cast<size_t>(NumGrupos));
  EXPECT_EQ(impreso.Celda(fila, hacia), movida);
  EXPECT_EQ(impreso.Celda(fila, desde), EstadoPGA.Celda(fila, desde));

  // "Otra Asig." and "Nueva Asig.": an empty cell gets a new line from the panel.
  QTest::mouseClick(p->BNuevaAsig, Qt::LeftButton);
  EXPECT_EQ(EstadoPGA.Celda(fila, hacia), NO_USADO);
  EXPECT_EQ(p->wwDBLookupComboDlgGrup2->Texto(), grupo);
  p->wwDBLookupComboDlgAsig2->setFocus();
  Teclear(p->wwDBLookupComboDlgAsig2->lineEdit(), DesdeCp1252(asig.c_str()));
  p->EdNHoras->setFocus();
  QApplication::processEvents();
  const int32_t nueva = EstadoPGA.Celda(fila, hacia);
  ASSERT_NE(nueva, NO_USADO);
  EXPECT_NE(nueva, movida);
  EXPECT_EQ(LeerCadena(LineasAsig[nueva].GRUP), grupo);
  QTest::mouseClick(p->BOtraAsig, Qt::LeftButton);
  EXPECT_NE(EstadoPGA.Celda(fila, hacia), nueva) << "the pair's other line";

  // Subjects in rows: the printed list follows the axes chosen.
  QTest::mouseClick(p->BAsigFilas, Qt::LeftButton);
  ASSERT_TRUE(CuadroPGADatos(impreso));
  EXPECT_EQ(impreso.Filas, 'A');
  EXPECT_EQ(impreso.OrdenFilas, EstadoPGA.OrdenNomAsg);

  // Leaving the page writes the lines file with the line in its new group.
  Pagina(Control(v, "TabNomAsg"));
  EXPECT_GE(FilasDelArchivo(asig, grupo, prof), 2);
}

TEST_F(EdicionDatos, LasListasDeAsignaturasYDeActividades) {
  // Subject names of a group's level: one of its course, one of no course, one of another;
  // the first name an activity.
  Pagina(Control(v, "TabNomAsg"));
  RejillaDatos* n = Control<RejillaDatos>(v, "DBGridNomAsg");
  ModeloTabla* mn = n->Modelo();
  const int32_t g = Registro(Grupos, NumGrupos, "1B");
  ASSERT_GE(g, 0);
  const QString nivel = DesdeCp1252(LeerCadena(Grupos[g].NIVEL)), curso = DesdeCp1252(LeerCadena(Grupos[g].CURSO));
  ASSERT_FALSE(nivel.isEmpty());
  const std::tuple<int, QString, QString> niveles[] = {{1, nivel, curso}, {2, nivel, ""}, {3, nivel, "9"}};
  for (const auto& [fila, de, decurso] : niveles) {
    mn->setData(mn->index(fila, mn->IndiceColumna("DENIVEL")), de, Qt::EditRole);
    mn->setData(mn->index(fila, mn->IndiceColumna("DECURSO")), decurso, Qt::EditRole);
    DataMod->TablaNomAsg.Grabar();
  }
  const QModelIndex activ = mn->index(0, mn->IndiceColumna("ACTIV"));
  mn->setData(activ, Qt::Checked, Qt::CheckStateRole);
  DataMod->TablaNomAsg.Grabar();
  auto abrev = [&](int fila) { return Celda(n, fila, "ABREV"); };
  const QString actividad = abrev(0);

  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  int fila = -1;
  for (int f = 0; f < m->rowCount() && fila < 0; ++f)
    if (Celda(r, f, "GRUP") == "1B") fila = f;
  ASSERT_GE(fila, 0);
  auto abrir = [&](const char* campo) {
    const QModelIndex i = m->index(fila, m->IndiceColumna(campo));
    r->setCurrentIndex(i);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the editor closed before
    r->setFocus();
    r->edit(i);
    auto* c = r->findChild<QComboBox*>("ComboBusqueda");
    return c;
  };
  auto lista = [](QComboBox* c) {
    std::vector<QString> r;
    for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i));
    std::sort(r.begin(), r.end());
    return r;
  };
  auto ordenadas = [](std::vector<QString> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // The subject look-up: every name, then the level's with its course or none, then exactly
  // its level and course, and every name again.
  QComboBox* combo = abrir("ASIG");
  ASSERT_NE(combo, nullptr);
  const int todas = combo->count();
  EXPECT_EQ(todas, mn->rowCount());
  QToolButton *todo = nullptr, *nivCur = nullptr;
  combo->showPopup();  // the buttons stand above the list's rows
  for (QToolButton* b : combo->findChildren<QToolButton*>("BotonBusqueda")) {
    EXPECT_TRUE(b->isVisible() && combo->view()->isAncestorOf(b));
    (b->text() == "Todo" ? todo : nivCur) = b;
  }
  ASSERT_TRUE(todo && nivCur);
  EXPECT_EQ(nivCur->text(), "Niv<-->NivCur");
  QTest::mouseClick(nivCur, Qt::LeftButton);
  EXPECT_EQ(lista(combo), ordenadas({abrev(1), abrev(2)}));
  QTest::mouseClick(nivCur, Qt::LeftButton);
  EXPECT_EQ(lista(combo), std::vector<QString>{abrev(1)});
  QTest::mouseClick(todo, Qt::LeftButton);
  EXPECT_EQ(combo->count(), todas);
  Capturar("lista_asignaturas");
  QTest::keyClick(combo, Qt::Key_Escape);
  QApplication::processEvents();

  // The activity look-up: only the activities; the one chosen goes into the line.
  combo = abrir("ACTIV");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(lista(combo), std::vector<QString>{actividad});
  EXPECT_TRUE(combo->findChildren<QToolButton*>("BotonBusqueda").empty());
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  QApplication::processEvents();
  EXPECT_EQ(Celda(r, fila, "ACTIV"), actividad);

  // Leaving the page resolves the line's activity: the name can no longer stop being one.
  Pagina(Control(v, "TabNomAsg"));
  LimpiarDialogos();
  mn->setData(activ, Qt::Unchecked, Qt::CheckStateRole);
  QApplication::processEvents();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Actividad usada, no se puede desactivar");
  EXPECT_EQ(activ.data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(NomAsigs[BuscaAsignatura(ACp1252(actividad).c_str(), -1)].ACTIV, 1);
}

// The filter dialog's conditions as a user sets them: a range of hours and a group by value,
// shown in the summary, then cleared for another search; its labels in the program's words.
TEST_F(EdicionDatos, FiltroPorRangoYPorValorConResumen) {
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int filas = r->Modelo()->rowCount();
  // The group and hours of the first line.
  Clic(r, 0);
  const QString grupo = Celda(r, 0, "GRUP"), horas = Celda(r, 0, "NHORAS");
  auto elegirCampo = [](DialogoFiltro& f, const char* campo) {
    for (int i = 0; i < f.ListaCampos->count(); ++i)
      if (f.ListaCampos->item(i)->data(Qt::UserRole).toString() == campo) return f.ListaCampos->setCurrentRow(i);
    ADD_FAILURE() << campo;
  };
  QStringList resumen;
  InstalarEjecutorModal([&](QDialog& d) {
    auto& f = dynamic_cast<DialogoFiltro&>(d);
    d.show();
    EXPECT_EQ(f.RBPorRango->text(), "por &Rango");
    EXPECT_EQ(f.LDesde->text(), "&Comienzo del intervalo");
    EXPECT_EQ(f.LHasta->text(), "&Final del intervalo");
    EXPECT_EQ(f.BVaciarDesde->text(), "Vaciar");
    EXPECT_EQ(f.CBSensibleMayusculas->text(), QString::fromUtf8("Sensible mayúsculas"));
    EXPECT_EQ(f.Modos->button(static_cast<int>(Coincidencia::Exacta))->text(), "coincidencia &Exacta");
    EXPECT_TRUE(f.Modos->button(static_cast<int>(Coincidencia::Comienzo))->isChecked()) << "the default match";
    EXPECT_EQ(f.BOtraBusqueda->text(), QString::fromUtf8("Otra búsqueda"));
    // Nothing set yet: the summary says so.
    EncolarBoton(BotonOk);
    QTest::mouseClick(f.BVerResumen, Qt::LeftButton);
    EXPECT_EQ(PeticionesHechas().back().texto, "No ha seleccionado ning\xFAn criterio de b\xFAsqueda");
    elegirCampo(f, "NHORAS");
    QTest::mouseClick(f.RBPorRango, Qt::LeftButton);
    QTest::keyClicks(f.EdDesde, "9");
    QTest::mouseClick(f.BVaciarDesde, Qt::LeftButton);
    EXPECT_TRUE(f.EdDesde->text().isEmpty());
    QTest::keyClicks(f.EdDesde, horas);
    QTest::keyClicks(f.EdHasta, "9");
    elegirCampo(f, "GRUP");
    EXPECT_TRUE(f.RBPorValor->isChecked()) << "each field its own condition";
    QTest::keyClicks(f.EdValor, grupo);
    QTest::mouseClick(f.Modos->button(static_cast<int>(Coincidencia::Exacta)), Qt::LeftButton);
    QTest::mouseClick(f.BVerResumen, Qt::LeftButton);
    for (int i = 0; i < f.ListaResumen->count(); ++i) resumen << f.ListaResumen->item(i)->text();
    // Only the fields searched, alphabetically.
    QTest::mouseClick(f.RBBuscados, Qt::LeftButton);
    QTest::mouseClick(f.RBAlfabetico, Qt::LeftButton);
    EXPECT_EQ(f.ListaCampos->count(), 2);
    EXPECT_TRUE(f.ListaCampos->item(0)->text().startsWith("GRUP"));
    QTest::mouseClick(f.BOK, Qt::LeftButton);
    return d.result();
  });
  EncolarBoton(BotonOk);
  Orden("MFiltro");
  EXPECT_EQ(PeticionesHechas().back().texto, "Filtro activado");
  EXPECT_EQ(resumen, (QStringList{"GRUP: " + grupo + "  (coincidencia Exacta)", "NHORAS: " + horas + " .. 9  (por Rango)"}))
      << "in the table's order";
  const int quedan = r->Modelo()->rowCount();
  EXPECT_GT(quedan, 0);
  EXPECT_LT(quedan, filas);
  // NHORAS is a text: the range is in code page order.
  auto enRango = [desde = ACp1252(horas)](const std::string& h) { return h >= desde && h <= "9"; };
  int esperadas = 0;
  for (int i = 0; i < NumLineasAsig; ++i)
    esperadas += LineasAsig[i].Numero == i && DesdeCp1252(LeerCadena(LineasAsig[i].GRUP)) == grupo &&
                 enRango(LeerCadena(LineasAsig[i].NHORAS));
  EXPECT_EQ(quedan, esperadas);
  Tabla& t = DataMod->TablaAsig;
  for (int f = 0; f < quedan; ++f) {
    EXPECT_EQ(DesdeCp1252(t.TextoVisible(f, "GRUP")), grupo);
    EXPECT_TRUE(enRango(t.TextoVisible(f, "NHORAS"))) << t.TextoVisible(f, "NHORAS");
  }
  // Another search: no condition, the filter off.
  InstalarEjecutorModal([](QDialog& d) {
    auto& f = dynamic_cast<DialogoFiltro&>(d);
    QTest::mouseClick(f.BOtraBusqueda, Qt::LeftButton);
    for (int i = 0; i < f.ListaCampos->count(); ++i) EXPECT_FALSE(f.ListaCampos->item(i)->text().contains('='));
    QTest::mouseClick(f.BOK, Qt::LeftButton);
    return d.result();
  });
  EncolarBoton(BotonOk);
  Orden("MFiltro");
  InstalarEjecutorModal(nullptr);
  EXPECT_EQ(PeticionesHechas().back().texto, "Filtro desactivado");
  EXPECT_EQ(r->Modelo()->rowCount(), filas);
}
