/*
 * Tests the generation weights kept in the confgen.DBF table, the wizard presets and the incidence
 * table. The fixture saves the global weights in SetUp and puts them back in TearDown, so a test
 * that selects a row leaves the weights as it found them. Each test also gets its own temporary
 * folder. The table tests open or create the weights table there with AbrirTablaConfGen and move
 * between its rows by weight values.
 */
#include "generation/PesosGeneracion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "generation/TablaInciden.h"
#include "platform/Dbf.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "shell/Configuracion.h"
#include "support/TestSupport.h"

namespace {

class PesosGeneracion : public ::testing::Test {
 protected:
  void SetUp() override { guardados_ = PesosActuales(); }
  void TearDown() override { PonerPesos(guardados_); }
  CarpetaTemporal dir_;
  TPesos guardados_;
};

// A freshly made table has no rows, so reading gives all-zero weights and no row matches a search.
TEST_F(PesosGeneracion, TablaVaciaDaPesosCero) {
  Tabla t;
  AbrirTablaConfGen(t, dir_.str());
  EXPECT_EQ(LeerPesosFila(t), TPesos{});
  EXPECT_FALSE(IrAFilaPesos(t, {50, 20, 10, 50, 5}));
}

// Rows are matched by their weights, not by description. The fourth call finds media2's row again,
// so there are still three rows and the current row is row 2. Its ALTER is 100 and PONDER is 50.
// alta keeps its own row 3 even though it shares media2's description. A second table object
// opened on the same folder sees the three rows and starts on the first one, {1, 2, 3, 4, 5}.
TEST_F(PesosGeneracion, PresetSeAnadeUnaVezYQuedaActual) {
  Tabla t;
  AbrirTablaConfGen(t, dir_.str());
  ElegirFilaPesos(t, {1, 2, 3, 4, 5}, "otra");
  const TPresetAsistente& media2 = PresetAsistente(PRESET_MEDIA2);
  const TPresetAsistente& alta = PresetAsistente(PRESET_ALTA);
  ElegirFilaPesos(t, media2.Pesos, media2.Descripcion);
  ElegirFilaPesos(t, alta.Pesos, alta.Descripcion);
  ElegirFilaPesos(t, media2.Pesos, media2.Descripcion);
  EXPECT_EQ(t.NumeroRegistros(), 3);
  EXPECT_EQ(t.NumeroOrden(), 2);
  const TPesos p = LeerPesosFila(t);
  EXPECT_EQ(p.Alter, 100);
  EXPECT_EQ(p.Ponder, 50);
  EXPECT_EQ(t.Campo("DESCRIP").Texto(), media2.Descripcion);
  // Both strong presets share one description but keep their own rows.
  EXPECT_STREQ(media2.Descripcion, alta.Descripcion);
  EXPECT_TRUE(IrAFilaPesos(t, {100, 100, 25, 100, 25}));
  EXPECT_EQ(t.NumeroOrden(), 3);
  // Rows outlive the table object.
  t.Cerrar();
  Tabla otra;
  AbrirTablaConfGen(otra, dir_.str());
  EXPECT_EQ(otra.NumeroRegistros(), 3);
  EXPECT_EQ(LeerPesosFila(otra), (TPesos{1, 2, 3, 4, 5}));
}

// A table whose weights are texts: they would read as 0 and as -2147483648.
std::string TablaConPesosDeTexto() {
  CarpetaTemporal otra;
  Tabla t;
  t.NombreBaseDatos = otra.str();
  t.NombreTabla = "confgen.DBF";
  t.DefCampos = {Campo("DESCRIP", "C254"), Campo("HUECOS", "C12"), Campo("PROHIB", "C12"), Campo("PREFER", "I"),
                 Campo("ALTER", "I"), Campo("PONDER", "I")};
  t.CrearTabla();
  t.Abrir();
  t.Anadir();
  t.Campo("DESCRIP").PonerTexto("texto");
  t.Campo("HUECOS").PonerTexto("muchos");
  t.Campo("PROHIB").PonerTexto("99999999999");
  t.Grabar();
  t.Cerrar();
  return LeerArchivoPrueba(otra.ruta() / "confgen.DBF");
}

// A table of numeric weights, one row of 10 but for one field's stored text (which may say a
// number no int32 holds: the engine reads -9999999999 as -2147483648).
std::string TablaConPeso(const char* campo, const std::string& texto) {
  ContenidoDbf c;
  c.campos = {Campo("DESCRIP", "C254"), Campo("HUECOS", "I"), Campo("PROHIB", "I"), Campo("PREFER", "I"),
              Campo("ALTER", "I"), Campo("PONDER", "I")};
  std::string fila(size_t(LongitudRegistro(c.campos)), ' ');
  const std::vector<int> desp = Desplazamientos(c.campos);
  for (size_t i = 1; i < c.campos.size(); ++i) {
    const std::string valor = c.campos[i].nombre == campo ? texto : "10";
    fila.replace(size_t(desp[i]) + size_t(c.campos[i].ancho) - valor.size(), valor.size(), valor);
  }
  c.registros = {fila};
  return ComponerDbf(c);
}

// A weights table that cannot be read, whose weights are no numbers or are outside 0..100,
// is said, set aside with its bytes, and made again with one row of the default weights.
TEST_F(PesosGeneracion, UnaTablaDanadaSeApartaYSeRehaceConLosPesosPorDefecto) {
  // Each case is a set of bytes for confgen.DBF and a fragment its message must contain. The cases
  // cover an empty file, bytes that are not a table, text weights, 500, -7, and a number too large
  // for an int32.
  struct Caso {
    std::string bytes;
    std::string dice;  // what the message says of the fault
  } casos[] = {{"", "no se puede leer"},
               {"\x03 no es una tabla dBASE", "no se puede leer"},
               {TablaConPesosDeTexto(), "El campo HUECOS"},
               {TablaConPeso("HUECOS", "500"), "El campo HUECOS"},
               {TablaConPeso("PONDER", "-7"), "El campo PONDER"},
               {TablaConPeso("PROHIB", "-9999999999"), "tiene el valor -9999999999, fuera de 0 a 100"}};
  for (const Caso& c : casos) {
    const std::string& danada = c.bytes;
    SCOPED_TRACE(c.dice);
    // Clears the messages for each case, so the single expected message belongs to that case
    // alone.
    LimpiarDialogos();
    const std::string ruta = dir_.str() + "/confgen.DBF";
    // Truncating replaces the table that the previous case remade with the damaged bytes.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << danada;
    Tabla t;
    ASSERT_NO_THROW(AbrirTablaConfGen(t, dir_.str()));
    ASSERT_TRUE(t.Activa());
    EXPECT_EQ(t.NumeroRegistros(), 1);
    // After recovery the table has exactly one row, holding the default weights 50, 20, 10, 50, 5.
    EXPECT_EQ(LeerPesosFila(t), (TPesos{50, 20, 10, 50, 5}));
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    const std::string& texto = PeticionesHechas()[0].texto;
    EXPECT_NE(texto.find(ruta), std::string::npos) << texto;
    EXPECT_NE(texto.find(ruta + ".danada"), std::string::npos) << texto;
    EXPECT_NE(texto.find(c.dice), std::string::npos) << texto;
    // The set-aside copy must hold the damaged bytes exactly, including the empty file.
    std::ifstream aparte(ruta + ".danada", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aparte), std::istreambuf_iterator<char>()), danada);
  }
  LimpiarDialogos();
}

// Spot checks of fixed preset fields: the test preset sets CondicionesNo without Avanzada, and the
// strong preset has power 6 and 0 minutes.
TEST_F(PesosGeneracion, PresetsDelAsistente) {
  EXPECT_TRUE(PresetAsistente(PRESET_PRUEBA).CondicionesNo);
  EXPECT_FALSE(PresetAsistente(PRESET_PRUEBA).Avanzada);
  EXPECT_EQ(PresetAsistente(PRESET_MEDIA1).Potencia, 3);
  EXPECT_EQ(PresetAsistente(PRESET_MEDIA1).Pesos, (TPesos{100, 100, 0, 0, 0}));
  EXPECT_EQ(PresetAsistente(PRESET_ALTA).Potencia, 6);
  EXPECT_EQ(PresetAsistente(PRESET_ALTA).Minutos, 0);
}

// Adding a second row for NAsig 12 fails and leaves "doce" in place. Rows are read back sorted by
// NAsig, so 3 comes before 12 even though 12 was added first.
TEST(TablaInciden, UnaFilaPorLineaEnOrdenYVaciado) {
  CarpetaTemporal dir;
  VaciarTablaInciden(dir.str());
  EXPECT_TRUE(LeerTablaInciden(dir.str()).empty());
  EXPECT_TRUE(AnadirFilaInciden(dir.str(), 12, "doce"));
  EXPECT_TRUE(AnadirFilaInciden(dir.str(), 3, "tres"));
  EXPECT_FALSE(AnadirFilaInciden(dir.str(), 12, "doce otra vez"));
  const auto filas = LeerTablaInciden(dir.str());
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].NAsig, 3);
  EXPECT_EQ(filas[0].Texto, "tres");
  EXPECT_EQ(filas[1].Texto, "doce");
  VaciarTablaInciden(dir.str());
  EXPECT_TRUE(LeerTablaInciden(dir.str()).empty());
}

}  // namespace
