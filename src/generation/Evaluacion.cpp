#include "generation/Evaluacion.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/CachesBusqueda.h"
#include "generation/ComprobacionAula.h"
#include "generation/Incidencias.h"
#include "generation/Reglas.h"
#include "generation/Terminos.h"
#include "model/CodigosPref.h"
#include "model/IndiceAnillos.h"
#include "model/Recuentos.h"
#include "model/Ocupacion.h"
#include "model/Preparacion.h"
#include "model/Traduccion.h"
#include "platform/Bombeo.h"

using namespace terminos;

namespace {

constexpr int32_t kNoCandidata = 30000;

bool EdificioPuesto(char e) { return e != 0 && e != ' '; }

bool LineaTieneEdificio(const TSesion& m) { return LineaReal(m) && EdificioPuesto(LineasAsig[m.Linea].EDIFICIO); }

// Rooms that the evaluation records cover (they are sized by the last preparation).
int32_t NumAulasEvaluacion() { return AulaEvaluacion ? std::min(NumAulas, TamPreparacion.AulaEvaluacion) : 0; }
int32_t AlumnosDe(int32_t prof) {
  if (!AlumnosProfEvaluacion || prof < 0 || prof >= TamPreparacion.AlumnosProfEvaluacion) return 0;
  return AlumnosProfEvaluacion[prof];
}

// The stretch of the day around half hour h: [inicio, fin); false when the breaks in use
// do not stand first.
bool TramoQueContiene(const Cortes& c, int32_t h, int32_t& inicio, int32_t& fin) {
  if (!c.prefijo) return false;
  inicio = 0;
  fin = CasillasDia();
  for (int i = 0; i < c.n; ++i) {
    if (c.casilla[i] <= h) inicio = std::max(inicio, c.casilla[i]);
    else fin = std::min(fin, c.casilla[i]);
  }
  return true;
}

// Entries of an evaluation table that the evaluations wrote since it was last cleared: every
// evaluation starts from a cleared table, and clearing only these leaves it as clearing all
// of it would. Known only for the table it was taken of (its allocation and the count of
// entries cleared); otherwise the whole table is cleared.
struct Escritas {
  const void* tabla = nullptr;
  uint32_t reserva = 0;
  int32_t cuenta = -1;
  std::vector<int32_t> lista;

  template <typename Limpiar>
  void LimpiarTabla(const void* t, int32_t n, Limpiar limpiar) {
    if (t != tabla || reserva != ReservasPreparacion || n != cuenta) {
      for (int32_t i = 0; i < n; ++i) limpiar(i);
      tabla = t;
      reserva = ReservasPreparacion;
      cuenta = n;
    } else {
      for (int32_t i : lista) limpiar(i);
    }
    lista.clear();
  }
};
Escritas profesoresDeAula, alumnosDeProfesor;

void PonerProfesorDeAula(int32_t r, int32_t prof) {
  AulaEvaluacion[r].Prof = prof;
  profesoresDeAula.lista.push_back(r);
}

void RegistrarSinProfesor(int32_t mi) {
  const TSesion& m = Ses(mi);
  std::string texto;
  if (m.Conexion == NO_USADO) {
    char resumen[60];
    ResumenSesion(mi, resumen);
    texto = "Compruebe si el profesor de la asignatura " + std::string(resumen) + " es correcto.";
  } else {
    char buffer[500];
    Traduce("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3n", buffer);
    texto = std::string(buffer) + " " + std::to_string(m.Conexion) + ".";
  }
  AnadirIncidencia(m.Linea, texto);
}

// Chooses a room for an open-room member over [mp, mp + span); NO_USADO when none.
int32_t ElegirSala(int32_t mi, int32_t mp, int32_t span, int8_t R) {
  TSesion& m = Ses(mi);
  int32_t n = NumAulasEvaluacion();
  for (int32_t r = 0; r < n; ++r) {
    AulaEvaluacion[r].Plazas = kNoCandidata;
    AulaEvaluacion[r].Carga = kNoCandidata;
  }
  ElegirAula(mi);
  int32_t candidatas[400];
  AulasCandidatas(mi, mp, span, candidatas);
  const unsigned char tope = R != 0 ? 'p' : 'q';  // at or above 'p'; or above 'p'
  for (int32_t& r : candidatas) {
    if (r < 0) continue;
    if (r >= n || Aulas[r].Numero == NO_USADO) {
      r = -1;
      continue;
    }
    const char* cuadro = Aulas[r].Cuadro;
    const int32_t* ocup = OcupAula(r);
    int32_t capacidad = CapacidadCeldas(cuadro, mp, m.Unidad);
    bool fuera = false;
    for (int32_t c = mp; c < mp + span && !fuera; ++c) {
      bool libre = false;
      for (int32_t k = 0; k < capacidad && k < CAPAS_AULA; ++k)
        if (ocup[k * CASILLAS_SEMANA + c] < 0) libre = true;
      if (!libre || static_cast<unsigned char>(cuadro[c]) >= tope) fuera = true;
    }
    if (fuera) {
      r = -1;
      continue;
    }
    if (AulaEvaluacion[r].Prof == NO_USADO) {
      if (Aulas[r].MAXALUM == 0 || !Real(m.Prof))
        AulaEvaluacion[r].Plazas = NO_USADO;
      else
        AulaEvaluacion[r].Plazas = Aulas[r].MAXALUM - AlumnosDe(m.Prof);
    }
  }
  int32_t mejor = NO_USADO, mejorPlazas = NO_USADO, mejorCarga = kNoCandidata;
  for (int32_t r = 0; r < n; ++r) {
    if (Aulas[r].Numero == NO_USADO) continue;
    int32_t plazas = AulaEvaluacion[r].Plazas, carga = AulaEvaluacion[r].Carga;
    if (plazas >= 0 && plazas < kNoCandidata && plazas <= mejorPlazas && carga <= mejorCarga) {
      mejor = r;
      mejorPlazas = plazas;
      mejorCarga = carga;
    }
  }
  const TLineaAsig& linea = LineasAsig[m.Linea];
  int textos = 0;
  for (int k = 0; k < 5; ++k)
    if (linea.AULA[k][0] != 0) ++textos;
  for (int32_t r : candidatas) {
    if (r < 0) continue;
    if (textos >= 2 || AulaEvaluacion[r].Carga <= mejorCarga) {
      mejor = r;
      break;
    }
  }
  if (!Real(mejor)) return NO_USADO;
  int32_t prof = Real(m.Prof) ? m.Prof : m.ProfElegido;
  PonerProfesorDeAula(mejor, prof);
  m.AulaElegida = mejor;
  if (!Real(prof)) return mejor;  // a member with no teacher shares its room with nobody
  RecorrerAnillo(mi, [&](int32_t q) {
    TSesion& o = Ses(q);
    if (LineaReal(o) && (o.Prof == prof || o.ProfElegido == prof) && o.ColumnaConex == m.ColumnaConex)
      o.AulaElegida = mejor;
    return true;
  });
  return mejor;
}

}  // namespace

int32_t CuentaDesplazadas(const int32_t* lista) {
  int32_t n = 0;
  while (n < MAX_DESPLAZADAS && lista[n] != -1) ++n;
  return n;
}

int AnadirDesplazada(int32_t* lista, int32_t s) {
  const int32_t* numeros = NumerosAnillo();
  if (numeros && s >= 0 && s <= UltimaSesion && numeros[s] >= 0) {
    // The ring numbers the run keeps, read in place. The list is filled from the front, so one
    // pass up to its first free entry finds a listed member of the ring among the first ten.
    const int32_t anillo = numeros[s], h = CabezasAnillo()[s];
    int i = 0;
    for (; i < MAX_DESPLAZADAS && lista[i] != -1; ++i) {
      const int32_t x = lista[i];
      if (i < 10 && (x >= 0 && x <= UltimaSesion && numeros[x] >= 0 ? numeros[x] == anillo : MismoAnillo(x, h) != 0))
        return 0;
    }
    if (i == MAX_DESPLAZADAS) return 0;
    lista[i] = h;
    return 1;
  }
  int32_t h = SesionInicialAnillo(s);
  const int32_t anillo = NumeroAnillo(h);
  for (int i = 0; i < 10; ++i) {
    if (lista[i] == -1) continue;
    const int32_t otro = NumeroAnillo(lista[i]);
    if (anillo >= 0 && otro >= 0 ? anillo == otro : MismoAnillo(lista[i], h) != 0) return 0;
  }
  for (int i = 0; i < MAX_DESPLAZADAS; ++i)
    if (lista[i] == -1) {
      lista[i] = h;
      return 1;
    }
  return 0;
}

int AnillosEquivalentes(int32_t a, int32_t b) {
  if (a < 0 || b < 0) return 0;
  if (a == b) return 1;
  if (const int guardada = EquivalenciaGuardada(a, b); guardada >= 0) return guardada;
  bool todos = true;
  RecorrerAnillo(a, [&](int32_t p) {
    bool hallado = false;
    RecorrerAnillo(b, [&](int32_t q) {
      if (Ses(q).Linea == Ses(p).Linea && Ses(q).Unidad == Ses(p).Unidad) hallado = true;
      return !hallado;
    });
    if (!hallado) todos = false;
    return todos;
  });
  return todos ? 1 : 0;
}

int ElegirAula(int32_t mi) {
  const TSesion& m = Ses(mi);
  if (m.Aula != INDETERMINADO) return 0;
  int32_t n = NumAulasEvaluacion();
  int32_t elegida = NO_USADO;
  auto elegidaDeLinea = [&](int32_t s) {
    const TSesion& o = Ses(s);
    if (s != mi && o.Linea == m.Linea && o.Posicion >= 0 && Real(o.AulaElegida)) {
      elegida = o.AulaElegida;
      return true;
    }
    return false;
  };
  // During a run only the line's own sessions need looking at (the same first one is found).
  if (const std::vector<int32_t>* deLinea = SesionesDeLineaEnCache(m.Linea)) {
    for (int32_t s : *deLinea)
      if (elegidaDeLinea(s)) break;
  } else {
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      if (elegidaDeLinea(s)) break;
  }
  if (Real(elegida)) {
    if (elegida < n) AulaEvaluacion[elegida].Carga = 0;
    return 1;
  }
  for (int32_t r = 0; r < n; ++r)
    if (Aulas[r].Numero != NO_USADO) AulaEvaluacion[r].Carga = CargaSemanalAula(r);
  return 1;
}

int32_t ComprobarColisiones(int32_t mi, int32_t pos, int32_t* lista, int8_t R) {
  TSesion& m = Ses(mi);
  const int32_t u = UnidadSesion(), D = CasillasDia();
  const int32_t diaAnillo = pos / D;
  const int32_t mp = pos + (m.Desfase + m.OrdenUnidad) * u;
  const int32_t dia = mp / D, h = mp % D;
  const int32_t span = Tramo(m);
  const int32_t g = GrupoDe(m), t = ProfDe(m), r = AulaDe(m);
  const int32_t* og = Real(g) ? OcupGrupo(g) : nullptr;
  const int32_t* ot = Real(t) ? OcupProf(t) : nullptr;
  const int32_t* oa = Real(r) ? OcupAula(r) : nullptr;

  // A ring equal to this one already stands here: moving it would change nothing.
  if (m.Tipo != 'G' && mp >= 0 && mp < CASILLAS_SEMANA) {
    // The kept masks rule out most occupants before their records are read.
    const uint64_t* equivalencia = MascarasEquivalencia();
    const int32_t numero = equivalencia ? NumeroAnillo(mi) : -1;
    for (const int32_t* o : {og, ot, oa}) {
      if (!o) continue;
      int32_t ocupante = o[mp];
      if (ocupante < 0) continue;
      if (numero >= 0)
        if (const int32_t otro = NumeroAnillo(ocupante); otro >= 0 && (equivalencia[numero] & ~equivalencia[otro]) != 0)
          continue;
      if (Ses(ocupante).OrdenUnidad == m.OrdenUnidad && AnillosEquivalentes(mi, ocupante)) return COLISION_EQUIVALENTE;
    }
  }
  if (h + span > D || dia != diaAnillo || dia >= NumDias || mp < 0) return COLISION_FUERA_DE_TRAMO;

  const Cortes cortes = LeerCortes();
  if (cortes.prefijo) {
    int32_t ini = 0, maxTramo = 0;
    for (int i = 0; i < cortes.n; ++i) {
      maxTramo = std::max(maxTramo, cortes.casilla[i] - ini);
      ini = cortes.casilla[i];
    }
    maxTramo = std::max(maxTramo, D - ini);
    if (maxTramo >= span)
      for (int i = 0; i < cortes.n; ++i)
        if (h < cortes.casilla[i] && cortes.casilla[i] < h + span) return COLISION_FUERA_DE_TRAMO;
  }

  // A teacher changes building only at a break.
  if (CambioEdificioEnCortes && LineaTieneEdificio(m) && !Real(m.ProfReal) && Real(m.Prof)) {
    int32_t ini, fin;
    if (TramoQueContiene(cortes, h, ini, fin)) {
      const char edificio = LineasAsig[m.Linea].EDIFICIO;
      const int32_t* op = OcupProf(m.Prof);
      for (int32_t c = dia * D + ini; c < dia * D + fin; ++c) {
        int32_t o = op[c];
        if (o < 0) continue;
        const TSesion& os = Ses(o);
        if (os.Prof == m.Prof && EdificioPuesto(os.Edificio) && os.Edificio != edificio) {
          if (Bloqueada(o)) return COLISION_BLOQUEADA;
          AnadirDesplazada(lista, o);
        }
      }
    }
  }

  // One session of a subject per group and day.
  if (og) {
    int32_t primero = -1;  // the day's first occupant whose ring has the subject and group
    int tipoG = -1;
    if (!AsignaturaDiaGuardada(mi, g, dia, primero, tipoG)) {
      const uint64_t bit = BitPar(m.Asig, m.Grupo);
      const uint64_t* mascaras = MascarasAsignaturas();
      int32_t anteriorSin = -1;  // ring number of the last occupant without the subject
      for (int32_t c = dia * D; c < dia * D + D; ++c) {
        int32_t o = og[c];
        if (o < 0 || (mascaras && o <= UltimaSesion && (mascaras[o] & bit) == 0)) continue;
        const int32_t anillo = NumeroAnillo(o);
        if (anillo >= 0 && anillo == anteriorSin) continue;
        // Whether the first member of o's ring with the subject and group is of type 'G'.
        int tipo = AsignaturaEnAnillo(o, m.Asig, m.Grupo);
        if (tipo == -2) {
          int32_t igual = -1;
          RecorrerAnillo(o, [&](int32_t q) {
            if (Ses(q).Asig == m.Asig && Ses(q).Grupo == m.Grupo) igual = q;
            return igual < 0;
          });
          tipo = igual < 0 ? -1 : Ses(igual).Tipo == 'G' ? 1 : 0;
        }
        if (tipo < 0) {
          anteriorSin = anillo;
          continue;
        }
        primero = o;
        tipoG = tipo;
        break;
      }
      GuardarAsignaturaDia(mi, g, dia, primero, tipoG);
    }
    if (primero >= 0 && !(m.Tipo == 'B' || (tipoG == 1 && m.Tipo == 'G'))) {
      if (Bloqueada(primero)) return COLISION_BLOQUEADA;
      AnadirDesplazada(lista, primero);
    }
  }

  int32_t liberado = 0;
  // Sessions the room takes at once over the whole span.
  const int32_t capacidad = oa ? std::min<int32_t>(CapacidadCeldas(Aulas[r].Cuadro, mp, span), CAPAS_AULA) : 0;
  for (int32_t i = mp; i < mp + span; ++i) {
    if (og && og[i] >= 0) {
      if (Bloqueada(og[i])) return COLISION_BLOQUEADA;
      AnadirDesplazada(lista, og[i]);
    }
    if (ot && ot[i] >= 0) {
      int32_t o = ot[i];
      if (Bloqueada(o)) return COLISION_BLOQUEADA;
      if (AnadirDesplazada(lista, o) && Ses(o).Tipo != 'G') liberado += Ses(o).Unidad;
    } else if (m.Prof == INDETERMINADO && m.ProfElegido == NO_USADO && i == mp + span - 1) {
      RegistrarSinProfesor(mi);
      return COLISION_SIN_PROFESOR;
    }
    if (oa) {
      bool libre = false, todasBloqueadas = true;
      int32_t elegida = -1, menor = 10, primeraLibre = -1;
      for (int32_t k = 0; k < capacidad; ++k) {
        int32_t o = oa[k * CASILLAS_SEMANA + i];
        if (o < 0) {
          libre = true;
          todasBloqueadas = false;
          continue;
        }
        if (Bloqueada(o)) continue;
        todasBloqueadas = false;
        if (primeraLibre < 0) primeraLibre = k;
        int32_t miembros = MiembrosAnillo(o);
        if (miembros < menor) {
          menor = miembros;
          elegida = k;
        }
      }
      if (todasBloqueadas) return COLISION_BLOQUEADA;
      if (!libre) {
        if (elegida < 0) elegida = primeraLibre;
        AnadirDesplazada(lista, oa[elegida * CASILLAS_SEMANA + i]);
      }
    } else if (m.Aula == INDETERMINADO && m.AulaElegida == NO_USADO && i == mp + span - 1) {
      if (!Real(ElegirSala(mi, mp, span, R))) return COLISION_SIN_AULA;
    }
  }

  // The teacher's daily maximum, counting what the listed rings would free.
  int32_t t2 = ProfPlanElegido(m);
  if (Real(t2) && m.Tipo != 'G') {
    const int32_t* op = OcupProf(t2);
    int32_t cuenta = HorasDiaProfesor(t2, diaAnillo);
    if (cuenta < 0) {
      cuenta = 0;
      for (int32_t c = diaAnillo * D; c < diaAnillo * D + D; ++c)
        if (op[c] >= 0 && Ses(op[c]).Tipo != 'G') ++cuenta;
    }
    int32_t max2 = Profesores[t2].MAXHDIA * 2;
    if (max2 < cuenta + span) {
      for (int32_t c = diaAnillo * D; c < diaAnillo * D + D; ++c) {
        int32_t o = op[c];
        if (o < 0 || Bloqueada(o) || Ses(o).Tipo == 'G') continue;
        ++liberado;
        AnadirDesplazada(lista, o);
      }
      if (max2 < cuenta + span - liberado) return COLISION_MAXIMO_DIARIO;
    }
  }
  return CuentaDesplazadas(lista);
}

namespace {

// Whether the evaluation of s's ring changes nothing but its list and work tables whatever it
// answers: no member would choose a room or record an incident, and a refusal would find no
// chosen room to clear. Then an answer known not to be 0 may be given at once.
bool SinEfectosFueraDeLaLista(int32_t s) {
  bool sin = true;
  RecorrerAnillo(s, [&](int32_t mi) {
    const TSesion& m = Ses(mi);
    if (!LineaReal(m)) return true;
    if ((m.Aula == INDETERMINADO && m.AulaElegida == NO_USADO) || (!GeneracionAvanzada && m.AulaElegida != NO_USADO) ||
        (m.Prof == INDETERMINADO && m.ProfElegido == NO_USADO))
      sin = false;
    return sin;
  });
  return sin;
}

// What the test of a ring in the way reads of a member with a line.
TSerieSinDesplazar::Miembro MiembroEnElCamino(const TSesion& m, int32_t u) {
  const int32_t g = GrupoDe(m), t = ProfDe(m);
  return {(m.Desfase + m.OrdenUnidad) * u, Tramo(m), Real(g) ? OcupGrupo(g) : nullptr, Real(t) ? OcupProf(t) : nullptr};
}

// Whether the member's group or teacher already has a session over its cells from the
// ring's position pos.
bool MiembroChoca(const TSerieSinDesplazar::Miembro& m, int32_t pos) {
  const int32_t mp = pos + m.desde, fin = mp + m.largo;
  if (mp < 0 || fin > CASILLAS_SEMANA) return false;
  for (const int32_t* o : {m.grupo, m.profesor})
    if (o)
      for (int32_t c = mp; c < fin; ++c)
        if (o[c] >= 0) return true;
  return false;
}

// Whether a member's group or teacher already has a session over the member's cells: the
// collision rule then lists that session's ring or refuses, so the answer cannot be 0.
bool ChoqueDirecto(int32_t s, int32_t pos) {
  const int32_t u = UnidadSesion();
  bool choque = false;
  RecorrerAnillo(s, [&](int32_t mi) {
    const TSesion& m = Ses(mi);
    if (LineaReal(m)) choque = MiembroChoca(MiembroEnElCamino(m, u), pos);
    return !choque;
  });
  return choque;
}

// Takes down what ChoqueDirecto reads of s's ring for the positions to come in the series.
void PrepararSerie(TSerieSinDesplazar& serie, int32_t s) {
  serie.anillo = s;
  serie.preparada = true;
  serie.n = 0;
  const int32_t u = UnidadSesion();
  RecorrerAnillo(s, [&](int32_t mi) {
    const TSesion& m = Ses(mi);
    if (!LineaReal(m)) return true;
    if (serie.n == TSerieSinDesplazar::kMiembros) {
      serie.n = -1;
      return false;
    }
    serie.miembros[serie.n++] = MiembroEnElCamino(m, u);
    return true;
  });
}

// ChoqueDirecto by what the series took down.
bool ChoqueDirectoEnSerie(const TSerieSinDesplazar& serie, int32_t s, int32_t pos) {
  if (serie.n < 0) return ChoqueDirecto(s, pos);
  for (int32_t i = 0; i < serie.n; ++i)
    if (MiembroChoca(serie.miembros[i], pos)) return true;
  return false;
}

int32_t EvaluarTrasBombear(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista,
                           int32_t& motivo, bool soloLibre, TSerieSinDesplazar* serie);

int32_t Evaluar(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista, int32_t& motivo,
                bool soloLibre, TSerieSinDesplazar* serie = nullptr) {
  motivo = MOTIVO_FUERA_DE_SEMANA;
  if (pos == -1) return EVALUACION_IMPOSIBLE;
  for (int i = 0; i < MAX_DESPLAZADAS; ++i) lista[i] = -1;
  // A position outside the week has no cells to judge: refused like -1 (after the list is
  // cleared, as for any refusal).
  if (pos < 0 || pos >= CasillasUsadas()) return EVALUACION_IMPOSIBLE;
  // Stop, Skip and the run's clock reach a search in progress here.
  Bombear();

  // Within a series, what the last evaluation did up to its refusal stands as it left it: the
  // pupils of the ring's teachers, and a ring that changes nothing outside its list. (The
  // rooms' table below is read only by what follows.)
  if (serie && serie->preparada && serie->anillo == s) {
    if (ChoqueDirectoEnSerie(*serie, s, pos)) {
      motivo = MOTIVO_DEMASIADAS;
      return EVALUACION_IMPOSIBLE;
    }
    serie->preparada = false;  // what follows may change the ring
  }
  return EvaluarTrasBombear(s, pos, P, A, C, R, lista, motivo, soloLibre, serie);
}

// The rest of the evaluation, apart so that the answers of a series above stay a short call
// (the search makes them by the hundred thousand).
[[gnu::noinline]] int32_t EvaluarTrasBombear(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R,
                                             int32_t* lista, int32_t& motivo, bool soloLibre,
                                             TSerieSinDesplazar* serie) {
  int32_t nAulas = NumAulasEvaluacion();
  profesoresDeAula.LimpiarTabla(AulaEvaluacion, nAulas, [](int32_t r) { AulaEvaluacion[r].Prof = NO_USADO; });

  if (RecorridoEnCurso == 1) {
    // Members that share a teacher and a block take the room a planned member brings (a ring
    // without open rooms has no member to take it).
    const bool sinAbiertas = AnilloSinAulaAbierta(s);
    RecorrerAnillo(s, [&](int32_t pi) {
      const TSesion& p = Ses(pi);
      if (!LineaReal(p) || !Real(p.Aula)) return true;
      int32_t t = ProfPlanElegido(p);
      if (!Real(t)) return true;
      if (p.Aula < nAulas) PonerProfesorDeAula(p.Aula, t);
      if (sinAbiertas) return true;
      RecorrerAnillo(s, [&](int32_t qi) {
        TSesion& q = Ses(qi);
        if (LineaReal(q) && q.Aula == INDETERMINADO && q.Desfase == p.Desfase &&
            ((Real(p.Prof) && q.Prof == p.Prof) || (Real(p.ProfElegido) && q.ProfElegido == p.ProfElegido)))
          q.AulaElegida = p.Aula;
        return true;
      });
      return true;
    });
    if (AlumnosProfEvaluacion) {
      const int32_t nProf = std::min(NumProfesores, TamPreparacion.AlumnosProfEvaluacion);
      alumnosDeProfesor.LimpiarTabla(AlumnosProfEvaluacion, nProf, [](int32_t t) { AlumnosProfEvaluacion[t] = 0; });
      RecorrerAnillo(s, [&](int32_t pi) {
        const TSesion& p = Ses(pi);
        if (!LineaReal(p)) return true;
        int32_t t = ProfPlanElegido(p);
        if (Real(t) && t < nProf) {
          AlumnosProfEvaluacion[t] += p.NumAlumnos;
          alumnosDeProfesor.lista.push_back(t);
        }
        return true;
      });
    }
  }

  // Where only a free position matters, a ring in the way ends the evaluation when nothing
  // else would change.
  const bool parar = soloLibre && SinEfectosFueraDeLaLista(s);
  if (parar && ChoqueDirecto(s, pos)) {
    motivo = MOTIVO_DEMASIADAS;
    if (serie) PrepararSerie(*serie, s);
    return EVALUACION_IMPOSIBLE;
  }
  motivo = 0;
  RecorrerAnillo(s, [&](int32_t mi) {
    TSesion& m = Ses(mi);
    if (!LineaReal(m)) return true;
    if (CompruebaAlternancia(&m, pos, A) < A) motivo = MOTIVO_ALTERNANCIA;
    else {
      int32_t c = ComprobarColisiones(mi, pos, lista, R);
      if (c == COLISION_EQUIVALENTE || c >= 10) motivo = c >= COLISION_EQUIVALENTE ? c : MOTIVO_DEMASIADAS;
      else if (parar && c > 0) motivo = MOTIVO_DEMASIADAS;
      else if (ComprobarPonderacion(mi, pos, P) == 0) motivo = MOTIVO_PONDERACION;
      else if (ComprobarContiguidad(mi, pos, C) == 0) motivo = MOTIVO_CONTIGUIDAD;
      else if (ComprobarPreferencias(mi, pos, R) == 0) motivo = MOTIVO_PREFERENCIAS;
      else if (ComprobarLimitesProfesor(-1, mi, pos, NivelProfesorActual) == 0) motivo = MOTIVO_LIMITES_PROFESOR;
    }
    return motivo == 0;
  });
  if (motivo != 0) {
    if (!GeneracionAvanzada)
      RecorrerAnillo(s, [&](int32_t mi) {
        if (LineaReal(Ses(mi))) Ses(mi).AulaElegida = NO_USADO;
        return true;
      });
    return EVALUACION_IMPOSIBLE;
  }
  return CuentaDesplazadas(lista);
}

}  // namespace

int32_t EvaluarPosicion(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista) {
  int32_t motivo;
  return Evaluar(s, pos, P, A, C, R, lista, motivo, false);
}

int32_t EvaluarPosicionConMotivo(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista,
                                 int32_t& motivo) {
  return Evaluar(s, pos, P, A, C, R, lista, motivo, false);
}

int32_t EvaluarPosicionSinDesplazar(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista) {
  int32_t motivo;
  return Evaluar(s, pos, P, A, C, R, lista, motivo, true);
}

int32_t EvaluarPosicionSinDesplazar(int32_t s, int32_t pos, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista,
                                    TSerieSinDesplazar& serie) {
  int32_t motivo;
  return Evaluar(s, pos, P, A, C, R, lista, motivo, true, &serie);
}

char* ResumenSesion(int32_t mi, char* texto) {
  const TSesion& m = Ses(mi);
  if (m.Linea == NO_USADO) return texto;
  std::memset(texto, ' ', 56);
  std::memset(texto + 56, 0, 4);
  auto poner = [&](int col, const char* s) {
    size_t n = std::strlen(s);
    if (col + n > 56) n = 56 - col;
    std::memcpy(texto + col, s, n);
  };
  if (m.Asig >= 0 && m.Asig < MaxNomAsig) poner(0, NomAsigs[m.Asig].ABREV);
  int32_t g = GrupoDe(m), t = ProfDe(m), r = AulaDe(m);
  if (Real(g) && g < MaxGrupos) poner(11, Grupos[g].ABREV);
  if (Real(t) && t < MaxProfesores) poner(22, Profesores[t].ABREV);
  if (Real(r) && r < MaxAulas) poner(33, Aulas[r].ABREV);
  // Numbers written by hand, not through printf: this runs for every ring the progress panel
  // shows.
  char numero[32];
  auto entero = [&numero](int32_t v, char* desde) {
    char* fin = std::to_chars(desde, numero + sizeof numero - 1, v).ptr;
    *fin = '\0';
    return fin;
  };
  int32_t span = Tramo(m);
  if (span > 0) {
    // Hours with one decimal (a span counts half hours).
    char* fin = entero(span / 2, numero);
    fin[0] = '.';
    fin[1] = static_cast<char>('0' + span % 2 * 5);
    fin[2] = '\0';
    poner(44, numero);
  }
  if (m.Tipo != 0) {
    char tipo[2] = {m.Tipo, 0};
    poner(50, tipo);
  }
  int32_t con = m.ConexionFlex != NO_USADO ? m.ConexionFlex : (m.Conexion != NO_USADO ? m.Conexion : -1);
  if (con >= 0) {
    entero(con, numero);
    poner(53, numero);
  }
  return texto;
}
