#pragma once
// The filter dialog of a table: one condition per field (a value and how it must match: at
// the start of the field, the whole field, or anywhere in it; with or without regard to
// case), all of which a row must meet. The value typed is always data: quotes, "%", "*",
// "and" or "or" in it are looked for as they are, never read as filter syntax. The conditions
// stay in the dialog from one showing to the next; they can be cleared and applied without
// showing it.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/Filtro.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Tabla;

struct CondicionFiltro {
  std::string Campo;
  std::string Valor;  // Windows-1252
  Coincidencia Modo = Coincidencia::Comienzo;
  bool SinMayusculas = true;
};

class DialogoFiltro : public QDialog {
  Q_OBJECT
 public:
  DialogoFiltro(QWidget* padre, const char* nombre, Tabla& tabla);

  // The conditions held, in the order of the table's fields.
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
  static Filtro FiltroDe(const std::vector<CondicionFiltro>& condiciones);

  QListWidget* ListaCampos = nullptr;
  QLineEdit* EdValor = nullptr;
  QButtonGroup* Modos = nullptr;  // ids: Comienzo 0, Exacta 1, Contiene 2
  QCheckBox* CBSinMayusculas = nullptr;
  QPushButton* BBorrarTodo = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  void MostrarCampo(int fila);
  void GuardarCampo();
  CondicionFiltro* Condicion(const std::string& campo);
  void Rotular();

  Tabla& tabla_;
  std::vector<CondicionFiltro> edicion_;  // what is being edited while the dialog shows
  int fila_ = -1;
};
