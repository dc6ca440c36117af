#pragma once
// "Permutar": four buttons, each closing the dialog with its answer to the permutation
// command: "&Marcar" (6) the session of the current cell into the list or out of it,
// "&Permutar" (1) rotate the sessions of the list, "&Limpiar" (7) empty the list, "&Cerrar" (2).
// Nothing else answers it: the command takes every other answer for "&Permutar".
#include <QDialog>

class QPushButton;

class TFormPermutar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPermutar(QWidget* owner);
  QPushButton* BMarcar = nullptr;
  QPushButton* BPermutar = nullptr;
  QPushButton* BLimpiar = nullptr;
  QPushButton* BCerrar = nullptr;

 public slots:
  // Escape and the window's close leave the dialog open.
  void reject() override {}
};
