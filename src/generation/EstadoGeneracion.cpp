/*
 * Keeps the global state of a generation run and the handlers that change it. CrearEjecucion
 * resets the cursors, counters and panel, then starts both stopwatches; Parar, Saltar and Salir
 * only change flags, buttons and EstadoGeneracion, which the search polls. Timer1Timer runs each
 * second: it enforces the per-ring time limit and, after a failure, restarts through
 * ReanudarTrasFallo. ReanudarTrasFallo counts consecutive failures of one ring to decide whether
 * to resume at that ring or below it. Every dialog effect goes through an optional hook in
 * EnganchesGeneracion, and time comes from SegundosReloj, which a test can replace.
 */
#include "generation/EstadoGeneracion.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <filesystem>

#include "generation/Ajustes.h"
#include "generation/Busqueda.h"
#include "generation/CachesBusqueda.h"
#include "generation/Modos.h"
#include "model/Globales.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "shell/ArchivoDatos.h"
#include "shell/Respaldo.h"

int32_t EstadoGeneracion = GEN_EN_MARCHA;
int32_t SesionCursor = -1;
int32_t SesionGuardada = -1;
int32_t SesionEditadaGen = -1;
int32_t FaseRepaso = 0;
int32_t ParadaUsuario = 0;
double InstanteFallo = 0;
int32_t MemoriaBusqueda = 0;
int32_t EnRegeneracion = 0;
int32_t UltimaSesionTratada = -1;
TModoGeneracion ModoGeneracion = TModoGeneracion::Ninguno;
// Only the first element is set to -1 and the rest are zero, so the -1-terminated list starts
// empty.
int32_t SesionesDesplazadas[MAX_SESIONES_DESPLAZADAS] = {-1};

TCronometro RelojTotal;
TCronometro RelojSesion;
TPanelGeneracion PanelGeneracion;
TEnganchesGeneracion EnganchesGeneracion;
TCondicionesElegidas CondicionesElegidas;

namespace {

// While empty, SegundosReloj reads the steady clock.
std::function<double()> fuenteTiempo;

constexpr double kSegundosDia = 86400.0;

// The ring the automatic restart last tried again, and how many times in a row it failed.
int32_t anilloFallido = -1;
// CrearEjecucion resets these two, so failure counts never carry over from one run to the next.
int fallosSeguidos = 0;

}  // namespace

void InstalarFuenteTiempo(std::function<double()> fuente) { fuenteTiempo = std::move(fuente); }

double SegundosReloj() {
  if (fuenteTiempo) return fuenteTiempo();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void TCronometro::Iniciar() {
  // Returning early keeps Inicio, so a second Iniciar does not restart the count; Parado is left
  // stale but is ignored while running.
  if (EnMarcha) return;
  EnMarcha = true;
  Inicio = SegundosReloj();
}

void TCronometro::Detener() {
  if (!EnMarcha) return;
  Parado = SegundosReloj() - Inicio;
  EnMarcha = false;
}

double TCronometro::Segundos() const { return EnMarcha ? SegundosReloj() - Inicio : Parado; }

void MostrarBotonesEnMarcha() {
  PanelGeneracion.BParar = PanelGeneracion.BSigSes = true;
  PanelGeneracion.BGenerar = PanelGeneracion.BSalir = false;
}

void MostrarBotonesEnEspera() {
  PanelGeneracion.BParar = PanelGeneracion.BSigSes = false;
  PanelGeneracion.BGenerar = PanelGeneracion.BSalir = true;
}

void RepintarPanel() {
  if (EnganchesGeneracion.Repintar) EnganchesGeneracion.Repintar();
}

void RefrescarCuadritos() {
  ++PanelGeneracion.CuadritosPendientes;
  if (EnganchesGeneracion.RefrescarCuadritos) EnganchesGeneracion.RefrescarCuadritos();
}

void Sonar(const std::string& archivo) {
  if (EnganchesGeneracion.Sonido) EnganchesGeneracion.Sonido(archivo);
}

TAjustesArbol AjustesActuales() { return {AjustesEjecucion, SesionesMitadHora}; }

void TomarCondiciones() {
  CondicionesElegidas.Ajustes = AjustesEjecucion;
  CondicionesElegidas.OpcionContiguidad = OpcionDeAjustes(AjustesActuales(), COND_CONTIGUIDAD);
}

void CrearEjecucion() {
  InvalidarCachesBusqueda();
  PanelGeneracion = TPanelGeneracion{};
  MostrarBotonesEnEspera();
  TomarCondiciones();
  EstadoGeneracion = GEN_EN_MARCHA;
  MemoriaBusqueda = 0;
  FaseRepaso = 0;
  ParadaUsuario = 0;
  // Both cursors start at UltimaSesion, the top of the session stack.
  SesionCursor = SesionGuardada = UltimaSesion;
  SesionEditadaGen = SesionCopiada;
  anilloFallido = -1;
  fallosSeguidos = 0;
  RelojTotal = TCronometro{};
  RelojSesion = TCronometro{};
  ActualizarMemoria();
  RelojTotal.Iniciar();
  RelojSesion.Iniciar();
}

void CerrarEjecucion() {
  InvalidarCachesBusqueda();
  LeerCondiciones();
  RelojTotal.Detener();
  RelojSesion.Detener();
  ClavesPendientes = 1;
}

void BPararClick() {
  InstanteFallo = 0;
  ParadaUsuario = 1;
  MostrarBotonesEnEspera();
  EstadoGeneracion = GEN_PARADA;
  RelojSesion.Detener();
}

void BSigSesClick() {
  MostrarBotonesEnEspera();
  EstadoGeneracion = GEN_SALTAR_SESION;
}

void BSalirClick() {
  SesionEditadaGen = -1;
  PanelGeneracion.ResultadoModal = 2;
}

void VigilarTiempoSesion() {
  // A limit of 0 disables the check; LeerCondiciones clamps the limit to 0..59 minutes.
  if (TiempoMaxSesion <= 0 || EstadoGeneracion != GEN_EN_MARCHA || !RelojSesion.EnMarcha) return;
  if (RelojSesion.Segundos() > TiempoMaxSesion * 60.0) BSigSesClick();
}

void Timer1Timer() {
  // Seconds to wait after a failure: 1 when RecorridoEnCurso is 0, otherwise TiempoParada.
  const double pausa = RecorridoEnCurso == 0 ? 1.0 : static_cast<double>(TiempoParada);
  VigilarTiempoSesion();
  // InstanteFallo is in days of the total clock, so the elapsed time is converted back to seconds.
  // For example, at 172.8 s the clock reads 0.002 days; with a failure at 0.0015 days, (0.002 -
  // 0.0015) × 86400 = 43.2 s, which is compared with pausa.
  if (ParadaUsuario == 0 && InstanteFallo != 0 &&
      (RelojTotal.Segundos() / kSegundosDia - InstanteFallo) * kSegundosDia > pausa)
    ReanudarTrasFallo(REINTENTOS_SIN_LIMITE);
}

void ReanudarTrasFallo(int reintentos) {
  // After a failure SesionGuardada names the failed ring (a move walk has already moved it
  // below), and SesionCursor the ring below it.
  if (SesionGuardada == anilloFallido) {
    ++fallosSeguidos;
  } else {
    anilloFallido = SesionGuardada;
    fallosSeguidos = 1;
  }
  // With reintentos 5, the sixth failure in a row of the same ring makes fallosSeguidos 6 > 5, so
  // the resume starts at SesionCursor, below that ring. A negative bound never gives a ring up.
  if (reintentos >= 0 && fallosSeguidos > reintentos) SesionGuardada = SesionCursor;
  InstanteFallo = 0;
  // The restart takes the same path as pressing Generar, starting from the stopped state.
  EstadoGeneracion = GEN_PARADA;
  ++ContadoresBusqueda.Reanudaciones;
  BGenerarClick();
}

void ActualizarMemoria() {
  // The multiplication is widened to 64 bits so that a large counter times 100 cannot overflow
  // int32.
  PanelGeneracion.labMemDisp = std::to_string(static_cast<int64_t>(MemoriaBusqueda) * 100);
  RepintarPanel();
  Bombear();
}

void LeerCondiciones() {
  if (EnganchesGeneracion.LeerCondiciones) {
    EnganchesGeneracion.LeerCondiciones();
    return;
  }
  // Without a dialog the tree and the controls keep the options the run started with.
  const TCondicionesElegidas& c = CondicionesElegidas;
  TAjustesEjecucion a = c.Ajustes;
  // A review phase always reads power 1, whatever the chosen settings hold.
  if (FaseRepaso != 0) a.Potencia = 1;
  // With no contiguity option checked the levels stay as they stand, as the tree leaves them.
  a.NivelContiguidadIni = NivelContiguidadIni;
  a.NivelContiguidadFin = NivelContiguidadFin;
  AplicarOpcion({a, SesionesMitadHora}, COND_CONTIGUIDAD, c.OpcionContiguidad,
                {ModoGeneracion, FaseRepaso, MediasHoras});
  if (MediasHoras == 0) SesionesMitadHora = 0;
  AjustesEjecucion = a;
  if (TiempoMaxSesion < 0) TiempoMaxSesion = 0;
  // For example, a limit of 75 becomes 59.
  if (TiempoMaxSesion > 59) TiempoMaxSesion = 59;
  if (TiempoParada < 0) TiempoParada = 0;
  if (MostrarCambios == 1) GeneracionAvanzada = 1;
}

int32_t ContarNoColocadas() { return ContarNoColocadasDesde(0); }

int32_t ContarNoColocadasDesde(int32_t desde) {
  auto contar = [desde] {
    int32_t n = 0;
    // A negative start counts from session 0.
    for (int32_t i = std::max(desde, 0); i <= UltimaSesion; ++i) {
      const TSesion& s = Sesiones[i];
      if (LineaReal(s) && s.Posicion == -1) ++n;
    }
    return n;
  };
  // The progress panel asks after every ring: during a run the count is kept.
  const int32_t guardada = NoColocadasDesde(desde);
  // A negative stored value means no count is kept, so the sessions are counted again; otherwise
  // the stored count must match a recount.
  assert(guardada < 0 || guardada == contar());
  return guardada >= 0 ? guardada : contar();
}

void TerminarGeneracion() {
  Sonar("eureka.wav");
  Sonar("eureka.wav");
  PanelGeneracion.labActSes = "0";
  PanelGeneracion.labMemDisp = "1048576";
  int32_t n = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    TSesion& s = Sesiones[i];
    if (!LineaReal(s) || s.Posicion != -1) continue;
    ++n;
    // Open (INDETERMINADO) classroom and teacher choices of an unplaced session are reset to
    // NO_USADO.
    if (s.Aula == INDETERMINADO) s.AulaElegida = NO_USADO;
    if (s.Prof == INDETERMINADO) s.ProfElegido = NO_USADO;
  }
  PanelGeneracion.labSinColSes = std::to_string(n);
  PanelGeneracion.labTextoGen = " \n* * *   F I N   * * * ";
  InstanteFallo = 0;
  SolucionEnMemoria = 1;
  SolucionModificada = 1;
  std::error_code ec;
  // If the current folder cannot be read, ec is set and carpeta comes back empty instead of an
  // exception being thrown.
  const std::string carpeta = std::filesystem::current_path(ec).string();
  const std::string ruta = ConstruirRuta(carpeta, NombreRespaldo, ".DAT");
  if (EnganchesGeneracion.EscribirRespaldo) EnganchesGeneracion.EscribirRespaldo(ruta);
  else EscribirCopiaDatos(ruta);  // a copy: the data set stays modified until it is saved
  // Once the run has finished, only Salir remains available.
  PanelGeneracion.BParar = PanelGeneracion.BSigSes = PanelGeneracion.BGenerar = false;
  PanelGeneracion.BSalir = true;
  PanelGeneracion.Terminada = true;
  RepintarPanel();
}
