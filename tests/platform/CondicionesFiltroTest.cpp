#include "platform/CondicionesFiltro.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A few rows of lines: ASIG (text) and NHORAS (number).
struct Fila {
  std::string asig, nhoras;
};
const std::vector<Fila> kFilas = {
    {"MAT", "4"}, {"MAT1", "3"}, {"mates", "2"}, {"LEN", "5"}, {"", "1"}, {"F\xCDS", "10"}, {"D'OR", "2"},
};

// The rows (by their place) a condition lets through.
std::string Pasan(const CondicionFiltro& c) {
  const Filtro f = FiltroDeCondicion(c);
  std::string r;
  for (size_t i = 0; i < kFilas.size(); ++i) {
    const bool pasa = f.Cumple([&](const std::string& campo) {
      return campo == "NHORAS" ? Filtro::ValorCampo{kFilas[i].nhoras, true} : Filtro::ValorCampo{kFilas[i].asig, false};
    });
    if (pasa) r += static_cast<char>('0' + i);
  }
  return r;
}

CondicionFiltro Valor(const std::string& valor, Coincidencia modo = Coincidencia::Comienzo, bool sensible = false) {
  CondicionFiltro c;
  c.Campo = "ASIG";
  c.Valor = valor;
  c.Modo = modo;
  c.SensibleMayusculas = sensible;
  return c;
}

CondicionFiltro Rango(const std::string& campo, const std::string& desde, const std::string& hasta) {
  CondicionFiltro c;
  c.Campo = campo;
  c.Tipo = TipoCondicion::PorRango;
  c.Desde = desde;
  c.Hasta = hasta;
  return c;
}

}  // namespace

TEST(CondicionesFiltro, PorValor) {
  const struct {
    CondicionFiltro c;
    std::string pasan;
  } casos[] = {
      {Valor("mat"), "012"},
      {Valor("mat", Coincidencia::Comienzo, true), "2"},
      {Valor("MAT", Coincidencia::Exacta), "0"},
      {Valor("AT", Coincidencia::Contiene), "012"},
      {Valor("AT", Coincidencia::Comienzo), ""},
      // Operator words: "and" binds closer than "or"; blanks around the pieces go.
      {Valor("LEN or mat1"), "13"},
      {Valor("MAT OR len", Coincidencia::Exacta), "03"},
      {Valor("M and %1"), "1"},
      {Valor("LEN or M and %s"), "23"},
      {Valor("null"), "4"},
      {Valor("null or LEN", Coincidencia::Exacta), "34"},
      // The wildcard: the whole field against it, its ends as the kind of match says.
      {Valor("%", Coincidencia::Exacta), "0123456"},
      {Valor("M%S", Coincidencia::Exacta), "2"},
      {Valor("%A", Coincidencia::Comienzo), "012"},
      {Valor("A%1", Coincidencia::Contiene), "1"},
      // Everything else is data: a quote, a filter text's operators, "or" at an end.
      {Valor("D'OR", Coincidencia::Exacta), "6"},
      {Valor("' OR ASIG<>'"), ""},
      {Valor("or", Coincidencia::Contiene), "6"},
      {Valor("*"), ""},
      {Valor("f\xEDs"), "5"},
      {Valor(""), "0123456"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Pasan(caso.c), caso.pasan) << caso.c.Valor;
}

TEST(CondicionesFiltro, PorRango) {
  const struct {
    CondicionFiltro c;
    std::string pasan;
  } casos[] = {
      // Numbers by value: 10 is above 3 though its text sorts before it.
      {Rango("NHORAS", "3", "10"), "0135"},
      {Rango("NHORAS", "3", ""), "0135"},
      {Rango("NHORAS", "", "2"), "246"},
      {Rango("NHORAS", "4", "4"), "0"},
      {Rango("NHORAS", "5", "3"), ""},
      // Texts in code page order, without regard to case unless asked.
      {Rango("ASIG", "l", "mat1"), "013"},
      {Rango("ASIG", "", "b"), "4"},
      {Rango("ASIG", "", ""), "0123456"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Pasan(caso.c), caso.pasan) << caso.c.Desde << ".." << caso.c.Hasta;
  CondicionFiltro sensible = Rango("ASIG", "a", "z");
  sensible.SensibleMayusculas = true;
  EXPECT_EQ(Pasan(sensible), "2") << "only the lower-case subject";
}

TEST(CondicionesFiltro, EveryConditionMustHold) {
  std::vector<CondicionFiltro> todas = {Valor("MAT"), Rango("NHORAS", "", "3")};
  const Filtro f = FiltroDeCondiciones(todas);
  EXPECT_EQ(f.Texto(), "~ASIG='MAT*' AND ~NHORAS<='3'");
  EXPECT_TRUE(FiltroDeCondiciones({}).Vacio());
  EXPECT_TRUE(FiltroDeCondiciones({Valor(""), Rango("NHORAS", "", "")}).Vacio());
}
