/*
 * Tests the language-file lookups and the text helpers around them. After AbrirArchivoIdioma finds
 * a file for Idioma under DirPrograma, without regard to case, Traduce looks keys up in [Otros]
 * and TraduceSeccion looks them up in a named section. Both fall back to the Spanish default for a
 * missing or empty value, and Traduce can also copy the result into a caller's buffer.
 * TraducirTitulos and AvisoMemoria build dialog captions and the out-of-memory message from these
 * lookups. SeccionDeFormulario, SimplificarTexto and FormatearTexto are tested separately, with no
 * file open.
 */
#include "model/Traduccion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "model/Globales.h"
#include "platform/Dialogos.h"
#include "support/TestSupport.h"

namespace {

// A program folder with a language file; restores the globals it changes.
class TraduccionTest : public ::testing::Test {
 protected:
  // DirPrograma is pointed at the temporary folder so AbrirArchivoIdioma searches only the files a
  // test writes there.
  void SetUp() override {
    dirAnterior_ = DirPrograma;
    DirPrograma = dir_.str();
  }
  // The file is closed before the globals are restored. The captions are then rebuilt for
  // Castellano so translated captions do not leak into other tests.
  void TearDown() override {
    CerrarArchivoIdioma();
    DirPrograma = dirAnterior_;
    Idioma = "Castellano";
    TraducirTitulos();
    LimpiarDialogos();
  }
  void Idiomas(const std::string& nombreArchivo, const std::string& contenido) {
    // Binary mode keeps the written bytes exactly as given, including the single-byte accented
    // characters.
    std::ofstream(dir_.str() + "/" + nombreArchivo, std::ios::binary) << contenido;
  }

  CarpetaTemporal dir_;
  std::string dirAnterior_;
};

}  // namespace

TEST_F(TraduccionTest, WithoutALanguageFileTheDefaultComesBackAndTheBufferIsLeftAlone) {
  // With no file open, a fallback leaves the buffer untouched. The default's "\n" is still
  // expanded, to a blank then a newline.
  CerrarArchivoIdioma();
  char buffer[LONGITUD_TRADUCCION] = "previo";
  EXPECT_EQ(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", buffer), "MEMORIA INSUFICIENTE ");
  EXPECT_STREQ(buffer, "previo");
  EXPECT_EQ(Traduce("SDos", "a\\nb"), "a \nb");
}

TEST_F(TraduccionTest, MissingOrEmptyKeysFallBackToTheSpanishDefault) {
  Idioma = "ingles";
  Idiomas("Ingles.IDI", "[Otros]\nSAtencion=Warning\nSVacio=\n[Generar]\nBGenerar=&Generate\n");
  AbrirArchivoIdioma();
  ASSERT_TRUE(ArchivoIdioma);
  // "ingles" finds "Ingles.IDI".
  EXPECT_EQ(ArchivoIdioma->Ruta(), dir_.str() + "/Ingles.IDI");  // found without regard to case
  char buffer[LONGITUD_TRADUCCION] = "";
  EXPECT_EQ(Traduce("SAtencion", "Atenci\xF3n", buffer), "Warning");
  EXPECT_STREQ(buffer, "Warning");
  // When a file is open, a missing key's default is copied into the buffer, unlike the case with
  // no file.
  EXPECT_EQ(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", buffer), "MEMORIA INSUFICIENTE ");
  EXPECT_STREQ(buffer, "MEMORIA INSUFICIENTE ");
  EXPECT_EQ(Traduce("SVacio", "Por defecto"), "Por defecto");
  EXPECT_EQ(TraduceSeccion("generar", "bgenerar", "&Generar"), "&Generate");
  // Traduce looks only in [Otros], so a key from [Generar] falls back to the default there.
  // TraduceSeccion matches the section and key regardless of case.
  EXPECT_EQ(Traduce("BGenerar", "&Generar"), "&Generar");  // other sections are not "Otros"
}

TEST_F(TraduccionTest, LineBreaksAreExpandedInTheBufferOnlyAndTheBufferHolds499) {
  Idiomas("Castellano.IDI", "[Otros]\nSLineas=L\xEDnea 1\\nL\xEDnea 2\n");
  AbrirArchivoIdioma();
  char buffer[LONGITUD_TRADUCCION];
  // With a buffer, the return value keeps the literal backslash-n and only the buffer gets " \n".
  // Without a buffer, the expanded text is returned.
  EXPECT_EQ(Traduce("SLineas", "", buffer), "L\xEDnea 1\\nL\xEDnea 2");
  EXPECT_STREQ(buffer, "L\xEDnea 1 \nL\xEDnea 2");
  EXPECT_EQ(Traduce("SLineas", ""), "L\xEDnea 1 \nL\xEDnea 2");

  std::memset(buffer, 'z', sizeof buffer);
  std::string largo(600, 'x');
  // The 600-character default comes back whole when a buffer is given, but the buffer and the
  // buffer-less result both stop at 499 characters.
  EXPECT_EQ(Traduce("SLargo", largo, buffer), largo);
  EXPECT_EQ(std::strlen(buffer), 499u);
  EXPECT_EQ(Traduce("SLargo", largo).size(), 499u);
}

TEST_F(TraduccionTest, OutOfMemoryMessageAndCaptionsAreTranslated) {
  Idiomas("Castellano.IDI", "[Otros]\nSMemoriaInsuf=OUT OF MEMORY:\nSAtencion=Attention\nSInformacion=" +
                                std::string(80, 'i') + "\n");
  AbrirArchivoIdioma();
  // SAtencion is translated, SAdvertencia is absent so its default stays, and the 80-character
  // caption is cut to 49.
  TraducirTitulos();
  EXPECT_EQ(TituloAtencion, "Attention");
  EXPECT_EQ(TituloAdvertencia, "Advertencia");
  EXPECT_EQ(TituloInformacion, std::string(49, 'i'));
  LimpiarDialogos();
  // The message and its stage are joined directly and shown under the Atención caption.
  AvisoMemoria("EN APILA");
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "OUT OF MEMORY:EN APILA");
  EXPECT_EQ(PeticionesHechas()[0].titulo, "Attention");
}

// The file's reader trims the blanks around a value; a value between double quotes keeps
// them, so a text joined to another (the out-of-memory message and its stage) reads as built.
TEST_F(TraduccionTest, AValueBetweenQuotesKeepsItsBlanks) {
  Idiomas("Castellano.IDI", "[Otros]\nSMemoriaInsuf=\"SIN MEMORIA \"\nSUno=\"\nSVacio=\"\"\n"
                            "SComillas=\"\"dicho\"\"\n");
  AbrirArchivoIdioma();
  char buffer[LONGITUD_TRADUCCION] = "";
  EXPECT_EQ(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ", buffer), "SIN MEMORIA ");
  EXPECT_STREQ(buffer, "SIN MEMORIA ");
  // A single quote has no closing quote, so it is kept as the text. Doubled quotes keep one pair
  // around the word.
  EXPECT_EQ(Traduce("SUno", "x"), "\"");          // a quote alone is the text
  EXPECT_EQ(Traduce("SVacio", "Por defecto"), "Por defecto");  // empty between quotes
  EXPECT_EQ(Traduce("SComillas", ""), "\"dicho\"");
}

// The shipped language files: every message whose text begins or ends with a blank reads
// with it, in Spanish and in English.
TEST_F(TraduccionTest, TheShippedFilesKeepTheBlanksOfTheOutOfMemoryMessage) {
  struct Caso {
    const char* idioma;
    const char* esperado;
  } casos[] = {{"Castellano", "MEMORIA INSUFICIENTE EN APILA"}, {"Ingles", "NOT ENOUGH MEMORY EN APILA"}};
  for (const Caso& c : casos) {
    // The shipped file is copied into the temporary folder so DirPrograma finds it. Each language
    // uses its own file name, so the copies never clash.
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + c.idioma + ".IDI",
                               dir_.ruta() / (std::string(c.idioma) + ".IDI"));
    Idioma = c.idioma;
    AbrirArchivoIdioma();
    TraducirTitulos();
    LimpiarDialogos();
    AvisoMemoria("EN APILA");
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, c.esperado);
    EXPECT_EQ(Traduce("STrabajando", "").front(), ' ') << c.idioma;  // " - Trabajando . . ."
  }
}

TEST(Traduccion, SectionOfAWindow) {
  struct Caso {
    const char* nombre;
    const char* seccion;
  } casos[] = {{"FormGenerar", "Generar"},      {"MarcoDatos", "Datos"},   {"MarcoSoluc", "Soluciones"},
               {"MarcoSoluc_3", "Soluciones"},  {"MainForm", "Menu"},      {"FormMarcoPrueba_1", "Prueba"},
               {"AsistenteEntrar", "AsistenteEntrar"}, {"Form_x", ""}, {"FormSoluc", "Soluciones"}};
  // "Form" and "Marco" prefixes and any "_n" suffix are dropped. "Soluc" maps to Soluciones and
  // MainForm to Menu, and "Form_x" leaves nothing, giving an empty section.
  for (auto& c : casos) EXPECT_EQ(SeccionDeFormulario(c.nombre), c.seccion) << c.nombre;
}

TEST(Traduccion, SimplificarTexto) {
  // Accented letters become plain ones and symbols such as comma and slash become '-', while the
  // backslash is kept. The output is capped at 99 characters.
  EXPECT_EQ(SimplificarTexto("A\xF1o 2\xBA, \xCDndice"), "Ano 2-- Indice");
  EXPECT_EQ(SimplificarTexto("\xC0\xE8\xEE\xF6\xFB \xC7\xE7 \x80/\\"), "Aeiou Cc --\\");
  EXPECT_EQ(SimplificarTexto(std::string(150, 'a')).size(), 99u);
}

TEST(Traduccion, FormatearTextoIsSafeWithAnUntrustedFormat) {
  struct Caso {
    std::string formato;
    std::string esperado;
  } casos[] = {
      {"Archivo (%s) modificado", "Archivo (c:\\x.dat) modificado"},
      {"%d%% de %5d|%-4d|%03d", "7% de    12|3   |004"},
      {"%s %s %s %s", "c:\\x.dat 7 12 %s"},         // no value left: copied as typed
      {"%n%p%*d %ld", "%n%p%*d c:\\x.dat"},         // never executed, values not consumed
      {"%.3s|%6.2f|%x|%c", "c:\\|  7.00|c|\x03"},
      {"fin %", "fin %"},
  };
  for (auto& c : casos) {
    std::string r;
    // The argument list is chosen by the format's prefix: four integers for the "%d" case, a
    // string and three integers for "%.3s", and otherwise a string and two integers. This lets the
    // "%s %s %s %s" case run out of values.
    if (c.formato.rfind("%d", 0) == 0)
      r = FormatearTexto(c.formato, {7, 12, 3, 4});
    else if (c.formato.rfind("%.3s", 0) == 0)
      r = FormatearTexto(c.formato, {"c:\\x.dat", 7, 12, 3});
    else
      r = FormatearTexto(c.formato, {"c:\\x.dat", 7, 12});
    EXPECT_EQ(r, c.esperado) << c.formato;
  }
  // Even a width of 999999999 yields at most 300 characters.
  EXPECT_EQ(FormatearTexto("%999999999d", {1}).size(), 300u);
}

// A real asked for by an integer conversion shows its whole part; one that no such integer
// holds shows the nearest one, and NaN 0 (converting them as they are is undefined).
TEST(Traduccion, FormatearTextoConRealesFueraDeLosEnteros) {
  // Reals beyond the 64-bit range clamp to its maximum or minimum, printed as decimal and as
  // two's-complement hex. NaN gives 0, and −2.7 truncates toward zero to −2.
  const double inf = std::numeric_limits<double>::infinity();
  const std::string maximo = "9223372036854775807 7fffffffffffffff";
  const std::string minimo = "-9223372036854775808 8000000000000000";
  struct Caso {
    double valor;
    std::string esperado;
  } casos[] = {{1e300, maximo},  {inf, maximo},         {9223372036854775808.0, maximo},
               {-1e300, minimo}, {-inf, minimo},        {-9223372036854775808.0, minimo},
               {std::nan(""), "0 0"}, {-2.7, "-2 fffffffffffffffe"}};
  // Each value is passed twice, once for %d and once for %x.
  for (const Caso& c : casos) EXPECT_EQ(FormatearTexto("%d %x", {c.valor, c.valor}), c.esperado) << c.valor;
}
