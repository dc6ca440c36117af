// The data-entry window around its grids: the jump from a finding of the error list to its
// page, row and column; the sort buttons and the add buttons of the teachers', groups' and
// rooms' panels; the focus after their insert buttons; the departments named on the
// teachers' page; the height of the error list.
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <map>

#include "dataentry/AnadirEntidades.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/TitulosDatos.h"
#include "dataentry/ui/AnadirAulas.h"
#include "dataentry/ui/AnadirGrupo.h"
#include "dataentry/ui/AnadirProfes.h"
#include "dataentry/ui/BuscarLista.h"
#include "dataentry/ui/Datos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Cp1252.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/ui/soluc.h"

namespace {

enum TipoEntidad { PROFESOR = 1, GRUPO = 2, AULA = 3 };

// The fields a finding's column code names, by table: the field at place ITEM + 1 (the
// checks' codes: subject names 0 abbreviation, 2 weight; teacher lines 0 subject, 1 level,
// 2 course; department lines 1 level, 2 course, 5 hours, 6 sessions, 7 groups, 9 groups
// named, 10 teachers). A line's finding puts the cursor in the building column whatever
// its code.
const std::vector<std::string>* CamposDeTabla(const std::string& tabla) {
  static const std::map<std::string, std::vector<std::string>> campos = {
      {"NOMASG", {"N", "ABREV", "NOMBRE", "POND"}},
      {"ASIGPROF", {"N", "ASIG", "NIVEL", "CURSO"}},
      {"DEPART",
       {"N", "ASIG", "NIVEL", "CURSO", "MARCA", "TIPO", "NHORAS", "SESI", "NGRUPOS", "THORAS", "GRUPOS", "PR1"}},
  };
  auto it = campos.find(tabla);
  return it == campos.end() ? nullptr : &it->second;
}

// Row `linea` of the table in its present order; past the last row, the last.
void IrALinea(Tabla& t, int32_t linea) {
  t.Abrir();
  const int filas = t.NumeroRegistros();
  if (filas == 0) return;
  t.IrAFila(std::clamp(linea, 0, filas - 1));
}

// The record a finding names. The checks count rows in the order of the page they ran for
// (the lines in the teachers' page's order when that page is left, say) and keep each
// record's count in the model; the record whose count gives row `linea` is the one meant,
// whatever order its grid shows now. -1 when no single record has it (counts gone stale).
// The lines that the last lines' checks counted, in their order, settle it for a line: under
// a filter the lines hidden keep the counts of an earlier pass.
int32_t RegistroDeLaFila(const std::string& tabla, int32_t linea, const std::vector<int32_t>& lineasContadas) {
  if (linea < 0) return -1;
  if (tabla == TABLA_ASIG && LineasAux && linea < static_cast<int32_t>(lineasContadas.size())) {
    const int32_t id = lineasContadas[static_cast<size_t>(linea)];
    if (id >= 0 && id < MaxLineasAsig && LineasAux[id].FilaTabla == linea + 1) return id;
  }
  int32_t hallado = -1;
  auto mirar = [&](int32_t id, int32_t numero, bool comodin) {
    if (FilaMostrada(numero, comodin) != linea) return true;
    if (hallado >= 0) return false;  // two records claim the row
    hallado = id;
    return true;
  };
  auto entidades = [&](const TEntidad* arr, int32_t n, const int32_t* filas, bool comodin) {
    for (int32_t i = 0; i < n && i < int32_t(std::size(LineaProf)); ++i)
      if (arr[i].Numero != NO_USADO && !mirar(i, filas[i], comodin)) return false;
    return true;
  };
  bool unico = true;
  if (tabla == TABLA_ASIG && LineasAux) {
    for (int32_t i = 0; i < NumLineasAsig && unico; ++i)
      if (LineasAsig[i].Numero != NO_USADO) unico = mirar(i, LineasAux[i].FilaTabla, false);
  } else if (tabla == TABLA_NOMASG) {
    for (int32_t i = 0; i < NumNomAsig && i < int32_t(std::size(LineaNomAsg)) && unico; ++i)
      if (NomAsigs[i].Numero != NO_USADO) unico = mirar(i, LineaNomAsg[i], false);
  } else if (tabla == TABLA_ASIGPROF) {
    for (int32_t i = 0; i < NumLineasAsigProf && i < int32_t(std::size(LineaAsigProf)) && unico; ++i)
      if (LineasAsigProf[i].Numero != NO_USADO) unico = mirar(i, LineaAsigProf[i], false);
  } else if (tabla == TABLA_PROFES) {
    unico = entidades(Profesores, NumProfesores, LineaProf, ProfIndet != 0);
  } else if (tabla == TABLA_GRUPOS) {
    unico = entidades(Grupos, NumGrupos, LineaGrup, false);
  } else if (tabla == TABLA_AULAS) {
    unico = entidades(Aulas, NumAulas, LineaAula, AulaIndet != 0 || AulasAlter != 0);
  }
  return unico ? hallado : -1;
}

// The row of record `id` in the table's present order and filter; false when it shows none.
bool IrARegistro(Tabla& t, int32_t id) {
  t.Abrir();
  if (id < 0) return false;
  t.DeshabilitarControles();
  bool hallado = false;
  for (t.Primero(); !t.Eof(); t.Siguiente())
    if (t.Campo("ID").Entero() == id) {
      hallado = true;
      break;
    }
  t.HabilitarControles();
  return hallado;
}

// The finding's record when it is known and shown, else row `linea`.
void IrAlHallazgo(Tabla& t, int32_t id, int32_t linea) {
  if (!IrARegistro(t, id)) IrALinea(t, linea);
}

// Keeps the window's hooks on the data module's tables for the window's life, and tells it
// when it is resized.
class EnganchesMarcoDatos : public QObject {
 public:
  EnganchesMarcoDatos(TMarcoDatos* marco) : QObject(marco), marco_(marco) {
    marco->installEventFilter(this);
    // Before a post of the tables the window edits (a hook set before this one goes on).
    TDataMod& dm = *DataMod;
    for (Tabla* t : {&dm.TablaNomAsg, &dm.TablaProf, &dm.TablaAsig, &dm.TablaAsigEstruct, &dm.TablaGrup, &dm.TablaAula,
                     &dm.TablaAsigProf}) {
      anteriores_.push_back({t, t->AntesDeGrabar});
      t->AntesDeGrabar = [this, t, previo = t->AntesDeGrabar](Tabla& tabla) {
        if (previo) previo(tabla);
        marco_->DataSourcesUpdateData(*t);
      };
    }
  }
  ~EnganchesMarcoDatos() override {
    for (auto& [t, anterior] : anteriores_) t->AntesDeGrabar = anterior;
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == marco_ && evento->type() == QEvent::Resize) marco_->FormResize();
    return false;
  }

 private:
  TMarcoDatos* marco_;
  std::vector<std::pair<Tabla*, std::function<void(Tabla&)>>> anteriores_;
};

}  // namespace

// The sort buttons and the add button under each panel's fields.
void TMarcoDatos::ConstruirOrdenYAltas() {
  struct Orden {
    QPushButton** boton;
    const char* nombre;
    const char* texto;
    const char* indice;
  };
  auto fila = [this](QFrame* panel, int tipo, std::initializer_list<Orden> ordenes, QPushButton*& anadir,
                     const char* nombre, const char* texto) {
    auto* capas = new QHBoxLayout;
    capas->setSpacing(4);
    auto* ordenar = new QLabel(DesdeCp1252(Traduce("SOrdenar", "Ordenar:")), panel);
    // Named, so that a change of language relabels it with the window.
    ordenar->setObjectName(tipo == PROFESOR ? "LOrdenarProf" : tipo == GRUPO ? "LOrdenarGrup" : "LOrdenarAula");
    capas->addWidget(ordenar);
    for (const Orden& o : ordenes) {
      QPushButton* b = *o.boton = Boton(panel, o.nombre, DesdeCp1252(o.texto), capas);
      b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where the typing is
      const std::string indice = o.indice;
      connect(b, &QPushButton::clicked, this, [this, tipo, indice] { OrdenarEntidad(tipo, indice); });
    }
    capas->addStretch(1);
    anadir = Boton(panel, nombre, DesdeCp1252(texto), capas);
    anadir->setFocusPolicy(Qt::TabFocus);
    static_cast<QBoxLayout*>(panel->layout())->addLayout(capas);
  };
  fila(Draw3D1, PROFESOR,
       {{&BNumProf, "BNumProf", "N\xFAmero", "N"},
        {&BAbrevProf, "BAbrevProf", "Abrev.", "ABREV"},
        {&BNombreProf, "BNombreProf", "Nombre", "NOMBRE"},
        {&BDepartProf, "BDepartProf", "Depart.", "DEPART"}},
       BAnadirProfes, "BAnadirProfes", "A\xF1" "adir profesores (desde plantilla)");
  fila(Draw3D2, GRUPO,
       {{&BNumGrup, "BNumGrup", "N\xFAmero", "N"},
        {&BAbrevGrup, "BAbrevGrup", "Abrev.", "ABREV"},
        {&BGrupGrup, "BGrupGrup", "Grupo", "TNCG"}},
       BAnadirGrupo, "BAnadirGrupo", "A\xF1" "adir Grupo (desde plantilla)");
  fila(Draw3D3, AULA,
       {{&BNumAula, "BNumAula", "N\xFAmero", "N"},
        {&BNomAula, "BNomAula", "Nombre", "NOMBRE"},
        {&BAbrevAula, "BAbrevAula", "Abrev.", "ABREV"},
        {&BEdifAula, "BEdifAula", "Edificio", "EDIFICIO"}},
       BAnadirAulas, "BAnadirAulas", "A\xF1" "adir aulas (desde plantilla)");
  connect(BAnadirProfes, &QPushButton::clicked, this, &TMarcoDatos::BAnadirProfesClick);
  connect(BAnadirAulas, &QPushButton::clicked, this, &TMarcoDatos::BAnadirAulasClick);
  connect(BAnadirGrupo, &QPushButton::clicked, this, &TMarcoDatos::BAnadirGrupoClick);
  connect(gridErrores, &QAbstractItemView::doubleClicked, this, [this] { gridErroresDblClick(); });
  connect(SplitErrores, &QSplitter::splitterMoved, this, [this] { SplitErroresResize(); });

  // The insert buttons: the navigator inserts, then the focus goes to the number.
  auto tras = [](NavegadorDatos* n, std::function<void()> despues) {
    n->AlPulsar = [previo = n->AlPulsar, despues](BotonNavegador b) {
      if (previo) previo(b);
      if (b == BotonNavegador::Insertar) despues();
    };
  };
  tras(wwDBNavigator1, [this] { wwDBNavigator1InsertClick(); });
  tras(wwDBNavigator2, [this] { wwNavButton7Click(); });
  tras(wwDBNavigator3, [this] { wwNavButton21Click(); });
  new EnganchesMarcoDatos(this);
}

// ------------------------------------------------------------------------- error list

void TMarcoDatos::gridErroresDblClick() {
  TDataMod& dm = *DataMod;
  Tabla& errores = dm.TablaErrores;
  if (!errores.Activa() || errores.Vacia()) return;
  const std::string tabla = SinBlancos(errores.Campo("TABLA").Texto());
  const int32_t linea = errores.Campo("LINEA").Entero();
  const int32_t item = errores.Campo("ITEM").Entero();
  auto mostrar = [this](QWidget* pagina) {
    if (!PaginasOcultas) PageControl->setTabVisible(PageControl->indexOf(pagina), true);
    PonerPagina(pagina);
  };
  // The field of the column the finding names, when it names one.
  auto columna = [&](RejillaDatos* rejilla) {
    const std::vector<std::string>* campos = CamposDeTabla(tabla);
    if (campos && item + 1 >= 1 && static_cast<size_t>(item + 1) < campos->size())
      rejilla->PonerColumnaActual((*campos)[static_cast<size_t>(item + 1)]);
  };
  // Known before any table moves: renumbering the lines below rewrites their counts.
  const int32_t id = RegistroDeLaFila(tabla, linea, lineasContadas_);
  auto entidad = [&](QWidget* pagina, Tabla& t) {
    mostrar(pagina);
    t.EstablecerIndice("N");
    IrAlHallazgo(t, id, linea);
  };
  if (tabla == "NOMASG") {
    mostrar(TabNomAsg);
    IrAlHallazgo(dm.TablaNomAsg, id, linea);
    columna(DBGridNomAsg);
  } else if (tabla == "ASIG") {
    // Coming from another page, or to a line the filter hides, every line is shown in the
    // lines page's order.
    if (PageControl->currentWidget() != TabAsig || (id >= 0 && !IrARegistro(dm.TablaAsig, id))) {
      VaciarCombosFiltro();  // no check runs: the findings listed are the ones gone through
      // The filter dialog's conditions go too: the page's set-up would apply them again.
      QuitarFiltroDialogo();
      Tabla& lineas = dm.TablaAsig;
      lineas.Abrir();
      lineas.Filtrar(false);
      lineas.EstablecerFiltro({});
      lineas.EstablecerIndice(IndiceAsig);
      ::RenumerarTabla(&lineas);
      lineas.EstablecerIndice(IndiceAsig);
    }
    mostrar(TabAsig);
    IrAlHallazgo(dm.TablaAsig, id, linea);
    DBGridAsig->PonerColumnaActual("EDIFICIO");
  } else if (tabla == "ASIGPROF") {
    mostrar(TabAsigProf);
    IrAlHallazgo(dm.TablaAsigProf, id, linea);
    columna(DBGridAsigDeProf);
  } else if (tabla == "GRUPOS") {
    entidad(TabGrupos, dm.TablaGrup);
  } else if (tabla == "PROFES") {
    entidad(TabProfes, dm.TablaProf);
  } else if (tabla == "AULAS") {
    entidad(TabAulas, dm.TablaAula);
  } else if (tabla == "DEPART") {
    mostrar(TabDepart);
    IrALinea(dm.TablaAsigDepart, linea);
    columna(DBGridAsigDepart);
  }
  MostrarVentanaPref();
  if (RejillaEdicion && PageControl->currentWidget()->isAncestorOf(RejillaEdicion)) RejillaEdicion->setFocus();
  else if (QWidget* p = PageControl->currentWidget(); p == TabNomAsg) DBGridNomAsg->setFocus();
}

// ------------------------------------------------------------------------ sort buttons

// The entity tables of the page (the window's, the look-up list, the add dialog's scratch
// twin, the active solution window's) in the order of the index; the display numbers stay,
// and the findings are made again, counting rows in the new order.
void TMarcoDatos::OrdenarEntidad(int tipo, const std::string& indice) {
  TDataMod& dm = *DataMod;
  GuardarEdiciones();
  Tabla* tablas[3][3] = {{&dm.TablaProf, &dm.TablaProfList, &dm.TablaProfTemp},
                         {&dm.TablaGrup, &dm.TablaGrupList, &dm.TablaGrupTemp},
                         {&dm.TablaAula, &dm.TablaAulaList, &dm.TablaAulaTemp}};
  dm.Reposicionando = 1;
  for (Tabla* t : tablas[tipo - 1]) t->EstablecerIndice(indice);
  if (MarcoSoluc && MainForm) {
    Tabla& soluc = tipo == PROFESOR ? MarcoSoluc->TablaProf : tipo == GRUPO ? MarcoSoluc->TablaGrup : MarcoSoluc->TablaAula;
    soluc.EstablecerIndice(indice);
  }
  dm.Reposicionando = 0;
  if (MainForm) MainForm->VaciarErrores();
  if (tipo == PROFESOR) LeerTablaProf();
  else if (tipo == GRUPO) LeerTablaGrup();
  else LeerTablaAula();
  if (MainForm) MainForm->AjustarPaneles();
  MostrarVentanaPref();
  Tabla& t = *tablas[tipo - 1][0];
  const bool comodin = t.Activa() && !t.Vacia() && t.Campo("ABREV").Texto() == "*";
  if (tipo == PROFESOR && t.Activa() && !t.Vacia() && !comodin) wwDBEditNumProf->setFocus();
  else if (tipo == GRUPO) wwDBEditNumGrup->setFocus();
  else if (tipo == AULA && t.Activa() && !t.Vacia() && !comodin) wwDBEditNumAula->setFocus();
}

// ----------------------------------------------------------------------- insert buttons

void TMarcoDatos::wwDBNavigator1InsertClick() {
  if (wwDBEditAbrevProf->text() != "*") wwDBEditNumProf->setFocus();
}
void TMarcoDatos::wwNavButton7Click() { wwDBEditNumGrup->setFocus(); }
void TMarcoDatos::wwNavButton21Click() {
  if (wwDBEditAbrevAula->text() != "*") wwDBEditNumAula->setFocus();
}

// -------------------------------------------------------------------------- add dialogs

// Each add dialog writes the working tables; whatever button closed it, the model reads
// them back and the data set counts as changed.
void TMarcoDatos::BAnadirProfesClick() {
  TDataMod& dm = *DataMod;
  GuardarEdiciones();
  dm.TablaProf.DeshabilitarControles();
  LeerTablaProf();
  {
    TFormAnadirProfes dialogo(this);
    TraducirForm(&dialogo);
    EjecutarModal(dialogo);
  }
  dm.TablaProf.HabilitarControles();
  ModificacionDatos = 1;
  AltasBajas = TablasModificadas = 1;
  LeerTablaProf();
  CompletarDepartamentos();
}

void TMarcoDatos::BAnadirAulasClick() {
  TDataMod& dm = *DataMod;
  GuardarEdiciones();
  dm.TablaAula.DeshabilitarControles();
  {
    TFormAnadirAulas dialogo(this);
    TraducirForm(&dialogo);
    EjecutarModal(dialogo);
  }
  dm.TablaAula.HabilitarControles();
  ModificacionDatos = 1;
  AltasBajas = TablasModificadas = 1;
  LeerTablaAula();
}

void TMarcoDatos::BAnadirGrupoClick() {
  TDataMod& dm = *DataMod;
  GuardarEdiciones();
  // The dialog writes groups, lines and subject names: the window's views of them wait.
  std::initializer_list<Tabla*> vistas = {&dm.TablaGrup, &dm.TablaAsig, &dm.TablaAsigEstruct, &dm.TablaNomAsg};
  for (Tabla* t : vistas) t->DeshabilitarControles();
  {
    TFormAnadirGrupo dialogo(this);
    TraducirForm(&dialogo);
    EjecutarModal(dialogo);
  }
  for (Tabla* t : vistas) t->HabilitarControles();
  ModificacionDatos = 1;
  AltasBajas = TablasModificadas = 1;
  LeerTablaNomAsg();
  dm.TablaAsig.EstablecerIndice("N");
  LeerTablaAsig();
  LeerTablaGrup();
  if (TablaEdicion == &dm.TablaAsigEstruct) {
    dm.TablaAsigEstruct.Abrir();
    FiltrarLineasEntidad();
  }
}

// --------------------------------------------------------------------- before a post

// Every post marks the data set changed; on the teachers' page the teacher's department is
// made sure of: none becomes "-", and a new one joins the departments table.
void TMarcoDatos::DataSourcesUpdateData(Tabla& tabla) {
  TDataMod& dm = *DataMod;
  if (dm.CargandoTablas) return;
  if (TablaEdicion && TablaEdicion->Modificado()) {
    ModificacionDatos = 1;
    TablasModificadas = 1;
  }
  if (PageControl->currentWidget() != TabProfes || &tabla != &dm.TablaProf) return;
  if (tabla.Campo("ABREV").Texto() == "*") return;  // the open teacher is no teacher
  std::string departamento = SinBlancos(tabla.Campo("DEPART").Texto());
  if (departamento.empty()) {
    departamento = "-";
    tabla.Campo("DEPART").PonerTexto(departamento);
  }
  AsegurarDepartamento(departamento);
}

// ------------------------------------------------------------------------- error list height

// The user moving the splitter: while findings are listed, the list is not dragged out of
// sight.
void TMarcoDatos::SplitErroresResize() {
  const int alto = height();
  if (HayErrores && PosicionSplitErrores() > alto - 50) PonerPosicionSplitErrores(alto - 150);
}

void TMarcoDatos::FormResize() {
  if (MarcoDatos != this) return;
  const int alto = height();
  if (HayErrores) {
    if (PosicionSplitErrores() > alto - 50) PonerPosicionSplitErrores(alto - 150);
  } else {
    PonerPosicionSplitErrores(alto);
  }
}

// ------------------------------------------------------------------- navigators' search

bool TMarcoDatos::BuscarProfesor() {
  return BuscarEnLista(this, "wwSearchDialogProf", DataMod->TablaProf,
                       {{"ABREV", Traduce("SAbrev", "Abrev")}, {"NOMBRE", Traduce("SNombre", "Nombre")}},
                       TituloLista("Prof"));
}

bool TMarcoDatos::BuscarConexion() {
  return BuscarEnLista(this, "wwSearchDialogConex", DataMod->TablaConex, {{"ABREV", Traduce("SConex", "Conex")}},
                       TituloLista("Conex"));
}

// After the connection search the grid's cursor stands in the building column, as after a
// page's set-up.
void TMarcoDatos::wwNavButton42Click() {
  if (!RejillaEdicion || !RejillaEdicion->Modelo() || !RejillaEdicion->Modelo()->TablaDatos().Activa()) return;
  for (const ColumnaRejilla& c : RejillaEdicion->Modelo()->Columnas())
    if (IgualesSinMayusculas(c.Campo, "EDIFICIO")) return RejillaEdicion->PonerColumnaActual(c.Campo);
}

// The record panels offer no filter; a window not yet set up sets its page up now.
void TMarcoDatos::Draw3D1Enter() {
  PonerComando("MFiltro", false);
  if (!RejillaEdicion) PageControlChange();
}
