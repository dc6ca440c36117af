/*
 * Builds the window shared by the import and export wizards and drives their two steps. The
 * constructor lays out the intro text, a radio group of the given systems in two columns, a hidden
 * waiting label and a bottom band with the title and four buttons. MostrarPaso either shows step 1
 * or calls the subclass's Paso2, so the whole of step 2 runs inside that call. Convertir starts
 * the converter when the system needs one and blocks in EsperarTransformador until it ends, fails,
 * or one of two flags stops the wait: Abortar, set by Cerrar, or atras_, set by Anterior. The
 * Cerrar button, Esc and the window's closing all reach the virtual BCerrarClick through reject.
 */
#include "exchange/ui/AsistenteTransformador.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstring>

#include "model/Traduccion.h"
#include "platform/ui/Arrastre.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"

namespace {

// Our own exchange files are described in the program's language; the school-management
// systems keep their names.
QString NombreEntrada(const char* nombre) {
  // Only these fixed texts get translation keys, matched by strcmp on the whole text, so a name
  // that differs in any byte is shown as given. Names and texts are Cp1252, as the "\xF1" shows,
  // so each result goes through DesdeCp1252.
  static const std::pair<const char*, const char*> propias[] = {
      {"SIntercambioVantorel", "Archivos de intercambio Vantorel"},
      {"SIntercambioVantorel2001", "Archivos de intercambio Vantorel (a\xF1o 2001 y anteriores)"},
      {"SOrganizadorVantorel", "Organizador de grupos Vantorel"}};
  for (auto [clave, texto] : propias)
    if (std::strcmp(nombre, texto) == 0) return DesdeCp1252(Traduce(clave, texto));
  return DesdeCp1252(nombre);
}

}  // namespace

TAsistenteTransformador::TAsistenteTransformador(QWidget* owner, const char* nombre, const char* titulo,
                                                 const char* texto, std::span<const SistemaGestion> sistemas,
                                                 int alboran, QSize tamano)
    : QDialog(owner) {
  setObjectName(nombre);
  setWindowTitle(QString::fromUtf8(titulo));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  // Called from the base constructor, className gives "TAsistenteTransformador". A Qt type
  // selector also matches subclasses, so both wizards get the gradient while their child widgets
  // of other types do not.
  setStyleSheet(QString("%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #c9d6e8); }")
                    .arg(metaObject()->className()));
  setFixedSize(tamano);
  ArrastrarPorFondo(this);
  auto* raiz = new QVBoxLayout(this);

  LTexto11 = new QLabel(QString::fromUtf8(texto), this);
  LTexto11->setObjectName("LTexto11");
  LTexto11->setWordWrap(true);
  LTexto11->setStyleSheet("font-weight: bold; color: maroon;");
  raiz->addWidget(LTexto11);

  RadioGroup1 = new QGroupBox(QString::fromUtf8("Seleccione su programa de gesti\xC3\xB3n de centros"), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* rejilla = new QGridLayout(RadioGroup1);
  rejilla->setVerticalSpacing(2);
  Sistemas = new QButtonGroup(this);
  // Two columns, filled down the first one and then the second.
  const int filas = static_cast<int>((sistemas.size() + 1) / 2);
  // Button ids are the indexes into sistemas, which is what Elegido returns. With 19 systems filas
  // is 10: entry 9 lands in row 9, column 0, and entry 10 in row 0, column 1, so the second column
  // holds 9 entries.
  for (int i = 0; i < static_cast<int>(sistemas.size()); ++i) {
    auto* boton = new QRadioButton(NombreEntrada(sistemas[size_t(i)].nombre), RadioGroup1);
    rejilla->addWidget(boton, i % filas, i / filas);
    Sistemas->addButton(boton, i);
  }
  // alboran must be an index of sistemas. The entry stays visible but disabled, so the user cannot
  // pick it.
  RadioButton1 = qobject_cast<QRadioButton*>(Sistemas->button(alboran));
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setEnabled(false);
  raiz->addWidget(RadioGroup1, 1);

  LEspera = new QLabel(QString::fromUtf8("Esperando a que termine el programa de conversi\xC3\xB3n. "
                                         "Pulse Cerrar para cancelar."),
                       this);
  LEspera->setObjectName("LEspera");
  LEspera->setAlignment(Qt::AlignCenter);
  LEspera->hide();
  raiz->addWidget(LEspera, 1);

  Draw3Dbajo = new QFrame(this);
  Draw3Dbajo->setObjectName("Draw3Dbajo");
  Draw3Dbajo->setStyleSheet(
      "#Draw3Dbajo { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f3d6b, stop:1 #7f9cc7); }"
      "#Draw3Dbajo QLabel { color: white; font-weight: bold; }");
  auto* banda = new QHBoxLayout(Draw3Dbajo);
  LTitulo = new QLabel(windowTitle(), Draw3Dbajo);
  LTitulo->setObjectName("LTitulo");
  banda->addWidget(LTitulo, 1);
  BAnterior = Boton(Draw3Dbajo, "BAnterior", "&Anterior", banda);
  BSiguiente = Boton(Draw3Dbajo, "BSiguiente", "&Siguiente", banda);
  BAyuda = Boton(Draw3Dbajo, "BAyuda", "A&yuda", banda);
  BCerrar = Boton(Draw3Dbajo, "BCerrar", "&Cerrar", banda);
  raiz->addWidget(Draw3Dbajo);

  connect(BSiguiente, &QPushButton::clicked, this, [this] { BSiguienteClick(); });
  connect(BAnterior, &QPushButton::clicked, this, [this] { BAnteriorClick(); });
  connect(BAyuda, &QPushButton::clicked, this, [this] { BAyudaClick(); });
  // reject is overridden to call the virtual BCerrarClick, so a subclass's own handling, such as
  // the import's, runs for this button, for Esc and for closing alike.
  connect(BCerrar, &QPushButton::clicked, this, [this] { reject(); });
}

TAsistenteTransformador::~TAsistenteTransformador() = default;

int TAsistenteTransformador::Elegido() const { return Sistemas->checkedId(); }

void TAsistenteTransformador::MostrarPaso() {
  RadioGroup1->hide();
  LTexto11->hide();
  LEspera->hide();
  // Anterior is hidden on step 1 and Siguiente on step 2, so each can only move between the two
  // steps.
  BAnterior->setVisible(Paso != 1);
  BSiguiente->setVisible(Paso != 2);
  if (Paso == 1) {
    RadioGroup1->show();
    LTexto11->show();
    // Convertir's wait ends as Terminada once the key is no longer 0, so each return to step 1
    // resets it before a new conversion.
    EscribirTransformado(0);
  } else {
    Paso2();
  }
}

void TAsistenteTransformador::BSiguienteClick() {
  if (Paso >= 2) return;
  ++Paso;
  MostrarPaso();
}

// Going back during a wait ends the converter and that wait; step 1 writes the key as 0.
void TAsistenteTransformador::BAnteriorClick() {
  if (Paso <= 1) return;
  // This can arrive while Convertir is still waiting. atras_ is set only when a wait is running;
  // the wait's predicate reads it, so Convertir returns Atras after step 1 is already shown again.
  Proceso.Terminar();
  atras_ = esperando_;
  --Paso;
  MostrarPaso();
}

void TAsistenteTransformador::BCerrarClick() {
  // Abortar stays 1 for the rest of the dialog's life. Terminar checks it, so a Paso2 that returns
  // after Cerrar does not call done a second time.
  Proceso.Terminar();
  Abortar = 1;
  QDialog::reject();
}

void TAsistenteTransformador::reject() { BCerrarClick(); }

TAsistenteTransformador::FinConversion TAsistenteTransformador::Convertir(const SistemaGestion& sistema,
                                                                          const char* palabra) {
  // Only these two kinds start a process, and the dialog's window id goes to it as "%p" text.
  // Every other kind goes straight to the wait.
  if (sistema.paso == PasoSistema::Programa || sistema.paso == PasoSistema::Ostrelia) {
    const std::string ventana = QString::asprintf("%p", reinterpret_cast<void*>(winId())).toStdString();
    if (LanzarTransformador(Proceso, sistema, palabra, ventana) != Arranque::Lanzado) return FinConversion::Fallida;
  }
  LEspera->show();
  // Cleared so that an Anterior press from an earlier wait cannot end this one.
  atras_ = false;
  esperando_ = true;
  ResultadoEspera r = EsperarTransformador(Proceso, [this] { return Abortar || atras_; });
  esperando_ = false;
  // Valor is stored whatever way the wait ended.
  Valor = r.valor;
  switch (r.fin) {
    case FinEspera::Terminado:
      return FinConversion::Terminada;
    case FinEspera::Fallido:
      AvisarTransformadorFallido(sistema, r.codigo);
      return FinConversion::Fallida;
    case FinEspera::Abortado:
      break;
  }
  // An aborted wait comes from either flag; when both are set, Cerrar wins.
  return Abortar ? FinConversion::Cerrada : FinConversion::Atras;
}

void TAsistenteTransformador::VolverAlPrincipio() {
  Paso = 1;
  MostrarPaso();
}

void TAsistenteTransformador::Terminar(int resultado) {
  if (!Abortar) done(resultado);
}
