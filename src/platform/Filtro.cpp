/*
 * Filters are immutable trees of shared const Nodo values: leaves are terms (field, value,
 * Coincidencia, case flag), and inner nodes are Y, O or No. The operators build new nodes that
 * share their operands' subtrees, with an empty root meaning every row passes. Cumple walks the
 * tree, asking the Lector for each term's field, and Texto renders the same tree as readable text.
 */
#include "platform/Filtro.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Cp1252.h"

struct Filtro::Nodo {
  enum Tipo { Termino, Y, O, No } tipo = Termino;
  std::string campo;
  std::string valor;
  Coincidencia modo = Coincidencia::Exacta;
  bool sinMayusculas = false;
  std::vector<std::shared_ptr<const Nodo>> hijos;
};

namespace {

using NodoPtr = std::shared_ptr<const Filtro::Nodo>;

// An empty or all-blank text becomes empty.
std::string SinBlancosFinales(std::string s) {
  size_t fin = s.find_last_not_of(' ');
  s.erase(fin == std::string::npos ? 0 : fin + 1);
  return s;
}

// a before b in code page order (bytes without sign).
bool Antes(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// Only a number with nothing but blanks around it counts: "  12.5 " gives 12.5, while "12a" and ""
// give false. errno rejects results strtod reports as out of range.
bool Numero(const std::string& texto, double& v) {
  const char* ini = texto.c_str();
  while (*ini == ' ') ++ini;
  if (!*ini) return false;
  char* fin = nullptr;
  errno = 0;
  v = std::strtod(ini, &fin);
  while (*fin == ' ') ++fin;
  return fin != ini && *fin == '\0' && errno == 0;
}

// `texto` against `patron` whole, "%" standing for any run of characters.
bool CumplePatron(const std::string& texto, const std::string& patron) {
  // On a mismatch the text is retried one place further from where the last "%" began. For "ABCB"
  // against "%B", the B at 1 leaves "CB" unmatched, so matching resumes and the final B succeeds.
  // Bytes compare exactly.
  size_t t = 0, p = 0, comodin = std::string::npos, desde = 0;
  while (t < texto.size()) {
    if (p < patron.size() && patron[p] == '%') {
      comodin = p++;
      desde = t;
    } else if (p < patron.size() && patron[p] == texto[t]) {
      ++p;
      ++t;
    } else if (comodin != std::string::npos) {
      p = comodin + 1;
      t = ++desde;
    } else {
      return false;
    }
  }
  while (p < patron.size() && patron[p] == '%') ++p;
  return p == patron.size();
}

bool CumpleTermino(const Filtro::Nodo& n, const Filtro::ValorCampo& campo) {
  // The field text always loses its trailing blanks, but Comienzo and Contiene keep the value's,
  // so the value "AB " only finds "AB" followed by a blank.
  const bool entero = n.modo != Coincidencia::Comienzo && n.modo != Coincidencia::Contiene;
  std::string texto = SinBlancosFinales(campo.texto);
  std::string valor = entero ? SinBlancosFinales(n.valor) : n.valor;
  const bool orden = n.modo == Coincidencia::Desde || n.modo == Coincidencia::Hasta;
  // Numeric fields compare by value when both sides parse, so "1.50" equals "1.5". When only one
  // side parses the term fails, and when neither does (both empty, say) the text comparison below
  // decides.
  if (campo.numerico && (n.modo == Coincidencia::Exacta || orden)) {
    double a = 0, b = 0;
    bool hayA = Numero(texto, a), hayB = Numero(valor, b);
    if (hayA && hayB) return n.modo == Coincidencia::Exacta ? a == b : n.modo == Coincidencia::Desde ? a >= b : a <= b;
    if (hayA != hayB) return false;
  }
  if (n.sinMayusculas) {
    texto = MayusculasCp1252(texto);
    valor = MayusculasCp1252(valor);
  }
  switch (n.modo) {
    case Coincidencia::Exacta: return texto == valor;
    // An empty value starts every text; a value longer than the text never matches.
    case Coincidencia::Comienzo: return texto.compare(0, valor.size(), valor) == 0;
    case Coincidencia::Contiene: return texto.find(valor) != std::string::npos;
    case Coincidencia::Patron: return CumplePatron(texto, valor);
    // Texts in code page order, as bytes without sign.
    case Coincidencia::Desde: return !Antes(texto, valor);
    case Coincidencia::Hasta: return !Antes(valor, texto);
  }
  return false;
}

// Y and O stop at the first child that decides, so later fields are not read.
bool Evaluar(const Filtro::Nodo& n, const Filtro::Lector& leer) {
  switch (n.tipo) {
    case Filtro::Nodo::Termino: return CumpleTermino(n, leer(n.campo));
    case Filtro::Nodo::Y:
      for (const auto& h : n.hijos)
        if (!Evaluar(*h, leer)) return false;
      return true;
    case Filtro::Nodo::O:
      for (const auto& h : n.hijos)
        if (Evaluar(*h, leer)) return true;
      return false;
    case Filtro::Nodo::No: return !Evaluar(*n.hijos[0], leer);
  }
  return false;
}

// An empty operand yields the other, and operands of the same kind are flattened: (a && b) && c
// gives one Y node with three children.
NodoPtr Combinar(Filtro::Nodo::Tipo tipo, const NodoPtr& a, const NodoPtr& b) {
  if (!a) return b;
  if (!b) return a;
  auto n = std::make_shared<Filtro::Nodo>();
  n->tipo = tipo;
  for (const NodoPtr& x : {a, b}) {
    if (x->tipo == tipo) n->hijos.insert(n->hijos.end(), x->hijos.begin(), x->hijos.end());
    else n->hijos.push_back(x);
  }
  return n;
}

// Copies each node rather than changing it, since nodes are shared; the original filter is
// untouched.
NodoPtr ConMayusculas(const NodoPtr& n) {
  auto c = std::make_shared<Filtro::Nodo>(*n);
  if (c->tipo == Filtro::Nodo::Termino) c->sinMayusculas = true;
  for (auto& h : c->hijos) h = ConMayusculas(h);
  return c;
}

// Quotes in the value are doubled, so the value O'R is written as 'O''R'. Comienzo is written as
// value*, Contiene as *value*, and Patron with "=" like Exacta. "~" marks a term compared without
// regard to case.
std::string Escribir(const Filtro::Nodo& n, bool dentro) {
  switch (n.tipo) {
    case Filtro::Nodo::Termino: {
      std::string v;
      for (char c : n.valor) v += c == '\'' ? std::string("''") : std::string(1, c);
      if (n.modo == Coincidencia::Comienzo) v += '*';
      if (n.modo == Coincidencia::Contiene) v = '*' + v + '*';
      const char* op = n.modo == Coincidencia::Desde ? ">=" : n.modo == Coincidencia::Hasta ? "<=" : "=";
      return (n.sinMayusculas ? "~" : "") + n.campo + op + "'" + v + "'";
    }
    case Filtro::Nodo::No: return "NOT (" + Escribir(*n.hijos[0], false) + ")";
    default: {
      std::string r;
      for (const auto& h : n.hijos) {
        if (!r.empty()) r += n.tipo == Filtro::Nodo::Y ? " AND " : " OR ";
        r += Escribir(*h, true);
      }
      // Groups nested inside another group are parenthesised; the outermost group is not.
      return dentro ? "(" + r + ")" : r;
    }
  }
}

}  // namespace

Filtro Filtro::Termino(const std::string& campo, const std::string& valor, Coincidencia modo, bool sinMayusculas) {
  auto n = std::make_shared<Nodo>();
  n->campo = campo;
  n->valor = valor;
  n->modo = modo;
  n->sinMayusculas = sinMayusculas;
  return Filtro(n);
}

Filtro Filtro::Igual(const std::string& campo, const std::string& valor) {
  return Termino(campo, valor, Coincidencia::Exacta);
}
Filtro Filtro::Comienza(const std::string& campo, const std::string& valor) {
  return Termino(campo, valor, Coincidencia::Comienzo);
}
Filtro Filtro::Contiene(const std::string& campo, const std::string& valor) {
  return Termino(campo, valor, Coincidencia::Contiene);
}

// Both ends empty leave the filter empty; an empty start makes the && yield the Hasta term alone.
Filtro Filtro::Rango(const std::string& campo, const std::string& desde, const std::string& hasta,
                     bool sinMayusculas) {
  Filtro f;
  if (!desde.empty()) f = Termino(campo, desde, Coincidencia::Desde, sinMayusculas);
  if (!hasta.empty()) f = f && Termino(campo, hasta, Coincidencia::Hasta, sinMayusculas);
  return f;
}

Filtro Filtro::SinMayusculas() const { return raiz_ ? Filtro(ConMayusculas(raiz_)) : *this; }

Filtro operator&&(const Filtro& a, const Filtro& b) { return Filtro(Combinar(Filtro::Nodo::Y, a.raiz_, b.raiz_)); }
Filtro operator||(const Filtro& a, const Filtro& b) { return Filtro(Combinar(Filtro::Nodo::O, a.raiz_, b.raiz_)); }
// Negating an empty filter gives an empty filter again, so every row still passes.
Filtro operator!(const Filtro& a) {
  if (!a.raiz_) return a;
  auto n = std::make_shared<Filtro::Nodo>();
  n->tipo = Filtro::Nodo::No;
  n->hijos.push_back(a.raiz_);
  return Filtro(n);
}

bool Filtro::Cumple(const Lector& leer) const { return !raiz_ || Evaluar(*raiz_, leer); }

std::string Filtro::Texto() const { return raiz_ ? Escribir(*raiz_, false) : ""; }
