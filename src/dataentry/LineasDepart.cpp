/*
 * Turns the department lines of LineasAsigDepart into assignment lines and shared-teacher lines,
 * and rebuilds department lines from assignment lines. CrearAsignaturasDepart runs ExaminarLinea
 * on each marked line of the department, which both reports findings and collects one work item
 * per group and teacher. Lines are written only when no finding was made and enough free slots
 * exist for every new assignment line and teacher line. ReconstruirLineasDepart goes the other
 * way, folding each chosen assignment line into a department line with the same subject, level,
 * course and sessions, or into a new one. Both work on the global line arrays and set
 * ModificacionDatos when they change anything.
 */
#include "dataentry/LineasDepart.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "dataentry/TablasDepart.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"

namespace {

constexpr char MEDIA_HORA = '\xBD';  // the half-hour sign of code page 1252

// Both bounds are checked because NumGrupos may exceed the array's capacity; a group whose Numero
// is NO_USADO is an empty slot.
bool GrupoEnUso(int32_t g) { return g >= 0 && g < NumGrupos && g < MaxGrupos && Grupos[g].Numero != NO_USADO; }
// INDETERMINADO and anything above it are not a real teacher.
bool ProfesorReal(int32_t p) { return p >= 0 && p < INDETERMINADO && p < MaxProfesores; }

// The codes of a groups text: split at the commas, blanks around each code dropped, empty
// codes left out.
std::vector<std::string> Codigos(const std::string& texto) {
  std::vector<std::string> r;
  size_t inicio = 0;
  // The loop visits the piece after the last comma too, so "A, B," gives "A", " B" and "" and
  // keeps ["A","B"]; an empty text gives one empty piece and no codes; inicio ends at size + 1.
  while (inicio <= texto.size()) {
    size_t coma = texto.find(',', inicio);
    if (coma == std::string::npos) coma = texto.size();
    std::string codigo = SinBlancos(texto.substr(inicio, coma - inicio));
    if (!codigo.empty()) r.push_back(codigo);
    inicio = coma + 1;
  }
  return r;
}

// A finding about department line `n` (its number as shown): a row of table "DEPART".
void Hallazgo(const std::string& formato, int32_t n, int32_t columna) {
  // The shown number n is one above its row in the DEPART table.
  AnadirErrorRegistro(FormatearTexto(formato, {n}), TABLA_DEPART, n - 1, columna);
}

// The half hours a sessions text adds up to, as the department lines count them: a '½'
// is one, any other character c is 2 x (c - '0').
int32_t MediasDeSesiones(const std::string& sesi) {
  int32_t total = 0;
  // For example "2½" is 2 x 2 + 1 = 5 half hours.
  for (char c : sesi) total += c == MEDIA_HORA ? 1 : 2 * (static_cast<unsigned char>(c) - '0');
  return total;
}

// A '½' with no number before it: first, or right after another '½'.
bool MediaSinNumero(const std::string& sesi) {
  // "½3" and "1½½" are both caught, the latter at its second '½'.
  for (size_t i = 0; i < sesi.size(); ++i)
    if (sesi[i] == MEDIA_HORA && (i == 0 || sesi[i - 1] == MEDIA_HORA)) return true;
  return false;
}

int32_t ElementosSesiones(const char* sesi) {
  // Counting stops at 64 elements, well past the limit of 14 checked later.
  int32_t n = 0;
  while (n < 64 && ElementoSesiones(sesi, n) != 0) ++n;
  return n;
}

// One assignment line to be made: a group of the department line with one of its teachers.
struct LineaTrabajo {
  int32_t slotDepart;
  int32_t grupo;
  int32_t profesor;  // INDETERMINADO: left open
  int hueco;         // its teacher's place in the department line, 0..9
};

// Only the first occurrence goes; an absent group leaves the list as it was.
void Quitar(std::vector<int32_t>& lista, int32_t g) {
  auto it = std::find(lista.begin(), lista.end(), g);
  if (it != lista.end()) lista.erase(it);
}

// Runs the checks of one department line and, when it passes, the lines it makes; false
// when it has a finding (every finding listed).
bool ExaminarLinea(int32_t slot, std::vector<LineaTrabajo>& trabajo) {
  const TLineaAsigDepart& l = LineasAsigDepart[slot];
  const int32_t n = NumeroLineaDepart(slot);
  const std::string nivel = LeerCadena(l.NIVEL), curso = LeerCadena(l.CURSO);
  // The earlier state is set aside so that HayErrores tells whether this line alone had a finding;
  // fin puts the earlier state back, ORed in.
  const int32_t antes = HayErrores;
  HayErrores = 0;
  auto fin = [&](bool bien) {
    HayErrores = HayErrores || antes;
    return bien;
  };

  // Without a known subject no further check of this line is run.
  if (l.IdxAsig == NO_USADO) {
    Hallazgo(Traduce("SErrAsigDepart", "Asignatura desconocida en l\xEDnea n\xBA %d"), n, 2);
    return fin(false);
  }
  int32_t delNivel = 0;
  std::vector<int32_t> delCurso;
  // Groups of the level and groups of the level and course are counted apart, so an unknown level
  // and an unknown course give different findings.
  for (int32_t g = 0; g < NumGrupos && g < MaxGrupos; ++g) {
    if (!GrupoEnUso(g) || LeerCadena(Grupos[g].NIVEL) != nivel) continue;
    ++delNivel;
    if (LeerCadena(Grupos[g].CURSO) == curso) delCurso.push_back(g);
  }
  if (delNivel == 0) {
    Hallazgo(Traduce("SErrNivelDepart", "Nivel desconocido en l\xEDnea n\xBA %d"), n, 1);
    return fin(false);
  }
  if (delCurso.empty()) {
    Hallazgo(Traduce("SErrCursoDepart", "Curso desconocido en l\xEDnea n\xBA %d"), n, 2);
    return fin(false);
  }

  const std::string errGrupos = Traduce("SErrNumGruposDepart", "N\xBA de grupos err\xF3neo en l\xEDnea n\xBA %d");
  const std::vector<int32_t> nombrados = GruposDeTexto(nivel, curso, LeerCadena(l.GRUPOS));
  const int32_t k = static_cast<int32_t>(nombrados.size());
  // When the line names its groups, their number must match NGRUPOS and a mismatch ends the
  // checks; when it names none, every group of the course counts. For example a course with groups
  // A, B and C, no names and NGRUPOS 2 gives a finding but the checks go on.
  const int32_t grupos = k > 0 ? k : static_cast<int32_t>(delCurso.size());
  if (l.NGRUPOS != grupos) {
    Hallazgo(errGrupos, n, 7);
    if (k > 0) return fin(false);
  }

  std::vector<int32_t> deProfesor[MAX_PROF_LINEA];
  int32_t suma = 0;
  // For each real teacher: its count adds to the sum, the groups it names must match its count
  // when it names any, and each named group must be one the line names.
  for (int t = 0; t < MAX_PROF_LINEA; ++t) {
    if (!ProfesorReal(l.IdxProf[t])) continue;
    suma += l.NGR[t];
    deProfesor[t] = GruposDeTexto(nivel, curso, LeerCadena(l.GR[t]));
    const int32_t c = static_cast<int32_t>(deProfesor[t].size());
    if (c > 0 && l.NGR[t] != c)
      Hallazgo(Traduce("SErrNumGruposProfDepart", "N\xBA de grupos err\xF3neo en un profesor en l\xEDnea n\xBA %d"), n,
               10);
    if (k > 0)
      for (int32_t g : deProfesor[t])
        if (std::find(nombrados.begin(), nombrados.end(), g) == nombrados.end())
          Hallazgo(Traduce("SErrGrupoNoExisteProfDepart", "Grupo no existe en un profesor en l\xEDnea n\xBA %d"), n, 9);
  }
  // For example three groups shared as 2 + 2 between two teachers gives this finding.
  if (suma != grupos)
    Hallazgo(Traduce("SErrSumaGruposProfDepart",
                     "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA %d"),
             n, 10);

  const int32_t medias = HorasAMedias(l.NHORAS);
  // The hours, in half hours, must lie between 1 and the week's half hours: 5 days of 6 hours
  // allow up to 60.
  if (medias < 1 || medias > NumDias * HorasDia * 2)
    Hallazgo(Traduce("SErrNHIncorr", "N\xBA de horas incorrecto en l\xEDnea n\xBA %d"), n, 5);
  const std::string sesi = LeerCadena(l.SESI);
  if (MediaSinNumero(sesi))
    AnadirErrorRegistro(Traduce("SErrAntesDe", "En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)"),
                        TABLA_DEPART, n - 1, 6);
  // The sessions must add up to those hours: "2½" gives 5 half hours, which must be what NHORAS
  // gives.
  if (MediasDeSesiones(sesi) != medias)
    Hallazgo(Traduce("SErrTotSes", "Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA %d"), n, 6);
  if (ElementosSesiones(l.SESI) > 14)
    Hallazgo(Traduce("SErrDemaSes", "Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA %d"), n, 6);
  if (l.TIPO != '\0' && l.TIPO != 'G' && l.TIPO != 'B')
    Hallazgo(Traduce("SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA %d"), n, 7);
  // After a finding on this or an earlier line the line is still checked but adds no work, since
  // nothing will be created.
  if (HayErrores || antes) return fin(!HayErrores);

  // The lines it makes: first each group named for a teacher, then each teacher's further
  // groups from those still available.
  std::vector<int32_t> disponibles = k > 0 ? nombrados : delCurso;
  std::vector<LineaTrabajo> propias;
  // A line whose teachers are shared leaves every group open; its teachers go to a teacher line
  // instead.
  auto profesor = [&l](int t) { return l.PROFINDET ? INDETERMINADO : l.IdxProf[t]; };
  // For example groups A, B and C, teacher 0 with NGR 2 naming B and teacher 1 with NGR 1: teacher
  // 0 gets B, then A from the front of the available groups, and teacher 1 gets C.
  for (int t = 0; t < MAX_PROF_LINEA; ++t)
    for (int32_t g : deProfesor[t]) {
      propias.push_back({slot, g, profesor(t), t});
      Quitar(disponibles, g);
    }
  bool faltan = false;
  for (int t = 0; t < MAX_PROF_LINEA; ++t) {
    if (!ProfesorReal(l.IdxProf[t])) continue;
    for (int32_t e = static_cast<int32_t>(deProfesor[t].size()); e < l.NGR[t]; ++e) {
      // Running out of groups means the counts ask for more groups than the line has.
      if (disponibles.empty()) {
        faltan = true;
        break;
      }
      propias.push_back({slot, disponibles.front(), profesor(t), t});
      disponibles.erase(disponibles.begin());
    }
  }
  // Each group once: a group named for two teachers would leave another without a line.
  std::set<int32_t> distintos;
  for (const LineaTrabajo& w : propias) distintos.insert(w.grupo);
  // A shortage and a repeated group both get the finding for a group given twice.
  if (faltan || distintos.size() != propias.size()) {
    Hallazgo(Traduce("SErrGrupoRepetidoDepart", "Un grupo se da a dos profesores en l\xEDnea n\xBA %d"), n, 9);
    return fin(false);
  }
  trabajo.insert(trabajo.end(), propias.begin(), propias.end());
  return fin(true);
}

// A slot is free when unused or when its subject is empty.
bool LineaLibre(const TLineaAsig& l) { return l.Numero == NO_USADO || l.ASIG[0] == '\0'; }

// The first line in use of that subject and group; NO_USADO when none.
int32_t LineaDe(int32_t asig, int32_t grupo) {
  for (int32_t i = 0; i < NumLineasAsig && i < MaxLineasAsig; ++i) {
    const TLineaAsig& l = *ObtenerLinea(i);
    if (!LineaLibre(l) && l.IdxAsig == asig && l.IdxGrupo == grupo) return i;
  }
  return NO_USADO;
}

// The first teacher line in use of that subject, level and course; NO_USADO when none.
int32_t LineaProfDe(const TLineaAsigDepart& d) {
  for (int32_t i = 0; i < NumLineasAsigProf && i < MaxLineasAsigProf; ++i) {
    const TLineaAsigProf& p = LineasAsigProf[i];
    if (p.Numero != NO_USADO && p.IdxAsig == d.IdxAsig && std::strcmp(p.NIVEL, d.NIVEL) == 0 &&
        std::strcmp(p.CURSO, d.CURSO) == 0)
      return i;
  }
  return NO_USADO;
}

// Free slots are counted over the whole capacity, not just up to NumLineasAsig, as the writing
// loops below also search the whole array.
int32_t Libres(bool asignaturas) {
  int32_t libres = 0;
  if (asignaturas) {
    for (int32_t i = 0; i < MaxLineasAsig; ++i) libres += LineaLibre(*ObtenerLinea(i));
  } else {
    for (int32_t i = 0; i < MaxLineasAsigProf; ++i) libres += LineasAsigProf[i].Numero == NO_USADO;
  }
  return libres;
}

// The department lines of `dep` that give their teachers to a teacher line, in slot order.
std::vector<int32_t> LineasConProfIndet(const std::string& dep) {
  std::vector<int32_t> r;
  for (int32_t s = 0; s < MaxLineasAsigDepart; ++s) {
    const TLineaAsigDepart& d = LineasAsigDepart[s];
    // Only marked lines of the department whose teachers are shared (PROFINDET) count.
    if (d.Numero != NO_USADO && d.MARCA && d.PROFINDET && LeerCadena(d.DEPART) == dep) r.push_back(s);
  }
  return r;
}

void PonerProfesores(TLineaAsigProf& p, const TLineaAsigDepart& d) {
  for (int t = 0; t < MAX_PROF_LINEA; ++t) {
    p.IdxProf[t] = d.IdxProf[t];
    std::memcpy(p.PR[t], d.PR[t], sizeof p.PR[t]);
    // The teacher line stores each count in a byte, so it is kept within 0..255.
    p.NGR[t] = static_cast<uint8_t>(std::clamp(d.NGR[t], 0, 255));
  }
}

}  // namespace

// Each code maps to the first group in use of that level and course with that code; unknown codes
// are dropped, so fewer groups than codes can come back, and a repeated code gives the same group
// twice.
std::vector<int32_t> GruposDeTexto(const std::string& nivel, const std::string& curso, const std::string& texto) {
  std::vector<int32_t> r;
  for (const std::string& codigo : Codigos(texto))
    for (int32_t g = 0; g < NumGrupos && g < MaxGrupos; ++g)
      if (GrupoEnUso(g) && LeerCadena(Grupos[g].NIVEL) == nivel && LeerCadena(Grupos[g].CURSO) == curso &&
          LeerCadena(Grupos[g].GRUPO) == codigo) {
        r.push_back(g);
        break;
      }
  return r;
}

ResultadoCrearDepart CrearAsignaturasDepart(const std::string& departamento) {
  ResultadoCrearDepart r;
  std::vector<LineaTrabajo> trabajo;
  HayErrores = 0;
  // A heading entry with no row or column opens the department's findings.
  AnadirError(Traduce("SErrDepart", "EN DEPARTAMENTOS").c_str(), TABLA_DEPART, -1, -1);
  {
    PasoComprobacion paso;
    for (int32_t s = 0; s < MaxLineasAsigDepart; ++s) {
      const TLineaAsigDepart& d = LineasAsigDepart[s];
      if (d.Numero != NO_USADO && d.MARCA && LeerCadena(d.DEPART) == departamento) ExaminarLinea(s, trabajo);
    }
  }

  // Every line made needs a slot: short of slots, nothing is made and the list says why.
  if (!HayErrores) {
    std::set<std::pair<int32_t, int32_t>> nuevas;
    for (const LineaTrabajo& w : trabajo) {
      const int32_t asig = LineasAsigDepart[w.slotDepart].IdxAsig;
      if (LineaDe(asig, w.grupo) == NO_USADO) nuevas.insert({asig, w.grupo});
    }
    const int32_t libres = Libres(true);
    if (static_cast<int32_t>(nuevas.size()) > libres)
      AnadirErrorRegistro(FormatearTexto(Traduce("SErrSinLineasDepart",
                                                 "No caben las asignaturas: hacen falta %d l\xEDneas y quedan %d libres"),
                                         {static_cast<int32_t>(nuevas.size()), libres}),
                          TABLA_DEPART, -1, -1);
    std::set<std::tuple<int32_t, std::string, std::string>> nuevasProf;
    for (int32_t s : LineasConProfIndet(departamento)) {
      const TLineaAsigDepart& d = LineasAsigDepart[s];
      if (LineaProfDe(d) == NO_USADO) nuevasProf.insert({d.IdxAsig, LeerCadena(d.NIVEL), LeerCadena(d.CURSO)});
    }
    const int32_t libresProf = Libres(false);
    // Each shared-teacher line with no teacher line for its subject, level and course needs a free
    // teacher-line slot.
    if (static_cast<int32_t>(nuevasProf.size()) > libresProf)
      AnadirErrorRegistro(
          FormatearTexto(Traduce("SErrSinLineasProfDepart",
                                 "No caben los profesores compartidos: hacen falta %d l\xEDneas Pr/Gr/As y quedan %d libres"),
                         {static_cast<int32_t>(nuevasProf.size()), libresProf}),
          TABLA_DEPART, -1, -1);
  }
  // Any finding, from a line or from a shortage of slots, stops before anything is written.
  if (HayErrores) {
    AnadirError(Traduce("SHayErrorDepart", "Hay errores. No se han creado las asignaturas.").c_str(), TABLA_DEPART, -1,
                -1);
    r.Errores = true;
    return r;
  }

  for (const LineaTrabajo& w : trabajo) {
    const TLineaAsigDepart& d = LineasAsigDepart[w.slotDepart];
    const bool abierto = w.profesor == INDETERMINADO;
    const std::string prof = abierto ? "*" : LeerCadena(d.PR[w.hueco]);
    const int32_t existente = LineaDe(d.IdxAsig, w.grupo);
    // An existing line for the subject and group keeps everything but its teacher, which is
    // replaced.
    if (existente != NO_USADO) {
      TLineaAsig& l = *ObtenerLinea(existente);
      l.IdxProf = w.profesor;
      PonerCadena(l.PROF, prof);
      ++r.LineasCambiadas;
      continue;
    }
    int32_t slot = 0;
    while (slot < MaxLineasAsig && !LineaLibre(*ObtenerLinea(slot))) ++slot;
    TLineaAsig& l = *ObtenerLinea(slot);  // counted above: there is one
    VaciarLineaAsig(l);
    // A new line starts with every cell of its grid free.
    std::memset(l.Cuadro, MARCA_LIBRE, sizeof l.Cuadro);
    l.Numero = slot;
    std::memcpy(l.ASIG, d.ASIG, sizeof l.ASIG);
    l.IdxAsig = d.IdxAsig;
    PonerCadena(l.GRUP, LeerCadena(Grupos[w.grupo].ABREV));
    l.IdxGrupo = w.grupo;
    PonerCadena(l.PROF, prof);
    l.IdxProf = w.profesor;
    l.TIPO = d.TIPO;
    std::memcpy(l.NHORAS, d.NHORAS, sizeof l.NHORAS);
    std::memcpy(l.SESI, d.SESI, sizeof l.SESI);
    // NumLineasAsig grows to take in a slot past its end.
    NumLineasAsig = std::max(NumLineasAsig, slot + 1);
    ++r.LineasNuevas;
  }

  // Each shared-teacher line reuses the teacher line of its subject, level and course or takes the
  // first free slot, and in both cases its teachers are replaced by the department line's.
  for (int32_t s : LineasConProfIndet(departamento)) {
    const TLineaAsigDepart& d = LineasAsigDepart[s];
    int32_t i = LineaProfDe(d);
    if (i == NO_USADO) {
      i = 0;
      while (i < MaxLineasAsigProf && LineasAsigProf[i].Numero != NO_USADO) ++i;
      TLineaAsigProf& p = LineasAsigProf[i];  // counted above: there is one
      VaciarLineaAsigProf(p);
      p.Numero = i;
      p.IdxAsig = d.IdxAsig;
      std::memcpy(p.ASIG, d.ASIG, sizeof p.ASIG);
      std::memcpy(p.NIVEL, d.NIVEL, sizeof p.NIVEL);
      std::memcpy(p.CURSO, d.CURSO, sizeof p.CURSO);
      NumLineasAsigProf = std::max(NumLineasAsigProf, i + 1);
    }
    PonerProfesores(LineasAsigProf[i], d);
    ++r.LineasProf;
  }
  // Keys are marked pending and the data modified only when something was written.
  if (r.LineasNuevas || r.LineasCambiadas || r.LineasProf) {
    ClavesPendientes = 1;
    ModificacionDatos = 1;
  }
  return r;
}

// ------------------------------------------------------------------------------ rebuild

namespace {

// A code counts only when it equals a whole trimmed code of the text.
bool TieneCodigo(const std::string& texto, const std::string& codigo) {
  const std::vector<std::string> codigos = Codigos(texto);
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

std::string Anadido(const std::string& texto, const std::string& codigo) {
  // "" with "B" gives "B"; "A" with "B" gives "A,B".
  return texto.empty() ? codigo : texto + "," + codigo;
}

}  // namespace

// With an empty nombre, the lines taken are those whose real teacher belongs to department
// `mostrado`; otherwise only the lines whose Numero is in `elegidas`, filed under `nombre`.
ResultadoReconstruir ReconstruirLineasDepart(const std::string& nombre, const std::string& mostrado,
                                             const std::vector<int32_t>& elegidas) {
  ResultadoReconstruir r;
  const std::set<int32_t> lista(elegidas.begin(), elegidas.end());
  for (int32_t i = 0; i < NumLineasAsig && i < MaxLineasAsig; ++i) {
    const TLineaAsig& a = *ObtenerLinea(i);
    // Free lines, lines with a subject out of range and lines with a group not in use are passed
    // over.
    if (LineaLibre(a) || a.IdxAsig < 0 || a.IdxAsig >= MaxNomAsig || !GrupoEnUso(a.IdxGrupo)) continue;
    std::string departamento = nombre;
    if (nombre.empty()) {
      if (!ProfesorReal(a.IdxProf) || LeerCadena(Profesores[a.IdxProf].DEPART) != mostrado) continue;
      departamento = LeerCadena(Profesores[a.IdxProf].DEPART);
    } else if (!lista.count(a.Numero)) {
      continue;
    }
    const TEntidad& grupo = Grupos[a.IdxGrupo];
    const std::string g = LeerCadena(grupo.GRUPO);
    const int32_t medias = HorasAMedias(a.NHORAS);
    int32_t hallada = NO_USADO, libre = NO_USADO;
    // The match takes subject, level, course and sessions, the level and course coming from the
    // line's group; the first free slot is remembered along the way in case none matches.
    for (int32_t s = 0; s < MaxLineasAsigDepart && hallada == NO_USADO; ++s) {
      const TLineaAsigDepart& d = LineasAsigDepart[s];
      if (d.Numero == NO_USADO) {
        if (libre == NO_USADO) libre = s;
        continue;
      }
      if (std::strcmp(d.ASIG, a.ASIG) == 0 && std::strcmp(d.NIVEL, grupo.NIVEL) == 0 &&
          std::strcmp(d.CURSO, grupo.CURSO) == 0 && std::strcmp(d.SESI, a.SESI) == 0)
        hallada = s;
    }
    const std::string asig = LeerCadena(a.ASIG), grup = LeerCadena(a.GRUP), prof = LeerCadena(a.PROF);
    // A new department line starts with this one group and the line's teacher in place 0; THORAS
    // is whole hours, so 5 half hours give 2.
    if (hallada == NO_USADO) {
      if (libre == NO_USADO) {
        r.Avisos.push_back(FormatearTexto(
            Traduce("SDepartSinSitio", "No queda sitio para otra l\xEDnea de departamento: %s del grupo %s no se ha recogido."),
            {asig, grup}));
        continue;
      }
      TLineaAsigDepart& d = LineasAsigDepart[libre];
      VaciarLineaAsigDepart(d);
      d.Numero = libre;
      PonerNumeroLineaDepart(libre, libre);
      PonerCadena(d.DEPART, departamento);
      std::memcpy(d.ASIG, a.ASIG, sizeof d.ASIG);
      d.IdxAsig = a.IdxAsig;
      std::memcpy(d.NIVEL, grupo.NIVEL, sizeof d.NIVEL);
      std::memcpy(d.CURSO, grupo.CURSO, sizeof d.CURSO);
      std::memcpy(d.NHORAS, a.NHORAS, sizeof d.NHORAS);
      std::memcpy(d.SESI, a.SESI, sizeof d.SESI);
      d.TIPO = a.TIPO;
      d.NGRUPOS = 1;
      d.THORAS = medias / 2;
      PonerCadena(d.GRUPOS, g);
      PonerCadena(d.PR[0], prof);
      d.IdxProf[0] = a.IdxProf;
      d.NGR[0] = 1;
      PonerCadena(d.GR[0], g);
      ++r.LineasNuevas;
      continue;
    }
    TLineaAsigDepart& d = LineasAsigDepart[hallada];
    // A group the department line already names leaves it unchanged.
    if (TieneCodigo(LeerCadena(d.GRUPOS), g)) continue;
    const std::string grupos = Anadido(LeerCadena(d.GRUPOS), g);
    // The line's teacher in the department line (a teacher that names no record by its
    // text), else the first place with no teacher at all.
    int t = 0;
    // A teacher with no record (NO_USADO) is matched by its text as well.
    while (t < MAX_PROF_LINEA && !(d.IdxProf[t] == a.IdxProf && (a.IdxProf != NO_USADO || LeerCadena(d.PR[t]) == prof)))
      ++t;
    const bool nuevo = t == MAX_PROF_LINEA;
    if (nuevo) {
      t = 0;
      while (t < MAX_PROF_LINEA && (d.IdxProf[t] != NO_USADO || d.PR[t][0] != '\0')) ++t;
    }
    // A new teacher's group list is just this group.
    const std::string delProfesor = t < MAX_PROF_LINEA ? Anadido(nuevo ? "" : LeerCadena(d.GR[t]), g) : "";
    // A list that would not fit its field takes nothing: a group counted but not named would
    // fail the checks of the next creation with no sign of why.
    if (grupos.size() >= sizeof d.GRUPOS || delProfesor.size() >= sizeof d.GR[0]) {
      r.Avisos.push_back(FormatearTexto(
          Traduce("SDepartGruposLlenos",
                  "La l\xEDnea de departamento de %s (%s %s) no admite m\xE1s grupos: el grupo %s no se ha recogido."),
          {asig, LeerCadena(d.NIVEL), LeerCadena(d.CURSO), grup}));
      continue;
    }
    // The group is counted on the line even when no teacher place is left, as the warning below
    // says.
    PonerCadena(d.GRUPOS, grupos);
    ++d.NGRUPOS;
    d.THORAS += medias / 2;
    ++r.LineasCompletadas;
    if (t == MAX_PROF_LINEA) {
      r.Avisos.push_back(FormatearTexto(
          Traduce("SDepartProfesLlenos",
                  "La l\xEDnea de departamento de %s (%s %s) ya tiene diez profesores: %s no se ha recogido como profesor del grupo %s."),
          {asig, LeerCadena(d.NIVEL), LeerCadena(d.CURSO), prof, grup}));
      continue;
    }
    if (nuevo) {
      PonerCadena(d.PR[t], prof);
      d.IdxProf[t] = a.IdxProf;
      d.NGR[t] = 0;
    }
    PonerCadena(d.GR[t], delProfesor);
    ++d.NGR[t];
  }
  // The count becomes one past the highest slot in use, so slots freed at the end are dropped from
  // it.
  NumLineasAsigDepart = 0;
  for (int32_t s = 0; s < MaxLineasAsigDepart; ++s)
    if (LineasAsigDepart[s].Numero != NO_USADO) NumLineasAsigDepart = s + 1;
  if (r.LineasNuevas || r.LineasCompletadas) ModificacionDatos = 1;
  return r;
}
