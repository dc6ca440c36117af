#include "generation/Modos.h"

#include <algorithm>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/Busqueda.h"
#include "generation/CachesBusqueda.h"
#include "generation/ComprobacionAula.h"
#include "generation/Desplazamiento.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Evaluacion.h"
#include "generation/Incidencias.h"
#include "generation/Reglas.h"
#include "generation/Terminos.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Ordenacion.h"
#include "model/Pruebas.h"
#include "model/Recuentos.h"
#include "model/Regenerar.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"

namespace {

enum class Colocacion { Todas, NoColocadas, Desplazadas };


// A session that a hand move took out, by what survives a regeneration: the regeneration
// numbers the sessions again and hands the places of equal rings to the first of them, so an
// index may name a placed twin of the session that was taken out.
struct TSesionDesplazada {
  int32_t Linea;
  int16_t NumUnidades, OrdenUnidad;
};

std::vector<TSesionDesplazada> RecordarDesplazadas() {
  std::vector<TSesionDesplazada> r;
  for (int i = 0; i < MAX_SESIONES_DESPLAZADAS && SesionesDesplazadas[i] != -1; ++i)
    if (const TSesion* s = ObtenerSesion(SesionesDesplazadas[i]); s && s->Posicion == -1)
      r.push_back({s->Linea, s->NumUnidades, s->OrdenUnidad});
  return r;
}

// The list again, naming for each session taken out an unplaced session of its line and shape.
void ReencontrarDesplazadas(const std::vector<TSesionDesplazada>& desplazadas) {
  int n = 0;
  for (const TSesionDesplazada& d : desplazadas)
    for (int32_t i = 0; i <= UltimaSesion && n < MAX_SESIONES_DESPLAZADAS - 1; ++i) {
      const TSesion& s = Sesiones[i];
      if (s.Posicion != -1 || s.Linea != d.Linea || s.NumUnidades != d.NumUnidades || s.OrdenUnidad != d.OrdenUnidad ||
          std::find(SesionesDesplazadas, SesionesDesplazadas + n, i) != SesionesDesplazadas + n)
        continue;
      SesionesDesplazadas[n++] = i;
      break;
    }
  SesionesDesplazadas[n] = -1;
}

void Aviso(const char* clave, const char* porDefecto, IconoDialogo icono) {
  MensajeDlg(Traduce(clave, porDefecto), TituloAtencion, icono);
}

bool EnDesplazadas(int32_t s) {
  for (int i = 0; i < 200 && SesionesDesplazadas[i] != -1; ++i)
    if (SesionesDesplazadas[i] == s) return true;
  return false;
}

enum class Paso { Seguir, Volver };

// After a ring was handed to the search, where the walk goes on. In a review phase a failure
// or a skip is passed over and only Parar ends the phase; otherwise the run state decides.
// The move walks (`avanzaGuardada`) also move SesionGuardada on after a failure or a skip, so
// that a resume goes on below the ring that could not move instead of trying it again.
Paso TrasElPaso(bool avanzaGuardada) {
  if (FaseRepaso != 0) {
    if (ParadaUsuario) {
      ParadaUsuario = 0;
      return Paso::Volver;
    }
    SesionCursor = AnilloAnterior(SesionGuardada);
    EstadoGeneracion = GEN_EN_MARCHA;
    return Paso::Seguir;
  }
  if (EstadoGeneracion == GEN_PARADA) {
    AvisarFallo(UltimaSesionTratada);
    SesionCursor = AnilloAnterior(UltimaSesionTratada);
    if (avanzaGuardada) SesionGuardada = SesionCursor;
    return Paso::Volver;
  }
  if (EstadoGeneracion == GEN_SALTAR_SESION && SesionCursor > 0) {
    SesionCursor = AnilloAnterior(SesionCursor);
    if (avanzaGuardada) SesionGuardada = SesionCursor;
    EstadoGeneracion = GEN_EN_MARCHA;
    return Paso::Seguir;
  }
  if (EstadoGeneracion == GEN_ALTERNATIVA_APLICADA) {
    SesionCursor = AnilloAnterior(UltimaSesionTratada);
    return Paso::Volver;
  }
  SesionCursor = AnilloAnterior(SesionCursor);
  return Paso::Seguir;
}

// The placing walk shared by "PonerTodas", "PonerNoColocadas" and "PonerDesplazadas".
void RecorrerColocando(Colocacion modo) {
  RecorridoEnCurso = 1;
  EstadoGeneracion = GEN_EN_MARCHA;
  while (SesionCursor >= 0) {
    while (SesionCursor >= 0 && (SesionCursor > UltimaSesion || Sesiones[SesionCursor].Linea == NO_USADO)) --SesionCursor;
    if (SesionCursor < 0) break;
    SesionGuardada = SesionCursor;

    bool elegida;
    if (modo == Colocacion::Desplazadas) {
      if (Sesiones[SesionCursor].Posicion != -1 && SesionCursor > 0) --SesionCursor;
      elegida = EnDesplazadas(SesionCursor);
    } else {
      const TSesion& s = Sesiones[SesionCursor];
      elegida = s.Posicion == -1 && (s.Marcas & SES_FIJA) == 0;
    }
    if (!elegida) {
      SesionCursor = AnilloAnterior(SesionCursor);
      continue;
    }
    // A ring like the one just given up is not tried either; the failed ring itself is, when
    // a resume starts at it.
    if (UltimaSesionTratada >= 0 && UltimaSesionTratada != SesionCursor &&
        AnillosEquivalentes(UltimaSesionTratada, SesionCursor) == 1 &&
        Sesiones[UltimaSesionTratada].Posicion == -1) {
      SesionCursor = AnilloAnterior(SesionCursor);
      continue;
    }
    UltimaSesionTratada = SesionCursor;
    MostrarProgreso(SesionCursor);
    ColocarAnillo(SesionCursor, -1);
    if (TrasElPaso(false) == Paso::Volver) return;
  }

  if (modo == Colocacion::Todas) {
    RepasarGeneracion();
    TerminarGeneracion();
  } else if (modo == Colocacion::NoColocadas) {
    if (FaseRepaso == 0) TerminarGeneracion();
  } else {
    TerminarGeneracion();
  }
}

// Keeps (guardar) or brings back the room and teacher choices of every member of s's ring.
void CopiarElecciones(int32_t s, bool guardar) {
  terminos::RecorrerAnillo(s, [guardar](int32_t p) {
    TSesion& m = Sesiones[p];
    if (guardar) {
      m.AulaGuardada = m.AulaElegida;
      m.ProfGuardado = m.ProfElegido;
    } else {
      m.AulaElegida = m.AulaGuardada;
      m.ProfElegido = m.ProfGuardado;
    }
    return true;
  });
}

// The move step: the ring is taken out and placed anywhere but where it stood; when it finds
// no other place it goes back, with its old room and teacher choices.
void PasoMover(int32_t s) {
  const TSesion& m = Sesiones[s];
  const int32_t inicio = m.Posicion - (m.Desfase + m.OrdenUnidad) * UnidadSesion();
  CopiarElecciones(s, true);
  DescolocarSesiones(s);
  RefrescarCuadritos();
  ColocarAnillo(s, inicio);
  if (Sesiones[s].Posicion == -1) {
    CopiarElecciones(s, false);
    ColocarSesiones(s, inicio);
    RefrescarCuadritos();
  }
}

// A placed session that meets every graded condition at its position stays in
// "MoverNoCondic" (normal generation).
bool CumpleCondiciones(int32_t p, int32_t pos) {
  return ComprobarPonderacion(p, pos, NivelPonderacionIni) != 0 &&
         CompruebaAlternancia(&Sesiones[p], pos, NivelAlternanciaFin) >= NivelAlternanciaFin &&
         ComprobarContiguidad(p, pos, 100) != 0 && ComprobarPreferencias(p, pos, NivelPreferenciasIni) != 0 &&
         ComprobarLimitesProfesor(-1, p, pos, static_cast<int8_t>(MinimoSesionesProfesor)) != 0;
}

// The moving walk of "MoverNoCondic" (marcadas false) and "MoverMarcadas".
void RecorrerMoviendo(bool marcadas) {
  RecorridoEnCurso = 0;
  EstadoGeneracion = GEN_EN_MARCHA;
  while (SesionCursor >= 0) {
    while (SesionCursor >= 0 && (SesionCursor > UltimaSesion || Sesiones[SesionCursor].Linea == NO_USADO)) --SesionCursor;
    if (SesionCursor < 0) break;
    SesionGuardada = SesionCursor;
    const int32_t p = SesionCursor;
    const TSesion& s = Sesiones[p];
    const int32_t pos = s.Posicion;
    bool mover;
    if (marcadas) {
      mover = (s.Marcas & SES_MARCADA) != 0;
    } else {
      mover = pos != -1 && (s.Marcas & SES_FIJA) == 0 && ComprobarPreferencias(p, pos, NivelPreferenciasIni) != 2 &&
              (GeneracionAvanzada != 0 || !CumpleCondiciones(p, pos));
    }
    if (!mover) {
      --SesionCursor;
      continue;
    }
    UltimaSesionTratada = SesionCursor;
    MostrarProgreso(SesionCursor);
    PasoMover(SesionCursor);
    if (TrasElPaso(true) == Paso::Volver) return;
  }
  if (FaseRepaso == 0) TerminarGeneracion();
}

bool SesionValida(int32_t s) { return s >= 0 && s <= UltimaSesion; }

// A run on the edited session that cannot start: say why and stop.
void RehusarEditada(const char* clave, const char* porDefecto) {
  Aviso(clave, porDefecto, IconoDialogo::Advertencia);
  BPararClick();
}

// The end of a run on the edited session: a failure waits for the user, success ends the run.
void CerrarEditada(int32_t s) {
  if (EstadoGeneracion == GEN_PARADA) {
    ParadaUsuario = 1;
    AvisarFallo(s);
  } else {
    TerminarGeneracion();
  }
}

}  // namespace

void IniciarModo(const std::string& modo) {
  ReiniciarCachesProfesor();
  ModoGeneracion = ModoDePalabra(modo);
  UltimaSesionTratada = -1;
  EsPonerTodas = ModoGeneracion == TModoGeneracion::PonerTodas ? 1 : 0;
  VaciarIncidencias();
}

void NuevaGeneracion() {
  if (SolucionModificada) {
    const int b = MensajeDlg(Traduce("SSolucActModif", "Soluci\xF3n actual han sido modificada. \xBFSalvar?"),
                             TituloAdvertencia, IconoDialogo::Advertencia, BotonSi | BotonNo | BotonCancelar);
    if (b == BotonSi) {
      SalvarDatos();
    } else if (b != BotonNo) {
      MostrarBotonesEnEspera();
      return;
    }
  }
  EnRegeneracion = 0;
  FaseRepaso = 0;
  SolucionEnMemoria = 1;
  if (EnganchesGeneracion.PonerTitulo) EnganchesGeneracion.PonerTitulo();
  if (MediasHoras) {
    NivelContiguidadIni = 2;
    NivelContiguidadFin = 0;
  }
  ClavesPendientes = 1;
  const double inicio = SegundosReloj();
  LimpiarSesiones(1);
  if (!AsignaClav()) return;
  ClavesPendientes = 0;
  // A run the checks refuse closes and shows the data, with their findings listed below.
  if (!Numerar()) {
    PanelGeneracion.ResultadoModal = 2;
    PanelGeneracion.MostrarDatos = true;
    return;
  }
  if (!Apila()) {
    PanelGeneracion.ResultadoModal = 2;
    return;
  }
  InvalidarCachesBusqueda();
  ContadoresBusqueda.SegundosPreparacion += SegundosReloj() - inicio;
  ReorganizacionHecha = 1;
  SesionCursor = UltimaSesion;
  EjecutarPonerTodas();
  ClavesPendientes = 1;
}

int PrepararRegeneracion() {
  EnRegeneracion = 1;
  if (!SolucionEnMemoria) {
    Aviso("SNoHaySoluc", "No hay soluci\xF3n en memoria.", IconoDialogo::Advertencia);
    return 0;
  }
  if (NumLineasAsig < 1) {
    Aviso("SNoHayAsig", "No hay asignaturas para colocar.", IconoDialogo::Error);
    return 0;
  }
  if (ModoGeneracion == TModoGeneracion::PonerNoColocadas) {
    bool hayTextos = false;
    for (int32_t i = 0; i < MaxTextos && !hayTextos; ++i) hayTextos = TextosLibres[i].Casilla != -1;
    if (hayTextos) {
      const int b = MensajeDlg(Traduce("SHayTextosLibres", "Esta soluci\xF3n contiene textos libres. \xBF" "Conservarlos?"),
                               TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo | BotonCancelar);
      if (b == BotonNo) {
        for (int32_t i = 0; i < MaxTextos; ++i) {
          TextosLibres[i] = TTextoLibre{};
          TextosLibres[i].Casilla = -1;
        }
      } else if (b != BotonSi) {
        return 0;
      }
    }
  }
  const uint8_t guardada = ReorganizacionAutomatica;
  ReorganizacionAutomatica = 0;
  std::vector<TSesionDesplazada> desplazadas;
  if (ModoGeneracion == TModoGeneracion::PonerDesplazadas) desplazadas = RecordarDesplazadas();
  const int r = Regenerar();
  if (r && ModoGeneracion == TModoGeneracion::PonerDesplazadas) ReencontrarDesplazadas(desplazadas);
  InvalidarCachesBusqueda();
  ReorganizacionAutomatica = guardada;
  return r ? 1 : 0;
}

void BGenerarClick() {
  // Lines, rooms and rings stay as they are while the run works: what the search asks of them
  // is kept meanwhile.
  struct Caches {
    Caches() {
      ActivarCachesBusqueda(true);
      BarrerAlEmpezarEjecucion();
    }
    ~Caches() { ActivarCachesBusqueda(false); }
  } caches;
  InstanteFallo = 0;
  ParadaUsuario = 0;
  MostrarBotonesEnMarcha();
  SesionCursor = SesionGuardada;
  RefrescarCuadritos();
  if (EstadoGeneracion == GEN_EN_MARCHA) SesionCursor = UltimaSesion;
  if (ModoGeneracion == TModoGeneracion::PonerTodas) {
    if (EstadoGeneracion == GEN_EN_MARCHA) NuevaGeneracion();
    else EjecutarPonerTodas();
    return;
  }
  if (EstadoGeneracion == GEN_EN_MARCHA && !PrepararRegeneracion()) {
    PanelGeneracion.ResultadoModal = 2;
    return;
  }
  if (ModoGeneracion == TModoGeneracion::PonerNoColocadas) EjecutarPonerNoColocadas();
  else if (ModoGeneracion == TModoGeneracion::PonerEditada) EjecutarPonerEditada(SesionEditadaGen);
  else if (ModoGeneracion == TModoGeneracion::PonerDesplazadas) EjecutarPonerDesplazadas();
  else if (ModoGeneracion == TModoGeneracion::MoverNoCondic) EjecutarMoverNoCondic();
  else if (ModoGeneracion == TModoGeneracion::MoverMarcadas) EjecutarMoverMarcadas();
  else if (ModoGeneracion == TModoGeneracion::MoverEditada) EjecutarMoverEditada(SesionEditadaGen);
}

void EjecutarPonerTodas() { RecorrerColocando(Colocacion::Todas); }
void EjecutarPonerNoColocadas() { RecorrerColocando(Colocacion::NoColocadas); }

void EjecutarPonerDesplazadas() {
  if (SesionesDesplazadas[0] == -1) return;
  RecorrerColocando(Colocacion::Desplazadas);
}

void EjecutarMoverNoCondic() { RecorrerMoviendo(false); }
void EjecutarMoverMarcadas() { RecorrerMoviendo(true); }

void EjecutarPonerEditada(int32_t s) {
  EstadoGeneracion = GEN_EN_MARCHA;
  RecorridoEnCurso = 1;
  if (!SesionValida(s)) {
    RehusarEditada("SNoSesEdit", "No hay sesi\xF3n editada");
    return;
  }
  if (Sesiones[s].Posicion != -1)
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (Sesiones[i].Posicion == -1 && Sesiones[i].Linea == Sesiones[s].Linea) {
        s = i;
        break;
      }
  if (Sesiones[s].Posicion != -1) {
    RehusarEditada("SSesEditColoc", "La sesi\xF3n editada ya est\xE1 colocada");
    return;
  }
  MostrarProgreso(s);
  ColocarAnillo(s, -1);
  CerrarEditada(s);
}

void EjecutarMoverEditada(int32_t s) {
  EstadoGeneracion = GEN_EN_MARCHA;
  RecorridoEnCurso = 0;
  if (!SesionValida(s)) {
    RehusarEditada("SNoSesEdit", "No hay sesi\xF3n editada");
    return;
  }
  if (Sesiones[s].Posicion == -1) {
    RehusarEditada("SSesEditnoColoc", "La sesi\xF3n editada no est\xE1 colocada");
    return;
  }
  MostrarProgreso(s);
  PasoMover(s);
  CerrarEditada(s);
}

void RepasarGeneracion() {
  if (ContarNoColocadas() > UltimaSesion / 10) return;

  auto botonesRepaso = [] {
    PanelGeneracion.BParar = true;
    PanelGeneracion.BSigSes = PanelGeneracion.BGenerar = PanelGeneracion.BSalir = false;
  };
  // The time and the evaluations of review `fase` (1 or 2) go to its counters.
  struct Medida {
    int fase;
    double inicio = SegundosReloj();
    int64_t evaluaciones = ContadoresBusqueda.Evaluaciones;
    ~Medida() {
      ContadoresBusqueda.SegundosRepaso[fase - 1] += SegundosReloj() - inicio;
      ContadoresBusqueda.EvaluacionesRepaso[fase - 1] += ContadoresBusqueda.Evaluaciones - evaluaciones;
    }
  };
  botonesRepaso();
  SesionCursor = UltimaSesion;
  FaseRepaso = 1;
  {
    Medida m{1};
    EjecutarPonerNoColocadas();
  }
  FaseRepaso = 0;

  botonesRepaso();
  const int32_t avanzada = GeneracionAvanzada;
  const int8_t contigIni = NivelContiguidadIni, contigFin = NivelContiguidadFin;
  const TModoGeneracion modo = ModoGeneracion;
  SesionCursor = UltimaSesion;
  FaseRepaso = 2;
  ModoGeneracion = TModoGeneracion::MoverNoCondic;
  {
    Medida m{2};
    EjecutarMoverNoCondic();
  }
  FaseRepaso = 0;
  GeneracionAvanzada = avanzada;
  NivelContiguidadIni = contigIni;
  NivelContiguidadFin = contigFin;
  ModoGeneracion = modo;
}

void GenerarSinDialogo(const std::string& modo, int reintentos) {
  IniciarModo(modo);
  CrearEjecucion();
  BGenerarClick();
  while (!PanelGeneracion.Terminada && PanelGeneracion.ResultadoModal == 0 && ParadaUsuario == 0 &&
         EstadoGeneracion == GEN_PARADA)
    ReanudarTrasFallo(reintentos);  // what the timer does after its pause
  CerrarEjecucion();
}
