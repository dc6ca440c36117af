#pragma once
// The data-entry window: eleven pages over the working tables, with the errors grid
// below them. The main window docks it in its panel PanelDat.
#include <QWidget>
#include <cstdint>

class QFrame;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTableView;
class QTableWidget;

class TMarcoDatos : public QWidget {
  Q_OBJECT
 public:
  // Built with the main window as owner; the owner's Tag says which way the first transfer
  // goes: 0 = the working tables are written from the model, 1 = read into it.
  explicit TMarcoDatos(QWidget* owner);
  ~TMarcoDatos() override;

  QSplitter* SplitErrores = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabNomAsg = nullptr;
  QWidget* TabProfes = nullptr;
  QWidget* TabGrupos = nullptr;
  QWidget* TabAulas = nullptr;
  QWidget* TabDepart = nullptr;
  QWidget* TabPGA = nullptr;
  QWidget* TabAsig = nullptr;
  QWidget* TabAsigProf = nullptr;
  QWidget* TabConex = nullptr;
  QWidget* TabResPref = nullptr;
  QWidget* TabComent = nullptr;

  QTableView* DBGridNomAsg = nullptr;
  QTableView* DBGridAsigProf = nullptr;
  QListWidget* LBAsigProf = nullptr;
  QTableView* DBGridAsigGrup = nullptr;
  QTableView* DBGridAsigAula = nullptr;
  QTableView* DBGridAsigDepart = nullptr;
  QTableView* DBGridProfesDepart = nullptr;
  QTableWidget* OvcTablePGA = nullptr;
  QFrame* Draw3D8 = nullptr;  // filter bar of the lines page
  QComboBox* CBAsigFiltro = nullptr;
  QComboBox* CBProfFiltro = nullptr;
  QComboBox* CBGrupFiltro = nullptr;
  QComboBox* CBAulaFiltro = nullptr;
  QComboBox* CBConexFiltro = nullptr;
  QTableView* DBGridAsig = nullptr;
  QTableView* DBGridAsigDeProf = nullptr;
  QTableView* DBGridConex = nullptr;
  QTableWidget* SGResPref = nullptr;
  QPlainTextEdit* MemoComent = nullptr;
  QTableView* gridErrores = nullptr;

  // Errors splitter: pixels from the window's top to the errors grid.
  int PosicionSplitErrores() const;
  void PonerPosicionSplitErrores(int posicion);

  // Whenever the window (or its page control) takes the focus: the main window shows
  // the data tools and the data menu.
  void FormActivate();

  // Services the main window calls.
  void OcultarBuscar();
  void CortarSeleccion();
  void CopiarSeleccion();
  void PegarSeleccion();
  void BorrarSeleccion();
  void InsertarLinea();
  void SuprimirLinea(int confirmar);
  void RecuperarLinea();
  void FiltrarAsignaturas();
  void MBuscarClick(QObject* sender);
  void MEnviaraDepartClick(QObject* sender);
  int32_t ComprobarDatos();
  void LeerTablasEnModelo();
  void EscribirTablaAsig();
  void EscribirTablaAsigProf();
  void RenumerarTabla();
  void TraducirMarcoDatos();

 private:
  void FormCreate();
  QWidget* NuevaPagina(const char* nombre, const char* texto);
};

extern TMarcoDatos* MarcoDatos;
