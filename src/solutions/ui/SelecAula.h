#pragma once
// "Seleccionar aula": the room question of a hand move for a session whose room is open.
// It says what is wrong with the room, lists the free rooms and lets the user pick one from
// them, or tick "Cualquiera de las disponibles." so that this and every later question of
// the same move take the first free room without asking.
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TFormSelecAula : public QDialog {
  Q_OBJECT
 public:
  // `cualquiera`: the box starts ticked.
  TFormSelecAula(QWidget* owner, const std::string& aviso, const std::string& disponibles,
                 const std::vector<std::string>& candidatas, bool cualquiera);

  QLabel* labAulaActual = nullptr;
  QLabel* labAulasDisp = nullptr;
  QCheckBox* CBCualquiera = nullptr;
  QLabel* LCualquiera = nullptr;
  QLabel* LEscriba = nullptr;
  QLabel* LAula = nullptr;
  QComboBox* CBAula = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  void CBCualquieraClick();
};

extern TFormSelecAula* FormSelecAula;  // while the question is shown

// Makes this dialog the room question of hand moves (the generation's room check asks it).
void InstalarSeleccionAula();
