/*
 * Checks the teacher lines against subject names, teachers and group levels and courses, and
 * against the assignment lines whose teacher is '*'. ConstruirIndice gathers those facts once;
 * ComprobarEntrada then checks one entry and, at the last index, hands over to
 * ComprobarColumnasYSumas, which checks every entry's teacher columns and compares its group sum
 * with the open-teacher lines counted for it. ComprobarAsigProf numbers the rows, writes the
 * header and trims every entry before the index is built, so keys compare trimmed text.
 * CompletarAsigProf adds missing entries in free records and recounts them.
 */
#include "model/PruebasAsigProf.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"

namespace {

// Called at the end of ComprobarAsigProf, only when one has been installed.
AvisoPaginaAsigProf avisoPagina;

// What the entries' tests ask about groups, subjects and open-teacher lines, gathered once.
struct IndiceAsigProf {
  std::unordered_set<std::string> asignaturas;
  std::unordered_set<std::string> profesores;
  std::unordered_set<std::string> nivelesCursos;  // of the groups
  // Open-teacher lines by subject, level and course of their first group: per connection, lines.
  std::unordered_map<std::string, std::map<int, int>> demanda;
  // Indexed by entry; each open-teacher line adds one to a single entry: the first matching entry
  // found for its groups, tried in group order.
  std::vector<int> puestos;  // open-teacher lines counted for each entry
};

void ConstruirIndice(IndiceAsigProf& x) {
  for (int32_t i = 0; i < NumNomAsig; ++i)
    if (NomAsigs[i].ABREV[0]) x.asignaturas.insert(NomAsigs[i].ABREV);
  for (int32_t i = 0; i < NumProfesores; ++i) x.profesores.insert(Profesores[i].ABREV);
  std::unordered_map<std::string, std::vector<int32_t>> gruposPorAbrev;
  for (int32_t g = 0; g < NumGrupos; ++g) {
    const TEntidad& e = Grupos[g];
    if (e.Numero == NO_USADO) continue;
    x.nivelesCursos.insert(ClaveTextos(e.NIVEL, e.CURSO));
    gruposPorAbrev[e.ABREV].push_back(g);
  }
  std::unordered_map<std::string, int32_t> primeraEntrada;
  // Walking backwards leaves the lowest index for a repeated key: with entries 2 and 5 sharing a
  // key, 2 is kept.
  for (int32_t j = NumLineasAsigProf - 1; j >= 0; --j) {
    const TLineaAsigProf& p = LineasAsigProf[j];
    if (p.Numero != NO_USADO) primeraEntrada[ClaveTextos(p.ASIG, p.NIVEL, p.CURSO)] = j;
  }
  x.puestos.assign(NumLineasAsigProf, 0);
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero == NO_USADO || l.PROF[0] != '*') continue;
    auto grupos = gruposPorAbrev.find(l.GRUP);
    // A line whose group text names no in-use group is counted nowhere.
    if (grupos == gruposPorAbrev.end()) continue;
    const TEntidad& primero = Grupos[grupos->second.front()];
    // Only lines with a connection number add demand: three such lines with NCON 7 for one key
    // give 3 under connection 7.
    if (l.NCON != NO_USADO) ++x.demanda[ClaveTextos(l.ASIG, primero.NIVEL, primero.CURSO)][l.NCON];
    for (int32_t g : grupos->second) {
      auto entrada = primeraEntrada.find(ClaveTextos(l.ASIG, Grupos[g].NIVEL, Grupos[g].CURSO));
      if (entrada != primeraEntrada.end()) {
        ++x.puestos[entrada->second];
        // A line counts toward one entry only.
        break;
      }
    }
  }
}

int ProfesoresDeLinea(const TLineaAsigProf& p) {
  int n = 0;
  for (const auto& pr : p.PR) n += pr[0] != '\0';
  return n;
}

int GruposDados(const TLineaAsigProf& p) {
  int n = 0;
  // Each byte is read as signed, so a value from 128 to 255 lowers the sum.
  for (uint8_t g : p.NGR) n += static_cast<int8_t>(g);
  return n;
}

void ComprobarColumnasYSumas(const IndiceAsigProf& x) {
  for (int32_t j = 0; j < NumLineasAsigProf; ++j) {
    TLineaAsigProf& p = LineasAsigProf[j];
    if (p.Numero == NO_USADO) continue;
    const int32_t r = FilaMostrada(LineaAsigProf[j], false);
    for (int k = 0; k < MAX_PROF_LINEA; ++k) {
      // Columns without a positive group count are skipped, whatever teacher they hold.
      if (static_cast<int8_t>(p.NGR[k]) <= 0) continue;
      RecortarDerecha(p.PR[k]);
      if (p.PR[k][0] == '\0') {
        AnadirErrorRegistro(MensajeFormateado("SErrSinProfCol", "Sin profesor en columna %d, l\xEDnea %d.", {k + 1, r + 1}),
                            TABLA_ASIGPROF, r, 0);
      } else if (!x.profesores.count(p.PR[k])) {
        // The exact set is tried first; the pattern search runs only when it fails and needs
        // CuentaBusqueda pointing at the teacher count.
        CuentaBusqueda = &NumProfesores;
        if (BuscaEntidad(Profesores, p.PR[k], -1) == NO_USADO)
          AnadirErrorRegistro(
              MensajeFormateado("SErrProfDescCol", "Profesor desconocido en columna %d l\xEDnea %d.", {k + 1, r + 1}),
              TABLA_ASIGPROF, r, 1);
      }
    }
    const int dados = GruposDados(p);
    // If an entry gives 2 and 1 groups (3) while 4 open-teacher lines were counted for it, this is
    // a finding.
    if (x.puestos[j] != dados)
      AnadirErrorRegistro(
          MensajeFormateado("SErrSimGrupIncorr", "Suma de grupos en l\xEDnea %d incorrecto (puestos: %d; en asignaturas:%d)",
                            {r + 1, dados, x.puestos[j]}),
          TABLA_ASIGPROF, r, 0);
  }
}

void Recortar(TLineaAsigProf& p) {
  RecortarDerecha(p.ASIG);
  RecortarDerecha(p.NIVEL);
  RecortarDerecha(p.CURSO);
}

void ComprobarEntrada(int i, const IndiceAsigProf& x) {
  TLineaAsigProf& p = LineasAsigProf[i];
  const int32_t r = FilaMostrada(LineaAsigProf[i], false);
  if (p.Numero != NO_USADO) {
    Recortar(p);
    auto hallazgo = [&](const char* clave, const char* porDefecto, int32_t item) {
      AnadirErrorRegistro(MensajeFormateado(clave, porDefecto, {r + 1}), TABLA_ASIGPROF, r, item);
    };
    if (!p.ASIG[0]) hallazgo("SErrSinAsig", "Sin asignatura en l\xEDnea n\xBA %d", 0);
    if (!p.NIVEL[0]) hallazgo("SErrSinNivel", "Sin nivel en l\xEDnea n\xBA %d", 1);
    if (!p.CURSO[0]) hallazgo("SErrSinCurso", "Sin curso en l\xEDnea n\xBA %d", 2);
    if (p.ASIG[0] && !x.asignaturas.count(p.ASIG)) hallazgo("SErrNoExistAsig", "No existe asignatura de l\xEDnea n\xBA %d", 0);
    if (!x.nivelesCursos.count(ClaveTextos(p.NIVEL, p.CURSO)))
      hallazgo("SErrNoExistNivCur", "No existe Nivel/Curso de l\xEDnea n\xBA %d", 1);
    if (GruposDados(p) < 1) hallazgo("SErrSinNGrup", "No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA %d", 0);
    const int profes = ProfesoresDeLinea(p);
    if (profes < 1) hallazgo("SErrSinProf", "No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA %d", 0);
    auto demanda = x.demanda.find(ClaveTextos(p.ASIG, p.NIVEL, p.CURSO));
    if (demanda != x.demanda.end())
      for (const auto& [conexion, lineas] : demanda->second)
        if (lineas > profes) {
          // The connection number is appended to the text, which is formatted afterwards.
          const std::string texto = TextoMensaje("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3n") +
                                    " " + std::to_string(conexion) + ".";
          AnadirErrorRegistro(FormatearTexto(texto, {r + 1}), TABLA_ASIGPROF, r, 0);
        }
  }
  // The column and sum checks run with the last entry, whether or not it is in use.
  if (i == NumLineasAsigProf - 1) ComprobarColumnasYSumas(x);
}

}  // namespace

void InstalarAvisoPaginaAsigProf(AvisoPaginaAsigProf aviso) { avisoPagina = std::move(aviso); }

void ComprobarLineaAsigProf(int i) {
  if (i < 0 || i >= NumLineasAsigProf) return;
  // The index is rebuilt over all tables for each single-entry check.
  Recortar(LineasAsigProf[i]);
  IndiceAsigProf x;
  ConstruirIndice(x);
  ComprobarEntrada(i, x);
}

void ComprobarAsigProf() {
  if (!ProfIndet || !ValidacionActiva) return;
  PasoComprobacion paso;
  // Rows are numbered before any finding cites them.
  if (auto ids = IdsTabla(TABLA_ASIGPROF)) NumerarFilas(*ids, MaxLineasAsigProf, LineaAsigProf, std::size(LineaAsigProf));
  AnadirCabecera("SErrAsigProf", "EN ASIGNATURAS DE PROFESORES", TABLA_ASIGPROF);
  for (int32_t i = 0; i < NumLineasAsigProf; ++i)
    if (LineasAsigProf[i].Numero != NO_USADO) Recortar(LineasAsigProf[i]);
  IndiceAsigProf x;
  ConstruirIndice(x);
  // Unused entries are visited too, so the last index still triggers the column and sum checks.
  for (int32_t i = 0; i < NumLineasAsigProf; ++i) ComprobarEntrada(i, x);
  if (avisoPagina) avisoPagina();
}

void CompletarAsigProf() {
  std::unordered_set<std::string> existentes;
  for (int32_t j = 0; j < NumLineasAsigProf; ++j) {
    const TLineaAsigProf& p = LineasAsigProf[j];
    // The key is the subject index with level and course, split by a separator byte.
    if (p.Numero != NO_USADO) existentes.insert(std::to_string(p.IdxAsig) + '\x01' + ClaveTextos(p.NIVEL, p.CURSO));
  }
  int32_t libre = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    // Lines without a real group index within the group array are left out.
    if (l.Numero == NO_USADO || l.PROF[0] != '*' || !EsIndiceReal(l.IdxGrupo) || l.IdxGrupo >= MaxGrupos) continue;
    const TEntidad& g = Grupos[l.IdxGrupo];
    // A failed insert means an entry exists or was added earlier in this pass, so no combination
    // gets two.
    if (!existentes.insert(std::to_string(l.IdxAsig) + '\x01' + ClaveTextos(g.NIVEL, g.CURSO)).second) continue;
    while (libre < MaxLineasAsigProf && LineasAsigProf[libre].Numero != NO_USADO) ++libre;
    if (libre >= MaxLineasAsigProf) break;
    TLineaAsigProf& p = LineasAsigProf[libre];
    // The record starts zeroed; teacher indexes are then marked unused.
    std::memset(&p, 0, sizeof p);
    p.Numero = libre;
    p.IdxAsig = l.IdxAsig;
    for (int32_t& prof : p.IdxProf) prof = NO_USADO;
    // Texts longer than the field are cut to fit.
    std::snprintf(p.ASIG, sizeof p.ASIG, "%s", l.ASIG);
    std::snprintf(p.NIVEL, sizeof p.NIVEL, "%s", g.NIVEL);
    std::snprintf(p.CURSO, sizeof p.CURSO, "%s", g.CURSO);
  }
  // The count becomes the highest used index plus one, so unused records below it stay counted.
  NumLineasAsigProf = 0;
  for (int32_t j = MaxLineasAsigProf - 1; j >= 0; --j)
    if (LineasAsigProf[j].Numero != NO_USADO) {
      NumLineasAsigProf = j + 1;
      break;
    }
}
