#pragma once
// The export: "&Exportar" of the solutions menu writes the "Export" folder and the converter
// tables of "\VTEMP", then its wizard asks for the school-management system and runs that
// system's converter, which carries the tables into it.
#include "exchange/ui/AsistenteTransformador.h"

class TMainForm;

class TFormAsistenteExportar : public TAsistenteTransformador {
  Q_OBJECT
 public:
  explicit TFormAsistenteExportar(QWidget* owner);
  ~TFormAsistenteExportar() override;

 protected:
  void Paso2() override;
};

extern TFormAsistenteExportar* FormAsistenteExportar;

// The command.
void ExportarSolucion(TMainForm* principal);
