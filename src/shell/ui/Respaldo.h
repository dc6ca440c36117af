#pragma once
// The dialog of the autosave: the backup file's base name and the interval in minutes.
// Result 1 when accepted.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormRespaldo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormRespaldo(QWidget* owner);
  ~TFormRespaldo() override;

  QLabel* LNomberArchivo = nullptr;
  QLineEdit* EdArchivo = nullptr;
  QLabel* LIntervalo = nullptr;
  QSpinBox* SpinIntervalo = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  void BOKClick();
};

extern TFormRespaldo* FormRespaldo;

// The command "Copia de &Seguridad": the dialog shows the current name and interval and,
// when accepted, they become the settings (kept when the settings are next written).
void EditarRespaldo(QWidget* owner);
