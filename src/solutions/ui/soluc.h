#pragma once
// A solution window: the timetables of one or all teachers, groups and rooms, the session
// reports and the comments. Up to ten are open; the first is docked in the main window's
// PanelSol, the others float on top of it. The window draws everything from the timetable
// model and keeps no copy of it.
//
// soluc.cpp builds the window and runs its pages, navigators and activation; solucRejillas.cpp
// sizes and paints the six timetable grids and handles their mouse and keys; solucEdicion.cpp
// holds the hand-editing commands of the timetables and the drop of a dragged session;
// solucInformes.cpp fills the report pages and runs their commands.
#include <QWidget>
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Tabla.h"
#include "platform/ui/RejillaDibujo.h"
#include "solutions/VistaHorario.h"

struct TConfCelda;
struct TEntidad;
class QFont;
class QLabel;
class QMenu;
class QTabWidget;
class QLineEdit;
class QPlainTextEdit;
class RejillaDatos;
class Tabla;
class QToolButton;

class TMarcoSoluc : public QWidget {
  Q_OBJECT
 public:
  // Built with the main window as owner into slot `ranura` (0 to 9).
  TMarcoSoluc(QWidget* owner, int ranura);
  ~TMarcoSoluc() override;

  int Tag = 0;  // the slot

  // What the current timetable page shows (its view kind, layout record, entity and, on the
  // all-entity pages, its rows). The names below are the window's fields as the rest of the
  // program reads them.
  TVistaHorario Vista;
  int32_t& TipoVista = Vista.TipoVista;       // 1 one teacher, 2 one group, 3 one room, 4 to 6 all of them
  int32_t& EntidadActual = Vista.EntidadActual;
  int32_t& HorasVista = Vista.HorasVista;
  TConfCelda*& ConfCelda = Vista.Conf;        // layout of the current view
  TEntidad* Entidades = nullptr;              // Profesores, Grupos or Aulas of the current page
  TRejillaDibujo* Rejilla = nullptr;          // grid of the current timetable page
  int32_t NumColumnas = 0, NumFilas = 0;      // of the current grid
  int32_t AltoFila0 = 0, AltoTexto = 0;       // text height of the grid font
  int32_t Arrastre = 0;                       // 0 no drag, 1 a drag started, -1 ignore the next press
  std::string TipoInforme;                    // report kind of the report page last shown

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

  TRejillaDibujo* DrawGridProf = nullptr;
  TRejillaDibujo* DrawGridGrup = nullptr;
  TRejillaDibujo* DrawGridAula = nullptr;
  TRejillaDibujo* DrawGridProfes = nullptr;
  TRejillaDibujo* DrawGridGrupos = nullptr;
  TRejillaDibujo* DrawGridAulas = nullptr;
  RejillaDatos* DBGridSinColocar = nullptr;
  RejillaDatos* DBGridColocadas = nullptr;
  RejillaDatos* DBGridFijas = nullptr;
  RejillaDatos* DBGridMarcadas = nullptr;
  RejillaDatos* DBGridReasig = nullptr;
  RejillaDatos* DBGridNoProhib = nullptr;
  RejillaDatos* DBGridNoPref = nullptr;
  RejillaDatos* DBGridNoAlter = nullptr;
  RejillaDatos* DBGridInfoProf = nullptr;
  RejillaDatos* DBGridProfDisp = nullptr;
  RejillaDatos* DBGridAulasDisp = nullptr;
  // The comments page: the solution's comment and the comment of the entity on view.
  QLabel* LComentSoluc = nullptr;
  QPlainTextEdit* MemoComent = nullptr;
  QLabel* LComentHor = nullptr;
  QPlainTextEdit* MemoComentIndiv = nullptr;
  QLabel* LAplicar = nullptr;
  QLineEdit* EdAplicar = nullptr;
  QMenu* PopupMenuSol = nullptr;            // pop-up menu of the timetable grids
  QMenu* PopupMenuSinColocar = nullptr;     // of the grid of unplaced sessions
  QMenu* PopupMenuOtrosInformes = nullptr;  // of the other report grids but "Info. prof"

  // The data labels of the three one-entity pages.
  QLabel* DBTextAbrevProf = nullptr;
  QLabel* DBTextNombreProf = nullptr;
  QLabel* DBTextAbrevGrup = nullptr;
  QLabel* DBTextTurno = nullptr;
  QLabel* DBTextNivel = nullptr;
  QLabel* DBTextCurso = nullptr;
  QLabel* DBTextGrupo = nullptr;
  QLabel* DBTextAbrevAula = nullptr;
  QLabel* DBTextNombreAula = nullptr;

  // The window's own cursors over the teacher, group and room working tables: each window
  // has its current teacher, group and room (printing reads their ABREV).
  Tabla TablaProf, TablaGrup, TablaAula;

  // A timetable page (one or all teachers, groups or rooms) is the one shown.
  bool EnPaginaHorario() const;
  // The timetable grid of a view kind (1 to 6); null for another.
  TRejillaDibujo* RejillaDeVista(int32_t tipo) const;

  // Whenever the window takes the focus: it becomes the active one and the main window
  // shows the solution tools.
  void FormActivate();
  void FormDeactivate();
  // The page shown changed (also run by activation).
  void PageControlChange();
  void PageControlOtrosEnter();
  void PageControlOtrosChange();

  // Navigation over the entities of a kind (1 teachers, 2 groups, 3 rooms): first, back ten,
  // previous, next, forward ten, last, mark, go to mark, search.
  enum class Navegacion { Primero, Retroceder10, Anterior, Siguiente, Avanzar10, Ultimo, Marcar, IrAMarca, Buscar };
  void Navegar(int32_t clase, Navegacion accion);
  // The timetables of kind `clase` show entity e (the data window's synchronisation): the
  // window's table goes to its row without the window taking the focus.
  void IrAEntidad(int32_t clase, int32_t entidad, bool sincronizando = false);
  // The entities of a kind in the display order of the window's table (without the "*" row
  // of the open teacher or room); the model's order while the table has no rows.
  std::vector<int32_t> OrdenEntidades(int32_t clase);

  // The session panel shows a session unit and a free text (-1 none) of the current page.
  void MostrarInfoSesion(int32_t sesion, int32_t texto);

  // Grids: sizing from the layout record, painting, and the texts a cell shows.
  void AjustarRejilla(TRejillaDibujo* rejilla, TConfCelda* conf);
  void PintarCelda(QPainter& p, int32_t columna, int32_t fila, const QRect& rect);
  // What grid cell (column, row) of the current page reads: the texts of its lines.
  std::string TextoCeldaVista(int32_t columna, int32_t fila);
  // The timetable coordinates of the current grid's current cell.
  bool CeldaActual(int32_t& dia, int32_t& fila, int32_t& entidad);
  // Mouse and keys of the six grids.
  void DrawGridMouseDown(QMouseEvent* e);
  void DrawGridMouseUp(QMouseEvent* e);
  void DrawGridDblClick(QMouseEvent* e);
  bool DrawGridKeyDown(QKeyEvent* e);
  void DrawGridKeyUp(QKeyEvent* e);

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
  void MAsistenteMoverGenerarClick(QObject* sender);
  void MAsistentePonerGenerarClick(QObject* sender);
  // Enabling of the pop-up menus' items when they open.
  void PopupMenuSolPopup();
  void PopupMenuSinColocarPopup();
  void PopupMenuOtrosInformesPopup();
  void CopiarHorariosPortapapeles();
  void CopiarTablaPortapapeles();
  void RotularInformes();
  // The comments page shown: the texts of the solution and of the entity on view. Left (the
  // focus going elsewhere, another page, a save, the program closing): they are stored, the
  // entity's comment in every entity of the kind the pattern of EdAplicar names.
  void TabComentShow();
  void TabComentExit();

  // Report pages. A page's table is emptied and filled again from the model each time the
  // page is shown (the page's report kind word goes into TipoInforme).
  void MostrarPaginaInforme(QWidget* pagina);
  // The report table of the pages shown (the inner page on "Otros informes"); null on
  // another page.
  Tabla* TablaPaginaInforme() const;
  // The session report shown, when one is, made again from the model (a run changed the
  // sessions under it).
  void RehacerInformeSesiones();
  // The sessions were made anew: the session report shown keeps its rows, their order and
  // its current row while it holds the same sessions (each row then names its own); one
  // whose sessions changed is made again.
  void SeguirInformeSesiones();
  // The session of the current row of the session report shown; -1 none.
  int32_t SesionFilaInforme() const;
  // The session of the current report row goes to the session panel.
  void MostrarInfoFilaInforme();
  // A click on the title of a report grid's column sorts the report by it.
  void TituloInformePulsado(RejillaDatos* rejilla, int columna);
  // The statistics of the entity on view go to the status line (and the session panel) and
  // the timetable grid is repainted.
  void MostrarEstadisticas();
  // A record of the model changed (a teacher, group or room renamed): the labels of the
  // entities shown and the timetables follow at once.
  void SeguirModelo();
  // The page shown (its objectName), and the page shown among the other reports.
  std::string PaginaActual() const;
  std::string PaginaOtrosActual() const;
  // The font of the report grids.
  void PonerFuenteRejillas(const QFont& fuente);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  QWidget* NuevaPagina(QTabWidget* control, QWidget*& pagina, const char* nombre, const char* texto);
  TRejillaDibujo* NuevaRejilla(QWidget* pagina, const char* nombre);
  void NuevoMenuHorarios();
  RejillaDatos* NuevaRejillaInforme(QWidget* pagina, const char* nombre);
  void NuevosMenusInformes();
  void NuevoNavegador(QWidget* pagina, int32_t clase, std::initializer_list<QLabel**> etiquetas,
                      std::initializer_list<const char*> nombres);
  void ConstruirComentarios();
  void AbrirTablas();
  Tabla& TablaDeClase(int32_t clase);
  // The table's row changed: the entity of the kind, the data labels and the statistics.
  void CambioDatos(int32_t clase);
  void MostrarEtiquetas(int32_t clase);
  void MostrarHerramientasPagina();

  std::array<int32_t, 4> marcas_{{-1, -1, -1, -1}};  // marked entity per kind (1 to 3)
  std::array<int32_t, 4> actual_{{0, 0, 0, 0}};      // entity shown per kind on the one-entity pages
  bool creado_ = false;
  bool comentariosCargados_ = false;  // the comments page shows the model's texts
  bool sincronizando_ = false;
  bool activando_ = false;
  struct Fuentes;
  std::shared_ptr<Fuentes> fuentes_;  // shared_ptr: the type is complete where it is made
};

extern std::array<TMarcoSoluc*, 10> MarcosSoluc;
// Every open solution window and the session panel follow a change of the model's records.
void VistasSiguenModelo();
// The sessions were made anew from the data (and numbered anew): each row of every session
// list shown names its own session, the list made again only where its sessions changed.
void InformesSiguenSesiones();
// The windows' side of hand moves: the explanation dialog and the room question.
void InstalarEdicionAMano();
extern TMarcoSoluc* MarcoSoluc;  // the active one
