// The language files shipped in data/: the Spanish one holds every key the program asks
// for, with its built-in text, and the copies (.INI) match their files.
//
// This test is also the generator of the Spanish file: run it with
//   VANTOREL_ESCRIBIR_IDIOMA=1 build-test/tests/gui_tests --gtest_filter='ArchivosIdioma.*'
// and data/Castellano.IDI (and its copy Castellano.INI) take every missing or changed key.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <sstream>

#include "dataentry/ui/AnadirAulas.h"
#include "dataentry/ui/AnadirGrupo.h"
#include "dataentry/ui/AnadirProfes.h"
#include "dataentry/ui/Buscar.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/ParaGen.h"
#include "dataentry/ui/Planti.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/PreferAsist.h"
#include "exchange/ui/AsistenteExportar.h"
#include "exchange/ui/AsistenteImportarDatos.h"
#include "exchange/ui/Intercambio.h"
#include "generation/ui/AsistenteGenerar.h"
#include "generation/ui/ConfGen2.h"
#include "generation/ui/VerCamb.h"
#include "generation/ui/generar.h"
#include "generation/ui/inciden.h"
#include "model/Palabras.h"
#include "shell/ui/Estados.h"
#include "shell/ui/Respaldo.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Previsualizar.h"
#include "printing/ui/SelecAsig.h"
#include "printing/ui/SelecImprimir.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Modulo.h"
#include "shell/ui/Idioma.h"
#include "shell/ui/Idioma2.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "shell/ui/TodasLasVentanas.h"
#include "shell/ui/acercade.h"
#include "shell/ConfCelda.h"
#include "solutions/ui/BuscarEntidad.h"
#include "solutions/ui/BuscarSesion.h"
#include "solutions/ui/EditarSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/FormConfCelda.h"
#include "solutions/ui/Intercambiar.h"
#include "solutions/ui/Permutar.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/ModifEstructHorario.h"
#include "solutions/ui/SelecAula.h"
#include "solutions/ui/SelecClip.h"
#include "solutions/ui/soluc.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Entrada {
  std::string seccion, clave, valor;
  bool deAyudante = false;  // found as a key beside its default, not in a call of Traduce
  bool deVentana = false;   // a control's name and text, as a window holds them
};

// Reads one C++ string literal (or several side by side) at s[i]; false when none is there.
bool LeerLiteral(const std::string& s, size_t& i, std::string& salida) {
  auto blancos = [&] {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  };
  blancos();
  if (i >= s.size() || s[i] != '"') return false;
  salida.clear();
  while (i < s.size() && s[i] == '"') {
    ++i;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (c != '\\') {
        salida += c;
        continue;
      }
      char e = s[i++];
      switch (e) {
        case 'n': salida += '\n'; break;
        case 't': salida += '\t'; break;
        case '\\': salida += '\\'; break;
        case '"': salida += '"'; break;
        case '\'': salida += '\''; break;
        case 'x': {
          int v = 0;
          while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])))
            v = v * 16 + std::stoi(std::string(1, s[i++]), nullptr, 16);
          salida += static_cast<char>(v);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            int v = e - '0';
            for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k) v = v * 8 + (s[i++] - '0');
            salida += static_cast<char>(v);
          } else {
            salida += e;
          }
      }
    }
    ++i;  // closing quote
    blancos();
  }
  return true;
}

// A literal written in UTF-8 in the source becomes the Windows-1252 text the model uses.
std::string ComoCp1252(const std::string& texto) {
  QString u = QString::fromUtf8(texto);
  bool ascii = std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
  if (ascii || u.contains(QChar::ReplacementCharacter)) return texto;
  return ACp1252(u);
}

// Every Traduce("key", "default"), TraduceSeccion("section", "key", "default") and
// AnadirCabecera("key", "default", ...) written with literals in the sources; then every message key written as a literal beside its
// default, as the helpers that translate for their callers take them (T, Tr, Aviso, the
// tables of column titles): a literal "S", a capital and a word with a small letter in
// it (not a field name such as "SESION"), a comma, a literal.
std::vector<Entrada> ClavesDeLasFuentes() {
  std::vector<Entrada> r, deAyudantes;
  const std::regex llamada(R"(\b(?:Traduce(Seccion)?|AnadirCabecera)\s*\()");
  const std::regex mensaje(R"re("S[A-Z][A-Z0-9_]*[a-z][A-Za-z0-9_]*"\s*,)re");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(VANTOREL_SOURCE_DIR) / "src")) {
    auto ext = e.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string s = ss.str();
    std::vector<size_t> leidos;  // where the literals read as a call's section or key start
    auto saltar = [&](size_t& i) {
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    };
    for (auto it = std::sregex_iterator(s.begin(), s.end(), llamada); it != std::sregex_iterator(); ++it) {
      size_t i = it->position() + it->length();
      bool conSeccion = (*it)[1].matched;
      std::string seccion = "Otros", clave, valor;
      if (conSeccion) {
        saltar(i);
        leidos.push_back(i);
        if (!LeerLiteral(s, i, seccion) || s[i] != ',') continue;
        ++i;
      }
      saltar(i);
      leidos.push_back(i);
      if (!LeerLiteral(s, i, clave) || s[i] != ',') continue;
      ++i;
      if (!LeerLiteral(s, i, valor)) continue;
      r.push_back({seccion, clave, ComoCp1252(valor)});
    }
    for (auto it = std::sregex_iterator(s.begin(), s.end(), mensaje); it != std::sregex_iterator(); ++it) {
      size_t i = it->position();
      if (std::find(leidos.begin(), leidos.end(), i) != leidos.end()) continue;
      std::string clave, valor;
      if (!LeerLiteral(s, i, clave) || s[i] != ',') continue;
      ++i;
      if (!LeerLiteral(s, i, valor)) continue;
      // A value without a letter (an arrow button's "<<") is a control's text.
      if (std::none_of(valor.begin(), valor.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        continue;
      deAyudantes.push_back({"Otros", clave, ComoCp1252(valor), true});
    }
  }
  r.insert(r.end(), deAyudantes.begin(), deAyudantes.end());
  return r;
}

// A text without a letter (a clock, a count, a scale) is the same in every language and
// is often filled by the window itself: it is not a line of the file.
void TextosDe(QWidget* ventana, std::vector<Entrada>& r) {
  std::string seccion = SeccionDeFormulario(ACp1252(ventana->objectName()));
  RecorrerTextos(ventana, [&](const TextoTraducible& t) {
    bool letras = std::any_of(t.texto.begin(), t.texto.end(), [](QChar c) { return c.isLetter(); });
    if (letras) r.push_back({seccion, ACp1252(t.clave), ACp1252(t.texto), false, true});
  });
}

// The texts of every window the program has, as it builds them.
std::vector<Entrada> TextosDeLasVentanas() {
  std::vector<Entrada> r;
  RecorrerVentanas([&r](QWidget* ventana) { TextosDe(ventana, r); });
  return r;
}

// What the Spanish file must hold: the text given for each key of each section, and the
// keys it must not hold: those given different built-in texts in different places (the
// data window's "SCon" is "C", the session editor's "Con"), so that each place keeps its
// own text in Spanish instead of the first one found. A line break of a text is written
// into the file as a backslash and an 'n', which the translation turns back into a line
// break.
struct Claves {
  std::vector<Entrada> esperadas, conTextosDistintos;
};

// Every key the program asks for: in the sources, among the printed words and in the windows.
std::vector<Entrada> TodasLasClaves() {
  std::vector<Entrada> todas = ClavesDeLasFuentes();
  int n = 0;
  const ClavePalabra* palabras = ClavesPalabras(n);
  for (int i = 0; i < n; ++i) todas.push_back({"Otros", palabras[i].clave, palabras[i].porDefecto});
  for (const Entrada& e : TextosDeLasVentanas()) todas.push_back(e);
  return todas;
}

Claves Esperadas() {
  const std::vector<Entrada> todas = TodasLasClaves();
  // A control's name beside its text ("SBLayout1", "D+S") is no message key.
  std::set<std::string> controles;
  for (const Entrada& e : todas)
    if (e.deVentana) controles.insert(e.clave);
  std::vector<Entrada> unicas;
  std::map<std::string, std::set<std::string>> textos;
  for (Entrada e : todas) {
    if (e.clave.empty() || (e.deAyudante && controles.count(e.clave))) continue;
    // The file keeps each text whole, the blanks at its ends too (written in double quotes).
    e.valor = std::regex_replace(e.valor, std::regex("\r?\n"), "\\n");
    std::string id = MayusculasCp1252(e.seccion) + "\n" + MayusculasCp1252(e.clave);
    if (textos[id].empty()) unicas.push_back(e);
    textos[id].insert(e.valor);
  }
  Claves r;
  for (const Entrada& e : unicas) {
    std::string id = MayusculasCp1252(e.seccion) + "\n" + MayusculasCp1252(e.clave);
    (textos[id].size() > 1 ? r.conTextosDistintos : r.esperadas).push_back(e);
  }
  return r;
}

// What a translation must carry over unchanged: the printf conversions in order and the
// typed line breaks ("\\n"), which the program fills and splits.
std::string Marcadores(const std::string& texto) {
  static const std::regex marca(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?[a-zA-Z%]|\\n)");
  std::string r;
  for (auto it = std::sregex_iterator(texto.begin(), texto.end(), marca); it != std::sregex_iterator(); ++it)
    r += it->str() + " ";
  return r;
}

// The lines of a language file without the repeats of a key in its section (the first one,
// the one read, stays where it is), and the repeats found.
std::string SinClavesRepetidas(const std::string& texto, std::vector<std::string>& repetidas) {
  std::string r, seccion;
  std::set<std::string> vistas;
  std::istringstream lineas(texto);
  for (std::string linea; std::getline(lineas, linea);) {
    std::string limpia = linea;
    if (!limpia.empty() && limpia.back() == '\r') limpia.pop_back();
    const size_t igual = limpia.find('=');
    if (!limpia.empty() && limpia[0] == '[') {
      seccion = MayusculasCp1252(limpia);
    } else if (igual != std::string::npos && limpia[0] != ';') {
      const std::string clave = limpia.substr(0, igual);
      if (!vistas.insert(seccion + "\n" + MayusculasCp1252(clave)).second) {
        repetidas.push_back(seccion + " " + clave);
        continue;
      }
    }
    r += linea + "\n";
  }
  if (!texto.empty() && texto.back() != '\n' && !r.empty()) r.pop_back();
  return r;
}

// Whether a text begins and ends with a blank: the program joins such a text to another.
std::pair<bool, bool> Bordes(const std::string& texto) {
  return {!texto.empty() && texto.front() == ' ', !texto.empty() && texto.back() == ' '};
}

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class ArchivosIdioma : public ProgramaPrueba {
 protected:
  void TearDown() override {
    Idioma = "Castellano";
    DatosAbiertos = SolucionEnMemoria = 0;
    HayErrores = 0;
    ProgramaPrueba::TearDown();
  }
  const fs::path datos_ = fs::path(VANTOREL_SOURCE_DIR) / "data";
};

TEST_F(ArchivosIdioma, TheSpanishFileHoldsEveryKeyWithItsBuiltInText) {
  Claves claves = Esperadas();
  ASSERT_GT(claves.esperadas.size(), 200u);  // the sources and the windows were found
  const fs::path ruta = datos_ / "Castellano.IDI";
  if (std::getenv("VANTOREL_ESCRIBIR_IDIOMA")) {
    // A key two merged branches both added is kept once: the line read.
    std::vector<std::string> repetidas;
    const std::string unico = SinClavesRepetidas(Leer(ruta), repetidas);
    std::ofstream(ruta, std::ios::binary) << unico;
    TIniFile archivo(ruta.string());
    for (const Entrada& e : claves.esperadas)
      if (archivo.ReadString(e.seccion, e.clave, "\x01") != e.valor) archivo.WriteString(e.seccion, e.clave, e.valor);
    for (const Entrada& e : claves.conTextosDistintos)
      if (archivo.ValueExists(e.seccion, e.clave)) archivo.DeleteKey(e.seccion, e.clave);
    fs::copy_file(ruta, datos_ / "Castellano.INI", fs::copy_options::overwrite_existing);
  }
  TIniFile archivo(ruta.string());
  std::vector<std::string> faltan;
  for (const Entrada& e : claves.esperadas)
    if (archivo.ReadString(e.seccion, e.clave, "\x01") != e.valor)
      faltan.push_back("[" + e.seccion + "] " + e.clave + "=" + e.valor);
  for (const Entrada& e : claves.conTextosDistintos)
    if (archivo.ValueExists(e.seccion, e.clave))
      faltan.push_back("[" + e.seccion + "] " + e.clave + " must not be there: its built-in texts differ");
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " keys missing or changed in data/Castellano.IDI, the first: "
                              << (faltan.empty() ? "" : faltan.front())
                              << "\nRegenerate it: VANTOREL_ESCRIBIR_IDIOMA=1 build-test/tests/gui_tests "
                                 "--gtest_filter='ArchivosIdioma.*'";
}

TEST_F(ArchivosIdioma, EachLanguageFileComesWithItsUnchangedCopyAndIsWindows1252) {
  for (const char* idioma : {"Castellano", "Ingles"}) {
    std::string idi = Leer(datos_ / (std::string(idioma) + ".IDI"));
    ASSERT_FALSE(idi.empty()) << idioma;
    EXPECT_EQ(idi, Leer(datos_ / (std::string(idioma) + ".INI"))) << idioma;
    // Windows-1252: the accented letters are single bytes, never UTF-8 sequences.
    EXPECT_EQ(idi.find("\xC3\xB3"), std::string::npos) << idioma;
  }
  // One line per key: a repeated one would be shown twice in the language editor.
  for (const char* idioma : {"Castellano", "Ingles"}) {
    std::vector<std::string> repetidas;
    SinClavesRepetidas(Leer(datos_ / (std::string(idioma) + ".IDI")), repetidas);
    EXPECT_EQ(repetidas, std::vector<std::string>{}) << idioma;
  }
  // The English file names a section for the main window and the messages.
  TIniFile ingles((datos_ / "Ingles.IDI").string());
  EXPECT_EQ(ingles.ReadString("Menu", "MArchivos0", ""), "&Files");
  EXPECT_FALSE(ingles.ReadString("Otros", "SAtencion", "").empty());
  // A text that a path or a word follows keeps its blanks, as the Spanish one does.
  EXPECT_EQ(ingles.ReadString("Otros", "STrabajando", ""), " - Working . . .");
  EXPECT_EQ(ingles.ReadString("Otros", "SExtension", ""), "The extension must be ");
}

TEST_F(ArchivosIdioma, TheEnglishFileHoldsEverySpanishKeyWithTheSamePlaceholdersAndBlanks) {
  TIniFile castellano((datos_ / "Castellano.IDI").string()), ingles((datos_ / "Ingles.IDI").string());
  std::vector<std::string> faltan, distintas;
  for (const std::string& seccion : castellano.ReadSections())
    for (const auto& [clave, valor] : castellano.ReadSectionValues(seccion)) {
      const std::string id = "[" + seccion + "] " + clave;
      if (!ingles.ValueExists(seccion, clave))
        faltan.push_back(id);
      else if (Marcadores(ingles.ReadString(seccion, clave, "")) != Marcadores(valor))
        distintas.push_back(id + ": \"" + Marcadores(valor) + "\" in Spanish");
      else if (Bordes(ingles.ReadString(seccion, clave, "")) != Bordes(castellano.ReadString(seccion, clave, "")))
        distintas.push_back(id + ": its blanks at the ends differ from the Spanish text's");
    }
  auto lista = [](const std::vector<std::string>& v) {
    std::string r;
    for (const std::string& s : v) r += "\n  " + s;
    return r;
  };
  EXPECT_TRUE(faltan.empty()) << faltan.size() << " keys of data/Castellano.IDI are missing from data/Ingles.IDI:"
                              << lista(faltan);
  EXPECT_TRUE(distintas.empty()) << "placeholders or blanks differ from the Spanish text:" << lista(distintas);
}

// The language file reads its keys without regard to case: two keys of one section that
// differ only by case would both show the text of whichever the file holds.
TEST_F(ArchivosIdioma, NoTwoKeysOfASectionDifferOnlyByCase) {
  std::map<std::string, std::set<std::string>> grafias;
  for (const Entrada& e : TodasLasClaves())
    if (!e.clave.empty()) grafias[MayusculasCp1252(e.seccion) + " " + MayusculasCp1252(e.clave)].insert(e.clave);
  std::vector<std::string> dobles;
  for (const auto& [id, claves] : grafias)
    if (claves.size() > 1) dobles.push_back(*claves.begin() + " / " + *claves.rbegin());
  EXPECT_EQ(dobles, std::vector<std::string>{});
}

// The check itself: conversions, their order and the typed line breaks all count.
TEST_F(ArchivosIdioma, PlaceholdersAreComparedInOrderWithTheirLineBreaks) {
  EXPECT_EQ(Marcadores("Linea %d de %s\\n"), Marcadores("Line %d of %s\\n"));
  EXPECT_NE(Marcadores("%s y %d"), Marcadores("%d and %s"));
  EXPECT_NE(Marcadores("hora: %1.1f"), Marcadores("hour: %f"));
  EXPECT_NE(Marcadores("a\\nb"), Marcadores("a b"));
}

}  // namespace
