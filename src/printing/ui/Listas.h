#pragma once
// The report forms the print command reaches. Each is made with the main window as owner,
// decides while it is made whether there is something to show (Tag 1) and is previewed
// modally only then; the caller frees it in every case.
#include <QWidget>

#include "printing/Informes.h"

class TFormInforme : public QWidget {
  Q_OBJECT
 public:
  TFormInforme(QWidget* owner, TipoInforme tipo);
  TipoInforme Tipo;
  int Tag = 0;
  // Shows the report in the modal preview.
  void Previsualizar();
};

// The print command's use of a report: the timetable reports print themselves, the list
// reports are made, previewed when their Tag is 1, and freed. Ninguno does nothing.
void ImprimirInforme(TipoInforme tipo, QWidget* owner);

// "Imprimir horario de asignatura": the subject chosen, its timetable printed.
void MostrarSelecAsig(QWidget* owner);
