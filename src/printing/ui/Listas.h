#pragma once
// The list reports the print command reaches: the lists of the data-entry window's tables,
// the errors and the incidents, the connection list, the structure list, the preference
// count, the Pr/Gr/As cross tables, the solution window's session lists and its teacher
// information and availability lists. Each is made with the main window as owner: it shows
// the paper dialog and lays out its report while it is made (Tag 1 when the paper dialog was
// accepted), is previewed modally only then, and is freed by the caller in every case.
#include <QWidget>

#include "printing/Informes.h"
#include "printing/MotorInforme.h"

class TFormInforme : public QWidget {
  Q_OBJECT
 public:
  TFormInforme(QWidget* owner, TipoInforme tipo, const ContextoImpresion& contexto);
  TipoInforme Tipo;
  int Tag = 0;
  Documento Informe;
  // Shows the report in the modal preview; a report without a page says so instead.
  void Previsualizar();
};

// The print command's use of a report: the timetable reports print themselves, the list
// reports are made, previewed when their Tag is 1, and freed. Ninguno does nothing.
void ImprimirInforme(TipoInforme tipo, const ContextoImpresion& contexto, QWidget* owner);
