#pragma once
// "Imprimir horario de asignatura": the subject is chosen, and its timetable is laid out
// and shown in the preview.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TFormSelecAsig : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSelecAsig(QWidget* owner);

  QLabel* Label1 = nullptr;
  QComboBox* wwDBLookupCombo1 = nullptr;  // the subjects by abbreviation, with their names
  QPushButton* BBuscar = nullptr;          // the search over the subject names' list
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // The abbreviation chosen or typed.
  std::string Abreviatura() const;
  // Prints the subject's timetable (its table horarioasig.dbf written first in the program
  // folder) and closes; a text that is no subject's abbreviation only closes.
  void BOKClick();
  // "Nombres de asignaturas": the list searched by abbreviation or name; OK puts the row's
  // abbreviation into the box.
  void BBuscarClick();
};

// The menu's "Horario por asignatura".
void MostrarSelecAsig(QWidget* owner);
