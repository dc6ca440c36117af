/*
 * Runs the generation dialog, a window laid out by hand. It shows the engine's progress panel and
 * lets the user set the conditions tree, power, time limits and advanced weight configuration, and
 * start, stop, skip or leave a run. The engine reaches the dialog only through the
 * EnganchesGeneracion hooks, set in FormCreate and cleared in FormClose; it fills PanelGeneracion,
 * which the dialog copies into labels, buttons and clocks. Ejecutar marks each engine step with
 * enMarcha_ so that Generar, Salir and closing wait for it, then closes with the result the panel
 * asks for. LanzarGeneracion checks the data, runs the dialog with an incident writer installed,
 * and afterwards updates the main window and lists any incidents.
 */
#include "generation/ui/generar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

#include "dataentry/LecturaTablas.h"
#include "dataentry/ui/Datos.h"
#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Incidencias.h"
#include "generation/Modos.h"
#include "generation/PesosGeneracion.h"
#include "generation/TablaInciden.h"
#include "generation/ui/ConfGen2.h"
#include "generation/ui/VerCamb.h"
#include "generation/ui/inciden.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/Sonido.h"
#include "platform/Tabla.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/ui/Main.h"
#include "solutions/VistaHorario.h"
#include "solutions/ui/soluc.h"

// Points at the dialog LanzarGeneracion has open and is cleared after it; the destructor also
// clears it if it still points here.
TFormGenerar* FormGenerar = nullptr;
// An assistant's choice and window: LanzarGeneracion applies the choice to each new dialog, and
// AplicarAsistente hides the window.
const TEleccionAsistente* EleccionAsistenteAbierto = nullptr;
QWidget* VentanaAsistenteAbierto = nullptr;

namespace {

constexpr QRgb kColorCuadritoLibre = 14008331;  // stored as 0x00BBGGRR
// Pixel size of one mini-grid square, and the box the mini-grid is centred in.
constexpr int kCuadrito = 3, kAnchoCaja = 210, kAltoCaja = 141, kIzquierdaCaja = 480, kArribaCaja = 373;


QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The control at x, y with the size given: this window is laid out by hand.
template <class W>
W* En(W* control, int x, int y, int ancho, int alto) {
  control->setGeometry(x, y, ancho, alto);
  return control;
}

// Formats seconds as hh:mm:ss, with negatives as zero: 3725 gives 01:02:05. Hours are not wrapped.
QString Reloj(double segundos) {
  const qint64 s = static_cast<qint64>(std::max(0.0, segundos));
  return QString("%1:%2:%3").arg(s / 3600, 2, 10, QChar('0')).arg(s / 60 % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10, QChar('0'));
}

// A small picture per option image (No, Si, Obligatoria, ?, Principio, Final, Alternas,
// Absoluta): the drawing is ours, the indexes are the tree files'.
QIcon IconoImagen(int imagen) {
  static const QColor colores[8] = {Qt::gray, QColor(0, 150, 0), QColor(200, 0, 0), QColor(120, 120, 200),
                                    QColor(0, 120, 200), QColor(200, 120, 0), QColor(150, 0, 150), Qt::black};
  // Images 0 to 7 pick a colour; any other value gives an empty icon.
  if (imagen < 0 || imagen > 7) return {};
  QPixmap p(12, 12);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(colores[imagen]);
  pintor.setPen(Qt::NoPen);
  pintor.drawEllipse(1, 1, 10, 10);
  return QIcon(p);
}

}  // namespace

// The occupancy mini-grid: one row per group, one 3-pixel column per slot (or per hour
// without half hours), in the colour of the subject placed there.
class TCuadritos : public QWidget {
 public:
  explicit TCuadritos(QWidget* padre) : QWidget(padre) { setObjectName("DGCuadritos"); }
  int Columnas = 0;

  // The rows are the groups in the order of the groups' table, shared with the solution
  // windows as FilasEntidades.
  void Preparar() {
    std::vector<int32_t> filas;
    // Ids outside the groups array are dropped.
    for (int32_t g : IdsTabla(TABLA_GRUPOS).value_or(std::vector<int32_t>{}))
      if (g >= 0 && g < MaxGrupos) filas.push_back(g);
    PublicarFilasEntidades(filas);
    // Each column is a half hour when half hours are in use, otherwise an hour.
    Columnas = MediasHoras ? NumDias * HorasDia * 2 : NumDias * HorasDia;
    // The grid is clipped to the box and centred in it. For example, 5 days of 6 hours with half
    // hours give 60 columns and 180 pixels, leaving 15 on each side of 210.
    const int ancho = std::min(Columnas * kCuadrito, kAnchoCaja);
    const int alto = std::min(NumFilasEntidades * kCuadrito, kAltoCaja);
    setGeometry(kIzquierdaCaja + (kAnchoCaja - ancho) / 2, kArribaCaja + (kAltoCaja - alto) / 2, ancho, alto);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor libre = ColorQt(kColorCuadritoLibre);
    p.fillRect(rect(), libre);
    // Only the rows and columns the clipped size shows are painted, plus one that is partly cut.
    const int filas = std::min(NumFilasEntidades, height() / kCuadrito + 1);
    const int columnas = std::min(Columnas, width() / kCuadrito + 1);
    for (int f = 0; f < filas; ++f) {
      const int32_t g = FilasEntidades[f];
      if (g < 0 || g >= MaxGrupos) continue;
      const int32_t* ocupacion = Grupos[g].Ocupacion();
      if (!ocupacion) continue;
      for (int c = 0; c < columnas; ++c) {
        // Without half hours each column reads slot c * 2, the first half of its hour.
        const int casilla = MediasHoras ? c : c * 2;
        const int32_t s = ocupacion[casilla];
        // Empty or out-of-range slots keep the free colour.
        if (s < 0 || s > UltimaSesion) continue;
        const int32_t asig = Sesiones[s].Asig;
        if (asig < 0 || asig >= MaxNomAsig) continue;
        p.fillRect(c * kCuadrito, f * kCuadrito, kCuadrito, kCuadrito,
                   ColorQt(static_cast<uint32_t>(NomAsigs[asig].COLORFONDO)));
      }
    }
  }
};

TFormGenerar::TFormGenerar(QWidget* owner) : QDialog(owner) {
  setObjectName("FormGenerar");
  setWindowTitle(Q("Generar"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // A fixed 714 by 540 frameless window; every control is placed at fixed coordinates through En.
  setFixedSize(714, 540);
  setAutoFillBackground(true);
  setStyleSheet("TFormGenerar { background: #dfe6ee; border: 2px solid #5a6f8a; }");

  En(Etiqueta(this, "LTitulo", Q("Generar")), 16, 8, 300, 22)->setStyleSheet("font-weight: bold; font-size: 14px;");
  TreeCondiciones = new QTreeWidget(this);
  TreeCondiciones->setObjectName("TreeCondiciones");
  TreeCondiciones->setHeaderHidden(true);
  TreeCondiciones->setGeometry(16, 36, 300, 177);
  connect(TreeCondiciones, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) { ItemCambiado(i); });

  En(Etiqueta(this, "LPotencia", Q("Potencia:")), 16, 222, 70, 18);
  TrackBarPotencia = new QSlider(Qt::Horizontal, this);
  TrackBarPotencia->setObjectName("TrackBarPotencia");
  // Power runs from 1 to 6 in steps of one, matching the numbers of the scale label that
  // AlinearPotencia aligns the handle with.
  TrackBarPotencia->setRange(1, 6);
  TrackBarPotencia->setSingleStep(1);
  TrackBarPotencia->setPageStep(1);
  TrackBarPotencia->setTickPosition(QSlider::TicksBelow);
  TrackBarPotencia->setValue(2);
  TrackBarPotencia->setGeometry(86, 220, 230, 24);
  En(Etiqueta(this, "LEscala", Q("  1        2        3       4        5        6 ")), 86, 244, 230, 18);

  En(Etiqueta(this, "LTiempoMaxSesion", Q("Tiempo máximo por sesión (en minutos):")), 16, 268, 252, 18);
  EdTiempoMaxSesion = new QSpinBox(this);
  EdTiempoMaxSesion->setObjectName("EdTiempoMaxSesion");
  // Both spin boxes accept negatives; LeerCondiciones brings the values into range when the
  // settings are read.
  EdTiempoMaxSesion->setRange(-99, 99);
  EdTiempoMaxSesion->setGeometry(270, 266, 46, 22);
  En(Etiqueta(this, "LSinLimite", Q("( 0 - Sin límite de tiempo)")), 16, 288, 240, 18);
  En(Etiqueta(this, "LTiempoParada", Q("Tiempo de parada (en segundos):")), 16, 314, 240, 18);
  EdTiempoParada = new QSpinBox(this);
  EdTiempoParada->setObjectName("EdTiempoParada");
  EdTiempoParada->setRange(-99, 99);
  EdTiempoParada->setValue(10);
  EdTiempoParada->setGeometry(270, 312, 46, 22);
  CBGenAvanzada = new QCheckBox(Q("Generación avanzada"), this);
  CBGenAvanzada->setObjectName("CBGenAvanzada");
  CBGenAvanzada->setGeometry(16, 342, 200, 22);
  connect(CBGenAvanzada, &QCheckBox::clicked, this, [this] { CBGenAvanzadaClick(); });

  BConfGenAv = En(Boton(this, "BConfGenAv", Q("Modificar &configuraciones")), 16, 370, 170, 26);
  connect(BConfGenAv, &QPushButton::clicked, this, [this] { BConfGenAvClick(); });
  wwDBNavigatorConfGen = new QWidget(this);
  wwDBNavigatorConfGen->setObjectName("wwDBNavigatorConfGen");
  wwDBNavigatorConfGen->setGeometry(196, 370, 120, 26);
  auto* nav = new QHBoxLayout(wwDBNavigatorConfGen);
  nav->setContentsMargins(0, 0, 0, 0);
  nav->setSpacing(2);
  // Navigator over TablaConfGen. A step past the end comes back to the last row, so the
  // description keeps showing a row. Nothing moves while the table is closed.
  const std::pair<const char*, void (*)(Tabla&)> pasos[4] = {
      {"|<", [](Tabla& t) { t.Primero(); }}, {"<", [](Tabla& t) { t.Anterior(); }},
      {">", [](Tabla& t) { t.Siguiente(); }}, {">|", [](Tabla& t) { t.Ultimo(); }}};
  for (auto [texto, paso] : pasos) {
    auto* b = new QPushButton(texto, wwDBNavigatorConfGen);
    b->setAutoDefault(false);
    nav->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, paso] {
      if (!TablaConfGen || !TablaConfGen->Activa()) return;
      paso(*TablaConfGen);
      if (TablaConfGen->Eof() && !TablaConfGen->Vacia()) TablaConfGen->Ultimo();
      MostrarConfGen();
    });
  }
  wwDBEditConfGen = new QPlainTextEdit(this);
  wwDBEditConfGen->setObjectName("wwDBEditConfGen");
  wwDBEditConfGen->setReadOnly(true);
  wwDBEditConfGen->setGeometry(16, 400, 300, 50);
  LCombEncontradas = En(Etiqueta(this, "LCombEncontradas", Q("Combinaciones encontradas:")), 16, 458, 170, 18);
  labCombEncontradas = En(Etiqueta(this, "labCombEncontradas", ""), 190, 458, 120, 18);

  labTextoGen = En(Etiqueta(this, "labTextoGen", ""), 340, 36, 356, 64);
  labTextoGen->setWordWrap(true);
  labTextoGen->setAlignment(Qt::AlignCenter);
  labTextoGen->setStyleSheet("font-weight: bold; color: #1a3d7c; background: #f4f7fb; border: 1px solid #9fb0c6;");
  const std::pair<const char*, const char*> niveles[6] = {{"LPond", "Ponderación:"}, {"LAlter", "Alternancia:"},
                                                           {"LContig", "Contigüidad:"}, {"LPrefer", "Preferencias:"},
                                                           {"LProhib", "Prohibiciones:"}, {"LPot", "Potencia:"}};
  QLabel** valores[6] = {&labPond, &labAlter, &labContig, &labPrefer, &labProhib, &labPot};
  const char* nombresValor[6] = {"labPond", "labAlter", "labContig", "labPrefer", "labProhib", "labPot"};
  for (int i = 0; i < 6; ++i) {
    // Two columns of three rows: i = 3 goes to x 520, y 132.
    const int x = 340 + (i % 2) * 180, y = 110 + (i / 2) * 22;
    En(Etiqueta(this, niveles[i].first, Q(niveles[i].second)), x, y, 100, 18);
    *valores[i] = En(Etiqueta(this, nombresValor[i], ""), x + 100, y, 70, 18);
  }
  En(Etiqueta(this, "LMemoriaOcupada", Q("Memoria ocupada:")), 340, 184, 120, 18);
  labMemDisp = En(Etiqueta(this, "labMemDisp", ""), 460, 184, 120, 18);
  En(Etiqueta(this, "LSesiones", Q("SESIONES:")), 340, 212, 100, 18)->setStyleSheet("font-weight: bold;");
  En(Etiqueta(this, "LTotal", Q("Total:")), 340, 234, 80, 18);
  labTotSes = En(Etiqueta(this, "labTotSes", ""), 420, 234, 80, 18);
  En(Etiqueta(this, "LActual", Q("Actual:")), 340, 256, 80, 18);
  labActSes = En(Etiqueta(this, "labActSes", ""), 420, 256, 80, 18);
  En(Etiqueta(this, "LSinColocar", Q("Sin colocar:")), 340, 278, 80, 18);
  labSinColSes = En(Etiqueta(this, "labSinColSes", ""), 420, 278, 80, 18);
  En(Etiqueta(this, "LClockTotal", Q("Tiempo total")), 530, 212, 160, 18);
  OvcClockTotal = En(Etiqueta(this, "OvcClockTotal", "00:00:00"), 530, 232, 160, 26);
  En(Etiqueta(this, "LClockSesion", Q("Tiempo sesión actual")), 530, 264, 160, 18);
  OvcClockSesion = En(Etiqueta(this, "OvcClockSesion", "00:00:00"), 530, 284, 160, 26);
  for (QLabel* c : {OvcClockTotal, OvcClockSesion})
    c->setStyleSheet("font-family: monospace; font-size: 18px; color: #0b3; background: #102010; padding-left: 6px;");

  BGenerar = En(Boton(this, "BGenerar", Q("&Generar")), 340, 380, 120, 28);
  BParar = En(Boton(this, "BParar", Q("&Parar")), 340, 414, 120, 28);
  BSigSes = En(Boton(this, "BSigSes", Q("S&altar Sesión")), 340, 448, 120, 28);
  BSalir = En(Boton(this, "BSalir", Q("&Salir")), 340, 482, 120, 28);
  connect(BGenerar, &QPushButton::clicked, this, [this] { BGenerarClick(); });
  connect(BParar, &QPushButton::clicked, this, [this] { BPararClick(); });
  connect(BSigSes, &QPushButton::clicked, this, [this] { BSigSesClick(); });
  connect(BSalir, &QPushButton::clicked, this, [this] { BSalirClick(); });
  auto* caja = new QFrame(this);
  caja->setObjectName("PanelCuadritos");
  caja->setGeometry(kIzquierdaCaja - 1, kArribaCaja - 1, kAnchoCaja + 2, kAltoCaja + 2);
  caja->setFrameShape(QFrame::Box);
  // Created after the frame, so it stacks above it; Preparar gives it its real geometry.
  DGCuadritos = new TCuadritos(this);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Once a second: refreshes the clocks and hands the engine its timed steps through Timer1Timer.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  // FormCreate needs every control made above.
  FormCreate();
}

TFormGenerar::~TFormGenerar() {
  // FormClose returns at once if done already ran it.
  FormClose();
  if (FormGenerar == this) FormGenerar = nullptr;
}

void TFormGenerar::FormCreate() {
  // The engine reaches the dialog only through these hooks; they go when it closes.
  EnganchesGeneracion.Repintar = [this] {
    MostrarBotones();
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    if (ahora - ultimoRepintado_ < 40) return;  // the search calls this once per position
    ultimoRepintado_ = ahora;
    MostrarPanel();
  };
  EnganchesGeneracion.RefrescarCuadritos = [this] {
    if (DGCuadritos->isVisible()) DGCuadritos->update();
  };
  EnganchesGeneracion.Sonido = [](const std::string& archivo) {
    std::error_code ec;
    TocarSonido(ConstruirRuta(std::filesystem::current_path(ec).string(), archivo));
  };
  EnganchesGeneracion.LeerCondiciones = [this] { LeerCondiciones(); };
  EnganchesGeneracion.PonerTitulo = [] {
    if (MainForm) MainForm->PonerTitulo();
  };
  // A new changes window for each call, destroyed once the engine has its answer.
  EnganchesGeneracion.MostrarAlternativas = [this](int modo) {
    TFormVerCambios ventana(this);
    return MostrarAlternativas(ventana, modo);
  };

  TablaConfGen = std::make_unique<Tabla>();
  TablaConfGen->Nombre = "TablaConfGen";
  // A stored power outside 1 to 6 is brought into range.
  TrackBarPotencia->setValue(std::clamp<int>(Potencia, 1, 6));
  EdTiempoMaxSesion->setValue(TiempoMaxSesion);
  EdTiempoParada->setValue(TiempoParada);
  CBGenAvanzada->setChecked(GeneracionAvanzada != 0);
  CargarArbolCondiciones();
  CrearEjecucion();  // labels emptied, Generar and Salir shown, state 0, clocks started
  Timer1->start();
  AbrirTablaConfGen(*TablaConfGen, DirPrograma);
  MostrarConfGen();
  // Takes the groups and the global sizes as they stand, so the grid matches the current
  // timetable.
  DGCuadritos->Preparar();
  MostrarPanel();
}

void TFormGenerar::FormClose() {
  // cerrado_ makes the closing work run once, whether from done or from the destructor.
  if (cerrado_) return;
  cerrado_ = true;
  CerrarEjecucion();  // the settings read back from the dialog, clocks stopped
  Timer1->stop();
  // Only the hooks this dialog set go; a caller's own (a backup writer, say) stay.
  EnganchesGeneracion.Repintar = nullptr;
  EnganchesGeneracion.RefrescarCuadritos = nullptr;
  EnganchesGeneracion.Sonido = nullptr;
  EnganchesGeneracion.LeerCondiciones = nullptr;
  EnganchesGeneracion.PonerTitulo = nullptr;
  EnganchesGeneracion.MostrarAlternativas = nullptr;
  if (TablaConfGen && TablaConfGen->Activa()) TablaConfGen->Cerrar();
  // The solutions window refreshes its statistics once the dialog is done.
  if (MarcoSoluc) MarcoSoluc->MostrarEstadisticas();
}

void TFormGenerar::done(int resultado) {
  // Every close that does happen goes through FormClose first, so the hooks are gone before the
  // dialog returns.
  if (enMarcha_) return;  // the run returns first; Salir is held back meanwhile
  FormClose();
  QDialog::done(resultado);
}

void TFormGenerar::reject() {
  if (enMarcha_) return;
  // Escape or the frame's close while idle clears SesionEditadaGen and ends with 2; during a run
  // it is ignored.
  SesionEditadaGen = -1;
  done(2);
}

// Copies the engine's panel into the labels, changing only those whose text differs, then sets the
// buttons and both clocks.
void TFormGenerar::MostrarPanel() {
  const TPanelGeneracion& p = PanelGeneracion;
  auto texto = [](QLabel* l, const std::string& t) {
    const QString q = DesdeCp1252(t);
    if (l->text() != q) l->setText(q);
  };
  texto(labTextoGen, p.labTextoGen);
  texto(labPot, p.labPot);
  texto(labPond, p.labPond);
  texto(labAlter, p.labAlter);
  texto(labContig, p.labContig);
  texto(labPrefer, p.labPrefer);
  texto(labProhib, p.labProhib);
  texto(labMemDisp, p.labMemDisp);
  texto(labTotSes, p.labTotSes);
  texto(labActSes, p.labActSes);
  texto(labSinColSes, p.labSinColSes);
  texto(labCombEncontradas, p.labCombEncontradas);
  MostrarBotones();
  OvcClockTotal->setText(Reloj(RelojTotal.Segundos()));
  OvcClockSesion->setText(Reloj(RelojSesion.Segundos()));
}

void TFormGenerar::MostrarBotones() {
  const TPanelGeneracion& p = PanelGeneracion;
  BGenerar->setVisible(p.BGenerar);
  BParar->setVisible(p.BParar);
  BSigSes->setVisible(p.BSigSes);
  BSalir->setVisible(p.BSalir);
  // Generar and Salir may show while a walk goes on after a skip: held back until it returns.
  BGenerar->setEnabled(!enMarcha_);
  BSalir->setEnabled(!enMarcha_);
}

// A second call while a step runs returns at once. The panel is shown before and after the step.
// When the panel asks for a modal result, the dialog closes with it and may then show the data
// pane.
void TFormGenerar::Ejecutar(void (*paso)()) {
  if (enMarcha_) return;
  enMarcha_ = true;
  MostrarPanel();
  paso();
  enMarcha_ = false;
  // The clocks stop when the run ends, not when the dialog closes: a total time that kept
  // counting while the finished run waits for Salir would be a wrong figure.
  if (PanelGeneracion.Terminada) {
    RelojTotal.Detener();
    RelojSesion.Detener();
  }
  MostrarPanel();
  DGCuadritos->update();
  if (PanelGeneracion.ResultadoModal != 0) {
    done(PanelGeneracion.ResultadoModal);
    if (PanelGeneracion.MostrarDatos && MainForm) MainForm->MostrarMarcoDatos(0);
  }
}

void TFormGenerar::BGenerarClick() {
  if (enMarcha_) return;
  Ejecutar([] { ::BGenerarClick(); });
}

// The x of the slider handle's centre, in the slider's own coordinates, when the slider holds
// valor, as its current style draws it.
int CentroAsa(const QSlider& s, int valor) {
  QStyleOptionSlider o;
  o.initFrom(&s);
  o.orientation = s.orientation();
  o.minimum = s.minimum();
  o.maximum = s.maximum();
  o.sliderPosition = o.sliderValue = valor;
  o.tickPosition = s.tickPosition();
  o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  return s.style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, &s).center().x();
}

void TFormGenerar::showEvent(QShowEvent* evento) {
  // Aligns when the window is shown, once the scale label has its final text and font.
  AlinearPotencia();
  QDialog::showEvent(evento);
}

// The handle stands at its number of the scale below the slider: the slider spans the scale
// from its first number to its last, as the scale's font (and language) writes them.
void TFormGenerar::AlinearPotencia() {
  auto* escala = findChild<QLabel*>("LEscala");
  if (!escala) return;
  const QString texto = escala->text();
  // Finds the first and last digits of the scale text.
  int primero = 0, ultimo = static_cast<int>(texto.size()) - 1;
  while (primero <= ultimo && !texto.at(primero).isDigit()) ++primero;
  while (ultimo >= primero && !texto.at(ultimo).isDigit()) --ultimo;
  // With fewer than two digits there is nothing to align.
  if (primero >= ultimo) return;
  const QFontMetrics fm(escala->font());
  const int x0 = escala->x() + escala->contentsRect().left();
  // The centre of character i: the width of the text before it plus half its own width.
  auto numero = [&](int i) { return x0 + fm.horizontalAdvance(texto.left(i)) + fm.horizontalAdvance(texto.at(i)) / 2; };
  auto asa = [this](int valor) { return TrackBarPotencia->x() + CentroAsa(*TrackBarPotencia, valor); };
  QRect g = TrackBarPotencia->geometry();
  const int desde = asa(TrackBarPotencia->minimum()), hasta = asa(TrackBarPotencia->maximum());
  // Each edge moves by the gap between its digit and the handle at that end of the range, so the
  // minimum sits under the first digit and the maximum under the last. A handle 10 pixels left of
  // its digit moves that edge 10 pixels right.
  g.setLeft(g.left() + numero(primero) - desde);
  g.setRight(g.right() + numero(ultimo) - hasta);
  TrackBarPotencia->setGeometry(g);
}

void TFormGenerar::BPararClick() {
  ::BPararClick();
  // The panel is updated at once instead of on the next timer tick.
  MostrarPanel();
}

void TFormGenerar::BSigSesClick() {
  ::BSigSesClick();
  MostrarPanel();
}

void TFormGenerar::BSalirClick() {
  // Ignored while a step runs; otherwise the engine's own exit runs before the dialog closes with
  // 2.
  if (enMarcha_) return;
  ::BSalirClick();
  done(2);
}

void TFormGenerar::Timer1Timer() {
  if (enMarcha_) {
    // During a run only the time limit acts; the automatic restart cannot be due then.
    VigilarTiempoSesion();
    MostrarPanel();
    return;
  }
  // Idle ticks hand the engine its timed step through Ejecutar, which may run a search and close
  // the dialog.
  Ejecutar([] { ::Timer1Timer(); });
}

void TFormGenerar::MostrarConfGen() {
  // Empty text unless the table is open and on a row.
  const bool hayFila = TablaConfGen && TablaConfGen->Activa() && !TablaConfGen->Vacia() && !TablaConfGen->Eof();
  wwDBEditConfGen->setPlainText(hayFila ? DesdeCp1252(TablaConfGen->Campo("DESCRIP").Texto()) : QString());
}

void TFormGenerar::BConfGenAvClick() {
  if (!TablaConfGen) return;
  {
    // The editor works on the same table, and its scope ends before the weights of the row it left
    // current are applied.
    TFormConfGenAv2 dialogo(this, *TablaConfGen);
    TraducirForm(&dialogo);
    EjecutarModal(dialogo);
  }
  PonerPesos(LeerPesosFila(*TablaConfGen));
  MostrarConfGen();
}

void TFormGenerar::CBGenAvanzadaClick() {
  // Unchecking advanced generation turns MostrarCambios off, and the simple tree is loaded.
  if (!CBGenAvanzada->isChecked()) MostrarCambios = 0;
  CargarArbolCondiciones();
}

void TFormGenerar::CargarArbolCondiciones() {
  // Advanced mode shows the configuration controls, shortens the tree and reads the second tree
  // file.
  const bool avanzada = CBGenAvanzada->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(BConfGenAv), static_cast<QWidget*>(LCombEncontradas),
                     static_cast<QWidget*>(labCombEncontradas), static_cast<QWidget*>(wwDBEditConfGen),
                     wwDBNavigatorConfGen})
    w->setVisible(avanzada);
  TreeCondiciones->setFixedHeight(avanzada ? 144 : 177);
  const std::string ruta = ConstruirRuta(DirPrograma, avanzada ? "nodos2.tvw" : "nodos1.tvw");
  TArbol leido;
  if (!LeerArbolTvw(ruta, leido)) {
    // The installation lacks its tree: say so, keep the nodes shown and check nothing.
    MensajeDlg(Traduce("SArchivoNoAbre", "No se puede abrir el archivo") + " " + TextoDeRuta(ruta), TituloAtencion,
               IconoDialogo::Error);
    MostrarArbol();
    return;
  }
  // The tree is replaced only after a successful read.
  Arbol = std::move(leido);
  // Group and option texts are translated over the file's; options beyond either list keep the
  // file's text.
  for (int g = 0; g < NUM_GRUPOS_CONDICION; ++g) {
    TNodoArbol* n = BuscarGrupo(Arbol, g);
    if (!n) continue;
    const TGrupoCondicionDef& d = DefinicionGrupo(g);
    n->Texto = Traduce(d.Traduccion, d.PorDefecto);
    for (size_t i = 0; i < n->Hijos.size() && i < d.Opciones.size(); ++i)
      if (d.Opciones[i].Traduccion) n->Hijos[i].Texto = Traduce(d.Opciones[i].Traduccion, d.Opciones[i].PorDefecto);
  }
  // The checks come from the current settings, not from the file.
  MarcarArbolDesdeAjustes(Arbol, AjustesActuales());
  MostrarArbol();
}

void TFormGenerar::MostrarArbol() {
  // mostrandoArbol_ keeps ItemCambiado from reacting while items are built. Each item stores its
  // group or option index in UserRole for ItemCambiado to read.
  mostrandoArbol_ = true;
  TreeCondiciones->clear();
  for (size_t g = 0; g < Arbol.size(); ++g) {
    const TNodoArbol& n = Arbol[g];
    auto* grupo = new QTreeWidgetItem(TreeCondiciones, {DesdeCp1252(n.Texto)});
    grupo->setIcon(0, IconoImagen(n.Imagen));
    grupo->setData(0, Qt::UserRole, static_cast<int>(g));
    for (size_t i = 0; i < n.Hijos.size(); ++i) {
      auto* op = new QTreeWidgetItem(grupo, {DesdeCp1252(n.Hijos[i].Texto)});
      op->setIcon(0, IconoImagen(n.Hijos[i].Imagen));
      op->setData(0, Qt::UserRole, static_cast<int>(i));
      // Only options with a box type get a check box.
      if (n.Hijos[i].TipoCasilla != 0) op->setCheckState(0, n.Hijos[i].Marcado ? Qt::Checked : Qt::Unchecked);
    }
    grupo->setExpanded(n.Expandido);
  }
  mostrandoArbol_ = false;
}

// Brings the icons, expansion and checks of the shown items in line with Arbol without rebuilding
// them, and sets only the checks that differ.
void TFormGenerar::SincronizarMarcas() {
  mostrandoArbol_ = true;
  for (int g = 0; g < TreeCondiciones->topLevelItemCount() && g < static_cast<int>(Arbol.size()); ++g) {
    QTreeWidgetItem* grupo = TreeCondiciones->topLevelItem(g);
    const TNodoArbol& n = Arbol[static_cast<size_t>(g)];
    grupo->setIcon(0, IconoImagen(n.Imagen));
    grupo->setExpanded(n.Expandido);
    for (int i = 0; i < grupo->childCount() && i < static_cast<int>(n.Hijos.size()); ++i) {
      const Qt::CheckState estado = n.Hijos[static_cast<size_t>(i)].Marcado ? Qt::Checked : Qt::Unchecked;
      if (n.Hijos[static_cast<size_t>(i)].TipoCasilla != 0 && grupo->child(i)->checkState(0) != estado)
        grupo->child(i)->setCheckState(0, estado);
    }
  }
  mostrandoArbol_ = false;
}

void TFormGenerar::ItemCambiado(QTreeWidgetItem* item) {
  // Group items are ignored; only options change the tree.
  if (mostrandoArbol_ || !item->parent()) return;
  const int g = item->parent()->data(0, Qt::UserRole).toInt();
  const int i = item->data(0, Qt::UserRole).toInt();
  if (g < 0 || g >= static_cast<int>(Arbol.size())) return;
  TNodoArbol& grupo = Arbol[static_cast<size_t>(g)];
  if (item->checkState(0) == Qt::Checked) {
    MarcarOpcion(grupo, i);  // a radio button: the siblings go off
  } else if (i >= 0 && i < static_cast<int>(grupo.Hijos.size()) && grupo.Hijos[static_cast<size_t>(i)].Marcado) {
    // Clicking the chosen option again keeps it chosen.
    MarcarOpcion(grupo, i);
  }
  SincronizarMarcas();
}

// Returns false when the tree has no such group, as after a failed read.
bool TFormGenerar::ElegirOpcion(int grupo, int opcion) {
  TNodoArbol* n = BuscarGrupo(Arbol, grupo);
  if (!n) return false;
  MarcarOpcion(*n, opcion);
  SincronizarMarcas();
  return true;
}

void TFormGenerar::LeerCondiciones() {
  // In the review phase power is forced to 1.
  Potencia = static_cast<uint8_t>(FaseRepaso != 0 ? 1 : TrackBarPotencia->value());
  LeerAjustesDeArbol(Arbol, AjustesActuales(), {ModoGeneracion, FaseRepaso, MediasHoras});
  SincronizarMarcas();
  // The session limit is clamped to 0 to 59 and written back, so 75 shows as 59; a negative stop
  // time becomes 0.
  TiempoMaxSesion = std::clamp(EdTiempoMaxSesion->value(), 0, 59);
  EdTiempoMaxSesion->setValue(TiempoMaxSesion);
  TiempoParada = std::max(EdTiempoParada->value(), 0);
  // With MostrarCambios at 1, advanced generation is turned on and its tree loaded.
  if (MostrarCambios == 1 && !CBGenAvanzada->isChecked()) {
    CBGenAvanzada->setChecked(true);
    CargarArbolCondiciones();
  }
  GeneracionAvanzada = CBGenAvanzada->isChecked() ? 1 : 0;
  // The weights of the current configuration row are applied when the table is open.
  if (TablaConfGen && TablaConfGen->Activa()) PonerPesos(LeerPesosFila(*TablaConfGen));
}

void TFormGenerar::AplicarAsistente(const TEleccionAsistente& eleccion) {
  // Expands every group and chooses advanced mode for every preset except the test one. A fixed
  // set of options is given fixed choices, then the preset's own. Its minutes, pause, power and
  // weights follow, and a matching weight row is selected when the table is open.
  const TPresetAsistente& preset = PresetAsistente(eleccion.Preset);
  for (TNodoArbol& n : Arbol) n.Expandido = true;
  const bool avanzada = eleccion.Preset != PRESET_PRUEBA;
  if (CBGenAvanzada->isChecked() != avanzada) {
    CBGenAvanzada->setChecked(avanzada);
    CBGenAvanzadaClick();
  }
  // Made before the preset's choices, so eleccion.MostrarCambios can still override this first
  // one.
  ElegirOpcion(COND_MOSTRAR_CAMBIOS, 0);
  ElegirOpcion(COND_PONDERADAS, 0);
  ElegirOpcion(COND_MITAD_HORA, 0);
  ElegirOpcion(COND_CAMBIO_EDIFICIO, 0);
  ElegirOpcion(COND_MINIMO_PROFESOR, 1);
  if (eleccion.MostrarCambios) ElegirOpcion(COND_MOSTRAR_CAMBIOS, 1);
  if (preset.CondicionesNo)
    for (int g : {COND_PONDERACION, COND_ALTERNANCIA, COND_CONTIGUIDAD, COND_PREFERENCIAS, COND_PROHIBICIONES})
      ElegirOpcion(g, 0);
  EdTiempoMaxSesion->setValue(preset.Minutos);
  EdTiempoParada->setValue(preset.Pausa);
  TrackBarPotencia->setValue(preset.Potencia);
  PonerPesos(preset.Pesos);
  if (TablaConfGen && TablaConfGen->Activa()) ElegirFilaPesos(*TablaConfGen, preset.Pesos, preset.Descripcion);
  MostrarConfGen();
  if (VentanaAsistenteAbierto) VentanaAsistenteAbierto->hide();
}

void LanzarGeneracion(const std::string& modo) {
  // With the data window open, its tables are read into the model first.
  if (MarcoDatos) LeerTablasEnModelo(LecturaTablas::Completa);
  if (NumLineasAsig <= 0) {
    MensajeDlg(Traduce("SNoHayAsig", "No hay asignaturas para colocar."), TituloAtencion, IconoDialogo::Error);
    return;
  }
  // Errors come from the data window's check when it is open, otherwise from the existing count;
  // any error stops here.
  if (MarcoDatos ? MarcoDatos->ComprobarDatos() != 0 : HayErrores != 0) return;
  IniciarModo(modo);  // the mode word, the last ring, the teacher caches, the incidents in memory
  if (MarcoDatos) {
    MarcoDatos->EscribirTablaAsig();
    MarcoDatos->MostrarPrimeraPagina();
  }
  SembrarAzar();
  const std::string carpeta = DirPrograma;
  {
    TFormGenerar dialogo(MainForm);
    // FormGenerar points at this dialog only for its lifetime on the stack.
    FormGenerar = &dialogo;
    TraducirForm(&dialogo);
    if (EleccionAsistenteAbierto) dialogo.AplicarAsistente(*EleccionAsistenteAbierto);
    // Every run starts with no incidents; each one met goes to the table as it is found.
    VaciarTablaInciden(carpeta);
    InstalarEscritorIncidencias([carpeta](const TIncidencia& i) { AnadirFilaInciden(carpeta, i.Linea, i.Texto); });
    EjecutarModal(dialogo);
    // The writer is removed before the dialog's scope ends.
    InstalarEscritorIncidencias(nullptr);
  }
  FormGenerar = nullptr;
  // A list of sessions shown beside the timetable lists what the run left, not the sessions
  // (and the session numbers) of before it.
  if (MarcoSoluc && HayErrores == 0) MarcoSoluc->RehacerInformeSesiones();
  // Findings of the checks that stopped the run are listed under the data.
  if (MainForm && HayErrores) MainForm->AjustarPaneles();
  // A clean run with no solution window open opens one.
  if (MainForm && HayErrores == 0 &&
      std::none_of(MainForm->VentanaSolucAbierta.begin(), MainForm->VentanaSolucAbierta.end(),
                   [](int32_t v) { return v != 0; }))
    MainForm->NuevaVentanaSoluc();
  // The incidents window opens only when the run recorded some.
  if (!LeerTablaInciden(carpeta).empty()) {
    TFormIncidencias ventana(MainForm);
    FormIncidencias = &ventana;
    TraducirForm(&ventana);
    ventana.AbrirTabla(carpeta);
    EjecutarModal(ventana);
    ventana.CerrarTabla();
  }
  FormIncidencias = nullptr;
}
