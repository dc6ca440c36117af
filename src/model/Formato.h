#pragma once
// Formatting of message texts that come from a language file the user may edit.
// A translated text is a format only by convention: a stray '%' or a wrong conversion in
// it must never read an argument that is not there or of another type. So the messages
// are formatted here and never by printf: %d, %i, %s and %f (flags '-' and '0', width and
// precision of up to 2 digits) take the next argument in order, converted to what they
// ask for; "%%" gives '%'; anything else ("50% de" included) and a conversion with no
// argument left is copied as it stands.
#include <cstdint>
#include <initializer_list>
#include <string>

class ArgFormato {
 public:
  enum class Clase { Entero, Real, Texto };
  ArgFormato(int v) : clase_(Clase::Entero), entero_(v) {}
  ArgFormato(long v) : clase_(Clase::Entero), entero_(v) {}
  ArgFormato(double v) : clase_(Clase::Real), real_(v) {}
  ArgFormato(const char* v) : clase_(Clase::Texto), texto_(v ? v : "") {}
  ArgFormato(const std::string& v) : clase_(Clase::Texto), texto_(v) {}

  Clase clase() const { return clase_; }
  long entero() const { return entero_; }
  double real() const { return real_; }
  const std::string& texto() const { return texto_; }

 private:
  Clase clase_;
  long entero_ = 0;
  double real_ = 0.0;
  std::string texto_;
};

// Longest message text the program builds (a message buffer holds 499 characters).
constexpr size_t LARGO_MENSAJE = 499;

std::string FormatearMensaje(const std::string& formato, std::initializer_list<ArgFormato> args);
