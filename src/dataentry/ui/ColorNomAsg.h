#pragma once
// The subject colour sample "FormColorNomAsg", docked beside the subject names: the colours of
// the current subject-name row, and the button "Color" that changes them.
#include <QWidget>

class MuestraColor;
class QPushButton;

class TFormColorNomAsg : public QWidget {
  Q_OBJECT
 public:
  explicit TFormColorNomAsg(QWidget* owner);
  ~TFormColorNomAsg() override;

  MuestraColor* Muestra = nullptr;  // ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido
  QPushButton* BColorAsig = nullptr;

  // The colour dialog on the current row of the data-entry window's table; on OK the row
  // takes the colours (and, through its row change, the subject name).
  void BColorAsigClick();
};

extern TFormColorNomAsg* FormColorNomAsg;
