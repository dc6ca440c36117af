// The data-entry window's side windows and availability: which window is docked beside the
// page shown (the preference window, the subject colour sample, the connection
// distribution), what the preference window is loaded with, the cell changes of the lines
// grids, and the page "Resumen de pref." that counts usable and prohibited half hours.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "dataentry/CambiosCelda.h"
#include "dataentry/ComandosEdicion.h"
#include "dataentry/Preferencias.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/PaginaPGA.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/RejillaFijas.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Tabla.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"
#include "solutions/ui/DistriConex.h"
#include "shell/ui/Main.h"
#include "solutions/ui/InfoSesion.h"

namespace {

enum TipoEntidad { PROFESOR = 1, GRUPO = 2, AULA = 3 };

}  // namespace

// ----------------------------------------------------------------------- side windows

void TMarcoDatos::OcultarLaterales(QWidget* salvo) {
  for (QWidget* w : std::initializer_list<QWidget*>{FormPref, FormColorNomAsg, FormInfoSesion, FormDistriConex})
    if (w && w != salvo) w->hide();
}

// Docked in the main window's side panel, filling it: the window takes the panel's width,
// which the main window keeps whatever page is shown.
void TMarcoDatos::AcoplarLateral(QWidget* ventana) {
  OcultarLaterales(ventana);
  if (MainForm) {
    QFrame* panel = MainForm->PanelInfo;
    if (ventana->parentWidget() != panel) ventana->setParent(panel);
    if (panel->layout() && panel->layout()->indexOf(ventana) < 0) panel->layout()->addWidget(ventana);
  }
  ventana->show();
}

void TMarcoDatos::MostrarVentanaPref() {
  QWidget* p = PageControl->currentWidget();
  OcultarLaterales(FormPref);
  if (!(p == TabProfes || p == TabGrupos || p == TabAulas || p == TabAsig || p == TabPGA)) {
    if (FormPref) FormPref->hide();
    return;
  }
  if (!FormPref) FormPref = new TFormPref(MainForm ? MainForm->PanelInfo : nullptr);
  TraducirForm(FormPref);
  FormPref->FormActivate();
  AcoplarLateral(FormPref);
  // On the lines page the row and cell changes load it.
  if (p != TabAsig) ActualizarVentanaPref();
}

// (Not while this window is hidden, as it is at start: its activation docks it later.)
void TMarcoDatos::MostrarVentanaColorNomAsg() {
  if (PageControl->currentWidget() != TabNomAsg) {
    if (FormColorNomAsg) FormColorNomAsg->hide();
    return;
  }
  if (!isVisible()) return;
  if (!FormColorNomAsg) {
    FormColorNomAsg = new TFormColorNomAsg(MainForm ? MainForm->PanelInfo : nullptr);
    TraducirForm(FormColorNomAsg);
  }
  AcoplarLateral(FormColorNomAsg);
  FormColorNomAsg->Muestra->MostrarFila(DataMod->TablaNomAsg);
}

// The connection distribution window docks here on "Conex." and shows the connection of the
// connections table's current row (a row of another number shows none).
void TMarcoDatos::MostrarVentanaDistriConex() {
  if (PageControl->currentWidget() != TabConex) {
    if (FormDistriConex) FormDistriConex->hide();
    return;
  }
  TFormDistriConex* v = CrearFormDistriConex();
  TraducirForm(v);
  AcoplarLateral(v);
  Tabla& t = DataMod->TablaConex;
  if (!t.Activa() || t.Vacia()) return;
  const std::string abrev = t.Campo("ABREV").Texto();
  char* fin = nullptr;
  const long n = std::strtol(abrev.c_str(), &fin, 10);
  if (abrev.empty() || fin == abrev.c_str() || n < 1 || n > 999) return;
  const bool flexible = Conexiones[n].Tipo != CONEX_NORMAL;
  v->Draw3D8->show();
  for (QWidget* w : std::initializer_list<QWidget*>{v->BOtra, v->BOtra2, v->CBFijarConex}) w->setVisible(flexible);
  v->MuestraDeFila();
  v->MostrarConexion(static_cast<int32_t>(n));
}

void TMarcoDatos::ActualizarVentanaPref() {
  if (DataMod->CargandoTablas || DataMod->ComprobandoTablas) return;
  if (!FormPref || FormPref->isHidden()) return;
  CargarDatosPref();
  FormPref->CargarRejillasPref();
}

// The preference window loaded with what the current row designates: a teacher, group or
// room on its page (with the line under the cursor while its lines grid has the focus), or
// a line with its group, teacher and room on the lines page.
void TMarcoDatos::CargarDatosPref() {
  TDataMod& dm = *DataMod;
  if (!FormPref || TablaEntidad == &dm.TablaDepart) return;
  FormPref->VaciarDatos();
  QWidget* p = PageControl->currentWidget();
  if (p == TabAsig) {
    if (!TablaEdicion || !RejillaEdicion) return;
    if (NoNuevosNombres && MainForm)
      for (const char* nombre : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea", "MRecuperarLinea"})
        if (QAction* item = MainForm->Item(nombre)) item->setEnabled(true);
    return CargarLineaPref();
  }
  if (p == TabPGA) {
    // The line of the cross table's current cell, with its group, teacher and room.
    const TLineaAsig* celda = ObtenerLinea(PaginaPGA->LineaActual());
    if (!celda) return;
    int linea = -1;
    for (int i = 0; linea < 0 && i < NumLineasAsig; ++i)
      if (ObtenerLinea(i)->Numero == celda->Numero) linea = i;
    if (linea < 0) return;
    const TLineaAsig& l = *ObtenerLinea(linea);
    FormPref->PonerLinea(linea, LeerCadena(l.ASIG));
    FormPref->PonerEntidad(GRUPO, LeerCadena(l.GRUP), true);
    FormPref->PonerEntidad(PROFESOR, LeerCadena(l.PROF), true);
    FormPref->PonerEntidad(AULA, LeerCadena(l.AULA0), true);
    return;
  }
  if (!TablaEdicion || !TablaEntidad || !TablaEntidad->Activa() || TablaEntidad->Vacia()) return;
  const int tipo = TablaEntidad == &dm.TablaProf ? PROFESOR : TablaEntidad == &dm.TablaGrup ? GRUPO
                   : TablaEntidad == &dm.TablaAula ? AULA : 0;
  if (!tipo) return;  // the connections' page loads nothing
  FormPref->show();
  if (tipo != GRUPO) HabilitarEdiciones(tipo);  // the open teacher or room hides the window
  FormPref->PonerEntidad(tipo, TablaEntidad->Campo("ABREV").Texto());
  if (LineasConFoco) CargarLineaPref();
}

void TMarcoDatos::CargarLineaPref() {
  Tabla* t = TablaEdicion;
  if (!t || !t->Activa() || (t->Vacia() && !t->EnEdicion()) || !t->ExisteCampo("SESICON")) return;
  const int32_t id = t->Campo("ID").Entero();
  int linea = -1;
  if (id >= 0 && id < MaxLineasAsig && ObtenerLinea(id)->Numero == id) linea = id;
  for (int i = 0; linea < 0 && i < NumLineasAsig; ++i)
    if (ObtenerLinea(i)->Numero == id) linea = i;
  if (linea < 0) return;
  FormPref->PonerLinea(linea, t->Campo("ASIG").Texto());
  FormPref->PonerEntidad(GRUPO, t->Campo("GRUP").Texto(), true);
  FormPref->PonerEntidad(PROFESOR, t->Campo("PROF").Texto(), true);
  // With alternative rooms, the room of the room column under the cursor.
  std::string aula = "AULA0";
  if (AulasAlter && RejillaEdicion) {
    const std::string campo = RejillaEdicion->CampoActual();
    if (campo.size() == 5 && campo.rfind("AULA", 0) == 0 && campo[4] >= '0' && campo[4] <= '4') aula = campo;
  }
  FormPref->PonerEntidad(AULA, t->Campo(aula).Texto(), true);
}

// -------------------------------------------------------------------------- cell changes

// Only the grid of the page shown completes its row: the four lines grids share one cursor,
// and the hidden ones follow its moves too, which would complete the row again from inside
// the first completion's own edit.
void TMarcoDatos::ConectarCeldas() {
  auto conectar = [this](RejillaDatos* r, void (TMarcoDatos::*manejador)()) {
    connect(r->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, r, manejador] {
      if (r == RejillaEdicion) (this->*manejador)();
    });
  };
  conectar(DBGridAsig, &TMarcoDatos::DBGridAsigCellChanged);
  for (RejillaDatos* r : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridConex})
    conectar(r, &TMarcoDatos::DBGridAsigEstructCellChanged);
  conectar(DBGridAsigDeProf, &TMarcoDatos::DBGridAsigDeProfCellChanged);
  conectar(DBGridAsigDepart, &TMarcoDatos::DBGridAsigDepartCellChanged);
}

void TMarcoDatos::DBGridAsigCellChanged() {
  TDataMod& dm = *DataMod;
  if (dm.CargandoTablas) return;
  if (TablaEdicion == &dm.TablaAsig) {
    ActualizarVentanaPref();
    CompletarFilaLinea(dm.TablaAsig, true);
  }
  if (TablaEdicion && TablaEdicion->Activa() && TablaEdicion->ExisteCampo("N") &&
      !(TablaEdicion->Vacia() && !TablaEdicion->EnEdicion()))
    dm.NumeroSiguiente = TablaEdicion->Campo("N").Entero();
}

void TMarcoDatos::DBGridAsigEstructCellChanged() {
  TDataMod& dm = *DataMod;
  if (dm.CargandoTablas || TablaEdicion != &dm.TablaAsigEstruct) return;
  ActualizarVentanaPref();
  CompletarFilaLinea(dm.TablaAsigEstruct, true);
}

void TMarcoDatos::DBGridAsigDeProfCellChanged() {
  TDataMod& dm = *DataMod;
  if (dm.CargandoTablas || TablaEdicion != &dm.TablaAsigProf) return;
  if (CompletarFilaLinea(dm.TablaAsigProf, false) == CompletadoFila::Asignatura) dm.TablaAsigProf.Grabar();
}

// The department lines post what they complete at once and stay in editing.
void TMarcoDatos::DBGridAsigDepartCellChanged() {
  TDataMod& dm = *DataMod;
  if (dm.CargandoTablas) return;
  Tabla& t = dm.TablaAsigDepart;
  if (TablaEdicion == &t) {
    MarcaCargandoTablas cargando;
    if (CompletarFilaLinea(t, false) == CompletadoFila::Asignatura) t.Grabar();
    if (CompletarFilaLinea(t, true) == CompletadoFila::Sesiones) {
      t.Grabar();
      t.Editar();
    }
  }
  PedirTotalesDepart();
}

// The line under the cursor joins the preference window while one of these grids has the
// focus; the grid's own edit commands are on.
void TMarcoDatos::DBGridAsigEstructEnter() {
  LineasConFoco = 1;
  DesactivarEdicion();
  // A teacher, group, room or connection without lines starts on a new one (its new-record
  // event names the entity); with no entity shown there is nobody to give it to.
  Tabla* t = TablaEdicion;
  if (t && t->Activa() && t->Vacia() && !t->EnEdicion() && TablaEntidad && TablaEntidad->Activa() &&
      !TablaEntidad->Vacia())
    InsertarFila(*t);
  if (RejillaEdicion) RejillaEdicion->PonerColumnaActual("EDIFICIO");
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"}) PonerComando(orden, true);
}

// The line stays in the preference window (the focus usually goes there to edit it); the
// move of the grid's column is made while it still counts as focused, so that its cell
// change keeps the line too.
void TMarcoDatos::DBGridAsigEstructExit() {
  CargarDatosPref();
  if (FormPref) FormPref->CargarRejillasPref();
  if (RejillaEdicion) RejillaEdicion->PonerColumnaActual("EDIFICIO");
  LineasConFoco = 0;
  if (!RejillaEdicion) return;
  RejillaEdicion->VaciarSeleccion();
  for (const char* orden : {"MPegar", "MCortar", "MCopiar", "MRecuperarLinea", "MEnviaraDepart"})
    PonerComando(orden, false);
}

// --------------------------------------------------------------- preference summary page

void TMarcoDatos::ConstruirResPref() {
  auto* panel = Nombrado(new QFrame(TabResPref), "Draw3DResPref");
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(2, 2, 2, 2);
  auto* grupo = new QButtonGroup(panel);
  grupo->setExclusive(true);
  const std::pair<QPushButton**, std::pair<const char*, const char*>> botones[] = {
      {&BPrefAsig, {"BPrefAsig", "Asignaturas"}},
      {&BPrefGrup, {"BPrefGrup", "Grupos"}},
      {&BPrefProf, {"BPrefProf", "Profesores"}},
      {&BPrefAula, {"BPrefAula", "Aulas"}}};
  int tag = 1;
  for (auto [boton, nombres] : botones) {
    *boton = Nombrado(new QPushButton(DesdeCp1252(nombres.second), panel), nombres.first);
    (*boton)->setCheckable(true);
    grupo->addButton(*boton, tag);
    connect(*boton, &QPushButton::clicked, this, [this, tag] { BResPrefClick(tag); });
    fila->addWidget(*boton);
    ++tag;
  }
  fila->addSpacing(12);
  const std::pair<QComboBox**, std::pair<const char*, std::pair<const char*, const char*>>> combos[] = {
      {&wwDBLookupComboDlgNomAsg1, {"wwDBLookupComboDlgNomAsg1", {"LResAsig", "Asignatura"}}},
      {&wwDBLookupComboDlgProfes1, {"wwDBLookupComboDlgProfes1", {"LResProf", "Profesor"}}},
      {&wwDBLookupComboDlgGrupos1, {"wwDBLookupComboDlgGrupos1", {"LResGrup", "Grupo"}}},
      {&wwDBLookupComboDlgAulas1, {"wwDBLookupComboDlgAulas1", {"LResAula", "Aula"}}}};
  for (auto [combo, nombres] : combos) {
    auto* etiqueta = Nombrado(new QLabel(DesdeCp1252(nombres.second.second), panel), nombres.second.first);
    *combo = Nombrado(new QComboBox(panel), nombres.first);
    (*combo)->setEditable(true);
    (*combo)->setMinimumContentsLength(8);
    etiqueta->setBuddy(*combo);
    fila->addWidget(etiqueta);
    fila->addWidget(*combo);
  }
  fila->addStretch(1);
  Capas(TabResPref)->addWidget(panel);
  // The days' names, the half hours' row and the marks' row above, the hours at the left.
  auto* resumen = Nombrado(new RejillaFijas(TabResPref), "SGResPref");
  resumen->PonerFijas(3, 1);
  SGResPref = resumen;
  SGResPref->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGResPref->horizontalHeader()->hide();
  SGResPref->verticalHeader()->hide();
  Capas(TabResPref)->addWidget(SGResPref);
}

void TMarcoDatos::TabResPrefShow() {
  TDataMod& dm = *DataMod;
  TablaEdicion = nullptr;
  RejillaEdicion = nullptr;
  TablaEntidad = nullptr;
  DesactivarEdicion();  // the page edits no table
  OcultarLaterales(nullptr);
  const std::pair<QComboBox*, Tabla*> combos[] = {{wwDBLookupComboDlgNomAsg1, &dm.TablaNomAsgList},
                                                  {wwDBLookupComboDlgProfes1, &dm.TablaProfList},
                                                  {wwDBLookupComboDlgGrupos1, &dm.TablaGrupList},
                                                  {wwDBLookupComboDlgAulas1, &dm.TablaAulaList}};
  for (auto [combo, tabla] : combos) {
    QSignalBlocker bloqueo(combo);
    combo->clear();
    combo->addItem("*");
    try {
      if (!tabla->Activa()) tabla->Abrir();
      const uint32_t marcador = tabla->Marcador();
      for (tabla->Primero(); !tabla->Eof(); tabla->Siguiente()) combo->addItem(DesdeCp1252(tabla->Campo("ABREV").Texto()));
      tabla->IrAMarcador(marcador);
    } catch (const ErrorBaseDatos&) {
      // a list that cannot be read offers only the pattern
    }
    combo->setCurrentIndex(0);
  }
}

void TMarcoDatos::BResPrefClick(int tag) {
  const int tipo = tag - 1;  // lines, groups, teachers, rooms
  const ResumenPref r = CalcularResumenPref(tipo, ACp1252(wwDBLookupComboDlgNomAsg1->currentText()),
                                            ACp1252(wwDBLookupComboDlgGrupos1->currentText()),
                                            ACp1252(wwDBLookupComboDlgProfes1->currentText()),
                                            ACp1252(wwDBLookupComboDlgAulas1->currentText()));
  QTableWidget* g = SGResPref;
  const QFont fuente = FuenteQt(FuenteRejilla);
  g->setFont(fuente);
  g->clear();
  g->setColumnCount(r.Columnas);
  g->setRowCount(r.Filas);
  const int ancho = QFontMetrics(fuente).horizontalAdvance("O0000000");
  for (int c = 0; c < r.Columnas; ++c) {
    g->setColumnWidth(c, ancho);
    // Without half hours each day shows only its first half.
    g->setColumnHidden(c, !MediasHoras && c > 0 && c % 2 == 0);
    for (int f = 0; f < r.Filas; ++f) {
      auto* celda = new QTableWidgetItem(DesdeCp1252(r.Celda(c, f)));
      celda->setTextAlignment(c == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter));
      g->setItem(f, c, celda);
    }
  }
}

// Row 0 the titles (the grid's own header when it has one); the columns it hides (the second
// halves of the hours when half hours are not in use) are left out.
RejillaResumen TMarcoDatos::ResumenPreferencias() const {
  const QTableWidget& rejilla = *SGResPref;
  RejillaResumen r;
  std::vector<int> visibles;
  bool cabecera = false;
  for (int c = 0; c < rejilla.columnCount(); ++c) {
    if (rejilla.isColumnHidden(c)) continue;
    visibles.push_back(c);
    r.Anchos.push_back(rejilla.columnWidth(c));
    r.Bloques.push_back((c + 1) / 2);
    if (const QTableWidgetItem* i = rejilla.horizontalHeaderItem(c);
        i && !i->text().isEmpty() && rejilla.horizontalHeader()->isVisible())
      cabecera = true;
  }
  auto fila = [&](auto texto) {
    std::vector<std::string> celdas;
    for (int c : visibles) {
      const QTableWidgetItem* i = texto(c);
      celdas.push_back(i ? ACp1252(i->text()) : std::string());
    }
    r.Celdas.push_back(std::move(celdas));
  };
  if (cabecera) fila([&](int c) { return rejilla.horizontalHeaderItem(c); });
  for (int f = 0; f < rejilla.rowCount(); ++f) fila([&](int c) { return rejilla.item(f, c); });
  return r;
}
