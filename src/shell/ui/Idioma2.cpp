/*
 * Chooses the program's language and edits the current language file section by section. One combo
 * lists the languages found in the program folder, another the sections of the current file, and
 * the table shows the key and text of each line of the chosen section. The shown lines are written
 * back by GuardarTextosIdioma before the section changes, before the language changes and on
 * Salir. That call also translates this dialog and the other open windows again. The global
 * SeccionActual names the shown section and must still hold the old name when the edits are saved.
 * Recuperar brings one line back from the language's copy file.
 */
#include "shell/ui/Idioma2.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dataentry/ui/Datos.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Ini.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TraduccionQt.h"
#include "shell/Configuracion.h"
#include "shell/Idiomas.h"
#include "shell/ui/Main.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

TFormCambioIdioma2* FormCambioIdioma2 = nullptr;
// Set when a section is chosen and used for both saving and restoring lines.
std::string SeccionActual;

namespace {

}  // namespace

TFormCambioIdioma2::TFormCambioIdioma2(QWidget* owner) : QDialog(owner) {
  setObjectName("FormCambioIdioma2");
  setWindowTitle("Cambio de idioma");
  setSizeGripEnabled(true);
  auto* capa = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout();
  LIdiomaActual = Etiqueta(this, "LIdiomaActual", "Idioma actual: ");
  labIdioma = EtiquetaVariable(this, "labIdioma");
  QFont negrita = labIdioma->font();
  negrita.setBold(true);
  labIdioma->setFont(negrita);
  LParaCambiar = Etiqueta(this, "LParaCambiar", "Para cambiar a otro idioma, despliege la siguiente lista:");
  ComboBoxIdiomas = new QComboBox(this);
  ComboBoxIdiomas->setObjectName("ComboBoxIdiomas");
  ComboBoxIdiomas->setMinimumWidth(200);
  LSelecSeccion = Etiqueta(this, "LSelecSeccion", "Seleccione la seccion (pantalla) cuyos textos quiere cambiar:");
  ComboBoxSecciones = new QComboBox(this);
  ComboBoxSecciones->setObjectName("ComboBoxSecciones");
  // Being editable lets a section name be typed, but NoInsert keeps typed names out of the list.
  ComboBoxSecciones->setEditable(true);
  ComboBoxSecciones->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxSecciones->setMinimumWidth(200);
  rejilla->addWidget(LIdiomaActual, 0, 0);
  rejilla->addWidget(labIdioma, 0, 1);
  rejilla->addWidget(LParaCambiar, 1, 0);
  rejilla->addWidget(ComboBoxIdiomas, 1, 1);
  rejilla->addWidget(LSelecSeccion, 2, 0);
  rejilla->addWidget(ComboBoxSecciones, 2, 1);
  rejilla->setColumnStretch(2, 1);
  capa->addLayout(rejilla);

  // Column 0 holds the key, made read-only when filled, and column 1 holds the editable text.
  ValueListEditor1 = new QTableWidget(0, 2, this);
  ValueListEditor1->setObjectName("ValueListEditor1");
  ValueListEditor1->setColumnWidth(0, 160);
  ValueListEditor1->setColumnWidth(1, 496);
  ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
  ValueListEditor1->verticalHeader()->hide();
  ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
  capa->addWidget(ValueListEditor1, 1);

  auto* botones = new QHBoxLayout();
  BRecuperar = new QPushButton(QString::fromUtf8("&Recuperar línea"), this);
  BRecuperar->setObjectName("BRecuperar");
  BSalir = new QPushButton("&Salir", this);
  BSalir->setObjectName("BSalir");
  botones->addWidget(BRecuperar);
  botones->addStretch(1);
  botones->addWidget(BSalir);
  capa->addLayout(botones);
  resize(760, 520);

  PonerTitulosColumnas();
  // textActivated fires only on the user's choice, so filling the combos in code never saves or
  // reloads.
  connect(ComboBoxSecciones, &QComboBox::textActivated, this, [this] { ComboBoxSeccionesChange(); });
  connect(ComboBoxIdiomas, &QComboBox::textActivated, this, [this] { ComboBoxIdiomasChange(); });
  connect(BRecuperar, &QPushButton::clicked, this, [this] { BRecuperarClick(); });
  connect(BSalir, &QPushButton::clicked, this, [this] { BSalirClick(); });
  FormCreate();
}

void TFormCambioIdioma2::PonerTitulosColumnas() {
  ValueListEditor1->setHorizontalHeaderLabels(
      {DesdeCp1252(Traduce("SElemento", "Elemento")), DesdeCp1252(Traduce("STexto", "Texto"))});
}

void TFormCambioIdioma2::LlenarSecciones() {
  // The section list is rebuilt for the current language with none chosen, so a section of the
  // previous file is not shown as current.
  QSignalBlocker bloqueo(ComboBoxSecciones);
  ComboBoxSecciones->clear();
  for (const std::string& s : TIniFile(RutaIdiomaDe(Idioma)).ReadSections()) ComboBoxSecciones->addItem(DesdeCp1252(s));
  ComboBoxSecciones->setCurrentIndex(-1);
  ComboBoxSecciones->setEditText(QString());
}

void TFormCambioIdioma2::FormCreate() {
  LlenarSecciones();
  QSignalBlocker bloqueo(ComboBoxIdiomas);
  // Signals stay blocked until this method ends, so selecting the current language below does not
  // run ComboBoxIdiomasChange.
  for (const std::string& idioma : IdiomasDisponibles(DirPrograma)) ComboBoxIdiomas->addItem(DesdeCp1252(idioma));
  labIdioma->setText(DesdeCp1252(Idioma));
  // The current language is matched without regard to case; if none matches, the index is -1 and
  // no entry is selected.
  ComboBoxIdiomas->setCurrentIndex(ComboBoxIdiomas->findText(DesdeCp1252(Idioma), Qt::MatchFixedString));
}

void TFormCambioIdioma2::VaciarEditor() { ValueListEditor1->setRowCount(0); }

void TFormCambioIdioma2::ComboBoxSeccionesChange() {
  // Edits are saved while SeccionActual still names the section they came from.
  GuardarTextosIdioma();
  VaciarEditor();
  SeccionActual = ACp1252(ComboBoxSecciones->currentText());
  auto lineas = TIniFile(RutaIdiomaDe(Idioma)).ReadSectionValues(SeccionActual);
  // Keys are read-only so that each saved line keeps the key it was read under.
  ValueListEditor1->setRowCount(static_cast<int>(lineas.size()));
  for (int i = 0; i < static_cast<int>(lineas.size()); ++i) {
    auto* clave = new QTableWidgetItem(DesdeCp1252(lineas[i].first));
    clave->setFlags(clave->flags() & ~Qt::ItemIsEditable);
    ValueListEditor1->setItem(i, 0, clave);
    ValueListEditor1->setItem(i, 1, new QTableWidgetItem(DesdeCp1252(lineas[i].second)));
  }
}

void TFormCambioIdioma2::ComboBoxIdiomasChange() {
  GuardarTextosIdioma();  // pending edits go into the file of the language being left
  CerrarArchivoIdioma();
  VaciarEditor();
  // The chosen name is cut to LARGO_IDIOMA - 1 characters before it becomes the current language.
  Idioma = Recortar(ACp1252(ComboBoxIdiomas->currentText()), LARGO_IDIOMA - 1);
  labIdioma->setText(DesdeCp1252(Idioma));
  AbrirArchivoIdioma();
  InstalarTraduccionQt(CodigoIdioma(Idioma));  // the standard buttons in the same language
  LlenarSecciones();
  GuardarTextosIdioma();  // nothing to write: brings the windows to the new language
}

void TFormCambioIdioma2::BRecuperarClick() {
  int fila = ValueListEditor1->currentRow();
  // Nothing happens without a current row that has a key.
  if (fila < 0 || !ValueListEditor1->item(fila, 0)) return;
  std::string clave = ACp1252(ValueListEditor1->item(fila, 0)->text());
  // A key missing from the copy file gives an empty text. The file is changed only at the next
  // save.
  std::string texto = TIniFile(RutaCopiaIdiomaDe(Idioma)).ReadString(SeccionActual, clave, "");
  ValueListEditor1->setItem(fila, 1, new QTableWidgetItem(DesdeCp1252(texto)));
}

void TFormCambioIdioma2::BSalirClick() {
  // The wait cursor covers saving the texts and both settings files.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  GuardarTextosIdioma();
  SalvarConfiguracion(CONFIG_PROGRAMA);
  // The data set's settings are saved only while one is open.
  if (DatosAbiertos) SalvarConfiguracion(CONFIG_DATOS);
  QApplication::restoreOverrideCursor();
  reject();  // the button's result is Cancel
}

void TFormCambioIdioma2::GuardarTextosIdioma() {
  // With no lines shown, no file is opened or written, but the windows are still translated.
  if (ValueListEditor1->rowCount() > 0) {
    TIniFile archivo(RutaIdiomaDe(Idioma));
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i) {
      QTableWidgetItem* clave = ValueListEditor1->item(i, 0);
      // Rows without a key are skipped; a row without a text cell is written as empty.
      if (!clave || clave->text().isEmpty()) continue;
      QTableWidgetItem* texto = ValueListEditor1->item(i, 1);
      archivo.WriteString(SeccionActual, ACp1252(clave->text()), texto ? ACp1252(texto->text()) : std::string());
    }
  }
  TraducirForm(this);
  // The column headings are set again in the new language after TraducirForm.
  PonerTitulosColumnas();
  ValueListEditor1->viewport()->update();
  RetraducirVentanas();
}

void RetraducirVentanas() {
  if (MainForm) {
    TraducirForm(MainForm);
    MainForm->PonerTitulo();
  }
  if (MarcoDatos) {
    TraducirForm(MarcoDatos);
    MarcoDatos->TraducirMarcoDatos();
    // The solution window is translated and its reports relabelled only while a solution is in
    // memory.
    if (SolucionEnMemoria && MarcoSoluc) {
      TraducirForm(MarcoSoluc);
      MarcoSoluc->RotularInformes();
    }
    // The docked session panel speaks the new language too.
    if (FormInfoSesion) TraducirForm(FormInfoSesion);
  }
  TraducirTitulos();
  TraducirNombresDias();
  TraducirPalabras();
  // What the panel and the status line wrote of the session shown is written again in the new
  // language, not left in the old one until the next click.
  if (MarcoDatos && SolucionEnMemoria && MarcoSoluc && FormInfoSesion && FormInfoSesion->isVisible()) {
    MarcoSoluc->MostrarInfoSesion(SesionEditada, TextoEditado);
    DescribirSesion(SesionCopiada);
  }
}

void MostrarCambioIdioma(QWidget* owner) {
  // The global points to the dialog only while it runs and is reset once the dialog is freed.
  FormCambioIdioma2 = new TFormCambioIdioma2(owner);
  TraducirForm(FormCambioIdioma2);
  FormCambioIdioma2->setWindowState(Qt::WindowMaximized);
  EjecutarModal(*FormCambioIdioma2);
  delete FormCambioIdioma2;
  FormCambioIdioma2 = nullptr;
}
