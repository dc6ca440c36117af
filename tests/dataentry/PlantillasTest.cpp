// Template folders: the names a user may give them, which folders are listed and opened, and
// a new template made from the master tables.
#include "dataentry/Plantillas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/ModuloPrueba.h"
#include "platform/Tabla.h"
#include "shell/Configuracion.h"

namespace fs = std::filesystem;

namespace {
class Plantillas : public ModuloPrueba {
 protected:
  void TearDown() override {
    PlantillaActual.clear();
    ModuloPrueba::TearDown();
  }
  fs::path Carpeta() const { return dir.ruta() / "plantillas"; }
};
}  // namespace

TEST(NombrePlantilla, UnaCarpetaDentroDeLasPlantillasYNadaMas) {
  for (const char* bueno : {"general", "ESO y Bachillerato", "Plantilla 2", "a.b"}) EXPECT_TRUE(NombrePlantillaValido(bueno)) << bueno;
  for (const char* malo : {"", "..", "../fuera", "a/b", "a\\b", "c:", ".oculta", " general", "general ", "tab\there"})
    EXPECT_FALSE(NombrePlantillaValido(malo)) << malo;
  EXPECT_TRUE(NombrePlantillaValido(std::string(40, 'x')));
  EXPECT_FALSE(NombrePlantillaValido(std::string(41, 'x'))) << "the settings keep 40 characters";
}

// Listed: plain writable folders, by name. The current template opens when listed, else the
// first; a new template takes the master tables it lacks and opens with all its tables.
TEST_F(Plantillas, ListarElegirCrearYAbrir) {
  for (const char* c : {"ciencias", ".oculta", "solo lectura", "letras"}) fs::create_directories(Carpeta() / c);
  fs::permissions(Carpeta() / "solo lectura", fs::perms::owner_write, fs::perm_options::remove);
  std::ofstream(Carpeta() / "suelto.txt") << "no es una carpeta";
  const std::vector<std::string> lista = ListarPlantillas();
  EXPECT_EQ(lista, (std::vector<std::string>{"ciencias", "general", "letras"}));
  PlantillaActual = "borrada";
  EXPECT_EQ(PlantillaInicial(lista), "ciencias");
  PlantillaActual = "letras";
  EXPECT_EQ(PlantillaInicial(lista), "letras");
  EXPECT_EQ(PlantillaInicial({}), "");

  // A master table lies in the templates folder; "nueva" already holds a file of that name.
  fs::copy_file(Carpeta() / "general" / "NivCurPl.dbf", Carpeta() / "NivCurPl.dbf");
  fs::create_directories(Carpeta() / "nueva");
  std::ofstream(Carpeta() / "nueva" / "NivCurPl.dbf") << "propio";
  ASSERT_TRUE(CrearPlantilla("otra"));
  EXPECT_TRUE(fs::exists(Carpeta() / "otra" / "NivCurPl.dbf"));
  ASSERT_TRUE(CrearPlantilla("nueva"));
  EXPECT_EQ(LeerArchivoPrueba(Carpeta() / "nueva" / "NivCurPl.dbf"), "propio") << "files already there stay";
  EXPECT_FALSE(CrearPlantilla("../fuera"));
  EXPECT_FALSE(fs::exists(dir.ruta() / "fuera"));

  ASSERT_TRUE(AbrirPlantilla("otra"));
  EXPECT_EQ(PlantillaAbierta(), "otra");
  for (Tabla* t : {&DataMod->TablaNomAsgPl, &DataMod->TablaNivCurPl, &DataMod->TablaAsigCurPl}) EXPECT_TRUE(t->Activa());
  EXPECT_TRUE(fs::exists(Carpeta() / "otra" / "AsigCurPl.DBF")) << "the tables the folder lacks are made";
  EXPECT_FALSE(AbrirPlantilla("no existe"));
  EXPECT_FALSE(DataMod->TablaNomAsgPl.Activa());
  EXPECT_EQ(PlantillaAbierta(), "");
}
