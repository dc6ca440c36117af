/*
 * Checks a typed text against a picture mask in two stages. Lector parses the mask on each call
 * into a tree of Nodo. Avanzar then walks that tree carrying the set of text positions reachable
 * so far, so every choice of optional part, alternative or repetition is followed at once without
 * backtracking. The text fits when the position just past its last character is reachable from
 * position 0.
 */
#include "platform/Mascara.h"

#include <cctype>
#include <memory>
#include <set>
#include <vector>

namespace {

// A mask read into a tree: a sequence of items, each a character class, a literal, an
// optional or alternative group, or a repetition.
struct Nodo {
  // Secuencia and Alternativa hold any number of children, Opcional and Repeticion exactly one,
  // and the character nodes none.
  enum Tipo { Secuencia, Alternativa, Opcional, Repeticion, Digito, Letra, Cualquiera, Literal } tipo = Secuencia;
  std::vector<std::unique_ptr<Nodo>> hijos;
  int veces = -1;  // repetition: -1 = any number
  char caracter = 0;
};

// Once valido turns false it stays false, and Item returns nothing from then on, so parsing
// unwinds at once.
class Lector {
 public:
  explicit Lector(const std::string& m) : m_(m) {}
  bool valido = true;

  // Alternatives separated by ',' up to the closing character (or the end when 0).
  std::unique_ptr<Nodo> Alternativas(char cierre) {
    auto alt = std::make_unique<Nodo>();
    alt->tipo = Nodo::Alternativa;
    for (;;) {
      alt->hijos.push_back(Secuencia(cierre));
      // ',' separates alternatives only inside a group; at the top level it reaches Item, which
      // rejects it, so "#,#" is an invalid mask.
      if (p_ < m_.size() && m_[p_] == ',' && cierre) {
        ++p_;
        continue;
      }
      break;
    }
    if (cierre) {
      // A missing closer invalidates the whole mask, so "[#" accepts nothing.
      if (p_ >= m_.size() || m_[p_] != cierre) valido = false;
      else ++p_;
    }
    return alt;
  }

 private:
  std::unique_ptr<Nodo> Secuencia(char cierre) {
    auto sec = std::make_unique<Nodo>();
    // Stops before ',' or the closer so that Alternativas consumes it. An empty sequence matches
    // empty text, so "{a,}" accepts "a" or nothing.
    while (p_ < m_.size() && !(cierre && (m_[p_] == cierre || m_[p_] == ','))) {
      auto item = Item();
      if (!item) break;
      sec->hijos.push_back(std::move(item));
    }
    return sec;
  }

  std::unique_ptr<Nodo> Item() {
    if (!valido || p_ >= m_.size()) return nullptr;
    char c = m_[p_++];
    auto n = std::make_unique<Nodo>();
    switch (c) {
      case '#': n->tipo = Nodo::Digito; break;
      case '?': case '&': n->tipo = Nodo::Letra; break;
      case '@': case '!': n->tipo = Nodo::Cualquiera; break;
      case ';':
        if (p_ >= m_.size()) return Invalido();
        n->tipo = Nodo::Literal;
        n->caracter = m_[p_++];
        break;
      case '[':
        n->tipo = Nodo::Opcional;
        n->hijos.push_back(Alternativas(']'));
        break;
      // '{' yields the Alternativa node itself, with no wrapper.
      case '{': return Alternativas('}');
      case '*': {
        n->tipo = Nodo::Repeticion;
        if (p_ < m_.size() && std::isdigit(static_cast<unsigned char>(m_[p_]))) {
          n->veces = 0;
          // Digits stop being added once the count reaches 1000, so in "*12345#" the count is 1234
          // and '5' becomes the repeated literal.
          while (p_ < m_.size() && std::isdigit(static_cast<unsigned char>(m_[p_])) && n->veces < 1000)
            n->veces = n->veces * 10 + (m_[p_++] - '0');
        }
        // Only the single next item is repeated: "*3#" means exactly three digits, and "*3[#]" up
        // to three; a '*' at the end is invalid.
        auto repetido = Item();
        if (!repetido) return Invalido();
        n->hijos.push_back(std::move(repetido));
        break;
      }
      case ']': case '}': case ',': return Invalido();
      default: n->tipo = Nodo::Literal; n->caracter = c;
    }
    return n;
  }

  std::unique_ptr<Nodo> Invalido() {
    valido = false;
    return nullptr;
  }

  const std::string& m_;
  size_t p_ = 0;
};

using Posiciones = std::set<size_t>;

// Every position where the node can end when it starts at one of `desde`.
Posiciones Avanzar(const Nodo& n, const std::string& t, const Posiciones& desde) {
  Posiciones r;
  auto uno = [&](auto acepta) {
    for (size_t p : desde)
      if (p < t.size() && acepta(static_cast<unsigned char>(t[p]))) r.insert(p + 1);
  };
  switch (n.tipo) {
    case Nodo::Digito: uno([](unsigned char c) { return std::isdigit(c) != 0; }); break;
    // A letter is whatever isalpha accepts in the current locale, plus every byte from 0xC0 up.
    case Nodo::Letra: uno([](unsigned char c) { return std::isalpha(c) != 0 || c >= 0xC0; }); break;
    case Nodo::Cualquiera: uno([](unsigned char) { return true; }); break;
    case Nodo::Literal: uno([&](unsigned char c) { return c == static_cast<unsigned char>(n.caracter); }); break;
    case Nodo::Secuencia: {
      // Each child advances the whole set; once the set is empty, the sequence can no longer
      // match.
      r = desde;
      for (const auto& h : n.hijos) r = Avanzar(*h, t, r);
      break;
    }
    case Nodo::Alternativa:
      for (const auto& h : n.hijos) {
        Posiciones a = Avanzar(*h, t, desde);
        r.insert(a.begin(), a.end());
      }
      break;
    // The union of skipping the part and matching it.
    case Nodo::Opcional: {
      r = desde;
      Posiciones a = Avanzar(*n.hijos[0], t, desde);
      r.insert(a.begin(), a.end());
      break;
    }
    case Nodo::Repeticion: {
      Posiciones actual = desde;
      if (n.veces >= 0) {
        // Exact count: "*2#" on "12" goes from {0} to {1} to {2}.
        for (int i = 0; i < n.veces && !actual.empty(); ++i) actual = Avanzar(*n.hijos[0], t, actual);
        r = actual;
      } else {
        // Runs to a fixed point, feeding back only newly reached positions, so it ends even when
        // the child matches empty text. "*#" on "12a" collects {0}, {1} and {2}, then the digit
        // test fails at 2 and the loop stops.
        r = desde;
        while (!actual.empty()) {
          Posiciones siguiente;
          for (size_t p : Avanzar(*n.hijos[0], t, actual))
            if (!r.count(p)) siguiente.insert(p);
          r.insert(siguiente.begin(), siguiente.end());
          actual = siguiente;
        }
      }
      break;
    }
  }
  return r;
}

}  // namespace

bool CumpleMascara(const std::string& mascara, const std::string& texto) {
  // Checked before parsing, so an empty text fits even an unreadable mask.
  if (texto.empty()) return true;
  Lector lector(mascara);
  auto raiz = lector.Alternativas(0);
  if (!lector.valido) return false;
  // Only the full length counts, so matching a prefix is not enough.
  return Avanzar(*raiz, texto, {0}).count(texto.size()) > 0;
}
