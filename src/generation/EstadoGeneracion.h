#pragma once
// The state of a generation run, held as plain data: the run state that the search polls,
// the walk's cursors, the two stopwatches, the time limit per ring, and what the run dialog
// shows (labels, which buttons are visible). The dialog drives it through the handlers
// below and draws from PanelGeneracion; without a dialog (tests, benchmarks) the same
// handlers are called directly, so a run behaves the same with or without windows.
#include <cstdint>
#include <functional>
#include <string>

#include "generation/ArbolCondiciones.h"

enum TEstadoGeneracion : int32_t {
  GEN_EN_MARCHA = 0,
  GEN_PARADA = 1,
  GEN_SALTAR_SESION = 2,
  GEN_ALTERNATIVA_APLICADA = 3,
};
// In SesionCursor: the search was abandoned (a stop, or no memory).
constexpr int32_t CURSOR_ABORTADO = -111;
constexpr int MAX_SESIONES_DESPLAZADAS = 205;
// Restarts a failed ring gets in a run without a dialog (tests, the benchmark) before it is
// given up: no user is there to press Saltar Sesión. The run dialog's timer restarts at the
// failed ring every time, until Parar, Saltar Sesión or the time limit per ring.
constexpr int REINTENTOS_ANILLO = 5;
constexpr int REINTENTOS_SIN_LIMITE = -1;

// ---- Run state ----
extern int32_t EstadoGeneracion;
extern int32_t SesionCursor;       // where the driver's walk stands
extern int32_t SesionGuardada;     // where its last step started; a resume starts there
extern int32_t SesionEditadaGen;   // the session of the one-session modes; -1 none
extern int32_t FaseRepaso;         // 0, or the review phase 1 or 2 of a full run
extern int32_t ParadaUsuario;      // 1 after Parar: no automatic restart
extern double InstanteFallo;       // total clock (days) when the last ring failed; 0 none
extern int32_t MemoriaBusqueda;    // the search's memory counter
extern int32_t EnRegeneracion;     // 1 while a run works on an existing solution
extern int32_t UltimaSesionTratada;
extern TModoGeneracion ModoGeneracion;  // set once a run, by IniciarModo
// Sessions a hand move took out without a destination, each once, ended by -1.
extern int32_t SesionesDesplazadas[MAX_SESIONES_DESPLAZADAS];

// ---- Clocks ----
// Seconds from any fixed origin. Installable so that tests drive time by hand; an empty
// function gives the steady clock back.
void InstalarFuenteTiempo(std::function<double()> fuente);
double SegundosReloj();

// A stopwatch that counts from zero each time it is started; starting a running one changes
// nothing; a stopped one keeps showing the time it stopped at.
struct TCronometro {
  bool EnMarcha = false;
  double Inicio = 0;
  double Parado = 0;
  void Iniciar();
  void Detener();
  double Segundos() const;
};
extern TCronometro RelojTotal;   // "Tiempo total"
extern TCronometro RelojSesion;  // "Tiempo sesión actual": the ring in hand

// ---- What the run dialog shows ----
struct TPanelGeneracion {
  bool BGenerar = true, BParar = false, BSigSes = false, BSalir = true;
  std::string labTextoGen, labPot, labPond, labAlter, labContig, labPrefer, labProhib;
  std::string labMemDisp, labTotSes, labActSes, labSinColSes, labCombEncontradas;
  int32_t ResultadoModal = 0;  // 2 after Salir: the dialog closes
  bool Terminada = false;      // TerminarGeneracion ran
  bool MostrarDatos = false;   // the checks refused the run: show the data-entry window
  int32_t CuadritosPendientes = 0;  // repaints of the mini-grid asked for
};
extern TPanelGeneracion PanelGeneracion;

// Hooks the run dialog installs; all are optional (empty: nothing happens).
struct TEnganchesGeneracion {
  std::function<void()> Repintar;                            // labels changed: repaint now
  std::function<void()> RefrescarCuadritos;                  // mini-grid marked for repainting
  std::function<void(const std::string&)> Sonido;            // play a sound file synchronously
  std::function<void()> LeerCondiciones;                     // tree and controls -> settings
  // The alternatives browser: 3 Alto, 2 No poner, otherwise -(alternative chosen).
  std::function<int(int)> MostrarAlternativas;
  std::function<void()> PonerTitulo;                         // the main window's caption
  // Writes the model to the end-of-run backup; 1 written.
  std::function<int(const std::string&)> EscribirRespaldo;
};
extern TEnganchesGeneracion EnganchesGeneracion;

// The conditions chosen in the dialog, as LeerCondiciones reads them back without a dialog:
// taken from the run settings when the run is created (the tree and the controls would show
// exactly those), so that what a search changes for itself is undone before the next ring.
// Contiguity is kept as the option the tree would show, since its levels depend on the mode
// and the review phase at each reading.
struct TCondicionesElegidas {
  TAjustesEjecucion Ajustes;       // contiguity levels aside
  int32_t OpcionContiguidad = -1;  // 0 No, 1 Si, 2 Obligatoria, -1 none checked
};
extern TCondicionesElegidas CondicionesElegidas;
// The run settings as the dialog's controls now stand.
void TomarCondiciones();
// What the conditions tree reads and writes: the run's settings and the data set's half-hour
// option themselves.
TAjustesArbol AjustesActuales();

// ---- Handlers ----
// Creation of the run: empty labels, Generar and Salir shown, state 0, cursors at the top of
// the stack, the edited session taken, the clocks started.
void CrearEjecucion();
// Closing: the settings read back, the clocks stopped, the keys to be resolved again.
void CerrarEjecucion();
void BPararClick();
void BSigSesClick();
void BSalirClick();
// Every second: the time limit per ring and the automatic restart after a failure.
void Timer1Timer();
// The automatic restart after a failed ring: the run resumes at that ring. With a bound
// (`reintentos` 0 or more), once the same ring has failed more than `reintentos` restarts in
// a row it is given up, as Saltar Sesión would give it up: it stays unplaced and the walk
// goes on below it. The timer restarts with REINTENTOS_SIN_LIMITE: it never gives a ring up.
void ReanudarTrasFallo(int reintentos);
// Gives up the ring in hand when it has taken longer than TiempoMaxSesion minutes. The
// timer checks it; the search checks it before every candidate too, so the limit holds
// without a dialog.
void VigilarTiempoSesion();
// The memory label, then pending window messages (Stop, Skip and the timer act here).
void ActualizarMemoria();
void RefrescarCuadritos();
void RepintarPanel();
void Sonar(const std::string& archivo);
// The run's conditions read again (before every ring).
void LeerCondiciones();
// End of a run: unplaced sessions counted, open choices of unplaced sessions cleared, the
// model written to the backup file.
void TerminarGeneracion();
// Buttons: Parar and Saltar shown (running), or Generar and Salir shown (waiting).
void MostrarBotonesEnMarcha();
void MostrarBotonesEnEspera();

// Unplaced sessions with a real line; the second from session s up to UltimaSesion.
int32_t ContarNoColocadas();
int32_t ContarNoColocadasDesde(int32_t s);
