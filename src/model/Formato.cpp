/*
 * Walks a format text character by character, copying plain text, turning "%%" into '%', and
 * replacing each conversion it recognises with the next argument as Representar renders it.
 * LeerConversion decides what counts as a conversion and how many characters it spans.
 * Especificador rebuilds a printf specifier only from the parsed flags, width and precision, so
 * snprintf never sees text taken from the format itself. Output stops growing at LARGO_MENSAJE
 * characters.
 */
#include "model/Formato.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Conversion {
  std::string banderas;  // '-' and '0' only: "50% de" in a Spanish text is no conversion
  int ancho = -1;
  int precision = -1;
  char tipo = 0;         // 'd', 's' or 'f'
  size_t largo = 0;      // characters of the format it takes, '%' included
};

// Reads a conversion at formato[i] (which holds '%'); false when it is none we format.
bool LeerConversion(const std::string& f, size_t i, Conversion& c) {
  size_t j = i + 1;
  // Flags stop after four characters; whatever follows is then read as width or type.
  while (j < f.size() && (f[j] == '-' || f[j] == '0') && c.banderas.size() < 4) {
    c.banderas += f[j];
    ++j;
  }
  auto numero = [&](int& destino) {
    int cifras = 0, valor = 0;
    // Two digits at most: in "%123d" the width is 12 and '3' is then read as the type, so it is no
    // conversion and is copied as text.
    while (j < f.size() && f[j] >= '0' && f[j] <= '9' && cifras < 2) {
      valor = valor * 10 + (f[j] - '0');
      ++j;
      ++cifras;
    }
    if (cifras > 0) destino = valor;
    return cifras;
  };
  numero(c.ancho);
  if (j < f.size() && f[j] == '.') {
    ++j;
    // A '.' with no digits gives precision 0.
    c.precision = 0;
    numero(c.precision);
  }
  if (j >= f.size()) return false;
  char t = f[j];
  if (t == 'i') t = 'd';
  if (t != 'd' && t != 's' && t != 'f') return false;
  c.tipo = t;
  c.largo = j + 1 - i;
  return true;
}

std::string Especificador(const Conversion& c, const char* tipo) {
  std::string e = "%" + c.banderas;
  if (c.ancho >= 0) e += std::to_string(c.ancho);
  if (c.precision >= 0) e += "." + std::to_string(c.precision);
  return e + tipo;
}

// Renders one argument as the conversion asks, converting between kinds where needed.
std::string Representar(const Conversion& c, const ArgFormato& a) {
  char buf[512];
  switch (c.tipo) {
    case 'd': {
      long v = 0;
      // Text under %d is shown as under %s with the same flags and width but no precision, so it
      // is neither parsed as a number nor cut.
      if (a.clase() == ArgFormato::Clase::Texto) {
        Conversion comoTexto = c;
        comoTexto.tipo = 's';
        comoTexto.precision = -1;
        return Representar(comoTexto, a);
      }
      if (a.clase() == ArgFormato::Clase::Entero) v = a.entero();
      else if (std::isfinite(a.real()) && std::fabs(a.real()) < 1e15) v = static_cast<long>(a.real());
      std::snprintf(buf, sizeof buf, Especificador(c, "ld").c_str(), v);
      return buf;
    }
    case 'f': {
      // Text under %f comes back as it is, width and precision ignored.
      if (a.clase() == ArgFormato::Clase::Texto) return a.texto();
      double v = a.clase() == ArgFormato::Clase::Entero ? static_cast<double>(a.entero()) : a.real();
      if (!std::isfinite(v) || std::fabs(v) > 1e15) v = 0.0;
      std::snprintf(buf, sizeof buf, Especificador(c, "f").c_str(), v);
      return buf;
    }
    default: {
      std::string t;
      if (a.clase() == ArgFormato::Clase::Texto) t = a.texto();
      else if (a.clase() == ArgFormato::Clase::Entero) t = std::to_string(a.entero());
      else {
        std::snprintf(buf, sizeof buf, "%g", a.real());
        t = buf;
      }
      // Precision cuts the text and width pads it with spaces, on the right only with '-'; '0'
      // pads with spaces too. "%-5.2s" on "abc" gives "ab   ".
      if (c.precision >= 0 && t.size() > static_cast<size_t>(c.precision)) t.resize(c.precision);
      if (c.ancho > 0 && t.size() < static_cast<size_t>(c.ancho)) {
        std::string relleno(c.ancho - t.size(), ' ');
        t = c.banderas.find('-') != std::string::npos ? t + relleno : relleno + t;
      }
      return t;
    }
  }
}

}  // namespace

std::string FormatearMensaje(const std::string& formato, std::initializer_list<ArgFormato> args) {
  std::vector<const ArgFormato*> pendientes;
  for (const ArgFormato& a : args) pendientes.push_back(&a);
  size_t siguiente = 0;
  std::string salida;
  // Appending stops once the output reaches LARGO_MENSAJE, but one rendered argument can pass it;
  // the cut after the loop trims that.
  for (size_t i = 0; i < formato.size() && salida.size() < LARGO_MENSAJE;) {
    if (formato[i] != '%') {
      salida += formato[i++];
      continue;
    }
    if (i + 1 < formato.size() && formato[i + 1] == '%') {
      salida += '%';
      i += 2;
      continue;
    }
    Conversion c;
    // With no argument left the conversion is not parsed: its '%' is copied and the rest follows
    // as plain text.
    if (siguiente < pendientes.size() && LeerConversion(formato, i, c)) {
      salida += Representar(c, *pendientes[siguiente++]);
      i += c.largo;
      continue;
    }
    salida += formato[i++];
  }
  if (salida.size() > LARGO_MENSAJE) salida.resize(LARGO_MENSAJE);
  return salida;
}
