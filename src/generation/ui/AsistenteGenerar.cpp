/*
 * A frameless, always-on-top wizard in three steps: step 1 shows the action panel, step 2 the
 * preset panel, and step 3 launches the run and closes. FormActivate runs once, on the first show.
 * It applies Tag, which preselects an "actual" option, and then starts at step 1. The Next and
 * Previous buttons change Paso, and MostrarPasoAsistente redraws the matching panel. Step 3
 * publishes the choice and this window through EleccionAsistenteAbierto and
 * VentanaAsistenteAbierto only while LanzarGeneracion runs. The FormAsistenteGenerar global points
 * at the latest instance built until that instance is destroyed.
 */
#include "generation/ui/AsistenteGenerar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "generation/Evaluacion.h"
#include "generation/PesosGeneracion.h"
#include "generation/Terminos.h"
#include "model/Modelo.h"
#include "platform/ui/Arrastre.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"

TFormAsistenteGenerar* FormAsistenteGenerar = nullptr;

namespace {

// Each button is added to its panel's column and to one QButtonGroup, which makes the options of a
// panel exclusive.
QRadioButton* Opcion(QWidget* padre, QVBoxLayout* columna, QButtonGroup* grupo, const char* nombre,
                     const char* texto) {
  auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
  r->setObjectName(nombre);
  columna->addWidget(r);
  grupo->addButton(r);
  return r;
}

using terminos::EsSesion;

QString Resumen(int32_t s) {
  char texto[64] = {};
  ResumenSesion(s, texto);
  return DesdeCp1252(texto).trimmed();
}

}  // namespace

TFormAsistenteGenerar::TFormAsistenteGenerar(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteGenerar");
  setWindowTitle(QString::fromUtf8("Asistente para generar horarios"));
  // With no frame to drag, ArrastrarPorFondo lets the window be moved by its background.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setStyleSheet("TFormAsistenteGenerar { background: #eef2f7; border: 2px solid #5a6f8a; }");
  ArrastrarPorFondo(this);
  auto* raiz = new QVBoxLayout(this);

  PanelAccion = new QWidget(this);
  PanelAccion->setObjectName("PanelAccion");
  auto* acciones = new QVBoxLayout(PanelAccion);
  auto* grupoAccion = new QButtonGroup(this);
  RBPonerTodas = Opcion(PanelAccion, acciones, grupoAccion, "RBPonerTodas", "Poner todas las sesiones.");
  RBPonerNoColocadas = Opcion(PanelAccion, acciones, grupoAccion, "RBPonerNoColocadas", "Poner las sesiones no colocadas.");
  RBPonerEditada = Opcion(PanelAccion, acciones, grupoAccion, "RBPonerEditada", "Poner sesión editada.");
  RBPonerActual = Opcion(PanelAccion, acciones, grupoAccion, "RBPonerActual", "Poner sesión actual (de lista de no colocadas)");
  RBMoverNoCondic = Opcion(PanelAccion, acciones, grupoAccion, "RBMoverNoCondic", "Mover las sesiones que no cumplen las condiciones.");
  RBMoverMarcadas = Opcion(PanelAccion, acciones, grupoAccion, "RBMoverMarcadas", "Mover las sesiones marcadas.");
  RBMoverEditada = Opcion(PanelAccion, acciones, grupoAccion, "RBMoverEditada", "Mover sesión editada.");
  RBMoverActual = Opcion(PanelAccion, acciones, grupoAccion, "RBMoverActual", "Mover sesión actual.");
  RBPonerNoColocadas->setChecked(true);
  raiz->addWidget(PanelAccion);

  PanelPreset = new QWidget(this);
  PanelPreset->setObjectName("PanelPreset");
  auto* presets = new QVBoxLayout(PanelPreset);
  auto* grupoPreset = new QButtonGroup(this);
  RBPrueba = Opcion(PanelPreset, presets, grupoPreset, "RBPrueba", "Hacer un generación rápida para comprobar incompatibilidades.");
  RBMedia1 = Opcion(PanelPreset, presets, grupoPreset, "RBMedia1", "Generar a potencia media y condiciones normales.");
  RBMedia2 = Opcion(PanelPreset, presets, grupoPreset, "RBMedia2", "Generar a potencia media y condiciones fuertes.");
  RBAlta = Opcion(PanelPreset, presets, grupoPreset, "RBAlta", "Generar a potencia alta y condiciones fuertes.");
  RBMedia1->setChecked(true);
  CBMostrarCambios = new QCheckBox(QString::fromUtf8("Mostrar cambios."), PanelPreset);
  CBMostrarCambios->setObjectName("CBMostrarCambios");
  presets->addWidget(CBMostrarCambios);
  raiz->addWidget(PanelPreset);
  raiz->addStretch();

  auto* banda = new QHBoxLayout;
  LTitulo = new QLabel(QString::fromUtf8("Asistente para generar horarios"), this);
  LTitulo->setObjectName("LTitulo");
  LTitulo->setStyleSheet("font-weight: bold;");
  banda->addWidget(LTitulo, 1);
  BAyuda = Boton(this, "BAyuda", "A&yuda", banda);
  BCerrar = Boton(this, "BCerrar", "&Cerrar", banda);
  BAnterior = Boton(this, "BAnterior", "&Anterior", banda);
  BSiguiente = Boton(this, "BSiguiente", "&Siguiente", banda);
  raiz->addLayout(banda);
  setFixedSize(520, 300);

  connect(BCerrar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BAnterior, &QPushButton::clicked, this, [this] { BAnteriorClick(); });
  connect(BSiguiente, &QPushButton::clicked, this, [this] { BSiguienteClick(); });
  // These seven base captions are kept because step 1 appends counts and summaries to them. Each
  // visit rebuilds the text from the base and does not append again. RBPonerTodas is left out
  // because its text never changes.
  QRadioButton* guardadas[7] = {RBPonerNoColocadas, RBPonerEditada, RBPonerActual, RBMoverNoCondic,
                                RBMoverMarcadas,    RBMoverEditada, RBMoverActual};
  for (int i = 0; i < 7; ++i) captions_[i] = guardadas[i]->text();
  FormAsistenteGenerar = this;
}

// The global is cleared only while it still points here, so a newer instance keeps it.
TFormAsistenteGenerar::~TFormAsistenteGenerar() {
  if (FormAsistenteGenerar == this) FormAsistenteGenerar = nullptr;
}

// activado_ makes FormActivate run on the first show only, so hiding and showing the window again
// does not reset the step.
void TFormAsistenteGenerar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (!activado_) {
    activado_ = true;
    FormActivate();
  }
}

void TFormAsistenteGenerar::FormActivate() {
  if (Tag == 2) RBPonerActual->setChecked(true);
  if (Tag == 3) RBMoverActual->setChecked(true);
  Paso = 1;
  MostrarPasoAsistente();
}

void TFormAsistenteGenerar::BSiguienteClick() {
  if (Paso >= 9) return;
  ++Paso;
  MostrarPasoAsistente();
}

void TFormAsistenteGenerar::BAnteriorClick() {
  if (Paso <= 1) return;
  --Paso;
  MostrarPasoAsistente();
}

// Both panels are hidden first, so each step shows only its own panel.
void TFormAsistenteGenerar::MostrarPasoAsistente() {
  PanelAccion->hide();
  PanelPreset->hide();
  if (Paso == 1) {
    int colocadas = 0, noColocadas = 0, marcadas = 0;
    // Marked sessions are counted even without a real line. Placed and unplaced sessions are
    // counted only for real lines.
    for (int32_t s = 0; s <= UltimaSesion && s < MaxSesiones; ++s) {
      const TSesion& ses = Sesiones[s];
      if (ses.Marcas & SES_MARCADA) ++marcadas;
      if (!LineaReal(ses)) continue;
      (ses.Posicion >= 0 ? colocadas : noColocadas)++;
    }
    // With nothing placed, only "put all" makes sense, so step 1 is skipped. Pressing Previous
    // from step 2 lands here again and jumps straight back to step 2.
    if (colocadas == 0) {
      RBPonerTodas->setChecked(true);
      Paso = 2;
      MostrarPasoAsistente();
      return;
    }
    // captions_: 0 no colocadas, 1 editada, 2 actual, 3 no condic, 4 marcadas, 5 mover editada, 6 mover actual
    const bool hayNoColocadas = noColocadas > 0;
    RBPonerNoColocadas->setText(hayNoColocadas ? captions_[0] + " (" + QString::number(noColocadas) + ")" : captions_[0]);
    RBPonerNoColocadas->setEnabled(hayNoColocadas);
    // An option is enabled only when s is a session in use and its placed state equals colocada.
    // Only then does its caption gain the session's summary.
    auto conSesion = [](QRadioButton* rb, const QString& caption, int32_t s, bool colocada) {
      const bool vale = EsSesion(s) && (Sesiones[s].Posicion >= 0) == colocada;
      rb->setEnabled(vale);
      rb->setText(vale ? caption + " (" + Resumen(s) + ")" : caption);
    };
    // The "actual" options read SesionEditada and the "editada" options read SesionCopiada.
    // Unplaced sessions suit the placing options and placed sessions suit the moving ones.
    conSesion(RBPonerActual, captions_[2], SesionEditada, false);
    conSesion(RBPonerEditada, captions_[1], SesionCopiada, false);
    // With no unplaced sessions, both single-session placing options are disabled whatever the
    // sessions are. RBMoverNoCondic is never disabled here.
    if (!hayNoColocadas) {
      RBPonerEditada->setEnabled(false);
      RBPonerActual->setEnabled(false);
    }
    RBMoverMarcadas->setText(marcadas > 0 ? captions_[4] + " (" + QString::number(marcadas) + ")" : captions_[4]);
    RBMoverMarcadas->setEnabled(marcadas > 0);
    conSesion(RBMoverEditada, captions_[5], SesionCopiada, true);
    conSesion(RBMoverActual, captions_[6], SesionEditada, true);
    PanelAccion->show();
  } else if (Paso == 2) {
    // The quick test preset is offered only with "put all". If it stays checked after another
    // action is chosen, the choice falls back to RBMedia1.
    RBPrueba->setEnabled(RBPonerTodas->isChecked());
    if (!RBPrueba->isEnabled() && RBPrueba->isChecked()) RBMedia1->setChecked(true);
    PanelPreset->show();
  } else if (Paso == 3) {
    // The mode is read first because ModoElegido may overwrite SesionCopiada. eleccion is a local,
    // so the published pointer is valid only until LanzarGeneracion returns, and it is cleared
    // right after.
    const std::string modo = ModoElegido();
    const TEleccionAsistente eleccion = Eleccion();
    EleccionAsistenteAbierto = &eleccion;
    VentanaAsistenteAbierto = this;
    LanzarGeneracion(modo);
    EleccionAsistenteAbierto = nullptr;
    VentanaAsistenteAbierto = nullptr;
    accept();
  }
}

// The two "actual" options copy SesionEditada into SesionCopiada and reuse the "editada" mode
// words, so the run reads the session from SesionCopiada in every case. Returns an empty word when
// no action is checked.
std::string TFormAsistenteGenerar::ModoElegido() {
  if (RBPonerTodas->isChecked()) return "PonerTodas";
  if (RBPonerNoColocadas->isChecked()) return "PonerNoColocadas";
  if (RBPonerEditada->isChecked()) return "PonerEditada";
  if (RBPonerActual->isChecked()) {
    SesionCopiada = SesionEditada;
    return "PonerEditada";
  }
  if (RBMoverNoCondic->isChecked()) return "MoverNoCondic";
  if (RBMoverMarcadas->isChecked()) return "MoverMarcadas";
  if (RBMoverEditada->isChecked()) return "MoverEditada";
  if (RBMoverActual->isChecked()) {
    SesionCopiada = SesionEditada;
    return "MoverEditada";
  }
  return "";
}

// PRESET_MEDIA1 is also the result when no preset is checked.
TEleccionAsistente TFormAsistenteGenerar::Eleccion() const {
  TEleccionAsistente e;
  e.Preset = RBPrueba->isChecked() ? PRESET_PRUEBA
             : RBMedia2->isChecked() ? PRESET_MEDIA2
             : RBAlta->isChecked()   ? PRESET_ALTA
                                     : PRESET_MEDIA1;
  e.MostrarCambios = CBMostrarCambios->isChecked();
  return e;
}
