#pragma once
// The find window "Buscar": searches the field of the current column of the data-entry
// window's grid row by row, forward or backward from the current row, and replaces the whole
// value of the rows found. It stays on top without holding the rest of the program, keeps its
// texts and options while it is only hidden, and works on whatever page the data-entry window
// shows (nothing on a page without a grid). The text sought is data, never a pattern.
#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

class TFormBuscar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormBuscar(QWidget* owner);
  ~TFormBuscar() override;

  QLineEdit* TextoBuscar = nullptr;
  QLineEdit* TextoReemplazar = nullptr;
  QGroupBox* RBDireccion = nullptr;
  QRadioButton* RBAdelante = nullptr;
  QRadioButton* RBAtras = nullptr;
  QCheckBox* CBPalabraCompleta = nullptr;
  QCheckBox* CBMayoMin = nullptr;
  QPushButton* BBusca = nullptr;
  QPushButton* BReemplazar = nullptr;
  QPushButton* BReemplazaTodo = nullptr;

  // The next matching row of the grid's column made the grid's current cell; false when
  // none (the cursor then rests on the last row, or the first going back).
  bool BuscarSiguiente();
  // Whether a field's text matches the text sought, by the options of the window.
  bool Coincide(const std::string& texto, const std::string& buscado) const;
  void BBuscaClick();
  void BReemplazarClick();
  void ReemplazaTodo0Click();

 protected:
  void closeEvent(QCloseEvent* evento) override;
};

extern TFormBuscar* FormBuscar;
