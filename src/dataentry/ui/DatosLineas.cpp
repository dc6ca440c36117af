// The data-entry window's pages of lines: the lines page with its filter combos, the
// teacher lines, the connections page, and the row changes that keep the lines, teacher
// lines and connections of the model in step with what is typed.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataentry/CambiosFila.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Prefer.h"
#include "model/Claves.h"
#include "model/Distribucion.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dbf.h"
#include "platform/Tabla.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/ui/DistriConex.h"

namespace {

constexpr int VISTA_CONEXION = 4;  // the Tag of TablaAsigEstruct on the connections page

std::string TextoCombo(const QComboBox* combo) { return ACp1252(combo->currentText()); }

// The texts of a list view's field, in its order, after an empty first item.
void RellenarCombo(QComboBox* combo, Tabla& lista, const char* campo) {
  combo->clear();
  combo->addItem("");
  if (!lista.Activa()) lista.Abrir();
  lista.DeshabilitarControles();
  const uint32_t marca = lista.Marcador();
  for (lista.Primero(); !lista.Eof(); lista.Siguiente()) combo->addItem(DesdeCp1252(lista.Campo(campo).Texto()));
  lista.IrAMarcador(marca);
  lista.HabilitarControles();
}

// The row of record `id` in the file of `t`, whatever its view shows, on `cursor`; false when
// the file holds none.
bool FilaDeRegistro(Tabla& t, int32_t id, Tabla& cursor) {
  cursor.NombreBaseDatos = t.NombreBaseDatos;
  cursor.NombreTabla = t.NombreTabla;
  try {
    cursor.Abrir();
  } catch (const ErrorBaseDatos&) {
    return false;  // reported when the working tables were made
  }
  for (cursor.Primero(); !cursor.Eof(); cursor.Siguiente())
    if (cursor.Campo("ID").Entero() == id) return true;
  return false;
}

}  // namespace

void TMarcoDatos::ConstruirConex() {
  TDataMod& dm = *DataMod;
  Tabla& t = dm.TablaConex;
  Draw3D4 = new QFrame(TabConex);
  Draw3D4->setObjectName("Draw3D4");
  Draw3D4->setFrameShape(QFrame::StyledPanel);
  Draw3D4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* fila = new QHBoxLayout(Draw3D4);
  wwDBNavigatorConex = new NavegadorDatos(Draw3D4, "wwDBNavigatorConex", t,
                                          {BotonNavegador::Primero, BotonNavegador::AtrasDiez, BotonNavegador::Anterior,
                                           BotonNavegador::Siguiente, BotonNavegador::AdelanteDiez, BotonNavegador::Ultimo,
                                           BotonNavegador::Buscar});
  QToolButton* buscar = wwDBNavigatorConex->Boton(BotonNavegador::Buscar);
  buscar->setObjectName("wwNavButton42");
  buscar->setToolTip(DesdeCp1252("Buscar conexi\xF3n"));
  wwDBNavigatorConex->AlBuscar = [this] {
    BuscarConexion();
    wwNavButton42Click();
  };
  fila->addWidget(wwDBNavigatorConex);
  auto* etiqueta = new QLabel(DesdeCp1252(Traduce("SConexion", "Conexi\xF3n")), Draw3D4);
  etiqueta->setObjectName("LNumConex");
  fila->addWidget(etiqueta);
  wwDBEditNumConex = new EditorCampo(Draw3D4, "wwDBEditNumConex", t, "ABREV");
  wwDBEditNumConex->setReadOnly(true);
  wwDBEditNumConex->setFixedWidth(wwDBEditNumConex->fontMetrics().averageCharWidth() * 5 + 16);
  etiqueta->setBuddy(wwDBEditNumConex);
  fila->addWidget(wwDBEditNumConex);
  LFlex = new QLabel(Draw3D4);
  LFlex->setObjectName("LFlex");
  fila->addWidget(LFlex);
  fila->addStretch(1);
  Capas(TabConex)->addWidget(Draw3D4);
}

// ----------------------------------------------------------------------------- set-ups

void TMarcoDatos::OcultarCamposOpcionales() {
  for (RejillaDatos* r : {DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridConex}) {
    ModeloTabla* m = r->Modelo();
    for (const char* campo : {"NCONFLEX", "NIVELCON"})
      if (!ConexFlex) m->PonerVisible(campo, false);
    for (const char* campo : {"AULA1", "AULA2", "AULA3", "AULA4"})
      if (!AulasAlter) m->PonerVisible(campo, false);
  }
}

void TMarcoDatos::TabAsigShow() {
  TDataMod& dm = *DataMod;
  CrearTablaNivCur(1);
  if (RejillaEdicion == DBGridAsig) return;
  const TextosFiltroLineas textos{TextoCombo(CBAsigFiltro), TextoCombo(CBProfFiltro), TextoCombo(CBGrupFiltro),
                                  TextoCombo(CBAulaFiltro), TextoCombo(CBConexFiltro)};
  dm.TablaAsigEstruct.Cerrar();
  dm.TablaAsig.Cerrar();
  TablaEntidad = nullptr;
  TablaEdicion = &dm.TablaAsig;
  dm.TablaAsig.EstablecerIndice("N");
  dm.TablaAsig.Abrir();
  OcultarCamposOpcionales();
  RejillaEdicion = DBGridAsig;
  ComandosDePagina();
  if (NumLineasAsig == 0 && dm.TablaAsig.Vacia()) {
    dm.TablaAsig.Anadir();
    DBGridAsig->PonerColumnaActual("EDIFICIO");
  }
  RellenarCombosFiltro();
  const std::pair<QComboBox*, const std::string*> combos[] = {{CBAsigFiltro, &textos.Asig},
                                                              {CBProfFiltro, &textos.Prof},
                                                              {CBGrupFiltro, &textos.Grup},
                                                              {CBAulaFiltro, &textos.Aula},
                                                              {CBConexFiltro, &textos.Conex}};
  for (auto [combo, texto] : combos) {
    QSignalBlocker bloqueo(combo);
    combo->setEditText(DesdeCp1252(*texto));
  }
  FiltroLineas();
  // Numbered in the page's order, then shown by that number: a line being typed stays put.
  if (!dm.TablaAsig.EnEdicion()) {
    dm.TablaAsig.EstablecerIndice(IndiceAsig);
    RenumerarTabla();
  }
  OcultarLaterales(nullptr);
  DBGridAsig->PonerColumnaActual("EDIFICIO");
}

void TMarcoDatos::RellenarCombosFiltro() {
  TDataMod& dm = *DataMod;
  const std::pair<QComboBox*, Tabla*> listas[] = {{CBAsigFiltro, &dm.TablaNomAsgList},
                                                  {CBProfFiltro, &dm.TablaProfList},
                                                  {CBGrupFiltro, &dm.TablaGrupList},
                                                  {CBAulaFiltro, &dm.TablaAulaList}};
  for (auto [combo, lista] : listas) {
    QSignalBlocker bloqueo(combo);
    RellenarCombo(combo, *lista, "ABREV");
  }
  QSignalBlocker bloqueo(CBConexFiltro);
  CBConexFiltro->clear();
  CBConexFiltro->addItem("");
  for (int n = 0; n < MAX_CONEXIONES; ++n)
    if (Conexiones[n].Lineas()) CBConexFiltro->addItem(QString::asprintf("%03d", n));
}

Filtro TMarcoDatos::FiltroDeCombos() const {
  return FiltroCombosLineas({TextoCombo(CBAsigFiltro), TextoCombo(CBProfFiltro), TextoCombo(CBGrupFiltro),
                             TextoCombo(CBAulaFiltro), TextoCombo(CBConexFiltro)});
}

void TMarcoDatos::FiltroLineas() {
  if (!TablaEdicion || !TablaEdicion->Activa()) return;
  const Filtro filtro = FiltroDeCombos();
  TablaEdicion->Filtrar(false);
  if (filtro.Vacio()) {
    // The filter dialog's conditions, when it holds some, stay the table's filter.
    if (TablaEdicion == &DataMod->TablaAsig && wwFilterDialogAsig && !wwFilterDialogAsig->Condiciones.empty())
      wwFilterDialogAsig->Aplicar();
    return;
  }
  // The combos and the filter dialog never filter together.
  QuitarFiltroDialogo();
  PonerComando("MFiltro", false);
  TablaEdicion->EstablecerFiltro(filtro);
  TablaEdicion->Filtrar(true);
}

// After the lines' checks: the filter bar and its commands are offered again; while a line
// has a finding, every line is shown on the lines page, the combos emptied (silently: their
// change would run the checks again) and any filter lifted. The pass that runs again after a
// lift leaves the bar hidden and the commands off, as the lift left them: offering them again
// there would let a filter back in while the lines have findings.
bool TMarcoDatos::PrepararFiltroLineas(bool errores, bool repaso) {
  TDataMod& dm = *DataMod;
  Tabla& lineas = dm.TablaAsig;
  // The lines as the checks just counted them (the table as they walked it), for the jump.
  lineasContadas_.clear();
  if (lineas.Activa()) {
    lineas.DeshabilitarControles();
    const uint32_t marca = lineas.Marcador();
    for (lineas.Primero(); !lineas.Eof(); lineas.Siguiente()) lineasContadas_.push_back(lineas.Campo("ID").Entero());
    lineas.IrAMarcador(marca);
    lineas.HabilitarControles();
  }
  if (repaso && errores) return false;
  Draw3D8->show();
  PonerComando("MFiltro", true);
  if (!errores) return false;
  VaciarCombosFiltro();
  Draw3D8->hide();
  const bool levantado = TablaEdicion == &lineas && lineas.Activa() && lineas.Filtrado();
  if (levantado) {
    QuitarFiltroDialogo();
    lineas.Filtrar(false);
    PonerComando("MFiltro", false);
    lineas.EstablecerIndice(IndiceAsig);
    RenumerarTabla();
  }
  // A page change under way goes to the page it goes to (the one the user chose, the
  // data-entry wizard's next); the wizard shows its own page alone. The lines page comes
  // forward once the work that ran the checks is over: its set-up reopens the lines tables,
  // which that work may still be walking (a sort by a title).
  if (paginaSaliente_ || PaginasOcultas) return levantado;
  QTimer::singleShot(0, this, [this] {
    if (ErroresEnTablas && !PaginasOcultas && PageControl->currentWidget() != TabAsig) PonerPagina(TabAsig);
  });
  return levantado;
}

void TMarcoDatos::VaciarCombosFiltro() {
  for (QComboBox* combo : {CBAsigFiltro, CBProfFiltro, CBGrupFiltro, CBAulaFiltro, CBConexFiltro}) {
    QSignalBlocker bloqueo(combo);
    combo->setEditText("");
  }
}

// After the teacher lines' checks, with open teachers in use, their page is offered.
void TMarcoDatos::MostrarTabAsigProf() {
  if (ProfIndet && !PaginasOcultas) PageControl->setTabVisible(PageControl->indexOf(TabAsigProf), true);
}

void TMarcoDatos::CBFiltroChange() {
  ValidarPagina();
  if (ErroresEnTablas) return;
  FiltroLineas();
  if (!TablaEdicion) return;
  TablaEdicion->EstablecerIndice(IndiceAsig);
  RenumerarTabla();
  // The filter's first line may stand where the last one stood, a move the grid does not
  // signal as a cell change: the side window shows the line now current all the same.
  if (RejillaEdicion == DBGridAsig) ActualizarVentanaPref();
}

void TMarcoDatos::TabAsigProfShow() {
  TDataMod& dm = *DataMod;
  CrearTablaNivCur(2);
  if (RejillaEdicion == DBGridAsigDeProf) return;
  OcultarLaterales(nullptr);
  ::EscribirTablaAsigProf();
  TablaEdicion = &dm.TablaAsigProf;
  TablaEntidad = nullptr;
  RejillaEdicion = DBGridAsigDeProf;
  ComandosDePagina();
  dm.TablaAsigProf.EstablecerIndice(IndiceAsigProf);
}

void TMarcoDatos::TabConexShow() {
  TDataMod& dm = *DataMod;
  if (RejillaEdicion == DBGridConex) return;
  OcultarLaterales(FormDistriConex);
  DesactivarEdicion();
  std::fill(std::begin(EstadoCombinacion), std::end(EstadoCombinacion), 0);
  dm.TablaAsigEstruct.Abrir();
  dm.TablaAsigEstruct.Tag = VISTA_CONEXION;
  TablaEdicion = &dm.TablaAsigEstruct;
  TablaEntidad = &dm.TablaConex;
  if (!dm.TablaConex.Activa()) dm.TablaConex.Abrir();
  OcultarCamposOpcionales();
  RejillaEdicion = DBGridConex;
  if (dm.TablaConex.Vacia()) {
    DBGridConex->setEnabled(false);
    dm.TablaAsigEstruct.EstablecerFiltro(FiltroLineasDe(VistaLineas::Conexion, "", false));
    dm.TablaAsigEstruct.Filtrar(true);
    LFlex->clear();
    return;
  }
  DBGridConex->setEnabled(true);
  DataSourceConexDataChange(CambioTabla::Posicion);
  DBGridConex->PonerColumnaActual("EDIFICIO");
}

// ---------------------------------------------------------------------------- row changes

// A line typed into a grid reaches its model record at once; a new line when its row is
// posted. The connection the connections page shows has its distribution built anew.
void TMarcoDatos::DataSourceLineasDataChange(Tabla& t, CambioTabla cambio) {
  if (!PuedeCopiarFila() || !t.Activa()) return;
  const bool propia = &t == &DataMod->TablaAsig ? RejillaEdicion == DBGridAsig
                                                : RejillaEdicion == DBGridAsigProf || RejillaEdicion == DBGridAsigGrup ||
                                                      RejillaEdicion == DBGridAsigAula || RejillaEdicion == DBGridConex;
  if (!propia) return;
  if (t.Estado() == EstadoTabla::Insertando) {
    tablaAltaLinea_ = &t;
    altaLinea_ = t.Campo("ID").Entero();
    return;
  }
  // The insert ends with the change of state of its post (the new row current) or of its
  // cancel; the rows' own notice of a post comes before it, with the old row still current.
  // A new line typed out of the view (another teacher on a teacher's page) is posted out of
  // sight: it reaches its record all the same, or it would be missing from the data set and
  // the next new line would claim its record too.
  Tabla* origen = &t;
  Tabla fuera;
  if (tablaAltaLinea_ == &t) {
    if (cambio != CambioTabla::Estado) return;
    const int32_t alta = altaLinea_;
    tablaAltaLinea_ = nullptr;
    altaLinea_ = -1;
    if (t.Vacia() || t.Campo("ID").Entero() != alta) {
      if (!FilaDeRegistro(t, alta, fuera)) return;  // given up
      origen = &fuera;
    }
  } else if (t.Vacia() || !t.Modificado()) {
    return;
  }
  ModificacionDatos = 1;
  AltasBajas = TablasModificadas = 1;
  const int32_t id = origen->Campo("ID").Entero();
  LeerRegistroAsig(*origen, id);
  Tabla& conex = DataMod->TablaConex;
  const int n = conex.Activa() && !conex.Vacia() ? std::atoi(conex.Campo("ABREV").Texto().c_str()) : 0;
  if (EsConexion(n)) {
    ConexionRecalculo = n;
    AsignaClav();
    ConexionRecalculo = NO_USADO;
  }
  // The row, posted as it was read, may have left the view (its group changed under a filter
  // by group): the cursor stands on another row, whose cell change came while the row was
  // being written and found the grid silent. It runs now, so the preference window shows the
  // row under the cursor.
  if (origen == &t && (t.Vacia() || t.Campo("ID").Entero() != id)) {
    if (&t == &DataMod->TablaAsig) DBGridAsigCellChanged();
    else DBGridAsigEstructCellChanged();
  }
}

// A teacher line reaches its model record as it is typed; one given up before it was
// posted leaves it again.
void TMarcoDatos::DataSourceAsigProfDataChange(CambioTabla cambio) {
  TDataMod& dm = *DataMod;
  Tabla& t = dm.TablaAsigProf;
  if (dm.CargandoTablas || dm.ComprobandoTablas || RejillaEdicion != DBGridAsigDeProf || !t.Activa()) return;
  if (altaAsigProf_ >= 0 && t.Estado() != EstadoTabla::Insertando && cambio == CambioTabla::Estado) {
    const bool posteada = !t.Vacia() && t.Campo("ID").Entero() == altaAsigProf_;
    if (!posteada && altaAsigProf_ < MaxLineasAsigProf && LineasAsigProf[altaAsigProf_].Numero == altaAsigProf_) {
      VaciarLineaAsigProf(LineasAsigProf[altaAsigProf_]);
      while (NumLineasAsigProf > 0 && LineasAsigProf[NumLineasAsigProf - 1].Numero == NO_USADO) --NumLineasAsigProf;
    }
    altaAsigProf_ = -1;
  }
  if (!t.Modificado()) return;
  ModificacionDatos = 1;
  AltasBajas = TablasModificadas = 1;
  const int32_t id = t.Campo("ID").Entero();
  if (t.Estado() == EstadoTabla::Insertando) altaAsigProf_ = id;
  LeerRegistroAsigProf(t, id);
}

// The lines of the connection shown, as flexible or plain connection, numbered as shown.
void TMarcoDatos::DataSourceConexDataChange(CambioTabla) {
  TDataMod& dm = *DataMod;
  Tabla& conex = dm.TablaConex;
  Tabla& lineas = dm.TablaAsigEstruct;
  if (RejillaEdicion != DBGridConex || TablaEntidad != &conex || !PuedeCopiarFila()) return;
  if (!conex.Activa() || conex.Vacia() || !lineas.Activa()) return;
  const std::string abrev = conex.Campo("ABREV").Texto();
  const int n = std::atoi(abrev.c_str());
  const bool flexible = EsConexion(n) && Conexiones[n].Tipo != CONEX_NORMAL;
  LFlex->setText(flexible ? DesdeCp1252(Traduce("SFlexible", "Flexible")) : QString());
  lineas.Filtrar(false);
  lineas.EstablecerFiltro(FiltroLineasDe(VistaLineas::Conexion, abrev, true));
  lineas.Filtrar(true);
  lineas.EstablecerIndice(IndiceConex);
  lineas.Primero();
  if (!lineas.Vacia()) ::RenumerarTabla(&lineas);
  AsignaClav();
  MostrarVentanaDistriConex();
}
