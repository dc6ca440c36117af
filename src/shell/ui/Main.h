#pragma once
// The main window: two main menus (start and data), the tool bar with its four panels,
// the status line, and the panels that host the data-entry window, the first solution
// window and the docked side windows. It owns the life cycle of every child window.
#include <QMainWindow>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct TRelojRespaldo;
class QAction;
class QTimer;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;

constexpr int MAX_VENTANAS_SOLUC = 10;

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* owner = nullptr);
  ~TMainForm() override;

  // 1 = the data-entry window being built reads the working tables into the model,
  // 0 = it writes them from the model.
  int Tag = 0;
  // 1 where slot i of MarcosSoluc holds an open window.
  std::array<int32_t, MAX_VENTANAS_SOLUC> VentanaSolucAbierta{};
  // 1 while the generation wizard is shown.
  int32_t AsistenteGenerarAbierto = 0;
  // The help file, in the program folder.
  std::string ArchivoAyuda;
  // The autosave clock.
  std::unique_ptr<TRelojRespaldo> RelojRespaldo;
  // The model could be allocated at start-up.
  bool ModeloReservado = false;

  // Main menus: MenuInicio while no data set is open, MenuDatos afterwards.
  QMenuBar* MenuInicio = nullptr;
  QMenuBar* MenuDatos = nullptr;
  QMenuBar* Menu() const;
  void PonerMenu(QMenuBar* menu);
  // A menu item (or submenu's item) by its component name; null when there is none.
  QAction* Item(const QString& nombre) const;

  QToolBar* SpeedBarInicio = nullptr;
  QFrame* PanelSBAbrir = nullptr;
  QFrame* PanelSBDatos = nullptr;
  QFrame* PanelSBGuardar = nullptr;
  QFrame* PanelSBSoluc = nullptr;
  QFontComboBox* OvcFontComboBox = nullptr;
  QComboBox* OvcComboSizeFontBox = nullptr;
  QCheckBox* CBSincro = nullptr;

  QSplitter* SplitVert = nullptr;  // Panel1 | PanelInfo
  QWidget* Panel1 = nullptr;
  QSplitter* SplitHor = nullptr;   // PanelDat over PanelSol
  QFrame* PanelDat = nullptr;
  QFrame* PanelSol = nullptr;
  QFrame* PanelInfo = nullptr;

  QStatusBar* StatusLine = nullptr;
  QLabel* PanelEstado = nullptr;  // status panel 0: texts
  QProgressBar* OvcMeter1 = nullptr;  // status panel 1: progress
  QLabel* PanelSesion = nullptr;      // status panel 2: the session pointed at

  // Life cycle.
  void FormActivate();
  void VaciarErrores();
  // Idle time: one autosave tick.
  void AplicacionInactiva();
  void OcultarBuscarDatos();
  void MostrarMarcoDatos(int fuente);
  void NuevaVentanaSoluc();
  void CerrarFormularios();
  // The solution windows alone, deleted at once.
  void CerrarVentanasSoluc();
  // Before another data set comes in: every child window closed with the data checks off,
  // then the working tables made empty again.
  void CerrarParaOtrosDatos();
  void PonerTitulo();
  void AjustarPaneles();

  // Tool-bar panels: the data-entry window shows its tools, a solution window its own.
  void MostrarHerramientasDatos();
  void MostrarHerramientasSoluc();
  bool HerramientasDatosVisibles() const;
  bool HerramientasSolucVisibles() const;
  // The generation items: a run of every session can start from the data alone; the
  // others need a solution.
  void HabilitarItemsGenerar(bool haySolucion);

  // Panel sizes in pixels.
  int AltoPanelSolActual() const;
  void PonerAltoPanelSol(int alto);
  int AnchoPanelInfoActual() const;
  void PonerAnchoPanelInfo(int ancho);
  // What a settings file read gives the window: "Sincro", the reorganisation mark, the panels.
  void TomarConfiguracion();

  // Splitters and the grid font.
  void SplitHorMoved();
  void SplitVertMoved();
  void MostrarFuenteRejilla();
  void MFuenteClick();
  void OvcFontComboBoxChange();
  void OvcComboSizeFontBoxChange();
  void AplicarFuente();

  void PonerEstado(const QString& texto);
  void PonerCursorEspera(bool espera);

  // Commands of both menus and the tool bar.
  void FileNew();
  void FileOpen();
  // The recent-files items of both menus, newest first; choosing one opens it.
  void ActualizarMenusHistoria();
  void MHistClick(QAction* item);
  // Data set files (ComandosArchivo.cpp).
  void AbrirDatos(const std::string& ruta, bool recordarCarpeta);
  void MSalvarestadoactualClick();
  void MRecuperarEstadosAnterioresClick();
  void NuevaSolucClick();
  void MAbrirSolClick();
  void MSalvarDatosClick();
  void MCopiaSeguridadClick();
  void MSalvarDatosComoClick();
  void FileExit();
  void FilePrint();
  void MParametrosGeneralesClick();
  void MMarcoDatosClick();
  void MMarcoSolucionesClick();
  void MCambioTextosImpHorariosClick();
  void MReorganizarAutomatClick();
  void MReorganizarSistemaClick();
  void MAsistenteGenerarClick(QObject* sender);
  void LayoutClick(QObject* sender);
  void EditCut();
  void EditCopy();
  void EditPaste();
  void MBorrarClick();
  void MInsertarClick();
  void MSuprimirLineaClick();
  void MRecuperarLineaClick();
  void MFiltroClick();
  void MBuscarClick();
  void MEnviaraDepartClick();
  void MPonerActualClick();
  void MMoverActualClick();
  void SpeedButtonEditarClick();
  void SpeedButtonCopiarClick();
  void SpeedButtonCopiaClipClick();
  void GuardarComentariosSoluc();
  void ConfigurarceldaClick();
  void MAbrirhorariodesdelanubeClick();
  void MAbrirhorariodesdelanube0Click();
  void MSalvarhorarioenlanubeClick();
  void MAsistenteEntrarDatos1Click();
  void MAsistenteEntrarDatos2Click();
  void MAsistenteCombinarHorarios1Click();
  void MAsistenteCombinarHorarios2Click();
  void CombinarConAsistente();
  void MImportardatosClick();
  void MExportarClick();
  void MHorarioAsignatClick();
  void MExportaraAsistelClick();
  void MCambioIdiomaClick();
  void MConfigurarplantillas0Click();
  void MPonerTodasClick();
  void MPonerNoColocadasClick();
  void MPonerEditadaClick();
  void MMoverNoCondicClick();
  void MMoverMarcadasClick();
  void MMoverEditadaClick();
  void HelpContents();
  void HelpHowToUse();
  void HelpAbout();

  // Synchronisation of the data grid's teacher, group or room with the timetable shown.
  void CBSincroClick();
  void SincronizarSeleccion();
  // The focus entered the solution panel: every data check runs.
  void PanelSolEnter();

 signals:
  void Cerrada();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool event(QEvent* evento) override;

 private:
  void FormCreate();
  void FormDestroy();
  bool FormClose();
  void ConstruirMenus();
  void ConstruirBarra();
  void ConstruirPaneles();
  QWidget* barraMenus_ = nullptr;
  bool cursorEspera_ = false;
  bool bombeando_ = false;
  std::chrono::steady_clock::time_point ultimoBombeo_{};
  QTimer* relojInactivo_ = nullptr;
};

extern TMainForm* MainForm;

// The application's title.
inline constexpr const char* TITULO_APLICACION = "Vantorel. Generador de horarios ";

// The general parameters dialog, shown again while the breaks are not filled from the left;
// its result (1 accepted, 2 cancelled).
int PedirParametrosGenerales(QWidget* owner);

// Start-up in the program's order: the application's title, the data module, the main
// window, then the hidden data-entry window that writes the empty model into the tables.
void CrearFormularios();
// Shutdown: the main window (its destroy handler before its child windows), then the
// data module last.
void DestruirFormularios();
