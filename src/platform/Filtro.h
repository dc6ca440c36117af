#pragma once
// Row filters of the table engine, built from field/value terms joined by and, or and
// not. A value is always data: whatever quotes or words it holds, it never changes the
// shape of the filter (there is no filter text to parse).
#include <functional>
#include <memory>
#include <string>

// How a term's value meets its field: the whole field, its start, anywhere in it; the whole
// field against a pattern where "%" stands for any run of characters; the field at or
// after the value, at or before it (numbers by value, texts in code page order).
enum class Coincidencia { Exacta, Comienzo, Contiene, Patron, Desde, Hasta };

class Filtro {
 public:
  Filtro() = default;  // empty: every row passes

  // FIELD = value; texts compare without their trailing blanks, numbers by value.
  static Filtro Igual(const std::string& campo, const std::string& valor);
  static Filtro Comienza(const std::string& campo, const std::string& valor);
  static Filtro Contiene(const std::string& campo, const std::string& valor);
  static Filtro Termino(const std::string& campo, const std::string& valor, Coincidencia modo,
                        bool sinMayusculas = false);
  // desde <= FIELD <= hasta; an empty end leaves that side open (empty: every row).
  static Filtro Rango(const std::string& campo, const std::string& desde, const std::string& hasta,
                      bool sinMayusculas = false);

  // The same filter with every term compared without regard to case.
  Filtro SinMayusculas() const;

  friend Filtro operator&&(const Filtro& a, const Filtro& b);
  friend Filtro operator||(const Filtro& a, const Filtro& b);
  friend Filtro operator!(const Filtro& a);

  bool Vacio() const { return !raiz_; }

  // How a row answers for one field: its text and whether the field is numeric.
  struct ValorCampo {
    std::string texto;
    bool numerico = false;
  };
  using Lector = std::function<ValorCampo(const std::string& campo)>;
  bool Cumple(const Lector& leer) const;

  // Readable form, for messages and tests: PROF='A' AND (AULA0='' OR ...).
  std::string Texto() const;

  struct Nodo;

 private:
  explicit Filtro(std::shared_ptr<const Nodo> raiz) : raiz_(std::move(raiz)) {}
  std::shared_ptr<const Nodo> raiz_;
};
