/*
 * Turns the conditions of a filter dialog into a Filtro. A range condition becomes one range term.
 * A value condition is split at the words "or" and "and" into pieces, and each piece becomes a
 * term: a field-equals-empty term for "null", a pattern term when it holds '%', else a term of the
 * condition's own match kind. The pieces of one run of "and" are joined by &&, and the runs by ||.
 * FiltroDeCondiciones then joins the filters of all conditions by &&.
 */
#include "platform/CondicionesFiltro.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace {

std::string SinBlancosAlrededor(const std::string& s) {
  const size_t ini = s.find_first_not_of(' ');
  if (ini == std::string::npos) return "";
  return s.substr(ini, s.find_last_not_of(' ') - ini + 1);
}

// The words of `valor` split at blanks, each with where it starts.
struct Palabra {
  std::string texto;
  size_t inicio, fin;
};
// Only ' ' separates words. inicio and fin are offsets into valor, with fin one past the word's
// last byte, so callers can cut the original text between operators and keep its inner blanks.
std::vector<Palabra> Palabras(const std::string& valor) {
  std::vector<Palabra> r;
  size_t i = 0;
  while (i < valor.size()) {
    if (valor[i] == ' ') {
      ++i;
      continue;
    }
    const size_t fin = std::min(valor.find(' ', i), valor.size());
    r.push_back({valor.substr(i, fin - i), i, fin});
    i = fin;
  }
  return r;
}

Filtro Pieza(const CondicionFiltro& c, const std::string& pieza) {
  const bool sinMayusculas = !c.SensibleMayusculas;
  if (IgualesSinMayusculas(pieza, "null")) return Filtro::Igual(c.Campo, "");
  if (pieza.find('%') != std::string::npos) {
    // The pattern's ends follow the kind of match, as a plain value's do.
    std::string patron = pieza;
    // Example: with Contiene, "ab%c" becomes "%ab%c%"; with Comienzo it becomes "ab%c%".
    if (c.Modo == Coincidencia::Comienzo || c.Modo == Coincidencia::Contiene) patron += '%';
    if (c.Modo == Coincidencia::Contiene) patron = '%' + patron;
    return Filtro::Termino(c.Campo, patron, Coincidencia::Patron, sinMayusculas);
  }
  return Filtro::Termino(c.Campo, pieza, c.Modo, sinMayusculas);
}

}  // namespace

Filtro FiltroDeCondicion(const CondicionFiltro& c) {
  if (c.Vacia()) return {};
  if (c.Tipo == TipoCondicion::PorRango) return Filtro::Rango(c.Campo, c.Desde, c.Hasta, !c.SensibleMayusculas);
  // A value with no operator word between two others is one piece, blanks and all.
  const std::vector<Palabra> palabras = Palabras(c.Valor);
  std::vector<size_t> operadores;
  // The first and last words are never taken as operators, so "or x" and "a and" each stay one
  // piece.
  for (size_t i = 1; i + 1 < palabras.size(); ++i)
    if (IgualesSinMayusculas(palabras[i].texto, "or") || IgualesSinMayusculas(palabras[i].texto, "and"))
      operadores.push_back(i);
  if (operadores.empty()) return Pieza(c, c.Valor);
  Filtro alternativas, requisitos;
  size_t desde = 0;
  // Example: "a or b and c" has operators at words 1 and 3. k=0 ends at "or", so a forms a run of
  // its own. k=1 puts b in requisitos. k=2, past the last operator, adds c and closes the run,
  // giving a || (b && c).
  for (size_t k = 0; k <= operadores.size(); ++k) {
    const size_t hasta = k < operadores.size() ? palabras[operadores[k]].inicio : c.Valor.size();
    const std::string pieza = SinBlancosAlrededor(c.Valor.substr(desde, hasta - desde));
    // An empty piece, such as the text between two operators in a row, adds no term.
    if (!pieza.empty()) requisitos = requisitos && Pieza(c, pieza);
    const bool o = k == operadores.size() || IgualesSinMayusculas(palabras[operadores[k]].texto, "or");
    if (o) {
      alternativas = alternativas || requisitos;
      requisitos = {};
    }
    if (k < operadores.size()) desde = palabras[operadores[k]].fin;
  }
  return alternativas;
}

Filtro FiltroDeCondiciones(const std::vector<CondicionFiltro>& condiciones) {
  Filtro f;
  for (const CondicionFiltro& c : condiciones) f = f && FiltroDeCondicion(c);
  return f;
}
