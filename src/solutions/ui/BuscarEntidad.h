#pragma once
// The search of the solution window's navigators: a list of the teachers, groups or rooms
// ordered by abbreviation, a box to type the start of the abbreviation (or, for teachers and
// rooms, of the name) and OK to show the entity chosen.
#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormBuscarEntidad : public QDialog {
  Q_OBJECT
 public:
  // clase 1 teachers, 2 groups, 3 rooms; the list holds the entities of `entidades`, and
  // `actual` is chosen at first.
  TFormBuscarEntidad(QWidget* owner, int32_t clase, const std::vector<int32_t>& entidades, int32_t actual);

  QComboBox* CBCampo = nullptr;  // the field typed: abbreviation or name (teachers and rooms)
  QLineEdit* EdBuscar = nullptr;
  QTableWidget* GridLista = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  // The entity of the row chosen; -1 none.
  int32_t Elegida() const;
  // Chooses the first row whose field starts with the text (case ignored).
  void EdBuscarChange();

 private:
  int32_t clase_;
};

// Shows the search modally; the entity chosen, or -1 when cancelled.
int32_t BuscarEntidad(QWidget* owner, int32_t clase, const std::vector<int32_t>& entidades, int32_t actual);
