#pragma once
// The import: "Importar horarios" of both main menus replaces the data set in memory by one
// taken from another system. Its wizard asks which school-management system the data come
// from and runs that system's converter; one of the import routines then fills the working
// tables, the data-entry window reads them into the model and a first solution is prepared.
#include "exchange/ui/AsistenteTransformador.h"

class TMainForm;

class TFormAsistenteImportarDatos : public TAsistenteTransformador {
  Q_OBJECT
 public:
  explicit TFormAsistenteImportarDatos(QWidget* owner);
  ~TFormAsistenteImportarDatos() override;

  // The chosen entry once step 2 has taken it; -1 until then and when the user cancelled.
  int Tag = -1;

  void BCerrarClick() override;

 protected:
  void Paso2() override;
};

extern TFormAsistenteImportarDatos* FormAsistenteImportarDatos;

// The command.
void ImportarDatos(TMainForm* principal);
