#pragma once
// The data-entry window: eleven pages over the data module's working tables, with the
// errors grid below them; the main window docks it in its panel PanelDat. It is built in
// one of two modes (the main window's Tag): 0, the model is the source and every working
// table is written from it; 1, the tables are the source and are read into the model.
// Edits reach the model per row as they are typed, each page is committed and checked
// when it is left (ValidarPagina), and everything is read back before a generation
// (LeerTablasEnModelo, dataentry/LecturaTablas.h, which the window's hooks frame).
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Filtro.h"
#include "printing/Listasb.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"

class Deposito;
class DialogoFiltro;
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QFont;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QListWidget;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTableWidget;
class Tabla;
class TPaginaPGA;
class TRejillaDibujo;
struct TEntidad;
enum class CambioTabla;

class TMarcoDatos : public QWidget {
  Q_OBJECT
 public:
  explicit TMarcoDatos(QWidget* owner);
  ~TMarcoDatos() override;

 private:
  // The window's widgets are its own: other windows use the commands it offers.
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

  RejillaDatos* DBGridNomAsg = nullptr;
  // Teachers: the record panel, the teacher's lines and their summary.
  QFrame* Draw3D1 = nullptr;
  EditorCampo* wwDBEditAbrevProf = nullptr;
  EditorCampo* wwDBEditNumProf = nullptr;
  EditorCampo* wwDBEditNomProf = nullptr;
  EditorCampo* wwDBEditMaxHProf = nullptr;
  EditorCampo* wwDBEditMinHProf = nullptr;
  ComboCampo* wwDBLookupDepartProf = nullptr;
  NavegadorDatos* wwDBNavigator1 = nullptr;
  RejillaDatos* DBGridAsigProf = nullptr;
  QListWidget* LBAsigProf = nullptr;
  // Groups.
  QFrame* Draw3D2 = nullptr;
  EditorCampo* wwDBEditAbrevGrup = nullptr;
  EditorCampo* wwDBEditNumGrup = nullptr;
  EditorCampo* wwDBEditTurnoGrup = nullptr;
  EditorCampo* wwDBEditNivelGrup = nullptr;
  EditorCampo* wwDBEditCursoGrup = nullptr;
  EditorCampo* wwDBEditGrupoGrup = nullptr;
  EditorCampo* wwDBEditTutorGrup = nullptr;
  EditorCampo* wwDBEditMaxAGrup = nullptr;
  EditorCampo* wwDBEditDescripGrup = nullptr;
  NavegadorDatos* wwDBNavigator2 = nullptr;
  RejillaDatos* DBGridAsigGrup = nullptr;
  // Rooms.
  QFrame* Draw3D3 = nullptr;
  EditorCampo* wwDBEditAbrevAula = nullptr;
  EditorCampo* wwDBEditNumAula = nullptr;
  EditorCampo* wwDBEditNomAula = nullptr;
  EditorCampo* wwDBEditMaxAAula = nullptr;
  EditorCampo* wwDBEditEdif = nullptr;
  NavegadorDatos* wwDBNavigator3 = nullptr;
  RejillaDatos* DBGridAsigAula = nullptr;

  // Departments: the department shown with its figures, its lines and its teachers.
  QFrame* Draw3D7 = nullptr;
  NavegadorDatos* wwDBNavigator4 = nullptr;
  QLabel* LDepartDepart = nullptr;
  QLabel* LDepartDepart2 = nullptr;
  QLabel* LNumProfDepart = nullptr;
  QLabel* LNumProfDepart2 = nullptr;
  QLabel* LTotalHorasDepart = nullptr;
  QLabel* LTotalHorasDepart2 = nullptr;
  QPushButton* BCrearAsignaturas = nullptr;
  QPushButton* BReconstruirDepart = nullptr;
  QPushButton* BExportarDepart = nullptr;
  QPushButton* BImportarDepart = nullptr;
  QPushButton* BMarcarDepart = nullptr;
  QPushButton* BDesmarcarDepart = nullptr;
  QSplitter* SplitDepart = nullptr;
  RejillaDatos* DBGridAsigDepart = nullptr;
  RejillaDatos* DBGridProfesDepart = nullptr;
  // The Pr/Gr/As page (PaginaPGA.cpp) and its cross table.
  TPaginaPGA* PaginaPGA = nullptr;
  TRejillaDibujo* OvcTablePGA = nullptr;
  QFrame* Draw3D8 = nullptr;  // filter bar of the lines page
  QComboBox* CBAsigFiltro = nullptr;
  QComboBox* CBProfFiltro = nullptr;
  QComboBox* CBGrupFiltro = nullptr;
  QComboBox* CBAulaFiltro = nullptr;
  QComboBox* CBConexFiltro = nullptr;
  RejillaDatos* DBGridAsig = nullptr;
  RejillaDatos* DBGridAsigDeProf = nullptr;
  // Connections: the navigator and number of the connection, whose lines the grid shows.
  QFrame* Draw3D4 = nullptr;
  NavegadorDatos* wwDBNavigatorConex = nullptr;
  EditorCampo* wwDBEditNumConex = nullptr;
  QLabel* LFlex = nullptr;
  RejillaDatos* DBGridConex = nullptr;
  // The preference summary: what to count, the patterns, and the counts.
  QPushButton* BPrefAsig = nullptr;
  QPushButton* BPrefGrup = nullptr;
  QPushButton* BPrefProf = nullptr;
  QPushButton* BPrefAula = nullptr;
  QComboBox* wwDBLookupComboDlgNomAsg1 = nullptr;
  QComboBox* wwDBLookupComboDlgProfes1 = nullptr;
  QComboBox* wwDBLookupComboDlgGrupos1 = nullptr;
  QComboBox* wwDBLookupComboDlgAulas1 = nullptr;
  QTableWidget* SGResPref = nullptr;
  QPlainTextEdit* MemoComent = nullptr;
  RejillaDatos* gridErrores = nullptr;

 public:

  // The page shown: its grid, the table the commands act on, the entity table whose row
  // filters the lines view, the model array of its entities (none elsewhere).
  RejillaDatos* RejillaEdicion = nullptr;
  Tabla* TablaEdicion = nullptr;
  Tabla* TablaEntidad = nullptr;
  TEntidad* EntidadesPagina = nullptr;
  int32_t Traducido = 0;
  // 1 while the data-entry wizard shows one page at a time: the general switches then show
  // none of the pages they govern.
  int32_t PaginasOcultas = 0;
  // 1 while a lines grid under a teacher, group, room or connection has the focus.
  int32_t LineasConFoco = 0;
  // Where the teachers', groups' and rooms' tables stood (place in their order, from 1) when
  // their side windows were last refreshed by a row change.
  int32_t UltimoRegistroProf = -1, UltimoRegistroGrup = -1, UltimoRegistroAula = -1;
  // The optional subject catalogue "MatIB.dbf" of the VTEMP folder, when it is there.
  std::unique_ptr<Tabla> TablaMatIB;

  // Errors splitter: pixels from the window's top to the errors grid.
  int PosicionSplitErrores() const;
  void PonerPosicionSplitErrores(int posicion);
  // Findings listed (by a page's checks or by those that stopped a run): the list, disabled
  // when it was entered with nothing to go through, can be gone through again.
  void HabilitarListaErrores();

  // Life cycle: the window taking and losing the focus, and its closing.
  // The focus now at `ahora`, a widget of the main window: the window's activation or
  // deactivation when the focus came in or went out, the entry into its parts. Heard from
  // every focus change; the main window calls it first when the focus goes to the solution
  // panel, so that this window is left before the panel is entered. Calling it again for the
  // same place does nothing more.
  void SeguirFoco(QWidget* ahora);
  void FormActivate();
  void FormDeactivate();
  void FormClose();

  // Pages. A change made by the user commits the page left (PageControlChanging), runs the
  // new page's set-up and then PageControlChange; one made by the program (PonerPagina, or
  // the page control's own setCurrentWidget) runs only the set-up.
  void PonerPagina(QWidget* pagina);
  void PageControlChanging(QWidget* anterior);
  void PageControlChange();
  void ValidarPagina();
  // The set-up of the page shown, run again (a new data set's first row comes back after
  // the table was renumbered).
  void MontarPagina();
  // Set-ups of the pages.
  void TabNomAsgShow();
  void TabProfesShow();
  void TabGruposShow();
  void TabAulasShow();
  void TabAsigShow();
  void TabAsigProfShow();
  void TabConexShow();
  void TabComentShow();
  void TabDepartShow();
  // The lines page's filter combos: their texts become the lines table's filter.
  void FiltroLineas();
  void CBFiltroChange();
  // What the checks ask of the window once they are done: after the lines' checks, the
  // filter bar offered again or, while a line has a finding, every line shown on the lines
  // page (true when that lifted the filter; on the pass run again after a lift, only the lines
  // as counted are taken); after the teacher lines' checks, their page shown.
  bool PrepararFiltroLineas(bool errores, bool repaso);
  void MostrarTabAsigProf();
  // The line columns the general switches leave out are hidden.
  void OcultarCamposOpcionales();
  // Focus entering and leaving the pages, the error list and the teacher-lines page.
  void PageControlEnter();
  void PageControlExit();
  void HabilitarGeneracion();
  void gridErroresEnter();
  void TabAsigProfEnter();
  // After a record navigator moved the row.
  void wwDBNavigatorClick(NavegadorDatos* navegador, BotonNavegador boton);
  // The search buttons of the teachers' and connections' navigators: a list to choose the
  // row from; true when one was chosen.
  bool BuscarProfesor();
  bool BuscarConexion();
  void wwNavButton42Click();
  // The focus entering the record panel of the teachers, groups, rooms or departments.
  void Draw3D1Enter();

  // Around the grids (DatosNavegacion.cpp): the jump from a finding of the error list to
  // its page, row and column; the sort buttons of the teachers', groups' and rooms' panels;
  // the focus after their insert buttons; the buttons of the add dialogs; the departments
  // named on the teachers' page.
 private:
  QPushButton* BNumProf = nullptr;
  QPushButton* BAbrevProf = nullptr;
  QPushButton* BNombreProf = nullptr;
  QPushButton* BDepartProf = nullptr;
  QPushButton* BNumGrup = nullptr;
  QPushButton* BAbrevGrup = nullptr;
  QPushButton* BGrupGrup = nullptr;
  QPushButton* BNumAula = nullptr;
  QPushButton* BNomAula = nullptr;
  QPushButton* BAbrevAula = nullptr;
  QPushButton* BEdifAula = nullptr;
  QPushButton* BAnadirProfes = nullptr;
  QPushButton* BAnadirAulas = nullptr;
  QPushButton* BAnadirGrupo = nullptr;
 public:
  void gridErroresDblClick();
  void wwDBNavigator1InsertClick();
  void wwNavButton7Click();
  void wwNavButton21Click();
  void BAnadirProfesClick();
  void BAnadirAulasClick();
  void BAnadirGrupoClick();
  void DataSourcesUpdateData(Tabla& tabla);
  void FormResize();
  void SplitErroresResize();

  // The side windows docked beside the pages (DatosPref.cpp): the preference window on the
  // teachers', groups', rooms', lines' and Pr/Gr/As pages, loaded with the current row; the
  // subject colour sample on the subject names; the connection distribution on "Conex.".
  void MostrarVentanaPref();
  void MostrarVentanaColorNomAsg();
  void MostrarVentanaDistriConex();
  // The connections table's row changed (or the distribution window rebuilt its connection):
  // the lines of its connection, numbered 1, 2, 3 ... in the page's order.
  void DataSourceConexDataChange(CambioTabla cambio);
  void ActualizarVentanaPref();
  void CargarDatosPref();
  void CargarLineaPref();
  // The preference summary page and its buttons (tags 1 lines, 2 groups, 3 teachers, 4 rooms).
  void TabResPrefShow();
  void BResPrefClick(int tag);
  // A move of the current cell of the lines grids completes the row under it.
  void DBGridAsigCellChanged();
  void DBGridAsigEstructCellChanged();
  void DBGridAsigDeProfCellChanged();
  void DBGridAsigDepartCellChanged();
  // The lines grids under a teacher, group, room or connection taking and losing the focus.
  void DBGridAsigEstructEnter();
  void DBGridAsigEstructExit();

  // The department page: its figures, its buttons, the department search, the line grid
  // taking and losing the focus.
  void MostrarTotalesDepart();
  void PedirTotalesDepart();
  void BCrearAsignaturasClick();
  void BReconstruirDepartClick();
  void BExportarDepartClick();
  void BImportarDepartClick();
  void BMarcarDepartClick();
  void BDesmarcarDepartClick();
  bool BuscarDepartamento();
  void DBGridAsigDepartEnter();
  void DBGridAsigDepartExit();
  void EscribirTablaAsigDepart();
  // Edit commands (DatosEdicion.cpp). Each lives in the grids' pop-up menu PopupMenu1, the
  // Pr/Gr/As table's PopupMenu2 (cut, copy, paste, delete), the main window's Editar menu
  // and, for some, its tool buttons: PonerComando turns all of a command's places on or off.
 private:
  QMenu* PopupMenu1 = nullptr;
  QAbstractButton* DBGridAsigIButton = nullptr;  // the lines grid's corner: the filter dialog
  DialogoFiltro* wwFilterDialogAsig = nullptr;
 public:
  void PonerComando(const char* nombre, bool activo);
  bool ComandoActivo(const char* nombre) const;
  void DesactivarEdicion();
  void MSuprimirLineaClick();
  void MDuplicarLineaClick();
  void ReplicarLinea(int tipo);
  // The find window's caption names the grid's current column.
  void RotularBuscar();
  // The filter dialog's conditions cleared and the lines table unfiltered by them.
  void QuitarFiltroDialogo();
  // The lines combos' filter (empty when every combo is).
  Filtro FiltroDeCombos() const;
  // The page set-up's commands: every one off, then those the page allows.
  void ComandosDePagina();
  // Entering and leaving the lines page's grid.
  void DBGridAsigEnter();
  void DBGridAsigExit();
  void TabPGAShow();

  // Grid presentation (DatosRejillas.cpp): the sort column's title in red, sorting and
  // renumbering by a title, the commands of the selected rows.
  bool DBGridCalcTitleAttributes(const RejillaDatos* rejilla, const std::string& campo) const;
  void DBGridTitleButtonClick(const std::string& campo);
  void DBGridMouseDown(RejillaDatos* rejilla);
  void DBGridKeyUp(RejillaDatos* rejilla);
  // The titles of the lines grid's teacher, group and room columns for the sort order.
  void TitulosOrdenLineas(RejillaDatos* rejilla, const std::string& orden);

  // Commands for the other windows, which name pages by their objectName ("TabProfes").
  // The page shown, and whether the error list has the focus.
  std::string PaginaActual() const;
  bool ErroresConFoco() const;
  // The first page, "Nombres de asig", made the page shown by the program.
  void MostrarPrimeraPagina();
  // The focus into the subject names' grid (as the window first shows), or into the pages.
  void EnfocarNombresAsig();
  void EnfocarPaginas();
  // The font of the grids and the comment.
  void PonerFuenteRejillas(const QFont& fuente);
  // The connection-distribution window rebuilt the current connection (its lines shown
  // again), or only changed the colours its lines grid paints.
  void ConexionRehecha();
  void RepintarConexiones();
  // The title the window shows over `campo` on the page named `pagina`: the grid's column
  // title or the label of the record panel's field; with `pagina` empty, on the error list.
  std::string TituloCampo(const std::string& pagina, const std::string& campo) const;
  // The preference summary as its page shows it, for printing.
  RejillaResumen ResumenPreferencias() const;
  // The data-entry wizard's one page at a time: the page left committed as a user's change
  // would, every page but the one shown hidden, the page `pagina` shown alone (the page
  // left gives way to it), and all pages back.
  void SalirDePagina();
  void OcultarOtrasPaginas();
  void MostrarPaginaSola(const std::string& pagina);
  void MostrarTodasLasPaginas();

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
  void EscribirTablaAsig();
  void EscribirTablaAsigProf();
  void EscribirTablaConex();
  void RenumerarTabla();
  // The renumbering asked for when the main window lays its panels out again: the row being
  // typed is posted first, so that it reaches the model as any post does, and a new row
  // left untouched stays for typing.
  void ConfirmarYRenumerar();
  // The window's texts from the language file and the general switches applied: pages,
  // line columns and the lock on names.
  void TraducirMarcoDatos();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void FormCreate();
  void FormDestroy();
  void AntesDeLeerTablas();
  // The comment page's memo into the data set's comment.
  void GuardarComentario();
  void ConstruirPaginas();
  // The page whose objectName is `nombre`; null when none is.
  QWidget* PaginaLlamada(const std::string& nombre) const;
  NavegadorDatos* NuevoNavegador(QFrame* panel, const char* nombre, Tabla& tabla, bool busca = false);
  void ConstruirProfes();
  void ConstruirGrupos();
  void ConstruirAulas();
  void ConstruirOrdenYAltas();
  // The sort buttons: the page's entity tables in the order of `indice`.
  void OrdenarEntidad(int tipo, const std::string& indice);
  void ConstruirResPref();
  void ConectarCeldas();
  // Hides the side windows docked for the pages, but `salvo`.
  void OcultarLaterales(QWidget* salvo);
  void AcoplarLateral(QWidget* ventana);
  QWidget* NuevaPagina(const char* nombre, const char* texto);
  // The layout that holds a page's controls.
  QBoxLayout* Capas(QWidget* pagina) const;
  RejillaDatos* NuevaRejilla(QWidget* pagina, const char* nombre, Tabla& tabla);
  void PonerColumnas();
  void ValidarPaginaDe(QWidget* pagina);
  void MontarPaginaEntidad(int tipo);
  // After a commit that left the whole lines table current, a page of teachers, groups,
  // rooms or connections shows its own lines view again.
  void VolverAVistaLineas();
  void FiltrarLineasEntidad();
  void OrdenarLineasParaPruebas();
  void HabilitarEdiciones(int tipo);
  void ReabrirLineas();
  void ResumenProfesor();
  void CambioDePagina(int indice);
  // Row changes of the subject-name, teacher, group and room tables.
  void DataSourceNomAsgDataChange(CambioTabla cambio);
  void DataSourceEntidadDataChange(int tipo);
  void CopiarFilaEntidad(int tipo);
  // Row changes of the lines (the lines page, or the lines under a teacher, group, room or
  // connection), of the teacher lines and of the connections.
  void DataSourceLineasDataChange(Tabla& tabla, CambioTabla cambio);
  void DataSourceAsigProfDataChange(CambioTabla cambio);
  void ConstruirConex();
  void RellenarCombosFiltro();
  // The five filter combos emptied without their change running.
  void VaciarCombosFiltro();
  bool PuedeCopiarFila() const;
  // The program writes or walks the tables, or a record event fills a new row: the row
  // handlers keep still.
  bool FilasEnSilencio() const;
  // Every grid's column titles from the one table of titles.
  void TitularRejillas();
  void AplicarBloqueoNombres();
  void ConstruirDepart();
  std::string DepartamentoMostrado() const;
  void FiltrarDepart();
  void EmpezarIntercambio();
  void DataSourceDepartDataChange(CambioTabla cambio);
  void DataSourceAsigDepartDataChange(CambioTabla cambio);
  // Department lines gathered from the assignment lines (all of the department's teachers
  // with `nombre` empty, else the lines `elegidas` into department `nombre`).
  void ReconstruirLineasDepart(const std::string& nombre, const std::vector<int32_t>& elegidas);
  void ConstruirMenuEdicion();
  void DestruirEdicion();
  void PrepararRejillas();
  // The sort text of a grid's page; null for a grid without one.
  std::string* TextoOrden(const RejillaDatos* rejilla) const;
  void ComandosSeleccion(bool hay);

  QWidget* paginaAnterior_ = nullptr;
  QWidget* paginaSaliente_ = nullptr;  // the page being left, while its commit runs
  std::vector<int32_t> lineasContadas_;  // the lines' IDs in the order the last lines' checks counted them
  int32_t altaNomAsg_ = -1;  // the record of the subject-name row being inserted
  // The line or teacher line being inserted into a table (its record), -1 none: a line
  // reaches the model when its row is posted, a teacher line given up leaves it again.
  Tabla* tablaAltaLinea_ = nullptr;
  int32_t altaLinea_ = -1;
  int32_t altaAsigProf_ = -1;
  bool cambioDelUsuario_ = false;
  std::vector<std::pair<Tabla*, int>> suscripciones_;
  std::string departamentoFiltrado_;  // the department whose lines the page shows
  bool totalesPendientes_ = false;    // the department's figures wait to be worked out again
  std::unique_ptr<Deposito> deposito_;
  // Where the last widget of this window's window to have the focus was: in this window (or
  // its docked side window), in its pages, in the teacher-lines page.
  struct LugarFoco {
    bool Ventana = false, Paginas = false, AsigProf = false;
    QWidget* Panel = nullptr;  // the record panel of teachers, groups, rooms or departments holding it
  };
  LugarFoco ultimoFoco_;
  QPointer<QWidget> rejillaConFoco_;  // the lines grid that has the focus, if one has
};

// The hourglass and " - Trabajando . . ." in the status line while long work runs.
class Trabajando {
 public:
  Trabajando();
  ~Trabajando();
  Trabajando(const Trabajando&) = delete;
  Trabajando& operator=(const Trabajando&) = delete;
};

extern TMarcoDatos* MarcoDatos;
