#include "solutions/ui/soluc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Error.h"
#include "model/Globales.h"
#include "shell/ConfCelda.h"
#include "dataentry/ui/Datos.h"
#include "shell/ui/Main.h"

std::array<TMarcoSoluc*, 10> MarcosSoluc{};
TMarcoSoluc* MarcoSoluc = nullptr;

namespace {

template <class T>
T* EnPagina(QWidget* pagina, T* widget, const char* nombre) {
  widget->setObjectName(nombre);
  pagina->layout()->addWidget(widget);
  return widget;
}

QTableWidget* Horario(QWidget* pagina, const char* nombre) {
  QTableWidget* rejilla = EnPagina(pagina, new QTableWidget(pagina), nombre);
  rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return rejilla;
}

QTableView* Informe(QWidget* pagina, const char* nombre) {
  QTableView* rejilla = EnPagina(pagina, new QTableView(pagina), nombre);
  rejilla->verticalHeader()->setDefaultSectionSize(20);
  return rejilla;
}

}  // namespace

TMarcoSoluc::TMarcoSoluc(QWidget* owner, int ranura) : QWidget(owner), Tag(ranura) {
  setObjectName(ranura == 0 ? QString("MarcoSoluc") : QString("MarcoSoluc_%1").arg(ranura));
  setWindowTitle("Soluciones");
  setAttribute(Qt::WA_DeleteOnClose);
  if (ranura > 0) {
    // The windows after the first float on top of the main window.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 480);
    // Cascaded over the main window's lower half, each slot a little further on.
    if (owner) move(owner->mapToGlobal(QPoint(20 + 30 * ranura, owner->height() / 3 + 25 * ranura)));
  }
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  capas->addWidget(PageControl);

  DrawGridProf = Horario(NuevaPagina(PageControl, TabProfe, "TabProfe", "Prof."), "DrawGridProf");
  DrawGridGrup = Horario(NuevaPagina(PageControl, TabGrupo, "TabGrupo", "Grupo"), "DrawGridGrup");
  DrawGridAula = Horario(NuevaPagina(PageControl, TabAula, "TabAula", "Aula"), "DrawGridAula");
  DrawGridProfes = Horario(NuevaPagina(PageControl, TabProfes, "TabProfes", "Profes."), "DrawGridProfes");
  DrawGridGrupos = Horario(NuevaPagina(PageControl, TabGrupos, "TabGrupos", "Grupos"), "DrawGridGrupos");
  DrawGridAulas = Horario(NuevaPagina(PageControl, TabAulas, "TabAulas", "Aulas"), "DrawGridAulas");
  DBGridSinColocar = Informe(NuevaPagina(PageControl, TabSinColocar, "TabSinColocar", "Sin colocar"), "DBGridSinColocar");
  DBGridColocadas = Informe(NuevaPagina(PageControl, TabColocadas, "TabColocadas", "Colocadas"), "DBGridColocadas");
  NuevaPagina(PageControl, TabOtros, "TabOtros", "Otros informes");
  PageControlOtros = EnPagina(TabOtros, new QTabWidget(TabOtros), "PageControlOtros");
  DBGridFijas = Informe(NuevaPagina(PageControlOtros, TabFijas, "TabFijas", "Fijas"), "DBGridFijas");
  DBGridMarcadas = Informe(NuevaPagina(PageControlOtros, TabMarcadas, "TabMarcadas", "Marcadas"), "DBGridMarcadas");
  DBGridReasig = Informe(NuevaPagina(PageControlOtros, TabLibres, "TabLibres", "Reasignadas"), "DBGridReasig");
  DBGridNoProhib = Informe(NuevaPagina(PageControlOtros, TabNoProhib, "TabNoProhib", "No cumplen prohib."), "DBGridNoProhib");
  DBGridNoPref = Informe(NuevaPagina(PageControlOtros, TabNoPrefer, "TabNoPrefer", "No cumplen prefer."), "DBGridNoPref");
  DBGridNoAlter = Informe(NuevaPagina(PageControlOtros, TabNoAlter, "TabNoAlter", "No cumplen alter."), "DBGridNoAlter");
  DBGridInfoProf = Informe(NuevaPagina(PageControlOtros, TabInfHorProf, "TabInfHorProf", "Info. prof"), "DBGridInfoProf");
  DBGridProfDisp = Informe(NuevaPagina(PageControlOtros, TabProfDisp, "TabProfDisp", "Prof. disp"), "DBGridProfDisp");
  DBGridAulasDisp = Informe(NuevaPagina(PageControlOtros, TabAulasDisp, "TabAulasDisp", "Aulas disp."), "DBGridAulasDisp");
  MemoComentarios = EnPagina(NuevaPagina(PageControl, TabComent, "TabComent", "Comentarios"), new QPlainTextEdit(TabComent),
                             "MemoComentarios");

  PageControl->setCurrentWidget(TabProfe);
  TipoVista = 1;
  ConfCelda = &ConfCeldaProf;

  // Taking the focus is this window's activation.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    if (ahora && (ahora == this || isAncestorOf(ahora)) && !(antes && (antes == this || isAncestorOf(antes))))
      FormActivate();
  });
}

TMarcoSoluc::~TMarcoSoluc() {
  if (Tag >= 0 && Tag < static_cast<int>(MarcosSoluc.size()) && MarcosSoluc[Tag] == this) MarcosSoluc[Tag] = nullptr;
  if (MarcoSoluc == this) MarcoSoluc = MarcosSoluc[0];
}

QWidget* TMarcoSoluc::NuevaPagina(QTabWidget* control, QWidget*& pagina, const char* nombre, const char* texto) {
  pagina = new QWidget(control);
  pagina->setObjectName(nombre);
  auto* capas = new QVBoxLayout(pagina);
  capas->setContentsMargins(2, 2, 2, 2);
  control->addTab(pagina, QString::fromUtf8(texto));
  return pagina;
}

bool TMarcoSoluc::EnPaginaHorario() const {
  QWidget* p = PageControl->currentWidget();
  return p == TabProfe || p == TabGrupo || p == TabAula || p == TabProfes || p == TabGrupos || p == TabAulas;
}

void TMarcoSoluc::FormActivate() {
  if (HayErrores && MarcoDatos) {
    // The timetable cannot be worked on while the data have errors: back to the data.
    MarcoDatos->PageControl->setFocus();
    return;
  }
  MarcoSoluc = this;
  if (!MainForm) return;
  MainForm->MostrarHerramientasSoluc();
  MainForm->PonerMenu(MainForm->MenuDatos);
  if (QAction* editar = MainForm->Item("MEditar")) editar->setVisible(false);
  MainForm->HabilitarItemsGenerar(true);
  MainForm->OcultarBuscarDatos();
}

void TMarcoSoluc::closeEvent(QCloseEvent* evento) {
  if (MainForm && Tag >= 0 && Tag < MAX_VENTANAS_SOLUC) MainForm->VentanaSolucAbierta[Tag] = 0;
  if (MarcosSoluc[Tag] == this) MarcosSoluc[Tag] = nullptr;
  MarcoSoluc = MarcosSoluc[0];
  evento->accept();
}

void TMarcoSoluc::changeEvent(QEvent* evento) {
  if (evento->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) FormActivate();
  QWidget::changeEvent(evento);
}

// Hand editing draws on the timetable model and its grids; until those are in, each
// command says it is not available.
void TMarcoSoluc::MEditarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MEditar2Click() { AvisoNoDisponible(); }
void TMarcoSoluc::MCopiarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MCopiar1Click() { AvisoNoDisponible(); }
void TMarcoSoluc::MQuitarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MPonerClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MFijarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MFijartodoClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MFijarhorarioClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MMarcarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MMarcartodoClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MPermutarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MIntercambiarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MPonerGenerarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::MMoverGenerarClick() { AvisoNoDisponible(); }
void TMarcoSoluc::ConfigurarCelda() { AvisoNoDisponible(); }
void TMarcoSoluc::CopiarHorariosPortapapeles() { AvisoNoDisponible(); }
void TMarcoSoluc::CopiarTablaPortapapeles() { AvisoNoDisponible(); }
void TMarcoSoluc::RotularInformes() {}
void TMarcoSoluc::MostrarEstadisticas() { update(); }
