/*
 * Builds and runs the cell layout dialog over one TConfCelda record. The constructor builds the
 * widgets and FormCreate loads the record into them; DisenarCelda lays out the blue band and its
 * ten labels. A kind button arms a free label (BElementoClick), and the next press on the band
 * places it (eventFilter, then PanelCeldaMouseDown). The sizing control frames a label or the
 * band; its callbacks decide what may be framed, moved or resized and when the font controls are
 * on. ElementoAColocar, TagBanda, TipoEtiqueta and fuentes_ hold the state these steps share, and
 * BOKClick writes it all back to the record.
 */
#include "solutions/ui/FormConfCelda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/ui/ControlTamano.h"
#include "platform/ui/FilaFuente.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/ConfCelda.h"
#include "solutions/ElementosCelda.h"
#include "solutions/VistaHorario.h"

// Set by the constructor and cleared by the destructor only while it still points at that dialog.
TFormConfCelda* FormConfCelda = nullptr;

namespace {

// Turns a CP-1252 literal into a QString.
QString Q(const char* cp1252) { return DesdeCp1252(cp1252); }

// The band's label of a kind, in the program's language.
QString RotuloElemento(const TDescripcionElemento* d) { return DesdeCp1252(Traduce(d->ClaveRotulo, d->Rotulo)); }

// The object name lets the spin box be found by name; the range is inclusive at both ends.
QSpinBox* Giro(QWidget* padre, const char* nombre, int desde, int hasta) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(nombre);
  s->setRange(desde, hasta);
  return s;
}

constexpr int MARGEN_BANDA = 8;  // the band's place inside the scroll box

}  // namespace

TFormConfCelda::TFormConfCelda(QWidget* owner, TConfCelda* celda, int32_t tipoVista)
    : QDialog(owner), celda_(celda), tipoVista_(tipoVista) {
  setObjectName("FormConfCelda");
  setWindowTitle(Q("Configuraci\xF3n de celda"));
  auto* capas = new QVBoxLayout(this);

  // The 21 element buttons, three columns of seven, pressed while their element waits.
  auto* elementos = new QGroupBox(this);
  elementos->setObjectName("GroupBoxElementos");
  auto* rejilla = new QGridLayout(elementos);
  rejilla->setSpacing(2);
  grupoBotones_ = new QButtonGroup(this);
  // The group is not exclusive, so BElementoClick sets every button's checked state itself.
  grupoBotones_->setExclusive(false);
  for (int32_t tipo = 1; tipo <= NUM_TIPOS_ELEMENTO; ++tipo) {
    const TDescripcionElemento* d = DescripcionElemento(tipo);
    QPushButton* b = Boton(elementos, d->Boton, Q(d->Titulo));
    b->setCheckable(true);
    // Kind 1 to 7 fills column 0, 8 to 14 column 1, and so on; kind 9 goes to row 1, column 1.
    rejilla->addWidget(b, (tipo - 1) % 7, (tipo - 1) / 7);
    BotonesElemento[tipo - 1] = b;
    grupoBotones_->addButton(b, tipo);
    connect(b, &QPushButton::clicked, this, [this, tipo] { BElementoClick(tipo); });
  }
  capas->addWidget(elementos);

  // The band, at its real size, in a scroll box.
  ScrollBoxCelda = new QScrollArea(this);
  ScrollBoxCelda->setObjectName("ScrollBoxCelda");
  ScrollBoxCelda->setMinimumHeight(110);
  auto* contenido = new QWidget;
  contenido->setObjectName("ContenidoCelda");
  ScrollBoxCelda->setWidget(contenido);
  // The band is a child of the scroll box's content; its position and size come from DisenarCelda.
  PanelCelda = new QFrame(contenido);
  PanelCelda->setObjectName("PanelCelda");
  PanelCelda->setAutoFillBackground(true);
  QPalette azul = PanelCelda->palette();
  azul.setColor(QPalette::Window, QColor(0x40, 0x70, 0xE0));
  PanelCelda->setPalette(azul);
  PanelCelda->setFocusPolicy(Qt::ClickFocus);
  capas->addWidget(ScrollBoxCelda);

  // Fonts and the element being framed.
  QHBoxLayout* fuentes = FilaFuente(this, BFuente, FontCombo, FontSizeCombo, BBorrar);
  BFuenteTextos = Boton(this, "BFuenteTextos", Q("&Fuente de otros textos"));
  fuentes->addWidget(BFuenteTextos);
  fuentes->addStretch(1);
  capas->addLayout(fuentes);

  // Lines, hours and options.
  auto* opciones = new QWidget(this);
  opciones->setObjectName("PanelOpciones");
  auto* rejillaOpciones = new QGridLayout(opciones);
  rejillaOpciones->setContentsMargins(0, 0, 0, 0);
  SpinNLin = Giro(opciones, "SpinNLin", 1, 10);
  // With HorasDia at 0 the range stays 1 to 1 instead of becoming empty.
  SpinDesde = Giro(opciones, "SpinDesde", 1, std::max(1, HorasDia));
  SpinHasta = Giro(opciones, "SpinHasta", 1, std::max(1, HorasDia));
  rejillaOpciones->addWidget(Etiqueta(opciones, "LNumLineas", Q("N\xFAmero de l\xEDneas:"), SpinNLin), 0, 0);
  rejillaOpciones->addWidget(SpinNLin, 0, 1);
  rejillaOpciones->addWidget(Etiqueta(opciones, "LDesde", Q("Mostrar desde hora:"), SpinDesde), 1, 0);
  rejillaOpciones->addWidget(SpinDesde, 1, 1);
  rejillaOpciones->addWidget(Etiqueta(opciones, "LHasta", Q("hasta hora:"), SpinHasta), 1, 2);
  rejillaOpciones->addWidget(SpinHasta, 1, 3);
  CBColor = Casilla(opciones, "CBColor", Q("Ver en color"));
  CBRepEnCadaCelda =
      Casilla(opciones, "CBRepEnCadaCelda", Q("Escribir en todas las celdas (en sesiones m\xFAltiples)"));
  CBOcultarColumnaHoras = Casilla(opciones, "CBOcultarColumnaHoras", Q("Ocultar la primera columna (horas)"));
  CBAcumularGrupos = Casilla(opciones, "CBAcumularGrupos", Q("Acumular grupos en una sola l\xEDnea"));
  rejillaOpciones->addWidget(CBColor, 0, 4);
  rejillaOpciones->addWidget(CBRepEnCadaCelda, 1, 4);
  rejillaOpciones->addWidget(CBOcultarColumnaHoras, 2, 4);
  rejillaOpciones->addWidget(CBAcumularGrupos, 3, 4);
  CBLineas = Casilla(opciones, "CBLineas", Q("Dibujar l\xEDneas"));
  CBBorrador = Casilla(opciones, "CBBorrador", Q("Borrador"));
  CBComentarios = Casilla(opciones, "CBComentarios", Q("A\xF1" "adir comentarios"));
  CBListaProf = Casilla(opciones, "CBListaProf", Q("A\xF1" "adir lista de profesores"));
  CBUnoSolo = Casilla(opciones, "CBUnoSolo", Q("Un solo horario en cada hoja"));
  // These print options are never shown here, but FormCreate loads them and BOKClick saves them,
  // so their values are kept.
  for (QCheckBox* c : {CBLineas, CBBorrador, CBComentarios, CBListaProf, CBUnoSolo}) c->hide();
  BDefecto = Boton(opciones, "BDefecto", Q("&Valores por defecto (modelo &peque\xF1o)"));
  BDefecto2 = Boton(opciones, "BDefecto2", Q("Valores por defecto (modelo &grande)"));
  rejillaOpciones->addWidget(BDefecto, 2, 0, 1, 4);
  rejillaOpciones->addWidget(BDefecto2, 3, 0, 1, 4);
  rejillaOpciones->setColumnStretch(5, 1);
  opciones->installEventFilter(this);  // a click on the options cancels a placing
  capas->addWidget(opciones);

  LExplicacion = new QLabel(
      Q("Pulsar en los botones para seleccionar un elemento.\r\nA continuaci\xF3n hacer click en la banda azul para "
        "situar el elemento.\r\nLos elementos se pueden cambiar de posici\xF3n y redimensionar.\r\nSe pueden usar un "
        "m\xE1ximo de 10.\r\nLa banda azul indica el tama\xF1o de cada l\xEDnea de una celda.\r\nTambi\xE9n se puede "
        "redimensionar."),
      this);
  LExplicacion->setObjectName("LExplicacion");
  capas->addWidget(LExplicacion);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);

  SizeControl1 = new TControlTamano(this);
  SizeControl1->setObjectName("SizeControl1");
  // The first callback can veto a new frame, the second reacts to it, and a geometry change
  // resizes the scroll content to fit the band.
  SizeControl1->AlCambiarObjetivo = [this](QWidget* w) { return SizeControl1TargetChanging(w); };
  SizeControl1->AlObjetivoCambiado = [this](QWidget* w) { SizeControl1TargetChanged(w); };
  SizeControl1->AlCambiarGeometria = [this](QWidget*) { AjustarContenido(); };

  connect(BFuente, &QPushButton::clicked, this, &TFormConfCelda::BFuente0Click);
  connect(FontCombo, &QFontComboBox::currentFontChanged, this, &TFormConfCelda::FontComboChange);
  connect(FontSizeCombo, &QComboBox::currentTextChanged, this, &TFormConfCelda::FontSizeComboChange);
  connect(BBorrar, &QPushButton::clicked, this, &TFormConfCelda::BBorrarClick);
  connect(BDefecto, &QPushButton::clicked, this, &TFormConfCelda::BDefectoClick);
  connect(BDefecto2, &QPushButton::clicked, this, &TFormConfCelda::BDefecto2Click);
  connect(BFuenteTextos, &QPushButton::clicked, this, &TFormConfCelda::BFuenteTextosClick);
  connect(BOK, &QPushButton::clicked, this, &TFormConfCelda::BOKClick);
  // The global points at the dialog before FormCreate runs.
  FormConfCelda = this;
  FormCreate();
}

TFormConfCelda::~TFormConfCelda() {
  delete SizeControl1;  // before the labels it watches
  SizeControl1 = nullptr;
  // Another dialog may have taken the global since this one was made, so it is cleared only if it
  // still points here.
  if (FormConfCelda == this) FormConfCelda = nullptr;
}

// DisenarCelda(true) must come first: it creates the labels that are then added as sizing targets.
void TFormConfCelda::FormCreate() {
  ElementoAColocar = -1;
  DisenarCelda(true);
  SizeControl1->AnadirObjetivo(PanelCelda);
  for (QLabel* l : EtiquetasElemento) SizeControl1->AnadirObjetivo(l);
  PanelCelda->installEventFilter(this);  // after the sizing control's: placing comes first
  const TConfCelda& c = *celda_;
  // Hidden until FormActivate shows it for the teacher views each time the dialog opens.
  CBAcumularGrupos->hide();
  // A record with 0 lines shows 1, and one with 15 shows 10.
  SpinNLin->setValue(std::clamp(c.NumLineas, 1, 10));
  SpinDesde->setValue(c.HoraDesde);
  SpinHasta->setValue(c.HoraHasta);
  CBLineas->setChecked(c.DibujarLineas);
  CBBorrador->setChecked(c.Borrador);
  CBColor->setChecked(c.EnColor);
  CBComentarios->setChecked(c.Comentarios);
  CBListaProf->setChecked(c.ListaProfesores);
  CBUnoSolo->setChecked(c.UnoPorHoja);
  CBAcumularGrupos->setChecked(c.AcumularGrupos);
  CBRepEnCadaCelda->setChecked(c.RepetirEnCeldas);
  CBOcultarColumnaHoras->setChecked(c.OcultarColumnaHoras);
  // The font lists show BFuente's font and stay disabled until a label is framed.
  MostrarFuenteEnListas(FontCombo, FontSizeCombo, DatosDeFuente(BFuente->font(), 0));
  HabilitarFuentes(false);
  if (EsVistaTodas(tipoVista_)) CBOcultarColumnaHoras->hide();
}

// Any frame is dropped first, because every label is laid out again below.
void TFormConfCelda::DisenarCelda(bool crear) {
  const TConfCelda& c = *celda_;
  const TFuentesCelda& guardadas = FuentesCelda(c);
  SizeControl1->Enmarcar(nullptr);
  // A width or height under 10 falls back to 150 or 25; a blank record gives a 150×25 band at (8,
  // 8).
  PanelCelda->setGeometry(MARGEN_BANDA, MARGEN_BANDA, c.AnchoCelda < 10 ? 150 : c.AnchoCelda,
                          c.AltoLinea < 10 ? 25 : c.AltoLinea);
  // The font for other texts is the saved one, else FuenteTrabajoCelda().
  fuenteTextos_ = guardadas.Textos.value_or(FuenteTrabajoCelda());
  BFuenteTextos->setFont(FuenteQt(fuenteTextos_));
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    if (crear) {
      auto* l = new QLabel(PanelCelda);
      l->setObjectName(QString("EtiquetaElemento%1").arg(i));
      l->setProperty("textoVariable", true);
      l->setFrameShape(QFrame::Box);
      l->setAutoFillBackground(true);
      QPalette blanco = l->palette();
      blanco.setColor(QPalette::Window, Qt::white);
      l->setPalette(blanco);
      EtiquetasElemento[i] = l;
    }
    QLabel* l = EtiquetasElemento[i];
    // Every label is hidden first; only slots with an element kind are shown again.
    l->hide();
    TipoEtiqueta[i] = TipoElementoExacto(c.CodigoElemento[i]);
    // A free slot takes the font for other texts; a used slot takes its own saved font, else that
    // same font.
    PonerFuenteEtiqueta(i, TipoEtiqueta[i] ? guardadas.Elemento[i].value_or(fuenteTextos_) : fuenteTextos_);
    if (TipoEtiqueta[i] == ELEM_NINGUNO) continue;
    const TRectCelda& r = c.RectElemento[i];
    l->setText(RotuloElemento(DescripcionElemento(TipoEtiqueta[i])));
    // Right and Bottom are read as one past the edge. The width and height never go below 1, so
    // Left 10 and Right 10 give a label 1 pixel wide.
    l->setGeometry(r.Left, r.Top, std::max(1, r.Right - r.Left), std::max(1, r.Bottom - r.Top));
    l->show();
    l->raise();
  }
  AjustarContenido();
  PanelCelda->update();
}

// geometry().right() is x + width − 1. A 150-wide band at x 8 has right() 157, so the content
// becomes 173 wide and the band's far edge can be scrolled to.
void TFormConfCelda::AjustarContenido() {
  QWidget* contenido = ScrollBoxCelda->widget();
  contenido->resize(PanelCelda->geometry().right() + 2 * MARGEN_BANDA, PanelCelda->geometry().bottom() + 2 * MARGEN_BANDA);
}

// FormActivate runs on every show, before the base class shows the dialog.
void TFormConfCelda::showEvent(QShowEvent* e) {
  FormActivate();
  QDialog::showEvent(e);
}

void TFormConfCelda::FormActivate() {
  static const std::pair<const char*, const char*> palabras[] = {
      {"SProfe", "Profesor"}, {"SGrupo", "Grupo"},     {"SAula", "Aula"},
      {"SProfes", "Profesores"}, {"SGrupos", "Grupos"}, {"SAulas", "Aulas"}};
  // Only view types 1 to 6 index the table; any other value keeps the title set by the
  // constructor.
  if (tipoVista_ >= 1 && tipoVista_ <= 6) {
    const auto& [clave, porDefecto] = palabras[tipoVista_ - 1];
    setWindowTitle(Q("Configuraci\xF3n de celda de") + " " + DesdeCp1252(Traduce(clave, porDefecto)));
  }
  CBAcumularGrupos->setVisible(tipoVista_ == VISTA_PROF || tipoVista_ == VISTA_PROFES);
}

// A press on the dialog itself cancels any element waiting to be placed.
void TFormConfCelda::mousePressEvent(QMouseEvent* e) {
  FormClick();
  QDialog::mousePressEvent(e);
}

// Qt calls the filter installed last first, so this one sees a press on the band before the sizing
// control does. While an element waits, the press is consumed, so the band is not framed. A press
// elsewhere cancels the placing but is passed on.
bool TFormConfCelda::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::MouseButtonPress) return false;
  if (objeto == PanelCelda && ElementoAColocar >= 0) {
    PanelCeldaMouseDown(static_cast<QMouseEvent*>(evento)->position().toPoint());
    return true;
  }
  if (objeto != PanelCelda) FormClick();
  return false;
}

// Drops the waiting element, lets the band be framed again (TagBanda 1), restores the cursor and
// releases every kind button.
void TFormConfCelda::FormClick() {
  ElementoAColocar = -1;
  TagBanda = 1;
  unsetCursor();
  for (QPushButton* b : BotonesElemento) b->setChecked(false);
}

void TFormConfCelda::BElementoClick(int32_t tipo) {
  // The first hidden label is the free slot; TipoEtiqueta of a hidden label may still hold an old
  // kind.
  auto libre = std::find_if(EtiquetasElemento.begin(), EtiquetasElemento.end(), [](QLabel* l) { return l->isHidden(); });
  // All ten labels are shown, so the press only cancels.
  if (libre == EtiquetasElemento.end()) {  // ten elements already
    FormClick();
    return;
  }
  const int i = static_cast<int>(libre - EtiquetasElemento.begin());
  for (QPushButton* b : BotonesElemento) b->setChecked(b == BotonesElemento[tipo - 1]);
  TipoEtiqueta[i] = tipo;
  QLabel* l = EtiquetasElemento[i];
  l->setText(RotuloElemento(DescripcionElemento(tipo)));
  l->setToolTip("hintttee");
  // The label is sized to its text now; PanelCeldaMouseDown only moves it.
  l->adjustSize();
  ElementoAColocar = i;
  // While TagBanda is 0, SizeControl1TargetChanging refuses to frame the band.
  TagBanda = 0;
  SizeControl1->Enmarcar(nullptr);
  setCursor(Qt::DragCopyCursor);
}

void TFormConfCelda::PanelCeldaMouseDown(const QPoint& punto) {
  // Only a label armed by BElementoClick is placed.
  if (ElementoAColocar < 0 || ElementoAColocar >= NUM_ELEMENTOS_CELDA) return;
  QLabel* l = EtiquetasElemento[ElementoAColocar];
  // The label's top-left corner goes to the press point, in band coordinates.
  l->move(punto);
  l->show();
  l->raise();
  FormClick();
  PanelCelda->setFocus();
}

// The band can be framed unless an element is waiting, and framing it turns the font controls off.
// Null (no frame) is always accepted. A label is accepted only if it is one of the ten, has a kind
// and is shown.
bool TFormConfCelda::SizeControl1TargetChanging(QWidget* objetivo) {
  if (objetivo == PanelCelda) {
    HabilitarFuentes(false);
    return TagBanda != 0;
  }
  if (!objetivo) return true;
  auto it = std::find(EtiquetasElemento.begin(), EtiquetasElemento.end(), objetivo);
  return it != EtiquetasElemento.end() && TipoEtiqueta[it - EtiquetasElemento.begin()] != 0 && !objetivo->isHidden();
}

void TFormConfCelda::SizeControl1TargetChanged(QWidget* objetivo) {
  const int i = EtiquetaEnmarcada();
  SizeControl1->PuedeMover = i >= 0;
  // Only labels move, but any target resizes, the band included; BOKClick reads the band's size
  // back as the line height and cell width.
  SizeControl1->PuedeRedimensionar = objetivo != nullptr;
  HabilitarFuentes(i >= 0);
  if (i >= 0) MostrarFuenteEnListas(FontCombo, FontSizeCombo, fuentes_[i]);
}

void TFormConfCelda::HabilitarFuentes(bool si) {
  for (QWidget* w : {static_cast<QWidget*>(BFuente), static_cast<QWidget*>(FontCombo),
                     static_cast<QWidget*>(FontSizeCombo), static_cast<QWidget*>(BBorrar)})
    w->setEnabled(si);
}

int TFormConfCelda::EtiquetaEnmarcada() const {
  auto it = std::find(EtiquetasElemento.begin(), EtiquetasElemento.end(), SizeControl1->Objetivo());
  if (it == EtiquetasElemento.end()) return -1;
  const int i = static_cast<int>(it - EtiquetasElemento.begin());
  // A framed label whose kind is outside 1 to NUM_TIPOS_ELEMENTO counts as none.
  return TipoEtiqueta[i] >= 1 && TipoEtiqueta[i] <= NUM_TIPOS_ELEMENTO ? i : -1;
}

// Keeps fuentes_ and the label's shown font in step; BOKClick saves fuentes_.
void TFormConfCelda::PonerFuenteEtiqueta(int i, const DatosFuente& f) {
  fuentes_[i] = f;
  EtiquetasElemento[i]->setFont(FuenteQt(f));
}

void TFormConfCelda::FontComboChange() {
  const int i = EtiquetaEnmarcada();
  if (i < 0) return;
  DatosFuente f = fuentes_[i];
  f.nombre = ACp1252(FontCombo->currentFont().family());
  PonerFuenteEtiqueta(i, f);
  SizeControl1->Actualizar();
}

void TFormConfCelda::FontSizeComboChange() {
  const int i = EtiquetaEnmarcada();
  bool numero = false;
  // "12" sets size 12; an empty, non-numeric or non-positive entry leaves the font as it is.
  const int tamano = FontSizeCombo->currentText().trimmed().toInt(&numero);
  if (i < 0 || !numero || tamano <= 0) return;
  DatosFuente f = fuentes_[i];
  f.tamano = tamano;
  PonerFuenteEtiqueta(i, f);
  SizeControl1->Actualizar();
}

void TFormConfCelda::BFuente0Click() {
  const int i = EtiquetaEnmarcada();
  if (i < 0) return;
  DatosFuente f = fuentes_[i];
  // DialogoFuente reports whether the user accepted. The lists are shown again either way, which
  // undoes anything typed into them.
  if (DialogoFuente(f)) PonerFuenteEtiqueta(i, f);
  MostrarFuenteEnListas(FontCombo, FontSizeCombo, fuentes_[i]);
}

// Changes the record at once, not on OK, so Cancel does not bring the removed element back.
void TFormConfCelda::BBorrarClick() {
  const int i = EtiquetaEnmarcada();
  if (i < 0) return;
  SizeControl1->Enmarcar(nullptr);
  EtiquetasElemento[i]->hide();
  TipoEtiqueta[i] = ELEM_NINGUNO;
  // The code buffer is zeroed and given the same one-dot code BOKClick writes for a free slot.
  std::memset(celda_->CodigoElemento[i], 0, sizeof celda_->CodigoElemento[i]);
  PonerCadena(celda_->CodigoElemento[i], std::string(1, '.'));
  PanelCelda->setFocus();
}

void TFormConfCelda::BDefectoClick() {
  // The default is written into the record itself, and the existing labels are laid out again from
  // it.
  CeldaModeloPequeno(*celda_);
  DisenarCelda(false);
}

void TFormConfCelda::BDefecto2Click() {
  CeldaModeloGrande(*celda_);
  DisenarCelda(false);
}

void TFormConfCelda::BFuenteTextosClick() {
  DatosFuente f = fuenteTextos_;
  if (!DialogoFuente(f)) return;
  fuenteTextos_ = f;
  BFuenteTextos->setFont(FuenteQt(f));
}

void TFormConfCelda::BOKClick() {
  TConfCelda& c = *celda_;
  TFuentesCelda& fuentes = FuentesCelda(c);
  // The band's current size becomes the stored line height and cell width.
  c.NumLineas = SpinNLin->value();
  c.AltoLinea = PanelCelda->height();
  c.AnchoCelda = PanelCelda->width();
  // A first hour after the last would show no hour at all: the two are taken the right way round.
  c.HoraDesde = std::min(SpinDesde->value(), SpinHasta->value());
  c.HoraHasta = std::max(SpinDesde->value(), SpinHasta->value());
  c.DibujarLineas = CBLineas->isChecked();
  c.Borrador = CBBorrador->isChecked();
  c.EnColor = CBColor->isChecked();
  c.Comentarios = CBComentarios->isChecked();
  c.ListaProfesores = CBListaProf->isChecked();
  c.RepetirEnCeldas = CBRepEnCadaCelda->isChecked();
  c.OcultarColumnaHoras = CBOcultarColumnaHoras->isChecked();
  c.UnoPorHoja = CBUnoSolo->isChecked();
  c.AcumularGrupos = CBAcumularGrupos->isChecked();
  fuentes.Textos = fuenteTextos_;
  // Every slot is rewritten. A shown label with a kind stores its code, its rectangle and its
  // font; any other slot gets the one-dot code and the font for other texts.
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    QLabel* l = EtiquetasElemento[i];
    std::memset(c.CodigoElemento[i], 0, sizeof c.CodigoElemento[i]);
    if (!l->isHidden() && TipoEtiqueta[i] != ELEM_NINGUNO) {
      PonerCadena(c.CodigoElemento[i], DescripcionElemento(TipoEtiqueta[i])->Codigo);
      const QRect g = l->geometry();
      // Right and Bottom are one past the edge, as DisenarCelda reads them: a label at (10, 4) of
      // 60×18 stores {10, 4, 70, 22}.
      c.RectElemento[i] = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
      fuentes.Elemento[i] = fuentes_[i];
    } else {
      PonerCadena(c.CodigoElemento[i], std::string(1, '.'));
      fuentes.Elemento[i] = fuenteTextos_;
    }
  }
  done(1);
}
