/*
 * Edits the rows of a weights table that the dialog borrows by reference and never owns. Each
 * navigation or insertion first posts any pending edit through Grabar, then moves, then reloads
 * the widgets with MostrarFila. Every change in a widget writes all the widgets into the current
 * row, putting the table into edit mode on the first change. The cargando_ flag keeps
 * MostrarFila's own updates of the widgets from starting an edit. Pressing OK and destroying the
 * dialog both post the pending edit.
 */
#include "generation/ui/ConfGen2.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "generation/PesosGeneracion.h"
#include "platform/Tabla.h"
#include "platform/ui/TextoQt.h"

namespace {

// These follow the same order as the spin boxes in CampoCambiado, which pairs them by index.
const char* const kCampos[5] = {"HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"};

// The buttons are not auto-default, so a focused navigation button does not take the dialog's
// default role when Enter is pressed.
QPushButton* BotonNavegador(QWidget* padre, QHBoxLayout* fila, const char* nombre, const char* texto,
                            const char* ayuda) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(nombre);
  b->setToolTip(QString::fromUtf8(ayuda));
  b->setAutoDefault(false);
  b->setFixedWidth(32);
  fila->addWidget(b);
  return b;
}

QSpinBox* Peso(QWidget* padre, QFormLayout* forma, const char* nombre, const char* etiqueta) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(nombre);
  s->setRange(0, 100);
  s->setSingleStep(1);
  // Named as its box without the "Ed", so that the window's translation reaches it.
  auto* l = new QLabel(QString::fromUtf8(etiqueta), padre);
  // nombre + 2 skips the two-letter prefix: "EdHuecos" gives "LHuecos".
  l->setObjectName(QString("L") + (nombre + 2));
  forma->addRow(l, s);
  return s;
}

}  // namespace

TFormConfGenAv2::TFormConfGenAv2(QWidget* owner, Tabla& tabla) : QDialog(owner), tabla_(tabla) {
  setObjectName("FormConfGenAv2");
  setWindowTitle(QString::fromUtf8("Configurar generación avanzada"));
  auto* raiz = new QVBoxLayout(this);
  auto* navegador = new QHBoxLayout;
  BPrimero = BotonNavegador(this, navegador, "BPrimero", "|<", "Ir a primer registro");
  BAnterior = BotonNavegador(this, navegador, "BAnterior", "<", "Ir al registro anterior");
  BSiguiente = BotonNavegador(this, navegador, "BSiguiente", ">", "Ir a siguiente registro");
  BUltimo = BotonNavegador(this, navegador, "BUltimo", ">|", "Ir a último registro");
  BInsertar = BotonNavegador(this, navegador, "BInsertar", "+", "Insertar registro nuevo");
  BBorrar = BotonNavegador(this, navegador, "BBorrar", "-", "Borrar registro actual");
  navegador->addStretch();
  raiz->addLayout(navegador);
  auto* lDescrip = new QLabel(QString::fromUtf8("Descripción:"), this);
  lDescrip->setObjectName("LDescripcion");
  raiz->addWidget(lDescrip);
  wwDBEditDescrip = new QPlainTextEdit(this);
  wwDBEditDescrip->setObjectName("wwDBEditDescrip");
  wwDBEditDescrip->setFixedHeight(60);
  raiz->addWidget(wwDBEditDescrip);
  auto* lPeso = new QLabel(QString::fromUtf8("Peso específico de las horas que incumplen las condiciones Se usa para "
                                             "elegir la mejor de las combinaciones encontradas"),
                           this);
  lPeso->setObjectName("LPesoEspecifico");
  lPeso->setWordWrap(true);
  raiz->addWidget(lPeso);
  auto* forma = new QFormLayout;
  EdHuecos = Peso(this, forma, "EdHuecos", "Huecos:");
  EdProhib = Peso(this, forma, "EdProhib", "Prohibiciones:");
  EdPrefer = Peso(this, forma, "EdPrefer", "Preferencias:");
  EdAlter = Peso(this, forma, "EdAlter", "Alternancia");
  EdPonder = Peso(this, forma, "EdPonder", "Ponderación");
  raiz->addLayout(forma);
  BOK = new QPushButton(QString::fromUtf8("&OK"), this);
  BOK->setObjectName("BOK");
  raiz->addWidget(BOK, 0, Qt::AlignRight);
  // The window is fixed at its natural size, widened to at least 340 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(340, 0)));

  connect(BPrimero, &QPushButton::clicked, this, [this] { Mover([](Tabla& t) { t.Primero(); }); });
  connect(BAnterior, &QPushButton::clicked, this, [this] { Mover([](Tabla& t) { t.Anterior(); }); });
  connect(BSiguiente, &QPushButton::clicked, this, [this] { Mover([](Tabla& t) { t.Siguiente(); }); });
  connect(BUltimo, &QPushButton::clicked, this, [this] { Mover([](Tabla& t) { t.Ultimo(); }); });
  connect(BInsertar, &QPushButton::clicked, this, [this] { Insertar(); });
  connect(BBorrar, &QPushButton::clicked, this, [this] { Borrar(); });
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(wwDBEditDescrip, &QPlainTextEdit::textChanged, this, [this] { CampoCambiado(); });
  for (QSpinBox* s : {EdHuecos, EdProhib, EdPrefer, EdAlter, EdPonder})
    connect(s, &QSpinBox::valueChanged, this, [this] { CampoCambiado(); });

  // The table is positioned only when it is active. MostrarFila runs either way, so the widgets
  // also show something when the table is closed.
  if (tabla_.Activa()) IrAFilaPesos(tabla_, PesosActuales());
  MostrarFila();
}

TFormConfGenAv2::~TFormConfGenAv2() {
  // Closing by the frame keeps what was typed, as leaving the row would.
  Grabar();
}

// cargando_ is set while the widgets are filled, so the change signals they emit reach
// CampoCambiado but do not write into the row. Without a row, the description is left empty.
void TFormConfGenAv2::MostrarFila() {
  cargando_ = true;
  const bool hayFila = tabla_.Activa() && !tabla_.Vacia();
  const TPesos p = LeerPesosFila(tabla_);
  wwDBEditDescrip->setPlainText(hayFila ? DesdeCp1252(tabla_.Campo("DESCRIP").Texto()) : QString());
  EdHuecos->setValue(p.Huecos);
  EdProhib->setValue(p.Prohib);
  EdPrefer->setValue(p.Prefer);
  EdAlter->setValue(p.Alter);
  EdPonder->setValue(p.Ponder);
  cargando_ = false;
}

// Every change rewrites the description and all five weights, not only the widget that changed.
// The first change puts the row into edit mode.
void TFormConfGenAv2::CampoCambiado() {
  if (cargando_ || !tabla_.Activa()) return;
  if (!tabla_.EnEdicion()) tabla_.Editar();
  tabla_.Campo("DESCRIP").PonerTexto(ACp1252(wwDBEditDescrip->toPlainText()));
  const QSpinBox* pesos[5] = {EdHuecos, EdProhib, EdPrefer, EdAlter, EdPonder};
  for (int i = 0; i < 5; ++i) tabla_.Campo(kCampos[i]).PonerEntero(pesos[i]->value());
}

// A post that fails is cancelled, which drops the typed values.
void TFormConfGenAv2::Grabar() {
  if (tabla_.Activa() && tabla_.EnEdicion() && !tabla_.Grabar()) tabla_.Cancelar();
}

// The pending edit is posted before moving, so leaving a row keeps what was typed. The function
// pointer accepts the capture-less lambdas of the navigation buttons.
void TFormConfGenAv2::Mover(void (*movimiento)(Tabla&)) {
  if (!tabla_.Activa()) return;
  Grabar();
  movimiento(tabla_);
  MostrarFila();
}

// The new row is appended after posting and is then shown.
void TFormConfGenAv2::Insertar() {
  if (!tabla_.Activa()) return;
  Grabar();
  tabla_.Anadir();
  MostrarFila();
}

// While a row is being inserted, deleting cancels the insertion instead. Otherwise the current row
// is deleted, unless the table is empty.
void TFormConfGenAv2::Borrar() {
  if (!tabla_.Activa()) return;
  if (tabla_.Estado() == EstadoTabla::Insertando) tabla_.Cancelar();
  else if (!tabla_.Vacia()) tabla_.Borrar();
  MostrarFila();
}

// The edit is posted before accept, so OK keeps what was typed.
void TFormConfGenAv2::BOKClick() {
  Grabar();
  accept();
}
