/*
 * Points the template tables at one template folder at a time and manages the folders.
 * AbrirPlantilla first closes the five tables and clears the open name, then repoints the template
 * database at the folder, creates any table it lacks and records the name only once every table
 * has opened; CerrarTablasPlantilla undoes both. plantillaAbierta is the only state the functions
 * share, read through PlantillaAbierta. CrearPlantilla only copies files into a folder and opens
 * nothing, while RenumerarTablaPlantilla and OrdenarTablaPlantilla work on a table that is already
 * open.
 */
#include "dataentry/Plantillas.h"

#include <algorithm>
#include <filesystem>

#include "model/Globales.h"
#include "platform/BaseDatos.h"
#include "platform/Cp1252.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LARGO_NOMBRE_PLANTILLA = 40;

// Name of the template the tables are open on; it is cleared by every close and by every open that
// fails.
std::string plantillaAbierta;

// The five template tables in their opening order; the two views share their tables' files.
std::vector<Tabla*> TablasPlantilla() {
  TDataMod& dm = *DataMod;
  return {&dm.TablaNomAsgPl, &dm.TablaNomAsgPlList, &dm.TablaNivCurPl, &dm.TablaNivCurPlList, &dm.TablaAsigCurPl};
}

void CerrarTablasPlantilla() {
  for (Tabla* t : TablasPlantilla()) t->Cerrar();
  plantillaAbierta.clear();
}

// Compares the last four characters without regard to case, so "NomAsgpl.DBF" matches ".dbf"; a
// name of exactly four characters, such as ".dbf" itself, never matches because the size must
// exceed 4.
bool Extension(const std::string& archivo, const char* ext) {
  return archivo.size() > 4 && IgualesSinMayusculas(archivo.substr(archivo.size() - 4), ext);
}

}  // namespace

std::string CarpetaPlantillas() { return RutaSinCaso(DirPrograma, "plantillas"); }

bool NombrePlantillaValido(const std::string& nombre) {
  if (nombre.size() > LARGO_NOMBRE_PLANTILLA || !EsNombreSimple(nombre) || nombre[0] == '.') return false;
  if (SinBlancos(nombre) != nombre) return false;  // blanks around a folder name only mislead
  // Any character below 32, such as a tab (9), rejects the name.
  return std::none_of(nombre.begin(), nombre.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

std::vector<std::string> ListarPlantillas() {
  std::vector<std::string> r;
  std::error_code ec;
  // An iterator error ends the walk quietly, so a missing templates folder gives an empty list
  // rather than a failure.
  for (fs::directory_iterator it(CarpetaPlantillas(), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nombre = it->path().filename().string();
    std::error_code e;
    // symlink_status reports a link to a folder as a link, so such links are left out by the
    // directory test.
    const fs::file_status estado = it->symlink_status(e);
    if (e || !fs::is_directory(estado) || !NombrePlantillaValido(nombre)) continue;
    // Only the owner's write bit is looked at.
    if ((estado.permissions() & fs::perms::owner_write) == fs::perms::none) continue;  // read-only
    r.push_back(nombre);
  }
  // Sorted so that the fallback of PlantillaInicial, the front of the list, is the first name in
  // byte order.
  std::sort(r.begin(), r.end());
  return r;
}

std::string PlantillaInicial(const std::vector<std::string>& lista) {
  if (lista.empty()) return "";
  return std::find(lista.begin(), lista.end(), PlantillaActual) != lista.end() ? PlantillaActual : lista.front();
}

bool AbrirPlantilla(const std::string& nombre) {
  // Closing before any check means a failed open leaves no table open and PlantillaAbierta empty.
  CerrarTablasPlantilla();
  if (!NombrePlantillaValido(nombre)) return false;
  const std::string carpeta = RutaSinCaso(CarpetaPlantillas(), nombre);
  std::error_code ec;
  if (!fs::is_directory(carpeta, ec)) return false;
  BaseDatos& base = DataMod->DatabasePlanti;
  // The database is closed before its driver and path change, then reopened on the folder.
  base.Cerrar();
  base.Controlador = "STANDARD";
  base.Parametros = {"Path=" + carpeta};
  base.Abrir();
  try {
    for (Tabla* t : TablasPlantilla()) {
      if (!t->Existe()) t->CrearTabla();
      t->Abrir();
    }
  } catch (const ErrorBaseDatos&) {
    CerrarTablasPlantilla();
    return false;
  }
  // Set only after all five tables opened; an ErrorBaseDatos on any of them returns false before
  // this point.
  plantillaAbierta = nombre;
  return true;
}

const std::string& PlantillaAbierta() { return plantillaAbierta; }

bool CrearPlantilla(const std::string& nombre) {
  if (!NombrePlantillaValido(nombre)) return false;
  const std::string raiz = CarpetaPlantillas();
  const std::string carpeta = RutaSinCaso(raiz, nombre);
  std::error_code ec;
  // create_directories raises no error for a folder that already exists, so calling this on an
  // existing template tops it up with the files it lacks.
  fs::create_directories(carpeta, ec);
  if (ec || !fs::is_directory(carpeta, ec)) return false;
  // The master files: first the tables, then their index files.
  for (const char* ext : {".dbf", ".mdx"}) {
    for (fs::directory_iterator it(raiz, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string archivo = it->path().filename().string();
      std::error_code e;
      if (!it->is_regular_file(e) || !Extension(archivo, ext)) continue;
      const std::string destino = RutaSinCaso(carpeta, archivo);
      // A file already in the template is never overwritten, and a copy that fails is skipped
      // without changing the true result.
      if (fs::exists(destino, e)) continue;
      // Table files go through CopiarArchivoTabla and index files are copied as they are; the
      // whole .dbf pass runs before the .mdx pass.
      if (IgualesSinMayusculas(ext, ".dbf")) CopiarArchivoTabla(destino, it->path().string());
      else fs::copy_file(it->path(), destino, e);
    }
  }
  return true;
}

void RenumerarTablaPlantilla(Tabla& t) {
  if (!t.Activa()) return;
  if (t.EnEdicion()) t.Grabar();
  t.DeshabilitarControles();
  // Bookmark of the current row, restored at the end.
  const uint32_t actual = t.Marcador();
  // The rows first, then their numbers: a new N must not move the walk.
  std::vector<uint32_t> filas;
  // The walk follows the table's current index and filter, so rows the filter hides keep their N.
  for (t.Primero(); !t.Eof(); t.Siguiente()) filas.push_back(t.Marcador());
  for (size_t k = 0; k < filas.size(); ++k) {
    // A row that already holds its number, such as the second row with N 2, is not edited; a
    // bookmark that can no longer be reached is skipped.
    if (!t.IrAMarcador(filas[k]) || t.Campo("N").Entero() == static_cast<int32_t>(k + 1)) continue;
    t.Editar();
    t.Campo("N").PonerEntero(static_cast<int64_t>(k + 1));
    t.Grabar();
  }
  t.EstablecerIndice("N");
  t.IrAMarcador(actual);
  t.HabilitarControles();
}

void OrdenarTablaPlantilla(Tabla& t, const std::string& campo) {
  // Sorting on N and then renumbering would change nothing, and an unknown field is ignored.
  if (!t.Activa() || campo == "N" || !t.ExisteCampo(campo)) return;
  // A pending edit is saved before the index changes under it.
  if (t.EnEdicion()) t.Grabar();
  t.EstablecerIndice(campo);
  RenumerarTablaPlantilla(t);
}
