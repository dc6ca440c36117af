#include "shell/Recreacion.h"

#include <filesystem>
#include <initializer_list>

#include "model/Globales.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"
#include "shell/TablasTrabajo.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be deleted does not stop the recreation: the creation overwrites it.
void Borrar(const std::string& carpeta, std::initializer_list<std::string> archivos) {
  for (const auto& a : archivos) {
    std::error_code ec;
    fs::remove(RutaSinCaso(carpeta, a), ec);
  }
}

void Crear(const std::string& carpeta, const EstructuraTabla& e, const std::string& nombreTabla) {
  Tabla t;
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = nombreTabla;
  t.DefCampos = e.campos;
  t.DefIndices = e.indices;
  t.CrearTabla();
}

void Recrear(const EstructuraTabla& e, const std::string& base, const std::string& nombreTabla) {
  Borrar(DirPrograma, {base + ".dbf", base + ".mdx"});
  Crear(DirPrograma, e, nombreTabla);  // the folder of the database "VANTOR"
}

// The twin "<base>temp" of a table, made by copying it into "\VTEMP", renaming it there
// and copying it back.
void Gemela(const std::string& base, const std::string& nombreTabla) {
  const std::string temp = base + "temp";
  const std::string& vtemp = CarpetaVTemp();
  Borrar(DirPrograma, {temp + ".dbf", temp + ".mdx"});
  Borrar(vtemp, {temp + ".dbf", temp + ".mdx"});
  for (const char* ext : {".dbf", ".mdx"})
    CopiarArchivo(ConstruirRuta(vtemp, base + ext), RutaSinCaso(DirPrograma, base + ext));
  Tabla renombrar;
  renombrar.NombreBaseDatos = "\\VTEMP";
  renombrar.NombreTabla = nombreTabla;
  renombrar.RenombrarTabla(nombreTabla + "Temp");
  for (const char* ext : {".dbf", ".mdx"})
    CopiarArchivo(ConstruirRuta(DirPrograma, temp + ext), RutaSinCaso(vtemp, temp + ext));
}

// A table file that the engine cannot read (cut short, or not a table at all).
bool Danada(const std::string& ruta) {
  try {
    LeerDbf(ruta);
    return false;
  } catch (const ErrorBaseDatos&) {
    return true;
  }
}

void PrepararImport() {
  const std::string import = ConstruirRuta(DirPrograma, "Import");
  std::error_code ec;
  fs::create_directories(import, ec);
  for (const auto& e : fs::directory_iterator(DirPrograma, ec)) {
    std::string nombre = e.path().filename().string();
    bool esDeImport = false;
    for (const char* base : {"nomasg", "prof", "grup", "aula", "asig"})
      for (const char* ext : {".dbf", ".mdx"})
        esDeImport = esDeImport || IgualesSinMayusculas(nombre, std::string(base) + ext);
    if (!esDeImport || !e.is_regular_file(ec)) continue;
    // A table already there is the user's and stays, unless it cannot be read: then it is
    // this folder's scratch copy made again.
    const std::string destino = RutaSinCaso(import, nombre);
    const bool dbf = IgualesSinMayusculas(e.path().extension().string(), ".dbf");
    if (!fs::exists(destino, ec) || (dbf && Danada(destino))) CopiarArchivo(destino, e.path().string());
  }
  Tabla asig;
  asig.NombreBaseDatos = import;
  asig.NombreTabla = "Asig";
  bool actual = false;
  try {
    asig.Abrir();
    actual = asig.ExisteCampo("TIPOCON");
    asig.Cerrar();
  } catch (const ErrorBaseDatos&) {
    // Damaged: made again empty, as an older layout is.
  }
  if (!actual) Crear(import, EstructuraAsigImport(), "Asig");
}

}  // namespace

int CopiarArchivo(const std::string& destino, const std::string& origen) {
  CopiarArchivoTabla(destino, origen);
  return 1;
}

void CrearTablaAsig() {
  std::string ruta = RutaSinCaso(DirPrograma, "asig.dbf");
  if (ArchivoEnUso(ruta)) throw ErrorBaseDatos("La tabla \"" + TextoDeRuta(ruta) + "\" est\xE1 en uso y no se puede crear.");
  Recrear(EstructuraAsig(), "asig", "Asig");
}

void RecrearTablas() {
  if (DataMod) DataMod->CerrarTablas();
  Recrear(EstructuraNomAsg(), "nomasg", "NomAsg.dbf");
  CrearTablaAsig();
  Gemela("asig", "Asig");
  Recrear(EstructuraProf(), "prof", "Prof");
  Gemela("prof", "prof");
  Recrear(EstructuraGrup(), "grup", "Grup");
  Gemela("grup", "grup");
  Recrear(EstructuraAula(), "aula", "Aula");
  Gemela("aula", "aula");
  Recrear(EstructuraSTOcup(), "stocup", "stocup");
  Recrear(EstructuraConex(), "conex", "Conex");
  Recrear(EstructuraErrores(), "errores", "Errores");
  Recrear(EstructuraAsigProf(), "asigprof", "Asigprof");
  Recrear(EstructuraSoluc(), "soluc", "Soluc");
  for (const char* informe : {"SinColoc", "Coloc", "Fijas", "Marcadas", "Reasig", "noprohib", "noprefer", "noalter"})
    Recrear(EstructuraSesiones(std::string(informe) + ".DBF"), informe, informe);
  Recrear(EstructuraInfoProf(), "infoprof", "infoprof");
  Recrear(EstructuraProfDisp(), "profdisp", "profdisp");
  Recrear(EstructuraAulasDisp(), "aulasdisp", "aulasdisp");
  Recrear(EstructuraTextosCelda(), "textocel", "Textocel");
  Recrear(EstructuraDepart(), "Depart", "Depart");
  Recrear(EstructuraAsigDepart(), "asigdepart", "AsigDepart");
  Recrear(EstructuraInciden(), "inciden", "inciden.dbf");
  PrepararImport();
}
