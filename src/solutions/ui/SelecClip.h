#pragma once
// The dialog "Selección" of the clipboard copy: which timetables of the window's kind are
// copied (a range in the order of the data-entry table, a list of abbreviations, the one on
// view, on the teacher pages a department) and how (identifier, day and hour headings, the
// markers "VINICIO" and "VFIN").
#include <QDialog>
#include <cstdint>

#include "solutions/CopiaPortapapeles.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormSelecClip : public QDialog {
  Q_OBJECT
 public:
  // `tipoVista`: the view kind of the window (1 to 6), which names what is copied.
  TFormSelecClip(QWidget* owner, int32_t tipoVista);

  QLineEdit* EdDesde = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLineEdit* EdAbrevHorarios = nullptr;
  QLabel* LDepart = nullptr;
  QComboBox* EdDepart = nullptr;
  QCheckBox* CBHorActual = nullptr;
  QCheckBox* CBIdent = nullptr;
  QCheckBox* CBDias = nullptr;
  QCheckBox* CBHoras = nullptr;
  QCheckBox* CBMarcas = nullptr;
  QLabel* LTexto = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // Ticking the markers clears the identifier and the headings.
  void CBMarcasClick();
  // What the dialog chose.
  TOpcionesPortapapeles Opciones() const;
};
