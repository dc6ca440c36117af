#pragma once
// "Copia de seguridad": the name of the backup file and the autosave interval.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormRespaldo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormRespaldo(QWidget* owner = nullptr);

  QLabel* LNomberArchivo;
  QLineEdit* EdArchivo;
  QLabel* LIntervalo;
  QSpinBox* SpinIntervalo;
  QPushButton* BOK;
  QPushButton* BCancelar;
};

extern TFormRespaldo* FormRespaldo;

// The command "Copia de &Seguridad": the dialog shows the current name and interval; OK
// takes them (a name that would lead out of the current folder, or an empty one, is
// refused and the previous kept). Nothing is written to disk here.
void MostrarRespaldo(QWidget* owner);
