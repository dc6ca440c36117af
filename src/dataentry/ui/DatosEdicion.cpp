// The data-entry window's edit commands (cut, copy, paste, delete, insert, suppress, recover,
// duplicate, replicate) in its pop-up menus, the main window's Editar menu and tool buttons,
// which change together; the filter dialog of the lines and the find window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

#include "dataentry/ComandosEdicion.h"
#include "dataentry/CuadroPGA.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/ui/Buscar.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/PaginaPGA.h"
#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"

namespace {

// The data-entry frame's edit commands live in one pop-up menu, built once and shared by every
// data grid. PonerComando turns each command on or off in several places at once: the frame's own
// actions, their "0" copies, the main window's menu item and its tool button. Focus moving between
// the lines and structure grids runs their Enter and Exit handlers, which switch the filter and
// replicate commands. Each row command first stores the row being typed, then hands TablaEdicion
// and the shared deposito_ to a row function. Its result decides which commands change and whether
// the no-room message shows; the PGA page sends clipboard commands to its own cell handlers.
QString Q(const char* cp1252) { return DesdeCp1252(cp1252); }

// The main window's tool button of a command, when it has one.
const char* BotonDe(const std::string& orden) {
  if (orden == "MCortar") return "SpeedButtonCorta";
  if (orden == "MCopiar") return "SpeedButtonCopia";
  if (orden == "MPegar") return "SpeedButtonPega";
  if (orden == "MBuscar") return "SpeedButtonBusca";
  if (orden == "MFiltro") return "SpeedButtonFiltro";
  // Delete, insert, suppress and the rest get nullptr here, so PonerComando changes only their
  // menu items.
  return nullptr;
}

// Every command DesactivarEdicion turns off: twelve names, the eleven pop-up items plus the
// replicate submenu.
constexpr const char* COMANDOS[] = {"MCortar",        "MCopiar",         "MPegar",         "MFiltro",
                                    "MBorrar",        "MSuprimirLinea",  "MInsertar",      "MDuplicarLinea",
                                    "MRecuperarLinea", "MBuscar",        "MEnviaraDepart", "MReplicarLinea"};

// Shown after paste, recover, duplicate and replicate whenever their result reports SinSitio.
void SinSitio() {
  MensajeDlg(Traduce("SSinRegistroLibre",
                     "No caben m\xE1s registros de esta clase en el horario: las filas que faltan no se han "
                     "insertado."),
             TituloAtencion, IconoDialogo::Atencion);
}

// The row being typed is stored before a command acts on the rows.
void GrabarFila(Tabla* t) {
  GuardarEdiciones(t);
  // Grabar posts only a row in edit state, so a table that is merely browsed is left as it is.
  if (t && t->Activa() && t->EnEdicion()) t->Grabar();
}

}  // namespace

// ------------------------------------------------------------------------------- menus

void TMarcoDatos::ConstruirMenuEdicion() {
  // The deposit is shared by cut, copy, paste, suppress, recover, duplicate and replicate, so this
  // must run before any command fires.
  deposito_ = std::make_unique<Deposito>();
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  const struct {
    const char* nombre;
    const char* texto;
    const char* atajo;
    std::function<void()> orden;
  } items[] = {
      {"MCortar", "Cor&tar", "Ctrl+X", [this] { CortarSeleccion(); }},
      {"MCopiar", "&Copiar", "Ctrl+C", [this] { CopiarSeleccion(); }},
      {"MPegar", "&Pegar", "Ctrl+V", [this] { PegarSeleccion(); }},
      {"MBorrar", "&Borrar", "Ctrl+Del", [this] { BorrarSeleccion(); }},
      {"MInsertar", "&Insertar l\xEDnea", "Ins", [this] { InsertarLinea(); }},
      {"MSuprimirLinea", "&Suprimir l\xEDnea", "Ctrl+S", [this] { MSuprimirLineaClick(); }},
      {"MRecuperarLinea", "&Recuperar l\xEDnea", "Ctrl+R", [this] { RecuperarLinea(); }},
      {"MDuplicarLinea", "Duplicar l\xEDnea", "Ctrl+D", [this] { MDuplicarLineaClick(); }},
      {"MFiltro", "&Filtro", "Ctrl+F", [this] { FiltrarAsignaturas(); }},
      {"MBuscar", "B&uscar", "Ctrl+U", [this] { MBuscarClick(this); }},
      {"MEnviaraDepart", "&Enviar selecci\xF3n a Departamentos", "", [this] { MEnviaraDepartClick(this); }},
  };
  for (const auto& item : items) {
    QAction* a = PopupMenu1->addAction(Q(item.texto));
    a->setObjectName(item.nombre);
    // An empty key text (the send-to-departments item) leaves the action with no shortcut.
    if (*item.atajo) a->setShortcut(QKeySequence(item.atajo));
    connect(a, &QAction::triggered, this, item.orden);
    if (std::string(item.nombre) == "MDuplicarLinea") {
      // The main window's menu has no key for it: the window's own item takes Ctrl+D.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      addAction(a);
    }
  }
  // The submenu's own action is named MReplicarLinea, so PonerComando enables or disables the
  // whole submenu by that name. Tipo 1 replicates in every teacher, tipo 2 in every group.
  QMenu* replicar = PopupMenu1->addMenu(Q("Replicar l\xEDnea"));
  replicar->setObjectName("MReplicarLineaMenu");
  replicar->menuAction()->setObjectName("MReplicarLinea");
  QAction* profes = replicar->addAction(Q("En todos los profesores"));
  profes->setObjectName("MReplicarLineaProfes");
  connect(profes, &QAction::triggered, this, [this] { ReplicarLinea(1); });
  QAction* grupos = replicar->addAction(Q("En todos los grupos"));
  grupos->setObjectName("MReplicarLineaGrupos");
  connect(grupos, &QAction::triggered, this, [this] { ReplicarLinea(2); });

  // All eight grids, names and teacher-lines grids included, pop up the same menu at the click
  // point mapped from the viewport.
  for (RejillaDatos* r : {DBGridNomAsg, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridAsigDeProf,
                          DBGridConex, DBGridAsigDepart}) {
    r->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(r, &QWidget::customContextMenuRequested, this,
            [this, r](const QPoint& p) { PopupMenu1->popup(r->viewport()->mapToGlobal(p)); });
  }

  // The focus entering and leaving the lines grids turns their commands on and off; another
  // window (a dialog, the find window) takes it away only for a while.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    if (MarcoDatos != this) return;  // the windows are going
    if (!ahora || ahora->window() != window()) return;  // another window for a while
    QWidget* rejilla = nullptr;
    // Only these five grids count; focus on any other widget of the window leaves rejilla null,
    // which runs the previous grid's Exit and no Enter.
    for (QWidget* r : {static_cast<QWidget*>(DBGridAsig), static_cast<QWidget*>(DBGridAsigProf),
                       static_cast<QWidget*>(DBGridAsigGrup), static_cast<QWidget*>(DBGridAsigAula),
                       static_cast<QWidget*>(DBGridConex)})
      if (ahora == r || r->isAncestorOf(ahora)) rejilla = r;
    // Staying within the same grid does nothing, so every Enter is matched by one Exit. For
    // example, moving from DBGridAsig to DBGridConex runs DBGridAsigExit, then
    // DBGridAsigEstructEnter.
    if (rejilla == rejillaConFoco_) return;
    if (rejillaConFoco_ == DBGridAsig) DBGridAsigExit();
    else if (rejillaConFoco_) DBGridAsigEstructExit();
    rejillaConFoco_ = rejilla;
    if (rejilla == DBGridAsig) DBGridAsigEnter();
    else if (rejilla) DBGridAsigEstructEnter();
  });

  // The corner button of the lines grid opens the filter dialog.
  if (auto* esquina = DBGridAsig->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    DBGridAsigIButton = esquina;
    esquina->setObjectName("DBGridAsigIButton");
    esquina->setProperty("pistaVariable", true);  // it tells the filter in force
    esquina->disconnect(DBGridAsig);  // it does not select the whole grid
    connect(esquina, &QAbstractButton::clicked, this, [this] { FiltrarAsignaturas(); });
    esquina->setToolTip(DesdeCp1252(Traduce("SFiltDesAct", "Filtro desactivado")));
    // Stays off until the filter dialog holds conditions.
    esquina->setEnabled(false);
  }
  // The frame starts with every command off.
  DesactivarEdicion();
}

void TMarcoDatos::PonerComando(const char* nombre, bool activo) {
  const std::string orden = nombre;
  // Searches the frame's children, which include the pop-up's actions because the pop-up is
  // parented to the frame.
  for (QAction* a : findChildren<QAction*>(nombre)) a->setEnabled(activo);
  // The four clipboard commands also have copies named with a trailing "0", such as "MCortar0",
  // that follow the same state.
  if (orden == "MCortar" || orden == "MCopiar" || orden == "MPegar" || orden == "MBorrar")
    for (QAction* a : findChildren<QAction*>(QString(nombre) + "0")) a->setEnabled(activo);
  // MReplicarLinea changes only the frame's own actions, never the main window's item or button.
  if (!MainForm || orden == "MReplicarLinea") return;
  if (QAction* item = MainForm->Item(nombre)) item->setEnabled(activo);
  if (const char* boton = BotonDe(orden))
    if (auto* b = MainForm->findChild<QWidget*>(boton)) b->setEnabled(activo);
}

bool TMarcoDatos::ComandoActivo(const char* nombre) const {
  // Looks in the pop-up first, then in any child; an unknown name reads as off.
  const QAction* a = PopupMenu1 ? PopupMenu1->findChild<QAction*>(nombre) : nullptr;
  if (!a) a = findChild<QAction*>(nombre);
  return a && a->isEnabled();
}

void TMarcoDatos::DesactivarEdicion() {
  for (const char* orden : COMANDOS) PonerComando(orden, false);
}

void TMarcoDatos::ComandosDePagina() {
  DesactivarEdicion();
  QWidget* p = PageControl->currentWidget();
  const bool nombres = p == TabNomAsg, lineas = p == TabAsig, deProf = p == TabAsigProf;
  // Only the names page, the lines page and the teacher-lines page get any commands; every other
  // page keeps all of them off.
  if (!nombres && !lineas && !deProf) return;
  PonerComando("MBuscar", true);
  // On the names page with NoNuevosNombres set, find is the only command offered.
  if (!nombres || !NoNuevosNombres) {
    PonerComando("MSuprimirLinea", true);
    PonerComando("MInsertar", true);
  }
  if (lineas || deProf) PonerComando("MDuplicarLinea", true);
  if (lineas) {
    PonerComando("MReplicarLinea", true);
    // Only the main window's button: the dialog is reached from the grid once it has the focus.
    if (MainForm)
      if (auto* b = MainForm->findChild<QWidget*>("SpeedButtonFiltro")) b->setEnabled(true);
    // The corner button is enabled only when the dialog exists and holds conditions.
    if (DBGridAsigIButton) DBGridAsigIButton->setEnabled(wwFilterDialogAsig && !wwFilterDialogAsig->Condiciones.empty());
  }
}

void TMarcoDatos::DBGridAsigEnter() {
  DBGridAsig->PonerColumnaActual("EDIFICIO");
  // With table errors the filter bar is hidden and the return skips turning on replicate and find.
  if (ErroresEnTablas) {
    Draw3D8->hide();
    PonerComando("MFiltro", false);
    return;
  }
  const bool dialogo = wwFilterDialogAsig && !wwFilterDialogAsig->Condiciones.empty();
  // A filter from the combos keeps the dialog's command off; without one, the bar shows only when
  // the dialog holds no conditions.
  if (!FiltroDeCombos().Vacio()) {
    Draw3D8->show();
    PonerComando("MFiltro", false);
  } else {
    PonerComando("MFiltro", true);
    Draw3D8->setVisible(!dialogo);
  }
  PonerComando("MReplicarLinea", true);
  PonerComando("MBuscar", true);
}

void TMarcoDatos::DBGridAsigExit() {
  // Find is left as it was; only filter and replicate go off on leaving the lines grid.
  PonerComando("MFiltro", false);
  PonerComando("MReplicarLinea", false);
}

// ------------------------------------------------------------------------------ commands

void TMarcoDatos::CortarSeleccion() {
  // The PGA page handles this itself, before any grid or table check.
  if (PageControl->currentWidget() == TabPGA) return PaginaPGA->CortarCelda();
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  if (TablaEdicion->Vacia()) {
    DesactivarEdicion();
    PonerComando("MPegar", false);
    return;
  }
  // The selected rows move into the deposit; with the selection then emptied, paste goes on and
  // the selection commands and recover go off.
  CortarFilas(*TablaEdicion, *deposito_, RejillaEdicion->Seleccion());
  RejillaEdicion->VaciarSeleccion();
  PonerComando("MPegar", true);
  for (const char* orden : {"MCortar", "MCopiar", "MRecuperarLinea", "MEnviaraDepart"}) PonerComando(orden, false);
}

void TMarcoDatos::CopiarSeleccion() {
  if (PageControl->currentWidget() == TabPGA) return PaginaPGA->CopiarCelda();
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  // Copying keeps the selection, so cut and copy stay as they were.
  CopiarFilas(*TablaEdicion, *deposito_, RejillaEdicion->Seleccion());
  PonerComando("MPegar", true);
  PonerComando("MRecuperarLinea", false);
}

void TMarcoDatos::PegarSeleccion() {
  if (PageControl->currentWidget() == TabPGA) return PaginaPGA->PegarCelda();
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  const ResultadoEdicion r = PegarFilas(*TablaEdicion, *deposito_);
  if (r.SinSitio) SinSitio();
}

void TMarcoDatos::BorrarSeleccion() {
  if (PageControl->currentWidget() == TabPGA) return PaginaPGA->BorrarCelda();
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  // An empty table turns everything off; an empty selection does nothing at all.
  if (TablaEdicion->Vacia()) return DesactivarEdicion();
  if (RejillaEdicion->Seleccion().empty()) return;
  BorrarFilas(*TablaEdicion, RejillaEdicion->Seleccion());
  RejillaEdicion->VaciarSeleccion();
  for (const char* orden : {"MCortar", "MCopiar", "MPegar", "MRecuperarLinea", "MEnviaraDepart"})
    PonerComando(orden, false);
  // Deleting the last rows leaves the table empty, and every command goes off.
  if (TablaEdicion->Vacia()) DesactivarEdicion();
}

void TMarcoDatos::InsertarLinea() {
  if (!TablaEdicion || !TablaEdicion->Activa()) return;
  GuardarEdiciones(TablaEdicion);
  // When no row is inserted, the current column is left unchanged.
  if (!InsertarFila(*TablaEdicion)) return;
  if (RejillaEdicion && EsTablaLineas(TablaEdicion)) RejillaEdicion->PonerColumnaActual("EDIFICIO");
}

void TMarcoDatos::SuprimirLinea(int confirmar) {
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  if (TablaEdicion->Vacia()) {
    DesactivarEdicion();
    PonerComando("MRecuperarLinea", false);
    return;
  }
  if (EsTablaLineas(TablaEdicion)) RejillaEdicion->PonerColumnaActual("EDIFICIO");
  // A nonzero confirmar makes SuprimirFila ask first; a refusal returns before the selection is
  // cleared.
  if (!SuprimirFila(*TablaEdicion, *deposito_, confirmar != 0)) return;
  RejillaEdicion->VaciarSeleccion();
  if (RejillaEdicion == DBGridConex) AsignaClav();
  // The names table never offers recover after a suppress.
  if (TablaEdicion != &DataMod->TablaNomAsg) PonerComando("MRecuperarLinea", true);
}

void TMarcoDatos::MSuprimirLineaClick() {
  // The menu item always asks for confirmation.
  SuprimirLinea(1);
  OcultarCamposOpcionales();
}

void TMarcoDatos::RecuperarLinea() {
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  const ResultadoEdicion r = RecuperarFila(*TablaEdicion, *deposito_);
  if (r.SinSitio) SinSitio();
  if (r.Filas && RejillaEdicion == DBGridConex) AsignaClav();
}

void TMarcoDatos::MDuplicarLineaClick() {
  if (!RejillaEdicion || !TablaEdicion || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  if (TablaEdicion->Vacia()) return;
  // The row is suppressed into the deposit without asking, then recovered twice: the first recover
  // puts it back and the second adds the copy. If a recover finds no room, the message shows and
  // no further recover is tried.
  if (!SuprimirFila(*TablaEdicion, *deposito_, false)) return;
  RejillaEdicion->VaciarSeleccion();
  for (int copia = 0; copia < 2; ++copia) {
    const ResultadoEdicion r = RecuperarFila(*TablaEdicion, *deposito_);
    if (r.SinSitio) {
      SinSitio();
      break;
    }
  }
  if (RejillaEdicion == DBGridConex) AsignaClav();
  if (TablaEdicion != &DataMod->TablaNomAsg) PonerComando("MRecuperarLinea", true);
  OcultarCamposOpcionales();
}

void TMarcoDatos::ReplicarLinea(int tipo) {
  // Replication works only on the lines table.
  if (!RejillaEdicion || TablaEdicion != &DataMod->TablaAsig || !TablaEdicion->Activa()) return;
  GrabarFila(TablaEdicion);
  // The leading :: calls the free row function, not this method of the same name.
  const ResultadoEdicion r = ::ReplicarLinea(*TablaEdicion, *deposito_, tipo);
  if (r.SinSitio) SinSitio();
}

// --------------------------------------------------------------------- filter and find

void TMarcoDatos::FiltrarAsignaturas() {
  // The filter dialog is reached only from the lines grid.
  if (!RejillaEdicion || RejillaEdicion != DBGridAsig) return;
  Tabla& lineas = DataMod->TablaAsig;
  GrabarFila(&lineas);
  // The dialog is made on first use, with ASIG as its default field, and kept afterwards.
  if (!wwFilterDialogAsig) {
    wwFilterDialogAsig = new DialogoFiltro(this, "wwFilterDialogAsig", lineas);
    wwFilterDialogAsig->CampoPorDefecto = "ASIG";
    TraducirForm(wwFilterDialogAsig);
  }
  wwFilterDialogAsig->setWindowTitle(DesdeCp1252(Traduce("SFiltrarAsig", "Filtrar asignaturas")));
  // Ejecutar returning 1 is taken as accepted.
  const bool aceptado = wwFilterDialogAsig->Ejecutar() == 1;
  std::string mensaje;
  // With no conditions the filter bar comes back, and on accept the combos' filter is applied to
  // the table again.
  if (wwFilterDialogAsig->Condiciones.empty()) {
    mensaje = Traduce("SFiltDesAct", "Filtro desactivado");
    Draw3D8->show();
    // The combos' filter is the table's again.
    if (aceptado) FiltroLineas();
  } else {
    mensaje = Traduce("SFiltAct", "Filtro activado");
    Draw3D8->hide();
  }
  if (DBGridAsigIButton) {
    DBGridAsigIButton->setToolTip(DesdeCp1252(mensaje));
    DBGridAsigIButton->setEnabled(!wwFilterDialogAsig->Condiciones.empty());
  }
  MensajeDlg(mensaje, TituloAtencion, IconoDialogo::Advertencia);
  // The lines are renumbered after every run of the dialog, whether it was accepted or not.
  RenumerarTabla();
}

void TMarcoDatos::QuitarFiltroDialogo() {
  if (!wwFilterDialogAsig) return;
  // The emptied conditions are applied, which lifts the dialog's filter from the table.
  wwFilterDialogAsig->Vaciar();
  wwFilterDialogAsig->Aplicar();
  if (DBGridAsigIButton) {
    DBGridAsigIButton->setToolTip(DesdeCp1252(Traduce("SFiltDesAct", "Filtro desactivado")));
    DBGridAsigIButton->setEnabled(false);
  }
}

void TMarcoDatos::MBuscarClick(QObject*) {
  if (!FormBuscar) {
    // The new window is parented to the main window when there is one; the pointer returned by new
    // is not kept here, and the next lines reach the window through FormBuscar.
    new TFormBuscar(MainForm ? static_cast<QWidget*>(MainForm) : this);
    TraducirForm(FormBuscar);
  }
  FormBuscar->show();
  FormBuscar->raise();
  RotularBuscar();
}

void TMarcoDatos::RotularBuscar() {
  // A hidden or missing find window keeps its title unchanged.
  if (!FormBuscar || !FormBuscar->isVisible()) return;
  QString titulo;
  if (RejillaEdicion && RejillaEdicion->Modelo()) {
    const int columna = RejillaEdicion->currentIndex().column();
    // With no current cell the column is -1 and the title is just "Buscar ".
    if (columna >= 0) titulo = RejillaEdicion->Modelo()->headerData(columna, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  // Line breaks in the header become spaces: a header of "Nombre\nlargo" gives "Buscar Nombre
  // largo".
  FormBuscar->setWindowTitle(DesdeCp1252(Traduce("SBuscar", "Buscar")) + " " + titulo.replace('\n', ' '));
}

void TMarcoDatos::OcultarBuscar() {
  if (FormBuscar) FormBuscar->hide();
}

void TMarcoDatos::DestruirEdicion() {
  delete FormBuscar;  // clears the pointer itself
  FormBuscar = nullptr;
}

// Forwards to the PGA page.
void TMarcoDatos::TabPGAShow() { PaginaPGA->TabPGAShow(); }
