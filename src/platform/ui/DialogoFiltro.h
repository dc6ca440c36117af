#pragma once
// The filter dialog of a table: one condition per field, all of which a row must meet
// (platform/CondicionesFiltro.h): by value, matching the whole field, its start or anywhere
// in it, or by range, between a start and an end of the interval; with or without regard to
// case. The fields are listed all or only those searched, in the table's order or
// alphabetically; a summary lists the conditions held. The conditions stay in the dialog
// from one showing to the next; they can be cleared and applied without showing it. Its
// labels are those of TextosControles.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/CondicionesFiltro.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class Tabla;

class DialogoFiltro : public QDialog {
  Q_OBJECT
 public:
  DialogoFiltro(QWidget* padre, const char* nombre, Tabla& tabla);

  // The conditions held, in the order of the table's fields; none is empty.
  std::vector<CondicionFiltro> Condiciones;
  // The field shown first when the dialog opens.
  std::string CampoPorDefecto;

  // Shows the dialog modally over the conditions held; accepted, the conditions edited are
  // kept and applied. The dialog's result (1 accepted, 2 cancelled).
  int Ejecutar();
  // The table filtered by the conditions, or unfiltered when there are none.
  void Aplicar();
  void Vaciar() { Condiciones.clear(); }
  // The filter of a set of conditions: every one must hold (empty when none).
  static Filtro FiltroDe(const std::vector<CondicionFiltro>& condiciones) { return FiltroDeCondiciones(condiciones); }

  QLabel* LCampos = nullptr;
  QListWidget* ListaCampos = nullptr;
  QRadioButton* RBTodos = nullptr;
  QRadioButton* RBBuscados = nullptr;
  QRadioButton* RBAlfabetico = nullptr;
  QRadioButton* RBLogico = nullptr;
  QRadioButton* RBPorValor = nullptr;
  QRadioButton* RBPorRango = nullptr;
  QStackedWidget* Paginas = nullptr;  // by value, by range
  QLabel* LValor = nullptr;
  QLineEdit* EdValor = nullptr;
  QButtonGroup* Modos = nullptr;  // ids: the values of Coincidencia (Exacta, Comienzo, Contiene)
  QLabel* LDesde = nullptr;
  QLineEdit* EdDesde = nullptr;
  QPushButton* BVaciarDesde = nullptr;
  QLabel* LHasta = nullptr;
  QLineEdit* EdHasta = nullptr;
  QPushButton* BVaciarHasta = nullptr;
  QCheckBox* CBSensibleMayusculas = nullptr;
  QPushButton* BLimpiar = nullptr;       // the value of the field shown
  QPushButton* BOtraBusqueda = nullptr;  // every condition
  QPushButton* BVerResumen = nullptr;
  QListWidget* ListaResumen = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  void PonerTextos();
  void ListarCampos();
  std::string CampoDeFila(int fila) const;
  void MostrarCampo(int fila);
  void GuardarCampo();
  CondicionFiltro* Condicion(const std::string& campo);
  void Rotular();
  void VerResumen();
  void OrdenarCondiciones();

  Tabla& tabla_;
  std::vector<CondicionFiltro> edicion_;  // what is being edited while the dialog shows
  std::string campo_;                     // the field shown, empty when none
};
