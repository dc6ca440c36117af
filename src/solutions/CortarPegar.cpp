#include "solutions/CortarPegar.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "generation/ComprobacionAula.h"
#include "generation/Desplazamiento.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Terminos.h"
#include "generation/Valoracion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "solutions/CopiaHorario.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/SeleccionCelda.h"

TTextoLibre TextoCortado = [] {
  TTextoLibre t{};
  LimpiarTextoLibre(t);
  return t;
}();

namespace {

using terminos::RecorrerAnillo;

constexpr int kDesplazadas = 40;

MostradorExplicacion mostrador;

bool TieneTexto(const TTextoLibre& t) {
  for (const auto& linea : t.Textos)
    if (linea[0] != 0) return true;
  return false;
}

// The first unplaced unit with a real line like s: of s's line, or of s's connection.
int32_t EquivalenteSinColocar(int32_t s) {
  const TSesion& x = Sesiones[s];
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& o = Sesiones[i];
    if (o.Posicion >= 0 || !LineaReal(o)) continue;
    if (x.Conexion == static_cast<int16_t>(NO_USADO) ? o.Linea == x.Linea : o.Conexion == x.Conexion) return i;
  }
  return -1;
}

// The entry of the teacher chosen for unit u in its Pr/Gr/As line, or null.
uint8_t* CuentaDelElegido(const TSesion& u) {
  if (u.Prof < INDETERMINADO || !LineaReal(u) || !EsIndiceReal(u.ProfElegido)) return nullptr;
  if (u.LineaProfAsig < 0 || u.LineaProfAsig >= MaxLineasAsigProf) return nullptr;
  TLineaAsigProf& lp = LineasAsigProf[u.LineaProfAsig];
  for (int j = 0; j < MAX_PROF_LINEA; ++j)
    if (lp.IdxProf[j] == u.ProfElegido) return &lp.CuentaGrupos[j];
  return nullptr;
}

// Whether s is the first member of its ring (in ring order from its lowest index) of its line,
// so that a ring moves each line's counter once.
bool PrimeroDeSuLinea(int32_t s) {
  int32_t primero = -1;
  RecorrerAnillo(s, [&](int32_t m) {
    if (Sesiones[m].Linea == Sesiones[s].Linea && (primero < 0 || m < primero)) primero = m;
    return true;
  });
  return primero == s;
}

// Whether a placed unit of s's line with s's chosen teacher stands outside s's ring.
bool OtraColocadaConElElegido(int32_t s) {
  const TSesion& u = Sesiones[s];
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& o = Sesiones[i];
    if (o.Posicion >= 0 && o.Linea == u.Linea && o.ProfElegido == u.ProfElegido && !MismoAnillo(i, s)) return true;
  }
  return false;
}

// The text owned by the cell's entity alone, as a paste makes it.
void HacerTextoDe(TTextoLibre& t, const TEntidad* entidades, int32_t entidad) {
  t.Prof = t.Grupo = t.Aula = NO_USADO;
  if (entidades == Profesores) t.Prof = entidad;
  else if (entidades == Grupos) t.Grupo = entidad;
  else if (entidades == Aulas) t.Aula = entidad;
}

void Avisar(const char* clave, const char* porDefecto, IconoDialogo icono) {
  MensajeDlg(Traduce(clave, porDefecto), TituloAtencion, icono);
}

}  // namespace

void InstalarMostradorExplicacion(MostradorExplicacion m) { mostrador = std::move(m); }

int32_t MostrarExplicacion(const TExplicacion& e) {
  int32_t r = mostrador ? mostrador(e) : (e.MovimientoImposible ? EXPLICACION_NO_PONER : EXPLICACION_PONER);
  if (r != EXPLICACION_NO_PONER && r != EXPLICACION_ALTO && r != EXPLICACION_GENERAR) r = EXPLICACION_PONER;
  return r;
}

int32_t InicioAnillo(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u || u->Posicion < 0) return -1;
  return u->Posicion - (u->Desfase + u->OrdenUnidad) * UnidadSesion();
}

void PrepararMovimientoAMano() {
  // Open-teacher sessions moved by hand get their teachers as the search gives them.
  InstalarAsignadorProfesores([](int32_t s, int c) { return AsignarProfesores(s, c); });
  EvaluarSolucion();
  LimpiarCambios(1);
  for (int32_t i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= static_cast<uint8_t>(~SES_EN_BUSQUEDA);
}

void CopiarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  SesionCopiada = SesionDeCelda(entidades, entidad, dia, fila);
  TextoCopiado = BuscarTextoLibre(dia, fila, entidades, entidad);
  LimpiarTextoLibre(TextoCortado);
}

void CortarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  CopiarCelda(entidades, entidad, dia, fila);
  if (SesionCopiada < 0 && TextoCopiado >= 0) {
    // The text's record is cleared now and may hold another text later: the cut text is kept
    // whole instead, so that it can be pasted back.
    TextoCortado = TextosLibres[TextoCopiado];
    TextoCopiado = -1;
  }
  QuitarCelda(entidades, entidad, dia, fila);
}

void QuitarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  const int32_t s = SesionDeCelda(entidades, entidad, dia, fila);
  if (s >= 0 && s <= UltimaSesion) {
    SolucionModificada = 1;
    const uint8_t marcas = Sesiones[s].Marcas;
    DescolocarSesiones(s);
    RecorrerAnillo(s, [marcas](int32_t m) {
      Sesiones[m].AulaElegida = NO_USADO;
      Sesiones[m].Marcas = marcas;
      DescontarAsigProf(m);
      return true;
    });
    return;
  }
  const int32_t t = BuscarTextoLibre(dia, fila, entidades, entidad);
  if (t >= 0) {
    LimpiarTextoLibre(TextosLibres[t]);
    SolucionModificada = 1;
  }
}

int32_t PegarEnCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  PrepararMovimientoAMano();
  SesionAlmacenada = SesionCopiada;
  if (TextoCopiado >= 0 && TextoCopiado < MaxTextos) TextoAlmacenado = TextosLibres[TextoCopiado];
  else TextoAlmacenado = TextoCortado;
  if (const TSesion* s = ObtenerSesion(SesionAlmacenada)) {
    const int32_t desfase = (s->Desfase + s->OrdenUnidad) * UnidadSesion();
    if (desfase > 0 && fila - desfase >= 0) fila -= desfase;
  }
  const int32_t r = PonerSesion(dia, fila, entidades, entidad);
  // The stored session, copied where it stood (often "Sin colocar"), reads where it now is.
  if (r != 2 && SesionAlmacenada >= 0) DescribirSesion(SesionAlmacenada);
  return r;
}

int32_t PonerSesion(int32_t dia, int32_t fila, const TEntidad* entidades, int32_t entidad, int32_t* textoPuesto) {
  if (textoPuesto) *textoPuesto = -1;
  const int32_t pos = dia * CasillasDia() + fila;
  int32_t s = SesionAlmacenada;
  if (s > UltimaSesion) s = -1;
  if (s < 0 && (TextoAlmacenado.Casilla < 0 || !TieneTexto(TextoAlmacenado))) return 1;
  const TCopiaHorario antes = TomarCopiaHorario();
  if (s >= 0 && Sesiones[s].Posicion >= 0) {
    const int32_t otra = EquivalenteSinColocar(s);
    if (otra < 0) {
      Avisar("STodasColoc",
             "Todas las sesiones id\xE9nticas a la editada\\n o de la misma conexi\xF3n est\xE1n colocadas",
             IconoDialogo::Advertencia);
      return 0;
    }
    s = otra;
  }
  if (s >= 0) {
    RecorrerAnillo(s, [](int32_t m) {
      Sesiones[m].AulaElegida = NO_USADO;
      return true;
    });
  } else {
    // The text becomes the cell's entity's: its preferences and the texts it replaces are
    // those of that entity.
    HacerTextoDe(TextoAlmacenado, entidades, entidad);
  }
  SesionAlmacenada = s;

  TExplicacion e;
  int32_t imposible = 0, avisos = 0, resultado = EXPLICACION_PONER;
  int32_t desplazadas[kDesplazadas];
  std::fill(std::begin(desplazadas), std::end(desplazadas), -1);
  {
    PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
    EsperaCursor espera;
    for (int32_t i = 0; i <= UltimaSesion; ++i) Sesiones[i].Marcas &= static_cast<uint8_t>(~SES_EN_BUSQUEDA);
    ExplicarMovimiento(e, s, s < 0 ? &TextoAlmacenado : nullptr, pos, imposible, avisos, desplazadas);
    if (imposible) AnadirLineaExplicacion(e, Traduce("SImposibleColocar", "\xA1\xA1\xA1Imposible colocar la sesi\xF3n!!!"));
  }
  if (imposible || avisos) resultado = MostrarExplicacion(e);
  PonerTextoEstado("");
  // "Alto" makes the move like "Poner"; its result tells the caller to stop what would follow.
  if (imposible || resultado == EXPLICACION_NO_PONER) {
    RestaurarCopiaHorario(antes);
    return 2;
  }
  for (int i = 0; i < 20; ++i)
    if (desplazadas[i] >= 0 && desplazadas[i] <= UltimaSesion) DescolocarSesiones(desplazadas[i]);
  if (s >= 0) {
    ColocarSesiones(s, pos);
    if (Sesiones[s].Posicion < 0) {
      RestaurarCopiaHorario(antes);
      Avisar("SNoSePudoColocar", "No se ha podido colocar la sesi\xF3n.", IconoDialogo::Advertencia);
      return 2;
    }
    RecorrerAnillo(s, [&antes](int32_t m) {
      // A teacher first chosen during the explanation was counted by its choice already.
      const bool elegidoAhora = m < static_cast<int32_t>(antes.Sesiones.size()) &&
                                !EsIndiceReal(antes.Sesiones[static_cast<size_t>(m)].ProfElegido);
      if (!elegidoAhora) ContarAsigProf(m);
      return true;
    });
    SolucionModificada = 1;
    return resultado;
  }
  const int32_t t = NuevoTextoLibre();
  if (t < 0) {
    RestaurarCopiaHorario(antes);
    MensajeDlg(FormatearTexto(Traduce("SLimTextLib", "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)"),
                              {MaxTextos}),
               TituloAtencion, IconoDialogo::Error);
    return 2;
  }
  TTextoLibre& nuevo = TextosLibres[t];
  nuevo = TextoAlmacenado;
  nuevo.Casilla = static_cast<int16_t>(pos);
  if (!EsIndiceReal(nuevo.Prof) && !EsIndiceReal(nuevo.Grupo) && !EsIndiceReal(nuevo.Aula)) {
    LimpiarTextoLibre(nuevo);
    return resultado;
  }
  // The explanation said the entity's text at that half hour would be deleted: it is.
  for (int32_t i = 0; i < MaxTextos; ++i)
    if (i != t && TextosLibres[i].Casilla == nuevo.Casilla &&
        ((EsIndiceReal(nuevo.Prof) && TextosLibres[i].Prof == nuevo.Prof) ||
         (EsIndiceReal(nuevo.Grupo) && TextosLibres[i].Grupo == nuevo.Grupo) ||
         (EsIndiceReal(nuevo.Aula) && TextosLibres[i].Aula == nuevo.Aula)))
      LimpiarTextoLibre(TextosLibres[i]);
  if (textoPuesto) *textoPuesto = t;
  SolucionModificada = 1;
  return resultado;
}

void DescontarAsigProf(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u || s > UltimaSesion) return;
  uint8_t* cuenta = CuentaDelElegido(*u);
  if (!cuenta || !PrimeroDeSuLinea(s) || OtraColocadaConElElegido(s)) return;
  // Nothing of this line with this teacher is left in the timetable (the ring itself is out).
  bool ringColocado = false;
  RecorrerAnillo(s, [&](int32_t m) {
    ringColocado = ringColocado || Sesiones[m].Posicion >= 0;
    return !ringColocado;
  });
  if (!ringColocado && *cuenta > 0) --*cuenta;
}

void ContarAsigProf(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u || s > UltimaSesion || u->Posicion < 0) return;
  uint8_t* cuenta = CuentaDelElegido(*u);
  if (!cuenta || !PrimeroDeSuLinea(s) || OtraColocadaConElElegido(s)) return;
  if (*cuenta < 255) ++*cuenta;
}

void ListarUnidadesDesplazadas() {
  std::vector<int32_t> unidades;
  for (int i = 0; i < MAX_SESIONES_DESPLAZADAS && SesionesDesplazadas[i] != -1; ++i) {
    const int32_t s = SesionesDesplazadas[i];
    if (!ObtenerSesion(s) || s > UltimaSesion) continue;
    RecorrerAnillo(s, [&](int32_t m) {
      if (LineaReal(Sesiones[m]) && std::find(unidades.begin(), unidades.end(), m) == unidades.end())
        unidades.push_back(m);
      return true;
    });
  }
  const size_t n = std::min(unidades.size(), static_cast<size_t>(MAX_SESIONES_DESPLAZADAS - 1));
  std::copy_n(unidades.begin(), n, SesionesDesplazadas);
  std::fill(SesionesDesplazadas + n, SesionesDesplazadas + MAX_SESIONES_DESPLAZADAS, -1);
}
