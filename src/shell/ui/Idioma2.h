#pragma once
// The language dialog: choose another language file of the program folder, and edit the
// texts of the current one section by section, with a way back to the unchanged copy
// `<language>.INI` of each line. Every change reaches the open windows at once.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TFormCambioIdioma2 : public QDialog {
  Q_OBJECT
 public:
  explicit TFormCambioIdioma2(QWidget* owner = nullptr);

  QLabel* LIdiomaActual;
  QLabel* labIdioma;
  QLabel* LParaCambiar;
  QComboBox* ComboBoxIdiomas;
  QLabel* LSelecSeccion;
  QComboBox* ComboBoxSecciones;
  QPushButton* BSalir;
  QPushButton* BRecuperar;
  QTableWidget* ValueListEditor1;  // key | text

  void ComboBoxSeccionesChange();
  void ComboBoxIdiomasChange();
  void BRecuperarClick();
  void BSalirClick();
  // Writes the shown lines into the current language file and translates the windows again.
  void GuardarTextosIdioma();

 private:
  void FormCreate();
  void PonerTitulosColumnas();
  void LlenarSecciones();
  void VaciarEditor();
};

extern TFormCambioIdioma2* FormCambioIdioma2;
// The section whose lines the editor shows; kept while the program runs.
extern std::string SeccionActual;

// The main window, the data-entry window and the active solution window in the current
// language again, with the message captions, the day names and the printed words.
void RetraducirVentanas();

// The command's whole use of the dialog: created with owner into FormCambioIdioma2,
// translated, shown modally (maximised) and freed.
void MostrarCambioIdioma(QWidget* owner);
