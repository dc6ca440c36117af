#pragma once
// A solution window: the timetables of one or all teachers, groups and rooms, the session
// reports and the comments. Up to ten are open; the first is docked in the main window's
// PanelSol, the others float on top of it.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

struct TConfCelda;
class QTabWidget;
class QTableView;
class QTableWidget;
class QPlainTextEdit;

class TMarcoSoluc : public QWidget {
  Q_OBJECT
 public:
  // Built with the main window as owner into slot `ranura` (0 to 9).
  TMarcoSoluc(QWidget* owner, int ranura);
  ~TMarcoSoluc() override;

  int Tag = 0;                 // the slot
  int32_t TipoVista = 1;       // 1 one teacher, 2 one group, 3 one room, 4 all teachers, 5 all groups, 6 all rooms
  int32_t EntidadActual = 0;
  std::string TipoInforme;     // report kind of the report page last shown
  TConfCelda* ConfCelda = nullptr;  // layout of the current view

  QTabWidget* PageControl = nullptr;
  QWidget* TabProfe = nullptr;
  QWidget* TabGrupo = nullptr;
  QWidget* TabAula = nullptr;
  QWidget* TabProfes = nullptr;
  QWidget* TabGrupos = nullptr;
  QWidget* TabAulas = nullptr;
  QWidget* TabSinColocar = nullptr;
  QWidget* TabColocadas = nullptr;
  QWidget* TabOtros = nullptr;
  QWidget* TabComent = nullptr;
  QTabWidget* PageControlOtros = nullptr;
  QWidget* TabFijas = nullptr;
  QWidget* TabMarcadas = nullptr;
  QWidget* TabLibres = nullptr;
  QWidget* TabNoProhib = nullptr;
  QWidget* TabNoPrefer = nullptr;
  QWidget* TabNoAlter = nullptr;
  QWidget* TabInfHorProf = nullptr;
  QWidget* TabProfDisp = nullptr;
  QWidget* TabAulasDisp = nullptr;

  QTableWidget* DrawGridProf = nullptr;
  QTableWidget* DrawGridGrup = nullptr;
  QTableWidget* DrawGridAula = nullptr;
  QTableWidget* DrawGridProfes = nullptr;
  QTableWidget* DrawGridGrupos = nullptr;
  QTableWidget* DrawGridAulas = nullptr;
  QTableView* DBGridSinColocar = nullptr;
  QTableView* DBGridColocadas = nullptr;
  QTableView* DBGridFijas = nullptr;
  QTableView* DBGridMarcadas = nullptr;
  QTableView* DBGridReasig = nullptr;
  QTableView* DBGridNoProhib = nullptr;
  QTableView* DBGridNoPref = nullptr;
  QTableView* DBGridNoAlter = nullptr;
  QTableView* DBGridInfoProf = nullptr;
  QTableView* DBGridProfDisp = nullptr;
  QTableView* DBGridAulasDisp = nullptr;
  QPlainTextEdit* MemoComentarios = nullptr;

  // A timetable page (one or all teachers, groups or rooms) is the one shown.
  bool EnPaginaHorario() const;

  // Whenever the window takes the focus: it becomes the active one and the main window
  // shows the solution tools.
  void FormActivate();

  // Cell and report commands.
  void MEditarClick();
  void MEditar2Click();
  void MCopiarClick();
  void MCopiar1Click();
  void MQuitarClick();
  void MPonerClick();
  void MFijarClick();
  void MFijartodoClick();
  void MFijarhorarioClick();
  void MMarcarClick();
  void MMarcartodoClick();
  void MPermutarClick();
  void MIntercambiarClick();
  void MPonerGenerarClick();
  void MMoverGenerarClick();
  void ConfigurarCelda();
  void CopiarHorariosPortapapeles();
  void CopiarTablaPortapapeles();
  void RotularInformes();
  void MostrarEstadisticas();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  QWidget* NuevaPagina(QTabWidget* control, QWidget*& pagina, const char* nombre, const char* texto);
};

extern std::array<TMarcoSoluc*, 10> MarcosSoluc;
extern TMarcoSoluc* MarcoSoluc;  // the active one
