#include "exchange/ui/Intercambio.h"

#include "model/Globales.h"
#include "model/ui/TraducirForm.h"

TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos = nullptr;

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteEntrarDatos");
  setWindowTitle("Asistente de entrada de datos");
}

// The data-entry wizard and the converter exchange are not built yet: their commands tell
// the user instead of showing an empty window.
void AbrirAsistenteEntrarDatos(QWidget*) { AvisoNoDisponible(); }


bool AsistenteEntrarDatosDisponible() { return false; }
