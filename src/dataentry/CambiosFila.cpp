/*
 * Carries an edited record's new abbreviation into the model's line arrays, and builds the lines
 * view's filters and a teacher's summary. Each LlevarAbrev* reads the new text from the record
 * itself, so it must run after the record holds it. It walks the used entries of the arrays that
 * can name such a record and reports, per array, whether any text changed. ReescribirCambiados
 * then rewrites only those tables and resolves the keys once. The filter builders start from an
 * empty Filtro and join terms with && and ||.
 */
#include "dataentry/CambiosFila.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Recuentos.h"
#include "shell/Modulo.h"

namespace {

using Texto = char[11];  // every abbreviation field of the line records

// A text names record `id` when its reference is `id`, or when it reads `anterior` and its
// reference is no record at all (left unresolved, or the open value of several rooms).
bool Nombra(int32_t referencia, const char* texto, int32_t id, const std::string& anterior) {
  // A matching reference is enough whatever the text says; Llevar then decides whether anything is
  // written.
  if (referencia == id) return true;
  const bool sinRegistro = referencia == NO_USADO || referencia == INDETERMINADO;
  // An empty `anterior` matches no text, so only references to `id` are carried; e.g. reference
  // NO_USADO, text "MAT" and anterior "MAT" is carried.
  return sinRegistro && !anterior.empty() && anterior == texto;
}

// Puts `nueva` into the text; true when it changed.
bool Llevar(Texto& texto, const std::string& nueva) {
  // An unchanged text is not written and does not mark its array for rewriting.
  if (LeerCadena(texto) == nueva) return false;
  PonerCadena(texto, nueva);
  return true;
}

// One text with its reference, carried when it names the record (the keys are resolved
// again after the tables are rewritten).
bool LlevarReferido(Texto& texto, int32_t referencia, int32_t id, const std::string& anterior,
                    const std::string& nueva) {
  // Llevar runs only for a text that names the record, so no other text is touched.
  return Nombra(referencia, texto, id, anterior) && Llevar(texto, nueva);
}

template <class Linea, class F>
bool EnCadaLinea(Linea* lineas, int32_t cuenta, int32_t capacidad, F&& llevar) {
  // At most `capacidad` entries are read even when `cuenta` is larger, and slots whose Numero is
  // NO_USADO are skipped.
  bool cambio = false;
  for (int i = 0; i < cuenta && i < capacidad; ++i)
    if (lineas[i].Numero != NO_USADO) cambio |= llevar(lineas[i]);
  return cambio;
}

// The ten teachers of a teacher line or a department line.
template <class Linea>
bool LlevarProfesores(Linea& l, int32_t id, const std::string& anterior, const std::string& nueva) {
  bool cambio = false;
  // The |= keeps visiting every slot after the first change, so a teacher named in several slots
  // is carried in all of them.
  for (int k = 0; k < MAX_PROF_LINEA; ++k) cambio |= LlevarReferido(l.PR[k], l.IdxProf[k], id, anterior, nueva);
  return cambio;
}

}  // namespace

CambiosAbreviatura LlevarAbrevAsignatura(int32_t id, const std::string& anterior) {
  CambiosAbreviatura c;
  // An id outside the array changes nothing and returns every flag false.
  if (id < 0 || id >= MaxNomAsig) return c;
  const std::string nueva = LeerCadena(NomAsigs[id].ABREV);
  c.Lineas = EnCadaLinea(LineasAsig, NumLineasAsig, MaxLineasAsig, [&](TLineaAsig& l) {
    bool cambio = LlevarReferido(l.ASIG, l.IdxAsig, id, anterior, nueva);
    // The ACTIV call stands left of ||, so it runs even when ASIG already changed.
    return LlevarReferido(l.ACTIV, l.IdxActiv, id, anterior, nueva) || cambio;
  });
  c.LineasProf = EnCadaLinea(LineasAsigProf, NumLineasAsigProf, MaxLineasAsigProf, [&](TLineaAsigProf& l) {
    return LlevarReferido(l.ASIG, l.IdxAsig, id, anterior, nueva);
  });
  c.LineasDepart = EnCadaLinea(LineasAsigDepart, NumLineasAsigDepart, MaxLineasAsigDepart, [&](TLineaAsigDepart& l) {
    return LlevarReferido(l.ASIG, l.IdxAsig, id, anterior, nueva);
  });
  return c;
}

CambiosAbreviatura LlevarAbrevProfesor(int32_t id, const std::string& anterior) {
  CambiosAbreviatura c;
  if (id < 0 || id >= MaxProfesores) return c;
  const std::string nueva = LeerCadena(Profesores[id].ABREV);
  c.Lineas = EnCadaLinea(LineasAsig, NumLineasAsig, MaxLineasAsig, [&](TLineaAsig& l) {
    return LlevarReferido(l.PROF, l.IdxProf, id, anterior, nueva);
  });
  c.LineasProf = EnCadaLinea(LineasAsigProf, NumLineasAsigProf, MaxLineasAsigProf,
                             [&](TLineaAsigProf& l) { return LlevarProfesores(l, id, anterior, nueva); });
  c.LineasDepart = EnCadaLinea(LineasAsigDepart, NumLineasAsigDepart, MaxLineasAsigDepart,
                               [&](TLineaAsigDepart& l) { return LlevarProfesores(l, id, anterior, nueva); });
  return c;
}

CambiosAbreviatura LlevarAbrevGrupo(int32_t id, const std::string& anterior) {
  CambiosAbreviatura c;
  // Only the lines name groups, so the teacher and department flags stay false.
  if (id < 0 || id >= MaxGrupos) return c;
  const std::string nueva = LeerCadena(Grupos[id].ABREV);
  c.Lineas = EnCadaLinea(LineasAsig, NumLineasAsig, MaxLineasAsig, [&](TLineaAsig& l) {
    return LlevarReferido(l.GRUP, l.IdxGrupo, id, anterior, nueva);
  });
  return c;
}

CambiosAbreviatura LlevarAbrevAula(int32_t id, const std::string& anterior) {
  CambiosAbreviatura c;
  if (id < 0 || id >= MaxAulas) return c;
  const std::string nueva = LeerCadena(Aulas[id].ABREV);
  c.Lineas = EnCadaLinea(LineasAsig, NumLineasAsig, MaxLineasAsig, [&](TLineaAsig& l) {
    // The room reference is a room only for a line of one room; a line of several rooms
    // names this one by its text.
    if (l.IdxAula == id) {
      // On a line of one room, the first filled room column takes the new text; with none filled,
      // AULA0 does.
      for (Texto& aula : l.AULA)
        if (aula[0] != '\0') return Llevar(aula, nueva);
      return Llevar(l.AULA0, nueva);
    }
    bool cambio = false;
    for (Texto& aula : l.AULA)
      if (aula[0] != '\0' && Nombra(l.IdxAula, aula, id, anterior)) cambio |= Llevar(aula, nueva);
    return cambio;
  });
  return c;
}

void ReescribirCambiados(const CambiosAbreviatura& c) {
  if (c.Lineas) EscribirTablaAsig();
  if (c.LineasProf) EscribirTablaAsigProf();
  // Without an installed writer the department lines are not rewritten here.
  if (c.LineasDepart && EnlaceDatos.EscribirTablaAsigDepart) EnlaceDatos.EscribirTablaAsigDepart();
  // Keys are resolved once, after every rewrite, and only when some array changed.
  if (c.Alguno()) AsignaClav();
}

// ------------------------------------------------------------------------------ filters

namespace {

const char* const NINGUNA = "####";  // longer than the fields it is compared with: no line has it

// Column `columna` must equal `abrev` and the other four must be empty; e.g. columna 2 and "A1"
// ask AULA0, AULA1, AULA3, AULA4 empty and AULA2 "A1".
Filtro SoloAula(int columna, const std::string& abrev) {
  Filtro f;
  for (int k = 0; k < 5; ++k) {
    std::string campo = "AULA" + std::to_string(k);
    f = f && Filtro::Igual(campo, k == columna ? abrev : "");
  }
  return f;
}

}  // namespace

Filtro FiltroLineasDe(VistaLineas vista, const std::string& abrev, bool hayFila) {
  switch (vista) {
    case VistaLineas::Profesor: return Filtro::Igual("PROF", hayFila ? abrev : NINGUNA);
    case VistaLineas::Grupo: return Filtro::Igual("GRUP", hayFila ? abrev : NINGUNA);
    case VistaLineas::Aula: {
      if (!hayFila) return Filtro::Igual("AULA0", NINGUNA);
      if (abrev == "*") return Filtro::Igual("AULAN", std::to_string(INDETERMINADO));
      Filtro f = SoloAula(0, abrev);
      // Any one of the five single-room patterns matches.
      for (int k = 1; k < 5; ++k) f = f || SoloAula(k, abrev);
      return f;
    }
    case VistaLineas::Conexion: {
      int n = 0;
      // Counts only a text of exactly three characters that sscanf reads as an integer; e.g. "012"
      // gives 12.
      bool numero = hayFila && abrev.size() == 3 && std::sscanf(abrev.c_str(), "%3d", &n) == 1;
      if (!numero || !EsConexion(n)) return Filtro::Igual("NCON", NINGUNA);
      // Which field is filtered follows the model's kind of connection n; the three-digit text is
      // compared as given.
      return Filtro::Igual(Conexiones[n].Tipo != CONEX_NORMAL ? "NCONFLEX" : "NCON", abrev);
    }
  }
  // Reached only by a value outside the enum; the filter then shows no line.
  return Filtro::Igual("PROF", NINGUNA);
}

Filtro FiltroCombosLineas(const TextosFiltroLineas& textos) {
  // An empty or all-space text adds no term.
  auto lleno = [](const std::string& t) { return t.find_first_not_of(' ') != std::string::npos; };
  Filtro f;
  const std::pair<const char*, const std::string*> terminos[] = {
      {"ASIG", &textos.Asig}, {"PROF", &textos.Prof}, {"GRUP", &textos.Grup}, {"AULA0", &textos.Aula}};
  for (const auto& [campo, texto] : terminos)
    if (lleno(*texto)) f = f && Filtro::Igual(campo, *texto);
  // The number as the lines keep it, three digits: a typed "5" finds the lines of "005".
  const std::string conex = SinBlancos(textos.Conex);
  char* fin = nullptr;
  const long n = std::strtol(conex.c_str(), &fin, 10);
  // An empty text, trailing characters strtol leaves (as "5a", where fin stops at 'a') or a number
  // EsConexion refuses adds no term.
  if (!conex.empty() && *fin == '\0' && EsConexion(n)) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%03ld", n);
    f = f && Filtro::Igual(Conexiones[n].Tipo != CONEX_NORMAL ? "NCONFLEX" : "NCON", numero);
  }
  return f;
}

std::vector<std::string> ResumenAsigProfesor(const std::string& abrev) {
  std::vector<std::string> resumen;
  for (int i = 0; i < NumLineasAsigProf && i < MaxLineasAsigProf; ++i) {
    const TLineaAsigProf& l = LineasAsigProf[i];
    if (l.Numero == NO_USADO) continue;
    // Half hours, computed once per line and shared by all its slots.
    const int medias = HorasAsigNivelCurso(l.ASIG, l.NIVEL, l.CURSO);
    for (int k = 0; k < MAX_PROF_LINEA; ++k) {
      // A teacher named in several slots of one line gets one text per slot.
      if (LeerCadena(l.PR[k]) != abrev) continue;
      char texto[120];
      // Hours are half hours × 0.5 × the slot's groups: 6 half hours and 2 groups give 6.0 h; a
      // text past 119 characters is cut.
      std::snprintf(texto, sizeof texto, "%d grups de %s niv %s cur %s (%2.1f h)", l.NGR[k], l.ASIG, l.NIVEL, l.CURSO,
                    medias * 0.5 * l.NGR[k]);
      resumen.push_back(texto);
    }
  }
  return resumen;
}
