#pragma once
// "Configurar generación avanzada": edits the named weight sets of the weights table. The
// table is the run dialog's own component; this dialog only moves over it, edits, appends
// and deletes its rows. A change is posted when the row is left or OK is pressed.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class Tabla;

class TFormConfGenAv2 : public QDialog {
  Q_OBJECT
 public:
  // Positions the table on the row of the current weights (else its first row).
  TFormConfGenAv2(QWidget* owner, Tabla& tabla);
  ~TFormConfGenAv2() override;

  QPushButton* BPrimero = nullptr;
  QPushButton* BAnterior = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BUltimo = nullptr;
  QPushButton* BInsertar = nullptr;
  QPushButton* BBorrar = nullptr;
  QPlainTextEdit* wwDBEditDescrip = nullptr;
  QSpinBox* EdHuecos = nullptr;
  QSpinBox* EdProhib = nullptr;
  QSpinBox* EdPrefer = nullptr;
  QSpinBox* EdAlter = nullptr;
  QSpinBox* EdPonder = nullptr;
  QPushButton* BOK = nullptr;

  // Posts a pending edit or insertion, then closes with the OK result.
  void BOKClick();

 private:
  void Mover(void (*movimiento)(Tabla&));
  void Insertar();
  void Borrar();
  void MostrarFila();
  void CampoCambiado();
  void Grabar();

  Tabla& tabla_;
  bool cargando_ = false;
};
