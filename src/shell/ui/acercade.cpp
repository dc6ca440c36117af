/*
 * Builds and shows the about box. A background widget painted with a vertical gradient holds a
 * drawn logo on the left and, on the right, a column of labels (product line, name, version, then
 * the installation's school name and identifier) above a right-aligned OK button. The constructor
 * lays all of this out and then calls FormCreate, which fills the two installation labels.
 * MostrarAcercade keeps the dialog in the global FormAcercade only while it runs modally, then
 * frees it and sets the global back to null.
 */
#include "shell/ui/acercade.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/Instalacion.h"

TFormAcercade* FormAcercade = nullptr;

namespace {

// The product's logo, drawn: a rounded square in the program's blue with a white "V".
QPixmap Logo(int lado) {
  QPixmap imagen(lado, lado);
  // A transparent fill keeps the corners outside the rounded square showing the dialog's
  // background.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fondo(0, 0, 0, lado);
  fondo.setColorAt(0, QColor(58, 110, 180));
  fondo.setColorAt(1, QColor(24, 60, 120));
  p.setBrush(fondo);
  p.setPen(Qt::NoPen);
  // The square is inset 2 pixels on each side, with corner radius one sixth of the side: for 96
  // this is a rectangle from 2 to 94 with radius 16.
  p.drawRoundedRect(QRectF(2, 2, lado - 4, lado - 4), lado / 6.0, lado / 6.0);
  QPainterPath v;
  // For a side of 96 the V runs from (21.1, 23.0) down to (48, 74.9) and back up to (74.9, 23.0),
  // stroked 10.6 pixels wide.
  v.moveTo(lado * 0.22, lado * 0.24);
  v.lineTo(lado * 0.5, lado * 0.78);
  v.lineTo(lado * 0.78, lado * 0.24);
  p.setPen(QPen(Qt::white, lado * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(v);
  return imagen;
}

// The label in a font of `puntos` points, bold or not.
QLabel* Letra(QLabel* l, int puntos, bool negrita) {
  // The label's own font is copied so only the size and the weight change.
  QFont f = l->font();
  f.setPointSize(puntos);
  f.setBold(negrita);
  l->setFont(f);
  return l;
}

}  // namespace

TFormAcercade::TFormAcercade(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAcercade");
  setWindowTitle("Acerca de Vantorel Z-13");
  auto* capa = new QVBoxLayout(this);
  // With no margins, the background widget covers the whole dialog.
  capa->setContentsMargins(0, 0, 0, 0);
  // The background: a soft gradient behind everything else.
  fcImager1 = new QWidget(this);
  fcImager1->setObjectName("fcImager1");
  fcImager1->setAutoFillBackground(true);
  QPalette paleta = fcImager1->palette();
  // The gradient spans a fixed 260 pixels in the widget's coordinates, and below that the end
  // colour continues.
  QLinearGradient fondo(0, 0, 0, 260);
  fondo.setColorAt(0, QColor(240, 245, 252));
  fondo.setColorAt(1, QColor(205, 220, 240));
  paleta.setBrush(QPalette::Window, fondo);
  // The labels are children of this widget and take their dark text colour from its palette.
  paleta.setColor(QPalette::WindowText, QColor(20, 30, 50));
  fcImager1->setPalette(paleta);
  capa->addWidget(fcImager1);

  auto* fila = new QHBoxLayout(fcImager1);
  fila->setContentsMargins(24, 20, 24, 16);
  fila->setSpacing(20);
  fcImager2 = new QLabel(fcImager1);
  fcImager2->setObjectName("fcImager2");
  fcImager2->setPixmap(Logo(96));
  fcImager2->setAlignment(Qt::AlignTop);
  fila->addWidget(fcImager2);

  auto* textos = new QVBoxLayout();
  textos->setSpacing(6);
  LGenerador = Letra(Etiqueta(fcImager1, "LGenerador", "Generador de horarios"), 10, false);
  OvcLabel1 = Letra(Etiqueta(fcImager1, "OvcLabel1", "VANTOREL Selvano 14"), 16, true);
  OvcLabel3 = Letra(Etiqueta(fcImager1, "OvcLabel3", QString::fromUtf8("Versión: 14.05")), 10, false);
  OvcLabelNombre = Letra(Etiqueta(fcImager1, "OvcLabelNombre", QString()), 11, true);
  OvcLabelIdAsistel = Letra(Etiqueta(fcImager1, "OvcLabelIdAsistel", QString()), 10, false);
  // Filled from the installation: no language file may write over them.
  OvcLabelNombre->setProperty("textoVariable", true);
  OvcLabelIdAsistel->setProperty("textoVariable", true);
  for (QLabel* l : {LGenerador, OvcLabel1, OvcLabel3}) textos->addWidget(l);
  textos->addSpacing(12);
  textos->addWidget(OvcLabelNombre);
  textos->addWidget(OvcLabelIdAsistel);
  // The stretch pushes the OK row to the bottom of the column.
  textos->addStretch(1);
  auto* botones = new QHBoxLayout();
  botones->addStretch(1);
  BOK = new QPushButton("OK", fcImager1);
  BOK->setObjectName("BOK");
  BOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  botones->addWidget(BOK);
  textos->addLayout(botones);
  fila->addLayout(textos, 1);

  // FormCreate runs only after the labels it writes into exist.
  FormCreate();
  // The dialog is no smaller than 460 by 250, and larger if its contents ask for more.
  setFixedSize(sizeHint().expandedTo(QSize(460, 250)));
}

void TFormAcercade::FormCreate() {
  OvcLabelNombre->setText(DesdeCp1252(NombreCentroInstalacion()));
  OvcLabelIdAsistel->setText("Asistel: " + DesdeCp1252(ValorClaveInstalacion("IdCentroFH")));
}

void MostrarAcercade(QWidget* owner) {
  FormAcercade = new TFormAcercade(owner);
  TraducirForm(FormAcercade);
  // When the dialog has no screen it stays where it is.
  if (QScreen* pantalla = FormAcercade->screen()) {  // centred on the screen
    QRect r = FormAcercade->frameGeometry();
    r.moveCenter(pantalla->availableGeometry().center());
    FormAcercade->move(r.topLeft());
  }
  EjecutarModal(*FormAcercade);
  // The pointer is reset so the global never points at a freed dialog.
  delete FormAcercade;
  FormAcercade = nullptr;
}
