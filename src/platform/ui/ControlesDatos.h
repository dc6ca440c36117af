#pragma once
// Data-aware controls besides the grid, over the current row of a table of the engine:
// an edit field bound to one field, the same with a look-up list, and a record navigator.
// Each follows the table's change notifications. A value typed into a field is stored
// whole when the field is left (opening a menu leaves it too) or Enter is pressed, checked
// as a grid checks it (see EscribirTecleado); a command that takes no focus stores what is
// being typed first (GuardarEdiciones). The row is posted when the cursor leaves it.
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QToolButton;
class Tabla;

// Stores what is being typed into the fields bound to `tabla` (every table when null),
// as leaving them would; false when a field refused its value.
bool GuardarEdiciones(Tabla* tabla = nullptr);

class EditorCampo : public QLineEdit {
  Q_OBJECT
 public:
  EditorCampo(QWidget* padre, const char* nombre, Tabla& tabla, std::string campo);
  ~EditorCampo() override;
  const std::string& Campo() const { return campo_; }
  Tabla& TablaDatos() const { return tabla_; }
  // Shows the field of the current row (empty without one), unless a change is being typed.
  void Refrescar();
  // Stores what was typed; false (with a message) when the field refused it.
  bool Guardar();

 private:
  Tabla& tabla_;
  std::string campo_;
  int suscripcion_ = 0;
  bool editando_ = false;
  uint32_t filaEditada_ = 0;
};

// An edit field whose drop-down lists the values of a field of a look-up table (in that
// table's order); any value may still be typed.
class ComboCampo : public QComboBox {
  Q_OBJECT
 public:
  ComboCampo(QWidget* padre, const char* nombre, Tabla& tabla, std::string campo, Tabla& lista, std::string campoLista);
  ~ComboCampo() override;
  Tabla& TablaDatos() const { return tabla_; }
  const std::string& Campo() const { return campo_; }
  void Refrescar();
  bool Guardar();

 protected:
  void showPopup() override;

 private:
  Tabla& tabla_;
  std::string campo_;
  Tabla& lista_;
  std::string campoLista_;
  int suscripcion_ = 0;
  bool editando_ = false;
  uint32_t filaEditada_ = 0;
};

// A look-up box of its own: any text may be typed, and its drop-down lists the rows of a
// look-up table (in that table's order, read again each time it drops down) with several of
// their fields, the first being the one a choice puts into the box. Bound to no field.
class ComboConsulta : public QComboBox {
  Q_OBJECT
 public:
  ComboConsulta(QWidget* padre, const char* nombre, Tabla* lista, std::vector<std::string> campos, int largo = 10);
  // The text typed or chosen (Windows-1252), and setting it without it counting as an edit.
  std::string Texto() const;
  void PonerTexto(const std::string& texto);
  // The caption of the list (shown over it and as the box's hint).
  void PonerTitulo(const std::string& titulo);
  // Run when the box takes the focus, before anything is typed; and when its list drops down,
  // before the list is read.
  std::function<void()> AlEntrar;
  std::function<void()> AlDesplegar;

 signals:
  // The user typed into the box or chose from its list.
  void Editado();

 protected:
  void showPopup() override;
  void focusInEvent(QFocusEvent* evento) override;

 private:
  Tabla* lista_;
  std::vector<std::string> campos_;
};

enum class BotonNavegador {
  Primero,
  AtrasDiez,
  Anterior,
  Siguiente,
  AdelanteDiez,
  Ultimo,
  Insertar,
  Borrar,
  GuardarMarca,
  IrAMarca,
  Buscar
};

// The record navigator. Its buttons are named after the navigator: "<name>First",
// "<name>PriorPage", "<name>Prior", "<name>Next", "<name>NextPage", "<name>Last",
// "<name>Insert", "<name>Delete", "<name>SaveBookmark", "<name>RestoreBookmark",
// "<name>SearchDialog". The bookmark buttons keep one row to come back to.
class NavegadorDatos : public QWidget {
  Q_OBJECT
 public:
  NavegadorDatos(QWidget* padre, const char* nombre, Tabla& tabla, const std::vector<BotonNavegador>& botones);
  ~NavegadorDatos() override;
  QToolButton* Boton(BotonNavegador boton) const;
  // Runs a button's action, as a click does.
  void Pulsar(BotonNavegador boton);
  // After a button has done its work.
  std::function<void(BotonNavegador)> AlPulsar;
  // The search button's action (the navigator has none of its own).
  std::function<void()> AlBuscar;
  // Asked before a row is deleted (Windows-1252; empty: no question).
  std::string PreguntaBorrar = "\xBF" "Borrar registro actual?";
  std::string TituloPregunta = "Confirmar";
  // Enables the buttons by the cursor's place.
  void Refrescar();

 private:
  Tabla& tabla_;
  int suscripcion_ = 0;
  std::map<BotonNavegador, QToolButton*> botones_;
  uint32_t marca_ = 0;  // the row kept by GuardarMarca (0 = none)
};
