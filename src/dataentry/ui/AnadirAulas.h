#pragma once
// "Añadir aulas": rooms added one by one in a grid, or in numbered blocks with a building
// and a capacity, over the scratch table aulatemp.dbf; "OK" writes every scratch row into
// the rooms table. The design is the add-teachers dialog's (AnadirProfes.h).
#include "dataentry/ui/AnadirProfes.h"

class TFormAnadirAulas : public TFormAnadirEntidades {
  Q_OBJECT
 public:
  explicit TFormAnadirAulas(QWidget* owner);

  QLineEdit* EdEdificio = nullptr;
  QSpinBox* EdMaxAlumAula = nullptr;

  // The grid's column titles in the program's language.
  void TraducirTitulos();

 protected:
  BloqueAltas Bloque() const override;
};
