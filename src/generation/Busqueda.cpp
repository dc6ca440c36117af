#include "generation/Busqueda.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "generation/Ajustes.h"
#include "generation/Desplazamiento.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Evaluacion.h"
#include "generation/Valoracion.h"
#include "model/Busquedas.h"
#include "model/IndiceAnillos.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Traduccion.h"

TContadoresBusqueda ContadoresBusqueda;

namespace {

const char* SiNo(int8_t nivel) { return nivel != 0 ? "S" : "N"; }

// Every attempt starts clean: no session carries the search mark, and no negative cell is
// left in the first layer of the rooms. The whole model is swept at the first attempt of a
// run, again after the session stack changed, and outside a run at the first attempt of each
// search; other attempts only clear the flags the search set itself, which is the same, since
// within a run nothing else sets a flag or a negative cell.
bool barridoPendiente = true;
uint32_t versionBarrida = 0;  // of the ring index when the model was last swept

void BarrerSiHaceFalta() {
  if (!IndiceAnillosActivo() || VersionIndiceAnillos() != versionBarrida) barridoPendiente = true;
}

void LimpiarParaIntento() {
  QuitarSenales();
  if (!barridoPendiente) return;
  barridoPendiente = false;
  versionBarrida = VersionIndiceAnillos();
  for (int32_t i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= SES_FIJA | SES_MARCADA;
  const int32_t casillas = CasillasUsadas();
  for (int32_t a = 0; a < NumAulas; ++a) {
    if (Aulas[a].Numero == NO_USADO) continue;
    int32_t* o = OcupacionAula(a);
    for (int32_t c = 0; c < casillas; ++c)
      if (o[c] < 0) o[c] = -1;
  }
}

// One attempt at power p: 1 placed, 0 not, -1 no memory for the root table.
int Intento(int32_t s, int32_t anterior, int p, int8_t P, int8_t A, int8_t C, int8_t R) {
  LimpiarParaIntento();
  TNodoBusqueda* raiz = NuevaTablaNodos();
  if (!raiz) {
    AvisoMemoria("EN COLOCA 2");
    EstadoGeneracion = GEN_PARADA;
    SesionCursor = CURSOR_ABORTADO;
    return -1;
  }
  raiz[0] = {SesionInicialAnillo(s), anterior, -1, nullptr};
  PotenciaActual = static_cast<uint8_t>(p);
  RaizBusqueda = raiz;
  ++ContadoresBusqueda.Intentos;
  const int r = Recurre(raiz, p, P, A, C, R);
  LiberarNodos(raiz);
  RaizBusqueda = nullptr;
  return r;
}

// The run banners, translated at their first showing in each run (the panel shows one after
// every ring).
struct Rotulo {
  const char* clave;
  const char* texto;
  std::string traducido;
  bool tomado = false;
};
Rotulo rotulos[] = {
    {"SRepasando1", "*\\n * *   R E P A S A N D O   1  * *\\n", {}},
    {"SRepasando2", "*\\n * *   R E P A S A N D O   2  * *\\n", {}},
    {"SRegenerando", "*\\n * *   R E G E N E R A N D O   * *\\n", {}},
    {"Sgenerando", "*\\n * *     G E N E R A N D O     * *\\n", {}},
};

const std::string& RotuloDe(Rotulo& r) {
  if (!r.tomado) {
    r.traducido = Traduce(r.clave, r.texto);
    r.tomado = true;
  }
  return r.traducido;
}

bool ModoUnaSesion() { return ModoGeneracion == TModoGeneracion::PonerEditada || ModoGeneracion == TModoGeneracion::MoverEditada; }

}  // namespace

void BarrerAlEmpezarEjecucion() {
  barridoPendiente = true;
  for (Rotulo& r : rotulos) r.tomado = false;
}

int ColocaSegunModo(int32_t s, int32_t anterior) {
  return GeneracionAvanzada ? ColocaAvanzada(s, anterior) : Coloca(s, anterior);
}

int Coloca(int32_t s, int32_t anterior) {
  BarrerSiHaceFalta();
  for (int8_t P = NivelPonderacionIni; P >= NivelPonderacionFin; --P)
    for (int8_t A = NivelAlternanciaIni; A >= NivelAlternanciaFin; --A)
      for (int8_t C = NivelContiguidadIni; C >= NivelContiguidadFin; --C)
        for (int8_t R = NivelPreferenciasIni; R >= NivelPreferenciasFin; --R)
          for (int t = MinimoSesionesProfesor; t >= 0; --t) {
            NivelProfesorActual = static_cast<int8_t>(t);
            for (int p = 0; p < Potencia; ++p) {
              if (EstadoGeneracion != GEN_EN_MARCHA) break;  // every attempt would return at once
              PanelGeneracion.labPot = std::to_string(p + 1);
              PanelGeneracion.labPond = SiNo(P);
              PanelGeneracion.labAlter = SiNo(A);
              PanelGeneracion.labContig = SiNo(C);
              PanelGeneracion.labPrefer = SiNo(R);
              PanelGeneracion.labProhib = RespetarProhibiciones ? "S" : "N";
              RepintarPanel();
              const int r = Intento(s, anterior, p, P, A, C, R);
              if (r < 0) return 0;
              if (r == 1) return 1;
            }
          }
  return SesionCursor <= CURSOR_ABORTADO ? 1 : 0;
}

int ColocaAvanzada(int32_t s, int32_t anterior) {
  BarrerSiHaceFalta();
  EvaluarSolucion();
  LimpiarCambios(0);
  RaizBusqueda = nullptr;
  NivelProfesorActual = 0;
  NivelAlternanciaIni = NivelAlternanciaFin = 0;
  PanelGeneracion.labPond.clear();
  PanelGeneracion.labAlter.clear();
  PanelGeneracion.labContig.clear();
  PanelGeneracion.labPrefer.clear();
  PanelGeneracion.labProhib.clear();
  for (int p = 0; p < Potencia; ++p) {
    if (EstadoGeneracion != GEN_EN_MARCHA) break;
    PanelGeneracion.labPot = std::to_string(p + 1);
    RepintarPanel();
    if (Intento(s, anterior, p, 0, 0, 0, 0) < 0) return 0;
  }
  const bool fueraDeFlexible = Sesiones[s].ConexionFlex == NO_USADO;
  if (NumAlternativas == 0) {
    if (fueraDeFlexible) MostrarBotonesEnEspera();
    return 0;
  }
  OrdenarShell(NumAlternativas, CompararAlternativas, IntercambiarAlternativas);
  int elegida = 0;
  if (MostrarCambios) {
    const int c = EnganchesGeneracion.MostrarAlternativas ? EnganchesGeneracion.MostrarAlternativas(2) : 0;
    if (c == 3) {
      BPararClick();
      return 0;
    }
    if (c == 2) {
      if (ModoUnaSesion()) BSalirClick();
      return 0;
    }
    elegida = -c;
    if (elegida < 0 || elegida >= NumAlternativas) elegida = 0;
    AplicarAlternativa(elegida);
    if (ModoUnaSesion()) {
      BSalirClick();
      return 0;
    }
    if (EstadoGeneracion == GEN_PARADA) EstadoGeneracion = GEN_ALTERNATIVA_APLICADA;
  } else {
    AplicarAlternativa(elegida);
  }
  if (fueraDeFlexible) MostrarBotonesEnMarcha();
  return 1;
}

void MostrarProgreso(int32_t s) {
  // Sessions are counted from 1 in the stack of UltimaSesion + 1.
  PanelGeneracion.labTotSes = std::to_string(UltimaSesion + 1);
  PanelGeneracion.labActSes = std::to_string(s == CURSOR_ABORTADO ? 1 : s + 1);
  PanelGeneracion.labCombEncontradas = "0";
  int32_t n = 0;
  if (ModoGeneracion == TModoGeneracion::PonerTodas && FaseRepaso == 0) {
    // The walk of a new timetable: the s sessions below the ring in hand are still to come,
    // and the ring itself is unplaced. (A review walks a timetable that is mostly placed.)
    n = std::max(s, 0) + ContarNoColocadasDesde(s);
  } else {
    n = ContarNoColocadas();
  }
  PanelGeneracion.labSinColSes = std::to_string(n);
  const std::string& banner = RotuloDe(rotulos[FaseRepaso == 1 ? 0 : FaseRepaso == 2 ? 1 : EnRegeneracion == 1 ? 2 : 3]);
  char resumen[60] = {};
  if (s >= 0 && s <= UltimaSesion) ResumenSesion(s, resumen);
  std::string& texto = PanelGeneracion.labTextoGen;
  texto.assign(banner);
  texto.append("* ").append(resumen).append("  *\n*");
  RepintarPanel();
}

void AvisarFallo(int32_t s) {
  if (s < 0) return;
  ++ContadoresBusqueda.Fallos;
  Sonar("nopuedo.wav");
  InstanteFallo = RelojTotal.Segundos() / 86400.0;
  std::string banner = RecorridoEnCurso == 0 ? Traduce("SNoPuedoMover", "*\\n* NO PUEDO MOVER *\\n* ")
                                             : Traduce("SNoPuedoColoc", "*\\n* NO PUEDO COLOCAR *\\n* ");
  char resumen[60] = {};
  if (s <= UltimaSesion) ResumenSesion(s, resumen);
  PanelGeneracion.labTextoGen = banner + " " + resumen + " *\n*";
  MostrarBotonesEnEspera();
  RepintarPanel();
}
