// The report pages of the solution window: each page's table filled again from the model when
// the page is shown, the grids' titles, the sorting by a column's title, the current row's
// session in the session panel and the commands of the report grids' pop-up menus; and the
// session editor opened on a timetable cell.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTabWidget>

#include "generation/ui/generar.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/ui/Main.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/InformesProfesores.h"
#include "solutions/InformesSesiones.h"
#include "solutions/RotulosInformes.h"
#include "solutions/SeleccionCelda.h"
#include "solutions/TablasInformes.h"
#include "solutions/ui/EditarSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

namespace {

// One report page: member pointers to its tab and its grid in the window, and the word that names
// the report to TablaDeInforme, EsInformeSesiones and the fill functions.
struct PaginaInforme {
  QWidget* TMarcoSoluc::*pagina;
  RejillaDatos* TMarcoSoluc::*rejilla;
  const char* palabra;
};

// Every loop below walks this table. Each tab appears once, so a lookup by page finds at most one
// entry.
const PaginaInforme kPaginas[] = {
    {&TMarcoSoluc::TabSinColocar, &TMarcoSoluc::DBGridSinColocar, "sincolocar"},
    {&TMarcoSoluc::TabColocadas, &TMarcoSoluc::DBGridColocadas, "colocadas"},
    {&TMarcoSoluc::TabFijas, &TMarcoSoluc::DBGridFijas, "fijas"},
    {&TMarcoSoluc::TabMarcadas, &TMarcoSoluc::DBGridMarcadas, "marcadas"},
    {&TMarcoSoluc::TabLibres, &TMarcoSoluc::DBGridReasig, "libres"},
    {&TMarcoSoluc::TabNoProhib, &TMarcoSoluc::DBGridNoProhib, "noprohib"},
    {&TMarcoSoluc::TabNoPrefer, &TMarcoSoluc::DBGridNoPref, "nopref"},
    {&TMarcoSoluc::TabNoAlter, &TMarcoSoluc::DBGridNoAlter, "noalter"},
    {&TMarcoSoluc::TabInfHorProf, &TMarcoSoluc::DBGridInfoProf, "infoprof"},
    {&TMarcoSoluc::TabProfDisp, &TMarcoSoluc::DBGridProfDisp, "profdisp"},
    {&TMarcoSoluc::TabAulasDisp, &TMarcoSoluc::DBGridAulasDisp, "aulasdisp"},
};

// Maps a grid's object name back to its report word, trying the session words first and then the
// entity words. An unknown name gives an empty string, which NuevaRejillaInforme passes on to
// TablaDeInforme.
std::string PalabraDeRejilla(const std::string& nombre) {
  for (const char* p : kPalabrasSesiones)
    if (RejillaDeInforme(p) == nombre) return p;
  for (const char* p : kPalabrasEntidades)
    if (RejillaDeInforme(p) == nombre) return p;
  return {};
}

// The designed columns of a grid with the titles the language gives them now and the
// visibility the data set allows.
std::vector<ColumnaRejilla> ColumnasRotuladas(const std::string& rejilla) {
  std::vector<ColumnaRejilla> columnas;
  const auto titulos = TitulosInforme(rejilla);
  for (const ColumnaInforme& c : ColumnasInforme(rejilla)) {
    ColumnaRejilla col(c.Campo, c.Titulo, c.Ancho);
    // A translated title replaces the designed one; if a field appears twice in the titles, the
    // last title wins.
    for (const auto& [campo, titulo] : titulos)
      if (campo == c.Campo) col.Titulo = titulo;
    col.SoloLectura = true;
    col.Visible = ColumnaInformeVisible(c.Campo);
    columnas.push_back(col);
  }
  return columnas;
}

// Compares field, title and visibility position by position. Width is not compared, so a width
// change alone does not lay the columns out again.
bool MismasColumnas(const std::vector<ColumnaRejilla>& a, const std::vector<ColumnaRejilla>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Campo != b[i].Campo || a[i].Titulo != b[i].Titulo || a[i].Visible != b[i].Visible) return false;
  return true;
}

}  // namespace

RejillaDatos* TMarcoSoluc::NuevaRejillaInforme(QWidget* pagina, const char* nombre) {
  auto* rejilla = new RejillaDatos(pagina, nombre);
  pagina->layout()->addWidget(rejilla);
  rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
  rejilla->setAlternatingRowColors(true);
  const QFont fuente = FuenteQt(FuenteRejilla);
  rejilla->setFont(fuente);
  rejilla->horizontalHeader()->setFont(fuente);
  rejilla->horizontalHeader()->setSectionsClickable(true);
  // The header is made tall enough for two text lines plus 6 pixels.
  rejilla->horizontalHeader()->setMinimumHeight(2 * rejilla->fontMetrics().height() + 6);
  const std::string palabra = PalabraDeRejilla(nombre);
  Tabla* tabla = TablaDeInforme(palabra);
  if (!tabla) return rejilla;  // no data module: an empty grid
  auto* modelo = new ModeloTabla(*tabla, rejilla);
  modelo->PonerColumnas(ColumnasRotuladas(nombre));
  // The model asks, column by column, whether that field is the sort column of the report in
  // TipoInforme when it paints. The highlight therefore follows whichever report was shown last.
  modelo->TituloResaltado = [this](const std::string& campo) { return TituloOrdenado(TipoInforme, campo); };
  rejilla->Enlazar(modelo);
  // A click on a column title sorts the report by that column.
  connect(rejilla->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this, rejilla](int columna) { TituloInformePulsado(rejilla, columna); });
  if (EsInformeSesiones(palabra)) {
    // The session of the current row goes to the session panel as the user moves through it.
    connect(modelo, &ModeloTabla::FilaActualCambiada, this, [this, tabla] {
      // Row changes made while the table is being refilled, or on a table other than the visible
      // page's, are ignored. The panel therefore shows only the shown report's current row.
      if (!RellenandoInforme && TablaPaginaInforme() == tabla) MostrarInfoFilaInforme();
    });
    // Heard by the window, not the grid: the window's destructor stops every focus handler
    // of its own before its pages go.
    connect(qApp, &QApplication::focusChanged, this, [this, rejilla](QWidget*, QWidget* ahora) {
      // Focus entering this grid shows its current row's session again.
      if (ahora == rejilla) MostrarInfoFilaInforme();
    });
    // A double-click opens the session editor; this is hooked up only on session reports.
    connect(rejilla, &QAbstractItemView::doubleClicked, this, [this] { MEditar2Click(); });
  }
  return rejilla;
}

// Builds the two pop-up menus of the report grids and attaches them. Each item carries an object
// name, a text, a shortcut and the window method it runs.
void TMarcoSoluc::NuevosMenusInformes() {
  struct Item {
    const char* nombre;
    const char* texto;
    const char* atajo;
    void (TMarcoSoluc::*orden)();
  };
  // Builds one menu: the listed items, then the wizard item last. Each time the menu opens, the
  // given method runs to enable or disable its items.
  auto menu = [this](const char* nombre, std::initializer_list<Item> items, void (TMarcoSoluc::*alAbrir)(),
                     void (TMarcoSoluc::*asistente)(QObject*), const char* nombreAsistente) {
    auto* m = new QMenu(this);
    m->setObjectName(nombre);
    auto anadir = [&](const char* item, const char* texto, const char* atajo) {
      QAction* a = m->addAction(QString::fromUtf8(texto));
      a->setObjectName(item);
      a->setShortcut(QKeySequence(atajo));
      // With this context the shortcuts fire only while focus is in a widget that holds the
      // action. Ctrl+C in both menus therefore acts only on the grid that has focus.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      return a;
    };
    for (const Item& i : items)
      connect(anadir(i.nombre, i.texto, i.atajo), &QAction::triggered, this, [this, orden = i.orden] { (this->*orden)(); });
    QAction* a = anadir(nombreAsistente, "&Asistente (Generar)", "Ctrl+A");
    // The wizard handler receives its own action as the sender.
    connect(a, &QAction::triggered, this, [this, a, asistente] { (this->*asistente)(a); });
    connect(m, &QMenu::aboutToShow, this, [this, alAbrir] { (this->*alAbrir)(); });
    return m;
  };
  // Both menus share the copy and edit handlers; only the third item and the wizard differ.
  PopupMenuSinColocar = menu("PopupMenuSinColocar",
                             {{"MCopiar1", "&Copiar", "Ctrl+C", &TMarcoSoluc::MCopiar1Click},
                              {"MEditar2", "&Editar", "Ctrl+E", &TMarcoSoluc::MEditar2Click},
                              {"MPonerGenerar", "&Poner (Generar)", "Ctrl+G", &TMarcoSoluc::MPonerGenerarClick}},
                             &TMarcoSoluc::PopupMenuSinColocarPopup, &TMarcoSoluc::MAsistentePonerGenerarClick,
                             "MAsistentePonerGenerar");
  PopupMenuOtrosInformes = menu("PopupMenuOtrosInformes",
                                {{"MCopiar2", "&Copiar", "Ctrl+C", &TMarcoSoluc::MCopiar1Click},
                                 {"MEditar1", "&Editar", "Ctrl+E", &TMarcoSoluc::MEditar2Click},
                                 {"MMoverGenerar1", "&Mover (Generar)", "Ctrl+G", &TMarcoSoluc::MMoverGenerarClick}},
                                &TMarcoSoluc::PopupMenuOtrosInformesPopup, &TMarcoSoluc::MAsistenteMoverGenerarClick,
                                "MAsistenteMoverGenerar");
  connect(PopupMenuSol, &QMenu::aboutToShow, this, [this] { PopupMenuSolPopup(); });
  for (const PaginaInforme& p : kPaginas) {
    RejillaDatos* rejilla = this->*p.rejilla;
    // This check compares against the member itself, so the entry for "infoprof" is skipped.
    if (rejilla == DBGridInfoProf) continue;  // "Info. prof" has no pop-up menu
    QMenu* m = rejilla == DBGridSinColocar ? PopupMenuSinColocar : PopupMenuOtrosInformes;
    // Adding the actions to the grid makes their shortcuts work without opening the menu. The
    // custom policy lets a right click show the shared menu at the clicked point, mapped from the
    // viewport to the screen.
    rejilla->addActions(m->actions());
    rejilla->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rejilla, &QWidget::customContextMenuRequested, this,
            [rejilla, m](const QPoint& punto) { m->popup(rejilla->viewport()->mapToGlobal(punto)); });
  }
}

// ---------------------------------------------------------------------------------------
// Filling and titles

void TMarcoSoluc::MostrarPaginaInforme(QWidget* pagina) {
  // A page missing from the table, or a report without a table, makes this do nothing.
  const PaginaInforme* p = nullptr;
  for (const PaginaInforme& i : kPaginas)
    if (this->*i.pagina == pagina) p = &i;
  Tabla* tabla = p ? TablaDeInforme(p->palabra) : nullptr;
  if (!tabla) return;
  const std::string palabra = p->palabra;
  const bool sesiones = EsInformeSesiones(palabra);
  // The teacher and room pages, and the prohibitions, hide the docked windows (the session
  // page brings the session panel back with its first row).
  if (!sesiones || palabra == "noprohib") OcultarVentanasLaterales();
  if (MainForm) MainForm->PonerCursorEspera(true);
  // Set before filling, because the sort highlight and SesionFilaInforme depend on the current
  // report.
  TipoInforme = palabra;
  try {
    if (sesiones) RellenarInformeSesiones(*tabla, palabra);
    else if (palabra == "infoprof") RellenarInfoProf(*tabla);
    else RellenarDisponibilidad(*tabla, palabra == "profdisp" ? Profesores : Aulas);
  } catch (const ErrorBaseDatos& e) {
    if (MainForm) MainForm->PonerCursorEspera(false);
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
  }
  // Filling can change the titles, so every grid is retitled afterwards.
  RotularInformes();
  if (sesiones) MostrarInfoFilaInforme();
  if (MainForm) MainForm->PonerCursorEspera(false);
}

// Recomputes each report grid's columns from the current language and data set; grids without a
// model are skipped.
void TMarcoSoluc::RotularInformes() {
  for (const PaginaInforme& p : kPaginas) {
    RejillaDatos* rejilla = this->*p.rejilla;
    ModeloTabla* modelo = rejilla ? rejilla->Modelo() : nullptr;
    if (!modelo) continue;
    // The object name goes back through CP1252, giving the same name the grid was built with.
    std::vector<ColumnaRejilla> columnas = ColumnasRotuladas(ACp1252(rejilla->objectName()));
    // Laid out again only when a title or a column's visibility changed.
    if (!MismasColumnas(columnas, modelo->Columnas())) modelo->PonerColumnas(std::move(columnas));
  }
  RotularTablasInformes();
}

// Returns the visible page's table only when that page is a session report; a page inside the
// "Otros" tab is looked up through that tab's current page. Any other page gives null.
Tabla* TMarcoSoluc::TablaPaginaInforme() const {
  QWidget* pagina = PageControl->currentWidget();
  if (pagina == TabOtros) pagina = PageControlOtros->currentWidget();
  for (const PaginaInforme& p : kPaginas)
    if (this->*p.pagina == pagina && EsInformeSesiones(p.palabra)) return TablaDeInforme(p.palabra);
  return nullptr;
}

// Refills the visible session report; nothing happens when the visible page is not one.
void TMarcoSoluc::RehacerInformeSesiones() {
  if (!TablaPaginaInforme()) return;
  QWidget* pagina = PageControl->currentWidget();
  MostrarPaginaInforme(pagina == TabOtros ? PageControlOtros->currentWidget() : pagina);
}

// First tries to keep the rows following their sessions with SeguirSesionesDeFilas. If that does
// not succeed for the page, the whole report is refilled.
void TMarcoSoluc::SeguirInformeSesiones() {
  Tabla* tabla = TablaPaginaInforme();
  if (!tabla) return;
  QWidget* pagina = PageControl->currentWidget();
  if (pagina == TabOtros) pagina = PageControlOtros->currentWidget();
  for (const PaginaInforme& p : kPaginas)
    if (this->*p.pagina == pagina && SeguirSesionesDeFilas(*tabla, p.palabra)) return;
  RehacerInformeSesiones();
}

// The session index is read from the POSICION field of the current row. It is -1 when there is no
// session report or the table is inactive or empty.
int32_t TMarcoSoluc::SesionFilaInforme() const {
  Tabla* t = TablaPaginaInforme();
  if (!t || !t->Activa() || t->Vacia()) return -1;
  return t->Campo("POSICION").Entero();
}

void TMarcoSoluc::MostrarInfoFilaInforme() {
  // The hours label is cleared first, so it stays empty when there is no row to show.
  if (FormInfoSesion) FormInfoSesion->labHoras->clear();
  const int32_t s = SesionFilaInforme();
  if (s >= 0) MostrarInfoSesion(s, -1);
}

void TMarcoSoluc::TituloInformePulsado(RejillaDatos* rejilla, int columna) {
  ModeloTabla* modelo = rejilla->Modelo();
  // A column index out of range is ignored. Nothing is repainted when OrdenarInforme declines the
  // field.
  if (!modelo || columna < 0 || columna >= modelo->columnCount()) return;
  if (!OrdenarInforme(TipoInforme, modelo->Columnas()[static_cast<size_t>(columna)].Campo)) return;
  // The red title moves: every report grid's titles are painted again.
  for (const PaginaInforme& p : kPaginas)
    if (RejillaDatos* r = this->*p.rejilla) r->horizontalHeader()->viewport()->update();
}

// ---------------------------------------------------------------------------------------
// Commands of the report grids

void TMarcoSoluc::MCopiar1Click() {
  const int32_t s = SesionFilaInforme();
  if (s < 0) return;
  // A remembered session replaces any remembered free text, matching the precedence
  // DescribirCopiada uses.
  SesionCopiada = s;
  TextoCopiado = -1;
  DescribirSesion(s);
  // Only the current report's grid is repainted.
  for (const PaginaInforme& p : kPaginas)
    if (TipoInforme == p.palabra) (this->*p.rejilla)->viewport()->update();
}

void TMarcoSoluc::MEditar2Click() {
  const int32_t s = SesionFilaInforme();
  if (s < 0) return;
  {
    TFormEditarSesion1 editor(this);
    TraducirForm(&editor);
    // The row's session is remembered before Preparar, which gets day and row 0. Once the editor
    // closes, MCopiar1Click reads the current row again and describes it.
    SesionCopiada = s;
    TextoCopiado = -1;
    editor.Preparar(Entidades, EntidadActual, 0, 0);
    EjecutarModal(editor);
  }
  MCopiar1Click();
}

// "Editar" of a timetable cell: the editor on the cell's session (an empty cell keeps a
// remembered unplaced session) and its free text.
void TMarcoSoluc::MEditarClick() {
  int32_t dia, fila, entidad;
  if (!CeldaActual(dia, fila, entidad)) return;
  const int32_t s = SesionDeCelda(Entidades, entidad, dia, fila);
  const TSesion* copiada = ObtenerSesion(SesionCopiada);
  // A session in the cell becomes the remembered one. In an empty cell the remembered session is
  // kept only if it exists and is unplaced. For example, a placed session copied earlier makes
  // this -1.
  if (s >= 0) SesionCopiada = s;
  else if (!copiada || copiada->Posicion >= 0) SesionCopiada = -1;
  TextoCopiado = BuscarTextoLibre(dia, fila, Entidades, entidad);
  // The timetable grid stays disabled while the editor is open and is enabled again once it
  // closes.
  if (Rejilla) Rejilla->setEnabled(false);
  {
    TFormEditarSesion1 editor(this);
    TraducirForm(&editor);
    editor.Preparar(Entidades, entidad, dia, fila);
    EjecutarModal(editor);
  }
  if (Rejilla) Rejilla->setEnabled(true);
  MostrarEstadisticas();
}

void TMarcoSoluc::MPonerGenerarClick() {
  // Works only from the unplaced-sessions page.
  if (PageControl->currentWidget() != TabSinColocar) return;
  const int32_t s = SesionFilaInforme();
  if (s < 0) return;
  SesionCopiada = s;
  DescribirSesion(s);
  LanzarGeneracion("PonerEditada");  // the list then shows what is still unplaced
}

void TMarcoSoluc::MMoverGenerarClick() {
  QWidget* pagina = PageControl->currentWidget();
  QWidget* informe = pagina == TabOtros ? PageControlOtros->currentWidget() : pagina;
  int32_t s = -1;
  // On the placed-sessions page, or a session report inside "Otros", the session comes from the
  // current row; elsewhere it comes from the current timetable cell.
  if (pagina == TabColocadas || (pagina == TabOtros && TablaPaginaInforme())) {
    s = SesionFilaInforme();
  } else {
    int32_t dia, fila, entidad;
    if (!CeldaActual(dia, fila, entidad)) return;
    s = SesionDeCelda(Entidades, entidad, dia, fila);
  }
  // Stored even when -1, so a failed lookup clears the remembered session.
  SesionCopiada = s;
  if (s == -1) return;
  DescribirSesion(s);
  LanzarGeneracion("MoverEditada");
  // The report page seen before generation is refilled whenever EnPaginaHorario is false.
  if (!EnPaginaHorario()) MostrarPaginaInforme(informe);
}

// Hands the wizard over to the main form; nothing happens without one.
void TMarcoSoluc::MAsistentePonerGenerarClick(QObject* sender) {
  if (MainForm) MainForm->MAsistenteGenerarClick(sender);
}

void TMarcoSoluc::PopupMenuSolPopup() {
  // The cell commands are enabled only with a solution in memory and no errors; names not found
  // among the menu's actions are skipped.
  const bool si = SolucionEnMemoria && !HayErrores;
  for (const char* nombre : {"MQuitar", "MPoner", "MEditar", "MFijar", "MFijarTodo", "MFijarHorario", "MMarcar",
                             "MMarcarTodo", "MPermutar", "MIntercambiar", "MConfigurarcelda", "MMoverGenerar"})
    if (QAction* a = PopupMenuSol->findChild<QAction*>(nombre)) a->setEnabled(si);
}

void TMarcoSoluc::PopupMenuSinColocarPopup() {
  // Same rule for the unplaced-sessions menu; copying stays enabled.
  const bool si = SolucionEnMemoria && !HayErrores;
  for (const char* nombre : {"MEditar2", "MPonerGenerar"})
    if (QAction* a = PopupMenuSinColocar->findChild<QAction*>(nombre)) a->setEnabled(si);
}

void TMarcoSoluc::PopupMenuOtrosInformesPopup() {
  // Same rule for the other reports' menu; copying stays enabled.
  const bool si = SolucionEnMemoria && !HayErrores;
  for (const char* nombre : {"MEditar1", "MMoverGenerar1"})
    if (QAction* a = PopupMenuOtrosInformes->findChild<QAction*>(nombre)) a->setEnabled(si);
}
