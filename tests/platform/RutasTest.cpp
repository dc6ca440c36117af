#include "platform/Rutas.h"

#include <gtest/gtest.h>

// A path is kept in our settings files in Windows-1252, as the Windows program kept it, and
// read back from that, from the system's own bytes an older build wrote, or from a path the
// code page cannot hold.
TEST(Rutas, UnaRutaSeGuardaEnWindows1252YSeLeeDeCualquierManera) {
  const struct {
    const char* ruta;      // the system's bytes (UTF-8)
    const char* guardada;  // as our files keep it
  } casos[] = {
      {"/home/ana/horarios/centro.dat", "/home/ana/horarios/centro.dat"},
      {"/home/Jos\xC3\xA9/A\xC3\xB1o/\xC3\x91" "and\xC3\xBA.dat", "/home/Jos\xE9/A\xF1o/\xD1" "and\xFA.dat"},
      {"/srv/\xE2\x82\xAC/x.dat", "/srv/\x80/x.dat"},                     // the euro sign is in the code page
      {"/home/\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0", "/home/\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0"},  // Cyrillic is not: kept as it is
      {"", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    EXPECT_EQ(RutaParaGuardar(c.ruta), c.guardada);
    EXPECT_EQ(RutaGuardada(c.guardada), c.ruta);
    EXPECT_EQ(RutaGuardada(c.ruta), c.ruta);  // an older build kept the system's bytes
  }
  // Shown in a message, a path is Windows-1252; a character the code page lacks shows as '?'.
  EXPECT_EQ(TextoDeRuta("/A\xC3\xB1o/\xD0\x94"), "/A\xF1o/?");
  EXPECT_EQ(RutaDeTexto("Copia del a\xF1o"), "Copia del a\xC3\xB1o");
}
