#include "exchange/ui/Intercambio.h"

#include "model/Globales.h"
#include "model/ui/TraducirForm.h"

TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos = nullptr;
TFormAsistenteFundirHorarios* FormAsistenteFundirHorarios = nullptr;

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteEntrarDatos");
  setWindowTitle("Asistente de entrada de datos");
}

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteFundirHorarios");
  setWindowTitle("Combinar horarios");
}

// The wizards are not built yet: each dialog is made and set up as its command does, then
// the user is told instead of being shown an empty window.
void AbrirAsistenteEntrarDatos(QWidget*) { AvisoNoDisponible(); }

int MostrarAsistenteFundirHorarios(QWidget* owner) {
  FormAsistenteFundirHorarios = new TFormAsistenteFundirHorarios(owner);
  TraducirForm(FormAsistenteFundirHorarios);
  AvisoNoDisponible();
  int tag = FormAsistenteFundirHorarios->Tag;
  delete FormAsistenteFundirHorarios;
  FormAsistenteFundirHorarios = nullptr;
  return tag;
}


bool AsistenteEntrarDatosDisponible() { return false; }
bool AsistenteFundirDisponible() { return false; }
