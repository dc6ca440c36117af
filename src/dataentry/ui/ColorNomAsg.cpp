#include "dataentry/ui/ColorNomAsg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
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
  if (FormColorNomAsg == this) FormColorNomAsg = nullptr;
}

void TFormColorNomAsg::BColorAsigClick() {
  Tabla* t = MarcoDatos ? MarcoDatos->TablaEdicion : nullptr;
  if (!t || !t->Activa() || t->Vacia()) return;
  TFormColor color(this);
  TraducirForm(&color);
  color.setWindowTitle(DesdeCp1252(Traduce("SColorAsigHor", "Color de la asignatura en el horario")));
  LeerColorTexto(t->Campo("COLORFONDO").Texto(), color.ColorFondo);
  color.EstiloFondo = t->Campo("ESTILOFOND").Entero();
  LeerColorTexto(t->Campo("COLORFUENT").Texto(), color.ColorFuente);
  if (EjecutarModal(color) != 1) return;
  Muestra->PonerFondo(static_cast<uint32_t>(color.ColorFondo), color.EstiloFondo);
  Muestra->PonerFuente(static_cast<uint32_t>(color.ColorFuente));
  t->Editar();
  t->Campo("COLORFONDO").PonerTexto(std::to_string(color.ColorFondo));
  t->Campo("ESTILOFOND").PonerEntero(color.EstiloFondo);
  t->Campo("COLORFUENT").PonerTexto(std::to_string(color.ColorFuente));
  t->Grabar();
}
