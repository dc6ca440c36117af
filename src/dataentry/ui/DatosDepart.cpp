// The department page of the data-entry window: one department at a time with its figures,
// its lines and its teachers; the buttons that make assignment lines from its lines and
// gather them back, exchange it with the companion planner and switch its lines on and off.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "dataentry/IntercambioDepart.h"
#include "dataentry/LineasDepart.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/TitulosDatos.h"
#include "dataentry/ui/BuscarLista.h"
#include "dataentry/ui/Datos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"

// -------------------------------------------------------------------------- construction

void TMarcoDatos::ConstruirDepart() {
  TDataMod& dm = *DataMod;
  Draw3D7 = Nombrado(new QFrame(TabDepart), "Draw3D7");
  Draw3D7->setFrameShape(QFrame::StyledPanel);
  Draw3D7->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* capas = new QVBoxLayout(Draw3D7);
  capas->setSpacing(4);
  auto* arriba = new QHBoxLayout;
  wwDBNavigator4 = new NavegadorDatos(Draw3D7, "wwDBNavigator4", dm.TablaDepart,
                                      {BotonNavegador::Primero, BotonNavegador::AtrasDiez, BotonNavegador::Anterior,
                                       BotonNavegador::Siguiente, BotonNavegador::AdelanteDiez, BotonNavegador::Ultimo,
                                       BotonNavegador::GuardarMarca, BotonNavegador::IrAMarca, BotonNavegador::Buscar});
  wwDBNavigator4->AlBuscar = [this] { BuscarDepartamento(); };
  arriba->addWidget(wwDBNavigator4);
  auto cifra = [&](QLabel*& etiqueta, const char* nombre, const char* texto, QLabel*& valor, const char* nombreValor,
                   const char* inicial) {
    etiqueta = Nombrado(new QLabel(DesdeCp1252(texto), Draw3D7), nombre);
    valor = Nombrado(new QLabel(inicial, Draw3D7), nombreValor);
    valor->setProperty("textoVariable", true);  // filled by the page, never by a language file
    QFont negrita = valor->font();
    negrita.setBold(true);
    valor->setFont(negrita);
    arriba->addSpacing(16);
    arriba->addWidget(etiqueta);
    arriba->addWidget(valor);
  };
  cifra(LDepartDepart, "LDepartDepart", "Departamento:", LDepartDepart2, "LDepartDepart2", "");
  cifra(LNumProfDepart, "LNumProfDepart", "N\xBA de profesores:", LNumProfDepart2, "LNumProfDepart2", "0");
  cifra(LTotalHorasDepart, "LTotalHorasDepart", "Total horas:", LTotalHorasDepart2, "LTotalHorasDepart2", "0");
  arriba->addStretch(1);
  capas->addLayout(arriba);
  // Two rows of buttons, so that their texts fit a narrow window in any language: the
  // lines' work above, the exchange below, each with its switch at the right.
  auto* botones = new QGridLayout;
  botones->setHorizontalSpacing(6);
  botones->setVerticalSpacing(2);
  auto boton = [&](const char* nombre, const char* texto, void (TMarcoDatos::*clic)(), int fila, int columna) {
    auto* b = Nombrado(new QPushButton(DesdeCp1252(texto), Draw3D7), nombre);
    connect(b, &QPushButton::clicked, this, clic);
    botones->addWidget(b, fila, columna);
    return b;
  };
  BCrearAsignaturas =
      boton("BCrearAsignaturas", "Crear Asignaturas desde aqu\xED", &TMarcoDatos::BCrearAsignaturasClick, 0, 0);
  BReconstruirDepart = boton("BReconstruirDepart", "Reconstruir l\xEDneas desde Asignaturas",
                             &TMarcoDatos::BReconstruirDepartClick, 0, 1);
  BExportarDepart = boton("BExportarDepart", "Exportar hacia VantorDep", &TMarcoDatos::BExportarDepartClick, 1, 0);
  BImportarDepart = boton("BImportarDepart", "Importar desde VantorDep", &TMarcoDatos::BImportarDepartClick, 1, 1);
  botones->setColumnMinimumWidth(2, 16);
  BMarcarDepart = boton("BMarcarDepart", "Activar todas", &TMarcoDatos::BMarcarDepartClick, 0, 3);
  BDesmarcarDepart = boton("BDesmarcarDepart", "Desactivar todas", &TMarcoDatos::BDesmarcarDepartClick, 1, 3);
  botones->setColumnStretch(4, 1);
  capas->addLayout(botones);
  Capas(TabDepart)->addWidget(Draw3D7);

  SplitDepart = Nombrado(new QSplitter(Qt::Horizontal, TabDepart), "SplitDepart");
  DBGridAsigDepart = NuevaRejilla(nullptr, "DBGridAsigDepart", dm.TablaAsigDepart);
  DBGridProfesDepart = NuevaRejilla(nullptr, "DBGridProfesDepart", dm.TablaProfList);
  SplitDepart->addWidget(DBGridAsigDepart);
  SplitDepart->addWidget(DBGridProfesDepart);
  SplitDepart->setStretchFactor(0, 4);
  SplitDepart->setStretchFactor(1, 1);
  Capas(TabDepart)->addWidget(SplitDepart);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    auto enRejilla = [this](QWidget* w) { return w && (w == DBGridAsigDepart || DBGridAsigDepart->isAncestorOf(w)); };
    if (enRejilla(ahora) && !enRejilla(antes)) DBGridAsigDepartEnter();
    if (enRejilla(antes) && !enRejilla(ahora)) DBGridAsigDepartExit();
  });
}

// ---------------------------------------------------------------------------- the page

std::string TMarcoDatos::DepartamentoMostrado() const {
  Tabla& t = DataMod->TablaDepart;
  return t.Activa() && !t.Vacia() ? t.Campo("DEP").Texto() : std::string();
}

void TMarcoDatos::TabDepartShow() {
  TDataMod& dm = *DataMod;
  if (RejillaEdicion == DBGridAsigDepart) return;
  Tabla& depart = dm.TablaDepart;
  depart.Abrir();
  if (depart.Vacia()) {
    depart.Anadir();
    depart.Campo("DEP").PonerTexto("-");
    depart.Grabar();
  }
  DesactivarEdicion();
  OcultarLaterales(nullptr);
  CrearTablaNivCur(2);
  RejillaEdicion = DBGridAsigDepart;
  EntidadesPagina = nullptr;
  DBGridAsigDepart->PonerColumnaActual("NHORAS");
  {
    const int32_t antes = dm.ComprobandoTablas;
    dm.ComprobandoTablas = 1;
    dm.TablaAsigDepart.Abrir();
    TablaEdicion = &dm.TablaAsigDepart;
    TablaEntidad = &depart;
    dm.TablaAsigDepart.Primero();
    // The placeholder "-" is not shown while real departments exist.
    depart.Primero();
    if (DepartamentoMostrado() == "-" && depart.NumeroRegistros() > 1) depart.Siguiente();
    DBGridAsigDepart->setEnabled(true);
    dm.TablaAsigDepart.EstablecerIndice(IndiceAsigDepart);
    FiltrarDepart();
    dm.ComprobandoTablas = antes;
  }
}

// The lines and the teachers of the department shown, its lines numbered as shown, its
// figures; a department without lines gets its first row to type into.
void TMarcoDatos::FiltrarDepart() {
  TDataMod& dm = *DataMod;
  const std::string dep = DepartamentoMostrado();
  departamentoFiltrado_ = dep;
  Tabla& lineas = dm.TablaAsigDepart;
  if (lineas.EnEdicion() && lineas.Modificado()) lineas.Grabar();
  lineas.Filtrar(false);
  lineas.EstablecerFiltro(Filtro::Igual("DEPART", dep));
  lineas.Filtrar(true);
  if (!lineas.Vacia()) ::RenumerarTabla(&lineas);
  lineas.EstablecerIndice(IndiceAsigDepart);
  Tabla& profes = dm.TablaProfList;
  profes.Cerrar();
  profes.Filtrar(false);
  profes.EstablecerFiltro(Filtro::Igual("DEPART", dep));
  profes.Filtrar(true);
  profes.Abrir();
  MostrarTotalesDepart();
  if (lineas.Vacia()) {
    const int32_t antes = dm.ComprobandoTablas;
    dm.ComprobandoTablas = 0;
    dm.NumeroSiguiente = 0;
    lineas.Editar();  // the new-row event gives it its slot and posts it
    dm.ComprobandoTablas = antes;
  }
}

void TMarcoDatos::MostrarTotalesDepart() {
  totalesPendientes_ = false;
  const std::string dep = DepartamentoMostrado();
  const TotalesDepartamento t = CalcularTotalesDepart(dep);
  LDepartDepart2->setText(DesdeCp1252(dep));
  LNumProfDepart2->setText(QString::number(t.Profesores));
  LTotalHorasDepart2->setText(QLocale().toString(static_cast<double>(t.Horas), 'g', 15));
}

void TMarcoDatos::DataSourceDepartDataChange(CambioTabla cambio) {
  const TDataMod& dm = *DataMod;
  if (cambio == CambioTabla::Campo || dm.CargandoTablas || dm.ComprobandoTablas || RejillaEdicion != DBGridAsigDepart ||
      !dm.TablaDepart.Activa() || DataMod->TablaDepart.Vacia())
    return;
  if (DepartamentoMostrado() != departamentoFiltrado_) FiltrarDepart();
}

// A typed field reaches its line at once; the figures follow once the row is posted.
void TMarcoDatos::DataSourceAsigDepartDataChange(CambioTabla cambio) {
  Tabla& t = DataMod->TablaAsigDepart;
  if (RejillaEdicion != DBGridAsigDepart || !t.Activa() || !PuedeCopiarFila()) return;
  if (cambio == CambioTabla::Campo && t.EnEdicion() && t.Modificado()) {
    ModificacionDatos = 1;
    AltasBajas = TablasModificadas = 1;
    LeerRegistroAsigDepart(t.Campo("ID").Entero());
    return;
  }
  if (cambio == CambioTabla::Datos) PedirTotalesDepart();
}

// The figures are worked out again once the event that changed a row has run its course.
void TMarcoDatos::PedirTotalesDepart() {
  if (totalesPendientes_ || RejillaEdicion != DBGridAsigDepart) return;
  totalesPendientes_ = true;
  QTimer::singleShot(0, this, [this] {
    if (totalesPendientes_ && RejillaEdicion == DBGridAsigDepart) MostrarTotalesDepart();
    totalesPendientes_ = false;
  });
}

// After the department lines' table was written anew: the page shows it again.
void TMarcoDatos::EscribirTablaAsigDepart() {
  ::EscribirTablaAsigDepart();
  if (RejillaEdicion == DBGridAsigDepart) FiltrarDepart();
}

bool TMarcoDatos::BuscarDepartamento() {
  DataMod->TablaDepart.Abrir();
  return BuscarEnLista(this, "wwSearchDialogDepart", DataMod->TablaDepart,
                       {{"DEP", Traduce("SDepartamento", "Departamento")}}, TituloLista("Depart"));
}

// ------------------------------------------------------------------------------ buttons

void TMarcoDatos::BCrearAsignaturasClick() {
  GuardarEdiciones();
  LeerTablaAsigDepart();
  const std::string dep = DepartamentoMostrado();
  if (MainForm) MainForm->VaciarErrores();
  else VaciarTablaErrores();
  const ResultadoCrearDepart r = CrearAsignaturasDepart(dep);
  if (MainForm) MainForm->AjustarPaneles();
  if (r.Errores) {
    gridErrores->setEnabled(true);
    gridErrores->viewport()->update();
    return;
  }
  if (!r.LineasNuevas && !r.LineasCambiadas && !r.LineasProf) return;
  AltasBajas = TablasModificadas = 1;
  EscribirTablaAsig();
  EscribirTablaAsigProf();
  MensajeDlg(Traduce("SProcesoFin", "Proceso terminado"), TituloInformacion, IconoDialogo::Informacion);
}

// The gathered lines, and a word about every one that could not be recorded.
void TMarcoDatos::ReconstruirLineasDepart(const std::string& nombre, const std::vector<int32_t>& elegidas) {
  GuardarEdiciones();
  LeerTablaAsigDepart();
  const ResultadoReconstruir r = ::ReconstruirLineasDepart(nombre, DepartamentoMostrado(), elegidas);
  AltasBajas = TablasModificadas = 1;
  EscribirTablaAsigDepart();
  if (r.Avisos.empty()) return;
  if (MainForm) MainForm->VaciarErrores();
  else VaciarTablaErrores();
  for (const std::string& aviso : r.Avisos) AnadirError(aviso.c_str(), TABLA_DEPART, -1, -1);
  if (MainForm) MainForm->AjustarPaneles();
  MensajeDlg(FormatearTexto(Traduce("SDepartNoRecogidas", "%d l\xEDneas no se han podido recoger del todo: vea la lista."),
                            {static_cast<int>(r.Avisos.size())}),
             TituloAtencion, IconoDialogo::Atencion);
}

void TMarcoDatos::BReconstruirDepartClick() { ReconstruirLineasDepart("", {}); }

void TMarcoDatos::MEnviaraDepartClick(QObject*) {
  TDataMod& dm = *DataMod;
  const bool lineas = RejillaEdicion && (RejillaEdicion == DBGridAsig || RejillaEdicion == DBGridAsigProf ||
                                         RejillaEdicion == DBGridAsigGrup || RejillaEdicion == DBGridAsigAula ||
                                         RejillaEdicion == DBGridConex);
  // The rows selected, by their lines in the order they were selected, before the dialog
  // moves anything; rows no longer shown are left out.
  std::vector<int32_t> elegidas;
  if (lineas && TablaEdicion && TablaEdicion->Activa()) {
    for (uint32_t marcador : RejillaEdicion->Seleccion()) {
      const int fila = TablaEdicion->FilaDeMarcador(marcador);
      if (fila >= 0 && elegidas.size() < 1000) elegidas.push_back(std::atoi(TablaEdicion->TextoVisible(fila, "ID").c_str()));
    }
  }
  if (!BuscarDepartamento()) return;
  const std::string dep = dm.TablaDepart.Campo("DEP").Texto();
  ReconstruirLineasDepart(dep, elegidas);
}

// The exchange with the companion planner starts from an empty error list.
void TMarcoDatos::BExportarDepartClick() {
  EmpezarIntercambio();
  ExportarDepartamento(DepartamentoMostrado());
}

void TMarcoDatos::BImportarDepartClick() {
  EmpezarIntercambio();
  ImportarDepartamento(DepartamentoMostrado());
  DBGridAsigDepart->viewport()->update();
}

void TMarcoDatos::EmpezarIntercambio() {
  GuardarEdiciones();
  if (!MainForm) return;
  MainForm->VaciarErrores();
  MainForm->AjustarPaneles();
}

void TMarcoDatos::BMarcarDepartClick() { MarcarLineasDepart(true); }
void TMarcoDatos::BDesmarcarDepartClick() { MarcarLineasDepart(false); }

// Focus on the line grid: its edit commands. Leaving it: the commands of a selection.
void TMarcoDatos::DBGridAsigDepartEnter() {
  DesactivarEdicion();
  if (TablaEdicion && TablaEdicion->Activa() && TablaEdicion->Vacia()) TablaEdicion->Editar();
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"}) PonerComando(orden, true);
}

void TMarcoDatos::DBGridAsigDepartExit() {
  if (RejillaEdicion) RejillaEdicion->VaciarSeleccion();
  for (const char* orden : {"MPegar", "MCortar", "MCopiar", "MRecuperarLinea", "MEnviaraDepart"}) PonerComando(orden, false);
}
