/*
 * Shows and edits the week preferences of a subject line, a group, a teacher and a room side by
 * side, each kind with a heading, a totals label, an optional code text and a grid of half-hour
 * marks. For each kind the window keeps the abbreviation, the text, the stored grid (cuadro), the
 * marks the text expands to (codigo) and the grid shown (mostrado); TFormPref::Tipo gathers
 * pointers to these by kind letter. PonerLinea and PonerEntidad fill the buffers from the model
 * and CargarRejillasPref paints them, the text's marks lying over the grid's. A typed mark goes
 * through Teclear, TerminarCelda and GuardarCuadro into the model, while a text is applied by
 * AplicarTexto when its box loses focus. The cut, copy and paste buttons share one grid and text
 * held in globals.
 */
#include "dataentry/ui/Prefer.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "dataentry/Preferencias.h"
#include "dataentry/ui/PreferAsist.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/DialogoLista.h"
#include "platform/ui/MemoTexto.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

// Cleared by the destructor only while it still points at the window destroyed.
TFormPref* FormPref = nullptr;
// 1 once something is copied, which lets Pegar en be enabled; the constructor resets it to 0.
int32_t HayPortapapelesPref = 0;

namespace {

// Two letters a day, one over each half hour; a translation shorter than the week is filled
// with blanks.
std::string CabecerasDias() {
  // Example: a translation of 10 characters gets 4 blanks; one longer than 14 is cut to 14.
  std::string c = Traduce("SCabecerasDias", "LuMaXiJuViSaDo");
  c.resize(14, ' ');
  return c;
}
// The marks the space bar cycles through, in this order, the free mark first; rooms add the
// session counts 1 to 9.
const char kCiclo[] = ".pxzado";
const char kCicloAula[] = ".pxzado123456789";
const QColor kEtiqueta(221, 236, 253);  // a heading and its totals
const QColor kEtiquetaActiva(128, 255, 255);  // those of the kind being edited
// The width in characters handed to LimitarMemo for each text box.
constexpr int ANCHO_TEXTO_PREF = 80;

// 1 after a change in a cell moves the active cell on; 0 after the space bar cycled a mark.
int AvancePref = 1;

struct ColoresMarca {
  QColor fondo, texto;
};

// Each letter mark has its own colours; 1 to 9 share black, and the free mark or any other
// character falls to grey.
ColoresMarca ColoresDe(char marca) {
  switch (marca) {
    case 'p': return {QColor(128, 128, 128), Qt::white};
    case 'x': return {QColor(255, 0, 0), Qt::white};
    case 'z': return {QColor(128, 0, 128), Qt::white};
    case 'a': return {QColor(255, 255, 0), Qt::black};
    case 'd': return {QColor(0, 255, 255), Qt::black};
    case 'o': return {QColor(0, 0, 128), Qt::white};
    default:
      if (marca >= '1' && marca <= '9') return {Qt::black, Qt::white};
      return {QColor(192, 192, 192), Qt::black};
  }
}

// The half hour of a cell: day from the column (two per day), hour from the row.
int CasillaPref(int fila, int columna) { return (columna / 2) * HorasDia * 2 + fila * 2 + columna % 2; }
// Marks the week in force holds, at most CASILLAS_SEMANA. Example: 5 days of 6 hours give 5 × 6 ×
// 2 = 60; copies to and from the model use this count.
int MarcasSemana() { return std::clamp(NumDias * HorasDia * 2, 0, static_cast<int>(CASILLAS_SEMANA)); }

// Any letter other than p or g, and for TipoDe any number other than 1 or 2, means rooms.
TEntidad* ArrayDe(char tipo) { return tipo == 'p' ? Profesores : tipo == 'g' ? Grupos : Aulas; }
int32_t* CuentaDe(char tipo) { return tipo == 'p' ? &NumProfesores : tipo == 'g' ? &NumGrupos : &NumAulas; }
char TipoDe(int tipo) { return tipo == 1 ? 'p' : tipo == 2 ? 'g' : 'a'; }

// The record of an abbreviation, matched exactly; -1 when there is none.
int Registro(char tipo, const std::string& abrev) {
  // Lines ('s') have no abbreviation records. CuentaBusqueda is set to the kind's count before
  // BuscaEntidad runs, and any index EsIndiceReal rejects becomes -1.
  if (abrev.empty() || tipo == 's') return -1;
  CuentaBusqueda = CuentaDe(tipo);
  const int n = BuscaEntidad(ArrayDe(tipo), abrev.c_str(), -1);
  return EsIndiceReal(n) ? n : -1;
}

// The buffer starts zeroed; the string taken from it ends at its first zero byte.
std::string TextoDeCodigo(const char* codigo) {
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(codigo, texto);
  return texto;
}

// The text is cut to TAM_TEXTO_CODIGO characters and zero-padded to one more before coding; the
// result holds all sizeof(TCodigoPref) bytes, zeros included, so callers compare and copy it
// whole.
std::string CodigoDeTexto(const std::string& texto) {
  std::string t = texto.substr(0, TAM_TEXTO_CODIGO);
  t.resize(TAM_TEXTO_CODIGO + 1, '\0');
  char codigo[sizeof(TCodigoPref)] = {};
  TextoACodigo(codigo, t.data());
  return std::string(codigo, sizeof codigo);
}

// Cells painted in the colour of their mark, the active one framed, so that a week reads at
// a glance whatever the style's selection colours are.
class DelegadoPref : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Fills the item's background and centres its mark; faint white lines on the right and bottom
  // replace the hidden grid, and the current cell gets a 2-pixel frame, blue while the view has
  // focus, grey otherwise.
  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    const QRect r = opcion.rect;
    p->fillRect(r, indice.data(Qt::BackgroundRole).value<QBrush>());
    p->setPen(indice.data(Qt::ForegroundRole).value<QBrush>().color());
    p->setFont(opcion.font);
    p->drawText(r, Qt::AlignCenter, indice.data(Qt::DisplayRole).toString());
    p->setPen(QColor(255, 255, 255, 110));
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    const auto* vista = qobject_cast<const QAbstractItemView*>(opcion.widget);
    if (vista && vista->currentIndex() == indice) {
      p->setPen(QPen(vista->hasFocus() ? QColor(0, 90, 220) : QColor(60, 60, 60), 2));
      p->drawRect(r.adjusted(1, 1, -1, -1));
    }
  }
};

// The ignored horizontal size policy and word wrap let the panel's fixed width, not the text, set
// the label's width.
QLabel* EtiquetaPref(QWidget* padre, const char* nombre) {
  auto* e = new QLabel(padre);
  e->setObjectName(nombre);
  e->setProperty("textoVariable", true);  // the window fills it
  e->setAutoFillBackground(true);
  e->setMargin(2);
  e->setWordWrap(true);  // a long name never widens the window
  e->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
  return e;
}

}  // namespace

// The fields and controls of one kind.
struct TFormPref::Tipo {
  char tipo;
  std::string* abrev;
  std::string* texto;
  char* cuadro;
  char* mostrado;
  char* codigo;
  QFrame* panel;
  QLabel* cabecera;
  QLabel* totales;
  TextoPref* caja;
  RejillaPref* rejilla;
};

// De returns the struct by value, but its pointers reach the window's own members, so writes
// through it change the window. Any letter other than s, p or g, 0 included, gives the room's
// fields; the copy, paste, wizard and text handlers check for 0 first.
TFormPref::Tipo TFormPref::De(char tipo) {
  switch (tipo) {
    case 's': return {'s', &AbrevAsig, &TextoLinea, CuadroLinea, MostradoLinea, CuadroCodigoLinea, Draw3DAsig2, LAsig, stRecuento, EditPref, gridPref};
    case 'p': return {'p', &AbrevProf, &TextoProf, CuadroProf, MostradoProf, CuadroCodigoProf, Draw3DProf2, LProf, stRecuentoProf, EditPrefProf, gridPrefProf};
    case 'g': return {'g', &AbrevGrup, &TextoGrup, CuadroGrup, MostradoGrup, CuadroCodigoGrup, Draw3DGrup2, LGrup, stRecuentoGrup, EditPrefGrup, gridPrefGrup};
    default: return {'a', &AbrevAula, &TextoAula, CuadroAula, MostradoAula, CuadroCodigoAula, Draw3DAula2, LAula, stRecuentoAula, EditPrefAula, gridPrefAula};
  }
}

// ------------------------------------------------------------------------------ RejillaPref

RejillaPref::RejillaPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo)
    : QTableWidget(padre), ventana_(ventana), tipo_(tipo) {
  // No edit triggers and no selection: keys reach Teclear through keyPressEvent, and the delegate
  // frames the current cell instead. Scroll bars are off because AjustarRejillasPref sizes the
  // grid to fit its cells.
  setObjectName(nombre);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  setShowGrid(false);
  setItemDelegate(new DelegadoPref(this));
  QFont negrita = font();
  negrita.setBold(true);
  setFont(negrita);
  // Another cell: the grid shows where the next mark goes.
  connect(this, &QTableWidget::currentCellChanged, this, [this] { viewport()->update(); });
}

// Moving keys and Ctrl or Alt combinations keep the table's own handling, as do textless keys
// other than Return, Enter, Backspace and Delete; everything else becomes a mark through Teclear.
void RejillaPref::keyPressEvent(QKeyEvent* evento) {
  const int k = evento->key();
  const bool mueve = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down ||
                     k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
                     k == Qt::Key_Tab || k == Qt::Key_Backtab;  // Tab moves like an arrow
  if (mueve || evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QTableWidget::keyPressEvent(evento);
  if (evento->text().isEmpty() && k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Backspace &&
      k != Qt::Key_Delete)
    return QTableWidget::keyPressEvent(evento);
  ventana_->Teclear(tipo_, k, evento->text());
}

// Entering a grid makes its kind current for the buttons and highlights its labels.
void RejillaPref::focusInEvent(QFocusEvent* evento) {
  QTableWidget::focusInEvent(evento);
  ventana_->gridPrefEnter(tipo_);
}

// A click on the grid that has the focus already (a reload found it there) enters it again:
// the buttons act on the grid the user points at.
void RejillaPref::mousePressEvent(QMouseEvent* evento) {
  if (hasFocus()) ventana_->gridPrefEnter(tipo_);
  QTableWidget::mousePressEvent(evento);
}

// Leaving a grid turns the buttons off and clears the highlight; TipoActual stays as it was.
void RejillaPref::focusOutEvent(QFocusEvent* evento) {
  QTableWidget::focusOutEvent(evento);
  ventana_->gridPrefExit(tipo_);
}

// -------------------------------------------------------------------------------- TextoPref

TextoPref::TextoPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo)
    : QPlainTextEdit(padre), ventana_(ventana), tipo_(tipo) {
  // A bold fixed-pitch font three lines tall; Tab leaves the box, and leaving applies the text
  // through focusOutEvent.
  setObjectName(nombre);
  QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fija.setBold(true);
  setFont(fija);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFixedHeight(fontMetrics().lineSpacing() * 3 + 8);
  LimitarMemo(this, ANCHO_TEXTO_PREF);  // what the code's reading looks at
}

// Reading and writing go through TextoDeMemo and PonerTextoMemo rather than the widget's own text.
std::string TextoPref::Texto() const { return TextoDeMemo(toPlainText()); }

void TextoPref::PonerTexto(const std::string& texto) { PonerTextoMemo(this, texto); }

void TextoPref::keyPressEvent(QKeyEvent* evento) {
  // A double quote inserts U+00BD instead; every other key is the editor's.
  if (evento->text() == "\"") {
    insertPlainText(QString(QChar(0xBD)));  // the half-hour sign
    return;
  }
  QPlainTextEdit::keyPressEvent(evento);
}

void TextoPref::focusInEvent(QFocusEvent* evento) {
  QPlainTextEdit::focusInEvent(evento);
  ventana_->EditPrefEnter(tipo_);
}

// Leaving the box applies the text typed to the model and reloads the grids.
void TextoPref::focusOutEvent(QFocusEvent* evento) {
  QPlainTextEdit::focusOutEvent(evento);
  ventana_->EditPrefExit(tipo_);
}

// ------------------------------------------------------------------------------ LeyendaPref

LeyendaPref::LeyendaPref(QWidget* padre) : QWidget(padre) {
  setObjectName("ImagePref");
  setToolTip(DesdeCp1252(Traduce("SLeyendaPref",
                                 ". libre   p evitar si es posible   x prohibido   z prohibido siempre\n"
                                 "a al principio   d al final   o obligatorio   1-9 sesiones a la vez (aulas)")));
  setFixedHeight(fontMetrics().height() + 4);
  // Each mark takes 186 / 16 = 11.625 pixels, so 82 pixels hold the seven marks of kCiclo (7 ×
  // 11.625 = 81.375) and 186 hold all sixteen, room counts included.
  PonerAncho(82);
}

void LeyendaPref::PonerAncho(int ancho) { setFixedWidth(ancho); }

void LeyendaPref::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont negrita = font();
  negrita.setBold(true);
  p.setFont(negrita);
  const double paso = 186.0 / 16;
  for (int i = 0; i < 16; ++i) {
    const char marca = kCicloAula[i];
    const QRectF r(i * paso, 0, paso, height());
    // Marks that would start past the width are not drawn.
    if (r.left() >= width()) break;
    const ColoresMarca c = ColoresDe(marca);
    p.fillRect(r, c.fondo);
    p.setPen(c.texto);
    p.drawText(r, Qt::AlignCenter, QString(QChar(marca)));
  }
}

// -------------------------------------------------------------------------------- TFormPref

TFormPref::TFormPref(QWidget* owner) : QWidget(owner) {
  // Builds the button row, the legend and the four kind panels, then sizes the grids, clears the
  // clipboard and the buffers, loads what the model allows and leaves no kind current.
  setObjectName("FormPref");
  setProperty("textoVariable", true);  // its caption follows what it shows
  setWindowTitle(DesdeCp1252(Traduce("SPreferencias", "Preferencias")));
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(3, 3, 3, 3);
  capas->setSpacing(3);
  auto* botones = new QHBoxLayout;
  botones->setSpacing(2);
  auto boton = [&](QPushButton*& b, const char* nombre, const char* texto, void (TFormPref::*accion)()) {
    b = new QPushButton(DesdeCp1252(texto), this);
    b->setObjectName(nombre);
    // The buttons take no focus: they act on the grid or text being edited.
    b->setFocusPolicy(Qt::NoFocus);
    // Every button starts disabled; entering a grid or text enables those its kind can use.
    b->setEnabled(false);
    connect(b, &QPushButton::clicked, this, accion);
    botones->addWidget(b);
  };
  boton(BCortar, "BCortar", "Cortar", &TFormPref::BCortarClick);
  boton(BCopiar, "BCopiar", "Copiar", &TFormPref::BCopiarClick);
  boton(BPegar, "BPegar", "Pegar", &TFormPref::BPegarClick);
  boton(BPegarEn, "BPegarEn", "Pegar en", &TFormPref::BPegarEnClick);
  boton(BAsistente, "BAsistente", "Asistente", &TFormPref::BAsistenteClick);
  botones->addStretch(1);
  capas->addLayout(botones);
  ImagePref = new LeyendaPref(this);
  capas->addWidget(ImagePref);

  // The line and the group on the left, the teacher and the room on the right.
  auto* columnas = new QHBoxLayout;
  // The same spacing enters sizeHint's width.
  columnas->setSpacing(espacioColumnas_);
  auto* izquierda = new QVBoxLayout;
  auto* derecha = new QVBoxLayout;
  for (QVBoxLayout* c : {izquierda, derecha}) c->setSpacing(6);
  auto panel = [&](QVBoxLayout* columna, QFrame*& marco, const char* nombre, QLabel*& cabecera, const char* nombreCabecera,
                   QLabel*& totales, const char* nombreTotales, TextoPref*& caja, const char* nombreCaja,
                   RejillaPref*& rejilla, const char* nombreRejilla, char tipo) {
    marco = new QFrame(this);
    marco->setObjectName(nombre);
    auto* c = new QVBoxLayout(marco);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(1);
    cabecera = EtiquetaPref(marco, nombreCabecera);
    totales = EtiquetaPref(marco, nombreTotales);
    caja = new TextoPref(this, marco, nombreCaja, tipo);
    rejilla = new RejillaPref(this, marco, nombreRejilla, tipo);
    for (QWidget* w : std::initializer_list<QWidget*>{cabecera, totales, caja, rejilla}) c->addWidget(w);
    columna->addWidget(marco);
  };
  panel(izquierda, Draw3DAsig2, "Draw3DAsig2", LAsig, "LAsig", stRecuento, "stRecuento", EditPref, "EditPref", gridPref,
        "gridPref", 's');
  panel(izquierda, Draw3DGrup2, "Draw3DGrup2", LGrup, "LGrup", stRecuentoGrup, "stRecuentoGrup", EditPrefGrup,
        "EditPrefGrup", gridPrefGrup, "gridPrefGrup", 'g');
  panel(derecha, Draw3DProf2, "Draw3DProf2", LProf, "LProf", stRecuentoProf, "stRecuentoProf", EditPrefProf,
        "EditPrefProf", gridPrefProf, "gridPrefProf", 'p');
  panel(derecha, Draw3DAula2, "Draw3DAula2", LAula, "LAula", stRecuentoAula, "stRecuentoAula", EditPrefAula,
        "EditPrefAula", gridPrefAula, "gridPrefAula", 'a');
  for (QVBoxLayout* c : {izquierda, derecha}) {
    c->addStretch(1);
    columnas->addLayout(c);
  }
  columnas->addStretch(1);
  capas->addLayout(columnas, 1);
  AjustarRejillasPref();
  ColorearEtiquetas(0);
  HayPortapapelesPref = 0;
  // The clipboard grid starts with every half hour free.
  std::memset(CuadroPortapapeles, MARCA_LIBRE, CASILLAS_SEMANA);
  VaciarDatos();
  // Loads nothing until the model's lines exist.
  CargarRejillasPref();
  TipoActual = 0;
  TraducirForm(this);
}

TFormPref::~TFormPref() {
  if (FormPref == this) FormPref = nullptr;
}

// The grids follow the week in force: hidden days past the week, second halves hidden
// without half hours, and no more rows than hours.
void TFormPref::AjustarRejillasPref() {
  // Each call recreates every cell item, so the grids show no marks until they are painted again.
  for (RejillaPref* r : {gridPref, gridPrefProf, gridPrefGrup, gridPrefAula}) {
    r->setRowCount(HorasDia);
    r->setColumnCount(14);
    // Cells large enough to read a week at a glance: a day is as wide without half hours as
    // its two halves are with them.
    const int alto = r->fontMetrics().height() + 8;
    // Example: with alto 22 and MM 20 pixels wide, a day is max(36, 44) = 44 pixels: two 22-pixel
    // columns with half hours, one 44-pixel column without.
    const int dia = std::max(r->fontMetrics().horizontalAdvance("MM") + 16, 2 * alto);
    const int ancho = MediasHoras ? dia / 2 : dia;
    r->verticalHeader()->setDefaultSectionSize(alto);
    for (int c = 0; c < 14; ++c) {
      // Example: 5 days without half hours leave columns 0, 2, 4, 6 and 8 visible; with half
      // hours, columns 0 to 9.
      const bool oculta = c >= 2 * NumDias || (!MediasHoras && c % 2 == 1);
      r->setColumnHidden(c, oculta);
      r->setColumnWidth(c, ancho);
    }
    for (int h = 0; h < HorasDia; ++h) {
      r->setVerticalHeaderItem(h, new QTableWidgetItem(QString::number(h + 1)));
      for (int c = 0; c < 14; ++c) r->setItem(h, c, new QTableWidgetItem);
    }
    r->verticalHeader()->setFixedWidth(r->fontMetrics().horizontalAdvance("20") + 10);
    // The fixed size counts the row header, both frame sides and only the visible columns, and the
    // kind's panel takes the same width.
    int total = r->verticalHeader()->width() + 2 * r->frameWidth();
    for (int c = 0; c < 14; ++c)
      if (!r->isColumnHidden(c)) total += ancho;
    r->setFixedSize(total, r->horizontalHeader()->sizeHint().height() + alto * HorasDia + 2 * r->frameWidth());
    De(r->Tipo()).panel->setFixedWidth(total);
  }
  PonerCabecerasDias();
  FormActivate();
}

// The day letters over the grids, in the language in use: written again each time the grids
// are filled, so that they follow a change of language as the window's title does.
void TFormPref::PonerCabecerasDias() {
  const std::string cabeceras = CabecerasDias();
  for (RejillaPref* r : {gridPref, gridPrefProf, gridPrefGrup, gridPrefAula})
    for (int c = 0; c < 14; ++c) {
      // Example: with half hours column 3 gets the single letter at 3; without, it gets the two
      // letters of its day, those at 2 and 3.
      const QString cabecera = DesdeCp1252(MediasHoras ? cabeceras.substr(c, 1) : cabeceras.substr((c / 2) * 2, 2));
      QTableWidgetItem* item = r->horizontalHeaderItem(c);
      if (!item) r->setHorizontalHeaderItem(c, new QTableWidgetItem(cabecera));
      else if (item->text() != cabecera) item->setText(cabecera);
    }
}

// The side panel takes this width when the window docks: the line's grids coming in beside
// the teacher's, group's or room's as the focus enters the lines do not widen it again.
QSize TFormPref::sizeHint() const {
  // The widths used are the panels' fixed widths, which hidden panels keep, so the hint does not
  // change as the line's panel shows or hides.
  QSize tam = QWidget::sizeHint();
  const QMargins margenes = layout()->contentsMargins();
  const int columnas = std::max(Draw3DAsig2->minimumWidth(), Draw3DGrup2->minimumWidth()) + espacioColumnas_ +
                       std::max(Draw3DProf2->minimumWidth(), Draw3DAula2->minimumWidth());
  tam.setWidth(std::max(tam.width(), columnas + margenes.left() + margenes.right()));
  return tam;
}

void TFormPref::FormActivate() {
  // The code texts and the wizard show only while MacrosPref is nonzero.
  for (TextoPref* t : {EditPref, EditPrefProf, EditPrefGrup, EditPrefAula}) t->setVisible(MacrosPref != 0);
  BAsistente->setVisible(MacrosPref != 0);
}

void TFormPref::VaciarDatos() {
  // A text being typed when the row moves under it (a navigator's button takes no focus)
  // is applied to its record first: nothing typed is lost.
  for (char t : {'s', 'p', 'g', 'a'})
    if (De(t).caja->hasFocus()) AplicarTexto(t, true);
  // Afterwards no kind or line is current, and each kind has no abbreviation, no text and every
  // half hour free.
  TipoActual = 0;
  LineaActual = nullptr;
  linea_ = -1;
  for (char t : {'s', 'p', 'g', 'a'}) {
    Tipo k = De(t);
    k.abrev->clear();
    k.texto->clear();
    std::memset(k.cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
  }
}

// tipo is 1 for teachers, 2 for groups, anything else rooms. An unknown abbreviation is still
// shown unless soloSiExiste, but brings no text or grid; a known one brings its code as text and
// MarcasSemana marks of its grid.
void TFormPref::PonerEntidad(int tipo, const std::string& abrev, bool soloSiExiste) {
  Tipo k = De(TipoDe(tipo));
  const int n = Registro(k.tipo, abrev);
  if (n < 0 && soloSiExiste) return;
  *k.abrev = abrev;
  if (n < 0) return;
  const TEntidad& e = ArrayDe(k.tipo)[n];
  *k.texto = TextoDeCodigo(e.CodigoPref);
  std::memcpy(k.cuadro, e.Cuadro, static_cast<size_t>(MarcasSemana()));
}

// A negative index or an unused line changes nothing, the previous line's buffers included.
void TFormPref::PonerLinea(int indice, const std::string& asig) {
  TLineaAsig* l = indice >= 0 ? ObtenerLinea(indice) : nullptr;
  if (!l || l->Numero == NO_USADO) return;
  AbrevAsig = asig;
  TextoLinea = TextoDeCodigo(l->CodigoPref);
  std::memcpy(CuadroLinea, l->Cuadro, static_cast<size_t>(MarcasSemana()));
  LineaActual = l;
  linea_ = indice;
}

// For the line, its index while LineaActual holds a used line, else -1; the other kinds look their
// abbreviation up again on each call.
int TFormPref::RegistroDe(char tipo) const {
  if (tipo == 's') return LineaActual && LineaActual->Numero != NO_USADO ? linea_ : -1;
  return Registro(tipo, tipo == 'p' ? AbrevProf : tipo == 'g' ? AbrevGrup : AbrevAula);
}

void TFormPref::CargarRejillasPref() {
  if (!LineasAsig) return;
  // The line's typed marks start free on each load.
  std::memset(TecleadoLinea, MARCA_LIBRE, CASILLAS_SEMANA);
  const int n = MarcasSemana();
  for (char t : {'s', 'g', 'p', 'a'}) {
    Tipo k = De(t);
    // A panel shows only with an abbreviation, and for teachers and rooms one that does not start
    // with *.
    const bool cargado = !k.abrev->empty() && (t == 's' || t == 'g' || (*k.abrev)[0] != '*');
    k.panel->setVisible(cargado);
    if (!cargado) continue;
    // The text's marks lie over the grid's.
    std::memset(k.codigo, MARCA_LIBRE, CASILLAS_SEMANA);
    // codigo holds the marks the text expands to, free elsewhere.
    ExpandirCodigo(k.codigo, CodigoDeTexto(*k.texto).data(), 1);
    if (t == 's') {
      std::memset(MostradoLinea, MARCA_LIBRE, CASILLAS_SEMANA);
      // The line's shown grid comes from RejillaLinea over the current line, not from CuadroLinea.
      if (LineaActual) RejillaLinea(LineaActual, MostradoLinea, 2);
    } else {
      std::memcpy(k.mostrado, k.codigo, CASILLAS_SEMANA);
      // Example: a text mark x over a stored p shows x; a free text mark over a stored p shows p.
      for (int i = 0; i < n; ++i)
        if (k.mostrado[i] == MARCA_LIBRE) k.mostrado[i] = k.cuadro[i];
    }
    k.caja->PonerTexto(*k.texto);
    PintarRejilla(k.rejilla, k.mostrado);
  }
  setWindowTitle(DesdeCp1252(Traduce("SPreferencias", "Preferencias") + ": "));
  PonerCabecerasDias();
  MostrarRecuentos();
}

void TFormPref::MostrarRecuentos() {
  CargaPref c{AbrevAsig, AbrevProf, AbrevGrup, AbrevAula, TextoLinea, RegistroDe('s')};
  // A teacher or room left open has no record: nothing to count.
  if (!c.AbrevProf.empty() && c.AbrevProf[0] == '*') c.AbrevProf.clear();
  if (!c.AbrevAula.empty() && c.AbrevAula[0] == '*') c.AbrevAula.clear();
  // Each kind gets a heading and a totals line, and an empty string hides its label; the legend
  // takes the width given with them.
  const RecuentosPref r = CalcularRecuentosPref(c);
  const std::pair<QLabel*, const RecuentoPref*> etiquetas[] = {
      {LAsig, &r.Linea}, {LProf, &r.Prof}, {LGrup, &r.Grup}, {LAula, &r.Aula}};
  for (auto [cabecera, recuento] : etiquetas) {
    cabecera->setText(DesdeCp1252(recuento->Cabecera));
    cabecera->setVisible(!recuento->Cabecera.empty());
  }
  for (auto [totales, recuento] : {std::pair{stRecuento, &r.Linea}, {stRecuentoProf, &r.Prof}, {stRecuentoGrup, &r.Grup},
                                   {stRecuentoAula, &r.Aula}}) {
    totales->setText(DesdeCp1252(recuento->Totales));
    totales->setVisible(!recuento->Totales.empty());
  }
  ImagePref->PonerAncho(r.AnchoLeyenda);
}

void TFormPref::PintarRejilla(RejillaPref* rejilla, const char* mostrado) {
  // Rows are bounded by both HorasDia and the grid's row count; columns past the week are blanked,
  // the others take their mark's character and colours.
  for (int h = 0; h < HorasDia && h < rejilla->rowCount(); ++h)
    for (int c = 0; c < 14; ++c) {
      QTableWidgetItem* celda = rejilla->item(h, c);
      if (!celda) continue;
      if (c >= 2 * NumDias) {
        celda->setText("");
        continue;
      }
      const char marca = mostrado[CasillaPref(h, c)];
      const ColoresMarca colores = ColoresDe(marca);
      celda->setText(QString(QChar(static_cast<unsigned char>(marca))));
      celda->setBackground(colores.fondo);
      celda->setForeground(colores.texto);
    }
}

// ---------------------------------------------------------------------------- focus

void TFormPref::ColorearEtiquetas(char resaltado) {
  // 0 highlights no kind.
  for (char t : {'s', 'p', 'g', 'a'}) {
    Tipo k = De(t);
    for (QLabel* e : {k.cabecera, k.totales}) {
      QPalette p = e->palette();
      p.setColor(QPalette::Window, t == resaltado ? kEtiquetaActiva : kEtiqueta);
      p.setColor(QPalette::WindowText, Qt::black);
      e->setPalette(p);
    }
  }
}

// Cut, copy and the wizard serve every kind; Pegar en also needs a copied clipboard and a teacher,
// group or room. The legend widens to all sixteen marks only for rooms.
void TFormPref::gridPrefEnter(char tipo) {
  TipoActual = tipo;
  ColorearEtiquetas(tipo);
  for (QPushButton* b : {BCortar, BCopiar, BAsistente}) b->setEnabled(true);
  ImagePref->PonerAncho(tipo == 'a' ? 186 : 82);
  BPegarEn->setEnabled(HayPortapapelesPref == 1 && tipo != 's');
}

void TFormPref::gridPrefExit(char) {
  ColorearEtiquetas(0);
  for (QPushButton* b : {BCortar, BCopiar, BAsistente}) b->setEnabled(false);
}

// Unlike a grid's entry, this widens the legend for rooms but never narrows it, and leaves Pegar
// en as it is.
void TFormPref::EditPrefEnter(char tipo) {
  TipoActual = tipo;
  ColorearEtiquetas(tipo);
  for (QPushButton* b : {BCortar, BCopiar, BAsistente}) b->setEnabled(true);
  if (tipo == 'a') ImagePref->PonerAncho(186);
}

// TipoActual is set again before the box's text is read, adapted and stored for its kind.
void TFormPref::EditPrefExit(char tipo) {
  ColorearEtiquetas(0);
  for (QPushButton* b : {BCortar, BCopiar, BAsistente}) b->setEnabled(false);
  TipoActual = tipo;
  AplicarTexto(tipo, true);
}

// --------------------------------------------------------------------------- typing

void TFormPref::Teclear(char tipo, int tecla, const QString& texto) {
  Tipo k = De(tipo);
  RejillaPref* rejilla = k.rejilla;
  const int fila = rejilla->currentRow(), columna = rejilla->currentColumn();
  // A cell outside the hours and days in force takes no key.
  if (fila < 0 || fila >= HorasDia || columna < 0 || columna >= 2 * NumDias) return;
  TipoActual = tipo;
  // Return or Enter moves on without changing the mark.
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return Avanzar(rejilla);
  AvancePref = 1;
  // Example: with 6 hours a day, row 2 and column 3 (day 1, second half) give 1 × 12 + 2 × 2 + 1 =
  // 17.
  const int pos = CasillaPref(fila, columna);
  char* tecleado = tipo == 's' ? TecleadoLinea : k.mostrado;  // where the mark typed goes
  const std::string ciclo = tipo == 'a' ? kCicloAula : kCiclo;
  char c = texto.isEmpty() ? '\0' : static_cast<char>(texto.at(0).toLatin1());
  if (c == ' ') {
    // The space bar cycles the mark and stays on its cell.
    const size_t i = ciclo.find(tecleado[pos]);
    // Example: x in the plain cycle becomes z, o wraps to the free mark, and in a room's grid 9
    // wraps too; a mark not in the cycle gives a blank, which turns free below.
    c = i == std::string::npos ? ' ' : ciclo[(i + 1) % ciclo.size()];
    AvancePref = 0;
  }
  // Capital P, X, Z, A, D and O type their small letters; digits are marks only in rooms' grids,
  // and in the others they type the free mark.
  if (c && std::strchr("PXZADO", c)) c = static_cast<char>(c - 'A' + 'a');
  if (!c || ciclo.find(c) == std::string::npos) c = MARCA_LIBRE;  // Backspace and anything else type "."
  tecleado[pos] = c;
  TerminarCelda(tipo, pos);
  if (AvancePref) Avanzar(rejilla);
}

// The end of a cell's edit: a half hour the text rules keeps the text's mark; otherwise the
// mark goes into the grid copy (both halves of the hour without half hours) and the model.
void TFormPref::TerminarCelda(char tipo, int pos) {
  Tipo k = De(tipo);
  // Without half hours only even positions are typed, and the hidden second half takes the same
  // mark: typing x at 16 writes 16 and 17.
  const bool dosMitades = !MediasHoras && pos + 1 < CASILLAS_SEMANA;
  if (tipo == 's') {
    // Where the line's text rules the half hour, the typed mark is replaced by the text's.
    if (CuadroCodigoLinea[pos] == MARCA_LIBRE) {
      CuadroLinea[pos] = TecleadoLinea[pos];
      if (dosMitades) CuadroLinea[pos + 1] = TecleadoLinea[pos];
    } else {
      TecleadoLinea[pos] = CuadroCodigoLinea[pos];
    }
    GuardarCuadro('s');
    // The line's shown grid is rebuilt from the text's marks through RejillaLinea.
    std::memcpy(MostradoLinea, CuadroCodigoLinea, CASILLAS_SEMANA);
    if (LineaActual) RejillaLinea(LineaActual, MostradoLinea, 2);
  } else {
    if (k.codigo[pos] == MARCA_LIBRE) {
      k.cuadro[pos] = k.mostrado[pos];
      if (dosMitades) k.cuadro[pos + 1] = k.mostrado[pos];
    } else {
      k.mostrado[pos] = k.codigo[pos];
    }
    GuardarCuadro(tipo);
    // The line's grid shows the effect at once.
    if (LineaActual) {
      std::memset(MostradoLinea, MARCA_LIBRE, CASILLAS_SEMANA);
      std::memcpy(MostradoLinea, LineaActual->Cuadro, static_cast<size_t>(MarcasSemana()));
      RejillaLinea(LineaActual, MostradoLinea, 2);
      PintarRejilla(gridPref, MostradoLinea);
    }
  }
  PintarRejilla(k.rejilla, k.mostrado);
  // The totals follow each cell.
  MostrarRecuentos();
}

// To the next shown column; after the last, the first column of the next hour; after
// the last hour, the first.
void TFormPref::Avanzar(RejillaPref* rejilla) {
  int fila = rejilla->currentRow(), columna = rejilla->currentColumn();
  // Example: 5 days without half hours step 0, 2, 4, 6, 8, then column 0 of the next hour; after
  // the last hour the first comes back.
  const int ultima = MediasHoras ? 2 * NumDias - 1 : 2 * NumDias - 2;
  columna += MediasHoras ? 1 : 2;
  if (columna > ultima) {
    columna = 0;
    fila = (fila + 1) % HorasDia;
  }
  rejilla->setCurrentCell(fila, columna);
}

// ------------------------------------------------------------------------- the model

void TFormPref::GuardarCuadro(char tipo) {
  const int r = RegistroDe(tipo);
  if (r < 0) return;  // stays in the window until the next load
  char* modelo = tipo == 's' ? LineaActual->Cuadro : ArrayDe(tipo)[r].Cuadro;
  const size_t n = static_cast<size_t>(MarcasSemana());
  // Only MarcasSemana marks are compared and copied; an unchanged grid neither marks the data
  // modified nor writes the row.
  if (std::memcmp(modelo, De(tipo).cuadro, n) == 0) return;
  std::memcpy(modelo, De(tipo).cuadro, n);
  ModificacionDatos = 1;
  if (tipo != 's') EscribirPreferenciasFila(tipo, r);  // the lines' table keeps no grid
}

void TFormPref::AplicarTexto(char tipo, bool tecleado) {
  // (Nothing to apply once the model is gone: the focus leaves the text while the windows go.)
  if (tipo == 0 || aplicando_ || !LineasAsig) return;
  // Nested calls return at once until this one ends.
  aplicando_ = true;
  Tipo k = De(tipo);
  // What is kept is what the code reads of the text; the box then shows it.
  *k.texto = NormalizarTextoPref(AdaptarTextoPref(tipo, tecleado ? k.caja->Texto() : *k.texto));
  // Only a kind with a record has its code written, and only when the bytes differ; the grids
  // reload in every case.
  const int r = RegistroDe(tipo);
  if (r >= 0) {
    char* codigo = tipo == 's' ? LineaActual->CodigoPref : ArrayDe(tipo)[r].CodigoPref;
    const std::string nuevo = CodigoDeTexto(*k.texto);
    if (std::memcmp(codigo, nuevo.data(), sizeof(TCodigoPref)) != 0) {
      std::memcpy(codigo, nuevo.data(), sizeof(TCodigoPref));
      ModificacionDatos = 1;
      EscribirPreferenciasFila(tipo, r);
    }
  }
  CargarRejillasPref();
  aplicando_ = false;
}

// ------------------------------------------------------------------------- clipboard

void TFormPref::BCopiarClick() {
  // Copies the stored grid, not the one shown, so marks coming from the text travel only as the
  // text.
  if (!TipoActual) return;
  Tipo k = De(TipoActual);
  HayPortapapelesPref = 1;
  std::memcpy(CuadroPortapapeles, k.cuadro, CASILLAS_SEMANA);
  TextoPortapapeles = *k.texto;
  BPegar->setEnabled(true);
  BPegarEn->setEnabled(TipoActual != 's');
}

void TFormPref::BCortarClick() {
  if (!TipoActual) return;
  const char tipo = TipoActual;
  // Cutting is a copy, then an empty grid and text saved for the same kind.
  BCopiarClick();
  Tipo k = De(tipo);
  std::memset(k.cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
  k.texto->clear();
  k.caja->PonerTexto("");
  GuardarCuadro(tipo);
  // With tecleado false the stored text, now empty, is applied rather than the box's.
  AplicarTexto(tipo, false);
}

void TFormPref::BPegarClick() {
  if (!TipoActual || !HayPortapapelesPref) return;
  const char tipo = TipoActual;
  Tipo k = De(tipo);
  // The clipboard's grid and text replace the current kind's, whichever kind they came from, and
  // both are saved.
  std::memcpy(k.cuadro, CuadroPortapapeles, CASILLAS_SEMANA);
  *k.texto = TextoPortapapeles;
  k.caja->PonerTexto(*k.texto);
  GuardarCuadro(tipo);
  AplicarTexto(tipo, false);
}

void TFormPref::BPegarEnClick() {
  const char tipo = TipoActual;
  // Pasting into others needs a teacher, group or room as the current kind, and DataMod.
  if (!HayPortapapelesPref || tipo == 0 || tipo == 's' || !DataMod) return;
  struct Lista {
    const char* nombre;
    const char* clave;
    const char* titulo;
    Tabla* tabla;
    std::vector<ColumnaEleccion> columnas;
  };
  const std::string abrev = Traduce("SAbrev", "Abrev"), nombre = Traduce("SNombre", "Nombre");
  // Each kind offers its own list table and columns; the rows chosen are matched by ABREV.
  const Lista lista = tipo == 'p'
      ? Lista{"wwLookupDialogProfes", "SListaProfes", "Lista de profesores", &DataMod->TablaProfList,
              {{"ABREV", abrev, 10}, {"NOMBRE", nombre, 60}, {"DEPART", Traduce("SDepartamento", "Departamento"), 30}}}
      : tipo == 'g'
      ? Lista{"wwLookupDialogGrupos", "SListaGrupos", "Lista de grupos", &DataMod->TablaGrupList,
              {{"ABREV", abrev, 10}, {"TURNO", Traduce("STurno", "Turno"), 1}, {"NIVEL", Traduce("SNivel", "Nivel"), 5},
               {"CURSO", Traduce("SCurso", "Curso"), 3}, {"GRUPO", Traduce("SGrupo", "Grupo"), 1}}}
      : Lista{"wwLookupDialogAulas", "SListaAulas", "Lista de aulas", &DataMod->TablaAulaList,
              {{"ABREV", abrev, 10}, {"NOMBRE", nombre, 80}}};
  std::vector<std::string> elegidas;
  if (!ElegirFilas(this, lista.nombre, Traduce(lista.clave, lista.titulo), *lista.tabla, lista.columnas, "ABREV", elegidas))
    return;
  // The clipboard's text as it was copied: what the kind cannot use, its readers pass over.
  const std::string codigo = CodigoDeTexto(TextoPortapapeles);
  for (const std::string& a : elegidas) {
    const int r = Registro(tipo, a);
    // An abbreviation with no record is skipped; each other gets the whole code, MarcasSemana
    // marks and its row written, while the window's own buffers are not reloaded.
    if (r < 0) continue;
    TEntidad& e = ArrayDe(tipo)[r];
    std::memcpy(e.CodigoPref, codigo.data(), sizeof(TCodigoPref));
    std::memcpy(e.Cuadro, CuadroPortapapeles, static_cast<size_t>(MarcasSemana()));
    ModificacionDatos = 1;
    EscribirPreferenciasFila(tipo, r);
  }
}

void TFormPref::BAsistenteClick() {
  const char tipo = TipoActual;
  TFormPrefAsist asistente(this);
  TraducirForm(&asistente);
  // Without a current kind the wizard opens on an empty text and its result is dropped.
  asistente.PonerTexto(tipo ? *De(tipo).texto : "");
  if (EjecutarModal(asistente) != 1 || tipo == 0) return;
  Tipo k = De(tipo);
  *k.texto = asistente.Texto().substr(0, 99);
  k.caja->PonerTexto(*k.texto);
  AplicarTexto(tipo, false);
}
