#pragma once
// What the main window reaches of data exchange beyond the import and the export (their own
// units): the cloud dialog, the export to the attendance product Asistel, and the
// data-entry and merge wizards. Each dialog keeps the interface the main window relies on;
// the data-entry wizard comes with its own window, and until then its commands say it is
// not available yet.
#include <QDialog>

#include "exchange/ui/AsistenteFundirHorarios.h"
#include "exchange/ui/Nube.h"
#include "exchange/ui/exportarAsistel.h"

// The ten-step data-entry wizard, shown modeless; hidden, not freed, when closed.
class TFormAsistenteEntrarDatos : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteEntrarDatos(QWidget* owner = nullptr);
};

extern TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos;

// The commands' whole use of each dialog (created with owner, translated, shown, freed).
void AbrirAsistenteEntrarDatos(QWidget* owner);

// Whether the data-entry wizard can be shown yet; its commands say so before closing anything.
bool AsistenteEntrarDatosDisponible();
