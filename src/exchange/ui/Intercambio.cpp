#include "exchange/ui/Intercambio.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/TextoQt.h"

TFormNube* FormNube = nullptr;
TFormExportarAsistel* FormExportarAsistel = nullptr;
TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos = nullptr;
TFormAsistenteFundirHorarios* FormAsistenteFundirHorarios = nullptr;

TFormNube::TFormNube(QWidget* owner) : QDialog(owner) {
  setObjectName("FormNube");
  auto* capa = new QVBoxLayout(this);
  EdNombre = new QLineEdit(this);
  EdNombre->setObjectName("EdNombre");
  capa->addWidget(EdNombre);
}

TFormExportarAsistel::TFormExportarAsistel(QWidget* owner) : QDialog(owner) {
  setObjectName("FormExportarAsistel");
  setWindowTitle("Exportar a Asistel");
}

TFormAsistenteEntrarDatos::TFormAsistenteEntrarDatos(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteEntrarDatos");
  setWindowTitle("Asistente de entrada de datos");
}

TFormAsistenteFundirHorarios::TFormAsistenteFundirHorarios(QWidget* owner) : QDialog(owner) {
  setObjectName("FormAsistenteFundirHorarios");
  setWindowTitle("Combinar horarios");
}

// The transfers are not built yet: every dialog is made and set up as its command does,
// then the user is told instead of being shown an empty window.
void MostrarNube(QWidget* owner, int tag) {
  FormNube = new TFormNube(owner);
  FormNube->Tag = tag;
  FormNube->EdNombre->setEnabled(tag == 1);
  TraducirForm(FormNube);
  FormNube->setWindowTitle(DesdeCp1252(tag == 1 ? Traduce("SSalvarEnNube", "Salvar horario en la nube")
                                                : Traduce("SAbrirDesdeNube", "Abrir horario desde la nube")));
  AvisoNoDisponible();
  delete FormNube;
  FormNube = nullptr;
}

void MostrarExportarAsistel(QWidget* owner) {
  FormExportarAsistel = new TFormExportarAsistel(owner);
  TraducirForm(FormExportarAsistel);
  AvisoNoDisponible();
  delete FormExportarAsistel;
  FormExportarAsistel = nullptr;
}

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

void ImportarDatos(QWidget*) { AvisoNoDisponible(); }
void ExportarSolucion(QWidget*) { AvisoNoDisponible(); }

bool AsistenteEntrarDatosDisponible() { return false; }
bool AsistenteFundirDisponible() { return false; }
