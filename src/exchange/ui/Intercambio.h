#pragma once
// What the main window reaches of data exchange beyond the import and the export (their own
// units): the cloud dialog, the export to the attendance product Asistel, and the
// data-entry and merge wizards. Each dialog keeps the interface the main window relies on;
// the wizards come with their own windows, and until then each command says it is not
// available yet.
#include <QDialog>

#include "exchange/ui/Nube.h"
#include "exchange/ui/exportarAsistel.h"

// The ten-step data-entry wizard, shown modeless; hidden, not freed, when closed.
class TFormAsistenteEntrarDatos : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteEntrarDatos(QWidget* owner = nullptr);
};

// The three-step merge wizard: Tag 1 when both data sets were read and merged into the
// model, 0 when cancelled or failed.
class TFormAsistenteFundirHorarios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteFundirHorarios(QWidget* owner = nullptr);
  int Tag = 0;
};

extern TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos;
extern TFormAsistenteFundirHorarios* FormAsistenteFundirHorarios;

// The commands' whole use of each dialog (created with owner, translated, shown, freed).
// Returns what the main window reads afterwards where it reads anything: the merge
// wizard's Tag.
void AbrirAsistenteEntrarDatos(QWidget* owner);
int MostrarAsistenteFundirHorarios(QWidget* owner);

// Whether the wizards can be shown yet; their commands say so before closing anything.
bool AsistenteEntrarDatosDisponible();
bool AsistenteFundirDisponible();
