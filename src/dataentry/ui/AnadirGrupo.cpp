/*
 * Builds the dialog that creates a group from a template. Picking a template fills the
 * level/course combo from TablaNivCurPl. The turn, group letter, level and course then give a
 * default abbreviation. Each abbreviation change makes alta_ recompute the subjects, with the
 * optional ones listed on the left and the group's lines edited in TablaAsigTemp in the middle.
 * The arrows move subjects through alta_, and the create button hands the five texts to
 * alta_.CrearGrupo. On the right, the dialog's own cursor TablaGrup2 lists the groups; moving
 * along it loads a group's fields, except while cargando_ is raised.
 */
#include "dataentry/ui/AnadirGrupo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataentry/Plantillas.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/ui/RejillasLineas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

namespace {

// A bold section heading whose text is converted from Windows-1252.
QLabel* Titulo(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = Nombrado(new QLabel(DesdeCp1252(texto), padre), nombre);
  l->setStyleSheet("font-weight: bold;");
  return l;
}

// An arrow button at least 36 pixels wide, so the four arrow buttons never shrink below that.
QToolButton* Flecha(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = Nombrado(new QToolButton(padre), nombre);
  b->setText(texto);
  b->setMinimumWidth(36);
  return b;
}

}  // namespace

TFormAnadirGrupo::TFormAnadirGrupo(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAnadirGrupo");
  setWindowTitle(QString::fromUtf8("Añadir grupo"));
  TDataMod& dm = *DataMod;
  auto* capas = new QVBoxLayout(this);

  // Top band: template, level and course, turn, group, abbreviation and the two buttons.
  auto* banda = new QHBoxLayout;
  capas->addLayout(banda);
  // Each label becomes the buddy of its field, so the label's mnemonic focuses that field. The
  // label and field go into the top band in call order, and the label is returned so a caller can
  // keep it.
  auto etiquetado = [&](const char* nombre, const char* texto, QWidget* campo) {
    auto* l = Nombrado(new QLabel(DesdeCp1252(texto), this), nombre);
    l->setBuddy(campo);
    banda->addWidget(l);
    banda->addWidget(campo);
    return l;
  };
  cbPlantillas = Nombrado(new QComboBox(this), "cbPlantillas");
  LPlantillaActual = etiquetado("LPlantillaActual", "Plantilla actual:", cbPlantillas);
  wwDBLookupComboNivCur = Nombrado(new QComboBox(this), "wwDBLookupComboNivCur");
  wwDBLookupComboNivCur->setMinimumContentsLength(8);
  etiquetado("LNivelCurso", "Nivel/Curso:", wwDBLookupComboNivCur);
  // Shows "----" only until the call to cbPlantillasChange at the end of the constructor writes
  // the level and course.
  lnivelcur = Nombrado(new QLabel("----", this), "lnivelcur");
  lnivelcur->setProperty("textoVariable", true);
  banda->addWidget(lnivelcur);
  EdTurno = Nombrado(new QLineEdit(this), "EdTurno");
  // The turn and the group letter take one character each; the abbreviation takes up to ten.
  EdTurno->setMaxLength(1);
  EdTurno->setMaximumWidth(30);
  etiquetado("LTurno", "Turno:", EdTurno);
  EdGrupo = Nombrado(new QLineEdit(this), "EdGrupo");
  EdGrupo->setMaxLength(1);
  EdGrupo->setMaximumWidth(30);
  etiquetado("LGrupo", "Grupo:", EdGrupo);
  EdAbrev = Nombrado(new QLineEdit(this), "EdAbrev");
  EdAbrev->setMaxLength(10);
  EdAbrev->setMaximumWidth(100);
  etiquetado("LAbrev", "Abreviatura:", EdAbrev);
  banda->addStretch(1);
  BCrearGrupo = Nombrado(new QPushButton("3 - Crear grupo", this), "BCrearGrupo");
  // With auto-default off, pressing Enter in one of the line edits does not trigger either button.
  BCrearGrupo->setAutoDefault(false);
  BSalir = Nombrado(new QPushButton("&Salir", this), "BSalir");
  BSalir->setAutoDefault(false);
  banda->addWidget(BCrearGrupo);
  banda->addWidget(BSalir);
  LExplica = Nombrado(new QLabel(QString::fromUtf8(
                                     "1-Seleccione plantilla y Nivel/Curso      2-Escriba turno(opcional) grupo y "
                                     "abrev. Se mostrarán las asig optativas a la izquierda y las comunes a la "
                                     "derecha. Ahora puede añadir las asig. optativas. 3-Pulse crear grupo"),
                                 this),
                      "LExplica");
  LExplica->setWordWrap(true);
  capas->addWidget(LExplica);

  auto* listas = new QGridLayout;
  capas->addLayout(listas, 1);
  // Left: the optional subjects and the arrows that move them.
  listas->addWidget(Titulo(this, "LOptativas", "Optativas"), 0, 0);
  SGOptativas = Nombrado(new QTableWidget(0, 2, this), "SGOptativas");
  SGOptativas->horizontalHeader()->hide();
  SGOptativas->verticalHeader()->hide();
  SGOptativas->setColumnWidth(0, 52);
  SGOptativas->setColumnWidth(1, 180);
  SGOptativas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGOptativas->setSelectionBehavior(QAbstractItemView::SelectRows);
  SGOptativas->setSelectionMode(QAbstractItemView::SingleSelection);
  SGOptativas->setMinimumWidth(240);
  listas->addWidget(SGOptativas, 1, 0);
  auto* flechas = new QVBoxLayout;
  flechas->addStretch(1);
  SBDer = Flecha(this, "SBDer", ">");
  SBDerTodo = Flecha(this, "SBDerTodo", ">>");
  SBIzq = Flecha(this, "SBIzq", "<");
  SIzqTodo = Flecha(this, "SIzqTodo", "<<");
  for (QToolButton* b : {SBDer, SBDerTodo, SBIzq, SIzqTodo}) flechas->addWidget(b);
  flechas->addStretch(1);
  listas->addLayout(flechas, 1, 1);
  // Middle: the group's subject lines.
  listas->addWidget(Titulo(this, "LAsigGrupo", "Asignaturas del grupo"), 0, 2);
  auto* medio = new QVBoxLayout;
  // The temporary lines table is opened before the navigator and the grid model are bound to it.
  Tabla& temporal = dm.TablaAsigTemp;
  temporal.Abrir();
  wwDBNavigator1 = new NavegadorDatos(this, "wwDBNavigator1", temporal,
                                      {BotonNavegador::Primero, BotonNavegador::Anterior, BotonNavegador::Siguiente,
                                       BotonNavegador::Ultimo, BotonNavegador::Insertar, BotonNavegador::Borrar});
  medio->addWidget(wwDBNavigator1);
  DBGridAsigGrup = new RejillaDatos(this, "DBGridAsigGrup");
  DBGridAsigGrup->Enlazar(new ModeloTabla(temporal, DBGridAsigGrup));
  DBGridAsigGrup->setItemDelegate(new DelegadoLineas(DBGridAsigGrup));  // '"' types the half-hour sign
  medio->addWidget(DBGridAsigGrup, 1);
  listas->addLayout(medio, 1, 2);
  // Right: every group of the data set.
  listas->addWidget(Titulo(this, "LGruposCreados", "Grupos creados"), 0, 3);
  auto* derecha = new QVBoxLayout;
  AbrirCursorPropio(TablaGrup2, dm.TablaGrup, "N");
  TablaGrup2.Nombre = "TablaGrup2";
  // Before a group row is deleted through this cursor, alta_.BorrarGrupo is handed the cursor
  // while that row is still current.
  TablaGrup2.AntesDeBorrar = [this](Tabla& t) { alta_.BorrarGrupo(t); };
  wwDBNavigator2 = new NavegadorDatos(this, "wwDBNavigator2", TablaGrup2,
                                      {BotonNavegador::Primero, BotonNavegador::Anterior, BotonNavegador::Siguiente,
                                       BotonNavegador::Ultimo, BotonNavegador::Borrar});
  derecha->addWidget(wwDBNavigator2);
  wwDBGridGrupos = new RejillaDatos(this, "wwDBGridGrupos");
  wwDBGridGrupos->Enlazar(new ModeloTabla(TablaGrup2, wwDBGridGrupos));
  // Groups are only chosen in this grid, never typed into; TraducirTitulos also marks their
  // columns read-only.
  wwDBGridGrupos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wwDBGridGrupos->setSelectionBehavior(QAbstractItemView::SelectRows);
  derecha->addWidget(wwDBGridGrupos, 1);
  listas->addLayout(derecha, 1, 3);
  // The lines column and the groups column share the extra width equally; the optional list and
  // the arrows keep their sizes.
  listas->setColumnStretch(2, 3);
  listas->setColumnStretch(3, 3);
  resize(1000, 560);

  // activated is emitted only for a choice the user makes, not for setCurrentIndex, which is why
  // the constructor calls cbPlantillasChange itself.
  connect(cbPlantillas, &QComboBox::activated, this, &TFormAnadirGrupo::cbPlantillasChange);
  connect(wwDBLookupComboNivCur, &QComboBox::activated, this, &TFormAnadirGrupo::wwDBLookupComboNivCurChange);
  // textChanged is emitted for setText too, so the handlers that set these texts block the signals
  // first.
  connect(EdGrupo, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdGrupoChange);
  connect(EdAbrev, &QLineEdit::textChanged, this, &TFormAnadirGrupo::EdAbrevChange);
  connect(SBDer, &QToolButton::clicked, this, &TFormAnadirGrupo::SBDerClick);
  connect(SBDerTodo, &QToolButton::clicked, this, &TFormAnadirGrupo::SBDerTodoClick);
  connect(SBIzq, &QToolButton::clicked, this, &TFormAnadirGrupo::SBIzqClick);
  connect(SIzqTodo, &QToolButton::clicked, this, &TFormAnadirGrupo::SIzqTodoClick);
  connect(BCrearGrupo, &QPushButton::clicked, this, &TFormAnadirGrupo::BCrearGrupoClick);
  // Salir closes the dialog with the result code 2.
  connect(BSalir, &QPushButton::clicked, this, [this] { done(2); });
  // Position changes of the groups cursor reload the edit fields, except while cargando_ is raised
  // during a template load or a group creation.
  suscripcion_ = TablaGrup2.Suscribir([this](CambioTabla c) {
    if (c == CambioTabla::Posicion && !cargando_) wwDBGridGruposRowChanged();
  });

  // The templates, the one to open first, and its levels and courses.
  for (const std::string& nombre : ListarPlantillas()) cbPlantillas->addItem(DesdeCp1252(nombre));
  // When the initial template is not among the listed names, findText returns -1 and the combo is
  // left with no current item.
  cbPlantillas->setCurrentIndex(cbPlantillas->findText(DesdeCp1252(PlantillaInicial(ListarPlantillas()))));
  cbPlantillasChange();
  FormCreate();
}

// Removing the subscription and the AntesDeBorrar hook drops the two callbacks that capture this,
// before the cursor member itself is destroyed.
TFormAnadirGrupo::~TFormAnadirGrupo() {
  TablaGrup2.Desuscribir(suscripcion_);
  // The views of the dialog's own cursor go before it.
  delete wwDBGridGrupos;
  delete wwDBNavigator2;
  TablaGrup2.AntesDeBorrar = nullptr;
}

void TFormAnadirGrupo::FormCreate() {
  TraducirTitulos();
  // The row a first group leaves (its number as abbreviation) is no group to keep.
  Tabla& grupos = DataMod->TablaGrup;
  grupos.Abrir();
  if (grupos.NumeroRegistros() == 1) {
    grupos.Primero();
    if (grupos.Campo("ABREV").Texto() == "10") grupos.Borrar();
  }
  // The working lists start empty, so the optional-subjects table shows no rows.
  alta_.VaciarListas();
  MostrarOptativas();
}

void TFormAnadirGrupo::TraducirTitulos() {
  TDataMod& dm = *DataMod;
  // The subject and teacher cells look up their text by ABREV in the subject and teacher name
  // lists, and show both the abbreviation and the name. SESI is given a width of 14 characters.
  ColumnaRejilla asig{"ASIG", Traduce("SAsig", "Asig.")}, prof{"PROF", Traduce("SProf", "Prof.")};
  asig.TablaBusqueda = &dm.TablaNomAsgList;
  asig.CampoBusqueda = "ABREV";
  asig.CamposMostrados = {"ABREV", "NOMBRE"};
  prof.TablaBusqueda = &dm.TablaProfList;
  prof.CampoBusqueda = "ABREV";
  prof.CamposMostrados = {"ABREV", "NOMBRE"};
  DBGridAsigGrup->Modelo()->PonerColumnas(
      {asig, prof, {"NHORAS", Traduce("SNHor", "N\xBA~Hor")}, {"SESI", Traduce("SSesiones", "Sesiones"), 14}});
  std::vector<ColumnaRejilla> grupos = {{"ABREV", Traduce("SAbrev", "Abrev")},
                                        {"TURNO", Traduce("STurnoAbrev", "T")},
                                        {"NIVEL", Traduce("SNivel", "Nivel")},
                                        {"CURSO", Traduce("SCurso", "Curso")},
                                        {"GRUPO", Traduce("SGrupo", "Grupo")}};
  for (ColumnaRejilla& c : grupos) c.SoloLectura = true;
  wwDBGridGrupos->Modelo()->PonerColumnas(grupos);
}

// ------------------------------------------------------------------ template, level, group

void TFormAnadirGrupo::cbPlantillasChange() {
  // cargando_ is raised while the combo is refilled, so the groups cursor's position handler stays
  // quiet.
  cargando_ = true;
  wwDBLookupComboNivCur->clear();
  // When the template does not open, the combo stays empty with index -1. The label then shows
  // whatever NivelElegido and CursoElegido find in TablaNivCurPl.
  if (AbrirPlantilla(ACp1252(cbPlantillas->currentText()))) {
    Tabla& nivcur = DataMod->TablaNivCurPl;
    // Controls are disabled during the walk, so views bound to the table do not follow each row.
    // The table then returns to its first row, which matches index 0 chosen at the next step.
    nivcur.DeshabilitarControles();
    for (nivcur.Primero(); !nivcur.Eof(); nivcur.Siguiente())
      wwDBLookupComboNivCur->addItem(DesdeCp1252(nivcur.Campo("NIVCUR").Texto()));
    nivcur.Primero();
    nivcur.HabilitarControles();
  }
  wwDBLookupComboNivCur->setCurrentIndex(wwDBLookupComboNivCur->count() > 0 ? 0 : -1);
  cargando_ = false;
  // A change of template empties the optional and group lists that belonged to the previous one.
  alta_.VaciarListas();
  MostrarOptativas();
  lnivelcur->setText(DesdeCp1252(NivelElegido() + " " + CursoElegido()));
}

// The current row's NIVEL, which follows the combo through BuscarClave, or empty when the table is
// closed or has no rows; CursoElegido works the same way for CURSO.
std::string TFormAnadirGrupo::NivelElegido() const {
  Tabla& t = DataMod->TablaNivCurPl;
  return t.Activa() && !t.Vacia() ? t.Campo("NIVEL").Texto() : "";
}

std::string TFormAnadirGrupo::CursoElegido() const {
  Tabla& t = DataMod->TablaNivCurPl;
  return t.Activa() && !t.Vacia() ? t.Campo("CURSO").Texto() : "";
}

void TFormAnadirGrupo::wwDBLookupComboNivCurChange() {
  Tabla& t = DataMod->TablaNivCurPl;
  // The combo text is looked up as the table's key, and the matching row becomes current. The
  // label and the default abbreviation are then recomputed from that row.
  if (t.Activa()) t.BuscarClave({ACp1252(wwDBLookupComboNivCur->currentText())});
  lnivelcur->setText(DesdeCp1252(NivelElegido() + " " + CursoElegido()));
  EdGrupoChange();
}

// The default abbreviation follows the level, course and group letter (the turn too, when
// one of those changes); it replaces what was typed.
void TFormAnadirGrupo::EdGrupoChange() {
  const std::string abrev =
      AbreviaturaGrupo(ACp1252(EdTurno->text()), NivelElegido(), CursoElegido(), ACp1252(EdGrupo->text()));
  {
    // With EdAbrev's signals blocked, setText does not re-enter EdAbrevChange, which is then
    // called exactly once below.
    QSignalBlocker bloqueo(EdAbrev);
    EdAbrev->setText(DesdeCp1252(abrev));
  }
  EdAbrevChange();
}

void TFormAnadirGrupo::EdAbrevChange() {
  // The level and course are stored joined with no separator between them.
  alta_.AbrevGrupoActual = ACp1252(EdAbrev->text());
  alta_.NivCurActual = NivelElegido() + CursoElegido();
  MostrarAsignaturas();
}

void TFormAnadirGrupo::MostrarAsignaturas() {
  // alta_ receives the combo's NIVCUR text, not the joined level and course.
  alta_.MostrarAsignaturas(ACp1252(wwDBLookupComboNivCur->currentText()));
  MostrarOptativas();
}

void TFormAnadirGrupo::MostrarOptativas() {
  // Rows are rebuilt from alta_.Optativas each time, and setItem replaces any item already in a
  // cell. With an empty list there are no rows and no current cell.
  SGOptativas->setRowCount(static_cast<int>(alta_.Optativas.size()));
  for (size_t i = 0; i < alta_.Optativas.size(); ++i) {
    const int fila = static_cast<int>(i);
    SGOptativas->setItem(fila, 0, new QTableWidgetItem(DesdeCp1252(alta_.Optativas[i].Abrev)));
    SGOptativas->setItem(fila, 1, new QTableWidgetItem(DesdeCp1252(alta_.Optativas[i].Nombre)));
  }
  if (!alta_.Optativas.empty()) SGOptativas->setCurrentCell(0, 0);
}

// A group chosen in "Grupos creados": its turn, letter and abbreviation, its lines and what
// its course offers besides.
void TFormAnadirGrupo::wwDBGridGruposRowChanged() {
  if (!TablaGrup2.Activa() || TablaGrup2.Vacia()) return;
  // Each edit is blocked while it is filled, so these texts do not run EdGrupoChange and overwrite
  // the group's abbreviation with a default. The level/course combo is left where it was.
  for (auto [edit, campo] : {std::pair{EdTurno, "TURNO"}, {EdGrupo, "GRUPO"}, {EdAbrev, "ABREV"}}) {
    QSignalBlocker bloqueo(edit);
    edit->setText(DesdeCp1252(TablaGrup2.Campo(campo).Texto()));
  }
  alta_.AbrevGrupoActual = TablaGrup2.Campo("ABREV").Texto();
  MostrarAsignaturas();
}

// ---------------------------------------------------------------------------- the lists

void TFormAnadirGrupo::SBDerClick() {
  // Without a selected optional subject nothing happens.
  const int fila = SGOptativas->currentRow();
  if (fila < 0) return;
  // Every handler that changes the lists first runs GuardarEdiciones on the temporary lines table,
  // and only then calls alta_.
  GuardarEdiciones(&DataMod->TablaAsigTemp);
  if (!alta_.PasarAlGrupo(static_cast<size_t>(fila))) return;
  MostrarOptativas();
  // Keeps the selection on the same row, or on the last row when the last one was moved. For
  // example, moving row 2 of 3 leaves 2 rows and selects min(2, 1) = 1.
  SGOptativas->setCurrentCell(std::min(fila, SGOptativas->rowCount() - 1), 0);
}

void TFormAnadirGrupo::SBDerTodoClick() {
  GuardarEdiciones(&DataMod->TablaAsigTemp);
  alta_.PasarTodasAlGrupo();
  MostrarOptativas();
}

void TFormAnadirGrupo::SBIzqClick() {
  GuardarEdiciones(&DataMod->TablaAsigTemp);
  // The left list is redrawn only when QuitarDelGrupo returns true.
  if (alta_.QuitarDelGrupo()) MostrarOptativas();
}

void TFormAnadirGrupo::SIzqTodoClick() {
  GuardarEdiciones(&DataMod->TablaAsigTemp);
  alta_.QuitarTodasDelGrupo();
  MostrarOptativas();
}

void TFormAnadirGrupo::BCrearGrupoClick() {
  GuardarEdiciones(&DataMod->TablaAsigTemp);
  // The group's data are, in order, the turn, level, course, group letter and abbreviation.
  DatosGrupo g{ACp1252(EdTurno->text()), NivelElegido(), CursoElegido(), ACp1252(EdGrupo->text()),
               ACp1252(EdAbrev->text())};
  // The cursor's bookmark is taken before creation. After the refresh the cursor goes back to the
  // same row, with cargando_ raised so those moves do not reload the edit fields.
  cargando_ = true;
  const uint32_t marca = TablaGrup2.Marcador();
  const bool hecho = alta_.CrearGrupo(g);
  TablaGrup2.Refrescar();
  TablaGrup2.IrAMarcador(marca);
  cargando_ = false;
  // A group cut short for want of room is said, not passed over in silence.
  if (!hecho)
    MensajeDlg(Traduce("SSinHuecoGrupo", "No caben m\xE1s grupos, l\xEDneas o asignaturas: el grupo no se ha completado."),
               TituloAtencion, IconoDialogo::Atencion);
}
