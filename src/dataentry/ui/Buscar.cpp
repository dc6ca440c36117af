/*
 * The data-entry window's find and replace box. Each button first asks RejillaDeDatos for the
 * grid, table and current field of the page shown, and does nothing when there is none. The search
 * and replace texts and the three options go, through Opciones, to the functions of
 * BuscarReemplazar, which move the table and change its fields. After a search or a replace-all
 * the grid's current column is set back to the field, so the found cell is the one shown. One
 * instance is reachable through FormBuscar, and closing only hides it.
 */
#include "dataentry/ui/Buscar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dataentry/BuscarReemplazar.h"
#include "dataentry/ui/Datos.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"

// Points to the live window: set by each constructor, cleared by the destructor only while it
// still points to that window.
TFormBuscar* FormBuscar = nullptr;

namespace {

// Converts the Windows-1252 texts of the window's captions for display.
QString Q(const char* cp1252) { return DesdeCp1252(cp1252); }

// The grid and table of the page the data-entry window shows; false on a page without a grid.
bool RejillaDeDatos(RejillaDatos*& rejilla, Tabla*& tabla, std::string& campo) {
  // False with no data-entry window, or when that window has no edit grid or no edit table.
  if (!MarcoDatos || !MarcoDatos->RejillaEdicion || !MarcoDatos->TablaEdicion) return false;
  rejilla = MarcoDatos->RejillaEdicion;
  tabla = MarcoDatos->TablaEdicion;
  // The field is the one of the grid's current column; it also fails when no column is current,
  // the table is not open or the table has no such field.
  campo = rejilla->CampoActual();
  return tabla->Activa() && !campo.empty() && tabla->ExisteCampo(campo);
}

// Maps the controls to the search options: "Hacia atrás" sets Atras, and the "Mayúsculas o
// minúsculas" box, checked at start, sets SinMayusculas.
OpcionesBusqueda Opciones(const TFormBuscar& f) {
  OpcionesBusqueda o;
  o.Atras = f.RBAtras->isChecked();
  o.PalabraCompleta = f.CBPalabraCompleta->isChecked();
  o.SinMayusculas = f.CBMayoMin->isChecked();
  return o;
}

}  // namespace

TFormBuscar::TFormBuscar(QWidget* owner) : QDialog(owner) {
  FormBuscar = this;
  setObjectName("FormBuscar");
  setWindowTitle(Q("Buscar"));
  // On top of the program's windows, without holding them.
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  auto* capas = new QHBoxLayout(this);
  // A fixed-size layout keeps the window at the size of its contents.
  capas->setSizeConstraint(QLayout::SetFixedSize);
  auto* izquierda = new QVBoxLayout;
  capas->addLayout(izquierda);
  auto* textos = new QGridLayout;
  izquierda->addLayout(textos);
  auto texto = [&](const char* etiqueta, const char* rotulo, const char* nombre, int fila) {
    auto* edicion = new QLineEdit(this);
    edicion->setObjectName(nombre);
    // Each edit box is at least 30 average characters wide in its own font.
    edicion->setMinimumWidth(edicion->fontMetrics().averageCharWidth() * 30);
    auto* l = new QLabel(Q(rotulo), this);
    l->setObjectName(etiqueta);
    // The label is the buddy of its edit box, so the "&" mnemonic in its caption moves focus to
    // the box.
    l->setBuddy(edicion);
    textos->addWidget(l, fila, 0);
    textos->addWidget(edicion, fila, 1);
    return edicion;
  };
  TextoBuscar = texto("LBuscar", "&Buscar:", "TextoBuscar", 0);
  TextoReemplazar = texto("LReemplazar", "R&eemplazar:", "TextoReemplazar", 1);
  auto* opciones = new QHBoxLayout;
  izquierda->addLayout(opciones);
  RBDireccion = new QGroupBox(Q("Direcci\xF3n"), this);
  RBDireccion->setObjectName("RBDireccion");
  auto* direccion = new QVBoxLayout(RBDireccion);
  RBAdelante = new QRadioButton(Q("Hacia &delante"), RBDireccion);
  RBAdelante->setObjectName("RBAdelante");
  RBAdelante->setChecked(true);
  RBAtras = new QRadioButton(Q("Hacia &atr\xE1s"), RBDireccion);
  RBAtras->setObjectName("RBAtras");
  direccion->addWidget(RBAdelante);
  direccion->addWidget(RBAtras);
  opciones->addWidget(RBDireccion);
  auto* casillas = new QVBoxLayout;
  CBPalabraCompleta = new QCheckBox(Q("&Palabra completa"), this);
  CBPalabraCompleta->setObjectName("CBPalabraCompleta");
  CBMayoMin = new QCheckBox(Q("&May\xFAsculas o min\xFAsculas"), this);
  CBMayoMin->setObjectName("CBMayoMin");
  CBMayoMin->setChecked(true);
  casillas->addWidget(CBPalabraCompleta);
  casillas->addWidget(CBMayoMin);
  casillas->addStretch(1);
  opciones->addLayout(casillas);

  auto* botones = new QVBoxLayout;
  capas->addLayout(botones);
  auto boton = [&](const char* nombre, const char* rotulo) {
    auto* b = new QPushButton(Q(rotulo), this);
    b->setObjectName(nombre);
    botones->addWidget(b);
    return b;
  };
  BBusca = boton("BBusca", "&Buscar");
  // The default button, so Enter in the search text runs a search.
  BBusca->setDefault(true);
  BReemplazar = boton("BReemplazar", "&Reemplazar");
  BReemplazaTodo = boton("BReemplazaTodo", "Reemplazar &todo");
  botones->addStretch(1);
  connect(BBusca, &QPushButton::clicked, this, &TFormBuscar::BBuscaClick);
  connect(BReemplazar, &QPushButton::clicked, this, &TFormBuscar::BReemplazarClick);
  connect(BReemplazaTodo, &QPushButton::clicked, this, &TFormBuscar::ReemplazaTodo0Click);
}

TFormBuscar::~TFormBuscar() {
  if (FormBuscar == this) FormBuscar = nullptr;
}

bool TFormBuscar::Coincide(const std::string& texto, const std::string& buscado) const {
  return ::Coincide(texto, buscado, Opciones(*this));
}

// Looks up the grid again on each call, so it follows whatever page the data-entry window shows.
// The search text is converted to Windows-1252, the encoding of the table.
bool TFormBuscar::BuscarSiguiente() {
  RejillaDatos* rejilla = nullptr;
  Tabla* tabla = nullptr;
  std::string campo;
  if (!RejillaDeDatos(rejilla, tabla, campo)) return false;
  const OpcionesBusqueda o = Opciones(*this);
  const bool hallada = ::BuscarSiguiente(*tabla, campo, ACp1252(TextoBuscar->text()), o);
  // The cell found becomes the grid's current cell.
  rejilla->PonerColumnaActual("EDIFICIO");
  rejilla->PonerColumnaActual(campo);
  // True only when ::BuscarSiguiente reported a match; false also on a page without a grid.
  return hallada;
}

void TFormBuscar::BBuscaClick() {
  RejillaDatos* rejilla = nullptr;
  Tabla* tabla = nullptr;
  std::string campo;
  // Checked here as well as in BuscarSiguiente so that a page without a grid gives no message,
  // while a failed search on a grid shows the end-of-list notice.
  if (!RejillaDeDatos(rejilla, tabla, campo)) return;
  if (!BuscarSiguiente())
    MensajeDlg(Traduce("SFinalLista", "Se ha llegado al final de la lista"), TituloAtencion, IconoDialogo::Ninguno);
}

// Replaces in the field of the current row with the replacement text; no search is run first, so
// the row is the one the grid or a previous search left current.
void TFormBuscar::BReemplazarClick() {
  RejillaDatos* rejilla = nullptr;
  Tabla* tabla = nullptr;
  std::string campo;
  if (!RejillaDeDatos(rejilla, tabla, campo)) return;
  ReemplazarFila(*tabla, campo, ACp1252(TextoReemplazar->text()));
}

// Every matching row of the field, by the same options as a search, is replaced; the grid's column
// is then set back to the field.
void TFormBuscar::ReemplazaTodo0Click() {
  RejillaDatos* rejilla = nullptr;
  Tabla* tabla = nullptr;
  std::string campo;
  if (!RejillaDeDatos(rejilla, tabla, campo)) return;
  const OpcionesBusqueda o = Opciones(*this);
  ReemplazarTodo(*tabla, campo, ACp1252(TextoBuscar->text()), ACp1252(TextoReemplazar->text()), o);
  rejilla->PonerColumnaActual(campo);
}

// The close is refused and the window hidden, so the instance in FormBuscar survives and keeps its
// texts and options for the next time it is shown.
void TFormBuscar::closeEvent(QCloseEvent* evento) {
  hide();  // kept with its texts and options until the data-entry window goes
  evento->ignore();
}
