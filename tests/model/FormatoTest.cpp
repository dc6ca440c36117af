#include <gtest/gtest.h>

#include "model/Formato.h"

TEST(FormatoTest, SustituyeEnOrden) {
  EXPECT_EQ(FormatearMensaje("Abreviatura repetida en nº %d", {7}), "Abreviatura repetida en nº 7");
  EXPECT_EQ(FormatearMensaje("Igual nivel en la conexión %d dentro de conexión flexible %d en línea nº %d", {3, 12, 40}),
            "Igual nivel en la conexión 3 dentro de conexión flexible 12 en línea nº 40");
  EXPECT_EQ(FormatearMensaje("No cabe la sesión de %s horas de la asig. nº %d", {"2.5", 9}),
            "No cabe la sesión de 2.5 horas de la asig. nº 9");
  EXPECT_EQ(FormatearMensaje("hora: %2.1f es %d", {1.0, 2}), "hora: 1.0 es 2");
  EXPECT_EQ(FormatearMensaje("100%% hecho %i", {3}), "100% hecho 3");
}

// A language file edited by hand may carry any '%' sequence: nothing may read past the
// arguments given, and a conversion of another kind must not reinterpret an argument.
TEST(FormatoTest, TextoTraducidoMalFormadoNoRompeNada) {
  struct Caso {
    const char* formato;
    const char* esperado;
  } casos[] = {
      {"Fila %d de %d", "Fila 5 de %d"},             // more conversions than arguments
      {"Fila %s", "Fila 5"},                          // %s for a number
      {"Fila %n %p %x %ld", "Fila %n %p %x %ld"},     // conversions we never format
      {"Fila %999999d", "Fila %999999d"},             // absurd width is not honoured
      {"50% de %d", "50% de 5"},                      // stray percent sign
      {"al final %", "al final %"},
      {"%f", "5.000000"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FormatearMensaje(c.formato, {5}), c.esperado) << c.formato;
  EXPECT_EQ(FormatearMensaje("grupo %d", {"1A"}), "grupo 1A");
  EXPECT_EQ(FormatearMensaje("sin argumentos %s %d", {}), "sin argumentos %s %d");
}

TEST(FormatoTest, ResultadoLimitadoA499Caracteres) {
  std::string largo(600, 'x');
  EXPECT_EQ(FormatearMensaje(largo + "%d", {1}).size(), LARGO_MENSAJE);
  EXPECT_EQ(FormatearMensaje("%s", {largo}).size(), LARGO_MENSAJE);
}
