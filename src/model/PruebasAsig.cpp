#include "model/PruebasAsig.h"

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"

namespace {

AvisoFiltroLineas avisoFiltro;

bool Puesto(int32_t v) { return v != NO_USADO; }
bool Vacio(const char* t) { return t[0] == '\0'; }
bool EsMedia(char c) { return static_cast<unsigned char>(c) == MEDIA; }
bool Contiene(const char* t, char c) { return std::strchr(t, c) != nullptr; }
bool ContieneMedia(const char* t) {
  for (; *t; ++t)
    if (EsMedia(*t)) return true;
  return false;
}

// Sum of a sessions text read character by character: a digit gives twice its value, '½'
// one; with sinSignos the signs '.', '(' and ')' give nothing (every other character counts
// as its distance from '0', as the table's masks never let one in).
int TotalTexto(const char* t, bool sinSignos) {
  int total = 0;
  for (; *t; ++t) {
    const unsigned char c = static_cast<unsigned char>(*t);
    if (c == MEDIA) total += 1;
    else if (sinSignos && (c == '.' || c == '(' || c == ')')) continue;
    else total += 2 * (c - '0');
  }
  return total;
}

// Elements of a sessions text, signs included.
int NumElementos(const char* t) {
  int n = 0;
  while (n < 64 && ElementoSesiones(t, n) != 0) ++n;
  return n;
}

// Everything a line's tests ask about the other lines, gathered in one walk so that the
// pass stays linear in the number of lines.
struct IndiceLineas {
  std::unordered_map<std::string, int32_t> asignaturas;  // abbreviation -> first record
  std::unordered_set<std::string> grupos, profesores, aulas;
  std::unordered_map<std::string, std::vector<int32_t>> gruposPorAbrev;
  std::unordered_set<std::string> asigNivelCurso;  // of the teacher lines
  std::vector<int> sumaConex;      // element sum of SESICON per line
  std::vector<double> acumNivel;   // test 21: running sum per flexible connection and level
  // Lines with NCON and NCONFLEX set ("both set").
  std::map<std::tuple<int, int, int>, std::vector<int32_t>> ambosPorConNivel;  // (NCON, NCONFLEX, NIVELCON)
  std::unordered_set<int> flexDeAmbos;                  // their NCONFLEX
  std::map<std::pair<int, int>, int> ambosPorNconNivel;  // (NCON, NIVELCON) -> lines
  std::unordered_map<int, std::pair<int, int>> sumasPorNcon;  // NCON -> min, max element sum
  // Lines with NCON set.
  std::unordered_map<int, std::pair<int, int>> flexPorNcon;  // NCON -> min, max NCONFLEX
  std::unordered_set<int> nconSinFlex;  // NCON of lines without NCONFLEX
  std::unordered_set<int> nconUsados;
};

void Ampliar(std::unordered_map<int, std::pair<int, int>>& m, int clave, int valor) {
  auto [it, nuevo] = m.try_emplace(clave, valor, valor);
  if (!nuevo) {
    it->second.first = std::min(it->second.first, valor);
    it->second.second = std::max(it->second.second, valor);
  }
}

void ConstruirIndice(IndiceLineas& x) {
  for (int32_t i = NumNomAsig - 1; i >= 0; --i)
    if (!Vacio(NomAsigs[i].ABREV)) x.asignaturas[NomAsigs[i].ABREV] = i;
  for (int32_t i = 0; i < NumGrupos; ++i) {
    x.grupos.insert(Grupos[i].ABREV);
    if (Grupos[i].Numero != NO_USADO) x.gruposPorAbrev[Grupos[i].ABREV].push_back(i);
  }
  for (int32_t i = 0; i < NumProfesores; ++i) x.profesores.insert(Profesores[i].ABREV);
  for (int32_t i = 0; i < NumAulas; ++i) x.aulas.insert(Aulas[i].ABREV);
  for (int32_t i = 0; i < NumLineasAsigProf; ++i) {
    const TLineaAsigProf& p = LineasAsigProf[i];
    x.asigNivelCurso.insert(ClaveTextos(p.ASIG, p.NIVEL, p.CURSO));
  }

  const double unidad = UnidadSesion();
  std::map<std::pair<int, int>, double> acumulado;
  x.sumaConex.assign(NumLineasAsig, 0);
  x.acumNivel.assign(NumLineasAsig, 0.0);
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero == NO_USADO) continue;
    x.sumaConex[i] = SumaSesiones(l.SESICON);
    if (Puesto(l.NCONFLEX)) {
      double& s = acumulado[{l.NCONFLEX, l.NIVELCON}];
      s += x.sumaConex[i] / unidad;
      x.acumNivel[i] = s;
    }
    if (Puesto(l.NCON)) {
      Ampliar(x.flexPorNcon, l.NCON, l.NCONFLEX);
      x.nconUsados.insert(l.NCON);
      if (!Puesto(l.NCONFLEX)) x.nconSinFlex.insert(l.NCON);
    }
    if (Puesto(l.NCON) && Puesto(l.NCONFLEX)) {
      x.ambosPorConNivel[{l.NCON, l.NCONFLEX, l.NIVELCON}].push_back(i);
      x.flexDeAmbos.insert(l.NCONFLEX);
      ++x.ambosPorNconNivel[{l.NCON, l.NIVELCON}];
      Ampliar(x.sumasPorNcon, l.NCON, x.sumaConex[i]);
    }
  }
}

// A group, teacher or room text that names nothing: no exact abbreviation and no pattern
// match (the pattern search runs only when the exact one fails).
bool Desconocida(TEntidad* arr, int32_t& cuenta, const std::unordered_set<std::string>& exactas, const char* texto) {
  if (exactas.count(texto)) return false;
  CuentaBusqueda = &cuenta;
  return BuscaEntidad(arr, texto, -1) == NO_USADO;
}

// Connected sessions that the line's own sessions do not hold (lengths, and lengths with '½').
bool SesionesConexSinPareja(const TLineaAsig& l) {
  char a[32], b[32];
  // The fields as text: up to their first zero, whole when they hold none.
  auto copiar = [](char* destino, const auto& campo) {
    static_assert(sizeof campo < 32);
    const size_t n = strnlen(campo, sizeof campo);
    std::memcpy(destino, campo, n);
    destino[n] = '\0';
  };
  copiar(a, l.SESI);
  copiar(b, l.SESICON);
  const size_t la = std::strlen(a), lb = std::strlen(b);
  for (size_t k = 1; k < lb; ++k) {
    if (!EsMedia(b[k])) continue;
    for (size_t m = 1; m < la; ++m)
      if (EsMedia(a[m]) && a[m - 1] == b[k - 1]) {
        a[m - 1] = a[m] = b[k - 1] = b[k] = '*';
        break;
      }
  }
  for (size_t k = 0; k < lb; ++k) {
    const char c = b[k];
    if (c == '.' || c == '*' || EsMedia(c) || c == '(' || c == ')') continue;
    for (size_t m = 0; m < la; ++m)
      if (a[m] == c) {
        a[m] = b[k] = '*';
        break;
      }
  }
  for (size_t k = 0; k < lb; ++k)
    if (b[k] != '*' && b[k] != '.' && b[k] != '(' && b[k] != ')') return true;
  return false;
}

int SalasNoVacias(const TLineaAsig& l) {
  int n = 0;
  for (const auto& aula : l.AULA) n += !Vacio(aula);
  return n;
}

void Recortar(TLineaAsig& l) {
  RecortarDerecha(l.ASIG);
  RecortarDerecha(l.GRUP);
  RecortarDerecha(l.PROF);
  for (auto& aula : l.AULA) RecortarDerecha(aula);
  RecortarDerecha(l.SESI);
  RecortarDerecha(l.SESICON);
}

void ComprobarConIndice(int i, const IndiceLineas& x) {
  TLineaAsig& l = LineasAsig[i];
  if (l.Numero == NO_USADO) return;
  // Without the per-line working records the line has no known row: it is still an error.
  const int32_t r = LineasAux ? FilaMostrada(LineasAux[i].FilaTabla, false) : -1;
  Recortar(l);
  const int h = HorasAMedias(l.NHORAS);

  auto hallazgo = [&](const char* clave, const char* porDefecto, int32_t item, std::initializer_list<ArgFormato> args) {
    AnadirErrorRegistro(MensajeFormateado(clave, porDefecto, args), TABLA_ASIG, r, item);
  };
  auto simple = [&](const char* clave, const char* porDefecto, int32_t item) { hallazgo(clave, porDefecto, item, {r + 1}); };

  const bool ncon = Puesto(l.NCON), flex = Puesto(l.NCONFLEX), nivel = Puesto(l.NIVELCON);

  // Names.
  auto asig = x.asignaturas.find(l.ASIG);
  if (Vacio(l.ASIG) || asig == x.asignaturas.end()) simple("SErrAsigDesc", "Asignatura desconocida en l\xEDnea n\xBA %d", 0);
  if (!Vacio(l.ACTIV)) {
    auto activ = x.asignaturas.find(l.ACTIV);
    if (activ == x.asignaturas.end() || NomAsigs[activ->second].ACTIV == 0)
      simple("SErrActivDesc", "Actividad desconocida en l\xEDnea n\xBA %d", 0);
  }
  if (!Vacio(l.GRUP) && Desconocida(Grupos, NumGrupos, x.grupos, l.GRUP))
    simple("SErrGrupDesc", "Grupo desconocido en l\xEDnea n\xBA %d", 1);
  if (!Vacio(l.PROF) && Desconocida(Profesores, NumProfesores, x.profesores, l.PROF))
    simple("SErrProfDesc", "Profesor desconocido en l\xEDnea n\xBA %d", 2);
  if (Contiene(l.PROF, '*') && std::strlen(l.PROF) > 1)
    simple("SErrProfIndet", "Profesor indeterminado (prohibido 'P*' p.ej.) en l\xEDnea n\xBA %d", 2);
  if (std::strcmp(l.PROF, "*") == 0 && Vacio(l.GRUP))
    simple("SErrProfIndet2", "Profesor indeterminado y sin grupo en l\xEDnea n\xBA %d", 2);
  if (Contiene(l.GRUP, '*')) simple("SErrGrupIndet", "Grupo indeterminado (prohibido 'G*' p.ej.) en l\xEDnea n\xBA %d", 2);
  for (const auto& aula : l.AULA)
    if (!Vacio(aula) && Desconocida(Aulas, NumAulas, x.aulas, aula))
      simple("SErrAulaDesc", "Aula desconocida en l\xEDnea n\xBA %d", 3);

  // Hours and sessions.
  if (h < 1 || h > NumDias * HorasDia * 2) simple("SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d", 4);
  bool mediaSuelta = EsMedia(l.SESI[0]);
  for (size_t k = 1; l.SESI[k - 1] && l.SESI[k]; ++k) mediaSuelta |= EsMedia(l.SESI[k - 1]) && EsMedia(l.SESI[k]);
  if (mediaSuelta)
    AnadirErrorRegistro(TextoMensaje("SErrAntesDe", "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)"),
                        TABLA_ASIG, r, 4);
  if (TotalTexto(l.SESI, false) != h) simple("SErrTotSes", "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d", 5);
  if (NumElementos(l.SESI) >= 15) simple("SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d", 5);
  if (l.TIPO != '\0' && l.TIPO != ' ' && l.TIPO != 'G' && l.TIPO != 'B')
    simple("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d", 6);

  // Connection numbers.
  if (ncon && (l.NCON < 1 || l.NCON > 999))
    simple("SErrNConIncorr", "N\xBA de conexi\xF3n incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA %d", 8);
  if (flex && (l.NCONFLEX < 1 || l.NCONFLEX > 999))
    simple("SErrNConFlexIncorr", "N\xBA de conexi\xF3n flexible incorrecto (n\xBA con<1 o n\xBA con>999) en l\xEDnea n\xBA %d", 8);
  if (nivel && (l.NIVELCON < 0 || l.NIVELCON > 20))
    simple("SErrNivConIncorr", "Nivel de conexi\xF3n incorrecto (nivel<1 o nivel>5) en l\xEDnea n\xBA %d", 8);
  if (nivel && !flex) simple("SErrNivSinNconF", "Hay nivel de conexi\xF3n sin n\xBA de conexi\xF3n flexible en l\xEDnea n\xBA %d", 8);
  if (flex && !nivel) simple("SErrConFSinNiv", "N\xBA de conexi\xF3n flexible sin nivel en l\xEDnea n\xBA %d", 8);
  if (flex && nivel && Contiene(l.SESICON, '.'))
    simple("SErrNoPtosFlex", "No se puede poner puntos en conexi\xF3n flexible - l\xEDnea n\xBA %d", 8);

  // Flexible connections against the other lines.
  if (flex && l.NCONFLEX == l.NCON) {
    auto it = x.ambosPorConNivel.find({l.NCON, l.NCONFLEX, l.NIVELCON});
    if (it != x.ambosPorConNivel.end())
      for (int32_t j : it->second)
        if (j != i) {
          hallazgo("SErrIgualNivCon", "Igual nivel en la conexi\xF3n %d dentro de conexi\xF3n flexible %d en l\xEDnea n\xBA %d", 8,
                   {LineasAsig[j].NCON, LineasAsig[j].NCONFLEX, r + 1});
          break;
        }
  }
  if (flex && l.NCONFLEX >= 0 && l.NCONFLEX < MAX_CONEXIONES && x.acumNivel[i] > Conexiones[l.NCONFLEX].Columnas)
    hallazgo("SErrDemasHorasNiv", "Demasiadas horas en el nivel %d de la conexi\xF3n flexible %d en l\xEDnea n\xBA %d", 8,
             {l.NIVELCON, l.NCONFLEX, r + 1});
  if (flex && l.PROF[0] == '*')
    simple("SErrProfIndetConF", "Profesor indeterminado usado en conexi\xF3n flexible en l\xEDnea n\xBA %d", 8);
  if (flex) {
    bool comodin = false;
    for (const auto& aula : l.AULA) comodin |= Contiene(aula, '*');
    if (SalasNoVacias(l) >= 2 || comodin)
      simple("SErrAulaindetConF", "Aula indeterminada o alternativa usada en Conexi\xF3n Flexible en l\xEDnea n\xBA %d.", 8);
  }
  const char* dobleUso = "Conexi\xF3n %d usada como conexi\xF3n normal y como conexi\xF3n flexible en l\xEDnea n\xBA %d";
  if (flex && x.flexDeAmbos.count(l.NCON)) hallazgo("SErrNUsaConConF", dobleUso, 8, {l.NCON, r + 1});
  if (flex && ncon) {
    auto mismoNivel = x.ambosPorNconNivel.find({l.NCON, l.NIVELCON});
    if (mismoNivel != x.ambosPorNconNivel.end() && mismoNivel->second > 1)
      hallazgo("SErr2AsigNivelCon", "Dos asignaturas del mismo nivel conectadas en conexi\xF3n flexible %d en l\xEDnea n\xBA %d", 8,
               {l.NCONFLEX, r + 1});
    auto sumas = x.sumasPorNcon.find(l.NCON);
    if (sumas != x.sumasPorNcon.end() &&
        (sumas->second.first != x.sumaConex[i] || sumas->second.second != x.sumaConex[i]))
      simple("SErrAsigIgualNSes",
             "Dos asig. conectadas en conex. flexible deben tener el mismo n\xBA de sesiones. L\xEDnea n\xBA %d", 8);
  }
  const char* dentroFuera = "Conex. normal %d usada dentro y fuera de conex. flexible %d. L\xEDnea n\xBA %d";
  if (flex && ncon) {
    auto flexes = x.flexPorNcon.find(l.NCON);
    if (flexes != x.flexPorNcon.end() && (flexes->second.first != l.NCONFLEX || flexes->second.second != l.NCONFLEX))
      hallazgo("SErrNConFlexNoFlex", dentroFuera, 8, {l.NCON, l.NCONFLEX, r + 1});
  }
  if (flex && x.nconSinFlex.count(l.NCON)) hallazgo("SErrNConFlexNoFlex", dentroFuera, 8, {l.NCON, l.NCONFLEX, r + 1});
  if (flex && x.nconUsados.count(l.NCONFLEX)) hallazgo("SErrNUsaConConF", dobleUso, 8, {l.NCONFLEX, r + 1});

  // Connected sessions.
  if (Vacio(l.SESICON) && (ncon || flex))
    simple("SErrConexSinSes", "Hay n\xBA de conexi\xF3n y no hay sesiones conectadas en l\xEDnea n\xBA %d", 8);
  if (!Vacio(l.SESICON) && !ncon && !flex)
    simple("SErrSesSinConex", "Hay sesiones conectadas y no hay n\xBA de conexi\xF3n en l\xEDnea n\xBA %d", 8);
  if (std::strcmp(l.PROF, "*") == 0 && !Vacio(l.SESICON) && TotalTexto(l.SESICON, true) != h)
    simple("SErrTotSesDif", "Total de sesiones conectadas diferente de n\xBA de horas (y profesor *). L\xEDnea n\xBA %d", 5);
  if (SesionesConexSinPareja(l))
    simple("SErrSesConexIncorr", "Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA %d", 8);
  if (!Vacio(l.SESICON) && std::strspn(l.SESICON, ".") == std::strlen(l.SESICON))
    simple("SErrSesConexIncorr", "Sesiones de conexi\xF3n incorrectas en l\xEDnea n\xBA %d", 8);
  if (l.PROF[0] == '*') {
    auto grupos = x.gruposPorAbrev.find(l.GRUP);
    if (grupos != x.gruposPorAbrev.end())
      for (int32_t g : grupos->second)
        if (!x.asigNivelCurso.count(ClaveTextos(l.ASIG, Grupos[g].NIVEL, Grupos[g].CURSO)))
          simple("SErrProfNoDef", "Profesor '*' no definido en asig. de profesores en l\xEDnea n\xBA %d", 8);
  }

  // A line that uses half hours switches the data set to half-hour mode.
  if (ContieneMedia(l.NHORAS) || ContieneMedia(l.SESI) || ContieneMedia(l.SESICON)) MediasHoras = 1;

  const char* abre = std::strrchr(l.SESICON, '(');
  const char* cierra = std::strrchr(l.SESICON, ')');
  if (abre && !cierra) simple("SErrFaltParent", "Falta cierre de par\xE9ntesis en l\xEDnea n\xBA %d", 2);
  if (abre && cierra == abre + 1) simple("SErrParentVac", "Par\xE9ntesis vac\xEDo en l\xEDnea n\xBA %d", 2);
}

void RecontarLineas() {
  NumLineasAsig = 0;
  for (int32_t i = MaxLineasAsig - 1; i >= 0; --i)
    if (LineasAsig[i].Numero != NO_USADO) {
      NumLineasAsig = i + 1;
      break;
    }
}

}  // namespace

void InstalarAvisoFiltroLineas(AvisoFiltroLineas aviso) { avisoFiltro = std::move(aviso); }

void ComprobarLinea(int i) {
  if (i < 0 || i >= NumLineasAsig) return;
  Recortar(LineasAsig[i]);
  IndiceLineas x;
  ConstruirIndice(x);
  ComprobarConIndice(i, x);
}

void ComprobarAsig() {
  if (!ValidacionActiva) return;
  PasoComprobacion paso;
  const size_t previas = FilasErrores().size();
  // Findings lift a line filter and the grid shows every line, numbered anew; a line the
  // filter hid (one that left it when its group was changed) kept the number of an earlier
  // pass, which another line now shows. The pass then runs again over the lines as now shown,
  // so that each finding cites the row its line shows and the jump lands there.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    if (LineasAux)
      if (auto ids = IdsTabla(TABLA_ASIG)) {
        int32_t fila = 0;
        for (int32_t id : *ids)
          if (id >= 0 && id < MaxLineasAsig) LineasAux[id].FilaTabla = ++fila;
      }
    ErroresEnTablas = 0;
    AnadirCabecera("SErrAsig", "EN ASIGNATURAS", TABLA_ASIG);
    RecontarLineas();
    // Every line is trimmed before any is compared with the others.
    for (int32_t i = 0; i < NumLineasAsig; ++i)
      if (LineasAsig[i].Numero != NO_USADO) Recortar(LineasAsig[i]);
    IndiceLineas x;
    ConstruirIndice(x);
    for (int32_t i = 0; i < NumLineasAsig; ++i) ComprobarConIndice(i, x);
    if (!avisoFiltro || !avisoFiltro(ErroresEnTablas != 0, vuelta == 1) || vuelta == 1) return;
    RecortarErrores(previas);
  }
}
