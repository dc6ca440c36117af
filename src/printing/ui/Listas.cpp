#include "printing/ui/Listas.h"

#include "printing/ui/Horario.h"

#include "model/Globales.h"

TFormInforme::TFormInforme(QWidget* owner, TipoInforme tipo) : QWidget(owner), Tipo(tipo) {
  setObjectName("FormListas");
  hide();
  // The print options and the report contents come with the reports themselves; until
  // then nothing is there to show, and the command says so.
  Tag = 0;
}

void TFormInforme::Previsualizar() {}

void ImprimirInforme(TipoInforme tipo, QWidget* owner) {
  if (tipo == TipoInforme::Ninguno) return;
  if (tipo == TipoInforme::Horario) return ImprimirHorario(owner);
  if (tipo == TipoInforme::Horarios) return ImprimirHorarios(owner);
  TFormInforme informe(owner, tipo);
  if (informe.Tag != 0) informe.Previsualizar();
  else AvisoNoDisponible();
}

void MostrarSelecAsig(QWidget*) { AvisoNoDisponible(); }
