#include "dataentry/ui/Datos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "shell/ui/Main.h"

TMarcoDatos* MarcoDatos = nullptr;

namespace {

template <class T>
T* Nombrado(T* widget, const char* nombre) {
  widget->setObjectName(nombre);
  return widget;
}

QTableView* Rejilla(QWidget* pagina, const char* nombre) {
  QTableView* rejilla = Nombrado(new QTableView(pagina), nombre);
  rejilla->verticalHeader()->setDefaultSectionSize(20);
  pagina->layout()->addWidget(rejilla);
  return rejilla;
}

}  // namespace

TMarcoDatos::TMarcoDatos(QWidget* owner) : QWidget(owner) {
  setObjectName("MarcoDatos");
  setWindowTitle("Datos");
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  SplitErrores = Nombrado(new QSplitter(Qt::Vertical, this), "SplitErrores");
  capas->addWidget(SplitErrores);
  PageControl = Nombrado(new QTabWidget(SplitErrores), "PageControl");
  SplitErrores->addWidget(PageControl);

  TabNomAsg = NuevaPagina("TabNomAsg", "Nombres de asig");
  DBGridNomAsg = Rejilla(TabNomAsg, "DBGridNomAsg");
  TabProfes = NuevaPagina("TabProfes", "Profes.");
  DBGridAsigProf = Rejilla(TabProfes, "DBGridAsigProf");
  LBAsigProf = Nombrado(new QListWidget(TabProfes), "LBAsigProf");
  LBAsigProf->setMaximumHeight(60);
  TabProfes->layout()->addWidget(LBAsigProf);
  TabGrupos = NuevaPagina("TabGrupos", "Grupos");
  DBGridAsigGrup = Rejilla(TabGrupos, "DBGridAsigGrup");
  TabAulas = NuevaPagina("TabAulas", "Aulas");
  DBGridAsigAula = Rejilla(TabAulas, "DBGridAsigAula");
  TabDepart = NuevaPagina("TabDepart", "Depart.");
  DBGridAsigDepart = Rejilla(TabDepart, "DBGridAsigDepart");
  DBGridProfesDepart = Rejilla(TabDepart, "DBGridProfesDepart");
  TabPGA = NuevaPagina("TabPGA", "Pr/Gr/As");
  OvcTablePGA = Nombrado(new QTableWidget(TabPGA), "OvcTablePGA");
  TabPGA->layout()->addWidget(OvcTablePGA);
  TabAsig = NuevaPagina("TabAsig", "Asignaturas");
  Draw3D8 = Nombrado(new QFrame(TabAsig), "Draw3D8");
  auto* filtros = new QHBoxLayout(Draw3D8);
  filtros->setContentsMargins(2, 2, 2, 2);
  for (auto [combo, nombre] : {std::pair{&CBAsigFiltro, "CBAsigFiltro"}, std::pair{&CBProfFiltro, "CBProfFiltro"},
                               std::pair{&CBGrupFiltro, "CBGrupFiltro"}, std::pair{&CBAulaFiltro, "CBAulaFiltro"},
                               std::pair{&CBConexFiltro, "CBConexFiltro"}}) {
    *combo = Nombrado(new QComboBox(Draw3D8), nombre);
    (*combo)->setEditable(true);
    filtros->addWidget(*combo);
  }
  TabAsig->layout()->addWidget(Draw3D8);
  DBGridAsig = Rejilla(TabAsig, "DBGridAsig");
  TabAsigProf = NuevaPagina("TabAsigProf", "Asig. de prof.");
  DBGridAsigDeProf = Rejilla(TabAsigProf, "DBGridAsigDeProf");
  TabConex = NuevaPagina("TabConex", "Conex.");
  DBGridConex = Rejilla(TabConex, "DBGridConex");
  TabResPref = NuevaPagina("TabResPref", "Resumen de pref.");
  SGResPref = Nombrado(new QTableWidget(TabResPref), "SGResPref");
  TabResPref->layout()->addWidget(SGResPref);
  TabComent = NuevaPagina("TabComent", "Coment.");
  MemoComent = Nombrado(new QPlainTextEdit(TabComent), "MemoComent");
  TabComent->layout()->addWidget(MemoComent);

  gridErrores = Nombrado(new QTableView(SplitErrores), "gridErrores");
  SplitErrores->addWidget(gridErrores);
  SplitErrores->setStretchFactor(0, 1);
  SplitErrores->setStretchFactor(1, 0);
  SplitErrores->setSizes({1, 0});  // the error list shows only while the checks find errors

  // Taking the focus is this window's activation: the data tools come to the front.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    if (ahora && isAncestorOf(ahora) && !(antes && isAncestorOf(antes))) FormActivate();
  });
  FormCreate();
}

TMarcoDatos::~TMarcoDatos() {
  if (MarcoDatos == this) MarcoDatos = nullptr;
}

QWidget* TMarcoDatos::NuevaPagina(const char* nombre, const char* texto) {
  QWidget* pagina = Nombrado(new QWidget(PageControl), nombre);
  auto* capas = new QVBoxLayout(pagina);
  capas->setContentsMargins(2, 2, 2, 2);
  PageControl->addTab(pagina, QString::fromUtf8(texto));
  return pagina;
}

void TMarcoDatos::FormCreate() {
  PageControl->setCurrentWidget(TabNomAsg);
}

int TMarcoDatos::PosicionSplitErrores() const { return SplitErrores->sizes().value(0); }

void TMarcoDatos::PonerPosicionSplitErrores(int posicion) {
  int total = std::max(SplitErrores->height() - SplitErrores->handleWidth(), posicion);
  SplitErrores->setSizes({posicion, total - posicion});
}

void TMarcoDatos::FormActivate() {
  if (!MainForm) return;
  MainForm->MostrarHerramientasDatos();
  MainForm->PonerMenu(MainForm->MenuDatos);
  if (QAction* editar = MainForm->Item("MEditar")) editar->setVisible(true);
  MainForm->HabilitarItemsGenerar(SolucionEnMemoria != 0);
}

// The commands below act on the table being edited; the working tables come with the
// table engine, and until then each command says it is not available.
void TMarcoDatos::OcultarBuscar() {}
void TMarcoDatos::CortarSeleccion() { AvisoNoDisponible(); }
void TMarcoDatos::CopiarSeleccion() { AvisoNoDisponible(); }
void TMarcoDatos::PegarSeleccion() { AvisoNoDisponible(); }
void TMarcoDatos::BorrarSeleccion() { AvisoNoDisponible(); }
void TMarcoDatos::InsertarLinea() { AvisoNoDisponible(); }
void TMarcoDatos::SuprimirLinea(int) { AvisoNoDisponible(); }
void TMarcoDatos::RecuperarLinea() { AvisoNoDisponible(); }
void TMarcoDatos::FiltrarAsignaturas() { AvisoNoDisponible(); }
void TMarcoDatos::MBuscarClick(QObject*) { AvisoNoDisponible(); }
void TMarcoDatos::MEnviaraDepartClick(QObject*) { AvisoNoDisponible(); }
int32_t TMarcoDatos::ComprobarDatos() { return HayErrores; }
void TMarcoDatos::LeerTablasEnModelo() {}
void TMarcoDatos::EscribirTablaAsig() {}
void TMarcoDatos::EscribirTablaAsigProf() {}
void TMarcoDatos::RenumerarTabla() {}
void TMarcoDatos::TraducirMarcoDatos() {}
