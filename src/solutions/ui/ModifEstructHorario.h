#pragma once
// The dialog "Modificar la estructura del horario": an hour row or a day, chosen by its
// number, is inserted before that one or deleted, with the solution kept. The general
// parameters dialog opens it. Each button changes the week once and closes the dialog with 1;
// "Cancelar" closes it with 2.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TFormModifEstructHorario : public QDialog {
  Q_OBJECT
 public:
  explicit TFormModifEstructHorario(QWidget* owner);
  ~TFormModifEstructHorario() override;

  QLabel* LNota = nullptr;
  QComboBox* CBHora = nullptr;
  QPushButton* BInsertarHora = nullptr;
  QPushButton* BEliminarHora = nullptr;
  QComboBox* CBDia = nullptr;
  QPushButton* BInsertarDia = nullptr;
  QPushButton* BEliminarDia = nullptr;
  QPushButton* BCancelar = nullptr;

  void BInsertarHoraClick();
  void BEliminarHoraClick();
  void BInsertarDiaClick();
  void BEliminarDiaClick();

 private:
  // Runs the change on the list's number minus one and closes with 1; nothing when the
  // list's text is empty.
  void Cambiar(QComboBox* lista, int (*cambio)(int32_t));
};

extern TFormModifEstructHorario* FormModifEstructHorario;
