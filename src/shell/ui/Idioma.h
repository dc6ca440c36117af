#pragma once
// The dialog that edits the words and hour texts printed on timetables: the four words,
// the day names, the half-hour rows of the day and the caption of each day and row.
// Its three tables edit the global arrays directly, each cell as its edit ends; OK also
// stores the words and day names in the language file.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class TFormCambioIdioma : public QDialog {
  Q_OBJECT
 public:
  explicit TFormCambioIdioma(QWidget* owner = nullptr);

  void MostrarNombresDias();

 private:
  void FormCreate();
  void BOKClick();
  void CeldaEditada(QTableWidget* tabla, QTableWidgetItem* item);
  void Rellenar();

  QLabel* LHorario;
  QLineEdit* EdHorario;
  QLabel* LProfesor;
  QLineEdit* EdProf;
  QLabel* LGrupo;
  QLineEdit* EdGrup;
  QLabel* LAula;
  QLineEdit* EdAula;
  QLabel* LDIAS;
  QTableWidget* OvcTableDias;
  QLabel* LHORAS;
  QTableWidget* OvcTableHoras;
  QLabel* LDuracion;
  QLabel* LTexto;
  QLabel* Linicio;
  QTableWidget* OvcTableDiasHoras;
  QLabel* LDias[7];  // LLunes .. LDomingo
  QPushButton* BOK;
  bool rellenando_ = false;
};

extern TFormCambioIdioma* FormCambioIdioma;

// The command's whole use of the dialog: created with owner into FormCambioIdioma,
// translated, shown modally and freed. Returns the dialog's result.
int MostrarCambioTextos(QWidget* owner);
