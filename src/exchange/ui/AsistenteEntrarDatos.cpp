/*
 * A frameless, always-on-top Qt tool bar that leads the user through ten pages of the data-entry
 * window. The constructor builds the bar and wires its four buttons. It also filters mouse presses
 * on the background and both labels for dragging, places the bar near the lower right of the
 * screen, and shows step 1. For the current Paso, MostrarPaso takes the page and help topic from
 * kPasos, leaves the previous page through MarcoDatos, and hides the other pages and parts of the
 * main window. It then sets the translated instruction and shows only that page. BCerrarClick
 * undoes this hiding. The global FormAsistenteEntrarDatos tracks the live instance, and
 * AbrirAsistenteEntrarDatos deletes any earlier one before making a new one.
 */
#include "exchange/ui/AsistenteEntrarDatos.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dataentry/ui/Datos.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"

// Set by the constructor. The destructor clears it only while it still points at that instance.
// AbrirAsistenteEntrarDatos deletes through it.
TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos = nullptr;

namespace {

// A step: the page of the data-entry window where it is carried out, and its help topic.
struct PasoAsistente {
  // Object name of a data-entry page. It is compared with MarcoDatos->PaginaActual() and passed to
  // MostrarPaginaSola.
  const char* pagina;
  // Copied into ContextoAyuda whenever the step is shown.
  int32_t ayuda;
};

// Indexed by Paso - 1. Steps 8 to 10 reuse the teacher, group and room pages of steps 2 to 4 with
// other instructions, so their page names and help topics repeat.
const PasoAsistente kPasos[TFormAsistenteEntrarDatos::NUM_PASOS] = {
    {"TabNomAsg", 1032}, {"TabProfes", 1033}, {"TabGrupos", 1034}, {"TabAulas", 1035}, {"TabDepart", 1036},
    {"TabAsig", 1038},   {"TabConex", 1040},  {"TabProfes", 1033}, {"TabGrupos", 1034}, {"TabAulas", 1035},
};

// The instruction of a step, in the language chosen (section "AsistenteEntrarDatos").
std::string Instruccion(int32_t paso) {
  // Steps 1 to 9 each have a case. Step 10 and any other value get the room-hours text.
  // MostrarPaso passes only clamped values. The texts are in Windows-1252 and converted with
  // DesdeCp1252.
  switch (paso) {
    case 1:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoNomAsg",
                            "Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar.");
    case 2:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoProfes",
                            "Complete la ficha de todos los profesores, incluyendo las preferencias.");
    case 3:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoGrupos",
                            "Complete la ficha de todos los grupos, incluyendo las preferencias.");
    case 4:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoAulas",
                            "Complete la ficha de todas las aulas, incluyendo las preferencias.");
    case 5:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoDepart",
                            "Escriba asignaturas de los departamentos. Consulte la ayuda para elegir entre "
                            "las distintas v\xED" "as posibles");
    case 6:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoAsig",
                            "Escriba una l\xEDnea para cada asignatura de cada grupo.");
    case 7:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoConex",
                            "Revise las conexiones.");
    case 8:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoProfes2",
                            "Revise las horas de todos los profesores, comprobando las sumas.");
    case 9:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoGrupos2",
                            "Revise las horas de todos los grupos, comprobando las sumas.");
    default:
      return TraduceSeccion("AsistenteEntrarDatos", "LTextoAulas2",
                            "Revise las horas de todas las aulas, comprobando las sumas.");
  }
}

// Finds a tool button of the main window by object name and hands it to LayoutClick as if it were
// clicked. Does nothing when the main window or the button is missing.
void Diseno(const char* nombre) {
  if (MainForm)
    if (auto* boton = MainForm->findChild<QToolButton*>(nombre)) MainForm->LayoutClick(boton);
}

}  // namespace

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(QWidget* owner) : QDialog(owner) {
  // Registered before anything else, so the global is valid during the first MostrarPaso below.
  FormAsistenteEntrarDatos = this;
  setObjectName("FormAsistenteEntrarDatos");
  setWindowTitle("Asistente entrar datos");
  // A small bar without a frame, on top of the main window, on a gradient.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // Modeless, so the user can type into the data pages while the bar stays up.
  setModal(false);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  Draw3D1 = new QWidget(this);
  Draw3D1->setObjectName("Draw3D1");
  // A plain QWidget paints a style-sheet background only with WA_StyledBackground. The #Draw3D1
  // selector keeps the gradient and border off its child widgets.
  Draw3D1->setAttribute(Qt::WA_StyledBackground);
  Draw3D1->setStyleSheet(
      "#Draw3D1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffffff, stop:1 #c9d6e8); "
      "border: 1px solid #7a8ca8; }");
  raiz->addWidget(Draw3D1);
  auto* capas = new QGridLayout(Draw3D1);
  capas->setContentsMargins(8, 4, 8, 6);
  capas->setVerticalSpacing(2);
  LTitulo = new QLabel(QString::fromUtf8("Asistente para entrada de datos"), Draw3D1);
  LTitulo->setObjectName("LTitulo");
  QFont pequena = LTitulo->font();
  // The title is set at 85% of the default font size.
  pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
  LTitulo->setFont(pequena);
  LTexto = new QLabel(Draw3D1);
  LTexto->setObjectName("LTexto");
  LTexto->setProperty("textoVariable", true);  // the step's instruction, translated by step
  LTexto->setWordWrap(true);
  LTexto->setStyleSheet("font-weight: bold; color: maroon;");
  // Reserves two lines for the wrapped instruction, so short and long instructions occupy the same
  // height.
  LTexto->setMinimumHeight(LTexto->fontMetrics().lineSpacing() * 2);
  BAnterior = Boton(Draw3D1, "BAnterior", "&Anterior");
  BSiguiente = Boton(Draw3D1, "BSiguiente", "&Siguiente");
  BAyuda = Boton(Draw3D1, "BAyuda", "A&yuda");
  BCerrar = Boton(Draw3D1, "BCerrar", "&Cerrar");
  capas->addWidget(LTitulo, 0, 0);
  capas->addWidget(LTexto, 1, 0);
  auto* botones = new QGridLayout;
  botones->setSpacing(2);
  botones->addWidget(BAnterior, 0, 0);
  botones->addWidget(BSiguiente, 0, 1);
  botones->addWidget(BAyuda, 1, 0);
  botones->addWidget(BCerrar, 1, 1);
  // The button grid spans both rows of column 1. Column 0, with the title and text, takes the
  // remaining width.
  capas->addLayout(botones, 0, 1, 2, 1);
  capas->setColumnStretch(0, 1);
  // A fixed width gives LTexto a known wrapping width.
  setFixedWidth(560);
  connect(BAnterior, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BAnteriorClick);
  connect(BSiguiente, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BSiguienteClick);
  connect(BAyuda, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BAyudaClick);
  connect(BCerrar, &QPushButton::clicked, this, &TFormAsistenteEntrarDatos::BCerrarClick);
  // Only the background and the two labels are filtered. The buttons are left out, so their clicks
  // still reach them.
  for (QWidget* w : {Draw3D1, static_cast<QWidget*>(LTexto), static_cast<QWidget*>(LTitulo)}) w->installEventFilter(this);

  // The lower right corner of the screen.
  adjustSize();
  if (QScreen* pantalla = screen()) {
    const QRect r = pantalla->geometry();
    // Example: a 1920x1080 screen at the origin with a 560-pixel bar gives x = 1919 + 1 - 560 - 10
    // = 1350 and y = 1079 + 1 - 150 = 930.
    move(r.right() + 1 - width() - 10, r.bottom() + 1 - 150);
  }
  Paso = 1;
  MostrarPaso();
}

TFormAsistenteEntrarDatos::~TFormAsistenteEntrarDatos() {
  // Checks identity, so a newer wizard's pointer is not wiped out.
  if (FormAsistenteEntrarDatos == this) FormAsistenteEntrarDatos = nullptr;
}

// ------------------------------------------------------------------------------ steps

void TFormAsistenteEntrarDatos::MostrarPaso() {
  // Clamped because Paso is a public member. Paso 0 shows step 1, and Paso 12 shows step 10.
  const int32_t paso = std::clamp(Paso, 1, NUM_PASOS);
  const PasoAsistente& p = kPasos[paso - 1];
  // "Siguiente" leaves the page as the user would: the page left is committed and checked.
  if (MarcoDatos && MarcoDatos->PaginaActual() != p.pagina) MarcoDatos->SalirDePagina();
  OcultarPaginasDatos();
  LTexto->setText(DesdeCp1252(Instruccion(paso)));
  ContextoAyuda = p.ayuda;
  if (MarcoDatos) MarcoDatos->MostrarPaginaSola(p.pagina);
}

// Every page but the one shown goes out of sight (the shown one gives way to the step's
// page when it changes), with the solution panel, the start tool bar and the main menu.
void TFormAsistenteEntrarDatos::OcultarPaginasDatos() {
  // Without MarcoDatos nothing is hidden, not even the main window's parts.
  if (!MarcoDatos) return;
  MarcoDatos->OcultarOtrasPaginas();
  if (!MainForm) return;
  // Clicks SBLayout2 here. MostrarPaginasDatos clicks SBLayout1 to undo it.
  Diseno("SBLayout2");
  MainForm->SpeedBarInicio->hide();
  // menuWidget may be null, so it is checked before hiding.
  if (QWidget* menu = MainForm->menuWidget()) menu->hide();
}

void TFormAsistenteEntrarDatos::MostrarPaginasDatos() {
  if (!MarcoDatos) return;
  MarcoDatos->MostrarTodasLasPaginas();
  if (!MainForm) return;
  Diseno("SBLayout1");
  MainForm->SpeedBarInicio->show();
  if (QWidget* menu = MainForm->menuWidget()) menu->show();
  // After the menu bar is shown again, the main window is given the data menu.
  MainForm->PonerMenu(MainForm->MenuDatos);
}

void TFormAsistenteEntrarDatos::BSiguienteClick() {
  // Stops at step 10 without wrapping around. BAnteriorClick likewise stops at step 1.
  if (Paso >= NUM_PASOS) return;
  ++Paso;
  MostrarPaso();
}

void TFormAsistenteEntrarDatos::BAnteriorClick() {
  if (Paso <= 1) return;
  --Paso;
  MostrarPaso();
}

void TFormAsistenteEntrarDatos::BCerrarClick() {
  // The bar is only hidden, not deleted. The global keeps pointing at it until
  // AbrirAsistenteEntrarDatos or the owner deletes it.
  if (MainForm) MainForm->PonerTitulo();
  MostrarPaginasDatos();
  hide();
}

void TFormAsistenteEntrarDatos::BAyudaClick() {}

// ----------------------------------------------------------------------------- dragging

void TFormAsistenteEntrarDatos::Draw3D1MouseDown(QPoint global) { pulsacion_ = global; }

void TFormAsistenteEntrarDatos::Draw3D1MouseUp(QPoint global) {
  // Moves by the difference between press and release. Example: a press at (100,100) and a release
  // at (160,90) take the bar from (1350,930) to (1410,920). On a 1920-pixel-wide screen, 1410 +
  // 560 > 1920, so x becomes 1360.
  QPoint p = pos() + (global - pulsacion_);
  if (QScreen* pantalla = screen()) {
    const QRect r = pantalla->geometry();
    p.setX(std::max(p.x(), r.left()));
    p.setY(std::max(p.y(), r.top()));
    // The right and bottom limits are applied after the left and top ones, so they win when the
    // bar is larger than the screen.
    if (p.x() + width() > r.right() + 1) p.setX(r.right() + 1 - width());
    if (p.y() + height() > r.bottom() + 1) p.setY(r.bottom() + 1 - height());
  }
  move(p);
}

bool TFormAsistenteEntrarDatos::eventFilter(QObject* objeto, QEvent* evento) {
  // Handled here, not passed on: a label would hand the press and the release on to the
  // background, and the bar would move twice.
  if (objeto == Draw3D1 || objeto == LTexto || objeto == LTitulo) {
    // Only press and release are used. Moves are not tracked, so the bar jumps once, on release.
    if (evento->type() == QEvent::MouseButtonPress) {
      Draw3D1MouseDown(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      return true;
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
      Draw3D1MouseUp(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      return true;
    }
  }
  // Other objects and event types go to QDialog unchanged.
  return QDialog::eventFilter(objeto, evento);
}

void AbrirAsistenteEntrarDatos(QWidget* owner) {
  // Deleting null does nothing. Otherwise the old destructor clears the global before the new
  // constructor sets it again.
  delete FormAsistenteEntrarDatos;
  auto* asistente = new TFormAsistenteEntrarDatos(owner);
  TraducirForm(asistente);
  asistente->show();
}
