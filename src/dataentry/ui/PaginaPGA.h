#pragma once
// The page "Pr/Gr/As" of the data-entry window: the assignment lines as a cross table of
// teachers, groups or subject names (EstadoPGA), with the axes chosen by two button groups
// and a panel above the table that shows and edits the line of the current cell. A cell's
// line is moved to another cell by dragging it with the mouse; "Otra Asig." walks through the
// lines of a cell's pair and "Nueva Asig." empties the cell for a new line. The page changes
// the model's lines only; the window writes the lines table when the page is left. Once laid
// out, the table is what the printed cross-table list prints.
#include <QWidget>
#include <cstdint>
#include <string>

class ComboConsulta;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class TMarcoDatos;
class TRejillaDibujo;

class TPaginaPGA : public QWidget {
  Q_OBJECT
 public:
  TPaginaPGA(TMarcoDatos* marco, QWidget* padre);
  ~TPaginaPGA() override;

  QGroupBox* GBFilas = nullptr;
  QGroupBox* GBColumnas = nullptr;
  QRadioButton* BProfFilas = nullptr;
  QRadioButton* BGrupFilas = nullptr;
  QRadioButton* BAsigFilas = nullptr;
  QRadioButton* BProfColum = nullptr;
  QRadioButton* BGrupColum = nullptr;
  QRadioButton* BAsigColum = nullptr;
  QPushButton* BOtraAsig = nullptr;
  QPushButton* BNuevaAsig = nullptr;
  QFrame* PanelValoresPGA = nullptr;
  ComboConsulta* wwDBLookupComboDlgAsig2 = nullptr;
  ComboConsulta* wwDBLookupComboDlgProf2 = nullptr;
  ComboConsulta* wwDBLookupComboDlgGrup2 = nullptr;
  ComboConsulta* wwDBLookupComboDlgAulas2 = nullptr;
  ComboConsulta* wwDBLookupComboDlgNomActiv2 = nullptr;
  QLineEdit* EdNAlum = nullptr;
  QLineEdit* EdEdificio = nullptr;
  QLineEdit* EdNHoras = nullptr;
  QLineEdit* EdSesion = nullptr;
  QComboBox* wwDBComboTipoHora2 = nullptr;
  QLineEdit* EdNCon = nullptr;
  QLineEdit* EdNConFlex = nullptr;
  QComboBox* wwDBComboBoxNivelCon2 = nullptr;
  QLineEdit* EdSesicon = nullptr;
  TRejillaDibujo* OvcTablePGA = nullptr;
  // Cortar, Copiar, Pegar and Borrar of the table's cells.
  QMenu* PopupMenu2 = nullptr;

  // Set when the page is shown and when a panel control is entered: the next press on the
  // table only ends the panel's edit, which its controls committed when they were left.
  bool EditandoPanelPGA = false;
  // A line is being dragged out of the cell of the last press.
  bool ArrastrandoPGA = false;
  int FilaOrigenPGA = 0, ColumnaOrigenPGA = 0;

  // Showing the page: order lists read, teachers in rows and groups in columns.
  void TabPGAShow();
  // The table laid out for the axes chosen, and the panel for its current cell.
  void ConstruirTablaPGA();
  // The panel filled from a cell (the current one, when called by the program).
  void OvcTablePGAActiveCellChanged(int fila, int columna);
  // The panel committed into the cell's line, making one in an empty cell when a third
  // element has been chosen.
  void OvcTablePGADoneEdit(int fila, int columna);
  // A row or column button of that kind ('P', 'G', 'A'): refused when the other axis shows it.
  void BFilasPGAClick(char tipo);
  void BColumPGAClick(char tipo);
  void BOtraAsigClick();
  void BNuevaAsigClick();
  void OvcTablePGAMouseDown(QMouseEvent* evento);
  void OvcTablePGAMouseUp(QMouseEvent* evento);

  // The edit commands on the current cell.
  void CortarCelda();
  void CopiarCelda();
  void PegarCelda();
  void BorrarCelda();
  // The line of the current cell, NO_USADO when none (the preference window shows it).
  int32_t LineaActual() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ConstruirPanel();
  void PintarCelda(class QPainter& p, int columna, int fila, const QRect& rect);
  ComboConsulta* ComboDe(char tipo) const;
  void EditValoresPGAEnter(QWidget* control);
  void wwDBLookupComboDlgPGAExit(ComboConsulta* combo);
  void EditValoresPGAExit(QWidget* control);
  std::string TextoDe(QWidget* control) const;
  void Repintar();

  TMarcoDatos* marco_;
  QButtonGroup* filas_ = nullptr;
  QButtonGroup* columnas_ = nullptr;
  std::string textoAlEntrar_;
  bool instalado_ = false;  // this page gives the printed cross table its cells
};
