#include "dataentry/ui/Datos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "dataentry/CambiosFila.h"
#include "dataentry/LecturaTablas.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/ComandosEdicion.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/PaginaPGA.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/RejillasLineas.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/PruebasAsig.h"
#include "model/PruebasAsigProf.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/BaseDatos.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "platform/ui/MemoTexto.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

TMarcoDatos* MarcoDatos = nullptr;

namespace {

enum TipoEntidad { PROFESOR = 1, GRUPO = 2, AULA = 3 };

constexpr int LARGO_COMENTARIO = 1190;  // characters the data set's comment holds

QString Tr(const char* clave, const char* porDefecto) { return DesdeCp1252(Traduce(clave, porDefecto)); }

Tabla& TablaEntidadDe(int tipo) {
  return tipo == PROFESOR ? DataMod->TablaProf : tipo == GRUPO ? DataMod->TablaGrup : DataMod->TablaAula;
}
TEntidad* EntidadesDe(int tipo) { return tipo == PROFESOR ? Profesores : tipo == GRUPO ? Grupos : Aulas; }

// Keeps the first labels of a panel's rows at one width, the widest text's, whenever a text
// changes: an English caption is longer than the Spanish one it replaces.
class AnchoEtiquetas : public QObject {
 public:
  AnchoEtiquetas(QWidget* panel, const std::vector<QLabel*>& etiquetas) : QObject(panel) {
    for (QLabel* l : etiquetas) etiquetas_.emplace_back(l);
    Ajustar();
    panel->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) Ajustar();
    return false;
  }

 private:
  // Setting the width it already has changes nothing, so no new request follows.
  void Ajustar() {
    int ancho = 0;
    for (const QPointer<QLabel>& l : etiquetas_)
      if (l) ancho = std::max(ancho, l->sizeHint().width());
    for (const QPointer<QLabel>& l : etiquetas_)
      if (l) l->setFixedWidth(ancho);
  }
  std::vector<QPointer<QLabel>> etiquetas_;
};

// The fields of a record panel in rows under its navigator: each a label and its field,
// the fields of a given width kept to it, the others taking the rest of the row; the first
// labels of all rows share one width, so the first fields line up. A widget beside the rows
// (`Lateral`) takes their height.
class PanelCampos {
 public:
  PanelCampos(QFrame* panel, QWidget* navegador)
      : panel_(panel), capas_(new QVBoxLayout(panel)), cuerpo_(new QHBoxLayout), filasCaja_(new QVBoxLayout) {
    capas_->setSpacing(4);
    capas_->addWidget(navegador);
    filasCaja_->setSpacing(4);
    cuerpo_->addLayout(filasCaja_, 1);
    capas_->addLayout(cuerpo_);
  }
  void Fila() {
    fila_ = new QHBoxLayout;
    fila_->setSpacing(6);
    filasCaja_->addLayout(fila_);
    primera_ = true;
    extensible_ = false;
    filas_.push_back(fila_);
    extensibles_.push_back(false);
  }
  template <class T>
  T* Campo(const char* nombre, const char* texto, T* control, int caracteres = 0) {
    auto* etiqueta = Nombrado(new QLabel(DesdeCp1252(texto), panel_), nombre);
    etiqueta->setBuddy(control);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (primera_) primeras_.push_back(etiqueta);
    else fila_->addSpacing(12);
    primera_ = false;
    fila_->addWidget(etiqueta);
    if (caracteres > 0) {
      control->setFixedWidth(control->fontMetrics().averageCharWidth() * caracteres + 16);
      fila_->addWidget(control);
    } else {
      fila_->addWidget(control, 1);
      extensibles_.back() = true;
    }
    return control;
  }
  void Lateral(QWidget* w) { cuerpo_->addWidget(w); }
  void Terminar() {
    for (size_t i = 0; i < filas_.size(); ++i)
      if (!extensibles_[i]) filas_[i]->addStretch(1);
    new AnchoEtiquetas(panel_, primeras_);
  }

 private:
  QFrame* panel_;
  QVBoxLayout* capas_;
  QHBoxLayout* cuerpo_;
  QVBoxLayout* filasCaja_;
  QHBoxLayout* fila_ = nullptr;
  bool primera_ = true, extensible_ = false;
  std::vector<QHBoxLayout*> filas_;
  std::vector<bool> extensibles_;
  std::vector<QLabel*> primeras_;
};

QFrame* PanelRegistro(QWidget* pagina, const char* nombre) {
  auto* panel = Nombrado(new QFrame(pagina), nombre);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  return panel;
}

}  // namespace

Trabajando::Trabajando() {
  if (!MainForm) return;
  MainForm->PonerCursorEspera(true);
  MainForm->PonerEstado(Tr("STrabajando", " - Trabajando . . ."));
}

Trabajando::~Trabajando() {
  if (!MainForm) return;
  MainForm->PonerEstado("");
  MainForm->PonerCursorEspera(false);
}

// -------------------------------------------------------------------------- construction

TMarcoDatos::TMarcoDatos(QWidget* owner) : QWidget(owner) {
  MarcoDatos = this;
  setObjectName("MarcoDatos");
  setWindowTitle("Datos");
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  SplitErrores = Nombrado(new QSplitter(Qt::Vertical, this), "SplitErrores");
  capas->addWidget(SplitErrores);
  PageControl = Nombrado(new QTabWidget(SplitErrores), "PageControl");
  SplitErrores->addWidget(PageControl);
  ConstruirPaginas();
  ConstruirMenuEdicion();
  PrepararRejillas();
  // The main window's splitters size this window freely: its pages are cut, not the panels.
  PageControl->setMinimumSize(60, 40);
  setMinimumSize(80, 40);

  gridErrores = NuevaRejilla(nullptr, "gridErrores", DataMod->TablaErrores);
  SplitErrores->addWidget(gridErrores);
  SplitErrores->setStretchFactor(0, 1);
  SplitErrores->setStretchFactor(1, 0);
  SplitErrores->setSizes({1, 0});  // the error list shows only while the checks find errors
  ConstruirOrdenYAltas();

  // Taking the focus is this window's activation; the focus going to another part of the
  // main window (the solution panel) is its deactivation. Dialogs and menus are neither,
  // and the side window docked for this window's pages counts as part of it.
  // Where the focus was is kept as places, not as the widget: a grid's cell editor that had
  // it is gone once its value is stored, and the focus coming back to the grid from it is
  // still no entry into the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) { SeguirFoco(ahora); });
  connect(PageControl, &QTabWidget::currentChanged, this, &TMarcoDatos::CambioDePagina);
  // A change the user makes starts at the tab bar (mouse or keys) or the page control's keys.
  PageControl->tabBar()->installEventFilter(this);
  PageControl->installEventFilter(this);

  EnlaceDatos.LeerRegistroProf = [](int32_t id) { LeerRegistroProf(id); };
  EnlaceDatos.LeerRegistroGrup = [](int32_t id) { LeerRegistroGrup(id); };
  EnlaceDatos.LeerRegistroAula = [](int32_t id) { LeerRegistroAula(id); };
  EnlaceDatos.EscribirTablaAsig = [this] { EscribirTablaAsig(); };
  EnlaceDatos.EscribirTablaAsigProf = [this] { EscribirTablaAsigProf(); };
  EnlaceDatos.PreferenciasSiguenFila = [this](Tabla&) { ActualizarVentanaPref(); };
  EnlaceTablas.AjustarPaneles = [] {
    if (MainForm) MainForm->AjustarPaneles();
  };
  EnlaceTablas.AntesDeLeerTablas = [this] { AntesDeLeerTablas(); };
  EnlaceTablas.DespuesDeLeerTablas = [this] { FiltrarLineasEntidad(); };
  // The solution windows' views of the teachers', groups' and rooms' files are cursors over
  // the same shared rows: a rewrite reaches them as it is made, with nothing to close.
  EnlaceTablas.CerrarVistasSoluc = nullptr;
  EnlaceTablas.AbrirVistasSoluc = nullptr;
  // What the checks leave to this window: the lines page's filter after the lines' checks,
  // and the teacher-lines page after theirs.
  InstalarAvisoFiltroLineas([this](bool errores, bool repaso) { return PrepararFiltroLineas(errores, repaso); });
  InstalarAvisoPaginaAsigProf([this] { MostrarTabAsigProf(); });

  auto seguir = [this](Tabla& t, std::function<void(CambioTabla)> manejador) {
    suscripciones_.push_back({&t, t.Suscribir(std::move(manejador))});
  };
  seguir(DataMod->TablaNomAsg, [this](CambioTabla c) { DataSourceNomAsgDataChange(c); });
  seguir(DataMod->TablaProf, [this](CambioTabla) { DataSourceEntidadDataChange(PROFESOR); });
  seguir(DataMod->TablaGrup, [this](CambioTabla) { DataSourceEntidadDataChange(GRUPO); });
  seguir(DataMod->TablaAula, [this](CambioTabla) { DataSourceEntidadDataChange(AULA); });
  seguir(DataMod->TablaAsig, [this](CambioTabla c) { DataSourceLineasDataChange(DataMod->TablaAsig, c); });
  seguir(DataMod->TablaAsigEstruct, [this](CambioTabla c) { DataSourceLineasDataChange(DataMod->TablaAsigEstruct, c); });
  seguir(DataMod->TablaAsigProf, [this](CambioTabla c) { DataSourceAsigProfDataChange(c); });
  seguir(DataMod->TablaConex, [this](CambioTabla c) { DataSourceConexDataChange(c); });
  // A new line takes the texts of the lines page's filter combos, and on the connections
  // page the connection's number where its kind says.
  auto texto = [](QComboBox* combo) { return [combo] { return ACp1252(combo->currentText()); }; };
  EnlaceDatos.FiltroAsig = texto(CBAsigFiltro);
  EnlaceDatos.FiltroProf = texto(CBProfFiltro);
  EnlaceDatos.FiltroGrup = texto(CBGrupFiltro);
  EnlaceDatos.FiltroAula = texto(CBAulaFiltro);
  EnlaceDatos.FiltroConex = texto(CBConexFiltro);
  EnlaceDatos.EtiquetaFlexible = [this] { return ACp1252(LFlex->text()); };
  seguir(DataMod->TablaDepart, [this](CambioTabla c) { DataSourceDepartDataChange(c); });
  seguir(DataMod->TablaAsigDepart, [this](CambioTabla c) { DataSourceAsigDepartDataChange(c); });
  EnlaceDatos.EscribirTablaAsigDepart = [this] { EscribirTablaAsigDepart(); };

  ConectarCeldas();
  FormCreate();
  Traducido = 0;
}

TMarcoDatos::~TMarcoDatos() {
  // The widget's own destruction moves the focus away: this window no longer hears it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  FormDestroy();
  for (auto [tabla, id] : suscripciones_) tabla->Desuscribir(id);
  EnlaceDatos.LeerRegistroProf = EnlaceDatos.LeerRegistroGrup = EnlaceDatos.LeerRegistroAula = nullptr;
  EnlaceDatos.EscribirTablaAsig = EnlaceDatos.EscribirTablaAsigProf = EnlaceDatos.EscribirTablaAsigDepart = nullptr;
  EnlaceDatos.FiltroAsig = EnlaceDatos.FiltroProf = EnlaceDatos.FiltroGrup = EnlaceDatos.FiltroAula =
      EnlaceDatos.FiltroConex = EnlaceDatos.EtiquetaFlexible = nullptr;
  EnlaceDatos.PreferenciasSiguenFila = nullptr;
  EnlaceTablas = {};
  InstalarAvisoFiltroLineas(nullptr);
  InstalarAvisoPaginaAsigProf(nullptr);
  if (MarcoDatos == this) MarcoDatos = nullptr;
}

// A page's controls stand in a box that scrolls down when the pages are shorter than the
// controls need (the main window's splitters size this window freely), so that no field or
// label is squeezed below the height of its font; across, the box takes the page's width.
QWidget* TMarcoDatos::NuevaPagina(const char* nombre, const char* texto) {
  QWidget* pagina = Nombrado(new QWidget(PageControl), nombre);
  auto* marco = new QVBoxLayout(pagina);
  marco->setContentsMargins(0, 0, 0, 0);
  auto* caja = new QScrollArea(pagina);
  caja->setObjectName(QString("Caja") + nombre);
  caja->setFrameShape(QFrame::NoFrame);
  caja->setWidgetResizable(true);
  caja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  caja->setFocusPolicy(Qt::NoFocus);
  auto* contenido = new QWidget;
  contenido->setMinimumWidth(1);
  auto* capas = new QVBoxLayout(contenido);
  capas->setContentsMargins(2, 2, 2, 2);
  caja->setWidget(contenido);
  marco->addWidget(caja);
  PageControl->addTab(pagina, DesdeCp1252(texto));
  return pagina;
}

QBoxLayout* TMarcoDatos::Capas(QWidget* pagina) const {
  auto* caja = pagina->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  return static_cast<QBoxLayout*>(caja->widget()->layout());
}

RejillaDatos* TMarcoDatos::NuevaRejilla(QWidget* pagina, const char* nombre, Tabla& tabla) {
  auto* rejilla = new RejillaDatos(pagina, nombre);
  rejilla->Enlazar(new ModeloTabla(tabla, rejilla));
  if (pagina) Capas(pagina)->addWidget(rejilla);
  return rejilla;
}

void TMarcoDatos::ConstruirPaginas() {
  TDataMod& dm = *DataMod;
  TabNomAsg = NuevaPagina("TabNomAsg", "Nombres de asig");
  DBGridNomAsg = NuevaRejilla(TabNomAsg, "DBGridNomAsg", dm.TablaNomAsg);
  TabProfes = NuevaPagina("TabProfes", "Profes.");
  ConstruirProfes();
  TabGrupos = NuevaPagina("TabGrupos", "Grupos");
  ConstruirGrupos();
  TabAulas = NuevaPagina("TabAulas", "Aulas");
  ConstruirAulas();
  TabDepart = NuevaPagina("TabDepart", "Depart.");
  ConstruirDepart();
  TabPGA = NuevaPagina("TabPGA", "Pr/Gr/As");
  PaginaPGA = new TPaginaPGA(this, TabPGA);
  Capas(TabPGA)->addWidget(PaginaPGA);
  OvcTablePGA = PaginaPGA->OvcTablePGA;
  TabAsig = NuevaPagina("TabAsig", "Asignaturas");
  Draw3D8 = Nombrado(new QFrame(TabAsig), "Draw3D8");
  auto* filtros = new QHBoxLayout(Draw3D8);
  filtros->setContentsMargins(2, 2, 2, 2);
  filtros->addWidget(Nombrado(new QLabel("Filtro-->", Draw3D8), "LFiltro"));
  struct Caja {
    QComboBox** combo;
    const char* nombre;
    const char* etiqueta;
    const char* texto;
  };
  for (const Caja& c : {Caja{&CBAsigFiltro, "CBAsigFiltro", "LAsigFiltro", "Asig:"},
                        Caja{&CBGrupFiltro, "CBGrupFiltro", "LGrupFiltro", "Grupo:"},
                        Caja{&CBProfFiltro, "CBProfFiltro", "LProfFiltro", "Prof:"},
                        Caja{&CBAulaFiltro, "CBAulaFiltro", "LAulaFiltro", "Aula:"},
                        Caja{&CBConexFiltro, "CBConexFiltro", "LConexFiltro", "Conex:"}}) {
    QComboBox* combo = *c.combo = Nombrado(new QComboBox(Draw3D8), c.nombre);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(8);
    auto* etiqueta = Nombrado(new QLabel(c.texto, Draw3D8), c.etiqueta);
    etiqueta->setBuddy(combo);
    filtros->addSpacing(8);
    filtros->addWidget(etiqueta);
    filtros->addWidget(combo);
    connect(combo, &QComboBox::editTextChanged, this, [this] { CBFiltroChange(); });
  }
  filtros->addStretch(1);
  Capas(TabAsig)->addWidget(Draw3D8);
  DBGridAsig = NuevaRejilla(TabAsig, "DBGridAsig", dm.TablaAsig);
  TabAsigProf = NuevaPagina("TabAsigProf", "Asig. de prof.");
  DBGridAsigDeProf = NuevaRejilla(TabAsigProf, "DBGridAsigDeProf", dm.TablaAsigProf);
  TabConex = NuevaPagina("TabConex", "Conex.");
  ConstruirConex();
  DBGridConex = NuevaRejilla(TabConex, "DBGridConex", dm.TablaAsigEstruct);
  // The grids where rows are typed in: new rows from the keyboard; the lines' number and
  // sessions columns take only their keys.
  for (RejillaDatos* r : {DBGridNomAsg, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridConex,
                          DBGridAsigDeProf})
    r->PermiteAltas = true;
  for (RejillaDatos* r : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridConex})
    r->setItemDelegate(new DelegadoLineas(r));
  TabResPref = NuevaPagina("TabResPref", "Resumen de pref.");
  ConstruirResPref();
  TabComent = NuevaPagina("TabComent", "Coment.");
  MemoComent = Nombrado(new QPlainTextEdit(TabComent), "MemoComent");
  Capas(TabComent)->addWidget(MemoComent);
  LimitarMemo(MemoComent, LARGO_COMENTARIO);  // what the data set's comment can keep
}

// The record navigator of a teachers', groups' or rooms' page; the teachers' one also searches.
NavegadorDatos* TMarcoDatos::NuevoNavegador(QFrame* panel, const char* nombre, Tabla& tabla, bool busca) {
  std::vector<BotonNavegador> botones{BotonNavegador::Primero,   BotonNavegador::AtrasDiez,    BotonNavegador::Anterior,
                                      BotonNavegador::Siguiente, BotonNavegador::AdelanteDiez, BotonNavegador::Ultimo,
                                      BotonNavegador::Insertar,  BotonNavegador::Borrar};
  if (busca) botones.push_back(BotonNavegador::Buscar);
  auto* navegador = new NavegadorDatos(panel, nombre, tabla, botones);
  navegador->AlPulsar = [this, navegador](BotonNavegador b) { wwDBNavigatorClick(navegador, b); };
  return navegador;
}

void TMarcoDatos::ConstruirProfes() {
  TDataMod& dm = *DataMod;
  Tabla& t = dm.TablaProf;
  Draw3D1 = PanelRegistro(TabProfes, "Draw3D1");
  wwDBNavigator1 = NuevoNavegador(Draw3D1, "wwDBNavigator1", t, true);
  wwDBNavigator1->AlBuscar = [this] { BuscarProfesor(); };
  PanelCampos p(Draw3D1, wwDBNavigator1);
  p.Fila();
  wwDBEditAbrevProf = p.Campo("LAbrevProf", "Abreviatura", new EditorCampo(Draw3D1, "wwDBEditAbrevProf", t, "ABREV"), 12);
  wwDBEditNumProf = p.Campo("LNumProf", "N\xFAmero", new EditorCampo(Draw3D1, "wwDBEditNumProf", t, "N"), 6);
  p.Fila();
  wwDBEditNomProf = p.Campo("LNomProf", "Nombre", new EditorCampo(Draw3D1, "wwDBEditNomProf", t, "NOMBRE"));
  p.Fila();
  wwDBEditMaxHProf = p.Campo("LMaxHProf", "M\xE1x. horas/d\xED" "a", new EditorCampo(Draw3D1, "wwDBEditMaxHProf", t, "MAXHDIA"), 4);
  wwDBEditMinHProf = p.Campo("LMinHProf", "M\xEDn. horas/d\xED" "a", new EditorCampo(Draw3D1, "wwDBEditMinHProf", t, "MINHDIA"), 4);
  p.Fila();
  wwDBLookupDepartProf =
      p.Campo("LDepartProf", "Departamento", new ComboCampo(Draw3D1, "wwDBLookupDepartProf", t, "DEPART", dm.TablaDepart, "DEP"));
  // The teacher's summary stands beside the fields, not under the lines: the page keeps the
  // height of the groups' and rooms' pages, where a short screen still shows five lines.
  LBAsigProf = Nombrado(new QListWidget(Draw3D1), "LBAsigProf");
  LBAsigProf->setFixedWidth(LBAsigProf->fontMetrics().horizontalAdvance("0 grups de MATEM niv 1 cur ESO (0.0 h)"));
  LBAsigProf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);  // as high as the fields, no more
  p.Lateral(LBAsigProf);
  p.Terminar();
  Capas(TabProfes)->addWidget(Draw3D1);
  DBGridAsigProf = NuevaRejilla(TabProfes, "DBGridAsigProf", dm.TablaAsigEstruct);
}

void TMarcoDatos::ConstruirGrupos() {
  TDataMod& dm = *DataMod;
  Tabla& t = dm.TablaGrup;
  Draw3D2 = PanelRegistro(TabGrupos, "Draw3D2");
  wwDBNavigator2 = NuevoNavegador(Draw3D2, "wwDBNavigator2", t);
  wwDBNavigator2->Boton(BotonNavegador::Insertar)->setObjectName("wwNavButton7");
  wwDBNavigator2->Boton(BotonNavegador::Borrar)->setObjectName("wwNavButton8");
  PanelCampos p(Draw3D2, wwDBNavigator2);
  p.Fila();
  wwDBEditAbrevGrup = p.Campo("LAbrevGrup", "Abreviatura", new EditorCampo(Draw3D2, "wwDBEditAbrevGrup", t, "ABREV"), 12);
  wwDBEditNumGrup = p.Campo("LNumGrup", "N\xFAmero", new EditorCampo(Draw3D2, "wwDBEditNumGrup", t, "N"), 6);
  wwDBEditTutorGrup = p.Campo("LTutorGrup", "Tutor", new EditorCampo(Draw3D2, "wwDBEditTutorGrup", t, "TUTOR"), 12);
  p.Fila();
  wwDBEditTurnoGrup = p.Campo("LTurnoGrup", "Turno", new EditorCampo(Draw3D2, "wwDBEditTurnoGrup", t, "TURNO"), 2);
  wwDBEditNivelGrup = p.Campo("LNivelGrup", "Nivel", new EditorCampo(Draw3D2, "wwDBEditNivelGrup", t, "NIVEL"), 6);
  wwDBEditCursoGrup = p.Campo("LCursoGrup", "Curso", new EditorCampo(Draw3D2, "wwDBEditCursoGrup", t, "CURSO"), 4);
  wwDBEditGrupoGrup = p.Campo("LGrupoGrup", "Grupo", new EditorCampo(Draw3D2, "wwDBEditGrupoGrup", t, "GRUPO"), 2);
  wwDBEditMaxAGrup = p.Campo("LMaxAGrup", "M\xE1x. alumnos", new EditorCampo(Draw3D2, "wwDBEditMaxAGrup", t, "MAXALUM"), 4);
  p.Fila();
  wwDBEditDescripGrup = p.Campo("LDescripGrup", "Descripci\xF3n", new EditorCampo(Draw3D2, "wwDBEditDescripGrup", t, "DESCRIP"));
  p.Terminar();
  Capas(TabGrupos)->addWidget(Draw3D2);
  DBGridAsigGrup = NuevaRejilla(TabGrupos, "DBGridAsigGrup", dm.TablaAsigEstruct);
}

void TMarcoDatos::ConstruirAulas() {
  TDataMod& dm = *DataMod;
  Tabla& t = dm.TablaAula;
  Draw3D3 = PanelRegistro(TabAulas, "Draw3D3");
  wwDBNavigator3 = NuevoNavegador(Draw3D3, "wwDBNavigator3", t);
  wwDBNavigator3->Boton(BotonNavegador::Insertar)->setObjectName("wwNavButton21");
  wwDBNavigator3->Boton(BotonNavegador::Borrar)->setObjectName("wwNavButton22");
  PanelCampos p(Draw3D3, wwDBNavigator3);
  p.Fila();
  wwDBEditAbrevAula = p.Campo("LAbrevAula", "Abreviatura", new EditorCampo(Draw3D3, "wwDBEditAbrevAula", t, "ABREV"), 12);
  wwDBEditNumAula = p.Campo("LNumAula", "N\xFAmero", new EditorCampo(Draw3D3, "wwDBEditNumAula", t, "N"), 6);
  p.Fila();
  wwDBEditNomAula = p.Campo("LNomAula", "Nombre", new EditorCampo(Draw3D3, "wwDBEditNomAula", t, "NOMBRE"));
  p.Fila();
  wwDBEditMaxAAula = p.Campo("LMaxAAula", "Capacidad", new EditorCampo(Draw3D3, "wwDBEditMaxAAula", t, "MAXALUM"), 4);
  wwDBEditEdif = p.Campo("LEdif", "Edificio", new EditorCampo(Draw3D3, "wwDBEditEdif", t, "EDIFICIO"), 2);
  p.Terminar();
  Capas(TabAulas)->addWidget(Draw3D3);
  DBGridAsigAula = NuevaRejilla(TabAulas, "DBGridAsigAula", dm.TablaAsigEstruct);
}

// The columns of every grid, those the general switches leave out hidden; their titles from
// the window's table of titles, in the language now open.
void TMarcoDatos::PonerColumnas() {
  TDataMod& dm = *DataMod;
  // Laid out again, each grid keeps the column its cursor stands in.
  std::vector<std::pair<RejillaDatos*, std::string>> actuales;
  for (RejillaDatos* r : findChildren<RejillaDatos*>())
    if (r->Modelo()) actuales.push_back({r, r->CampoActual()});
  ColumnaRejilla denivel{"DENIVEL"}, decurso{"DECURSO"};
  for (ColumnaRejilla* c : {&denivel, &decurso}) {
    c->TablaBusqueda = &dm.TablaNivCur;
    c->CamposMostrados = {"NIVEL", "CURSO"};
  }
  // Choosing a level fills its course, and choosing a course its level.
  denivel.CampoBusqueda = "NIVEL";
  denivel.AlCerrar = [](Tabla& nivcur, Tabla& nomasg, bool modificado) {
    if (modificado) nomasg.Campo("DECURSO").PonerTexto(nivcur.Campo("CURSO").Texto());
  };
  decurso.CampoBusqueda = "CURSO";
  decurso.AlCerrar = [](Tabla& nivcur, Tabla& nomasg, bool modificado) {
    if (modificado) nomasg.Campo("DENIVEL").PonerTexto(nivcur.Campo("NIVEL").Texto());
  };
  ColumnaRejilla numero{"N", "", 4};
  numero.SoloLectura = true;
  DBGridNomAsg->Modelo()->PonerColumnas(
      {numero, {"ABREV"}, {"ABREV8"}, {"NOMBRE", "", 40}, {"POND", "", 5}, denivel, decurso, {"ACTIV", "", 5}});
  for (RejillaDatos* r : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridConex})
    r->Modelo()->PonerColumnas(ColumnasLineas());
  DBGridAsigDeProf->Modelo()->PonerColumnas(ColumnasAsigProf());
  DBGridAsigDepart->Modelo()->PonerColumnas(ColumnasDepart());
  ColumnaRejilla texto{"TEXTO", "", 100}, profesor{"NOMBRE", "", 40};
  texto.SoloLectura = profesor.SoloLectura = true;
  gridErrores->Modelo()->PonerColumnas({texto});
  DBGridProfesDepart->Modelo()->PonerColumnas({profesor});
  TitularRejillas();
  for (auto& [rejilla, campo] : actuales)
    if (!campo.empty()) rejilla->PonerColumnaActual(campo);
}

// ---------------------------------------------------------------------------- life cycle

void TMarcoDatos::FormCreate() {
  TDataMod& dm = *DataMod;
  dm.CargandoTablas = dm.ComprobandoTablas = dm.Reposicionando = 0;
  TablaEdicion = nullptr;
  // A working table that cannot be opened or written was reported when the program made
  // the tables (at start and before every data set): the window goes on with the others.
  auto paso = [](const std::function<void()>& hacer) {
    try {
      hacer();
    } catch (const ErrorBaseDatos&) {
    }
  };
  {
    Trabajando trabajando;
    for (Tabla* t : {&dm.TablaAsigProf, &dm.TablaConex, &dm.TablaDepart}) paso([t] { t->Abrir(); });
    TablasModificadas = AltasBajas = 1;
    paso([&] {
      dm.TablaAsig.Abrir();
      dm.TablaAsig.Filtrar(false);
      dm.TablaAsig.EstablecerFiltro({});
      dm.TablaAsig.Cerrar();
    });
    if (MainForm == nullptr || MainForm->Tag == 0) {
      for (void (*escribir)() : {::EscribirTablaNomAsg, ::EscribirTablaProf, ::EscribirTablaGrup, ::EscribirTablaAula,
                                 ::EscribirTablaConex, ::EscribirTablaAsig, ::EscribirTablaAsigProf,
                                 ::EscribirTablaAsigDepart})
        paso(escribir);
    } else {
      ValidacionActiva = 0;  // the checks the readers call wait for the whole load
      ::LeerTablasEnModelo(LecturaTablas::Carga);
    }
    for (Tabla* t : {&dm.TablaDepart, &dm.TablaErrores}) paso([t] { t->Abrir(); });
    paso(VolcarTablasAbiertas);  // the files on disk hold what was written, for the converters and exports
    if (MainForm) {
      MainForm->VaciarErrores();
      MainForm->AjustarPaneles();
    }
  }
  PonerColumnas();
  PageControl->setCurrentWidget(TabNomAsg);
  paginaAnterior_ = TabNomAsg;
  TabNomAsgShow();  // the page shows with the window
  if (MainForm) MainForm->AplicarFuente();
  TraducirMarcoDatos();
  ValidacionActiva = 1;
  if (MainForm) MainForm->PonerTitulo();
  // The optional subject catalogue the converters leave in VTEMP.
  const std::string catalogo = RutaSinCaso(CarpetaVTempConfigurada(), "MatIB.dbf");
  std::error_code ec;
  if (std::filesystem::is_regular_file(catalogo, ec)) {
    TablaMatIB = std::make_unique<Tabla>();
    TablaMatIB->NombreBaseDatos = CarpetaVTempConfigurada();
    TablaMatIB->NombreTabla = "MatIB.dbf";
    TablaMatIB->DefIndices = {Indice("ABREV")};  // no index file comes with it: the list is by abbreviation
    TablaMatIB->EstablecerIndice("ABREV");
    try {
      TablaMatIB->Abrir();
    } catch (const ErrorBaseDatos&) {
      TablaMatIB.reset();  // a catalogue that cannot be read is no catalogue
    }
  }
}

void TMarcoDatos::FormDestroy() {
  DestruirEdicion();
  // The side windows go with this window, the solution windows' session panel too: each is
  // made again on demand.
  auto liberar = [](auto*& ventana) {
    delete ventana;
    ventana = nullptr;
  };
  liberar(FormPref);
  liberar(FormColorNomAsg);
  liberar(FormDistriConex);
  liberar(FormInfoSesion);
  if (TablaMatIB) TablaMatIB->Cerrar();
  TablaMatIB.reset();
}

void TMarcoDatos::SeguirFoco(QWidget* ahora) {
  // The focus going to another window (the find window, a dialog) and coming back from it
  // is no move within this one: the place it left here is what it comes back to. Nor is
  // the menu bar taking it while its menus are gone through with the keys (a menu closed
  // with Escape leaves it there): a menu is no other part of the main window.
  if (!ahora || ahora->window() != window() || qobject_cast<QMenuBar*>(ahora)) return;
  const LugarFoco antes = ultimoFoco_;
  LugarFoco ahoraEn{isAncestorOf(ahora) || (FormPref && FormPref->isAncestorOf(ahora)),
                    PageControl->isAncestorOf(ahora), TabAsigProf->isAncestorOf(ahora)};
  for (QFrame* panel : {Draw3D1, Draw3D2, Draw3D3, Draw3D7})
    if (panel->isAncestorOf(ahora)) ahoraEn.Panel = panel;
  ultimoFoco_ = ahoraEn;
  if (ahoraEn.Ventana && !antes.Ventana) FormActivate();
  else if (antes.Ventana && !ahoraEn.Ventana && MainForm && ahora->window() == MainForm->window()) FormDeactivate();
  if (ahoraEn.Paginas && !antes.Paginas) PageControlEnter();
  if (antes.Paginas && !ahoraEn.Paginas) PageControlExit();
  if (ahora == gridErrores) gridErroresEnter();
  if (ahoraEn.AsigProf && !antes.AsigProf) TabAsigProfEnter();
  if (ahoraEn.Panel && ahoraEn.Panel != antes.Panel) Draw3D1Enter();
}

void TMarcoDatos::FormActivate() {
  EntidadesPagina = Profesores;
  if (!Traducido) {
    TraducirForm(this);
    TraducirMarcoDatos();
    Traducido = 1;
  }
  if (!MainForm) return;
  MainForm->MostrarHerramientasDatos();
  MainForm->PonerMenu(MainForm->MenuDatos);
  if (QAction* editar = MainForm->Item("MEditar")) editar->setVisible(true);
  MainForm->HabilitarItemsGenerar(SolucionEnMemoria != 0);
  QWidget* p = PageControl->currentWidget();
  if (p == TabProfes || p == TabGrupos || p == TabAulas || p == TabAsig || p == TabPGA || p == TabDepart)
    MostrarVentanaPref();
  if (p == TabNomAsg) MostrarVentanaColorNomAsg();
  if (p == TabProfes) TabProfesShow();
  else if (p == TabGrupos) TabGruposShow();
  else if (p == TabAulas) TabAulasShow();
  else if (p == TabAsig) TabAsigShow();
  MainForm->AjustarPaneles();
}

void TMarcoDatos::FormDeactivate() {
  bool flotantes = false;
  if (MainForm)
    for (int i = 1; i < MAX_VENTANAS_SOLUC; ++i) flotantes = flotantes || MainForm->VentanaSolucAbierta[i];
  if (!flotantes) {
    ValidarPagina();
    // Numbered 1 .. k under the row shown while the focus is elsewhere too.
    VolverAVistaLineas();
  }
  EntidadesPagina = nullptr;
}

void TMarcoDatos::FormClose() {
  if (MainForm) MainForm->VaciarErrores();
  ValidarPagina();
  if (MainForm) MainForm->AjustarPaneles();
}

void TMarcoDatos::closeEvent(QCloseEvent* evento) {
  FormClose();
  evento->accept();  // hidden, not freed
}

int TMarcoDatos::PosicionSplitErrores() const { return SplitErrores->sizes().value(0); }

void TMarcoDatos::PonerPosicionSplitErrores(int posicion) {
  int total = std::max(SplitErrores->height() - SplitErrores->handleWidth(), posicion);
  SplitErrores->setSizes({posicion, total - posicion});
}

void TMarcoDatos::HabilitarListaErrores() {
  gridErrores->setEnabled(true);
  gridErrores->viewport()->update();
}

// ---------------------------------------------------------------------------------- pages

bool TMarcoDatos::eventFilter(QObject* objeto, QEvent* evento) {
  const auto tipo = evento->type();
  // The tab bar changes the page while it handles the press: the flag lasts that long.
  if (objeto == PageControl->tabBar() || objeto == PageControl) {
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::KeyPress) cambioDelUsuario_ = true;
    // The focus leaves the page being hidden for the tabs, not for the next window in line.
    QWidget* foco = QApplication::focusWidget();
    if (tipo == QEvent::MouseButtonPress && foco && PageControl->currentWidget() &&
        PageControl->currentWidget()->isAncestorOf(foco))
      PageControl->tabBar()->setFocus(Qt::MouseFocusReason);
    if (tipo == QEvent::MouseButtonRelease || tipo == QEvent::KeyRelease) cambioDelUsuario_ = false;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TMarcoDatos::PonerPagina(QWidget* pagina) {
  cambioDelUsuario_ = false;
  PageControl->setCurrentWidget(pagina);
}

void TMarcoDatos::CambioDePagina(int) {
  QWidget* nueva = PageControl->currentWidget();
  QWidget* anterior = paginaAnterior_;
  paginaAnterior_ = nueva;
  const bool usuario = cambioDelUsuario_;
  cambioDelUsuario_ = false;
  if (usuario && anterior && anterior != nueva) PageControlChanging(anterior);
  MontarPagina();
  if (usuario) PageControlChange();
}

void TMarcoDatos::MontarPagina() {
  QWidget* p = PageControl->currentWidget();
  if (p == TabNomAsg) TabNomAsgShow();
  else if (p == TabProfes) TabProfesShow();
  else if (p == TabGrupos) TabGruposShow();
  else if (p == TabAulas) TabAulasShow();
  else if (p == TabAsig) TabAsigShow();
  else if (p == TabAsigProf) TabAsigProfShow();
  else if (p == TabConex) TabConexShow();
  else if (p == TabComent) TabComentShow();
  else if (p == TabDepart) TabDepartShow();
  else if (p == TabPGA) TabPGAShow();
  else if (p == TabResPref) TabResPrefShow();
  else RejillaEdicion = nullptr;
}

void TMarcoDatos::PageControlChanging(QWidget* anterior) {
  TDataMod& dm = *DataMod;
  if (MainForm) {
    if (QAction* imprimir = MainForm->Item("MImprimir")) imprimir->setEnabled(true);
    if (auto* boton = MainForm->findChild<QWidget*>("SpeedButton9")) boton->setEnabled(true);
    if (auto* fuente = MainForm->findChild<QWidget*>("OvcFontComboBox")) fuente->show();
    if (auto* tamano = MainForm->findChild<QWidget*>("OvcComboSizeFontBox")) tamano->show();
  }
  for (auto [tabla, lista] : {std::pair{&dm.TablaNomAsg, &dm.TablaNomAsgList}, {&dm.TablaProf, &dm.TablaProfList},
                              {&dm.TablaGrup, &dm.TablaGrupList}, {&dm.TablaAula, &dm.TablaAulaList}}) {
    tabla->VolcarBuffers();
    if (lista->Activa()) lista->Refrescar();
  }
  OcultarBuscar();
  if (MainForm) MainForm->VaciarErrores();
  paginaSaliente_ = anterior;
  ValidarPaginaDe(anterior);
  paginaSaliente_ = nullptr;
  if (MainForm) {
    MainForm->AjustarPaneles();
    if (auto* layout = MainForm->findChild<QWidget*>("SBLayout3")) layout->setEnabled(!HayErrores);
  }
}

void TMarcoDatos::PageControlChange() {
  QWidget* p = PageControl->currentWidget();
  PonerComando("MReplicarLinea", false);
  if (p == TabAsigProf && NumNomAsig == 0) return PonerPagina(TabNomAsg);
  if (p == TabAsigProf && NumProfesores == 0) return PonerPagina(TabProfes);
  AsignaClav();
  if (p == TabNomAsg) MostrarVentanaColorNomAsg();
  else if (p == TabProfes || p == TabGrupos || p == TabAulas || p == TabPGA || p == TabAsig) MostrarVentanaPref();
  else if (p == TabConex) MostrarVentanaDistriConex();
  else OcultarLaterales(nullptr);
  if (EntidadesPagina == Profesores) ResumenProfesor();
  if (p == TabNomAsg) DataSourceNomAsgDataChange(CambioTabla::Posicion);
  if (p == TabConex) DataSourceConexDataChange(CambioTabla::Posicion);
  // The lines page offers its filter bar unless lines have findings; the combos and the
  // filter dialog never filter together.
  if (p == TabAsig) {
    PonerComando("MReplicarLinea", true);
    const bool combos = !FiltroDeCombos().Vacio();
    const bool dialogo = wwFilterDialogAsig && !wwFilterDialogAsig->Condiciones.empty();
    PonerComando("MFiltro", !ErroresEnTablas && !combos);
    Draw3D8->setVisible(!ErroresEnTablas && (combos || !dialogo));
  }
  // The titles of the lines grids follow the page's sort order.
  if (RejillaEdicion && EsTablaLineas(TablaEdicion))
    if (const std::string* orden = TextoOrden(RejillaEdicion)) TitulosOrdenLineas(RejillaEdicion, *orden);
  if (p != TabDepart) DataMod->TablaProfList.Filtrar(false);
  if (MainForm) {
    MainForm->PonerTitulo();
    MainForm->SincronizarSeleccion();
  }
}

void TMarcoDatos::ValidarPagina() { ValidarPaginaDe(PageControl->currentWidget()); }

void TMarcoDatos::ValidarPaginaDe(QWidget* p) {
  TDataMod& dm = *DataMod;
  const int32_t errores = HayErrores;
  GuardarEdiciones();
  // A row still being typed is committed with its page; a new row left untouched goes.
  for (Tabla* t : {&dm.TablaNomAsg, &dm.TablaAsig, &dm.TablaAsigEstruct, &dm.TablaAsigProf}) {
    if (!t->Activa() || !t->EnEdicion()) continue;
    if (t->Estado() == EstadoTabla::Insertando && !t->Modificado()) t->Cancelar();
    else t->Grabar();
  }
  {
    Trabajando trabajando;
    auto ordenar = [](Tabla& t, const std::string& indice) {
      t.Abrir();
      t.EstablecerIndice(indice);
    };
    // The lines table in the page's order, renumbered with the lines view closed meanwhile.
    auto lineas = [&](const std::string& indice) {
      if (dm.TablaAsigEstruct.Activa() && dm.TablaAsigEstruct.Modificado()) dm.TablaAsigEstruct.Grabar();
      dm.TablaAsig.Cerrar();
      ordenar(dm.TablaAsig, indice);
      TablaEdicion = &dm.TablaAsig;
      const bool vista = dm.TablaAsigEstruct.Activa();
      dm.TablaAsigEstruct.Cerrar();
      RenumerarTabla();
      if (vista) dm.TablaAsigEstruct.Abrir();
      AsignaClav();
    };
    auto comprobarLineas = [this](bool conexiones) {
      CompletarAsigProf();
      ComprobarAsig();
      ComprobarAsigProf();
      if (conexiones) EscribirTablaConex();
    };
    if (p == TabNomAsg) {
      ordenar(dm.TablaNomAsg, IndiceNomAsg);
      TablaEdicion = &dm.TablaNomAsg;
      RenumerarTabla();
      AsignaClav();
      ComprobarNomAsg();
    } else if (p == TabProfes || p == TabGrupos || p == TabAulas) {
      const bool profes = p == TabProfes, grupos = p == TabGrupos;
      lineas(profes ? IndiceLineasProf : grupos ? IndiceLineasGrup : IndiceLineasAula);
      ComprobarEntidades(profes ? "Prof" : grupos ? "Grup" : "Aula", -1);
      comprobarLineas(p != TabAulas);
    } else if (p == TabConex) {
      lineas(IndiceConex);
      comprobarLineas(false);
    } else if (p == TabPGA || p == TabAsig) {
      if (p == TabPGA) EscribirTablaAsig();
      lineas(IndiceAsig);
      comprobarLineas(true);
    } else if (p == TabDepart) {
      if (dm.TablaAsigDepart.Activa() && dm.TablaAsigDepart.Modificado()) dm.TablaAsigDepart.Grabar();
      LeerTablaAsigDepart();
      ordenar(dm.TablaAsigDepart, IndiceAsigDepart);
      TablaEdicion = &dm.TablaAsigDepart;
      RenumerarTabla();
    } else if (p == TabAsigProf) {
      if (dm.TablaAsigProf.Activa() && dm.TablaAsigProf.Modificado()) dm.TablaAsigProf.Grabar();
      ordenar(dm.TablaAsigProf, IndiceAsigProf);
      TablaEdicion = &dm.TablaAsigProf;
      RenumerarTabla();
      AsignaClav();
      ComprobarAsigProf();
    } else if (p == TabComent) {
      GuardarComentario();
    }
  }
  if (!HayErrores) {
    TablasModificadas = 0;
    ModificacionDatos = 1;
  }
  if (AltasBajas || TablasModificadas) ReorganizacionHecha = 0;
  AltasBajas = 0;
  if (HayErrores) HabilitarListaErrores();
  else gridErrores->viewport()->update();
  if (HayErrores != errores && MainForm) MainForm->AjustarPaneles();
}

int32_t TMarcoDatos::ComprobarDatos() {
  Trabajando trabajando;
  if (MainForm) MainForm->VaciarErrores();
  else VaciarTablaErrores();
  int32_t suma = 0;
  ComprobarNomAsg();
  suma += HayErrores;
  for (const char* tipo : {"Prof", "Grup", "Aula"}) {
    ComprobarEntidades(tipo, -1);
    suma += HayErrores;
  }
  OrdenarLineasParaPruebas();
  ComprobarAsig();
  suma += HayErrores;
  AsignaClav();
  CompletarAsigProf();
  ComprobarAsigProf();
  suma += HayErrores;
  if (suma) {
    HayErrores = 1;
    HabilitarListaErrores();
    if (MainForm) MainForm->AjustarPaneles();
  }
  if (!HayErrores) {
    TablasModificadas = 0;
    ModificacionDatos = 1;
  }
  gridErrores->viewport()->update();
  return HayErrores;
}

// The lines' checks cite the rows of the whole lines table as they walk it: from a lines view
// under a teacher, group, room or connection, in the lines page's order, in which the jump
// from a finding shows them.
void TMarcoDatos::OrdenarLineasParaPruebas() {
  Tabla& lineas = DataMod->TablaAsig;
  if (TablaEdicion == &DataMod->TablaAsigEstruct && lineas.Activa()) lineas.EstablecerIndice(IndiceAsig);
}

// What the window holds beyond the tables reaches them before a full read; afterwards the
// lines view is filtered again for the page's entity.
void TMarcoDatos::AntesDeLeerTablas() {
  GuardarEdiciones();
  GuardarComentario();
}

void TMarcoDatos::GuardarComentario() {
  std::memset(ComentarioDatos, 0, TAM_COMENTARIO_DATOS);
  const std::string texto = TextoDeMemo(MemoComent->toPlainText()).substr(0, LARGO_COMENTARIO);
  std::memcpy(ComentarioDatos, texto.data(), texto.size());
}

// ----------------------------------------------------------------------------- set-ups

void TMarcoDatos::TabNomAsgShow() {
  TDataMod& dm = *DataMod;
  CrearTablaNivCur(1);
  TablaEdicion = &dm.TablaNomAsg;
  TablaEntidad = nullptr;
  RejillaEdicion = DBGridNomAsg;
  ComandosDePagina();
  if (NumNomAsig == 0 && dm.TablaNomAsg.Activa() && dm.TablaNomAsg.Vacia() && !dm.TablaNomAsg.EnEdicion())
    dm.TablaNomAsg.Anadir();
  DataSourceNomAsgDataChange(CambioTabla::Posicion);
  if (dm.TablaNomAsg.Activa() && !dm.TablaNomAsg.EnEdicion()) {
    dm.TablaNomAsg.EstablecerIndice(IndiceNomAsg);
    RenumerarTabla();  // the table ends on "N", which now holds the order shown
  }
}

void TMarcoDatos::MontarPaginaEntidad(int tipo) {
  TDataMod& dm = *DataMod;
  RejillaDatos* rejilla = tipo == PROFESOR ? DBGridAsigProf : tipo == GRUPO ? DBGridAsigGrup : DBGridAsigAula;
  // The page's own entities, also when the set-up has run already (an activation names the
  // teachers first).
  EntidadesPagina = EntidadesDe(tipo);
  if (RejillaEdicion == rejilla) return;
  DesactivarEdicion();
  if (tipo == AULA) dm.TablaAsigEstruct.Filtrar(false);
  dm.TablaAsigEstruct.Abrir();
  dm.TablaAsigEstruct.Tag = tipo;
  TablaEdicion = &dm.TablaAsigEstruct;
  TablaEntidad = &TablaEntidadDe(tipo);
  TablaEntidad->Abrir();
  FiltrarLineasEntidad();
  RejillaEdicion = rejilla;
  if (tipo != AULA) rejilla->PonerColumnaActual("EDIFICIO");
  HabilitarEdiciones(tipo);
  if (tipo == PROFESOR) ResumenProfesor();
  ActualizarVentanaPref();
}

void TMarcoDatos::VolverAVistaLineas() {
  if (TablaEdicion == &DataMod->TablaAsigEstruct) return;
  QWidget* p = PageControl->currentWidget();
  if (p != TabProfes && p != TabGrupos && p != TabAulas && p != TabConex) return;
  RejillaEdicion = nullptr;  // past the set-up's guard
  MontarPagina();
}

void TMarcoDatos::TabProfesShow() { MontarPaginaEntidad(PROFESOR); }
void TMarcoDatos::TabGruposShow() { MontarPaginaEntidad(GRUPO); }
void TMarcoDatos::TabAulasShow() { MontarPaginaEntidad(AULA); }

// The lines view shows the lines of the entity table's current row, in the page's order,
// numbered 1 .. k as shown.
void TMarcoDatos::FiltrarLineasEntidad() {
  Tabla& lineas = DataMod->TablaAsigEstruct;
  const int tipo = lineas.Tag;
  if (!TablaEntidad || tipo < PROFESOR || tipo > AULA || !lineas.Activa()) return;
  const bool hayFila = TablaEntidad->Activa() && !TablaEntidad->Vacia();
  lineas.Filtrar(false);
  lineas.EstablecerFiltro(FiltroLineasDe(static_cast<VistaLineas>(tipo), hayFila ? TablaEntidad->Campo("ABREV").Texto() : "", hayFila));
  lineas.Filtrar(true);
  lineas.EstablecerIndice(tipo == PROFESOR ? IndiceLineasProf : tipo == GRUPO ? IndiceLineasGrup : IndiceLineasAula);
  if (!lineas.Vacia()) ::RenumerarTabla(&lineas);
}

void TMarcoDatos::TabComentShow() {
  TablaEdicion = nullptr;
  TablaEntidad = nullptr;
  RejillaEdicion = nullptr;
  DesactivarEdicion();
  OcultarLaterales(nullptr);
  if (MainForm) {
    if (QAction* imprimir = MainForm->Item("MImprimir")) imprimir->setEnabled(false);
    if (auto* boton = MainForm->findChild<QWidget*>("SpeedButton9")) boton->setEnabled(false);
    if (auto* fuente = MainForm->findChild<QWidget*>("OvcFontComboBox")) fuente->hide();
    if (auto* tamano = MainForm->findChild<QWidget*>("OvcComboSizeFontBox")) tamano->hide();
  }
  PonerTextoMemo(MemoComent, std::string(ComentarioDatos, strnlen(ComentarioDatos, TAM_COMENTARIO_DATOS)));
}

// -------------------------------------------------------------------------- page entry

void TMarcoDatos::PageControlEnter() {
  if (!MainForm) return;
  MainForm->MostrarHerramientasDatos();
  MainForm->PonerMenu(MainForm->MenuDatos);
  if (QAction* editar = MainForm->Item("MEditar")) editar->setVisible(true);
  HabilitarGeneracion();
  QWidget* p = PageControl->currentWidget();
  // The side window of the page docks again, also after a solution window put its own there.
  if (p == TabNomAsg) MostrarVentanaColorNomAsg();
  if (p == TabProfes || p == TabGrupos || p == TabAulas || p == TabAsig || p == TabDepart || p == TabAsigProf)
    MostrarVentanaPref();
  if (p == TabConex) MostrarVentanaDistriConex();
  if (p == TabProfes) TabProfesShow();
  else if (p == TabGrupos) TabGruposShow();
  else if (p == TabAulas) TabAulasShow();
  else if (p == TabAsig) TabAsigShow();
  else if (p == TabAsigProf) TabAsigProfShow();
  else if (p == TabConex) TabConexShow();
  else if (p == TabDepart) TabDepartShow();
  if (p == TabAsig && FormPref) AcoplarLateral(FormPref);
  TraducirMarcoDatos();
  // The lock on names leaves the teacher lines their line commands.
  if (p == TabAsigProf && NoNuevosNombres)
    for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea", "MRecuperarLinea"}) PonerComando(orden, true);
  MainForm->AjustarPaneles();
}

// The generation commands run while a set of sessions exists and the checks find nothing.
void TMarcoDatos::HabilitarGeneracion() {
  if (!MainForm) return;
  const bool generar = SolucionEnMemoria && !HayErrores;
  for (const char* nombre : {"MAsistenteGenerar", "MPonerTodas", "MMover", "MPonerNoColocadas", "MPonerEditada",
                             "MMoverNoCondic", "MMoverMarcadas", "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    if (QAction* item = MainForm->Item(nombre)) item->setEnabled(generar);
}

void TMarcoDatos::PageControlExit() {
  OcultarBuscar();
  if (TablasModificadas || AltasBajas || ModificacionDatos) ReorganizacionHecha = 0;
  if (MainForm)
    if (auto* layout = MainForm->findChild<QWidget*>("SBLayout3")) layout->setEnabled(!HayErrores);
}

void TMarcoDatos::gridErroresEnter() {
  if (DataMod->TablaErrores.Activa() && (DataMod->TablaErrores.NumeroRegistros() < 2 || !HayErrores))
    gridErrores->setEnabled(false);
}

void TMarcoDatos::TabAsigProfEnter() {
  if (TablaEdicion) TablaEdicion->EstablecerFiltro({});
  OcultarLaterales(nullptr);
}

void TMarcoDatos::wwDBNavigatorClick(NavegadorDatos* navegador, BotonNavegador boton) {
  // A new row was posted by the data module's event, where the row handlers keep silent:
  // the page follows it now.
  if (boton == BotonNavegador::Insertar && navegador != wwDBNavigatorConex) {
    const int tipo = navegador == wwDBNavigator1 ? PROFESOR : navegador == wwDBNavigator2 ? GRUPO : AULA;
    DataSourceEntidadDataChange(tipo);
  }
  if (boton == BotonNavegador::Insertar || boton == BotonNavegador::Borrar) return;  // their own handlers
  if (!TablaEntidad || !TablaEntidad->Activa() || !TablaEntidad->ExisteCampo("ABREV")) return;
  const bool comodin = !TablaEntidad->Vacia() && TablaEntidad->Campo("ABREV").Texto() == "*";
  const bool bloqueo = NoNuevosNombres != 0;
  const int tipo = navegador == wwDBNavigator1 ? PROFESOR : navegador == wwDBNavigator2 ? GRUPO : AULA;
  HabilitarEdiciones(tipo);
  if (tipo == PROFESOR && !comodin) (bloqueo ? wwDBEditNumProf : wwDBEditAbrevProf)->setFocus();
  else if (tipo == GRUPO) (bloqueo ? wwDBEditNumGrup : wwDBEditAbrevGrup)->setFocus();
  else if (tipo == AULA && !comodin) (bloqueo ? wwDBEditNumAula : wwDBEditAbrevAula)->setFocus();
}

// ---------------------------------------------------------------------------- row changes

// The row copies run only for a change the user makes: never while the program writes or
// walks the tables, inserts a row through a record event or moves an entity table itself.
bool TMarcoDatos::PuedeCopiarFila() const { return !FilasEnSilencio() && !DataMod->Reposicionando; }

bool TMarcoDatos::FilasEnSilencio() const {
  const TDataMod& dm = *DataMod;
  return dm.CargandoTablas || dm.ComprobandoTablas || dm.AltaEnCurso != -1;
}

// A new row reaches the model once something is typed into it; given up before it is
// posted, its record goes again.
void TMarcoDatos::DataSourceNomAsgDataChange(CambioTabla cambio) {
  Tabla& t = DataMod->TablaNomAsg;
  if (!PuedeCopiarFila() || !t.Activa()) return;
  if (altaNomAsg_ >= 0 && t.Estado() != EstadoTabla::Insertando) {
    const bool grabada = !t.Vacia() && t.Campo("ID").Entero() == altaNomAsg_;
    if (!grabada && altaNomAsg_ < MaxNomAsig) {
      std::memset(&NomAsigs[altaNomAsg_], 0, sizeof(TNomAsig));
      NomAsigs[altaNomAsg_].Numero = NO_USADO;
      while (NumNomAsig > 0 && NomAsigs[NumNomAsig - 1].Numero == NO_USADO) --NumNomAsig;
    }
    altaNomAsg_ = -1;
  }
  if ((t.Vacia() && !t.EnEdicion()) || (t.Estado() == EstadoTabla::Insertando && !t.Modificado()))
    return MostrarVentanaColorNomAsg();
  const int32_t id = t.Campo("ID").Entero();
  const bool registro = id >= 0 && id < MaxNomAsig && NomAsigs[id].Numero == id;
  const std::string anterior = registro ? LeerCadena(NomAsigs[id].ABREV) : "";
  if (t.Estado() == EstadoTabla::Insertando) altaNomAsg_ = id;
  // A subject name that a line has as its activity stays an activity.
  if (cambio == CambioTabla::Campo && registro && NomAsigs[id].ACTIV != 0 && t.Campo("ACTIV").Entero() == 0) {
    bool usada = false;
    for (int32_t i = 0; i < NumLineasAsig && !usada; ++i) usada = ObtenerLinea(i)->IdxActiv == id;
    if (usada) {
      t.Campo("ACTIV").PonerEntero(1);
      MensajeDlg("Actividad usada, no se puede desactivar", TituloAtencion, IconoDialogo::Advertencia);
      return;
    }
  }
  LeerRegistroNomAsg(id);
  if (cambio == CambioTabla::Campo) {
    TablasModificadas = 1;
    ModificacionDatos = 1;
    if (registro && anterior != LeerCadena(NomAsigs[id].ABREV)) ReescribirCambiados(LlevarAbrevAsignatura(id, anterior));
  }
  MostrarVentanaColorNomAsg();
}

// After the lines table was written again: the view of the page's entity opens on it anew.
void TMarcoDatos::ReabrirLineas() {
  DataMod->TablaAsigEstruct.Abrir();
  FiltrarLineasEntidad();
}

// A row of the teachers, groups or rooms moved to, typed into or refreshed: the lines under
// it, the same row in the solution window, the keys, the record when the row was edited,
// and, once the cursor stands on another place, the side windows.
void TMarcoDatos::DataSourceEntidadDataChange(int tipo) {
  Tabla& t = TablaEntidadDe(tipo);
  TEntidad* arr = EntidadesDe(tipo);
  if (EntidadesPagina != arr || TablaEntidad != &t || !t.Activa() || FilasEnSilencio()) return;
  // A row being inserted has no record yet: the data module's new-record event gives it one.
  if (t.Estado() == EstadoTabla::Insertando) return;
  // The lines shown are the row's as it now stands, a new abbreviation's too: a line typed
  // under it is given it.
  FiltrarLineasEntidad();
  if (DataMod->Reposicionando) return;  // the program moves the table and follows it itself
  // The same teacher, group or room in the solution window (with "Sincro"), while no
  // floating solution window is open.
  if (MainForm) {
    bool flotantes = false;
    for (int i = 1; i < MAX_VENTANAS_SOLUC; ++i) flotantes = flotantes || MainForm->VentanaSolucAbierta[i];
    if (!flotantes) MainForm->SincronizarSeleccion();
  }
  AsignaClav();
  if (t.Modificado()) CopiarFilaEntidad(tipo);
  int32_t& ultimo = tipo == PROFESOR ? UltimoRegistroProf : tipo == GRUPO ? UltimoRegistroGrup : UltimoRegistroAula;
  if (t.NumeroOrden() == ultimo) return;
  ultimo = t.NumeroOrden();
  HabilitarEdiciones(tipo);
  DBGridAsigEstructExit();
  ActualizarVentanaPref();
  if (tipo == PROFESOR) ResumenProfesor();
  (tipo == PROFESOR ? wwDBNavigator1 : tipo == GRUPO ? wwDBNavigator2 : wwDBNavigator3)->repaint();
}

// The row typed into goes into its record, and a new abbreviation into every line and
// teacher line that named the old one.
void TMarcoDatos::CopiarFilaEntidad(int tipo) {
  Tabla& t = TablaEntidadDe(tipo);
  TEntidad* arr = EntidadesDe(tipo);
  const int32_t id = t.Campo("ID").Entero();
  const bool registro = id >= 0 && id < CapacidadEntidades(arr) && arr[id].Numero == id;
  const std::string anterior = registro ? LeerCadena(arr[id].ABREV) : "";
  CambiosAbreviatura cambios;
  {
    MarcaCargandoTablas cargando;
    ModificacionDatos = 1;
    TablasModificadas = 1;
    if (tipo == PROFESOR) LeerRegistroProf(id);
    else if (tipo == GRUPO) LeerRegistroGrup(id);
    else LeerRegistroAula(id);
    if (registro && anterior != LeerCadena(arr[id].ABREV)) {
      cambios = tipo == PROFESOR ? LlevarAbrevProfesor(id, anterior)
                : tipo == GRUPO  ? LlevarAbrevGrupo(id, anterior)
                                 : LlevarAbrevAula(id, anterior);
      ReescribirCambiados(cambios);
    }
  }
  if (cambios.Lineas) ReabrirLineas();
  // The side panel and the solution windows show the record as it now is: a name or an
  // abbreviation typed is seen at once, not after a visit to another row.
  ActualizarVentanaPref();
  VistasSiguenModelo();
}

// The teacher's share of the shared subjects, beside its fields.
void TMarcoDatos::ResumenProfesor() {
  LBAsigProf->clear();
  Tabla& t = DataMod->TablaProf;
  if (!t.Activa() || t.Vacia()) return;
  for (const std::string& linea : ResumenAsigProfesor(t.Campo("ABREV").Texto()))
    LBAsigProf->addItem(DesdeCp1252(linea));
}

// The pseudo row of the open teacher or room is no record: its fields are not edited, and
// the lock on names keeps the abbreviations.
void TMarcoDatos::HabilitarEdiciones(int tipo) {
  Tabla& t = TablaEntidadDe(tipo);
  const bool comodin = t.Activa() && !t.Vacia() && t.Campo("ABREV").Texto() == "*";
  std::initializer_list<QWidget*> profes{wwDBEditAbrevProf, wwDBEditNumProf,  wwDBEditNomProf,
                                         wwDBEditMaxHProf,  wwDBEditMinHProf, wwDBLookupDepartProf};
  std::initializer_list<QWidget*> aulas{wwDBEditAbrevAula, wwDBEditNumAula, wwDBEditNomAula, wwDBEditMaxAAula,
                                        wwDBEditEdif};
  if (tipo == PROFESOR)
    for (QWidget* w : profes) w->setEnabled(!comodin && (w != wwDBEditAbrevProf || !NoNuevosNombres));
  if (tipo == AULA)
    for (QWidget* w : aulas) w->setEnabled(!comodin && (w != wwDBEditAbrevAula || !NoNuevosNombres));
  if (FormPref && (tipo == PROFESOR || tipo == AULA)) FormPref->setVisible(!comodin);
}

// ------------------------------------------------------------------------------ services

void TMarcoDatos::RenumerarTabla() {
  if (!TablaEdicion) return;
  Trabajando trabajando;
  ::RenumerarTabla(TablaEdicion);
}

void TMarcoDatos::ConfirmarYRenumerar() {
  if (!TablaEdicion || !TablaEdicion->Activa()) return;
  Tabla& t = *TablaEdicion;
  GuardarEdiciones(&t);
  // The renumbering walks the rows with the row handlers silent: a row it posted would miss
  // the model, and a new row left untouched would go.
  if (t.Estado() == EstadoTabla::Insertando && !t.Modificado()) return;
  if (t.EnEdicion() && !t.Grabar()) return;
  RenumerarTabla();
}

// The lines view of the page shown opens again on the table written anew.
void TMarcoDatos::EscribirTablaAsig() {
  ::EscribirTablaAsig();
  if (TablaEdicion == &DataMod->TablaAsigEstruct) {
    DataMod->TablaAsigEstruct.Abrir();
    if (TablaEntidad == &DataMod->TablaConex) DataSourceConexDataChange(CambioTabla::Todo);
    else FiltrarLineasEntidad();
  }
}
void TMarcoDatos::EscribirTablaAsigProf() { ::EscribirTablaAsigProf(); }
void TMarcoDatos::EscribirTablaConex() { ::EscribirTablaConex(); }

// ------------------------------------------------------------ commands of the other windows

std::string TMarcoDatos::PaginaActual() const {
  QWidget* p = PageControl->currentWidget();
  return p ? ACp1252(p->objectName()) : std::string();
}

bool TMarcoDatos::ErroresConFoco() const { return gridErrores->hasFocus(); }

void TMarcoDatos::MostrarPrimeraPagina() { PageControl->setCurrentWidget(TabNomAsg); }

void TMarcoDatos::EnfocarNombresAsig() { DBGridNomAsg->setFocus(); }

void TMarcoDatos::EnfocarPaginas() { PageControl->setFocus(); }

void TMarcoDatos::PonerFuenteRejillas(const QFont& fuente) {
  for (QTableView* rejilla : {DBGridNomAsg, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig,
                              DBGridAsigDeProf, DBGridConex, DBGridAsigDepart, DBGridProfesDepart})
    PonerFuenteRejilla(rejilla, fuente);
  MemoComent->setFont(fuente);
}

void TMarcoDatos::ConexionRehecha() {
  OcultarCamposOpcionales();
  DataSourceConexDataChange(CambioTabla::Todo);
  RepintarConexiones();
}

void TMarcoDatos::RepintarConexiones() { DBGridConex->viewport()->update(); }

QWidget* TMarcoDatos::PaginaLlamada(const std::string& nombre) const {
  for (int i = 0; i < PageControl->count(); ++i)
    if (ACp1252(PageControl->widget(i)->objectName()) == nombre) return PageControl->widget(i);
  return nullptr;
}

void TMarcoDatos::SalirDePagina() { PageControlChanging(PageControl->currentWidget()); }

void TMarcoDatos::OcultarOtrasPaginas() {
  MarcaCargandoTablas cargando;
  PaginasOcultas = 1;
  for (int i = 0; i < PageControl->count(); ++i)
    if (PageControl->widget(i) != PageControl->currentWidget()) PageControl->setTabVisible(i, false);
}

void TMarcoDatos::MostrarPaginaSola(const std::string& nombre) {
  QWidget* pagina = PaginaLlamada(nombre);
  QWidget* anterior = PageControl->currentWidget();
  PageControl->setTabVisible(PageControl->indexOf(pagina), true);
  if (anterior == pagina) return;
  PonerPagina(pagina);
  PageControlChange();
  PageControl->setTabVisible(PageControl->indexOf(anterior), false);
}

void TMarcoDatos::MostrarTodasLasPaginas() {
  {
    MarcaCargandoTablas cargando;
    PaginasOcultas = 0;
    for (int i = 0; i < PageControl->count(); ++i) PageControl->setTabVisible(i, true);
  }
  TraducirMarcoDatos();  // the pages the general switches leave out go again
}
