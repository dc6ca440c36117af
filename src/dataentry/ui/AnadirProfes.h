#pragma once
// "Añadir profesores": teachers added one by one in a grid, or in numbered blocks from the
// pattern on the left, over the scratch table proftemp.dbf; "OK" writes every scratch row
// into the teachers table (AnadirEntidades.h). The rooms dialog shares this design through
// TFormAnadirEntidades.
#include <QDialog>

#include "dataentry/AnadirEntidades.h"

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class NavegadorDatos;
class RejillaDatos;

// What the two add dialogs share: the block pattern (number, prefixes, the button), the
// scratch list with its navigator, and OK and Cancel. Results: 1 OK, 2 Cancel.
class TFormAnadirEntidades : public QDialog {
  Q_OBJECT
 public:
  QFrame* PanelBloque = nullptr;
  QSpinBox* EdNumProf = nullptr;
  QLineEdit* EdAbrevEmpieza = nullptr;
  QLineEdit* EdNombreEmpieza = nullptr;
  QPushButton* BAnadirBloque = nullptr;
  QLabel* LExplica = nullptr;
  RejillaDatos* Rejilla = nullptr;
  NavegadorDatos* wwDBNavigator1 = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  void BAnadirBloqueClick();
  void BOKClick();

 protected:
  TFormAnadirEntidades(QWidget* owner, TipoAltas tipo);
  // The pattern's row of a field, with its label.
  void AnadirCampo(const char* etiqueta, const char* texto, QWidget* campo);
  // The rest of the dialog, once the kind's own pattern fields are in: the prefixes, the
  // block button, the explanation, the grid (named `rejilla`) and the buttons.
  void Terminar(const char* rejilla, const char* explica, const char* abrev, const std::string& nombre);
  // The pattern as the block generator takes it: the number and prefixes here, the kind's
  // own values added by it.
  virtual BloqueAltas Bloque() const;

 private:
  TipoAltas tipo_;
  QVBoxLayout* capas_ = nullptr;
  QHBoxLayout* cuerpo_ = nullptr;
  QFormLayout* campos_ = nullptr;
};

class TFormAnadirProfes : public TFormAnadirEntidades {
  Q_OBJECT
 public:
  explicit TFormAnadirProfes(QWidget* owner);
  ~TFormAnadirProfes() override;

  QComboBox* wwDBLookupDepartProf = nullptr;
  void wwDBLookupDepartProfChange();

 protected:
  BloqueAltas Bloque() const override;
};
