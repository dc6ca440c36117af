/*
 * Builds and runs the templates window: a combo of template names over two tab pages, one with a
 * grid on the template's subject-name table beside a colour sample, the other with a grid on its
 * course-subject table beside a navigator and the level and course fields. TablaActualPl names the
 * table that the pop-up menu, renumbering and the colour button act on; entering a page or
 * clicking a column title sets it. Subscriptions to the names table and the level and course table
 * keep the sample and the course filter in step with the row shown. The course grid shows only
 * rows whose NIVCUR equals that of the current level and course. Choosing or creating a template
 * opens it and returns to the names page; closing the window stores the splitter widths and posts
 * and closes the five tables.
 */
#include "dataentry/ui/Planti.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dataentry/Plantillas.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/ui/BuscarLista.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/RejillasLineas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"

// Set by the constructor; the destructor clears it only while it still points at the window being
// destroyed.
TMarcoPlanti* MarcoPlanti = nullptr;

namespace {

// Stored splitter widths under this many pixels count as unset, and FormCreate uses its own
// defaults instead.
constexpr int SPLIT_MINIMO = 200;

// Adds a named tab page with a vertical layout for the caller's widgets; the caption goes through
// DesdeCp1252.
QWidget* Pagina(QTabWidget* control, const char* nombre, const char* texto) {
  QWidget* p = Nombrado(new QWidget(control), nombre);
  new QVBoxLayout(p);
  control->addTab(p, DesdeCp1252(texto));
  return p;
}

// The course subjects' grid takes in its hours and sessions only the keys a line's hours and
// sessions take, the double quote typing the half-hour sign.
class DelegadoCursos : public DelegadoLineas {
 public:
  using DelegadoLineas::DelegadoLineas;
  // Only an editor whose campoLinea property reads SESIONES is retagged as SESI; other columns'
  // editors, and a null editor, come back from the base delegate unchanged.
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    QWidget* editor = DelegadoLineas::createEditor(padre, opcion, indice);
    if (editor && editor->property("campoLinea").toString() == "SESIONES") editor->setProperty("campoLinea", "SESI");
    return editor;
  }
};

// The hourglass while a table is walked.
class Espera {
 public:
  // Override cursors stack, so each Espera pops the one it pushed when it leaves scope, early
  // returns included.
  Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Espera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Registers itself in MarcoPlanti first, builds both pages and wires signals and subscriptions,
// and only then opens a template, translates and runs FormCreate, so those steps find every widget
// in place.
TMarcoPlanti::TMarcoPlanti(QWidget* owner) : QDialog(owner) {
  MarcoPlanti = this;
  setObjectName("MarcoPlanti");
  setWindowTitle(QString::fromUtf8("Configuración de plantillas"));
  TDataMod& dm = *DataMod;
  auto* capas = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  capas->addLayout(arriba);
  cbPlantillas = Nombrado(new QComboBox(this), "cbPlantillas");
  cbPlantillas->setEditable(true);
  cbPlantillas->setInsertPolicy(QComboBox::NoInsert);
  cbPlantillas->setMinimumContentsLength(20);
  LPlantillaActual = Nombrado(new QLabel("Plantilla actual:", this), "LPlantillaActual");
  LPlantillaActual->setBuddy(cbPlantillas);
  BCrearPlantilla = Nombrado(new QPushButton("&Crear Plantilla", this), "BCrearPlantilla");
  BSalir = Nombrado(new QPushButton("&Salir", this), "BSalir");
  // Neither button is auto-default, so Enter in the editable combo or in a grid does not press one
  // of them.
  for (QPushButton* b : {BCrearPlantilla, BSalir}) b->setAutoDefault(false);
  arriba->addWidget(LPlantillaActual);
  arriba->addWidget(cbPlantillas);
  arriba->addWidget(BCrearPlantilla);
  arriba->addStretch(1);
  arriba->addWidget(BSalir);

  PageControl = Nombrado(new QTabWidget(this), "PageControl");
  capas->addWidget(PageControl, 1);
  // Subject names.
  TabNomAsg = Pagina(PageControl, "TabNomAsg", "Nombres de asignaturas");
  SplitterNomAsg = Nombrado(new QSplitter(Qt::Horizontal, TabNomAsg), "SplitterNomAsg");
  TabNomAsg->layout()->addWidget(SplitterNomAsg);
  DBGridNomAsgPl = new RejillaDatos(SplitterNomAsg, "DBGridNomAsgPl");
  // The grid edits TablaNomAsgPl through a ModeloTabla owned by the grid; its columns are set
  // later by TraducirMarcoPlanti.
  DBGridNomAsgPl->Enlazar(new ModeloTabla(dm.TablaNomAsgPl, DBGridNomAsgPl));
  SplitterNomAsg->addWidget(DBGridNomAsgPl);
  auto* panelColor = Nombrado(new QWidget(SplitterNomAsg), "PanelColorAsig");
  auto* color = new QVBoxLayout(panelColor);
  Muestra = new MuestraColor(panelColor, "ShapeMuestra", "ShapeMuestraSolido", "LabelMuestra", "LabelMuestraSolido");
  Muestra->setFixedWidth(180);
  color->addWidget(Muestra);
  BColorAsig = Nombrado(new QPushButton("Color", panelColor), "BColorAsig");
  BColorAsig->setAutoDefault(false);
  color->addWidget(BColorAsig, 0, Qt::AlignLeft);
  color->addStretch(1);
  SplitterNomAsg->addWidget(panelColor);
  // Levels and courses, and the subjects of the one shown.
  TabCursos = Pagina(PageControl, "TabCursos", "Cursos");
  SplitterCursos = Nombrado(new QSplitter(Qt::Horizontal, TabCursos), "SplitterCursos");
  TabCursos->layout()->addWidget(SplitterCursos);
  DBGridAsigCurPl = new RejillaDatos(SplitterCursos, "DBGridAsigCurPl");
  DBGridAsigCurPl->Enlazar(new ModeloTabla(dm.TablaAsigCurPl, DBGridAsigCurPl));
  DBGridAsigCurPl->setItemDelegate(new DelegadoCursos(DBGridAsigCurPl));
  // Lets eventFilter catch this grid's focus-in and run DBGridAsigCurPlEnter before anything is
  // typed into it.
  DBGridAsigCurPl->installEventFilter(this);
  SplitterCursos->addWidget(DBGridAsigCurPl);
  auto* panelCurso = Nombrado(new QWidget(SplitterCursos), "PanelCurso");
  auto* curso = new QVBoxLayout(panelCurso);
  wwDBNavigatorNivCur = new NavegadorDatos(
      panelCurso, "wwDBNavigatorNivCur", dm.TablaNivCurPl,
      {BotonNavegador::Primero, BotonNavegador::AtrasDiez, BotonNavegador::Anterior, BotonNavegador::Siguiente,
       BotonNavegador::AdelanteDiez, BotonNavegador::Ultimo, BotonNavegador::Insertar, BotonNavegador::Borrar,
       BotonNavegador::GuardarMarca, BotonNavegador::IrAMarca, BotonNavegador::Buscar});
  // The navigator's search opens the level and course list; whether a row was chosen is not used
  // here.
  wwDBNavigatorNivCur->AlBuscar = [this] { BuscarNivCur(); };
  curso->addWidget(wwDBNavigatorNivCur);
  auto* campos = new QFormLayout;
  EditNivel = new EditorCampo(panelCurso, "EditNivel", dm.TablaNivCurPl, "NIVEL");
  EditCurso = new EditorCampo(panelCurso, "EditCurso", dm.TablaNivCurPl, "CURSO");
  for (auto [nombre, texto, campo] : {std::tuple{"LNivel", "Nivel:", EditNivel}, {"LCurso", "Curso:", EditCurso}}) {
    auto* l = Nombrado(new QLabel(texto, panelCurso), nombre);
    l->setBuddy(campo);
    campos->addRow(l, campo);
  }
  curso->addLayout(campos);
  curso->addStretch(1);
  SplitterCursos->addWidget(panelCurso);

  // The pop-up menu of both grids, its keys alive on them.
  PopupMenu = Nombrado(new QMenu(this), "PopupMenu");
  // Insert adds a line and Ctrl+S deletes one, both on TablaActualPl rather than on the grid the
  // menu was opened from.
  QAction* insertar = PopupMenu->addAction(QString::fromUtf8("&Insertar línea"), this, &TMarcoPlanti::MInsertarClick);
  insertar->setObjectName("MInsertar");
  insertar->setShortcut(Qt::Key_Insert);
  QAction* suprimir = PopupMenu->addAction(QString::fromUtf8("&Suprimir línea"), this, &TMarcoPlanti::MSuprimirLineaClick);
  suprimir->setObjectName("MSuprimirLinea");
  suprimir->setShortcut(QKeySequence("Ctrl+S"));
  for (RejillaDatos* r : {DBGridNomAsgPl, DBGridAsigCurPl}) {
    r->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r, &QWidget::customContextMenuRequested, this, [this, r](const QPoint& p) {
      PopupMenu->popup(r->viewport()->mapToGlobal(p));
    });
    for (QAction* a : {insertar, suprimir}) {
      // With the WidgetWithChildrenShortcut context the keys act only while the focus is inside a
      // grid, not in the combo or the level and course fields.
      r->addAction(a);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // A title click sorts the clicked grid's own table.
    connect(r->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, r](int columna) { DBGridPlTitleButtonClick(r, columna); });
  }

  // On an editable combo this fires on every keystroke; cbPlantillasChange ignores text that is
  // not a whole name from the list.
  connect(cbPlantillas, &QComboBox::currentTextChanged, this, &TMarcoPlanti::cbPlantillasChange);
  connect(BCrearPlantilla, &QPushButton::clicked, this, &TMarcoPlanti::BCrearPlantillaClick);
  // Salir ends the modal run with result 2.
  connect(BSalir, &QPushButton::clicked, this, [this] { done(2); });
  connect(BColorAsig, &QPushButton::clicked, this, &TMarcoPlanti::BColorAsigClick);
  // The columns are rebuilt first; the page's enter handler then sets TablaActualPl and renumbers.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    TraducirMarcoPlanti();
    if (PageControl->currentWidget() == TabCursos) TabCursosEnter();
    else TabNomAsgEnter();
  });
  // Single-field changes are skipped; any other change of the names table refreshes the colour
  // sample. Each subscription is kept with its table so the destructor can cancel it.
  suscripciones_.push_back({&dm.TablaNomAsgPl, dm.TablaNomAsgPl.Suscribir([this](CambioTabla c) {
                              if (c != CambioTabla::Campo) DataSourceNomAsgPlDataChange();
                            })});
  // Likewise for levels and courses: a different current NIVCUR refilters the course subjects.
  suscripciones_.push_back({&dm.TablaNivCurPl, dm.TablaNivCurPl.Suscribir([this](CambioTabla c) {
                              if (c != CambioTabla::Campo) DatSourceNivCurPlDataChange();
                            })});

  // The template the window opens on; the current template setting stays as it is.
  const std::vector<std::string> lista = ListarPlantillas();
  {
    // Blocked so that adding the first name, which makes it the current text, does not open it
    // through cbPlantillasChange.
    QSignalBlocker bloqueo(cbPlantillas);
    for (const std::string& nombre : lista) cbPlantillas->addItem(DesdeCp1252(nombre));
  }
  AbrirPlantillaElegida(PlantillaInicial(lista));
  TraducirForm(this);
  // FormCreate runs after translation: it selects the names page, rebuilds the columns and sizes
  // the splitters from the saved widths.
  FormCreate();
}

// FormDestroy reads the splitters and posts the tables before the subscriptions are cancelled and
// the global pointer is cleared.
TMarcoPlanti::~TMarcoPlanti() {
  FormDestroy();
  for (auto [tabla, id] : suscripciones_) tabla->Desuscribir(id);
  if (MarcoPlanti == this) MarcoPlanti = nullptr;
}

void TMarcoPlanti::FormCreate() {
  {
    // With signals blocked the currentChanged handler does not run; the two calls below do its
    // work once.
    QSignalBlocker bloqueo(PageControl);
    PageControl->setCurrentWidget(TabNomAsg);
  }
  TraducirMarcoPlanti();
  TabNomAsgEnter();
  resize(920, 560);
  // Example: a saved width of 0 or 150 gives 450 (540 for courses); a saved 600 is kept.
  const int nomAsg = PosSplitNomAsgPl < SPLIT_MINIMO ? 450 : PosSplitNomAsgPl;
  const int cursos = PosSplitCursosPl < SPLIT_MINIMO ? 540 : PosSplitCursosPl;
  // The splitters' places: the width of the grid on their left.
  SplitterNomAsg->setSizes({nomAsg, 300});
  SplitterCursos->setSizes({cursos, 300});
}

void TMarcoPlanti::FormDestroy() {
  // Only a positive first-pane width is stored: a collapsed or missing pane leaves the previous
  // setting.
  const QList<int> nomAsg = SplitterNomAsg->sizes(), cursos = SplitterCursos->sizes();
  if (!nomAsg.isEmpty() && nomAsg[0] > 0) PosSplitNomAsgPl = nomAsg[0];
  if (!cursos.isEmpty() && cursos[0] > 0) PosSplitCursosPl = cursos[0];
  TDataMod& dm = *DataMod;
  // Each of the five tables, the look-up lists included, has a pending edit posted and is then
  // closed; the close happens whatever the post returns.
  for (Tabla* t : {&dm.TablaNomAsgPl, &dm.TablaNomAsgPlList, &dm.TablaNivCurPl, &dm.TablaNivCurPlList,
                   &dm.TablaAsigCurPl}) {
    if (t->EnEdicion()) t->Grabar();
    t->Cerrar();
  }
}

// ---------------------------------------------------------------------------- templates

void TMarcoPlanti::AbrirPlantillaElegida(const std::string& nombre) {
  // Cleared before the template opens, so no menu action, sort or colour button reaches a table in
  // between, and the change handler compares NIVCUR with nothing left from the previous template.
  TablaActualPl = nullptr;
  nivcurFiltrado_.clear();
  AbrirPlantilla(nombre);
  {
    QSignalBlocker bloqueo(cbPlantillas);
    // Blocked so this does not re-enter cbPlantillasChange; a name missing from the list gives
    // index -1, and setEditText still shows it.
    cbPlantillas->setCurrentIndex(cbPlantillas->findText(DesdeCp1252(nombre)));
    cbPlantillas->setEditText(DesdeCp1252(nombre));
  }
  // Switching the tab runs the currentChanged handler, which enters the names page; when that page
  // is already current it is entered here instead.
  if (PageControl->currentWidget() != TabNomAsg) PageControl->setCurrentWidget(TabNomAsg);
  else TabNomAsgEnter();
}

// Only a whole name of the list switches: typing part of one changes nothing.
void TMarcoPlanti::cbPlantillasChange() {
  const QString texto = cbPlantillas->currentText();
  // Example: with Primaria in the list, typing Prim or primaria returns here.
  if (cbPlantillas->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) return;
  const std::string nombre = ACp1252(texto);
  if (nombre == PlantillaAbierta()) return;
  // The choice becomes the current template setting before the template is opened.
  PlantillaActual = nombre;
  AbrirPlantillaElegida(nombre);
}

void TMarcoPlanti::BCrearPlantillaClick() {
  std::string nombre;
  // A cancelled dialog or an empty name ends here without a message.
  if (!InputQuery(Traduce("SNombre", "Nombre"), "", nombre) || nombre.empty()) return;
  // A template is a folder inside the templates folder, named by the user: never a path.
  if (!NombrePlantillaValido(nombre)) {
    MensajeDlg(Traduce("SNombrePlantilla",
                       "El nombre de una plantilla es el de una carpeta dentro de la carpeta de plantillas: "
                       "sin barras, sin \"..\", sin espacios al principio ni al final y de 40 caracteres como m\xE1ximo."),
               TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  // A failed creation leaves the combo and the open template as they were.
  if (!CrearPlantilla(nombre)) return;
  const QString texto = DesdeCp1252(nombre);
  {
    QSignalBlocker bloqueo(cbPlantillas);
    // A name already listed is not added twice; it is still opened.
    if (cbPlantillas->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cbPlantillas->addItem(texto);
  }
  PlantillaActual = nombre;
  AbrirPlantillaElegida(nombre);
}

// ------------------------------------------------------------------------------- pages

// The list of the levels and courses, by NIVCUR, NIVEL or CURSO: the one chosen becomes
// the current one, and the grid shows its subjects.
bool TMarcoPlanti::BuscarNivCur() {
  // Returns BuscarEnLista's result over TablaNivCurPl, with NIVCUR, NIVEL and CURSO columns.
  return BuscarEnLista(this, "wwSearchDialogNivCur", DataMod->TablaNivCurPl,
                       {{"NIVCUR", "NIVCUR"}, {"NIVEL", Traduce("SNivel", "Nivel")}, {"CURSO", Traduce("SCurso", "Curso")}},
                       Traduce("SCurso", "Ccurso"));
}

void TMarcoPlanti::TraducirMarcoPlanti() {
  TDataMod& dm = *DataMod;
  // The column last sorted by its title shows it in red.
  for (auto [rejilla, tabla] : {std::pair{DBGridNomAsgPl, &dm.TablaNomAsgPl}, {DBGridAsigCurPl, &dm.TablaAsigCurPl}})
    rejilla->Modelo()->TituloResaltado = [this, tabla](const std::string& campo) {
      // Compared as table name plus field, ignoring case, so the same field name in the other grid
      // is not highlighted.
      return IgualesSinMayusculas(tabla->Nombre + campo, CampoOrdenPl);
    };
  // Width 4 and read-only: N is the row number renumbering writes, and a click on its title sorts
  // nothing.
  ColumnaRejilla numero{"N", Traduce("SNum", "N\xBA"), 4};
  numero.SoloLectura = true;
  DBGridNomAsgPl->Modelo()->PonerColumnas({numero,
                                           {"ABREV", Traduce("SAbrev", "Abrev")},
                                           {"ABREV8", Traduce("SAbrevLarga", "Abrev.larga")},
                                           {"NOMBRE", Traduce("SNombre", "Nombre")},
                                           {"POND", Traduce("SPond", "Pond."), 5}});
  // The abbreviation column picks from TablaNomAsgPlList by ABREV, showing ABREV and NOMBRE.
  ColumnaRejilla asig{"ABREV", Traduce("SAsig", "Asig.")};
  asig.TablaBusqueda = &dm.TablaNomAsgPlList;
  asig.CampoBusqueda = "ABREV";
  asig.CamposMostrados = {"ABREV", "NOMBRE"};
  // The subject's name, looked up by the row's abbreviation.
  ColumnaRejilla nombre{"NOMBRE", Traduce("SNombre", "Nombre"), 30};
  // The look-up moves the list's cursor, so its position is bookmarked and restored with its
  // controls disabled meanwhile; an inactive list or an abbreviation with no match gives an empty
  // name.
  nombre.Calculada = [](const auto& campo) {
    Tabla& lista = DataMod->TablaNomAsgPlList;
    if (!lista.Activa()) return std::string();
    const uint32_t marca = lista.Marcador();
    lista.DeshabilitarControles();
    std::string r = lista.BuscarClave({campo("ABREV")}) ? lista.Campo("NOMBRE").Texto() : "";
    lista.IrAMarcador(marca);
    lista.HabilitarControles();
    return r;
  };
  DBGridAsigCurPl->Modelo()->PonerColumnas({numero,
                                            asig,
                                            nombre,
                                            {"BLOQUE", "Com~Opt", 4},
                                            {"NHORAS", Traduce("SNHor", "N\xBA~Hor")},
                                            {"SESIONES", Traduce("SSesiones", "Sesiones")}});
  // BLOQUE takes only C or O and POND 1 to 5; the masks are set again on each translation.
  dm.TablaAsigCurPl.Mascaras["BLOQUE"] = "{C,O}";
  dm.TablaNomAsgPl.Mascaras["POND"] = "{1,2,3,4,5}";
}

void TMarcoPlanti::TabNomAsgEnter() {
  // The names page acts on TablaNomAsgPl: renumbered, then the sample shows its current row.
  TablaActualPl = &DataMod->TablaNomAsgPl;
  RenumerarTablaPl();
  DataSourceNomAsgPlDataChange();
}

// New or changed names reach the look-up of the courses page, which then shows the subjects
// of the level and course shown, numbered 1 .. k.
void TMarcoPlanti::TabCursosEnter() {
  TDataMod& dm = *DataMod;
  TablaActualPl = &dm.TablaNomAsgPl;
  RenumerarTablaPl();
  // Flushing the names and refreshing the look-up list lets the Asig. column and the computed
  // Nombre find names typed on the first page.
  if (dm.TablaNomAsgPl.Activa()) dm.TablaNomAsgPl.VolcarBuffers();
  if (dm.TablaNomAsgPlList.Activa()) dm.TablaNomAsgPlList.Refrescar();
  // Only then does TablaActualPl move to the course subjects, filtered before renumbering so the
  // numbers run over the rows shown.
  TablaActualPl = &dm.TablaAsigCurPl;
  FiltrarCursoActual();
  RenumerarTablaPl();
}

void TMarcoPlanti::FiltrarCursoActual() {
  TDataMod& dm = *DataMod;
  Tabla& cursos = dm.TablaAsigCurPl;
  // Nothing is filtered while either table is closed.
  if (!cursos.Activa() || !dm.TablaNivCurPl.Activa()) return;
  // An empty level and course table filters on an empty NIVCUR; the value is remembered so the
  // change handler can tell a real change of course.
  nivcurFiltrado_ = dm.TablaNivCurPl.Vacia() ? "" : dm.TablaNivCurPl.Campo("NIVCUR").Texto();
  // The filter is switched off before it is replaced and on again after.
  cursos.Filtrar(false);
  cursos.EstablecerFiltro(Filtro::Igual("NIVCUR", nivcurFiltrado_));
  cursos.Filtrar(true);
}

// The sample shows the colours of the subject name shown.
void TMarcoPlanti::DataSourceNomAsgPlDataChange() {
  // On the courses page TablaActualPl is another table, so row changes of the names table leave
  // the sample alone.
  if (TablaActualPl == &DataMod->TablaNomAsgPl) Muestra->MostrarFila(DataMod->TablaNomAsgPl);
}

void TMarcoPlanti::BColorAsigClick() {
  // From the courses page the button does nothing.
  if (TablaActualPl == &DataMod->TablaNomAsgPl) ElegirColoresFila(this, *TablaActualPl, Muestra);
}

void TMarcoPlanti::DatSourceNivCurPlDataChange() {
  TDataMod& dm = *DataMod;
  if (!dm.TablaNivCurPl.Activa() || !dm.TablaAsigCurPl.Activa()) return;
  const std::string nivcur = dm.TablaNivCurPl.Vacia() ? "" : dm.TablaNivCurPl.Campo("NIVCUR").Texto();
  // This runs on every non-field change of the table; refiltering and renumbering happen only when
  // the current NIVCUR differs from the one filtered on.
  if (nivcur == nivcurFiltrado_) return;
  FiltrarCursoActual();
  RenumerarTablaPl();
}

void TMarcoPlanti::RenumerarTablaPl() {
  // No current table, as just after a template opens, or a closed one: nothing to renumber.
  if (!TablaActualPl || !TablaActualPl->Activa()) return;
  Espera espera;
  RenumerarTablaPlantilla(*TablaActualPl);
}

// A click on a title sorts by that column and numbers the rows so; N sorts nothing.
void TMarcoPlanti::DBGridPlTitleButtonClick(RejillaDatos* rejilla, int columna) {
  ModeloTabla* m = rejilla->Modelo();
  // A click outside the model's columns is ignored.
  if (columna < 0 || columna >= m->columnCount()) return;
  const ColumnaRejilla& c = m->Columnas()[static_cast<size_t>(columna)];
  Tabla& t = m->TablaDatos();
  // The N column, computed columns such as the subject's name, and a closed table do not sort.
  if (c.Campo == "N" || c.Calculada || !t.Activa()) return;
  // The clicked grid's table becomes current, so later inserts and deletes act on it.
  TablaActualPl = &t;
  CampoOrdenPl = t.Nombre + c.Campo;
  {
    Espera espera;
    OrdenarTablaPlantilla(t, c.Campo);
  }
  // The columns are rebuilt so the titles are highlighted against the new CampoOrdenPl.
  TraducirMarcoPlanti();
}

void TMarcoPlanti::MInsertarClick() {
  if (!TablaActualPl || !TablaActualPl->Activa()) return;
  Tabla& t = *TablaActualPl;
  // A pending edit is posted first; if the post fails, no line is inserted.
  if (t.EnEdicion() && !t.Grabar()) return;
  // The new line takes the current row's N, or 1 in an empty table, through NumeroSiguiente.
  DataMod->NumeroSiguiente = t.Vacia() ? 1 : t.Campo("N").Entero();
  t.Insertar();
}

void TMarcoPlanti::MSuprimirLineaClick() {
  if (!TablaActualPl || !TablaActualPl->Activa()) return;
  Tabla& t = *TablaActualPl;
  // A line still being inserted is cancelled, not deleted; an empty table deletes nothing.
  if (t.Estado() == EstadoTabla::Insertando) return t.Cancelar();
  if (!t.Vacia()) t.Borrar();
}

// Course subjects need their level and course first: its fields take the focus until both
// are filled, and the level and course is posted before the grid is typed into.
void TMarcoPlanti::DBGridAsigCurPlEnter() {
  // An empty level sends the focus to its field, then an empty course to its own.
  if (EditNivel->text().isEmpty()) return EditNivel->setFocus();
  if (EditCurso->text().isEmpty()) return EditCurso->setFocus();
  Tabla& nivcur = DataMod->TablaNivCurPl;
  // Pending level and course edits are kept; when a post succeeds the grid is refiltered on the
  // new NIVCUR.
  GuardarEdiciones(&nivcur);
  if (nivcur.Activa() && nivcur.EnEdicion() && nivcur.Grabar()) FiltrarCursoActual();
}

bool TMarcoPlanti::eventFilter(QObject* objeto, QEvent* evento) {
  // The event goes on to the base filter, so the grid still receives its focus.
  if (objeto == DBGridAsigCurPl && evento->type() == QEvent::FocusIn) DBGridAsigCurPlEnter();
  return QDialog::eventFilter(objeto, evento);
}

// The window lives on the stack: when the modal run returns, its destructor stores the splitters
// and closes the tables.
void MostrarMarcoPlanti(QWidget* owner) {
  TMarcoPlanti ventana(owner);
  EjecutarModal(ventana);
}
