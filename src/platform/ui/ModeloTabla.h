#pragma once
// The data-aware grids' model: a Qt table model over one cursor of the table engine. It
// shows the cursor's rows in its active index (and filter), read by position as the view
// paints them, so a table of thousands of rows costs only the rows on screen. Edits go
// through the cursor: a typed value puts the row into editing and is checked against its
// field (width, number, mask) before it is stored; the row is posted when the cursor
// leaves it. The model follows the engine's change notifications: a field change repaints
// one row, a post repaints what is shown, only a change in the number of rows lays the
// view out again.
#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Filtro.h"

class Tabla;
enum class CambioTabla;

// A value typed by the user into a field of the current row: the row goes into editing
// and the value is checked against the field (CampoTabla::PonerTextoEditado); a value that
// does not fit is refused with a message box and the field keeps its value. True when
// stored. Every data-aware control stores what is typed through here.
bool EscribirTecleado(Tabla& tabla, const std::string& campo, const std::string& valor);

class QValidator;
// What a number field accepts while it is typed: digits, a sign and a decimal separator;
// letters never reach it.
QValidator* ValidadorNumero(QObject* padre);

// One column of a grid, named by its field.
struct ColumnaRejilla {
  ColumnaRejilla(std::string campo = "", std::string titulo = "", int ancho = 0)
      : Campo(std::move(campo)), Titulo(std::move(titulo)), Ancho(ancho) {}
  std::string Campo;
  std::string Titulo;      // Windows-1252; "~" breaks it into two lines; empty: the field's name
  int Ancho;               // characters shown; 0: the field's own width
  bool SoloLectura = false;
  bool Visible = true;
  // A look-up combo as the cell editor: the values of CampoBusqueda in the rows of
  // TablaBusqueda, in that table's order, listed with the fields CamposMostrados.
  Tabla* TablaBusqueda = nullptr;
  std::string CampoBusqueda;
  std::vector<std::string> CamposMostrados;
  std::string TituloBusqueda;  // the caption of the list (Windows-1252), shown as the combo's hint
  // After a choice in the combo: the look-up table stands on the chosen row, the edited
  // table on the edited row; `modificado` when the value chosen differs from the old one.
  std::function<void(Tabla& busqueda, Tabla& edicion, bool modificado)> AlCerrar;
  // A column that shows a text the program works out from the row's fields (a name looked
  // up by the row's key) instead of a field; never edited. `campo` reads a field of the row.
  std::function<std::string(const std::function<std::string(const std::string& campo)>& campo)> Calculada;
  // Chosen as the combo opens, over the edited table's current row: the look-up table in use
  // (`lista`, TablaBusqueda unless it is replaced), the rows of it listed (every row for an
  // empty filter), and buttons shown beside it, each giving, when pressed, the rows of the
  // table in use to list instead.
  struct BotonBusqueda {
    std::string Texto;  // Windows-1252
    std::function<Filtro()> Filtrar;
  };
  std::function<Filtro(Tabla& edicion, Tabla*& lista, std::vector<BotonBusqueda>& botones)> AlAbrir;
  // A list of fixed values as the cell editor (Windows-1252): only these can be chosen.
  std::vector<std::string> Valores;
};

class ModeloTabla : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeloTabla(Tabla& tabla, QObject* padre = nullptr);
  ~ModeloTabla() override;

  Tabla& TablaDatos() const { return *tabla_; }

  void PonerColumnas(std::vector<ColumnaRejilla> columnas);
  const std::vector<ColumnaRejilla>& Columnas() const { return columnas_; }
  int IndiceColumna(const std::string& campo) const;  // -1 when the grid has no such column
  ColumnaRejilla* Columna(const std::string& campo);  // null when none
  void PonerTitulo(const std::string& campo, const std::string& titulo);
  void PonerVisible(const std::string& campo, bool visible);

  // The view's row of the cursor (the new row while one is being inserted); -1 when none.
  int FilaActual() const;
  // Makes row `fila` current, posting the row left; false when a refused post keeps the
  // cursor where it was.
  bool IrAFila(int fila);
  // A value typed into the field of row `fila`: the row becomes current and goes into
  // editing; a value that does not fit the field is refused with a message box and the
  // field keeps its value. True when stored.
  bool Escribir(int fila, const std::string& campo, const std::string& valor);
  // The field's width in characters, and what kind of editor its column takes.
  int AnchoCampo(int columna) const;
  bool EsNumerica(int columna) const;
  bool EsCasilla(int columna) const;
  // The text of a cell as stored (Windows-1252).
  std::string Texto(int fila, int columna) const;

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

  // A column whose title shows in red (the column the rows are sorted by); none when unset.
  std::function<bool(const std::string& campo)> TituloResaltado;
  // Colours of a cell of their own: true when the text of row `fila`'s field (Windows-1252)
  // gives it a background and a text colour (0x00BBGGRR); none when unset.
  std::function<bool(const std::string& campo, const std::string& texto, uint32_t& fondo, uint32_t& tinta)>
      ColoresCelda;

  // The caption of the message box that refuses a value.
  static std::string TituloRechazo;

 signals:
  // The cursor moved (by the program, another view or this one).
  void FilaActualCambiada(int fila);
  // Columns were set, retitled, shown or hidden.
  void ColumnasCambiadas();

 private:
  void Aviso(CambioTabla cambio);
  int ContarFilas() const;
  int CampoDe(int columna) const;  // the field's index in the table, -1 when none

  Tabla* tabla_;
  int suscripcion_ = 0;
  std::vector<ColumnaRejilla> columnas_;
  int filas_ = 0;
  int filaActual_ = -1;
};
