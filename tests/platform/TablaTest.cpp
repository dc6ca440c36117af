/*
 * Exercises Tabla cursors over dBASE files. The fixture opens a BaseDatos alias mapped to a
 * temporary folder and creates grup.DBF with seven fields and four tags. Each test then opens
 * cursors on that file, adds rows through Alta and reads them back in the active order with
 * Recorrer. The alias, table and index names are mixed in case throughout, so all of them are
 * matched without regard to case. Cursors on one file see each other's changes at once, and a
 * separate test checks the grid masks.
 */
#include "platform/Tabla.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Mascara.h"
#include "platform/Rutas.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class TablaPrueba : public ::testing::Test {
 protected:
  // The alias Prueba gets its folder from the Path= parameter. It is opened before any table names
  // it.
  void SetUp() override {
    base.NombreBaseDatos = "Prueba";
    base.Parametros = {"Path=" + dir.str()};
    base.Abrir();
    Crear("grup.DBF");
  }

  // N and MAXALUM are S fields. TNCG is a compound key over four text fields, and the MAXALUM tag
  // sorts descending.
  void Crear(const std::string& nombre) {
    Tabla t;
    t.NombreBaseDatos = "PRUEBA";
    t.NombreTabla = nombre;
    t.DefCampos = {Campo("N", "S"), Campo("ABREV", "C10"), Campo("TURNO", "C1"), Campo("NIVEL", "C5"),
                   Campo("CURSO", "C3"), Campo("GRUPO", "C1"), Campo("MAXALUM", "S")};
    t.DefIndices = {Indice("N"), Indice("ABREV"), Indice("TNCG", "TURNO+NIVEL+CURSO+GRUPO"),
                    IndiceDescendente("MAXALUM")};
    t.CrearTabla();
  }

  // The index is set before Abrir. An empty name leaves rows in file order.
  void Abrir(Tabla& t, const std::string& indice = "") {
    t.NombreBaseDatos = "prueba";
    t.NombreTabla = "GRUP";
    t.EstablecerIndice(indice);
    t.Abrir();
  }

  // tncg is split by position: "M1ESO2A" gives turno M, nivel 1ESO, curso 2, grupo A. A failed
  // ASSERT returns only from Alta.
  static void Alta(Tabla& t, int n, const std::string& abrev, const std::string& tncg = "M1ESO2A", int maxalum = 0) {
    ASSERT_TRUE(t.Anadir());
    t.Campo("N").PonerEntero(n);
    t.Campo("ABREV").PonerTexto(abrev);
    t.Campo("TURNO").PonerTexto(tncg.substr(0, 1));
    t.Campo("NIVEL").PonerTexto(tncg.substr(1, 4));
    t.Campo("CURSO").PonerTexto(tncg.substr(5, 1));
    t.Campo("GRUPO").PonerTexto(tncg.substr(6, 1));
    t.Campo("MAXALUM").PonerEntero(maxalum);
    ASSERT_TRUE(t.Grabar());
  }

  static std::vector<std::string> Recorrer(Tabla& t, const std::string& campo = "ABREV") {
    std::vector<std::string> r;
    // Walks from Primero until Eof in the active order, collecting one field's text.
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo(campo).Texto());
    return r;
  }

  CarpetaTemporal dir;
  BaseDatos base;
};

}  // namespace

TEST_F(TablaPrueba, VariosCursoresVenLasAltasDeLosDemasAlMomento) {
  Tabla a, b;
  Abrir(a);
  Abrir(b, "ABREV");
  Alta(a, 10, "C");
  Alta(a, 20, "A");
  // b counts a's new rows without reopening.
  EXPECT_EQ(b.NumeroRegistros(), 2);
  EXPECT_EQ(Recorrer(b), (std::vector<std::string>{"A", "C"}));
  b.Primero();
  b.Editar();
  b.Campo("ABREV").PonerTexto("Z");
  b.Grabar();
  // b renamed A to Z, and a, in file order, sees C then Z.
  EXPECT_EQ(Recorrer(a), (std::vector<std::string>{"C", "Z"}));
  a.Primero();
  a.Borrar();
  EXPECT_EQ(Recorrer(b), (std::vector<std::string>{"Z"}));

  // Rows reach the file when the last cursor closes; the file opens again with them.
  a.Cerrar();
  // Closing the last cursor writes the rows. c then reads the only row left, 20/Z.
  b.Cerrar();
  Tabla c;
  Abrir(c);
  EXPECT_EQ(Recorrer(c), (std::vector<std::string>{"Z"}));
  EXPECT_EQ(c.Campo("N").Entero(), 20);
}

TEST_F(TablaPrueba, IndicesOrdenanYBuscan) {
  Tabla t;
  Abrir(t);
  Alta(t, 30, "2B", "T2ESO1B", 25);
  Alta(t, 10, "1A", "M1ESO2A", 30);
  Alta(t, 20, "1B", "M1ESO1B", 25);
  Alta(t, 40, "1C", "M1ESO1B", 20);

  EXPECT_EQ(Recorrer(t), (std::vector<std::string>{"2B", "1A", "1B", "1C"}));  // file order
  t.EstablecerIndice("N");
  // N order is 10, 20, 30, 40.
  EXPECT_EQ(Recorrer(t), (std::vector<std::string>{"1A", "1B", "2B", "1C"}));
  t.EstablecerIndice("TNCG");  // equal keys keep the file order
  // The keys are M1ESO1B for 1B and 1C, then M1ESO2A for 1A, then T2ESO1B for 2B.
  EXPECT_EQ(Recorrer(t), (std::vector<std::string>{"1B", "1C", "1A", "2B"}));
  t.EstablecerIndice("maxalum");  // descending, names without regard to case
  // MAXALUM descending gives 30 (1A), then 25 (2B and 1B in file order), then 20 (1C).
  EXPECT_EQ(Recorrer(t), (std::vector<std::string>{"1A", "2B", "1B", "1C"}));

  t.EstablecerIndice("ABREV");
  EXPECT_TRUE(t.BuscarClave({"1B"}));
  EXPECT_EQ(t.Campo("N").Entero(), 20);
  EXPECT_FALSE(t.BuscarClave({"1"}));  // keys are padded to the field: no partial match
  EXPECT_EQ(t.Campo("N").Entero(), 20) << "a failed search leaves the cursor";
  // The search lands on the first key not below "1BB", which is "1C".
  EXPECT_TRUE(t.BuscarMasCercano({"1BB"}));
  EXPECT_EQ(t.Campo("ABREV").Texto(), "1C");
  t.EstablecerIndice("TNCG");
  // Only the first two key fields are given, and T plus 2ESO matches T2ESO1B.
  EXPECT_TRUE(t.BuscarClave({"T", "2ESO"}));
  EXPECT_EQ(t.Campo("ABREV").Texto(), "2B");
  t.EstablecerIndice("N");
  EXPECT_TRUE(t.BuscarClave({"40"}));
  EXPECT_EQ(t.Campo("ABREV").Texto(), "1C");

  // A key change moves the row in the index, and the cursor goes with it.
  t.Editar();
  t.Campo("N").PonerEntero(5);
  t.Grabar();
  // N went from 40 to 5, so the row is first in N order. It stays fourth in the file.
  EXPECT_EQ(t.NumeroOrden(), 1);
  EXPECT_EQ(t.NumRegistro(), 4);
  EXPECT_THROW(t.EstablecerIndice("NOHAY"), ErrorBaseDatos);
}

TEST_F(TablaPrueba, RangosYMaestroDetalle) {
  // A second file with the same fields and tags.
  Crear("alumnos");
  Tabla grupos, lineas;
  Abrir(grupos, "ABREV");
  Alta(grupos, 10, "1A");
  Alta(grupos, 20, "1B");
  lineas.NombreBaseDatos = "PRUEBA";
  lineas.NombreTabla = "Alumnos";
  lineas.EstablecerIndice("ABREV");
  lineas.Abrir();
  for (auto [n, g] : std::vector<std::pair<int, std::string>>{{1, "1B"}, {2, "1A"}, {3, "1B"}, {4, "2C"}}) Alta(lineas, n, g);

  // Range ends are inclusive, so 1A..1B takes three of the four rows.
  lineas.EstablecerRango({"1A"}, {"1B"});
  EXPECT_EQ(lineas.NumeroRegistros(), 3);
  lineas.QuitarRango();
  EXPECT_EQ(lineas.NumeroRegistros(), 4);

  int avisos = 0;
  lineas.Suscribir([&](CambioTabla) { ++avisos; });
  // The detail keeps only rows whose ABREV equals the master's current ABREV. The master, by
  // ABREV, starts on 1A (N 2), then moves to 1B (N 1 and 3).
  lineas.EnlazarMaestro(&grupos, {"ABREV"});
  grupos.Primero();
  EXPECT_EQ(Recorrer(lineas, "N"), (std::vector<std::string>{"2"}));
  avisos = 0;
  grupos.Siguiente();
  EXPECT_GT(avisos, 0) << "the detail hears that its master moved";
  EXPECT_EQ(Recorrer(lineas, "N"), (std::vector<std::string>{"1", "3"}));
  lineas.EnlazarMaestro(nullptr, {});
  // Unlinking brings back all four rows.
  EXPECT_EQ(lineas.NumeroRegistros(), 4);
}

TEST_F(TablaPrueba, FiltrosDeTerminosNoCambianConComillasEnLosValores) {
  Tabla t;
  Abrir(t);
  Alta(t, 10, "A1");
  Alta(t, 20, "O'Neil");
  Alta(t, 30, "a' OR 'b");
  Alta(t, 40, "a1b");
  Alta(t, 50, "");

  auto filtrar = [&](const Filtro& f) {
    // The filter is set, used for one walk, then switched off.
    t.EstablecerFiltro(f);
    t.Filtrar(true);
    auto r = Recorrer(t, "N");
    t.Filtrar(false);
    return r;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "O'Neil")), V{"20"});
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "a' OR 'b")), V{"30"});
  // Quotes in the value are compared as text and never read as filter syntax.
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "'' OR ABREV<>''")), V{});
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "")), V{"50"});
  // Comparison is case-sensitive unless SinMayusculas is used.
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "a1")), V{});
  EXPECT_EQ(filtrar(Filtro::Igual("ABREV", "a1").SinMayusculas()), V{"10"});
  EXPECT_EQ(filtrar(Filtro::Comienza("ABREV", "A1")), V{"10"});
  // Only A1 and a1b contain a 1.
  EXPECT_EQ(filtrar(Filtro::Contiene("ABREV", "1").SinMayusculas()), (V{"10", "40"}));
  EXPECT_EQ(filtrar(Filtro::Igual("N", "20") || (Filtro::Igual("ABREV", "A1") && !Filtro::Igual("N", "99"))),
            (V{"10", "20"}));
  EXPECT_EQ(filtrar(Filtro::Igual("N", "020")), V{"20"}) << "numbers compare by value";
  EXPECT_EQ(Filtro::Igual("ABREV", "O'Neil").Texto(), "ABREV='O''Neil'");

  t.EstablecerFiltro(Filtro::Igual("NOHAY", "1"));
  // A bad field name is reported when the filter is applied, not when it is set.
  EXPECT_THROW(t.Filtrar(true), ErrorBaseDatos);
}

TEST_F(TablaPrueba, EventosDeRegistroYAbortoSilencioso) {
  Tabla t;
  Abrir(t);
  int despues = 0;
  bool bloquear = false;
  // Abortar inside an event refuses the operation without an error reaching the caller, as the
  // false results below show.
  t.AlNuevoRegistro = [&](Tabla& x) {
    if (bloquear) Abortar();
    x.Campo("MAXALUM").PonerEntero(30);
  };
  t.AntesDeGrabar = [&](Tabla& x) {
    if (x.Campo("ABREV").Texto().empty()) Abortar();
  };
  t.DespuesDeGrabar = [&](Tabla&) { ++despues; };
  t.AntesDeBorrar = [&](Tabla& x) {
    if (x.Campo("ABREV").Texto() == "*") Abortar();
  };

  ASSERT_TRUE(t.Anadir());
  EXPECT_EQ(t.Campo("MAXALUM").Entero(), 30);
  EXPECT_FALSE(t.Modificado()) << "defaults of the event are no change";
  // The empty ABREV makes AntesDeGrabar abort.
  EXPECT_FALSE(t.Grabar());
  EXPECT_EQ(t.Estado(), EstadoTabla::Insertando) << "a refused post keeps the row in insertion";
  t.Campo("ABREV").PonerTexto("*");
  EXPECT_TRUE(t.Grabar());
  EXPECT_EQ(despues, 1);
  // "*" passes AntesDeGrabar, but AntesDeBorrar refuses it.
  EXPECT_FALSE(t.Borrar());
  EXPECT_EQ(t.NumeroRegistros(), 1);

  bloquear = true;
  // Aborting in AlNuevoRegistro undoes the whole insertion.
  EXPECT_FALSE(t.Anadir());
  EXPECT_EQ(t.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(t.NumeroRegistros(), 1);

  // An event may post the new row itself and put it back into editing.
  bloquear = false;
  t.AlNuevoRegistro = [](Tabla& x) {
    x.Campo("ABREV").PonerTexto("NUEVO");
    x.Grabar();
    x.Editar();
  };
  ASSERT_TRUE(t.Anadir());
  EXPECT_EQ(t.Estado(), EstadoTabla::Editando);
  EXPECT_EQ(t.NumeroRegistros(), 2);
  t.Cancelar();
}

TEST_F(TablaPrueba, NavegacionEdicionYMarcadores) {
  Tabla t;
  Abrir(t, "N");
  // An empty table is both Bof and Eof. Fields read empty but refuse writes outside editing.
  EXPECT_TRUE(t.Eof() && t.Bof());
  EXPECT_EQ(t.Campo("ABREV").Texto(), "");
  EXPECT_THROW(t.Campo("ABREV").PonerTexto("x"), ErrorBaseDatos);
  EXPECT_THROW(t.Campo("NOHAY"), ErrorBaseDatos);
  for (int i = 1; i <= 5; ++i) Alta(t, i * 10, "G" + std::to_string(i));

  t.Primero();
  // TextoVisible takes a 0-based row in the active order. Row 5 is past the five rows.
  EXPECT_EQ(t.TextoVisible(4, "ABREV"), "G5") << "a grid reads any row without moving";
  EXPECT_EQ(t.TextoVisible(5, "ABREV"), "");
  // A row being inserted is none of the visible rows: the one the cursor stood on shows as stored.
  ASSERT_TRUE(t.Anadir());
  t.Campo("ABREV").PonerTexto("NUEVO");
  EXPECT_EQ(t.TextoVisible(0, "ABREV"), "G1");
  t.Cancelar();
  EXPECT_EQ(t.NumeroOrden(), 1);
  // From row 1 (N 10), three steps reach N 40.
  EXPECT_EQ(t.MoverPor(3), 3);
  EXPECT_EQ(t.Campo("N").Entero(), 40);
  uint32_t marca = t.Marcador();
  // Only one row is left, so the move returns 1 and ends on Eof.
  EXPECT_EQ(t.MoverPor(10), 1);
  EXPECT_TRUE(t.Eof());
  // From the fifth row, four steps back reach the first row and Bof.
  EXPECT_EQ(t.MoverPor(-10), -4);
  EXPECT_TRUE(t.Bof());
  EXPECT_TRUE(t.IrAMarcador(marca));
  EXPECT_EQ(t.Campo("N").Entero(), 40);

  // Moving on posts the edited row, as a grid does.
  t.Editar();
  t.Campo("ABREV").PonerTexto("DEMASIADO LARGO");
  t.Siguiente();
  EXPECT_EQ(t.Estado(), EstadoTabla::Navegando);
  t.Anterior();
  // PonerTexto cuts to the ten-character field, and the trailing space does not read back.
  EXPECT_EQ(t.Campo("ABREV").Texto(), "DEMASIADO");
  t.Editar();
  // 40000 is refused by the S field.
  EXPECT_THROW(t.Campo("MAXALUM").PonerEntero(40000), ErrorBaseDatos);
  t.Cancelar();

  t.Ultimo();
  t.Borrar();
  EXPECT_TRUE(t.Eof());
  EXPECT_EQ(t.NumeroRegistros(), 4);
  // Marker 0 names no row.
  EXPECT_FALSE(t.IrAMarcador(0));

  // Editing an empty table appends.
  t.VaciarTabla();
  EXPECT_EQ(t.NumeroRegistros(), 0);
  t.Editar();
  // Editing with no rows switches to insertion.
  EXPECT_EQ(t.Estado(), EstadoTabla::Insertando);
}

TEST_F(TablaPrueba, AvisosDeCambioYControlesDeshabilitados) {
  Tabla a, b;
  Abrir(a);
  Abrir(b);
  std::vector<CambioTabla> oidos;
  int id = b.Suscribir([&](CambioTabla c) { oidos.push_back(c); });
  Alta(a, 1, "X");
  EXPECT_NE(std::find(oidos.begin(), oidos.end(), CambioTabla::Datos), oidos.end());
  oidos.clear();
  // While controls are disabled, no notice is delivered.
  b.DeshabilitarControles();
  Alta(a, 2, "Y");
  b.Primero();
  EXPECT_TRUE(oidos.empty());
  b.HabilitarControles();
  EXPECT_EQ(oidos, std::vector<CambioTabla>{CambioTabla::Todo});
  b.Desuscribir(id);
  Alta(a, 3, "Z");
  // After Desuscribir, the third row adds nothing.
  EXPECT_EQ(oidos.size(), 1u);
}

TEST_F(TablaPrueba, OperacionesDeTablaConservanCamposEIndices) {
  Tabla t;
  Abrir(t);
  Alta(t, 1, "X");
  EXPECT_THROW(Crear("Grup"), ErrorBaseDatos) << "an open table cannot be recreated";
  t.Cerrar();

  // Names without regard to case; the existing file is the one overwritten.
  Crear("GRUP.dbf");
  // The new name differs only in case, so the existing file is overwritten and keeps its own name.
  EXPECT_TRUE(fs::exists(dir.ruta() / "grup.DBF"));
  EXPECT_FALSE(fs::exists(dir.ruta() / "GRUP.dbf"));

  // Copy and rename carry the tags; the copy opens under a folder named directly.
  fs::create_directories(dir.ruta() / "VTEMP");
  FijarCarpetaVTemp((dir.ruta() / "VTEMP").string());
  // The \VTEMP prefix resolves to the folder set just above.
  ASSERT_TRUE(CopiarArchivoTabla("\\VTEMP\\grup.dbf", dir.str() + "/grup.dbf"));
  Tabla r;
  r.NombreBaseDatos = "\\VTEMP";
  r.NombreTabla = "grup";
  // A closed table can be renamed, and NombreTabla follows the new name.
  r.RenombrarTabla("grupTemp");
  EXPECT_EQ(r.NombreTabla, "grupTemp");
  EXPECT_TRUE(fs::exists(dir.ruta() / "VTEMP" / "grupTemp.dbf"));
  r.EstablecerIndice("TNCG");
  r.Abrir();
  EXPECT_TRUE(r.ExisteCampo("maxalum"));
  EXPECT_FALSE(r.ExisteCampo("TIPOCON"));
  std::vector<std::string> tags;
  for (const auto& i : r.Indices()) tags.push_back(i.nombre);
  // Tags keep their definition order, named in uppercase.
  EXPECT_EQ(tags, (std::vector<std::string>{"N", "ABREV", "TNCG", "MAXALUM"}));
  // An open table cannot be renamed.
  EXPECT_THROW(r.RenombrarTabla("otra"), ErrorBaseDatos);
  r.Cerrar();

  // Emptying keeps fields and tags; the copy onto an open table is seen at once.
  Abrir(t, "ABREV");
  Alta(t, 1, "X");
  Tabla copia;
  copia.NombreBaseDatos = "\\VTEMP";
  copia.NombreTabla = "GRUPTEMP.DBF";
  copia.Abrir();
  EXPECT_EQ(copia.NumeroRegistros(), 0);
  // The copy replaces the file copia holds open, and copia sees its row at once.
  ASSERT_TRUE(CopiarArchivoTabla(dir.str() + "/VTEMP/grupTemp.dbf", dir.str() + "/GRUP.DBF"));
  EXPECT_EQ(copia.NumeroRegistros(), 1);
  t.VaciarTabla();
  EXPECT_EQ(t.NumeroRegistros(), 0);
  // Emptying keeps the active index.
  EXPECT_EQ(t.IndiceActivo(), "ABREV");
  t.Cerrar();
  copia.Cerrar();

  t.BorrarTabla();
  EXPECT_FALSE(fs::exists(dir.ruta() / "grup.DBF"));
  // The file was deleted, so opening fails.
  EXPECT_THROW(t.Abrir(), ErrorBaseDatos);
  EXPECT_FALSE(CopiarArchivoTabla(dir.str() + "/x.dbf", dir.str() + "/no-hay.dbf"));
}

// A converter's table: no tags of ours, opened on a field's name.
TEST_F(TablaPrueba, TablaAjenaSeIndexaPorElNombreDeUnCampo) {
  ContenidoDbf c;
  c.campos = {Campo("TNCCON", "C12"), Campo("NCON", "S")};
  for (const char* clave : {"T2BAC1B002", "M1ESO2A001"}) {
    // A blank record of LongitudRegistro bytes, with only the key field written.
    std::string r(size_t(LongitudRegistro(c.campos)), ' ');
    EscribirTextoCampo(c.campos[0], r.data(), clave);
    c.registros.push_back(r);
  }
  EscribirDbf(dir.str() + "/CONEX.DBF", c);
  Tabla t;
  t.NombreBaseDatos = dir.str();
  t.NombreTabla = "conex";
  // The file carries no tag of ours, so the index is named after a field.
  t.EstablecerIndice("TNCCON");
  t.Abrir();
  EXPECT_EQ(Recorrer(t, "TNCCON"), (std::vector<std::string>{"M1ESO2A001", "T2BAC1B002"}));
  EXPECT_TRUE(t.BuscarClave({"T2BAC1B002"}));
  t.Editar();
  t.Campo("NCON").PonerEntero(12);
  t.Grabar();
  // OTRO is neither a tag nor a field.
  EXPECT_THROW(t.EstablecerIndice("OTRO"), ErrorBaseDatos);
}

TEST(Mascara, LasMascarasDeLasRejillas) {
  struct Caso {
    const char* mascara;
    const char* texto;
    bool cumple;
  };
  // The cases show that # is a digit, [..] marks an optional part, and *N[..] allows up to N of
  // the listed characters (*[..] any number). {..} is one of the listed characters, an unclosed [
  // fails, and ; makes the next character literal.
  const Caso casos[] = {
      {"#[#][#]", "7", true},          {"#[#][#]", "123", true},      {"#[#][#]", "1234", false},
      {"#[#][#]", "1a", false},        {"#[#][#]", "", true},         {"*3[#,\xBD]", "2\xBD", true},
      {"*3[#,\xBD]", "2\xBD" "12", false}, {"*3[#,\xBD]", "x", false},  {"*14[#,\xBD,.]", "1.1.2\xBD", true},
      {"*14[#,(,),\xBD,.]", "(1.1)2", true}, {"*14[#,\xBD,.]", "1.1.1.1.1.1.1.1", false},
      {"{ ,#}", " ", true},            {"{ ,#}", "5", true},          {"{ ,#}", "55", false},
      {"*[#]", "123456789", true},     {"[#", "1", false},            {";#", "#", true},
  };
  for (const auto& c : casos) EXPECT_EQ(CumpleMascara(c.mascara, c.texto), c.cumple) << c.mascara << " " << c.texto;
}

// What a user types goes in whole or not at all: never cut, rounded or reshaped.
TEST_F(TablaPrueba, LoTecleadoQueNoCabeSeRehusaSinTocarElCampo) {
  Tabla t;
  Abrir(t, "N");
  for (int i = 1; i <= 3; ++i) Alta(t, i, "G" + std::to_string(i), "M1ESO2A", 25);
  // The mask applies to typed text in CURSO.
  t.Mascaras["CURSO"] = "#[#][#]";
  struct Caso {
    const char* campo;
    const char* texto;
    bool acepta;
  };
  // ABREV holds ten characters. MAXALUM takes a whole number that fits, with spaces trimmed, or
  // nothing at all. CURSO must match its mask.
  const Caso casos[] = {
      {"ABREV", "DIEZLETRAS", true}, {"ABREV", "ONCE LETRAS", false}, {"MAXALUM", "30", true},
      {"MAXALUM", " 31 ", true},     {"MAXALUM", "treinta", false},   {"MAXALUM", "2.5", false},
      {"MAXALUM", "40000", false},   {"MAXALUM", "", true},           {"CURSO", "12", true},
      {"CURSO", "1B", false},        {"CURSO", "1234", false},
  };
  for (const Caso& c : casos) {
    // Every case starts fresh on row 1 and cancels, so a refused value is compared with the stored
    // one.
    ASSERT_TRUE(t.IrAFila(1));
    t.Editar();
    const std::string antes = t.Campo(c.campo).Texto();
    if (c.acepta) {
      EXPECT_NO_THROW(t.Campo(c.campo).PonerTextoEditado(c.texto)) << c.campo << " " << c.texto;
    } else {
      EXPECT_THROW(t.Campo(c.campo).PonerTextoEditado(c.texto), ErrorBaseDatos) << c.campo << " " << c.texto;
      EXPECT_EQ(t.Campo(c.campo).Texto(), antes) << c.campo << " " << c.texto;
    }
    t.Cancelar();
  }
  // Going to a row by its place posts the row left, as a grid does.
  ASSERT_TRUE(t.IrAFila(0));
  t.Editar();
  t.Campo("ABREV").PonerTextoEditado("NUEVO");
  // Moving to row 2 posts NUEVO on row 0.
  EXPECT_TRUE(t.IrAFila(2));
  EXPECT_EQ(t.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(t.TextoVisible(0, "ABREV"), "NUEVO");
  EXPECT_EQ(t.Campo("ABREV").Texto(), "G3");
  EXPECT_FALSE(t.IrAFila(3));
  // There are three rows, 0 to 2, and a move outside them leaves the cursor where it was.
  EXPECT_FALSE(t.IrAFila(-1));
  EXPECT_EQ(t.Campo("ABREV").Texto(), "G3");
}
