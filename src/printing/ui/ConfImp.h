#pragma once
// The paper dialog every list report shows first ("Imprimir en "): A4 or A3, portrait or
// landscape.
#include <QDialog>

#include "printing/ListaInforme.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

class TFormConfImp : public QDialog {
  Q_OBJECT
 public:
  explicit TFormConfImp(QWidget* owner);

  QGroupBox* RGPapel = nullptr;
  QRadioButton* RGPapel0 = nullptr;  // A4
  QRadioButton* RGPapel1 = nullptr;  // A3
  QGroupBox* RGOrienta = nullptr;
  QRadioButton* RGOrienta0 = nullptr;  // portrait
  QRadioButton* RGOrienta1 = nullptr;  // landscape
  QPushButton* BOK = nullptr;
  QPushButton* BitBtn1 = nullptr;  // "Cancelar"

  PapelLista Papel() const;
};

// Shows the dialog (translated, set to A4 and portrait); true with the choice after OK.
bool PedirPapel(QWidget* owner, PapelLista& papel);

// What a list printed now is printed with: the school's name, the date and time in the
// platform's short format, the logo of the program folder, the paper and the grid font.
ImpresionLista ImpresionActual(const PapelLista& papel);
