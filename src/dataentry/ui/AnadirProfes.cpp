/*
 * Builds the add dialogs. TFormAnadirEntidades puts the block pattern on the left and, on the
 * right, the explanation, a navigator and a grid over the scratch table of its kind, with OK and
 * Cancel below. A subclass constructor runs the base constructor, adds its own pattern fields with
 * AnadirCampo, then calls Terminar, which adds the prefixes and everything bound to the scratch
 * table. "Añadir este bloque" hands Bloque() to AnadirBloqueAltas, which fills the scratch table.
 * OK hands the scratch rows to EscribirAltas and closes with result 1. The teachers dialog adds a
 * department combo, a department lookup column and a hook run before each scratch row is saved.
 */
#include "dataentry/ui/AnadirProfes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dataentry/TablasDatos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

namespace {

// Teachers use TablaProfTemp; every other kind falls to TablaAulaTemp.
Tabla& Temporal(TipoAltas tipo) {
  return tipo == TipoAltas::Profesores ? DataMod->TablaProfTemp : DataMod->TablaAulaTemp;
}

}  // namespace

// ------------------------------------------------------------------------- shared design

TFormAnadirEntidades::TFormAnadirEntidades(QWidget* owner, TipoAltas tipo) : QDialog(owner), tipo_(tipo) {
  // Only the frame of the dialog is built here. The pattern's fields go in later, row by row,
  // through campos_, so a subclass's own fields sit above the prefixes that Terminar adds.
  capas_ = new QVBoxLayout(this);
  cuerpo_ = new QHBoxLayout;
  capas_->addLayout(cuerpo_, 1);
  PanelBloque = Nombrado(new QFrame(this), "PanelBloque");
  PanelBloque->setFrameShape(QFrame::StyledPanel);
  // Maximum horizontal policy keeps the pattern panel to its needed width, so the grid on the
  // right takes the stretch (factor 1).
  PanelBloque->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto* izquierda = new QVBoxLayout(PanelBloque);
  campos_ = new QFormLayout;
  izquierda->addLayout(campos_);
  izquierda->addStretch(1);
  cuerpo_->addWidget(PanelBloque);
  // Created here but not laid out: each kind places it with its own label through AnadirCampo. The
  // range 1 to 99 means a block from the spin box always asks for at least one row.
  EdNumProf = Nombrado(new QSpinBox(PanelBloque), "EdNumProf");
  EdNumProf->setRange(1, 99);
  EdNumProf->setValue(5);
}

// The label is named `etiqueta` and made the buddy of the field, so a mnemonic in `texto` focuses
// the field. The text is Windows-1252 and is converted for display.
void TFormAnadirEntidades::AnadirCampo(const char* etiqueta, const char* texto, QWidget* campo) {
  auto* l = Nombrado(new QLabel(DesdeCp1252(texto), PanelBloque), etiqueta);
  l->setBuddy(campo);
  campos_->addRow(l, campo);
}

// Must run once, after the kind's own fields, because it creates BOK and the grid that the rest of
// the dialog connects to. `abrev` and `nombre` are the initial prefixes of the pattern.
void TFormAnadirEntidades::Terminar(const char* rejilla, const char* explica, const char* abrev,
                                    const std::string& nombre) {
  EdAbrevEmpieza = Nombrado(new QLineEdit(abrev, PanelBloque), "EdAbrevEmpieza");
  EdNombreEmpieza = Nombrado(new QLineEdit(DesdeCp1252(nombre), PanelBloque), "EdNombreEmpieza");
  AnadirCampo("LAbrevEmpieza", "Abreviatura empieza con:", EdAbrevEmpieza);
  AnadirCampo("LNombreEmpieza", "Nombre empieza con:", EdNombreEmpieza);
  BAnadirBloque = Nombrado(new QPushButton(QString::fromUtf8("Añadir este bloque"), PanelBloque), "BAnadirBloque");
  // Not auto-default, so Enter in a pattern field does not fire a block.
  BAnadirBloque->setAutoDefault(false);
  campos_->addRow(BAnadirBloque);
  connect(BAnadirBloque, &QPushButton::clicked, this, &TFormAnadirEntidades::BAnadirBloqueClick);

  auto* derecha = new QVBoxLayout;
  cuerpo_->addLayout(derecha, 1);
  LExplica = Nombrado(new QLabel(DesdeCp1252(explica), this), "LExplica");
  LExplica->setWordWrap(true);
  derecha->addWidget(LExplica);
  Tabla& temporal = Temporal(tipo_);
  wwDBNavigator1 = new NavegadorDatos(this, "wwDBNavigator1", temporal,
                                      {BotonNavegador::Primero, BotonNavegador::Anterior, BotonNavegador::Siguiente,
                                       BotonNavegador::Ultimo, BotonNavegador::Insertar, BotonNavegador::Borrar});
  derecha->addWidget(wwDBNavigator1);
  Rejilla = new RejillaDatos(this, rejilla);
  // Grid and navigator share the same scratch table, so rows the block adds show at once in the
  // grid.
  Rejilla->Enlazar(new ModeloTabla(temporal, Rejilla));
  derecha->addWidget(Rejilla, 1);
  // The final true argument is passed through to BotonesOkCancelar; the buttons are created there
  // and assigned to BOK and BCancelar before the connection below.
  BotonesOkCancelar(*this, capas_, BOK, BCancelar, true);
  resize(900, 520);
  connect(BOK, &QPushButton::clicked, this, &TFormAnadirEntidades::BOKClick);
}

// Reads the three shared pattern values as they stand; the texts are converted back to
// Windows-1252 for the tables.
BloqueAltas TFormAnadirEntidades::Bloque() const {
  BloqueAltas b;
  b.Numero = EdNumProf->value();
  b.Abrev = ACp1252(EdAbrevEmpieza->text());
  b.Nombre = ACp1252(EdNombreEmpieza->text());
  return b;
}

void TFormAnadirEntidades::BAnadirBloqueClick() {
  // The scratch table goes through GuardarEdiciones first, before the block is generated from it.
  GuardarEdiciones(&Temporal(tipo_));
  const BloqueAltas b = Bloque();
  // Numero comes from the spin box, which cannot go below 1; this guard covers a Bloque override
  // that returns less.
  if (b.Numero < 1) return;
  const int anadidas = AnadirBloqueAltas(tipo_, b);
  // Fewer rows than asked means no more free abbreviations with the prefix. Example: asking for 5
  // with prefix "Pr" when only 3 are free gives the message with 3 and 5.
  if (anadidas < b.Numero)
    MensajeDlg(MensajeFormateado("SSinAbrevLibre",
                                 "No quedan abreviaturas libres que empiecen por \"%s\": se han a\xF1" "adido %d de %d.",
                                 {b.Abrev, anadidas, b.Numero}),
               TituloAtencion, IconoDialogo::Atencion);
}

// As in the block button, the scratch table goes through GuardarEdiciones before EscribirAltas
// reads it.
void TFormAnadirEntidades::BOKClick() {
  GuardarEdiciones(&Temporal(tipo_));
  const ResultadoAltas r = EscribirAltas(tipo_);
  // A list cut short by the capacity is said, not passed over in silence.
  if (r.Omitidas > 0)
    MensajeDlg(MensajeFormateado("SAltasOmitidas", "No caben m\xE1s: %d de la lista no se han a\xF1" "adido.",
                                 {r.Omitidas}),
               TituloAtencion, IconoDialogo::Atencion);
  // The dialog closes with 1 even when some rows were left out; the message above is the only sign
  // of that.
  done(1);
}

// ---------------------------------------------------------------------------- teachers

TFormAnadirProfes::TFormAnadirProfes(QWidget* owner) : TFormAnadirEntidades(owner, TipoAltas::Profesores) {
  setObjectName("FormAnadirProfes");
  setWindowTitle(QString::fromUtf8("Añadir profesores"));
  TDataMod& dm = *DataMod;
  // Opened before the combo is filled and before the grid's department column looks values up in
  // it.
  dm.TablaDepart.Abrir();
  AnadirCampo("LNumProf", "N\xFAmero de profesores:", EdNumProf);
  wwDBLookupDepartProf = Nombrado(new QComboBox(PanelBloque), "wwDBLookupDepartProf");
  wwDBLookupDepartProf->setEditable(true);
  // Editable without insertion: the user can type a department not in the list, and the typed text
  // is not added as an item.
  wwDBLookupDepartProf->setInsertPolicy(QComboBox::NoInsert);
  {
    Tabla departamentos;
    // The combo is filled from a cursor of its own on the departments table, holding field DEP.
    AbrirCursorPropio(departamentos, dm.TablaDepart, "DEP");
    for (departamentos.Primero(); !departamentos.Eof(); departamentos.Siguiente())
      wwDBLookupDepartProf->addItem(DesdeCp1252(departamentos.Campo("DEP").Texto()));
  }
  // Starts with no department and an empty text, so the prefixes Terminar sets ("Pr" and the
  // translated "Profesor") stay until the user picks or types one.
  wwDBLookupDepartProf->setCurrentIndex(-1);
  wwDBLookupDepartProf->setEditText("");
  AnadirCampo("LDepartProf", "Departamento:", wwDBLookupDepartProf);
  Terminar("DBGridProfes",
           "Se pueden a\xF1" "adir bloques de profesores utilizando el esquema de la izquierda o escribir los "
           "profesores uno a uno.",
           "Pr", Traduce("SProfe", "Profesor"));
  // Connected only after Terminar, because the handler writes EdAbrevEmpieza and EdNombreEmpieza,
  // which Terminar creates, and after the text was cleared, so that clearing did not overwrite the
  // prefixes.
  connect(wwDBLookupDepartProf, &QComboBox::editTextChanged, this, &TFormAnadirProfes::wwDBLookupDepartProfChange);

  ColumnaRejilla depart{"DEPART", Traduce("SDepartamento", "Departamento")};
  // The department column looks its values up in the departments table by DEP. The 30 given to
  // NOMBRE is that column's third value.
  depart.TablaBusqueda = &dm.TablaDepart;
  depart.CampoBusqueda = "DEP";
  Rejilla->Modelo()->PonerColumnas({{"ABREV", Traduce("SAbrevCol", "Abrev.")},
                                    {"NOMBRE", Traduce("SNombre", "Nombre"), 30},
                                    depart,
                                    {"MAXHDIA", Traduce("SMaxHorasDia", "Max~Horas D\xED" "a")},
                                    {"MINHDIA", Traduce("SMinHorasDia", "Min~Horas D\xED" "a")}});
  // Every department a teacher of the list names is in the departments table.
  dm.TablaProfTemp.AntesDeGrabar = [](Tabla& t) { AsegurarDepartamento(t.Campo("DEPART").Texto()); };
  // Runs last, once the hook and the grid's columns are in place.
  PrepararAltas(TipoAltas::Profesores);
}

// Clears the hook set in the constructor, so saving a row of the scratch table after the dialog is
// gone no longer calls AsegurarDepartamento.
TFormAnadirProfes::~TFormAnadirProfes() { DataMod->TablaProfTemp.AntesDeGrabar = nullptr; }

// Each change of the department text rebuilds both prefixes from it. Example: "Matemáticas" gives
// the abbreviation prefix "Ma" and the name prefix "Profesor Matemáticas"; an empty text gives ""
// and "Profesor " with its trailing space.
void TFormAnadirProfes::wwDBLookupDepartProfChange() {
  const QString departamento = wwDBLookupDepartProf->currentText();
  EdAbrevEmpieza->setText(departamento.left(2));
  EdNombreEmpieza->setText(DesdeCp1252(Traduce("SProfe", "Profesor")) + " " + departamento);
}

// Adds the department as typed or chosen in the combo, converted to Windows-1252; an empty combo
// gives an empty department.
BloqueAltas TFormAnadirProfes::Bloque() const {
  BloqueAltas b = TFormAnadirEntidades::Bloque();
  b.Departamento = ACp1252(wwDBLookupDepartProf->currentText());
  return b;
}
