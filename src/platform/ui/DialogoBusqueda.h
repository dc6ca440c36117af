#pragma once
// The search dialog of a table: its rows listed by one of the fields offered ("Buscar por"),
// in that field's order; what is typed ("Buscar caracteres") selects the first row that
// starts with it, without regard to case; OK (or a double click) makes the chosen row the
// table's current row and closes with 1, "Cancelar" with 2. Its labels are those of
// TextosControles.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Tabla;

class TDialogoBusqueda : public QDialog {
  Q_OBJECT
 public:
  // `campos`: the fields offered, each with its title (Windows-1252); the first is the one
  // listed first. `titulo`: the caption.
  TDialogoBusqueda(QWidget* owner, const char* nombre, Tabla& tabla,
                   const std::vector<std::pair<std::string, std::string>>& campos, const std::string& titulo);

  QLabel* LBuscarPor = nullptr;
  QComboBox* CBCampo = nullptr;
  QLabel* LBuscarCar = nullptr;
  QLineEdit* EdBuscar = nullptr;
  QTableWidget* GridLista = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  void Listar();
  void Buscar();
  void Aceptar();

  Tabla& tabla_;
  std::vector<std::pair<std::string, std::string>> campos_;
  std::vector<uint32_t> filas_;  // bookmarks of the table's rows
};
