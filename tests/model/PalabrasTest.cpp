/*
 * Tests the word tables: the built-in Spanish defaults and the hour table built from them, the
 * bounded copies that store a start, a duration or a word, and the round trip of words through a
 * language file in the program folder. The last test changes the program folder and language and
 * restores them, then reloads the defaults so later tests start from the same words.
 */
#include "model/Palabras.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "support/TestSupport.h"

TEST(Palabras, FirstRunValues) {
  PalabrasPorDefecto();
  EXPECT_STREQ(PalabraHorario, "HORARIO");
  EXPECT_STREQ(PalabraAula, "AULA");
  EXPECT_STREQ(NombresDias[2], "MIERCOLES");
  struct Caso {
    int fila;
    const char *etiqueta, *inicio, *duracion, *diaHora;
  } casos[] = {{0, "1", "01:00", "60", "1-1"}, {1, "1\xBD", "01:30", "30", "1-1\xBD"},
               {38, "20", "20:00", "60", "1-20"}, {39, "20\xBD", "20:30", "30", "1-20\xBD"}};
  // Rows come in pairs per hour. Row 2k is hour k+1 on the hour and 60 long, and row 2k+1 is its
  // half at :30 and 30 long. So row 38 is hour 20 at 20:00 and row 39 its half at 20:30.
  for (auto& c : casos) {
    const THora& h = TablaHoras[c.fila];
    EXPECT_STREQ(h.Etiqueta, c.etiqueta);
    EXPECT_STREQ(h.Texto, c.etiqueta);
    EXPECT_STREQ(h.Inicio, c.inicio);
    EXPECT_EQ(h.LargoInicio, 5);
    EXPECT_STREQ(h.Duracion, c.duracion);
    EXPECT_EQ(h.LargoDuracion, 2);
    EXPECT_STREQ(TextosDiaHora[0][c.fila], c.diaHora);
  }
  // TextosDiaHora is indexed by day, then by row, and its text is the day number, a dash and the
  // row label. Day index 6 with row 3 gives day 7, hour 2 and a half.
  EXPECT_STREQ(TextosDiaHora[6][3], "7-2\xBD");
}

TEST(Palabras, ShorterStartOverALongerOneLeavesNothingBehind) {
  THora h;
  // Filling with 'z' makes any byte left behind by an earlier value show up in the comparisons
  // below.
  std::memset(&h, 'z', sizeof h);
  PonerDuracionHora(h, "120");
  PonerDuracionHora(h, "5");
  EXPECT_EQ(h.LargoDuracion, 1);
  // The ten bytes compared must be "5" and then zeros, so the shorter copy clears the tail and
  // leaves no "20" from "120".
  EXPECT_EQ(std::string(h.Duracion, 10), std::string("5") + std::string(9, '\0'));
  // A start longer than the field is cut to nine characters and still ends in a terminator.
  PonerInicioHora(h, "08:15:00:00:00");
  EXPECT_EQ(h.LargoInicio, 9);
  EXPECT_STREQ(h.Inicio, "08:15:00:");
  char palabra[LARGO_PALABRA];
  PonerCadena(palabra, std::string(25, 'w'));
  EXPECT_EQ(std::strlen(palabra), 20u);
}

TEST(Palabras, WordsComeFromTheLanguageFileAndGoBackToIt) {
  CarpetaTemporal dir;
  std::string anterior = DirPrograma;
  DirPrograma = dir.str();
  // SProfe is 30 characters long, so the stored word shows the 20-character limit. SLunes is
  // absent and must fall back to the default.
  std::ofstream(dir.str() + "/Castellano.IDI") << "[Otros]\nSMartes=Dimarts\nSProfe=" << std::string(30, 'p') << "\n";
  Idioma = "Castellano";
  AbrirArchivoIdioma();
  TraducirPalabras();
  TraducirNombresDias();
  EXPECT_STREQ(NombresDias[1], "Dimarts");
  EXPECT_STREQ(NombresDias[0], "Lunes");  // missing key: the Spanish default
  EXPECT_EQ(std::string(PalabraProfesor), std::string(20, 'p'));
  EXPECT_STREQ(PalabraHorario, "Horario");

  PonerCadena(PalabraAula, "Sala");
  // Saving writes the changed word under Castellano. Loading Ingles and then Castellano again
  // shows that the word is read back from the file.
  GuardarPalabrasEnIdioma();
  Idioma = "Ingles";
  AbrirArchivoIdioma();
  TraducirPalabras();
  EXPECT_STREQ(PalabraAula, "Aula");
  Idioma = "Castellano";
  AbrirArchivoIdioma();
  TraducirPalabras();
  EXPECT_STREQ(PalabraAula, "Sala");

  CerrarArchivoIdioma();
  DirPrograma = anterior;
  PalabrasPorDefecto();
}
