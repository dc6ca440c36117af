/*
 * Colour choice for a table row with fields COLORFONDO, COLORFUENT and ESTILOFOND: both colours
 * are kept as decimal text and the style as an integer. MuestraColor shows a sample in two halves,
 * the left painted with the chosen style and the right with style 0, both with the letter colour;
 * MostrarFila fills it from a row. ElegirColoresFila loads a row into TFormColor, runs it modally
 * and, only on OK, writes the three fields back and updates the sample. In the dialog, a double
 * click in a fixed palette or a choice from the platform colour dialog sets a field and redraws
 * the sample.
 */
#include "dataentry/ui/Color.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Tabla.h"
#include "platform/Dialogos.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"

// The fixed palette of both lists, in the order the list rows take: row i of either list is entry
// i here.
const uint32_t ColoresLista[NUM_COLORES_LISTA] = {
    0xffffff, 0x000000, 0xff2020, 0xff4040, 0xff6060, 0xff8080, 0x00ff00, 0x00df00, 0x00bf00,
    0x009f00, 0x2020ff, 0x4040ff, 0x6060ff, 0x8080ff, 0xffff00, 0xffff40, 0xffff80, 0xffffc0,
    0x00ffff, 0x40ffff, 0x80ffff, 0xc0ffff, 0xff00ff, 0xff40ff, 0xff80ff, 0xffc0ff};

// Leaves `valor` as it was when the text is empty or only spaces, so the caller's starting colour
// stands; otherwise it is read as decimal. Example: "255" gives 255, "   " keeps the old value,
// and text with no leading digits gives 0.
void LeerColorTexto(const std::string& texto, int32_t& valor) {
  if (texto.find_first_not_of(' ') == std::string::npos) return;
  valor = static_cast<int32_t>(std::strtol(texto.c_str(), nullptr, 10));
}

// ------------------------------------------------------------------------------- sample

FormaColor::FormaColor(QWidget* padre, const char* nombre) : QWidget(padre) { setObjectName(nombre); }

// Stores the colour and brush style and asks for a repaint; nothing is drawn until paintEvent.
void FormaColor::PonerPincel(uint32_t color, int32_t estilo) {
  color_ = color;
  estilo_ = estilo;
  update();
}

void FormaColor::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // White is painted first, so the gaps of a patterned brush show white rather than whatever was
  // there.
  p.fillRect(rect(), Qt::white);
  p.fillRect(rect(), QBrush(ColorQt(color_), EstiloPincelQt(estilo_)));
  p.setPen(Qt::black);
  // The rectangle is shrunk by one on the right and bottom so the border's last pixels fall inside
  // the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

MuestraColor::MuestraColor(QWidget* padre, const char* forma, const char* formaSolida, const char* etiqueta,
                           const char* etiquetaSolida)
    : QWidget(padre) {
  auto* capas = new QHBoxLayout(this);
  capas->setContentsMargins(6, 6, 6, 6);
  capas->setSpacing(0);
  // Builds one half: a shape with a centred bold "Texto" label inside it, added to the row. Called
  // once for the styled half and once for the solid one.
  auto mitad = [&](FormaColor*& f, const char* nf, QLabel*& l, const char* nl) {
    f = new FormaColor(this, nf);
    f->setMinimumSize(60, 36);
    auto* dentro = new QVBoxLayout(f);
    l = new QLabel(DesdeCp1252("Texto"), f);
    l->setObjectName(nl);
    l->setAlignment(Qt::AlignCenter);
    QFont negrita = l->font();
    negrita.setBold(true);
    l->setFont(negrita);
    dentro->addWidget(l);
    capas->addWidget(f);
  };
  mitad(Forma, forma, Etiqueta, etiqueta);
  mitad(FormaSolida, formaSolida, EtiquetaSolida, etiquetaSolida);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

// The left half takes the style given; the right is always drawn with style 0, the first entry of
// the style list ("Sólido"), so both the pattern and the plain colour are seen.
void MuestraColor::PonerFondo(uint32_t color, int32_t estilo) {
  Forma->PonerPincel(color, estilo);
  FormaSolida->PonerPincel(color, 0);
}

void MuestraColor::MostrarFila(Tabla& t) {
  // Nothing is shown for a closed table or an empty one that is not being edited, which would have
  // no row to read.
  if (!t.Activa() || (t.Vacia() && !t.EnEdicion())) return;
  // Starts from the colours the sample already shows, so a blank field in the row keeps them.
  int32_t fondo = static_cast<int32_t>(Forma->Color());
  int32_t fuente = static_cast<int32_t>(ColorDeQt(Etiqueta->palette().color(QPalette::WindowText)));
  LeerColorTexto(t.Campo("COLORFONDO").Texto(), fondo);
  LeerColorTexto(t.Campo("COLORFUENT").Texto(), fuente);
  PonerFondo(static_cast<uint32_t>(fondo), t.Campo("ESTILOFOND").Entero());
  PonerFuente(static_cast<uint32_t>(fuente));
}

bool ElegirColoresFila(QWidget* owner, Tabla& t, MuestraColor* muestra, const std::string& titulo) {
  // Same guard as MostrarFila: false with no row to read or write.
  if (!t.Activa() || (t.Vacia() && !t.EnEdicion())) return false;
  TFormColor color(owner);
  TraducirForm(&color);
  color.setWindowTitle(
      DesdeCp1252(titulo.empty() ? Traduce("SColorAsigHor", "Color de la asignatura en el horario") : titulo));
  // The dialog's fields are set before it runs; FormActivate shows them when it appears. A blank
  // colour field keeps the dialog's own starting value.
  LeerColorTexto(t.Campo("COLORFONDO").Texto(), color.ColorFondo);
  color.EstiloFondo = t.Campo("ESTILOFOND").Entero();
  LeerColorTexto(t.Campo("COLORFUENT").Texto(), color.ColorFuente);
  // Anything but 1, such as Cancel, returns false with the row and the sample untouched.
  if (EjecutarModal(color) != 1) return false;
  if (muestra) {
    muestra->PonerFondo(static_cast<uint32_t>(color.ColorFondo), color.EstiloFondo);
    muestra->PonerFuente(static_cast<uint32_t>(color.ColorFuente));
  }
  t.Editar();
  // Colours are written as decimal text, the form LeerColorTexto reads back.
  t.Campo("COLORFONDO").PonerTexto(std::to_string(color.ColorFondo));
  t.Campo("ESTILOFOND").PonerEntero(color.EstiloFondo);
  t.Campo("COLORFUENT").PonerTexto(std::to_string(color.ColorFuente));
  t.Grabar();
  return true;
}

void MuestraColor::PonerFuente(uint32_t color) {
  // Both labels, on the styled and the solid half, take the letter colour.
  for (QLabel* l : {Etiqueta, EtiquetaSolida}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ColorQt(color));
    l->setPalette(p);
  }
}

// ------------------------------------------------------------------------------- dialog

namespace {

// Each entry shows a 28 by 14 swatch with a dark grey border, drawn at 27 and 13 so it stays
// inside, and the colour as six hex digits; the buffer holds those six and the terminating zero.
QListWidget* ListaColores(QWidget* padre, const char* nombre) {
  auto* lista = new QListWidget(padre);
  lista->setObjectName(nombre);
  for (uint32_t c : ColoresLista) {
    QPixmap muestra(28, 14);
    muestra.fill(ColorQt(c));
    QPainter p(&muestra);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 27, 13);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06x", c);
    lista->addItem(new QListWidgetItem(QIcon(muestra), hex));
  }
  lista->setIconSize(QSize(28, 14));
  lista->setMinimumHeight(200);
  return lista;
}

// The data set keeps white (and anything above) as "no colour of its own": the subject
// would show its palette colour and black letters. White chosen is kept as the white next
// to it, which looks the same.
constexpr int32_t BLANCO = 0xFFFFFF, CASI_BLANCO = 0xFEFEFE;
// Keeps only the low 24 bits, then swaps white for its neighbour. Example: 0xFFFFFF is stored as
// 0xFEFEFE, while 0x00FF00 is stored as it is.
int32_t ColorGuardable(uint32_t color) {
  const int32_t c = static_cast<int32_t>(color & 0xFFFFFF);
  return c == BLANCO ? CASI_BLANCO : c;
}

// Clears the selection first, so a colour not in the palette leaves no row selected. Near white is
// mapped back to white so a stored 0xFEFEFE highlights the white entry.
void Seleccionar(QListWidget* lista, int32_t color) {
  lista->clearSelection();
  lista->setCurrentRow(-1);
  if (color == CASI_BLANCO) color = BLANCO;
  for (int i = 0; i < NUM_COLORES_LISTA; ++i)
    if (static_cast<int32_t>(ColoresLista[i]) == color) lista->setCurrentRow(i);
}

}  // namespace

TFormColor::TFormColor(QWidget* owner) : QDialog(owner) {
  setObjectName("FormColor");
  setWindowTitle(DesdeCp1252("Color de la asignatura en el horario"));
  auto* capas = new QVBoxLayout(this);
  auto* listas = new QGridLayout;
  auto* lFondo = new QLabel(DesdeCp1252("Fondo"), this);
  lFondo->setObjectName("LFondo");
  auto* lLetra = new QLabel(DesdeCp1252("Letra"), this);
  lLetra->setObjectName("LLetra");
  fcColorListFondo = ListaColores(this, "fcColorListFondo");
  fcColorListLetra = ListaColores(this, "fcColorListLetra");
  listas->addWidget(lFondo, 0, 0);
  listas->addWidget(lLetra, 0, 1);
  listas->addWidget(fcColorListFondo, 1, 0);
  listas->addWidget(fcColorListLetra, 1, 1);
  capas->addLayout(listas);
  BOtrosColores = new QPushButton(DesdeCp1252("Otros Colores"), this);
  BOtrosColores->setObjectName("BOtrosColores");
  capas->addWidget(BOtrosColores);
  auto* lEstilo = new QLabel(DesdeCp1252("Estilo (S\xF3lo al imprimir)"), this);
  lEstilo->setObjectName("LEstilo");
  ComboBoxEstilo = new QComboBox(this);
  ComboBoxEstilo->setObjectName("ComboBoxEstilo");
  capas->addWidget(lEstilo);
  capas->addWidget(ComboBoxEstilo);
  auto* lMuestra = new QLabel(DesdeCp1252("Muestra"), this);
  lMuestra->setObjectName("LMuestra");
  capas->addWidget(lMuestra);
  Muestra = new MuestraColor(this, "ShapeMuestra", "ShapeMuestraSolido", "LabelMuestra", "LabelMuestraSolido");
  capas->addWidget(Muestra);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  // Only OK is wired here, to result 1, the value ElegirColoresFila waits for.
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  // A double click chooses; a single click only points.
  connect(fcColorListFondo, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* i) { fcColorListFondoDblClick(fcColorListFondo->row(i)); });
  connect(fcColorListLetra, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* i) { fcColorListLetraDblClick(fcColorListLetra->row(i)); });
  // activated fires only on a user choice, so clearing and refilling the combo in FormActivate
  // does not change EstiloFondo.
  connect(ComboBoxEstilo, &QComboBox::activated, this, &TFormColor::ComboBoxEstiloChange);
  connect(BOtrosColores, &QPushButton::clicked, this, &TFormColor::BOtrosColoresClick);
}

// Every showing reloads the sample, the list selections and the style combo from the fields set
// before the dialog ran.
void TFormColor::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormActivate();
}

void TFormColor::FormActivate() {
  PonerMuestra();
  Seleccionar(fcColorListFondo, ColorFondo);
  Seleccionar(fcColorListLetra, ColorFuente);
  // Cleared first so each showing lists the eight styles once; the row index is the style number
  // stored.
  ComboBoxEstilo->clear();
  const std::string estilos[] = {Traduce("SSolido", "S\xF3lido"),       Traduce("SLimpio", "Limpio"),
                                 Traduce("SHorizontal", "Horizontal"), Traduce("SVertical", "Vertical"),
                                 Traduce("SDiagonal", "Diagonal"),     Traduce("SDiagonalInv", "Diagonal inversa"),
                                 Traduce("SCruz", "Cruz"),             Traduce("SCruzDiagonal", "Cruz diagonal")};
  for (const std::string& estilo : estilos) ComboBoxEstilo->addItem(DesdeCp1252(estilo));
  // A style outside 0 to 7 leaves the combo with nothing chosen.
  ComboBoxEstilo->setCurrentIndex(EstiloFondo >= 0 && EstiloFondo < 8 ? EstiloFondo : -1);
}

void TFormColor::PonerMuestra() {
  Muestra->PonerFondo(static_cast<uint32_t>(ColorFondo), EstiloFondo);
  Muestra->PonerFuente(static_cast<uint32_t>(ColorFuente));
}

void TFormColor::fcColorListFondoDblClick(int entrada) {
  // row() gives -1 for an item not in the list; out-of-range rows are ignored.
  if (entrada < 0 || entrada >= NUM_COLORES_LISTA) return;
  // White from the palette is stored as near white; see ColorGuardable.
  ColorFondo = ColorGuardable(ColoresLista[entrada]);
  PonerMuestra();
}

void TFormColor::fcColorListLetraDblClick(int entrada) {
  if (entrada < 0 || entrada >= NUM_COLORES_LISTA) return;
  ColorFuente = ColorGuardable(ColoresLista[entrada]);
  PonerMuestra();
}

void TFormColor::ComboBoxEstiloChange(int estilo) {
  // Ignores -1, the index of no choice.
  if (estilo < 0) return;
  EstiloFondo = estilo;
  PonerMuestra();
}

// Opens the platform colour dialog starting from the background colour; only the background is set
// from it, and only when the answer is OK.
void TFormColor::BOtrosColoresClick() {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Color;
  p.titulo = Traduce("SOtrosColores", "Otros Colores");
  p.color = static_cast<uint32_t>(ColorFondo);
  const RespuestaDialogo r = PreguntarDialogo(p);
  if (r.boton != BotonOk) return;
  ColorFondo = ColorGuardable(r.color);
  // The list follows the new colour, showing no selection when it is not one of the palette's.
  Seleccionar(fcColorListFondo, ColorFondo);
  PonerMuestra();
}
