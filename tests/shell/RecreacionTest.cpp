// The data module's tables and databases, and their recreation.
#include "shell/Recreacion.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/ModuloPrueba.h"
#include "platform/Rutas.h"
#include "shell/TablasTrabajo.h"

namespace fs = std::filesystem;

namespace {

// Turns each field into "NAME:code", such as "PR1:C10", so one field can be checked as a string
// and two layouts compared as whole vectors.
std::vector<std::string> NombresCampos(Tabla& t) {
  std::vector<std::string> r;
  for (const auto& c : t.Campos()) r.push_back(c.nombre + ":" + CodigoTipo(c));
  return r;
}

// Returns the index tag names, with "-" appended to descending ones, as in "V8-".
std::vector<std::string> NombresIndices(Tabla& t) {
  std::vector<std::string> r;
  for (const auto& i : t.Indices()) r.push_back(i.nombre + (i.descendente ? "-" : ""));
  return r;
}

// Anadir comes first so that Campo writes into the new record; Grabar then stores it.
void Alta(Tabla& t, const std::string& campo, const std::string& valor) {
  t.Anadir();
  t.Campo(campo).PonerTexto(valor);
  t.Grabar();
}

}  // namespace

using Recreacion = ModuloPrueba;

TEST_F(Recreacion, CadaComponenteAbreSuTablaConSuIndice) {
  EXPECT_EQ(DataMod->Tablas().size(), 41u);
  // Each database name maps to its own folder under DirPrograma.
  EXPECT_EQ(CarpetaDeBaseDatos("VANTOR"), DirPrograma);
  EXPECT_EQ(CarpetaDeBaseDatos("vantorpl"), DirPrograma + "/plantillas/general");
  EXPECT_EQ(CarpetaDeBaseDatos("VantorDepart"), DirPrograma + "/Departamentos");
  EXPECT_EQ(CarpetaVTemp(), DirPrograma + "/VTEMP");
  for (Tabla* t : DataMod->Tablas()) {
    if (t == &DataMod->TablaNivCur) continue;  // made by the data-entry window, not recreated
    // Every table opens empty, with exactly as many fields as its DefCampos declares.
    ASSERT_NO_THROW(t->Abrir()) << t->Nombre;
    EXPECT_EQ(t->NumeroRegistros(), 0) << t->Nombre;
    EXPECT_EQ(NombresCampos(*t).size(), t->DefCampos.size()) << t->Nombre;
  }
  DataMod->CerrarTablas();

  Tabla& asig = DataMod->TablaAsigEstruct;
  asig.Abrir();
  // Right after Abrir, the active index is already PROF.
  EXPECT_EQ(asig.IndiceActivo(), "PROF");
  EXPECT_EQ(NombresIndices(asig).size(), 19u);
  auto campos = NombresCampos(asig);
  EXPECT_EQ(campos.front(), "N:S");
  EXPECT_EQ(campos[25], "CUAD1:C200");
  Tabla& prg = DataMod->TablaAsigProf;
  prg.Abrir();
  // From field 6 on, PRn and NGRn fields alternate, starting with PR1 and NGR1 and ending with
  // NGR10 as the last field.
  EXPECT_EQ(NombresCampos(prg)[6], "PR1:C10");
  EXPECT_EQ(NombresCampos(prg)[7], "NGR1:C2");
  EXPECT_EQ(NombresCampos(prg).back(), "NGR10:C2");
  Tabla& disp = DataMod->TablaProfDisp;
  disp.Abrir();
  // There are 3 leading fields plus 140 hour fields, 20 per letter: L1 sits at 3, M1 at 3 + 20 =
  // 23, and D20 is last.
  EXPECT_EQ(disp.Campos().size(), 143u);
  EXPECT_EQ(disp.Campos()[3].nombre, "L1");
  EXPECT_EQ(disp.Campos()[23].nombre, "M1");
  EXPECT_EQ(disp.Campos().back().nombre, "D20");
  auto tags = NombresIndices(disp);
  EXPECT_EQ(tags.size(), 43u);
  EXPECT_EQ(tags.back(), "V8-");
  // The tags stop at hour 8, so asking for L9 throws.
  EXPECT_THROW(disp.EstablecerIndice("L9"), ErrorBaseDatos) << "no tag past the eighth hour";
  DataMod->CerrarTablas();
}

TEST_F(Recreacion, TextosLargosSeGuardanEnterosOCortadosAlCampo) {
  DataMod->CargandoTablas = 1;  // whole rows written by the program: the record events stay silent
  Tabla& prof = DataMod->TablaProf;
  prof.Abrir();
  std::string nombre(80, 'n');
  // A first byte above 127 checks that the name is stored and read back byte for byte.
  nombre[0] = '\xD1';
  Alta(prof, "NOMBRE", nombre);
  Tabla& errores = DataMod->TablaErrores;
  errores.Abrir();
  Alta(errores, "TEXTO", std::string(150, 'e'));
  DataMod->CerrarTablas();
  prof.Abrir();
  EXPECT_EQ(prof.Campo("NOMBRE").Texto(), nombre);
  errores.Abrir();
  // The 150 characters come back as only the first 100, the width of TEXTO.
  EXPECT_EQ(errores.Campo("TEXTO").Texto(), std::string(100, 'e'));
}

TEST_F(Recreacion, LosDatosSeVacianYLosPesosYPlantillasSeConservan) {
  DataMod->CargandoTablas = 1;
  // One record goes into each of four tables, with its second field set to "7".
  for (Tabla* t : {&DataMod->TablaConfGen, &DataMod->TablaNomAsgPl, &DataMod->TablaProf, &DataMod->TablaSinColocar}) {
    t->Abrir();
    t->Anadir();
    t->Campo(t->Campos()[1].nombre).PonerTexto("7");
    t->Grabar();
  }
  RecrearTablas();
  RecrearTablas();  // twice in a row: the same empty tables and twins
  // RecrearTablas leaves every table closed.
  for (Tabla* t : DataMod->Tablas()) EXPECT_FALSE(t->Activa()) << t->Nombre;
  DataMod->TablaConfGen.Abrir();
  // TablaConfGen and TablaNomAsgPl keep their one record, while TablaProf and TablaSinColocar come
  // back empty.
  EXPECT_EQ(DataMod->TablaConfGen.NumeroRegistros(), 1);
  DataMod->TablaNomAsgPl.Abrir();
  EXPECT_EQ(DataMod->TablaNomAsgPl.NumeroRegistros(), 1);
  DataMod->TablaProf.Abrir();
  EXPECT_EQ(DataMod->TablaProf.NumeroRegistros(), 0);
  DataMod->TablaSinColocar.Abrir();
  EXPECT_EQ(DataMod->TablaSinColocar.NumeroRegistros(), 0);
  DataMod->CerrarTablas();

  // The twins have the fields and tags of their tables; the renamed files stay in "\VTEMP".
  const std::pair<Tabla*, Tabla*> gemelas[] = {{&DataMod->TablaProfTemp, &DataMod->TablaProf},
                                               {&DataMod->TablaGrupTemp, &DataMod->TablaGrup},
                                               {&DataMod->TablaAulaTemp, &DataMod->TablaAula},
                                               {&DataMod->TablaAsigTemp, &DataMod->TablaAsig}};
  for (auto [gemela, original] : gemelas) {
    gemela->Abrir();
    original->Abrir();
    EXPECT_EQ(NombresCampos(*gemela), NombresCampos(*original)) << gemela->Nombre;
    EXPECT_EQ(NombresIndices(*gemela), NombresIndices(*original)) << gemela->Nombre;
    gemela->Cerrar();
    original->Cerrar();
  }
  EXPECT_TRUE(fs::exists(BuscarSinMayusculas(DirPrograma + "/VTEMP/proftemp.dbf")));
  EXPECT_TRUE(fs::exists(Ruta("proftemp.dbf")));
}

TEST_F(Recreacion, LaCarpetaImportSeSiembraSinPisarLoQueHay) {
  const std::string import = DirPrograma + "/Import";
  for (const char* t : {"NomAsg.dbf", "Prof.dbf", "Grup.dbf", "Aula.dbf", "asig.dbf"})
    EXPECT_TRUE(fs::exists(RutaSinCaso(import, t))) << t;
  // This Tabla is built by hand and pointed at the Import folder, so it reaches the file without
  // going through DataMod.
  Tabla asig;
  asig.NombreBaseDatos = import;
  asig.NombreTabla = "ASIG";
  asig.Abrir();
  EXPECT_TRUE(asig.ExisteCampo("TIPOCON"));
  EXPECT_EQ(asig.Campos().size(), 15u);
  Alta(asig, "ASIG", "MAT");
  asig.Cerrar();

  Tabla prof;
  prof.NombreBaseDatos = import;
  // The lower-case name differs from "Prof.dbf", yet the open still finds the file.
  prof.NombreTabla = "prof";
  prof.Abrir();
  Alta(prof, "ABREV", "JUAN");
  prof.Cerrar();

  // Both import tables now hold one record, and the recreation must leave both in place.
  RecrearTablas();
  asig.Abrir();
  EXPECT_EQ(asig.NumeroRegistros(), 1) << "an import table with TIPOCON keeps its rows";
  asig.Cerrar();
  prof.Abrir();
  EXPECT_EQ(prof.NumeroRegistros(), 1) << "a teachers table already there is not overwritten";
  prof.Cerrar();

  // An older import table without TIPOCON is replaced by an empty one of the import layout.
  fs::remove(RutaSinCaso(import, "asig.dbf"));
  // Copying asigtemp.dbf gives Import an asig.dbf with the layout that lacks TIPOCON.
  CopiarArchivo(import + "/asig.dbf", Ruta("asigtemp.dbf"));
  RecrearTablas();
  asig.Abrir();
  EXPECT_TRUE(asig.ExisteCampo("TIPOCON"));
  EXPECT_EQ(asig.NumeroRegistros(), 0);
}

// The working tables are the program's own scratch: a damaged one in "Import" (a copy cut
// short by a full disk, bytes of anything) is made again, and never stops a recreation.
TEST_F(Recreacion, UnaTablaDanadaDeImportSeRehace) {
  const std::string import = DirPrograma + "/Import";
  const struct {
    const char* tabla;
    std::string bytes;
  } casos[] = {{"asig.dbf", ""}, {"asig.dbf", "no es una tabla"}, {"prof.dbf", ""}, {"NomAsg.dbf", std::string(40, '\x03')}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    // The file is truncated and overwritten with the case's bytes: nothing, plain text, or 40
    // copies of one byte.
    std::ofstream(RutaSinCaso(import, c.tabla), std::ios::binary | std::ios::trunc) << c.bytes;
    ASSERT_NO_THROW(RecrearTablas());
    Tabla t;
    t.NombreBaseDatos = import;
    t.NombreTabla = c.tabla;
    ASSERT_NO_THROW(t.Abrir());
    EXPECT_EQ(t.NumeroRegistros(), 0);
    // This is a field of the rebuilt layout (TIPOCON for asig.dbf, CUAD2 for prof.dbf, ABREV8 for
    // NomAsg.dbf), so finding it shows the table was made again rather than left as it was.
    const std::string campo = std::string(c.tabla) == "asig.dbf" ? "TIPOCON" : c.tabla[0] == 'p' ? "CUAD2" : "ABREV8";
    EXPECT_TRUE(t.ExisteCampo(campo));
    t.Cerrar();
  }
  // Nothing but the five tables is left in the folder.
  for (const auto& e : fs::directory_iterator(import)) EXPECT_EQ(e.path().extension(), ".dbf") << e.path();
}

// A table opened outside DataMod on prof makes RecrearTablas throw ErrorBaseDatos; once that table
// is closed, the same call succeeds.
TEST_F(Recreacion, UnaTablaAbiertaDetieneLaRecreacionConElError) {
  Tabla ajena;
  ajena.NombreBaseDatos = DirPrograma;
  ajena.NombreTabla = "prof";
  ajena.Abrir();
  EXPECT_THROW(RecrearTablas(), ErrorBaseDatos);
  ajena.Cerrar();
  EXPECT_NO_THROW(RecrearTablas());
}

TEST_F(Recreacion, VTempSeConfiguraEnVantorelIni) {
  // DataMod is deleted and built again so that its construction reads the new Vantorel.ini; the
  // VTEMP key then names the folder, which is created, and the twin tables are written there.
  delete DataMod;
  std::ofstream(Ruta("Vantorel.ini")) << "[Path]\nVTEMP=" << dir.str() << "/otra\n";
  DataMod = new TDataMod();
  EXPECT_EQ(CarpetaVTemp(), dir.str() + "/otra");
  EXPECT_TRUE(fs::is_directory(dir.str() + "/otra"));
  RecrearTablas();
  EXPECT_TRUE(fs::exists(BuscarSinMayusculas(dir.str() + "/otra/asigtemp.dbf")));
}
