/*
 * Tests TIniFile: section and key names match without case, including Windows-1252 accented
 * letters, and the first of two equal keys wins. Values are taken raw, except that double quotes
 * keep the blanks at their ends. The tests also cover integer and boolean parsing, creating a
 * missing file on write, rewriting in place without touching other bytes, and refusing texts that
 * would break the file. Malformed lines are skipped yet kept on rewrite, two objects on one file
 * see each other's writes, and random bytes are read without harm.
 */
#include "platform/Ini.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

using namespace std::string_literals;

namespace {

// Binary mode writes the bytes unchanged, so CRLF line ends and code-page bytes reach the file
// exactly.
void Escribir(const std::string& ruta, const std::string& contenido) {
  std::ofstream f(ruta, std::ios::binary);
  f << contenido;
}

std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

}  // namespace

TEST(Ini, SectionsAndKeysWithoutCaseAndRawValues) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/a.ini";
  // The blanks around the key and the value are trimmed, while the escaped "\\n" and the inner
  // quotes stay as written.
  Escribir(ruta,
           "; comment\r\n[Otros]\r\n  SHola =  Buenos d\xED" "as\\n\"amigo\"  \r\nSVacio=\r\n"
           "SHola=segunda\r\n[\xC1" "rea]\r\nCLAVE=%s y %d\r\n");
  TIniFile ini(ruta);
  EXPECT_EQ(ini.ReadString("otros", "shola", "x"), "Buenos d\xED" "as\\n\"amigo\"");  // first one wins
  EXPECT_EQ(ini.ReadString("OTROS", "SVacio", "x"), "");
  EXPECT_EQ(ini.ReadString("Otros", "SFalta", "x"), "x");
  EXPECT_EQ(ini.ReadString("\xE1" "rea", "clave", ""), "%s y %d");  // 1252 accented letters fold too
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Otros", "\xC1" "rea"}));
  EXPECT_EQ(ini.ReadSection("otros"), (std::vector<std::string>{"SHola", "SVacio"}));
  EXPECT_FALSE(ini.SectionExists("Falta"));
}

// A value in double quotes keeps the blanks at its ends (a language file's " - Trabajando . . .");
// one written with such blanks, or that is itself in quotes, is written so that it reads back as
// given. Single quotes are a value's own ("'p'", a grid mark's label).
TEST(Ini, DoubleQuotesKeepTheBlanksAtAValuesEnds) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/c.ini";
  Escribir(ruta, "[Otros]\r\nSUno=\" - Trabajando . . .\"\r\nSDos=  \"La extensi\xF3n debe ser \"  \r\n"
                 "SMedio=a \"b\" c\r\nSUna=\"\r\nSMarca='p'\r\nSVacia=\"\"\r\n");
  TIniFile ini(ruta);
  EXPECT_EQ(ini.ReadString("Otros", "SUno", ""), " - Trabajando . . .");
  EXPECT_EQ(ini.ReadString("Otros", "SDos", ""), "La extensi\xF3n debe ser ");
  EXPECT_EQ(ini.ReadString("Otros", "SMedio", ""), "a \"b\" c");
  // A lone double quote has no partner, so it remains the whole value.
  EXPECT_EQ(ini.ReadString("Otros", "SUna", ""), "\"");
  EXPECT_EQ(ini.ReadString("Otros", "SMarca", ""), "'p'");
  EXPECT_EQ(ini.ReadString("Otros", "SVacia", "x"), "");

  const struct {
    std::string valor, linea;
  } escritos[] = {{" - Working . . .", "\" - Working . . .\""},
                  {"The extension must be ", "\"The extension must be \""},
                  {"\"citado\"", "\"\"citado\"\""},
                  {" ", "\" \""},
                  {"sin blancos", "sin blancos"}};  // no quotes where none are needed
  // Each value is checked three ways: its raw line in the file, a read through the object that
  // wrote it, and a read through a new TIniFile. A value itself in quotes gets an extra outer
  // pair, so reading strips only that pair.
  for (const auto& e : escritos) {
    ASSERT_TRUE(ini.WriteString("Otros", "SEscrito", e.valor));
    EXPECT_NE(Leer(ruta).find("SEscrito=" + e.linea + "\r\n"), std::string::npos) << e.valor;
    EXPECT_EQ(ini.ReadString("Otros", "SEscrito", ""), e.valor);
    EXPECT_EQ(TIniFile(ruta).ReadString("Otros", "SEscrito", ""), e.valor);
  }
}

TEST(Ini, MissingFileReadsEmptyAndWritingCreatesIt) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/nuevo.ini";
  TIniFile ini(ruta);
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_EQ(ini.ReadInteger("Path", "N", 7), 7);
  EXPECT_TRUE(ini.WriteString("Path", "Path", "C:\\horarios"));
  EXPECT_TRUE(ini.WriteInteger("Path", "N", -12));
  // A new file gets its section header and keys in write order, each line ending in CRLF.
  EXPECT_EQ(Leer(ruta), "[Path]\r\nPath=C:\\horarios\r\nN=-12\r\n");
  EXPECT_EQ(ini.ReadInteger("path", "n", 0), -12);
  // Writing into a folder that does not exist returns false.
  EXPECT_FALSE(TIniFile(dir.str() + "/no/existe.ini").WriteString("a", "b", "c"));
}

TEST(Ini, RewriteInPlaceKeepsEveryOtherByte) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/l.idi";
  Escribir(ruta, "; cabecera \xA9\n[Menu]\nMArchivo=&Archivo\n\n[Otros]\nSUno=1\nrara sin igual\nSDos=2\n");
  TIniFile ini(ruta);
  EXPECT_TRUE(ini.WriteString("MENU", "marchivo", "&Fichero"));  // key keeps its spelling
  EXPECT_TRUE(ini.WriteString("Menu", "MNuevo", "Nuevo \x80"));    // after the section's last key
  EXPECT_TRUE(ini.WriteString("Datos", "TabAulas", "Aulas"));      // new section at the end
  EXPECT_EQ(Leer(ruta),
            "; cabecera \xA9\n[Menu]\nMArchivo=&Fichero\nMNuevo=Nuevo \x80\n\n[Otros]\nSUno=1\nrara sin igual\nSDos=2\n"
            "\n[Datos]\nTabAulas=Aulas\n");
  // Deleting removes only that key's line; erasing [Menu] removes its header, its keys and the
  // blank line that followed them.
  EXPECT_TRUE(ini.DeleteKey("otros", "SUNO"));
  EXPECT_TRUE(ini.EraseSection("menu"));
  EXPECT_EQ(Leer(ruta), "; cabecera \xA9\n[Otros]\nrara sin igual\nSDos=2\n\n[Datos]\nTabAulas=Aulas\n");
}

TEST(Ini, TextsThatWouldBreakTheFileAreRefused) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/r.ini";
  TIniFile ini(ruta);
  // Each write that would break the file returns false: a line break in a value, '=' in a key, ']'
  // in a section name, or an empty key. The empty section list below shows nothing was written.
  EXPECT_FALSE(ini.WriteString("Otros", "S1", "dos\r\n[Menu]"));
  EXPECT_FALSE(ini.WriteString("Otros", "a=b", "x"));
  EXPECT_FALSE(ini.WriteString("Ot]ros", "a", "x"));
  EXPECT_FALSE(ini.WriteString("Otros", "", "x"));
  EXPECT_TRUE(ini.ReadSections().empty());
}

TEST(Ini, MalformedLinesAreSkippedAndTheSoundRestIsRead) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/m.idi";
  // The file holds a key before any section, a line without '=', a line with no key, a header
  // missing its ']' (its keys are lost with it), and a line with control bytes and a NUL. The s
  // suffix makes the literal a std::string so the NUL and what follows it are kept.
  Escribir(ruta,
           "antes=de toda seccion\n[Otros]\nSUno=uno\nlinea sin igual\n=sin clave\nSDos=dos\n"
           "[Rota\nSPerdida=x\n[Menu]\nMArchivo=Archivo\n\x01\xFF" "\0" "basura\nMFin=fin"s);
  TIniFile ini(ruta);
  EXPECT_EQ(ini.ReadString("Otros", "SUno", ""), "uno");
  EXPECT_EQ(ini.ReadString("Otros", "SDos", ""), "dos");
  EXPECT_EQ(ini.ReadString("Otros", "SPerdida", "def"), "def");  // under a broken header
  EXPECT_EQ(ini.ReadString("Menu", "MFin", ""), "fin");           // last line without a line break
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Otros", "Menu"}));
  // Rewriting keeps the lines it could not read.
  EXPECT_TRUE(ini.WriteString("Menu", "MFin", "final"));
  EXPECT_NE(Leer(ruta).find("[Rota\nSPerdida=x\n"), std::string::npos);
  // Checking the last 10 bytes shows that the rewritten final line still has no line break.
  EXPECT_EQ(Leer(ruta).substr(Leer(ruta).size() - 10), "MFin=final");
}

TEST(Ini, TwoObjectsOnOneFileSeeEachOthersWrites) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/c.idi";
  TIniFile lector(ruta), escritor(ruta);
  EXPECT_EQ(lector.ReadString("Otros", "S", "def"), "def");
  // Equal lengths mean the file's size does not change between writes, yet lector must still see
  // each of escritor's writes.
  for (const char* v : {"abc", "xyz", "abd"}) {  // same size, within one clock tick
    escritor.WriteString("Otros", "S", v);
    EXPECT_EQ(lector.ReadString("Otros", "S", "def"), v);
  }
}

TEST(Ini, IntegersAndBooleans) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/n.ini";
  Escribir(ruta, "[N]\na=42\nb=-7\nc=$1F\nd=0x10\ne=12abc\nf=99999999999\ng=\nh=1\ni=0\n");
  TIniFile ini(ruta);
  struct Caso {
    const char* clave;
    int32_t esperado;
  } casos[] = {{"a", 42}, {"b", -7}, {"c", 31}, {"d", 16}, {"e", 5}, {"f", 5}, {"g", 5}, {"z", 5}};
  for (auto& c : casos) EXPECT_EQ(ini.ReadInteger("N", c.clave, 5), c.esperado) << c.clave;
  // "1" reads true, "0" false, and a missing key gives the default.
  EXPECT_TRUE(ini.ReadBool("N", "h", false));
  EXPECT_FALSE(ini.ReadBool("N", "i", true));
  EXPECT_TRUE(ini.ReadBool("N", "z", true));
}

TEST(Ini, ArbitraryBytesReadWithoutHarm) {
  CarpetaTemporal dir;
  std::string ruta = dir.str() + "/x.ini";
  uint32_t semilla = 7;
  // A fixed generator seeded with 7 makes the same 200 files on every run; unsigned overflow
  // simply wraps.
  auto azar = [&]() { return semilla = semilla * 1103515245u + 12345u; };
  const char piezas[] = "[]=;\r\n \tab\xE1\x80";
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    std::string contenido;
    // Each file has up to 299 pieces; sizeof minus 1 leaves out the literal's terminating NUL.
    for (int k = azar() % 300; k > 0; --k) contenido += piezas[azar() % (sizeof piezas - 1)];
    Escribir(ruta, contenido);
    TIniFile ini(ruta);
    for (const std::string& s : ini.ReadSections())
      for (auto& [clave, valor] : ini.ReadSectionValues(s)) EXPECT_EQ(ini.ReadString(s, clave, "?"), valor);
    EXPECT_TRUE(ini.WriteString("Otros", "SNuevo", "valor"));
    EXPECT_EQ(ini.ReadString("otros", "snuevo", ""), "valor");
  }
}
