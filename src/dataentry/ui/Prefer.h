#pragma once
// The preference window "Preferencias": the availability grid of the teacher, group or room
// of the current row of the data-entry window, docked beside it. One mark per half hour of
// the week; the marks of the preference text lie over the grid as the generator will use
// them. What is typed into a grid goes straight into the model record.
#include <QTableWidget>
#include <QWidget>
#include <string>

#include "model/Registros.h"

class QFrame;
class QLabel;

class TFormPref;

// A grid of marks: hours down, days (two half hours each) across. Keys type marks.
class RejillaPref : public QTableWidget {
  Q_OBJECT
 public:
  RejillaPref(TFormPref* ventana, QWidget* padre, const char* nombre, char tipo);
  char Tipo() const { return tipo_; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;

 private:
  TFormPref* ventana_;
  char tipo_;
};

class TFormPref : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPref(QWidget* owner);
  ~TFormPref() override;

  // Working fields, filled by the data-entry window before a reload.
  char TipoActual = 0;  // 'p' teacher, 'g' group, 'a' room: the grid last entered; 0 after a load
  std::string AbrevProf, AbrevGrup, AbrevAula;
  std::string TextoProf, TextoGrup, TextoAula;
  TCuadro CuadroProf, MostradoProf, CuadroCodigoProf;
  TCuadro CuadroGrup, MostradoGrup, CuadroCodigoGrup;
  TCuadro CuadroAula, MostradoAula, CuadroCodigoAula;

  QFrame* Draw3DProf2 = nullptr;
  QFrame* Draw3DGrup2 = nullptr;
  QFrame* Draw3DAula2 = nullptr;
  QLabel* LProf = nullptr;
  QLabel* LGrup = nullptr;
  QLabel* LAula = nullptr;
  RejillaPref* gridPrefProf = nullptr;
  RejillaPref* gridPrefGrup = nullptr;
  RejillaPref* gridPrefAula = nullptr;

  // The load contract: nothing loaded, every grid copy free.
  void VaciarDatos();
  // Loads the teacher (1), group (2) or room (3) of that abbreviation: its text and grid.
  void PonerEntidad(int tipo, const std::string& abrev);
  // Rebuilds what is shown from the working fields.
  void CargarRejillasPref();
  // A key typed into the grid of `tipo` at its active cell.
  void Teclear(char tipo, int tecla, const QString& texto);

 private:
  void AjustarRejillasPref();
  void PintarRejilla(RejillaPref* rejilla, const char* mostrado);
  void Avanzar(RejillaPref* rejilla);
};

extern TFormPref* FormPref;
