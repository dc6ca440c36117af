#include "shell/ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "dataentry/LecturaTablas.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/ParaGen.h"
#include "dataentry/ui/Planti.h"
#include "exchange/ui/AsistenteExportar.h"
#include "exchange/ui/AsistenteImportarDatos.h"
#include "exchange/ui/Intercambio.h"
#include "generation/Modos.h"
#include "generation/ui/inciden.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Palabras.h"
#include "model/Pruebas.h"
#include "platform/Rutas.h"
#include "printing/Informes.h"
#include "printing/ui/Listas.h"
#include "printing/ui/SelecAsig.h"
#include "shell/ui/Idioma2.h"
#include "shell/ui/acercade.h"
#include "generation/ui/AsistenteGenerar.h"
#include "generation/ui/generar.h"
#include "model/Error.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "shell/Idiomas.h"
#include "shell/Modulo.h"
#include "shell/Recreacion.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/Ini.h"
#include "platform/ui/Modal.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TraduccionQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "shell/ui/Idioma.h"
#include "shell/ui/Respaldo.h"
#include "solutions/DescripcionSesion.h"
#include "platform/ui/RejillaDatos.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

TMainForm* MainForm = nullptr;

// The general parameters dialog; shown again, with what was typed, while it answers 3
// (the breaks are not to the left).
int PedirParametrosGenerales(QWidget* owner) {
  TFormParaGen dialogo(owner);
  TraducirForm(&dialogo);
  int resultado;
  while ((resultado = EjecutarModal(dialogo)) == 3) {
  }
  return resultado;
}

namespace {

using Manejador = void (TMainForm::*)();

// One menu item: component name, caption, handler (none: the item runs no command), short-cut.
struct ItemMenu {
  const char* nombre;
  const char* texto;
  Manejador manejador;
  const char* atajo = nullptr;
};

QAction* NuevoItem(QMenu* menu, TMainForm* ventana, const ItemMenu& item) {
  QAction* accion = menu->addAction(QString::fromUtf8(item.texto));
  accion->setObjectName(item.nombre);
  if (item.atajo) accion->setShortcut(QKeySequence(item.atajo));
  if (item.manejador) QObject::connect(accion, &QAction::triggered, ventana, item.manejador);
  return accion;
}

QMenu* NuevoSubmenu(QWidget* padre, const char* nombre, const char* texto) {
  QMenu* menu = new QMenu(QString::fromUtf8(texto), padre);
  menu->setObjectName(nombre);
  menu->menuAction()->setObjectName(nombre);
  return menu;
}

QMenu* SubmenuEn(QMenuBar* barra, const char* nombre, const char* texto) {
  QMenu* menu = NuevoSubmenu(barra, nombre, texto);
  barra->addMenu(menu);
  return menu;
}

QMenu* SubmenuEn(QMenu* padre, const char* nombre, const char* texto) {
  QMenu* menu = NuevoSubmenu(padre, nombre, texto);
  padre->addMenu(menu);
  return menu;
}

void Items(QMenu* menu, TMainForm* ventana, std::initializer_list<ItemMenu> items) {
  for (const ItemMenu& item : items) NuevoItem(menu, ventana, item);
}

// Recent-file places: each item carries its path; the list fills them as it opens.
void ItemsHistoria(QMenu* menu, const char* prefijo, TMainForm* ventana) {
  for (int i = 1; i <= 5; ++i) {
    QAction* accion = menu->addAction(QString());
    accion->setObjectName(QString("%1%2").arg(prefijo).arg(i));
    accion->setVisible(false);
    QObject::connect(accion, &QAction::triggered, ventana, [ventana, accion] { ventana->MHistClick(accion); });
  }
  QObject::connect(menu, &QMenu::aboutToShow, ventana, &TMainForm::ActualizarMenusHistoria);
}

QFrame* NuevoPanel(QWidget* padre, const char* nombre) {
  QFrame* panel = new QFrame(padre);
  panel->setObjectName(nombre);
  return panel;
}

// A tool button with its hint; the icon comes from the style where one fits, else a short text.
QToolButton* NuevoBoton(QFrame* panel, const char* nombre, const char* pista, QStyle::StandardPixmap icono,
                        const char* texto = nullptr) {
  QToolButton* boton = new QToolButton(panel);
  boton->setObjectName(nombre);
  boton->setToolTip(QString::fromUtf8(pista));
  boton->setStatusTip(QString::fromUtf8(pista));
  boton->setAutoRaise(true);
  if (texto) {
    boton->setText(QString::fromUtf8(texto));
    boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    boton->setIcon(panel->style()->standardIcon(icono));
    boton->setText(QString::fromUtf8(pista));
  }
  panel->layout()->addWidget(boton);
  return boton;
}

constexpr QStyle::StandardPixmap SIN_ICONO = QStyle::SP_CustomBase;

QString Texto(const std::string& cp1252) { return DesdeCp1252(cp1252); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction and destruction

TMainForm::TMainForm(QWidget* owner) : QMainWindow(owner) {
  setObjectName("MainForm");
  setProperty("textoVariable", true);  // the caption names the data set (PonerTitulo)
  setWindowTitle("Vantorel");
  // Maximised from its creation: the settings read as it is created check the panel sizes
  // against the window's own size.
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) setGeometry(pantalla->availableGeometry());
  ConstruirMenus();
  ConstruirBarra();
  ConstruirPaneles();
  PonerMenu(MenuInicio);
  InstalarEnlaceVentanaConfiguracion({[this] { TomarConfiguracion(); }, [this] { Sincro = CBSincro->isChecked() ? 1 : 0; }});
  InstalarProgreso([this](int porcentaje) {
    OvcMeter1->setValue(porcentaje);
    OvcMeter1->repaint();
  });
  // The full data check lays the panels out for its error list, whoever runs it.
  InstalarAjusteDePaneles([this] { AjustarPaneles(); });
  // Long work elsewhere reaches the status line, the cursor and the event loop through these.
  InstalarEstado([this](const std::string& texto) { PonerEstado(Texto(texto)); },
                 [this](bool espera) { PonerCursorEspera(espera); });
  InstalarBombeo([this] {
    // The search pumps at every position it weighs, hundreds of thousands of times a run:
    // the events wait a few milliseconds at most, which Parar and the progress panel never
    // notice, and the run is not spent handling an empty queue.
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultimoBombeo_ < std::chrono::milliseconds(5)) return;
    ultimoBombeo_ = ahora;
    bombeando_ = true;  // events handled inside long work are no idle time
    QCoreApplication::processEvents();
    bombeando_ = false;
  });
  FormCreate();

  // The constructor body proper: no child window yet, then the model.
  VentanaSolucAbierta.fill(0);
  MarcoDatos = nullptr;
  MarcosSoluc.fill(nullptr);
  MarcoSoluc = nullptr;
  ModeloReservado = ReservarModelo() == 1;
  if (ModeloReservado) {
    SolucionModificada = 0;
    ModificacionDatos = 0;
    ValidacionActiva = 1;
    ClavesPendientes = 1;
    SesionEditada = -1;
  }
}

TMainForm::~TMainForm() {
  FormDestroy();
  InstalarEstado(nullptr, nullptr);
  InstalarProgreso(nullptr);
  InstalarEnlaceVentanaConfiguracion({});
  InstalarAjusteDePaneles(nullptr);
  InstalarMostradorDescripcion(nullptr);
  InstalarBombeo(nullptr);
  PonerCursorEspera(false);
  // The child windows go with the window's children; their globals must not outlive them.
  MarcoDatos = nullptr;
  MarcosSoluc.fill(nullptr);
  MarcoSoluc = nullptr;
  // The children are deleted after this body: what they do on their way out (focus moves)
  // must not reach a main window that is no longer whole.
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
  std::error_code ec;
  DirPrograma = std::filesystem::current_path(ec).string();
  VaciarFuentesCeldas();
  LeerConfiguracion(CONFIG_PROGRAMA);
  AbrirArchivoIdioma();  // an empty language becomes the Spanish one
  InstalarTraduccionQt(CodigoIdioma(Idioma));  // the standard buttons in the same language
  // The panels stay collapsed until a data set opens; the sizes read stay in the settings.
  PonerAltoPanelSol(5);
  PonerAnchoPanelInfo(5);
  ActualizarMenusHistoria();
  Item("MReorganizarAutomat")->setChecked(ReorganizacionAutomatica != 0);
  MostrarFuenteRejilla();
  // The working tables are the program's scratch: one that cannot be made is said, and the
  // program starts all the same (the next open or new data set tries again).
  try {
    if (DataMod) RecrearTablas();
  } catch (const std::exception& e) {
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Atencion);
  }
  RelojRespaldo = std::make_unique<TRelojRespaldo>();
  IniciarReloj(*RelojRespaldo);
  // Qt has no idle event: a short timer runs between events, never inside a handler.
  relojInactivo_ = new QTimer(this);
  relojInactivo_->setObjectName("RelojInactivo");
  connect(relojInactivo_, &QTimer::timeout, this, &TMainForm::AplicacionInactiva);
  relojInactivo_->start(250);
  ArchivoAyuda = ConstruirRuta(DirPrograma, "rozuzided14.ozi");
}

void TMainForm::FormDestroy() {
  if (relojInactivo_) relojInactivo_->stop();
  RelojRespaldo.reset();
  SalvarConfiguracion(CONFIG_PROGRAMA);  // while the model and the cell layouts still exist
  VaciarFuentesCeldas();
  LiberarModelo();
  ModeloReservado = false;
  CerrarArchivoIdioma();
}

void TMainForm::ConstruirMenus() {
  barraMenus_ = new QWidget(this);
  barraMenus_->setObjectName("BarraMenus");
  auto* capas = new QVBoxLayout(barraMenus_);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);
  MenuInicio = new QMenuBar(barraMenus_);
  MenuInicio->setObjectName("MenuInicio");
  MenuDatos = new QMenuBar(barraMenus_);
  MenuDatos->setObjectName("MenuDatos");
  capas->addWidget(MenuInicio);
  capas->addWidget(MenuDatos);
  setMenuWidget(barraMenus_);

  // Start menu: no data set open.
  QMenu* archivos0 = SubmenuEn(MenuInicio, "MArchivos0", "&Archivos");
  Items(archivos0, this,
        {{"MNuevosdatos0", "&Nuevo horario", &TMainForm::FileNew},
         {"MAbrirDatos0", "&Abrir horario...", &TMainForm::FileOpen},
         {"MAbrirhorariodesdelanube0", "Abrir horario desde la nube...", &TMainForm::MAbrirhorariodesdelanube0Click}});
  ItemsHistoria(SubmenuEn(archivos0, "MHistoria0", "Historia"), "MHist0", this);
  Items(SubmenuEn(archivos0, "MAsistentes1", "Asistentes"), this,
        {{"MAsistenteEntrarDatos1", "Entrada de datos", &TMainForm::MAsistenteEntrarDatos1Click},
         {"MAsistenteCombinarHorarios1", "Combinar horarios", &TMainForm::MAsistenteCombinarHorarios1Click}});
  Items(archivos0, this,
        {{"MImprimir0", "&Imprimir", &TMainForm::FilePrint},
         {"MImportarDatos0", "Importar horarios", &TMainForm::MImportardatosClick},
         {"MSalir", "Sal&ir", &TMainForm::FileExit}});
  Items(SubmenuEn(MenuInicio, "MUtilidades0", "&Utilidades"), this,
        {{"MFuente0", "&Fuente", &TMainForm::MFuenteClick},
         {"MCopiaSeguridad0", "Copia de &Seguridad", &TMainForm::MCopiaSeguridadClick},
         {"MCambioIdioma0", "Cambio de &idioma", &TMainForm::MCambioIdiomaClick},
         {"MCambioTextosImpHorarios0", "Cambio de textos en impresión de &horarios", &TMainForm::MCambioTextosImpHorariosClick},
         {"MConfigurarplantillas0", "&Configurar plantillas", &TMainForm::MConfigurarplantillas0Click}});
  Items(SubmenuEn(MenuInicio, "MAyuda0", "A&yuda"), this,
        {{"MContenidos0", "&Contenidos", &TMainForm::HelpContents},
         {"MComoUsarAyuda0", "Como usar la ayuda", &TMainForm::HelpHowToUse},
         {"MAcercaDe0", "&Acerca de...", &TMainForm::HelpAbout}});

  // Data menu: a data set is open.
  QMenu* archivos = SubmenuEn(MenuDatos, "MArchivos", "&Archivos");
  Items(archivos, this,
        {{"MNuevosDatos", "&Nuevo horario", &TMainForm::FileNew},
         {"MAbrirDatos", "&Abrir horario...", &TMainForm::FileOpen},
         {"MAbrirhorariodesdelanube", "Abrir horario desde la nube...", &TMainForm::MAbrirhorariodesdelanubeClick}});
  ItemsHistoria(SubmenuEn(archivos, "MHistoria", "Historia"), "MHist", this);
  Items(archivos, this,
        {{"MSalvarDatos", "&Salvar horario", &TMainForm::MSalvarDatosClick},
         {"MSalvarDatosComo", "Salvar horario &como...", &TMainForm::MSalvarDatosComoClick},
         {"MSalvarhorarioenlanube", "Salvar horario en la nube...", &TMainForm::MSalvarhorarioenlanubeClick}});
  Items(SubmenuEn(archivos, "MAsistentes2", "Asistentes"), this,
        {{"MAsistenteEntrarDatos2", "Entrada de datos", &TMainForm::MAsistenteEntrarDatos2Click},
         {"MAsistenteCombinarHorarios2", "Combinar horarios", &TMainForm::MAsistenteCombinarHorarios2Click}});
  Items(archivos, this,
        {{"MNuevaSol", "N&ueva Solución", &TMainForm::NuevaSolucClick},
         {"MSalvarestadoactual", "Salvar &estado actual", &TMainForm::MSalvarestadoactualClick},
         {"MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores", &TMainForm::MRecuperarEstadosAnterioresClick},
         {"MImprimir", "&Imprimir", &TMainForm::FilePrint},
         {"MImportarDatos", "Importar horarios", &TMainForm::MImportardatosClick},
         {"MSalir1", "Sal&ir", &TMainForm::FileExit}});
  QMenu* editar = SubmenuEn(MenuDatos, "MEditar", "&Editar");
  Items(editar, this,
        {{"MCortar", "Cor&tar", &TMainForm::EditCut, "Ctrl+X"},
         {"MCopiar", "&Copiar", &TMainForm::EditCopy, "Ctrl+C"},
         {"MPegar", "&Pegar", &TMainForm::EditPaste, "Ctrl+V"},
         {"MBorrar", "&Borrar", &TMainForm::MBorrarClick, "Ctrl+Del"},
         {"MInsertar", "&Inserta línea", &TMainForm::MInsertarClick, "Ins"},
         {"MSuprimirLinea", "&Suprimir línea", &TMainForm::MSuprimirLineaClick, "Ctrl+S"},
         {"MRecuperarLinea", "&Recuperar línea", &TMainForm::MRecuperarLineaClick, "Ctrl+R"},
         {"MDuplicarLinea", "Duplicar línea", nullptr},
         {"MFiltro", "&Filtro", &TMainForm::MFiltroClick, "Ctrl+F"},
         {"MBuscar", "B&uscar", &TMainForm::MBuscarClick, "Ctrl+U"},
         {"MEnviaraDepart", "&Enviar selección a Departamentos", &TMainForm::MEnviaraDepartClick}});
  Item("MDuplicarLinea")->setEnabled(false);  // the data-entry window enables it; no command of its own
  Items(SubmenuEn(MenuDatos, "MDatos", "&Datos"), this,
        {{"MParametrosGenerales", "&Parámetros generales", &TMainForm::MParametrosGeneralesClick},
         {"MMarcoDatos", "&Datos", &TMainForm::MMarcoDatosClick}});
  QMenu* generar = SubmenuEn(MenuDatos, "MGenerar", "&Generar");
  QAction* asistente = generar->addAction("Asistente");
  asistente->setObjectName("MAsistenteGenerar");
  connect(asistente, &QAction::triggered, this, [this, asistente] { MAsistenteGenerarClick(asistente); });
  Items(SubmenuEn(generar, "MPoner", "&Poner"), this,
        {{"MPonerTodas", "&Todas las sesiones", &TMainForm::MPonerTodasClick},
         {"MPonerNoColocadas", "Sesiones &no colocadas", &TMainForm::MPonerNoColocadasClick},
         {"MPonerEditada", "Sesión &editada", &TMainForm::MPonerEditadaClick},
         {"MPonerActual", "Sesión &actual (de lista de no colocadas)", &TMainForm::MPonerActualClick}});
  Items(SubmenuEn(generar, "MMover", "&Mover"), this,
        {{"MMoverNoCondic", "Sesiones que no cumplen las &condiciones", &TMainForm::MMoverNoCondicClick},
         {"MMoverMarcadas", "Sesiones &marcadas", &TMainForm::MMoverMarcadasClick},
         {"MMoverEditada", "Sesión &editada", &TMainForm::MMoverEditadaClick},
         {"MMoverActual", "Sesión &actual", &TMainForm::MMoverActualClick}});
  Items(generar, this,
        {{"MReorganizarSistema", "&Reorganizar sistema", &TMainForm::MReorganizarSistemaClick},
         {"MReorganizarAutomat", "&Reorganizar automáticamente", &TMainForm::MReorganizarAutomatClick}});
  Item("MReorganizarAutomat")->setCheckable(true);
  QMenu* soluciones = SubmenuEn(MenuDatos, "MSoluciones", "&Soluciones");
  Items(soluciones, this,
        {{"MMarcoSoluciones", "Nuevo marco de &Soluciones", &TMainForm::MMarcoSolucionesClick},
         {"MExportar", "&Exportar", &TMainForm::MExportarClick},
         {"MHorarioAsignat", "Horario por asignatura", &TMainForm::MHorarioAsignatClick},
         {"MExportaraAsistel", "Exportar a &Asistel", &TMainForm::MExportaraAsistelClick}});
  // Enabled when the first solution window opens.
  soluciones->menuAction()->setEnabled(false);
  Item("MMarcoSoluciones")->setEnabled(false);
  Item("MExportar")->setEnabled(false);
  Item("MExportar")->setStatusTip(QString::fromUtf8("Exporta datos y soluciones a archivos dbase"));
  Items(SubmenuEn(MenuDatos, "MUtilidades", "&Utilidades"), this,
        {{"MFuente", "&Fuente", &TMainForm::MFuenteClick},
         {"MCopiaSeguridad", "&Copia de Seguridad", &TMainForm::MCopiaSeguridadClick},
         {"MCambioIdioma", "Cambio de &idioma", &TMainForm::MCambioIdiomaClick},
         {"MCambioTextosImpHorarios", "Cambio de textos en impresión de &horarios", &TMainForm::MCambioTextosImpHorariosClick},
         {"MConfigurarPlantillas", "Configurar &plantillas", &TMainForm::MConfigurarplantillas0Click}});
  Items(SubmenuEn(MenuDatos, "MAyuda", "A&yuda"), this,
        {{"MContenidos", "&Contenidos", &TMainForm::HelpContents},
         {"MComoUsar", "&Como usar la ayuda", &TMainForm::HelpHowToUse},
         {"MAcercaDe", "&Acerca de...", &TMainForm::HelpAbout}});
}

void TMainForm::ConstruirBarra() {
  SpeedBarInicio = new QToolBar(this);
  SpeedBarInicio->setObjectName("SpeedBarInicio");
  SpeedBarInicio->setMovable(false);
  SpeedBarInicio->setFloatable(false);
  SpeedBarInicio->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, SpeedBarInicio);

  QWidget* fila = new QWidget(SpeedBarInicio);
  fila->setObjectName("FilaSpeedBar");
  auto* capas = new QHBoxLayout(fila);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(6);
  auto panel = [&](const char* nombre) {
    QFrame* p = NuevoPanel(fila, nombre);
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(2, 1, 2, 1);
    l->setSpacing(1);
    capas->addWidget(p);
    return p;
  };
  PanelSBAbrir = panel("PanelSBAbrir");
  PanelSBDatos = panel("PanelSBDatos");
  PanelSBGuardar = panel("PanelSBGuardar");
  PanelSBSoluc = panel("PanelSBSoluc");
  capas->addStretch(1);
  // The shown panels together are wider than a small screen: the row asks the window for no
  // width of its own, and what does not fit is cut at the right edge.
  fila->setMinimumWidth(1);
  SpeedBarInicio->addWidget(fila);

  auto conectar = [this](QToolButton* boton, Manejador m) { connect(boton, &QToolButton::clicked, this, m); };

  conectar(NuevoBoton(PanelSBAbrir, "SpeedButton4", "Nuevo horario", QStyle::SP_FileIcon), &TMainForm::FileNew);
  conectar(NuevoBoton(PanelSBAbrir, "SpeedButton8", "Abrir horario", QStyle::SP_DialogOpenButton), &TMainForm::FileOpen);

  conectar(NuevoBoton(PanelSBDatos, "SpeedButtonCorta", "Cortar", SIN_ICONO, "Cortar"), &TMainForm::EditCut);
  conectar(NuevoBoton(PanelSBDatos, "SpeedButtonCopia", "Copiar", SIN_ICONO, "Copiar"), &TMainForm::EditCopy);
  conectar(NuevoBoton(PanelSBDatos, "SpeedButtonPega", "Pegar", SIN_ICONO, "Pegar"), &TMainForm::EditPaste);
  conectar(NuevoBoton(PanelSBDatos, "SpeedButtonBusca", "Buscar", SIN_ICONO, "Buscar"), &TMainForm::MBuscarClick);
  conectar(NuevoBoton(PanelSBDatos, "SpeedButtonFiltro", "Filtrar", SIN_ICONO, "Filtrar"), &TMainForm::MFiltroClick);
  OvcFontComboBox = new QFontComboBox(PanelSBDatos);
  OvcFontComboBox->setObjectName("OvcFontComboBox");
  OvcFontComboBox->setToolTip(Texto(Traduce("SFuentes", "Fuentes")));
  OvcFontComboBox->setStatusTip(Texto(Traduce("SSelecFuente", "Seleccionar fuente")));
  OvcFontComboBox->setMaximumWidth(170);
  PanelSBDatos->layout()->addWidget(OvcFontComboBox);
  OvcComboSizeFontBox = new QComboBox(PanelSBDatos);
  OvcComboSizeFontBox->setObjectName("OvcComboSizeFontBox");
  OvcComboSizeFontBox->setEditable(true);
  OvcComboSizeFontBox->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
  OvcComboSizeFontBox->setToolTip(Texto(Traduce("STamanoFuente", "Tama\xF1o")));
  OvcComboSizeFontBox->setStatusTip(Texto(Traduce("SSelecTamanoFuente", "Seleccionar tama\xF1o de fuente")));
  PanelSBDatos->layout()->addWidget(OvcComboSizeFontBox);
  CBSincro = new QCheckBox("Sincro", PanelSBDatos);
  CBSincro->setObjectName("CBSincro");
  PanelSBDatos->layout()->addWidget(CBSincro);
  connect(CBSincro, &QCheckBox::clicked, this, [this] { CBSincroClick(); });

  conectar(NuevoBoton(PanelSBGuardar, "SpeedButton3", "Salvar horario", QStyle::SP_DialogSaveButton),
           &TMainForm::MSalvarDatosClick);
  conectar(NuevoBoton(PanelSBGuardar, "SpeedButton5", "Solución nueva", SIN_ICONO, "Sol. nueva"), &TMainForm::NuevaSolucClick);
  conectar(NuevoBoton(PanelSBGuardar, "SpeedButton9", "Imprimir", SIN_ICONO, "Imprimir"), &TMainForm::FilePrint);
  for (auto [nombre, pista, texto] : {std::tuple{"SBLayout1", "Ver Datos y Solución", "D+S"},
                                      std::tuple{"SBLayout2", "Ver solo Datos", "D"},
                                      std::tuple{"SBLayout3", "Ver solo Solución", "S"}}) {
    QToolButton* boton = NuevoBoton(PanelSBGuardar, nombre, pista, SIN_ICONO, texto);
    connect(boton, &QToolButton::clicked, this, [this, boton] { LayoutClick(boton); });
  }

  conectar(NuevoBoton(PanelSBSoluc, "SpeedButtonEditar", "Editar sesión", SIN_ICONO, "Editar"), &TMainForm::SpeedButtonEditarClick);
  // The commands that call one command of the active solution window, whatever its page.
  using Orden = void (TMarcoSoluc::*)();
  for (auto [nombre, pista, texto, orden] :
       {std::tuple<const char*, const char*, const char*, Orden>{"SpeedButtonQuitar", "Quitar sesión (cortar)", "Quitar", &TMarcoSoluc::MQuitarClick},
        {"SpeedButtonPoner", "Poner sesión(Pegar)", "Poner", &TMarcoSoluc::MPonerClick},
        {"SpeedButtonFijar", "Fijar sesión", "Fijar", &TMarcoSoluc::MFijarClick},
        {"SpeedButtonfijartodo", "Fijar todo", "Fijar todo", &TMarcoSoluc::MFijartodoClick},
        {"SpeedButtonFijarhorario", "Fijar horario completo", "Fijar hor.", &TMarcoSoluc::MFijarhorarioClick},
        {"SpeedButtonMarcar", "Marcar sesión", "Marcar", &TMarcoSoluc::MMarcarClick},
        {"SpeedButtonMarcartodo", "Marcar todo", "Marcar todo", &TMarcoSoluc::MMarcartodoClick},
        {"SpeedButtonPermutar", "Permutar", "Permutar", &TMarcoSoluc::MPermutarClick},
        {"SpeedButtonIntercambiar", "Intercambiar", "Intercambiar", &TMarcoSoluc::MIntercambiarClick}}) {
    QToolButton* boton = NuevoBoton(PanelSBSoluc, nombre, pista, SIN_ICONO, texto);
    connect(boton, &QToolButton::clicked, this, [orden] {
      if (MarcoSoluc) (MarcoSoluc->*orden)();
    });
  }
  conectar(NuevoBoton(PanelSBSoluc, "SpeedButtonConfCelda", "Configurar celda", SIN_ICONO, "Celda"), &TMainForm::ConfigurarceldaClick);
  conectar(NuevoBoton(PanelSBSoluc, "SpeedButtonCopiaClip", "Copiar", SIN_ICONO, "Copiar"), &TMainForm::SpeedButtonCopiaClipClick);
  conectar(NuevoBoton(PanelSBSoluc, "SpeedButtonCopiar", "Copiar sesión", SIN_ICONO, "Copiar ses."), &TMainForm::SpeedButtonCopiarClick);

  PanelSBDatos->hide();
  PanelSBGuardar->hide();
  PanelSBSoluc->hide();
}

void TMainForm::ConstruirPaneles() {
  SplitVert = new QSplitter(Qt::Horizontal, this);
  SplitVert->setObjectName("SplitVert");
  SplitVert->setHandleWidth(6);
  Panel1 = new QWidget(SplitVert);
  Panel1->setObjectName("Panel1");
  auto* capas = new QVBoxLayout(Panel1);
  capas->setContentsMargins(0, 0, 0, 0);
  SplitHor = new QSplitter(Qt::Vertical, Panel1);
  SplitHor->setObjectName("SplitHor");
  SplitHor->setHandleWidth(6);
  capas->addWidget(SplitHor);
  auto hospedador = [](QFrame* panel) {
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    panel->setFrameShape(QFrame::StyledPanel);
  };
  PanelDat = NuevoPanel(SplitHor, "PanelDat");
  PanelSol = NuevoPanel(SplitHor, "PanelSol");
  PanelInfo = NuevoPanel(SplitVert, "PanelInfo");
  for (QFrame* p : {PanelDat, PanelSol, PanelInfo}) hospedador(p);
  // The panels keep the sizes they are given, whatever window they host: a hosted window
  // narrower than its pages has them cut, as the data-entry window does itself.
  for (QFrame* p : {PanelSol, PanelInfo}) p->setMinimumWidth(1);
  SplitHor->addWidget(PanelDat);
  SplitHor->addWidget(PanelSol);
  SplitHor->setStretchFactor(0, 1);
  SplitHor->setStretchFactor(1, 0);
  SplitVert->addWidget(Panel1);
  SplitVert->addWidget(PanelInfo);
  SplitVert->setStretchFactor(0, 1);
  SplitVert->setStretchFactor(1, 0);
  setCentralWidget(SplitVert);
  connect(SplitHor, &QSplitter::splitterMoved, this, [this] { SplitHorMoved(); });
  connect(OvcFontComboBox, &QFontComboBox::currentFontChanged, this, [this] { OvcFontComboBoxChange(); });
  connect(OvcComboSizeFontBox, &QComboBox::currentTextChanged, this, [this] { OvcComboSizeFontBoxChange(); });
  connect(SplitVert, &QSplitter::splitterMoved, this, [this] { SplitVertMoved(); });
  // Focus entering the solution panel from outside it runs the data checks. The data-entry
  // window it leaves commits its page first, adding that page's findings, as a window is left
  // before another is entered; the full check then lists every finding once, the page's
  // among them.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    if (!ahora || !PanelSol->isAncestorOf(ahora) || (antes && PanelSol->isAncestorOf(antes))) return;
    if (MarcoDatos) MarcoDatos->SeguirFoco(ahora);
    PanelSolEnter();
  });

  StatusLine = new QStatusBar(this);
  StatusLine->setObjectName("StatusLine");
  PanelEstado = new QLabel(StatusLine);
  PanelEstado->setObjectName("PanelEstado");
  OvcMeter1 = new QProgressBar(StatusLine);
  OvcMeter1->setObjectName("OvcMeter1");
  OvcMeter1->setRange(0, 100);
  OvcMeter1->setValue(0);
  OvcMeter1->setTextVisible(false);
  OvcMeter1->setMaximumWidth(200);
  PanelSesion = new QLabel(StatusLine);
  PanelSesion->setObjectName("PanelSesion");
  PanelSesion->setProperty("textoVariable", true);
  StatusLine->addWidget(PanelEstado, 1);
  StatusLine->addPermanentWidget(OvcMeter1);
  StatusLine->addPermanentWidget(PanelSesion);
  setStatusBar(StatusLine);
  InstalarMostradorDescripcion([this](const std::string& estado, const std::string& panel) {
    PanelSesion->setText(Texto(estado));
    PanelSesion->repaint();
    MostrarSesionAlmacenada(panel);
  });
}

// ---------------------------------------------------------------------------------------
// Menus, tool bar, panels

QMenuBar* TMainForm::Menu() const { return MenuDatos->isHidden() ? MenuInicio : MenuDatos; }

void TMainForm::PonerMenu(QMenuBar* menu) {
  MenuInicio->setVisible(menu == MenuInicio);
  MenuDatos->setVisible(menu == MenuDatos);
}

QAction* TMainForm::Item(const QString& nombre) const {
  for (QMenuBar* barra : {MenuDatos, MenuInicio})
    if (QAction* accion = barra->findChild<QAction*>(nombre)) return accion;
  return nullptr;
}

// The panel going away is hidden before the other shows: showing one lays the window out
// at once, and both together would not fit.
void TMainForm::MostrarHerramientasDatos() {
  PanelSBSoluc->hide();
  PanelSBGuardar->show();
  PanelSBDatos->show();
}

void TMainForm::MostrarHerramientasSoluc() {
  PanelSBDatos->hide();
  PanelSBGuardar->show();
  PanelSBSoluc->show();
}

// The panels' own visibility decides, also while the main window itself is hidden.
bool TMainForm::HerramientasDatosVisibles() const { return !PanelSBDatos->isHidden(); }
bool TMainForm::HerramientasSolucVisibles() const { return !PanelSBSoluc->isHidden(); }

void TMainForm::HabilitarItemsGenerar(bool haySolucion) {
  for (const char* nombre : {"MAsistenteGenerar", "MPonerTodas"}) Item(nombre)->setEnabled(true);
  for (const char* nombre : {"MMover", "MPonerNoColocadas", "MPonerEditada", "MMoverNoCondic", "MMoverMarcadas",
                             "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    Item(nombre)->setEnabled(haySolucion);
}

int TMainForm::AltoPanelSolActual() const { return SplitHor->sizes().value(1); }

void TMainForm::PonerAltoPanelSol(int alto) {
  int total = std::max(SplitHor->height() - SplitHor->handleWidth(), alto + 1);
  SplitHor->setSizes({total - alto, alto});
  // The hosted windows take their new size now, as the callers measure them next.
  PanelDat->layout()->activate();
  PanelSol->layout()->activate();
  PanelSol->update();
}

int TMainForm::AnchoPanelInfoActual() const { return SplitVert->sizes().value(1); }

// What a settings file read gives the window: the "Sincro" box, the reorganisation mark and
// the two panels, their sizes checked against the window.
void TMainForm::TomarConfiguracion() {
  CBSincro->setChecked(Sincro != 0);
  Item("MReorganizarAutomat")->setChecked(ReorganizacionAutomatica != 0);
  AjustarPanelesConfiguracion(width(), height());
  PonerAnchoPanelInfo(AnchoPanelInfo);
  PonerAltoPanelSol(AltoPanelSol);
}

void TMainForm::PonerAnchoPanelInfo(int ancho) {
  ancho = std::max(ancho, 0);  // a window narrower than the first layout's 500 pixels
  int total = std::max(SplitVert->width() - SplitVert->handleWidth(), ancho + 1);
  SplitVert->setSizes({total - ancho, ancho});
  PanelInfo->update();
}

void TMainForm::PonerCursorEspera(bool espera) {
  if (espera == cursorEspera_) return;
  cursorEspera_ = espera;
  if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void TMainForm::PonerEstado(const QString& texto) {
  PanelEstado->setText(texto);
  PanelEstado->repaint();
}

bool TMainForm::event(QEvent* evento) {
  switch (evento->type()) {
    case QEvent::StatusTip:  // the hints' status part goes to panel 0
      PanelEstado->setText(static_cast<QStatusTipEvent*>(evento)->tip());
      return true;
    case QEvent::WindowActivate:
      FormActivate();
      break;
    case QEvent::Show:
      // Shown at start, the window is the active one whether or not the desktop says so: on
      // a display without a window manager it is never activated, and its menus and tool
      // buttons would keep the built-in texts of another language.
      if (!evento->spontaneous()) FormActivate();
      break;
    default:
      break;
  }
  return QMainWindow::event(evento);
}

// ---------------------------------------------------------------------------------------
// Life cycle

void TMainForm::FormActivate() {
  TraducirForm(this);
  TraducirTitulos();
  TraducirNombresDias();
  PonerTitulo();
}

void TMainForm::closeEvent(QCloseEvent* evento) {
  if (!FormClose()) {
    evento->ignore();
    return;
  }
  evento->accept();
  emit Cerrada();
}

// "Save the modified data set?" (also after hand edits of the timetable alone, which would
// otherwise be lost): Yes saves and closes, No closes, Cancel or a failed save stays.
bool TMainForm::FormClose() {
  if (NombreArchivo.empty()) return true;
  GuardarComentariosSoluc();
  return PreguntarGuardarCambios();
}

void TMainForm::PonerTitulo() {
  PartirArchivoActual();
  setWindowTitle("Vantorel  " + DesdeRuta(UnidadArchivo + DirArchivo + NombreArchivo).toLower());
}

// No backup while the run dialog exists, also while it waits in a pause between sessions.
void TMainForm::AplicacionInactiva() {
  if (RelojRespaldo && !bombeando_) AutoGuardar(*RelojRespaldo, FormGenerar != nullptr);
}

void TMainForm::VaciarErrores() { VaciarTablaErrores(); }

void TMainForm::OcultarBuscarDatos() {
  if (MarcoDatos) MarcoDatos->OcultarBuscar();
}

void TMainForm::MostrarMarcoDatos(int fuente) {
  if (MarcoDatos) {
    MarcoDatos->setWindowState(Qt::WindowNoState);
    AjustarPaneles();
    MarcoDatos->raise();
    return;
  }
  PanelSBGuardar->show();
  PonerMenu(MenuDatos);
  int32_t errores = HayErrores;
  if (fuente == 0) AsignaClav();
  Tag = fuente;
  MarcoDatos = new TMarcoDatos(this);
  TraducirForm(MarcoDatos);
  PanelDat->layout()->addWidget(MarcoDatos);
  HayErrores = errores;
  AjustarPaneles();
  MarcoDatos->show();
  MarcoDatos->EnfocarNombresAsig();
  MarcoDatos->FormActivate();  // taking the focus activates it, also while a message box still holds it
}

void TMainForm::NuevaVentanaSoluc() {
  if (!MarcoDatos) MostrarMarcoDatos(0);
  Item("MSoluciones")->setEnabled(true);
  Item("MMarcoSoluciones")->setEnabled(true);
  Item("MExportar")->setEnabled(true);
  auto libre = std::find(VentanaSolucAbierta.begin(), VentanaSolucAbierta.end(), 0);
  if (libre == VentanaSolucAbierta.end()) return;
  int ranura = static_cast<int>(libre - VentanaSolucAbierta.begin());
  TMarcoSoluc* ventana = new TMarcoSoluc(this, ranura);
  MarcosSoluc[ranura] = ventana;
  if (ranura == 0) PanelSol->layout()->addWidget(ventana);
  TraducirForm(ventana);
  VentanaSolucAbierta[ranura] = 1;
  MarcoSoluc = ventana;
  ventana->show();
  if (ranura > 0) ventana->activateWindow();  // a floating window comes up as the active one
  ventana->MostrarEstadisticas();
}

void TMainForm::CerrarFormularios() {
  if (MarcoDatos) {
    delete MarcoDatos;
    MarcoDatos = nullptr;
  }
  CerrarVentanasSoluc();
}

void TMainForm::CerrarVentanasSoluc() {
  for (int i = 0; i < MAX_VENTANAS_SOLUC; ++i) {
    if (!VentanaSolucAbierta[i] || !MarcosSoluc[i]) continue;
    TMarcoSoluc* ventana = MarcosSoluc[i];
    ventana->close();  // clears its slot
    delete ventana;    // at once: the next data set's windows take the panels now
  }
}

void TMainForm::CerrarParaOtrosDatos() {
  ValidacionActiva = 0;
  CerrarFormularios();
  ValidacionActiva = 1;
  if (DataMod) RecrearTablas();
}

// The solution panel collapses while the checks list errors, so that the list shows.
void TMainForm::AjustarPaneles() {
  if (!MarcoDatos) return;
  if (HayErrores) MarcoDatos->HabilitarListaErrores();  // also findings of a stopped run
  for (int i = 1; i < MAX_VENTANAS_SOLUC; ++i)
    if (VentanaSolucAbierta[i]) return;
  if (HayErrores) {
    AltoPanelSol = 0;
    PonerAltoPanelSol(0);
    int alto = MarcoDatos->height();
    if (MarcoDatos->PosicionSplitErrores() > alto - 50) MarcoDatos->PonerPosicionSplitErrores(alto - 150);
  } else {
    AltoPanelSol = AlturaSolGuardada;
    PonerAltoPanelSol(AltoPanelSol);
    MarcoDatos->PonerPosicionSplitErrores(MarcoDatos->height());
  }
}

// ---------------------------------------------------------------------------------------
// Commands

void TMainForm::FileNew() {
  // Without a model (it could not be allocated at start-up) no data set can be made.
  if (!ModeloReservado) {
    AvisoMemoria("");
    return;
  }
  if (!PreguntarGuardarCambios()) return;
  CabeceraLeida = CabeceraVersion;
  CerrarParaOtrosDatos();
  CarpetaDatos = LeerCarpetaIni();
  ArchivoActual = ConstruirRuta(CarpetaDatos, "anonimo.dat");
  HayErrores = 0;
  LimpiarModelo();
  LimpiarSesiones(1);
  // No timetable yet: the parameters offer the days and hours, also after another data set.
  SolucionEnMemoria = 0;
  NumDias = 5;
  HorasDia = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHorasProfDia = 5;
  MinHorasProfDia = 2;
  MediasHoras = VistaPrGrAs = ProfIndet = AulaIndet = AulasAlter = ConexFlex = MacrosPref = NoNuevosNombres = 0;
  CalcularBloques();
  PedirParametrosGenerales(this);
  DatosAbiertos = 1;
  SolucionEnMemoria = 1;
  SolucionModificada = 0;
  ReorganizacionHecha = 0;
  ModificacionDatos = 0;
  ClavesPendientes = 1;
  MensajeDlg(Traduce("SHabilDatos",
                     "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre es 'ANONIMO.DAT'"),
             TituloInformacion, IconoDialogo::Advertencia);
  MostrarMarcoDatos(0);
  NuevaVentanaSoluc();
  PonerTitulo();
  AnchoPanelInfo = AnchoPanelInfoInicial(width());
  PonerAnchoPanelInfo(AnchoPanelInfo);
  AltoPanelSol = AlturaSolGuardada = static_cast<int32_t>((height() - PanelSBAbrir->height()) * 0.5);
  PonerAltoPanelSol(AltoPanelSol);
}

void TMainForm::MParametrosGeneralesClick() {
  if (PedirParametrosGenerales(this) != 1) return;
  CerrarParaOtrosDatos();
  NuevaVentanaSoluc();
}

void TMainForm::FileOpen() {
  if (!PreguntarGuardarCambios()) return;
  std::string ruta;
  if (!ElegirArchivoDatos(ruta)) return;  // cancelled, or not a .DAT file (said so)
  AbrirDatos(ruta, true);                  // the windows close only once the file is known good
}

void TMainForm::ActualizarMenusHistoria() {
  std::vector<std::string> rutas = RutasHistoria();  // newest first
  for (const char* prefijo : {"MHist0", "MHist"}) {
    for (int i = 1; i <= 5; ++i) {
      QAction* item = Item(QString("%1%2").arg(prefijo).arg(i));
      bool hay = i <= static_cast<int>(rutas.size());
      QString ruta = hay ? DesdeRuta(rutas[i - 1]) : QString();
      item->setData(ruta);
      item->setText(QString(ruta).replace("&", "&&"));  // a path's '&' is no hot key
      item->setVisible(hay);
    }
  }
}

// Opens a recent data set like the open command, without asking for the file.
void TMainForm::MHistClick(QAction* item) {
  if (!PreguntarGuardarCambios()) return;
  // The list keeps its paths in lower case: each part is found again without regard to case.
  std::string ruta = BuscarSinMayusculas(ARuta(item->data().toString()));
  size_t punto = ruta.find_last_of('.');
  if (punto == std::string::npos || Minusculas(ruta.substr(punto)) != ".dat") {
    MensajeDlg(Traduce("SExtension", "La extensi\xF3n debe ser ") + " 'DAT'", TituloAtencion, IconoDialogo::Error);
    return;
  }
  AbrirDatos(ruta, false);  // a file that fails leaves the open data set, and its name, as they were
}

void TMainForm::MCopiaSeguridadClick() { EditarRespaldo(this); }

// What is typed on the comments page of a solution window reaches the model when the page is
// left; a save or the closing of the program takes it too.
void TMainForm::GuardarComentariosSoluc() {
  for (TMarcoSoluc* v : MarcosSoluc)
    if (v) v->TabComentExit();
}

void TMainForm::MSalvarDatosClick() {
  GuardarComentariosSoluc();
  SalvarDatos();
  PonerTitulo();
}

void TMainForm::MSalvarDatosComoClick() {
  GuardarComentariosSoluc();
  SalvarDatosComo();
  PonerTitulo();
}
void TMainForm::FileExit() { close(); }
// Print by context: the report that fits where the user is (see ElegirInforme).
void TMainForm::FilePrint() {
  ContextoImpresion c;
  c.incidenciasActiva = FormIncidencias && FormIncidencias->isActiveWindow();
  c.datosActual = HerramientasDatosVisibles() && MarcoDatos;
  c.solucActual = !c.datosActual && HerramientasSolucVisibles() && MarcoSoluc;
  if (c.datosActual) {
    c.erroresConFoco = MarcoDatos->ErroresConFoco();
    c.paginaDatos = MarcoDatos->PaginaActual();
  } else if (c.solucActual) {
    c.paginaSoluc = MarcoSoluc->PaginaActual();
    c.paginaOtros = MarcoSoluc->PaginaOtrosActual();
  }
  TipoInforme tipo = ElegirInforme(c);
  ImprimirInforme(tipo, c, this);
  // The lists of incidents and errors took the data window's side window away.
  if (tipo == TipoInforme::Listas && (c.incidenciasActiva || c.erroresConFoco) && MarcoDatos)
    MarcoDatos->MostrarVentanaPref();
}

void TMainForm::MMarcoDatosClick() {
  AnchoPanelInfo = width() - 500;
  PonerAnchoPanelInfo(AnchoPanelInfo);
  AltoPanelSol = AlturaSolGuardada = 0;
  PonerAltoPanelSol(0);
}

void TMainForm::MMarcoSolucionesClick() { NuevaVentanaSoluc(); }

void TMainForm::MCambioTextosImpHorariosClick() {
  MostrarCambioTextos(this);
  AplicarFuente();
}

void TMainForm::MReorganizarAutomatClick() {
  // The item is checkable: its mark has already turned over.
  ReorganizacionAutomatica = Item("MReorganizarAutomat")->isChecked() ? 1 : 0;
}

// The sessions rebuilt from the data as they stand, when the data have no errors.
void TMainForm::MReorganizarSistemaClick() {
  if (!MarcoDatos) return;
  ReorganizacionHecha = 0;
  LeerTablasEnModelo(LecturaTablas::Completa);
  MarcoDatos->ComprobarDatos();
  if (!HayErrores) PrepararRegeneracion();
  if (MarcoDatos) {
    MarcoDatos->MostrarPrimeraPagina();
    MostrarMarcoDatos(0);
  }
}

void TMainForm::MAsistenteGenerarClick(QObject* sender) {
  FormAsistenteGenerar = new TFormAsistenteGenerar(this);
  // The solution window's pop-up items open it on their own action.
  QString nombre = sender ? sender->objectName() : QString();
  FormAsistenteGenerar->Tag = 1;
  if (nombre == "MAsistentePonerGenerar") FormAsistenteGenerar->Tag = 2;
  else if (nombre == "MAsistenteMoverGenerar" || nombre == "MAsistenteMoverGenerar2") FormAsistenteGenerar->Tag = 3;
  TraducirForm(FormAsistenteGenerar);
  AsistenteGenerarAbierto = 1;
  EjecutarModal(*FormAsistenteGenerar);
  delete FormAsistenteGenerar;
  FormAsistenteGenerar = nullptr;
  AsistenteGenerarAbierto = 0;
}

void TMainForm::LayoutClick(QObject* sender) {
  int alto = -1;
  int h = height(), b = PanelSBAbrir->height();
  QString nombre = sender ? sender->objectName() : QString();
  if (nombre == "SBLayout1") alto = static_cast<int>((h - b) * 0.5);
  else if (nombre == "SBLayout2") alto = 0;
  else if (nombre == "SBLayout3" && !HayErrores) alto = h - b - 80;
  if (alto >= 0) {
    AltoPanelSol = AlturaSolGuardada = alto;
    PonerAltoPanelSol(alto);
  }
  if (MarcoDatos) MarcoDatos->ConfirmarYRenumerar();
}

// Data-entry commands: only while the data-entry window is the current one.
#define ORDEN_DATOS(manejador, orden)                            \
  void TMainForm::manejador() {                                  \
    if (HerramientasDatosVisibles() && MarcoDatos) MarcoDatos->orden; \
  }
ORDEN_DATOS(EditCut, CortarSeleccion())
ORDEN_DATOS(EditCopy, CopiarSeleccion())
ORDEN_DATOS(EditPaste, PegarSeleccion())
ORDEN_DATOS(MBorrarClick, BorrarSeleccion())
ORDEN_DATOS(MInsertarClick, InsertarLinea())
ORDEN_DATOS(MSuprimirLineaClick, SuprimirLinea(1))
ORDEN_DATOS(MRecuperarLineaClick, RecuperarLinea())
ORDEN_DATOS(MFiltroClick, FiltrarAsignaturas())
ORDEN_DATOS(MBuscarClick, MBuscarClick(this))
ORDEN_DATOS(MEnviaraDepartClick, MEnviaraDepartClick(this))
#undef ORDEN_DATOS

void TMainForm::MPonerActualClick() {
  if (MarcoSoluc) MarcoSoluc->MPonerGenerarClick();
}

void TMainForm::MMoverActualClick() {
  if (MarcoSoluc) MarcoSoluc->MMoverGenerarClick();
}

void TMainForm::SpeedButtonEditarClick() {
  if (!MarcoSoluc) return;
  if (MarcoSoluc->EnPaginaHorario()) MarcoSoluc->MEditarClick();
  else MarcoSoluc->MEditar2Click();
}

void TMainForm::SpeedButtonCopiarClick() {
  if (!MarcoSoluc) return;
  if (MarcoSoluc->EnPaginaHorario()) MarcoSoluc->MCopiarClick();
  else MarcoSoluc->MCopiar1Click();
}

void TMainForm::SpeedButtonCopiaClipClick() {
  if (!MarcoSoluc) return;
  if (MarcoSoluc->TipoVista >= 1 && MarcoSoluc->TipoVista <= 3) MarcoSoluc->CopiarHorariosPortapapeles();
  else if (MarcoSoluc->TipoVista >= 4 && MarcoSoluc->TipoVista <= 6) MarcoSoluc->CopiarTablaPortapapeles();
}

void TMainForm::ConfigurarceldaClick() {
  if (!MarcoSoluc) return;
  MarcoSoluc->ConfigurarCelda();
  AplicarFuente();
  SalvarConfiguracion(CONFIG_DATOS);  // the changed cell layout stays with the data set
}

void TMainForm::MPonerTodasClick() { LanzarGeneracion("PonerTodas"); }
void TMainForm::MPonerNoColocadasClick() { LanzarGeneracion("PonerNoColocadas"); }
void TMainForm::MPonerEditadaClick() { LanzarGeneracion("PonerEditada"); }
void TMainForm::MMoverNoCondicClick() { LanzarGeneracion("MoverNoCondic"); }
void TMainForm::MMoverMarcadasClick() { LanzarGeneracion("MoverMarcadas"); }
void TMainForm::MMoverEditadaClick() { LanzarGeneracion("MoverEditada"); }

// Cloud: Tag 1 saves under the name typed, 2 opens.
void TMainForm::MSalvarhorarioenlanubeClick() { MostrarNube(this, 1); }
void TMainForm::MAbrirhorariodesdelanubeClick() { MostrarNube(this, 2); }
void TMainForm::MAbrirhorariodesdelanube0Click() { MostrarNube(this, 2); }

// The data-entry wizard works on the data-entry window: from the start menu on a new data
// set, from the data menu on the one open.
void TMainForm::MAsistenteEntrarDatos1Click() {
  FileNew();
  if (MarcoDatos) AbrirAsistenteEntrarDatos(this);
}

void TMainForm::MAsistenteEntrarDatos2Click() {
  if (!MarcoDatos) FileNew();
  if (MarcoDatos) AbrirAsistenteEntrarDatos(this);
}

void TMainForm::MAsistenteCombinarHorarios1Click() { CombinarConAsistente(); }

void TMainForm::MAsistenteCombinarHorarios2Click() {
  if (!PreguntarGuardarCambios()) return;
  CombinarConAsistente();
}

// The merged timetable, when the wizard made one, becomes an unnamed data set of its own. The
// windows close only then: a merge cancelled or refused leaves the open data set as it was.
void TMainForm::CombinarConAsistente() {
  ImagenDatos fusion;
  if (!MostrarAsistenteFundirHorarios(this, fusion)) return;
  CerrarParaOtrosDatos();
  InstalarImagenDatos(fusion);
  AvisarSinColocarFusion(fusion);
  DatosAbiertos = SolucionEnMemoria = SolucionModificada = 1;
  ReorganizacionHecha = 0;
  ModificacionDatos = ClavesPendientes = 1;
  for (TConfCelda* c : {&ConfCeldaGrupo, &ConfCeldaGrupos, &ConfCeldaProf, &ConfCeldaProfes, &ConfCeldaAula,
                        &ConfCeldaAulas}) {
    c->NumLineas = 1;
    c->HoraDesde = 1;
    c->HoraHasta = HorasDia;
  }
  NuevaVentanaSoluc();
  if (CarpetaDatos.empty()) {
    std::error_code ec;
    CarpetaDatos = std::filesystem::current_path(ec).string();
  }
  ArchivoActual = ConstruirRuta(CarpetaDatos, "anonimo.dat");
  PonerTitulo();
  if (MarcoDatos) MarcoDatos->setFocus();
  Item("MReorganizarAutomat")->setChecked(ReorganizacionAutomatica != 0);
}

void TMainForm::MImportardatosClick() { ImportarDatos(this); }
void TMainForm::MExportarClick() { ExportarSolucion(this); }
void TMainForm::MHorarioAsignatClick() { MostrarSelecAsig(this); }
void TMainForm::MExportaraAsistelClick() { MostrarExportarAsistel(this); }
void TMainForm::MCambioIdiomaClick() { MostrarCambioIdioma(this); }
void TMainForm::MConfigurarplantillas0Click() { MostrarMarcoPlanti(this); }

// The help file is read by the system's viewer; without it the user is told where it
// should be.
namespace {
void AbrirAyuda(const std::string& archivo) {
  std::string ruta = RutaSinCaso(DirPrograma, archivo.substr(archivo.find_last_of('/') + 1));
  if (QFileInfo::exists(DesdeRuta(ruta)) && QDesktopServices::openUrl(QUrl::fromLocalFile(DesdeRuta(ruta))))
    return;
  MensajeDlg(FormatearTexto(Traduce("SNoAyuda", "No se encuentra el archivo de ayuda %s"), {TextoDeRuta(ruta)}),
             TituloInformacion, IconoDialogo::Informacion);
}
}  // namespace

void TMainForm::HelpContents() { AbrirAyuda(ArchivoAyuda); }
void TMainForm::HelpHowToUse() { AbrirAyuda(ArchivoAyuda); }
void TMainForm::HelpAbout() { MostrarAcercade(this); }

void TMainForm::CBSincroClick() { SincronizarSeleccion(); }

// The timetable of the solution window follows the teacher, group or room of the data
// grid's current row, when both windows show the same kind.
void TMainForm::SincronizarSeleccion() {
  if (!CBSincro->isChecked() || !MarcoDatos || !MarcoSoluc || HayErrores || !DataMod) return;
  const std::string datos = MarcoDatos->PaginaActual(), soluc = MarcoSoluc->PaginaActual();
  Tabla* tabla = nullptr;
  TEntidad* entidades = nullptr;
  int32_t* cuenta = nullptr;
  if (datos == "TabProfes" && soluc == "TabProfe") {
    tabla = &DataMod->TablaProf;
    entidades = Profesores;
    cuenta = &NumProfesores;
  } else if (datos == "TabGrupos" && soluc == "TabGrupo") {
    tabla = &DataMod->TablaGrup;
    entidades = Grupos;
    cuenta = &NumGrupos;
  } else if (datos == "TabAulas" && soluc == "TabAula") {
    tabla = &DataMod->TablaAula;
    entidades = Aulas;
    cuenta = &NumAulas;
  }
  if (!tabla || !tabla->Activa() || !tabla->ExisteCampo("ABREV")) return;
  DataMod->Reposicionando = 1;
  std::string abrev = tabla->Campo("ABREV").Texto();
  CuentaBusqueda = cuenta;  // the look-up is bounded by the count of the kind searched
  int n = BuscaEntidad(entidades, abrev.c_str(), -1);
  if (EsIndiceReal(n)) {  // not found: the timetable stays where it was
    const int32_t clase = entidades == Profesores ? 1 : entidades == Grupos ? 2 : 3;
    MarcoSoluc->IrAEntidad(clase, n, true);
  }
  DataMod->Reposicionando = 0;
}

void TMainForm::PanelSolEnter() {
  if (MarcoDatos) MarcoDatos->ComprobarDatos();
}

// ---------------------------------------------------------------------------------------
// Start-up and shutdown

void CrearFormularios() {
  QApplication::setApplicationName(TITULO_APLICACION);
  DataMod = new TDataMod();
  MainForm = new TMainForm();
  MarcoDatos = new TMarcoDatos(MainForm);
  MarcoDatos->hide();
}

void DestruirFormularios() {
  delete MainForm;
  MainForm = nullptr;
  delete DataMod;  // the data module goes last
  DataMod = nullptr;
}

// ---------------------------------------------------------------------------------------
// Splitters and the grid font

void TMainForm::SplitHorMoved() {
  AltoPanelSol = AltoPanelSolActual();
  if (!HayErrores) AlturaSolGuardada = AltoPanelSol;
  if (MarcoDatos) MarcoDatos->ConfirmarYRenumerar();
}

void TMainForm::SplitVertMoved() { AnchoPanelInfo = AnchoPanelInfoActual(); }

// The combos show FuenteRejilla; showing it is no change of the user's.
void TMainForm::MostrarFuenteRejilla() {
  QSignalBlocker bloqueoNombre(OvcFontComboBox);
  QSignalBlocker bloqueoTamano(OvcComboSizeFontBox);
  OvcFontComboBox->setCurrentFont(QFont(DesdeCp1252(FuenteRejilla.nombre)));
  OvcComboSizeFontBox->setCurrentText(QString::number(FuenteRejilla.tamano));
}

void TMainForm::MFuenteClick() {
  DialogoFuente(FuenteRejilla);
  MostrarFuenteRejilla();
  AplicarFuente();
}

void TMainForm::OvcFontComboBoxChange() {
  FuenteRejilla.nombre = ACp1252(OvcFontComboBox->currentFont().family());
  AplicarFuente();
}

void TMainForm::OvcComboSizeFontBoxChange() {
  // Digits up to the first other character; letters alone leave the size as it was.
  int tamano = 0;
  for (QChar c : OvcComboSizeFontBox->currentText()) {
    if (!c.isDigit() || tamano > 10000) break;
    tamano = tamano * 10 + c.digitValue();
  }
  if (tamano > 0) FuenteRejilla.tamano = tamano;
  AplicarFuente();
}

void TMainForm::AplicarFuente() {
  QFont fuente = FuenteQt(FuenteRejilla);
  if (MarcoDatos) MarcoDatos->PonerFuenteRejillas(fuente);
  if (MarcoSoluc) MarcoSoluc->PonerFuenteRejillas(fuente);
}
