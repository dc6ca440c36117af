#pragma once
// The about box: the program, its version, and the school the installation belongs to with
// its identifier on the side of the attendance product Asistel.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormAcercade : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAcercade(QWidget* owner = nullptr);

  QWidget* fcImager1;  // background
  QLabel* fcImager2;   // logo
  QLabel* LGenerador;
  QLabel* OvcLabel1;
  QLabel* OvcLabel3;
  QLabel* OvcLabelNombre;
  QLabel* OvcLabelIdAsistel;
  QPushButton* BOK;

 private:
  void FormCreate();
};

extern TFormAcercade* FormAcercade;

// The command's whole use of the box: created with owner into FormAcercade, translated,
// shown modally and freed.
void MostrarAcercade(QWidget* owner);
