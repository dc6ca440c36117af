/*
 * Builds the solutions window TMarcoSoluc and runs its navigation, page switching, activation and
 * statistics. A window has three one-entity timetable pages with a navigator bar each, three
 * all-entity grids, report grids in two levels of tabs, and a comments page. Up to ten windows sit
 * in MarcosSoluc by slot. MarcoSoluc is the one last activated, which drives the main window's
 * toolbar. Each window keeps its own Tabla copies of the teacher, group and room tables. Their
 * visible order decides navigation, falling back to the model's order. The constructor must finish
 * before page changes and entity moves act: creado_ gates them. Activation is detected from focus
 * changes and from window activation, and activando_ keeps it from nesting.
 */
#include "solutions/ui/soluc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Prefer.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Regenerar.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/Estadisticas.h"
#include "solutions/ui/BuscarEntidad.h"
#include "solutions/ui/FormConfCelda.h"
#include "solutions/ui/InfoSesion.h"

// One entry per open window, indexed by slot (Tag). Slot 0 is the docked window, and later slots
// are floating ones. closeEvent and the destructor clear a slot only while it still holds that
// window.
std::array<TMarcoSoluc*, 10> MarcosSoluc{};
// Falls back to slot 0, which may be null, when the current window closes.
TMarcoSoluc* MarcoSoluc = nullptr;

namespace {

// Units of real lines that stand nowhere.
int32_t UnidadesSinColocar() {
  int32_t n = 0;
  // The bool adds 0 or 1. The loop stops at UltimaSesion or at the array's end, whichever comes
  // first.
  for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) n += LineaReal(Sesiones[i]) && Sesiones[i].Posicion < 0;
  return n;
}

template <class T>
T* EnPagina(QWidget* pagina, T* widget, const char* nombre) {
  widget->setObjectName(nombre);
  pagina->layout()->addWidget(widget);
  return widget;
}

// Kind of entity of a view kind: 1 teachers, 2 groups, 3 rooms.
int32_t ClaseDeVista(int32_t tipo) { return tipo > VISTA_AULA ? tipo - VISTA_AULA : tipo; }

// Thin wrapper: an entity class is also a view kind, so the entity array comes straight from
// EntidadesDeVista.
TEntidad* EntidadesDeClase(int32_t clase) { return EntidadesDeVista(clase); }

// Teachers and rooms have a "*" row for the open teacher or room: it is never an entity.
bool SaltaAsterisco(int32_t clase) { return clase == VISTA_PROF || clase == VISTA_AULA; }

// Table text is compared with model abbreviations only after this trailing-blank cut.
std::string SinBlancosDerecha(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// One navigator button: its action, object name, standard icon, optional fixed caption and one
// hint per entity class.
struct Boton {
  TMarcoSoluc::Navegacion accion;
  const char* nombre;
  QStyle::StandardPixmap icono;
  const char* texto;  // shown when there is no icon
  // Indexed by class minus one: teacher, group, room.
  const char* pistas[3];
};

// The buttons appear in the bar in this order. Only Marcar and IrAMarca show a text caption; the
// rest show icons.
const Boton kBotones[] = {
    {TMarcoSoluc::Navegacion::Primero, "BPrimero", QStyle::SP_MediaSkipBackward, nullptr,
     {"Primer profesor", "Primer grupo", "Primer aula"}},
    {TMarcoSoluc::Navegacion::Retroceder10, "BRetroceder10", QStyle::SP_MediaSeekBackward, nullptr,
     {"Retroceder 10 profesores", "Retroceder 10 grupos", "Retroceder 10 aulas"}},
    {TMarcoSoluc::Navegacion::Anterior, "BAnterior", QStyle::SP_ArrowLeft, nullptr,
     {"Profesor anterior", "Grupo anterior", "Aula anterior"}},
    {TMarcoSoluc::Navegacion::Siguiente, "BSiguiente", QStyle::SP_ArrowRight, nullptr,
     {"Profesor siguiente", "Grupos siguiente", "Aula siguiente"}},
    {TMarcoSoluc::Navegacion::Avanzar10, "BAvanzar10", QStyle::SP_MediaSeekForward, nullptr,
     {"Avanzar 10 profesores", "Avanzar 10 grupos", "Avanzar 10 aulas"}},
    {TMarcoSoluc::Navegacion::Ultimo, "BUltimo", QStyle::SP_MediaSkipForward, nullptr,
     {"\xC3\x9Altimo profesor", "\xC3\x9Altimo grupo", "\xC3\x9A" "latima aula"}},
    {TMarcoSoluc::Navegacion::Marcar, "BMarcar", QStyle::SP_CustomBase, "Marcar",
     {"Marcar profesor", "Marcar grupo", "Marcar aula"}},
    {TMarcoSoluc::Navegacion::IrAMarca, "BIrAMarca", QStyle::SP_CustomBase, "Ir a marca",
     {"Ir a profesor marcado", "Ir a grupo marcado", "Ir a aula marcada"}},
    {TMarcoSoluc::Navegacion::Buscar, "BBuscar", QStyle::SP_FileDialogContentsView, nullptr,
     {"Buscar profesor", "Buscar grupo", "Buscar aula"}},
};

// Indexed by class; entry 0 is unused. Example: class 2 names the bar "NavegadorGrup" and its
// first button "BPrimeroGrup".
const char* kSufijoClase[4] = {"", "Prof", "Grup", "Aula"};

}  // namespace

TMarcoSoluc::TMarcoSoluc(QWidget* owner, int ranura) : QWidget(owner), Tag(ranura) {
  // Slot 0 keeps the plain name, and later slots add "_" and the slot number.
  setObjectName(ranura == 0 ? QString("MarcoSoluc") : QString("MarcoSoluc_%1").arg(ranura));
  setWindowTitle("Soluciones");
  setAttribute(Qt::WA_DeleteOnClose);
  if (ranura > 0) {
    // The windows after the first float on top of the main window.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Closing a floating window does not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 560);
    // Cascaded over the main window's lower half, each slot a little further on.
    if (owner) move(owner->mapToGlobal(QPoint(20 + 30 * ranura, owner->height() / 3 + 25 * ranura)));
  }
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  capas->addWidget(PageControl);

  // The tab order here is the order of the window's pages. Only the three one-entity pages get a
  // navigator bar.
  NuevaPagina(PageControl, TabProfe, "TabProfe", "Prof.");
  NuevoNavegador(TabProfe, VISTA_PROF, {&DBTextAbrevProf, &DBTextNombreProf}, {"DBTextAbrevProf", "DBTextNombreProf"});
  DrawGridProf = NuevaRejilla(TabProfe, "DrawGridProf");
  NuevaPagina(PageControl, TabGrupo, "TabGrupo", "Grupo");
  NuevoNavegador(TabGrupo, VISTA_GRUPO, {&DBTextAbrevGrup, &DBTextTurno, &DBTextNivel, &DBTextCurso, &DBTextGrupo},
                 {"DBTextAbrevGrup", "DBTextTurno", "DBTextNivel", "DBTextCurso", "DBTextGrupo"});
  DrawGridGrup = NuevaRejilla(TabGrupo, "DrawGridGrup");
  NuevaPagina(PageControl, TabAula, "TabAula", "Aula");
  NuevoNavegador(TabAula, VISTA_AULA, {&DBTextAbrevAula, &DBTextNombreAula}, {"DBTextAbrevAula", "DBTextNombreAula"});
  DrawGridAula = NuevaRejilla(TabAula, "DrawGridAula");
  DrawGridProfes = NuevaRejilla(NuevaPagina(PageControl, TabProfes, "TabProfes", "Profes."), "DrawGridProfes");
  DrawGridGrupos = NuevaRejilla(NuevaPagina(PageControl, TabGrupos, "TabGrupos", "Grupos"), "DrawGridGrupos");
  DrawGridAulas = NuevaRejilla(NuevaPagina(PageControl, TabAulas, "TabAulas", "Aulas"), "DrawGridAulas");
  DBGridSinColocar = NuevaRejillaInforme(NuevaPagina(PageControl, TabSinColocar, "TabSinColocar", "Sin colocar"), "DBGridSinColocar");
  DBGridColocadas = NuevaRejillaInforme(NuevaPagina(PageControl, TabColocadas, "TabColocadas", "Colocadas"), "DBGridColocadas");
  NuevaPagina(PageControl, TabOtros, "TabOtros", "Otros informes");
  // The nested tab control is placed on the "Otros informes" page like any other widget.
  PageControlOtros = EnPagina(TabOtros, new QTabWidget(TabOtros), "PageControlOtros");
  DBGridFijas = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabFijas, "TabFijas", "Fijas"), "DBGridFijas");
  DBGridMarcadas = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabMarcadas, "TabMarcadas", "Marcadas"), "DBGridMarcadas");
  DBGridReasig = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabLibres, "TabLibres", "Reasignadas"), "DBGridReasig");
  DBGridNoProhib = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabNoProhib, "TabNoProhib", "No cumplen prohib."), "DBGridNoProhib");
  DBGridNoPref = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabNoPrefer, "TabNoPrefer", "No cumplen prefer."), "DBGridNoPref");
  DBGridNoAlter = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabNoAlter, "TabNoAlter", "No cumplen alter."), "DBGridNoAlter");
  DBGridInfoProf = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabInfHorProf, "TabInfHorProf", "Info. prof"), "DBGridInfoProf");
  DBGridProfDisp = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabProfDisp, "TabProfDisp", "Prof. disp"), "DBGridProfDisp");
  DBGridAulasDisp = NuevaRejillaInforme(NuevaPagina(PageControlOtros, TabAulasDisp, "TabAulasDisp", "Aulas disp."), "DBGridAulasDisp");
  NuevaPagina(PageControl, TabComent, "TabComent", "Comentarios");
  ConstruirComentarios();

  NuevoMenuHorarios();
  NuevosMenusInformes();

  // Creation: the tables, the one-entity grids, the teacher's page on its first row.
  AbrirTablas();
  AjustarRejilla(DrawGridGrup, &ConfCeldaGrupo);
  AjustarRejilla(DrawGridAula, &ConfCeldaAula);
  AjustarRejilla(DrawGridProf, &ConfCeldaProf);
  PageControl->setCurrentWidget(TabProfe);
  TipoVista = VISTA_PROF;
  ConfCelda = &ConfCeldaProf;
  // Each class starts on the first entity of its order, or entity 0 when there is none. creado_ is
  // still false here, so IrAEntidad only stores the entity and moves its table's cursor.
  for (int32_t clase : {VISTA_PROF, VISTA_GRUPO, VISTA_AULA}) {
    const std::vector<int32_t> orden = OrdenEntidades(clase);
    actual_[clase] = orden.empty() ? 0 : orden.front();
    IrAEntidad(clase, actual_[clase], true);
  }
  // Now that the teacher page is current, this fills the labels, the shown entity and the
  // statistics for it.
  CambioDatos(VISTA_PROF);
  Rejilla = DrawGridProf;
  VaciarListaPermutar();
  InstalarEdicionAMano();
  // -1 means no session stored, edited or copied.
  SesionAlmacenada = SesionEditada = SesionCopiada = -1;
  DescribirSesion(-1);
  // From here on, page changes and IrAEntidad update the view.
  creado_ = true;

  RotularInformes();
  // A report page shown is filled again from the model (only when it becomes the page shown:
  // activating the window keeps the report as it is, with its order and row).
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    // The view kind and grid are switched first; then the report of the newly shown page is
    // refilled.
    PageControlChange();
    QWidget* pagina = PageControl->currentWidget();
    MostrarPaginaInforme(pagina == TabOtros ? PageControlOtros->currentWidget() : pagina);
  });
  connect(PageControlOtros, &QTabWidget::currentChanged, this, [this] {
    PageControlOtrosChange();
    PageControlOtrosEnter();
    MostrarPaginaInforme(PageControlOtros->currentWidget());
  });
  // Taking the focus is this window's activation; losing it, its deactivation.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    // Focus counts as inside when it sits on this window or any widget under it; only crossing
    // that boundary counts.
    const bool dentroAntes = antes && (antes == this || isAncestorOf(antes));
    const bool dentroAhora = ahora && (ahora == this || isAncestorOf(ahora));
    if (dentroAhora && !dentroAntes) FormActivate();
    if (dentroAntes && !dentroAhora) FormDeactivate();
  });
}

TMarcoSoluc::~TMarcoSoluc() {
  // The widget's own destruction moves the focus away: this window no longer hears it.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  for (Tabla* t : {&TablaProf, &TablaGrup, &TablaAula})
    if (t->Activa()) t->Cerrar();
  // The slot is cleared only when it still holds this window.
  if (Tag >= 0 && Tag < static_cast<int>(MarcosSoluc.size()) && MarcosSoluc[Tag] == this) MarcosSoluc[Tag] = nullptr;
  // Falls back to slot 0, which may be null.
  if (MarcoSoluc == this) MarcoSoluc = MarcosSoluc[0];
  // With no solution window left the session panel has nothing to show.
  if (FormInfoSesion && std::none_of(MarcosSoluc.begin(), MarcosSoluc.end(), [](TMarcoSoluc* v) { return v; }))
    FormInfoSesion->hide();
}

QWidget* TMarcoSoluc::NuevaPagina(QTabWidget* control, QWidget*& pagina, const char* nombre, const char* texto) {
  // The member is set through the reference before returning, and the page is returned so a grid
  // can be added to it in the same expression.
  pagina = new QWidget(control);
  pagina->setObjectName(nombre);
  auto* capas = new QVBoxLayout(pagina);
  capas->setContentsMargins(2, 2, 2, 2);
  capas->setSpacing(2);
  control->addTab(pagina, QString::fromUtf8(texto));
  return pagina;
}

TRejillaDibujo* TMarcoSoluc::NuevaRejilla(QWidget* pagina, const char* nombre) {
  TRejillaDibujo* rejilla = EnPagina(pagina, new TRejillaDibujo(pagina), nombre);
  // Every timetable grid sends its painting, mouse and key events to the same handlers of the
  // window.
  rejilla->DibujarCelda = [this](QPainter& p, int c, int f, const QRect& r) { PintarCelda(p, c, f, r); };
  rejilla->AlPulsarRaton = [this](QMouseEvent* e) { DrawGridMouseDown(e); };
  rejilla->AlSoltarRaton = [this](QMouseEvent* e) { DrawGridMouseUp(e); };
  rejilla->AlDobleClic = [this](QMouseEvent* e) { DrawGridDblClick(e); };
  rejilla->AlPulsarTecla = [this](QKeyEvent* e) { return DrawGridKeyDown(e); };
  rejilla->AlSoltarTecla = [this](QKeyEvent* e) { DrawGridKeyUp(e); };
  return rejilla;
}

void TMarcoSoluc::NuevoMenuHorarios() {
  PopupMenuSol = new QMenu(this);
  PopupMenuSol->setObjectName("PopupMenuSol");
  struct Item {
    const char* nombre;
    const char* texto;
    const char* atajo;
    void (TMarcoSoluc::*orden)();
  };
  // The last item has no member to call. It passes its own action on to the main window's wizard.
  static const Item kItems[] = {
      {"MCopiar", "C&opiar", "Ctrl+C", &TMarcoSoluc::MCopiarClick},
      {"MQuitar", "&Cortar (Quitar)", "Ctrl+X", &TMarcoSoluc::MQuitarClick},
      {"MPoner", "&Pegar (Poner)", "Ctrl+V", &TMarcoSoluc::MPonerClick},
      {"MEditar", "&Editar", "Ctrl+E", &TMarcoSoluc::MEditarClick},
      {"MFijar", "&Fijar", "Ctrl+F", &TMarcoSoluc::MFijarClick},
      {"MFijarTodo", "Fijar &todo", "Ctrl+T", &TMarcoSoluc::MFijartodoClick},
      {"MFijarHorario", "Fijar &horario", "Ctrl+H", &TMarcoSoluc::MFijarhorarioClick},
      {"MMarcar", "&Marcar", "Ctrl+M", &TMarcoSoluc::MMarcarClick},
      {"MMarcarTodo", "Marcar t&odo", "Ctrl+O", &TMarcoSoluc::MMarcartodoClick},
      {"MPermutar", "Perm&utar", "Ctrl+U", &TMarcoSoluc::MPermutarClick},
      {"MIntercambiar", "&Intercambiar", "Ctrl+I", &TMarcoSoluc::MIntercambiarClick},
      {"MConfigurarcelda", "Conf. &celda", "Ctrl+D", &TMarcoSoluc::ConfigurarCelda},
      {"MMoverGenerar", "Mover (&Generar)", "Ctrl+G", &TMarcoSoluc::MMoverGenerarClick},
      {"MAsistenteMoverGenerar2", "&Asistente (Generar)", "Ctrl+A", nullptr},
  };
  for (const Item& item : kItems) {
    QAction* accion = PopupMenuSol->addAction(QString::fromUtf8(item.texto));
    accion->setObjectName(item.nombre);
    accion->setShortcut(QKeySequence(item.atajo));
    // The short-cuts act while a timetable grid has the focus.
    accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The member pointer is copied into each lambda, so each action calls its own command.
    if (item.orden) connect(accion, &QAction::triggered, this, [this, orden = item.orden] { (this->*orden)(); });
    else connect(accion, &QAction::triggered, this, [this, accion] { MAsistenteMoverGenerarClick(accion); });
  }
  for (TRejillaDibujo* rejilla : {DrawGridProf, DrawGridGrup, DrawGridAula, DrawGridProfes, DrawGridGrupos, DrawGridAulas}) {
    // Adding the actions to each grid is what lets their short-cuts work there. The context menu
    // shows the shared menu at the click point.
    rejilla->addActions(PopupMenuSol->actions());
    rejilla->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rejilla, &QWidget::customContextMenuRequested, this,
            [this, rejilla](const QPoint& p) { PopupMenuSol->popup(rejilla->mapToGlobal(p)); });
  }
}

void TMarcoSoluc::MAsistenteMoverGenerarClick(QObject* sender) {
  if (MainForm) MainForm->MAsistenteGenerarClick(sender);
}

void TMarcoSoluc::NuevoNavegador(QWidget* pagina, int32_t clase, std::initializer_list<QLabel**> etiquetas,
                                 std::initializer_list<const char*> nombres) {
  auto* barra = new QWidget(pagina);
  barra->setObjectName(QString("Navegador") + kSufijoClase[clase]);
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(1);
  // One tool button per entry of kBotones. The class's suffix keeps object names unique across the
  // three bars.
  for (const Boton& b : kBotones) {
    auto* boton = new QToolButton(barra);
    boton->setObjectName(QString(b.nombre) + kSufijoClase[clase]);
    if (b.texto) {
      boton->setText(QString::fromUtf8(b.texto));
    } else {
      boton->setIcon(style()->standardIcon(b.icono));
      // Icon-only buttons still carry the hint as text. b.pistas[clase - 1] requires clase 1 to 3.
      boton->setText(QString::fromUtf8(b.pistas[clase - 1]));
      boton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    boton->setToolTip(QString::fromUtf8(b.pistas[clase - 1]));
    boton->setAutoRaise(true);
    // The class and action are copied into the lambda, so each button navigates its own class.
    connect(boton, &QToolButton::clicked, this, [this, clase, accion = b.accion] { Navegar(clase, accion); });
    fila->addWidget(boton);
  }
  fila->addSpacing(12);
  // `etiquetas` and `nombres` are walked in step, so `nombres` needs at least as many entries as
  // `etiquetas`.
  auto nombre = nombres.begin();
  for (QLabel** etiqueta : etiquetas) {
    *etiqueta = new QLabel(barra);
    (*etiqueta)->setObjectName(*nombre++);
    (*etiqueta)->setProperty("textoVariable", true);  // the window fills it: no translation
    (*etiqueta)->setFrameShape(QFrame::StyledPanel);
    (*etiqueta)->setMinimumWidth(40);
    QFont negrita = (*etiqueta)->font();
    negrita.setBold(true);
    (*etiqueta)->setFont(negrita);
    fila->addWidget(*etiqueta);
  }
  fila->addStretch(1);
  pagina->layout()->addWidget(barra);
}

// ---------------------------------------------------------------------------------------
// Tables and navigation

void TMarcoSoluc::AbrirTablas() {
  // With no data module the tables stay closed, and OrdenEntidades uses the model's order.
  if (!DataMod) return;
  const std::pair<Tabla*, Tabla*> pares[] = {
      {&TablaProf, &DataMod->TablaProf}, {&TablaGrup, &DataMod->TablaGrup}, {&TablaAula, &DataMod->TablaAula}};
  for (auto [propia, modulo] : pares) {
    // The window gets its own Tabla object over the data module's table definition, so it can seek
    // and change the index on it.
    propia->Nombre = modulo->Nombre;
    propia->NombreBaseDatos = modulo->NombreBaseDatos;
    propia->NombreTabla = modulo->NombreTabla;
    propia->DefCampos = modulo->DefCampos;
    propia->DefIndices = modulo->DefIndices;
    try {
      if (propia->Existe()) {
        propia->Abrir();
        // It takes the data module's current index, or "N" when that table is closed.
        propia->EstablecerIndice(modulo->Activa() ? modulo->IndiceActivo() : "N");
      }
    } catch (const std::exception&) {
      // A working table that cannot be read: the window follows the model's order.
      if (propia->Activa()) propia->Cerrar();
    }
  }
}

Tabla& TMarcoSoluc::TablaDeClase(int32_t clase) {
  // Any class other than groups or rooms uses the teacher table.
  return clase == VISTA_GRUPO ? TablaGrup : clase == VISTA_AULA ? TablaAula : TablaProf;
}

std::vector<int32_t> TMarcoSoluc::OrdenEntidades(int32_t clase) {
  TEntidad* entidades = EntidadesDeClase(clase);
  const int32_t cuenta = CuentaEntidades(entidades);
  std::vector<int32_t> orden;
  Tabla& tabla = TablaDeClase(clase);
  const int filas = tabla.Activa() ? tabla.NumeroRegistros() : 0;
  if (filas > 0) {
    std::unordered_map<std::string, int32_t> porAbrev;
    // Built from the end, so when two entities share an abbreviation the lower index wins. Unused
    // entities are left out.
    for (int32_t i = cuenta - 1; i >= 0; --i)
      if (entidades[i].Numero != NO_USADO) porAbrev[LeerCadena(entidades[i].ABREV)] = i;
    // The row order follows the table's index. Example: teacher rows "B", "*", "A" with A = 0 and
    // B = 1 give {1, 0}. At most MAX_FILAS_ENTIDADES entities are taken.
    for (int f = 0; f < filas && static_cast<int>(orden.size()) < MAX_FILAS_ENTIDADES; ++f) {
      const std::string abrev = SinBlancosDerecha(tabla.TextoVisible(f, "ABREV"));
      if (SaltaAsterisco(clase) && abrev == "*") continue;
      auto it = porAbrev.find(abrev);
      if (it != porAbrev.end()) orden.push_back(it->second);
    }
    // An open table that matched nothing falls through to the model's order of used entities.
    if (!orden.empty()) return orden;
  }
  for (int32_t i = 0; i < cuenta; ++i)
    if (entidades[i].Numero != NO_USADO) orden.push_back(i);
  return orden;
}

void TMarcoSoluc::IrAEntidad(int32_t clase, int32_t entidad, bool sincronizando) {
  if (clase < VISTA_PROF || clase > VISTA_AULA) return;
  // Stored even when out of range; CambioDatos then turns it into entity 0.
  actual_[clase] = entidad;
  Tabla& tabla = TablaDeClase(clase);
  TEntidad* entidades = EntidadesDeClase(clase);
  if (tabla.Activa() && entidad >= 0 && entidad < CuentaEntidades(entidades)) {
    const std::string abrev = LeerCadena(entidades[entidad].ABREV);
    const int filas = tabla.NumeroRegistros();
    // Moves the table's cursor to the row with the same abbreviation. With no such row the cursor
    // stays where it was.
    for (int f = 0; f < filas; ++f)
      if (SinBlancosDerecha(tabla.TextoVisible(f, "ABREV")) == abrev) {
        tabla.DeshabilitarControles();
        tabla.Primero();
        tabla.MoverPor(f);
        tabla.HabilitarControles();
        break;
      }
  }
  // Before construction ends only the entity and the cursor change.
  if (!creado_) return;
  // Set only for this call; it stops CambioDatos from taking the focus while windows are being
  // synchronised.
  sincronizando_ = sincronizando;
  CambioDatos(clase);
  sincronizando_ = false;
}

void TMarcoSoluc::Navegar(int32_t clase, Navegacion accion) {
  const std::vector<int32_t> orden = OrdenEntidades(clase);
  if (orden.empty()) return;
  const int n = static_cast<int>(orden.size());
  auto it = std::find(orden.begin(), orden.end(), actual_[clase]);
  // A current entity missing from the order counts as position 0.
  int pos = it == orden.end() ? 0 : static_cast<int>(it - orden.begin());
  switch (accion) {
    case Navegacion::Primero: pos = 0; break;
    case Navegacion::Retroceder10: pos -= 10; break;
    case Navegacion::Anterior: pos -= 1; break;
    case Navegacion::Siguiente: pos += 1; break;
    case Navegacion::Avanzar10: pos += 10; break;
    case Navegacion::Ultimo: pos = n - 1; break;
    // Records the entity without moving; pos is always inside the order here.
    case Navegacion::Marcar: marcas_[clase] = orden[pos]; return;
    case Navegacion::IrAMarca: {
      auto marcada = std::find(orden.begin(), orden.end(), marcas_[clase]);
      if (marcada == orden.end()) return;
      pos = static_cast<int>(marcada - orden.begin());
      break;
    }
    case Navegacion::Buscar: {
      // Searching starts from the current entity. A negative answer means no choice, and the view
      // stays.
      const int32_t hallada = BuscarEntidad(this, clase, orden, orden[pos]);
      if (hallada < 0) return;
      pos = static_cast<int>(std::find(orden.begin(), orden.end(), hallada) - orden.begin());
      break;
    }
  }
  // Positions are clamped, not wrapped. With 5 entities at position 3, Avanzar10 gives 13, which
  // becomes 4; Retroceder10 gives -7, which becomes 0.
  IrAEntidad(clase, orden[std::clamp(pos, 0, n - 1)]);
}

void TMarcoSoluc::CambioDatos(int32_t clase) {
  TEntidad* entidades = EntidadesDeClase(clase);
  const int32_t cuenta = CuentaEntidades(entidades);
  int32_t e = actual_[clase];
  // An out-of-range entity, including -1, falls back to entity 0.
  if (e < 0 || e >= cuenta) e = 0;
  actual_[clase] = e;
  // The labels are always refreshed, even when the current page shows another class.
  MostrarEtiquetas(clase);
  QWidget* pagina = PageControl->currentWidget();
  const bool unaDeLaClase = (clase == VISTA_PROF && pagina == TabProfe) || (clase == VISTA_GRUPO && pagina == TabGrupo) ||
                            (clase == VISTA_AULA && pagina == TabAula);
  const bool todasDeLaClase = (clase == VISTA_PROF && pagina == TabProfes) ||
                              (clase == VISTA_GRUPO && pagina == TabGrupos) || (clase == VISTA_AULA && pagina == TabAulas);
  // Only a page of this class takes the entity as the one shown.
  if (!unaDeLaClase && !todasDeLaClase) return;
  Entidades = entidades;
  EntidadActual = e;
  MostrarEstadisticas();
  // The focus moves to the page only on a user move in a visible window with a grid, never while
  // synchronising.
  if (!sincronizando_ && Rejilla && isVisible()) pagina->setFocus();
}

void TMarcoSoluc::MostrarEtiquetas(int32_t clase) {
  TEntidad* entidades = EntidadesDeClase(clase);
  const int32_t e = actual_[clase];
  const bool hay = e >= 0 && e < CuentaEntidades(entidades);
  // Out of range gives empty text in every label of the class.
  auto texto = [&](auto campo) { return hay ? DesdeCp1252(LeerCadena(campo(entidades[e]))) : QString(); };
  if (clase == VISTA_PROF) {
    DBTextAbrevProf->setText(texto([](TEntidad& x) -> auto& { return x.ABREV; }));
    DBTextNombreProf->setText(texto([](TEntidad& x) -> auto& { return x.NOMBRE; }));
  } else if (clase == VISTA_AULA) {
    DBTextAbrevAula->setText(texto([](TEntidad& x) -> auto& { return x.ABREV; }));
    DBTextNombreAula->setText(texto([](TEntidad& x) -> auto& { return x.NOMBRE; }));
  } else {
    DBTextAbrevGrup->setText(texto([](TEntidad& x) -> auto& { return x.ABREV; }));
    DBTextTurno->setText(texto([](TEntidad& x) -> auto& { return x.TURNO; }));
    DBTextNivel->setText(texto([](TEntidad& x) -> auto& { return x.NIVEL; }));
    DBTextCurso->setText(texto([](TEntidad& x) -> auto& { return x.CURSO; }));
    DBTextGrupo->setText(texto([](TEntidad& x) -> auto& { return x.GRUPO; }));
  }
}

// ---------------------------------------------------------------------------------------
// Pages and activation

bool TMarcoSoluc::EnPaginaHorario() const {
  QWidget* p = PageControl->currentWidget();
  return p == TabProfe || p == TabGrupo || p == TabAula || p == TabProfes || p == TabGrupos || p == TabAulas;
}

TRejillaDibujo* TMarcoSoluc::RejillaDeVista(int32_t tipo) const {
  switch (tipo) {
    case VISTA_PROF: return DrawGridProf;
    case VISTA_GRUPO: return DrawGridGrup;
    case VISTA_AULA: return DrawGridAula;
    case VISTA_PROFES: return DrawGridProfes;
    case VISTA_GRUPOS: return DrawGridGrupos;
    case VISTA_AULAS: return DrawGridAulas;
    default: return nullptr;
  }
}

void TMarcoSoluc::PageControlChange() {
  // Page changes during construction are ignored; the constructor sets the first view itself.
  if (!creado_) return;
  if (MainForm) {
    MainForm->OcultarBuscarDatos();
    MainForm->PonerTitulo();
  }
  QWidget* pagina = PageControl->currentWidget();
  const std::pair<QWidget*, int32_t> paginas[] = {{TabProfe, VISTA_PROF},     {TabGrupo, VISTA_GRUPO},
                                                   {TabAula, VISTA_AULA},     {TabProfes, VISTA_PROFES},
                                                   {TabGrupos, VISTA_GRUPOS}, {TabAulas, VISTA_AULAS}};
  for (auto [tab, tipo] : paginas) {
    if (pagina != tab) continue;
    const int32_t clase = ClaseDeVista(tipo);
    // On an all-entity page the rows follow the current order and are published. The shown entity
    // goes back to 0 if it falls outside the new kind.
    if (EsVistaTodas(tipo)) {
      Vista.Filas = OrdenEntidades(clase);
      PublicarFilasEntidades(Vista.Filas);
      Entidades = EntidadesDeClase(clase);
      if (EntidadActual >= CuentaEntidades(Entidades)) EntidadActual = 0;
    }
    ConfCelda = &ConfCeldaDeVista(tipo);
    Rejilla = RejillaDeVista(tipo);
    TipoVista = tipo;
    // Resized because each view kind has its own cell layout.
    AjustarRejilla(Rejilla, ConfCelda);
    CambioDatos(clase);
  }
  // The panel is refreshed with no session, and MostrarInfoSesion hides it except on the
  // one-entity pages.
  MostrarInfoSesion(-1, -1);
  MostrarHerramientasPagina();
}

void TMarcoSoluc::MostrarHerramientasPagina() {
  // Only the current window drives the main window's tool buttons.
  if (!MainForm || MarcoSoluc != this) return;
  QWidget* pagina = PageControl->currentWidget();
  const bool horario = EnPaginaHorario();
  for (const char* nombre : {"SpeedButtonQuitar", "SpeedButtonPoner", "SpeedButtonFijar", "SpeedButtonfijartodo",
                             "SpeedButtonFijarhorario", "SpeedButtonMarcar", "SpeedButtonMarcartodo",
                             "SpeedButtonPermutar", "SpeedButtonIntercambiar", "SpeedButtonConfCelda",
                             "SpeedButtonCopiaClip"})
    if (QToolButton* b = MainForm->findChild<QToolButton*>(nombre)) b->setVisible(horario);
  QWidget* otros = PageControlOtros->currentWidget();
  // Pages without sessions are the comments page and, under "Otros informes", the teacher
  // information and teacher availability reports.
  const bool sinSesiones = pagina == TabComent || (pagina == TabOtros && (otros == TabInfHorProf || otros == TabProfDisp));
  for (const char* nombre : {"SpeedButtonEditar", "SpeedButtonCopiar"})
    if (QToolButton* b = MainForm->findChild<QToolButton*>(nombre)) b->setVisible(!sinSesiones);
  if (QToolButton* b = MainForm->findChild<QToolButton*>("SpeedButton9")) b->setEnabled(pagina != TabComent);
  if (QAction* imprimir = MainForm->Item("MImprimir")) imprimir->setEnabled(pagina != TabComent);
}

void TMarcoSoluc::PageControlOtrosEnter() {
  QWidget* p = PageControlOtros->currentWidget();
  const std::pair<QWidget*, const char*> palabras[] = {
      {TabLibres, "libres"},     {TabFijas, "fijas"},       {TabMarcadas, "marcadas"},   {TabNoPrefer, "nopref"},
      {TabNoProhib, "noprohib"}, {TabNoAlter, "noalter"},   {TabProfDisp, "profdisp"},   {TabInfHorProf, "infoprof"}};
  // Other report pages keep the previous TipoInforme.
  for (auto [tab, palabra] : palabras)
    if (p == tab) TipoInforme = palabra;
  MostrarHerramientasPagina();
}

// Another report: the docked windows give way (its page brings the session panel back).
void TMarcoSoluc::PageControlOtrosChange() { OcultarVentanasLaterales(); }

void TMarcoSoluc::FormActivate() {
  // Blocks nested calls; the page change and the panel work below could otherwise activate the
  // window again.
  if (activando_) return;
  // Returns before activando_ is set, so nothing else in this method runs while the data have
  // errors.
  if (HayErrores && MarcoDatos) {
    // The timetable cannot be worked on while the data have errors: back to the data.
    MarcoDatos->EnfocarPaginas();
    return;
  }
  activando_ = true;
  // The window's tables follow the order the data-entry grids show.
  if (DataMod) {
    const std::pair<Tabla*, Tabla*> pares[] = {
        {&TablaProf, &DataMod->TablaProf}, {&TablaGrup, &DataMod->TablaGrup}, {&TablaAula, &DataMod->TablaAula}};
    // Only an index that differs is set again, which keeps the current row otherwise.
    for (auto [propia, modulo] : pares)
      if (propia->Activa() && modulo->Activa() && propia->IndiceActivo() != modulo->IndiceActivo())
        propia->EstablecerIndice(modulo->IndiceActivo());
  }
  if (ReorganizacionAutomatica && !ReorganizacionHecha && SolucionEnMemoria) {
    // The sessions are made again from the data and every placement is carried over: the
    // timetable is as the user left it (only a session lost on the way changes it), so
    // looking at it after opening does not make it one to save.
    const uint8_t modificada = SolucionModificada;
    const int32_t antes = UnidadesSinColocar();
    Regenerar();
    // Example: with 3 units unplaced before and 3 after, the modified flag goes back to its old
    // value. With 4 after, the flag stays as regeneration left it.
    if (UnidadesSinColocar() == antes) SolucionModificada = modificada;
    if (MarcoDatos) MarcoDatos->RenumerarTabla();
    InformesSiguenSesiones();
  }
  // From here this window drives the main window's toolbar and menus.
  MarcoSoluc = this;
  if (MainForm) {
    MainForm->MostrarHerramientasSoluc();
    MainForm->PonerMenu(MainForm->MenuDatos);
    if (QAction* editar = MainForm->Item("MEditar")) editar->setVisible(false);
    MainForm->HabilitarItemsGenerar(true);
    MainForm->OcultarBuscarDatos();
  }
  Arrastre = 0;
  // Runs the page change as if the page had just been chosen, so the toolbar and view kind match
  // this window.
  PageControlChange();
  DescribirSesion(SesionCopiada);
  // The page change hid the panel; a session list shows its current row again, as when it is
  // refreshed on entering, so a click on the row already current is not left with a blank panel.
  if (TablaPaginaInforme()) MostrarInfoFilaInforme();
  activando_ = false;
}

void TMarcoSoluc::FormDeactivate() {
  update();
  if (Rejilla) Rejilla->viewport()->update();
  if (MainForm) MainForm->PonerTitulo();
  // The data window has no grid to copy edits from until it sets one up. When the focus went
  // into it, it heard the change first and has set its grid already: the grid stays, or a
  // line typed in its cell would not reach the model.
  QWidget* foco = QApplication::focusWidget();
  const bool aDatos = foco && MarcoDatos && (MarcoDatos->isAncestorOf(foco) || (FormPref && FormPref->isAncestorOf(foco)));
  // The data window's grid is dropped only when the focus went somewhere else than the data window
  // or the preferences window.
  if (MarcoDatos && !aDatos) MarcoDatos->RejillaEdicion = nullptr;
}

void TMarcoSoluc::closeEvent(QCloseEvent* evento) {
  // The main window's slot is marked closed only for a valid slot.
  if (MainForm && Tag >= 0 && Tag < MAX_VENTANAS_SOLUC) MainForm->VentanaSolucAbierta[Tag] = 0;
  if (MarcosSoluc[Tag] == this) MarcosSoluc[Tag] = nullptr;
  // Falls back to slot 0 even when another window was current, and may be null.
  MarcoSoluc = MarcosSoluc[0];
  DescribirSesion(-1);
  evento->accept();
}

void TMarcoSoluc::changeEvent(QEvent* evento) {
  // Catches activations that do not move the focus inside, such as a floating window being raised.
  if (evento->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) FormActivate();
  QWidget::changeEvent(evento);
}

// ---------------------------------------------------------------------------------------
// Session panel and statistics

// The session panel shows the unit and free text pointed at, on the pages that have sessions.
void TMarcoSoluc::MostrarInfoSesion(int32_t sesion, int32_t texto) {
  QWidget* pagina = PageControl->currentWidget();
  QWidget* otros = PageControlOtros->currentWidget();
  // No panel on the comments page or the two sessionless reports. With no session (-1) it also
  // stays hidden off the one-entity pages.
  const bool sinPanel = pagina == TabComent || (pagina == TabOtros && (otros == TabProfDisp || otros == TabInfHorProf)) ||
                        (sesion == -1 && pagina != TabProfe && pagina != TabGrupo && pagina != TabAula);
  // The docked data windows give way before the panel is shown or hidden.
  OcultarVentanasDatos();
  if (sinPanel) {
    if (FormInfoSesion) FormInfoSesion->hide();
    return;
  }
  TFormInfoSesion* panel = CrearFormInfoSesion();
  panel->ConfigurarPanel();
  panel->show();
  // The text and session are stored before the panel is filled.
  TextoEditado = texto;
  SesionEditada = sesion;
  panel->Entidades = Entidades;
  panel->MostrarPanelSesion();
  MostrarEstadisticas();
}

void TMarcoSoluc::SeguirModelo() {
  // Labels of all three classes and every timetable grid are refreshed, whatever page is shown.
  for (int32_t clase : {VISTA_PROF, VISTA_GRUPO, VISTA_AULA}) MostrarEtiquetas(clase);
  for (int32_t tipo = VISTA_PROF; tipo <= VISTA_AULAS; ++tipo)
    if (TRejillaDibujo* r = RejillaDeVista(tipo)) r->viewport()->update();
}

void VistasSiguenModelo() {
  // Every open window follows the model, and then the session panel if it is showing.
  for (TMarcoSoluc* v : MarcosSoluc)
    if (v) v->SeguirModelo();
  if (FormInfoSesion && FormInfoSesion->isVisible()) FormInfoSesion->DescribirPanelSesion();
}

void InformesSiguenSesiones() {
  for (TMarcoSoluc* v : MarcosSoluc)
    if (v) v->SeguirInformeSesiones();
}

std::string TMarcoSoluc::PaginaActual() const {
  QWidget* p = PageControl ? PageControl->currentWidget() : nullptr;
  // Empty text when there is no tab control or no page.
  return p ? ACp1252(p->objectName()) : std::string();
}

std::string TMarcoSoluc::PaginaOtrosActual() const {
  QWidget* p = PageControlOtros ? PageControlOtros->currentWidget() : nullptr;
  return p ? ACp1252(p->objectName()) : std::string();
}

void TMarcoSoluc::PonerFuenteRejillas(const QFont& fuente) {
  for (QTableView* rejilla : {DBGridSinColocar, DBGridColocadas, DBGridFijas, DBGridMarcadas, DBGridReasig,
                              DBGridNoProhib, DBGridNoPref, DBGridNoAlter, DBGridInfoProf, DBGridProfDisp,
                              DBGridAulasDisp})
    PonerFuenteRejilla(rejilla, fuente);
}

void TMarcoSoluc::MostrarEstadisticas() {
  // The window whose figures show: the first one, or a floating one that is active.
  TMarcoSoluc* v = MarcosSoluc[0];
  // A floating window takes precedence only when it is open, exists and is active.
  if (MainForm)
    for (int i = 1; i < MAX_VENTANAS_SOLUC; ++i)
      if (MainForm->VentanaSolucAbierta[i] && MarcosSoluc[i] && MarcosSoluc[i]->isActiveWindow()) v = MarcosSoluc[i];
  if (!v) v = this;
  // Nothing shows off a timetable page, when the entities are not those of the view kind, or when
  // there are none.
  if (!v->EnPaginaHorario() || v->Entidades != EntidadesDeVista(v->TipoVista) ||
      CuentaEntidades(v->Entidades) == 0)
    return;
  if (v->Rejilla) v->Rejilla->viewport()->update();
  MostrarEstadisticasPanel(TextoEstadisticas(v->TipoVista, v->EntidadActual));
}

// ---------------------------------------------------------------------------------------
// Commands of later work

// The hand-editing commands of the timetables are in solucEdicion.cpp, those of the report
// pages and the session editor in solucInformes.cpp, the clipboard copy in
// solucPortapapeles.cpp and the comments page in solucComentarios.cpp.

// ---------------------------------------------------------------------------------------
// Cell layout

void TMarcoSoluc::ConfigurarCelda() {
  // With no cell layout there is nothing to configure.
  if (!ConfCelda) return;
  {
    // The dialog sits in its own block so it is destroyed before the grid is resized.
    TFormConfCelda dialogo(this, ConfCelda, TipoVista);
    TraducirForm(&dialogo);
    EjecutarModal(dialogo);
  }
  // Sized again whatever the answer: removing an element and the defaults act at once.
  AjustarRejilla(Rejilla, ConfCelda);
  MostrarEstadisticas();
}
