// The department exchange folder: what the export writes, the round trip through it, and
// the folders an import refuses without changing anything.
#include "dataentry/IntercambioDepart.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dataentry/DepartPrueba.h"
#include "dataentry/TablasDatos.h"
#include "model/Palabras.h"
#include "platform/Dbf.h"
#include "platform/Filtro.h"

namespace fs = std::filesystem;

namespace {

class IntercambioDepart : public DepartPrueba {
 protected:
  void SetUp() override {
    DepartPrueba::SetUp();
    Asignatura(0, "MAT");
    PonerCadena(NomAsigs[0].NOMBRE, "Matem\xE1ticas");
    Asignatura(1, "LEN");
    for (int g = 0; g < 3; ++g) Grupo(g, std::string("1") + char('A' + g), "ESO", "1", std::string(1, char('A' + g)));
    Profesor(0, "P1", "MAT");
    Profesor(1, "P2", "MAT");
    Profesor(2, "P3", "LEN");
    Profesores[0].Cuadro[0] = 'x';
    Profesores[1].Cuadro[59] = 'p';  // the week's last half hour (5 days of 6 hours)
    TLineaAsigDepart& a = LineaDepart(0, "MAT", "MAT", "ESO", "1", "2\xBD", "2\xBD", 3);
    ProfLinea(a, 0, "P1", 2);
    ProfLinea(a, 4, "P2", 1);
    LineaDepart(1, "MAT", "LEN", "ESO", "1", "2", "11", 1);
    LineaDepart(2, "MAT", "MAT", "ESO", "2", "3", "111", 1);
    LineaDepart(3, "MAT", "LEN", "ESO", "2", "1", "1", 1).MARCA = 0;
    LineaDepart(4, "LEN", "LEN", "ESO", "1", "4", "22", 3);
    EscribirTablaProf();
    EscribirTablaAsigDepart();
    // As the department page shows MAT.
    Tabla& t = DataMod->TablaAsigDepart;
    t.EstablecerFiltro(Filtro::Igual("DEPART", "MAT"));
    t.Filtrar(true);
    fs::create_directories(destino_);
  }

  static void Carpeta(const fs::path& carpeta) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = carpeta.string();
    EncolarRespuesta(r);
  }
  // The last message shown.
  static std::string Mensaje() {
    for (auto it = PeticionesHechas().rbegin(); it != PeticionesHechas().rend(); ++it)
      if (it->tipo == TipoDialogo::Mensaje) return it->texto;
    return "";
  }
  static ContenidoDbf Leer(const fs::path& ruta) { return LeerDbf(ruta.string()); }
  // The text of field `campo` of row `fila`.
  static std::string Valor(const ContenidoDbf& c, size_t fila, const std::string& campo) {
    size_t pos = 0;
    for (const DefCampo& d : c.campos) {
      if (d.nombre == campo) return LeerTextoCampo(d, c.registros[fila].data() + pos);
      pos += static_cast<size_t>(d.ancho);
    }
    ADD_FAILURE() << "no field " << campo;
    return "";
  }
  // A copy of `tabla` in `carpeta` with one field of one row changed.
  static void Cambiar(const fs::path& ruta, size_t fila, const std::string& campo, const std::string& valor) {
    ContenidoDbf c = Leer(ruta);
    size_t pos = 0;
    for (const DefCampo& d : c.campos) {
      if (d.nombre == campo) {
        EscribirTextoCampo(d, c.registros[fila].data() + pos, valor);
        break;
      }
      pos += static_cast<size_t>(d.ancho);
    }
    EscribirDbf(ruta.string(), c);
  }
  fs::path Destino() const { return destino_; }

  const fs::path destino_ = dir.ruta() / "lapiz";
};

}  // namespace

TEST_F(IntercambioDepart, TheExportWritesTheFourTablesOfTheDepartmentShown) {
  HorasDia = 6;
  PonerCadena(TablaHoras[2 * 6].Texto, "7a hora");  // beyond the week's hours, still written
  Carpeta(Destino());
  ExportarDepartamento("MAT");
  EXPECT_EQ(Mensaje(), "Proceso terminado");
  for (const char* f : {"depart.dbf", "profe.dbf", "asigdepart.dbf", "asigdeprof.dbf"})
    EXPECT_TRUE(fs::exists(Destino() / f)) << f;

  const ContenidoDbf depart = Leer(Destino() / "depart.dbf");
  ASSERT_EQ(depart.registros.size(), 1u);
  EXPECT_EQ(Valor(depart, 0, "DEPART"), "MAT");
  EXPECT_EQ(Valor(depart, 0, "NHORAS"), "6");
  EXPECT_EQ(Valor(depart, 0, "HORA7"), "7a hora");

  const ContenidoDbf lineas = Leer(Destino() / "asigdepart.dbf");
  ASSERT_EQ(lineas.registros.size(), 3u) << "the inactive line and the other department's stay out";
  EXPECT_EQ(Valor(lineas, 0, "ASIGTEXT"), "Matem\xE1ticas (ESO - 1 )");
  EXPECT_DOUBLE_EQ(std::stod(Valor(lineas, 0, "NHORAS")), 2.5);
  EXPECT_DOUBLE_EQ(std::stod(Valor(lineas, 0, "THORAS")), 7.5);

  const ContenidoDbf profe = Leer(Destino() / "profe.dbf");
  ASSERT_EQ(profe.registros.size(), 2u);
  EXPECT_EQ(Valor(profe, 0, "ABREV"), "P1");
  EXPECT_EQ(Valor(profe, 0, "CUAD1"), std::string(Profesores[0].Cuadro, 60)) << "the teacher's own grid";
  EXPECT_EQ(Valor(profe, 1, "CUAD1")[59], 'p');

  const ContenidoDbf asigdeprof = Leer(Destino() / "asigdeprof.dbf");
  ASSERT_EQ(asigdeprof.registros.size(), 6u) << "two teachers by three active lines";
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Valor(asigdeprof, i, "NGRUPOSPRO"), "0");
  EXPECT_EQ(Valor(asigdeprof, 3, "PROF"), "P2");
}

TEST_F(IntercambioDepart, ExportedAndImportedBackTheDepartmentIsTheSame) {
  Carpeta(Destino());
  ExportarDepartamento("MAT");
  const std::vector<TLineaAsigDepart> lineas(LineasAsigDepart, LineasAsigDepart + 5);
  const std::string cuadro1(Profesores[0].Cuadro, CASILLAS_SEMANA), cuadro2(Profesores[1].Cuadro, CASILLAS_SEMANA);
  Carpeta(Destino());
  ImportarDepartamento("MAT");
  EXPECT_EQ(Mensaje(), "Proceso terminado");
  for (int s = 0; s < 5; ++s) EXPECT_EQ(std::memcmp(&lineas[s], &LineasAsigDepart[s], sizeof lineas[s]), 0) << s;
  EXPECT_EQ(std::string(Profesores[0].Cuadro, CASILLAS_SEMANA), cuadro1);
  EXPECT_EQ(std::string(Profesores[1].Cuadro, CASILLAS_SEMANA), cuadro2);

  // What the companion answers: P2 takes two groups of MAT ESO 1 (its place kept), P1 one of
  // MAT ESO 2 (the first free place), and P1 is free on Monday's first hour. P1 has moved to
  // another department meanwhile: its grid is still the one the companion sends.
  PonerCadena(Profesores[0].DEPART, "LEN");
  EscribirTablaProf();
  Cambiar(Destino() / "asigdeprof.dbf", 3, "NGRUPOSPRO", "2");
  Cambiar(Destino() / "asigdeprof.dbf", 2, "NGRUPOSPRO", "1");
  // Its grid comes shorter than the week: the row keeps the text as sent, the model's cells
  // past it are free.
  Cambiar(Destino() / "profe.dbf", 0, "CUAD1", std::string(10, '.'));
  Carpeta(Destino());
  ImportarDepartamento("MAT");
  EXPECT_EQ(LineasAsigDepart[0].NGR[4], 2);
  EXPECT_STREQ(LineasAsigDepart[2].PR1, "P1");
  EXPECT_EQ(LineasAsigDepart[2].NGR1, 1);
  EXPECT_EQ(std::string(Profesores[0].Cuadro, 60), std::string(60, '.'));
  ASSERT_TRUE(IrAId(DataMod->TablaAsigDepart, 2));
  EXPECT_EQ(DataMod->TablaAsigDepart.Campo("NGR1").Texto(), "1") << "the row too";
  Tabla& prof = DataMod->TablaProf;
  prof.Abrir();
  ASSERT_TRUE(IrAId(prof, 0));
  EXPECT_EQ(prof.Campo("CUAD1").Texto(), std::string(10, '.'));
  EXPECT_TRUE(fs::exists(CarpetaDepartamentos() + "/asigdeprof.dbf")) << "kept in the exchange folder";

  // Another department's folder changes nothing here.
  Carpeta(Destino());
  ImportarDepartamento("LEN");
  EXPECT_EQ(Mensaje(), "No hay datos de este departamento.");
}

TEST_F(IntercambioDepart, CancellingOrAFolderOfItsOwnChangesNothingAndAFailedCopyIsNamed) {
  ImportarDepartamento("MAT");  // the folder dialog dismissed
  ExportarDepartamento("MAT");
  EXPECT_TRUE(fs::is_empty(CarpetaDepartamentos()));
  EXPECT_EQ(Mensaje(), "");
  Carpeta(CarpetaDepartamentos());
  ExportarDepartamento("MAT");
  EXPECT_EQ(Mensaje(), "No se puede exportar a esta carpeta.");
  EXPECT_TRUE(fs::is_empty(CarpetaDepartamentos()));
  Carpeta(Destino());
  ImportarDepartamento("MAT");
  EXPECT_EQ(Mensaje(), "No hay datos para importar");

  // A destination that cannot take one of the tables: the message names it instead of
  // "Proceso terminado"; the others are written.
  const fs::path ocupada = dir.ruta() / "ocupada";
  fs::create_directories(ocupada / "profe.dbf" / "dentro");
  Carpeta(ocupada);
  ExportarDepartamento("MAT");
  EXPECT_EQ(Mensaje().rfind("No se han podido escribir estos archivos:", 0), 0u) << Mensaje();
  EXPECT_NE(Mensaje().find("profe.dbf"), std::string::npos);
  EXPECT_EQ(Mensaje().find("asigdeprof.dbf"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(ocupada / "asigdeprof.dbf"));
}

// Each case spoils an exported folder: the import refuses it with a message naming what is
// wrong, and neither the model, nor the working tables, nor the exchange folder change.
TEST_F(IntercambioDepart, AMalformedOrHostileFolderIsRefusedWhole) {
  Carpeta(Destino());
  ExportarDepartamento("MAT");
  const fs::path limpio = dir.ruta() / "limpio";
  fs::copy(Destino(), limpio);
  Carpeta(limpio);
  ImportarDepartamento("MAT");  // the exchange folder as an import leaves it
  // Changes a spoiled copy would bring in, were it taken.
  Cambiar(limpio / "asigdeprof.dbf", 0, "NGRUPOSPRO", "3");
  Cambiar(limpio / "profe.dbf", 0, "CUAD1", std::string(60, 'z'));
  auto escribirCampos = [](const fs::path& ruta, std::vector<DefCampo> campos) {
    ContenidoDbf c;
    c.campos = std::move(campos);
    c.registros.push_back(std::string(static_cast<size_t>(LongitudRegistro(c.campos)), ' '));
    EscribirDbf(ruta.string(), c);
  };
  struct Caso {
    const char* nombre;
    std::function<void(const fs::path&)> estropear;
    const char* enElMensaje;
  };
  const std::vector<Caso> casos = {
      {"a field missing",
       [&](const fs::path& d) { escribirCampos(d / "asigdeprof.dbf", {Campo("PROF", "C10"), Campo("ASIG", "C10")}); },
       "NIVEL"},
      {"a count given as text",
       [&](const fs::path& d) {
         escribirCampos(d / "asigdeprof.dbf", {Campo("PROF", "C10"), Campo("ASIG", "C10"), Campo("NIVEL", "C5"),
                                               Campo("CURSO", "C3"), Campo("NGRUPOSPRO", "C5")});
       },
       "NGRUPOSPRO"},
      {"a huge count", [](const fs::path& d) { Cambiar(d / "asigdeprof.dbf", 1, "NGRUPOSPRO", "30000"); }, "30000"},
      {"a teacher longer than ours",
       [&](const fs::path& d) {
         escribirCampos(d / "asigdeprof.dbf", {Campo("PROF", "C30"), Campo("ASIG", "C10"), Campo("NIVEL", "C5"),
                                               Campo("CURSO", "C3"), Campo("NGRUPOSPRO", "S")});
         Cambiar(d / "asigdeprof.dbf", 0, "PROF", std::string(30, 'P'));
       },
       "PROF"},
      {"a grid mark of none", [](const fs::path& d) { Cambiar(d / "profe.dbf", 0, "CUAD1", "..Q.."); }, "CUAD1"},
      {"a damaged table",
       [](const fs::path& d) {
         std::ofstream(d / "depart.dbf", std::ios::binary | std::ios::trunc) << "no soy un dbf";
       },
       "depart"},
      {"a table that is a link elsewhere",
       [](const fs::path& d) {
         fs::remove(d / "profe.dbf");
         fs::create_symlink("/etc/passwd", d / "profe.dbf");
       },
       "profe.dbf"},
      {"a table too big to be one",
       [](const fs::path& d) { fs::resize_file(d / "asigdepart.dbf", uintmax_t(1) << 30); }, "asigdepart.dbf"},
      {"two tables of one name",
       [](const fs::path& d) { fs::copy_file(d / "profe.dbf", d / "PROFE.DBF"); }, "Profe.dbf"},
  };
  const std::vector<TLineaAsigDepart> lineas(LineasAsigDepart, LineasAsigDepart + 5);
  const std::string cuadro(Profesores[0].Cuadro, CASILLAS_SEMANA);
  auto contenido = [](const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string intercambio = contenido(CarpetaDepartamentos() + "/asigdeprof.dbf");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fs::path d = dir.ruta() / "estropeada";
    fs::remove_all(d);
    fs::copy(limpio, d, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    c.estropear(d);
    Carpeta(d);
    ImportarDepartamento("MAT");
    EXPECT_NE(Mensaje().find("No se puede importar la tabla"), std::string::npos) << Mensaje();
    EXPECT_NE(Mensaje().find(c.enElMensaje), std::string::npos) << Mensaje();
    for (int s = 0; s < 5; ++s) EXPECT_EQ(std::memcmp(&lineas[s], &LineasAsigDepart[s], sizeof lineas[s]), 0);
    EXPECT_EQ(std::string(Profesores[0].Cuadro, CASILLAS_SEMANA), cuadro);
    EXPECT_EQ(contenido(CarpetaDepartamentos() + "/asigdeprof.dbf"), intercambio);
  }
  // Names that lead elsewhere are no table of the exchange: nothing is read or written.
  const fs::path fuera = dir.ruta() / "fuera";
  fs::create_directories(fuera);
  fs::copy_file(limpio / "asigdeprof.dbf", fuera / "..\\..\\asigdeprof.dbf");
  Carpeta(fuera);
  ImportarDepartamento("MAT");
  EXPECT_EQ(Mensaje(), "No hay datos para importar");
  EXPECT_EQ(contenido(CarpetaDepartamentos() + "/asigdeprof.dbf"), intercambio);
}
