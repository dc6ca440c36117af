/*
 * Builds the docked colour sample: a MuestraColor above a "Color" button, whose click opens the
 * colour dialog on the data-entry window's current editing table and shows the chosen colours in
 * the sample.
 */
#include "dataentry/ui/ColorNomAsg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "platform/ui/TextoQt.h"

TFormColorNomAsg* FormColorNomAsg = nullptr;

TFormColorNomAsg::TFormColorNomAsg(QWidget* owner) : QWidget(owner) {
  setObjectName("FormColorNomAsg");
  setWindowTitle(DesdeCp1252("Color"));
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(4, 4, 4, 4);
  Muestra = new MuestraColor(this, "ShapeMuestra", "ShapeMuestraSolido", "LabelMuestra", "LabelMuestraSolido");
  Muestra->setFixedWidth(180);
  capas->addWidget(Muestra);
  BColorAsig = new QPushButton(DesdeCp1252("Color"), this);
  BColorAsig->setObjectName("BColorAsig");
  capas->addWidget(BColorAsig);
  capas->addStretch(1);
  connect(BColorAsig, &QPushButton::clicked, this, &TFormColorNomAsg::BColorAsigClick);
}

TFormColorNomAsg::~TFormColorNomAsg() {
  // Cleared only while the global still names this window, so a newer instance it points to stays
  // reachable.
  if (FormColorNomAsg == this) FormColorNomAsg = nullptr;
}

void TFormColorNomAsg::BColorAsigClick() {
  // Does nothing without a data-entry window or while it has no table being edited, as on the
  // comment page.
  if (MarcoDatos && MarcoDatos->TablaEdicion) ElegirColoresFila(this, *MarcoDatos->TablaEdicion, Muestra);
}
