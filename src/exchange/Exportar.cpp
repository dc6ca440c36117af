/*
 * Copies the working tables listed in kCopiadas, with their index files, from the program folder
 * into its "Export" subfolder. It then deletes the "*" rows from the copied teacher and room
 * tables and refills the copied solution table from the session units. EscribirSolucion is also
 * called with other callbacks, which choose which units are written and give each one its activity
 * text; Exportar writes every unit with an empty activity.
 */
#include "exchange/Exportar.h"

#include <filesystem>

#include "exchange/FilaSesion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Estado.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"

namespace fs = std::filesystem;

namespace {

// The working tables that go to "Export", and their index files where there are any.
constexpr const char* kCopiadas[] = {"nomasg", "prof", "grup", "aula", "asig", "soluc"};

bool EsCopiada(const std::string& nombre) {
  // The match covers the whole name and ignores case: "PROF.DBF" and "prof.mdx" are copied,
  // "prof.bak" is not.
  for (const char* base : kCopiadas)
    for (const char* ext : {".dbf", ".mdx"})
      if (IgualesSinMayusculas(nombre, std::string(base) + ext)) return true;
  return false;
}

// The rows "*" stand for the teacher and the room the generator chooses: no one else knows them.
void QuitarIndeterminado(const std::string& carpeta, const char* tabla) {
  Tabla t;
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = tabla;
  t.Abrir();
  // The cursor advances only when the row is kept; after Borrar the loop checks the current row
  // again.
  for (t.Primero(); !t.Eof();) {
    if (t.Campo("ABREV").Texto() == "*") t.Borrar();
    else t.Siguiente();
  }
  t.Cerrar();
}

}  // namespace

void EscribirSolucion(const std::string& carpeta, const AjusteSolucion& ajustar) {
  Tabla t;
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = "Soluc.dbf";
  // The table is emptied before it is opened, so no rows from an earlier export remain.
  t.VaciarTabla();
  t.Abrir();
  FilaSesion f;
  // The loop is bounded by both the last session in use and MaxSesiones.
  for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
    std::string tarea;
    // A unit that FilaDeSesion rejects, or that the callback declines, gets no row.
    if (!FilaDeSesion(i, f) || !ajustar(i, f, tarea)) continue;
    t.Anadir();
    t.Campo("ASIG").PonerTexto(f.asig);
    // Fields of an entity the unit does not have are left empty.
    if (f.prof >= 0) t.Campo("PROF").PonerTexto(AbrevProfesor(f.prof));
    if (f.grupo >= 0) {
      const TEntidad& g = Grupos[f.grupo];
      t.Campo("CODGRUPO").PonerTexto(g.ABREV);
      t.Campo("TURNO").PonerTexto(g.TURNO);
      t.Campo("NIVEL").PonerTexto(g.NIVEL);
      t.Campo("CURSO").PonerTexto(g.CURSO);
      t.Campo("GRUPO").PonerTexto(g.GRUPO);
    }
    if (f.aula >= 0) t.Campo("AULA").PonerTexto(AbrevAula(f.aula));
    t.Campo("TAREA").PonerTexto(tarea);
    t.Campo("DIA").PonerEntero(f.dia);
    t.Campo("HORA").PonerReal(f.hora);
    t.Campo("SESIONES").PonerReal(f.sesiones);
    t.Campo("NALUM").PonerTexto(std::to_string(f.alumnos));
    t.Grabar();
  }
  t.Cerrar();
}

int Exportar() {
  EsperaCursor espera;
  const std::string carpeta = ConstruirRuta(DirPrograma, "Export");
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  // Only the top level of the program folder is scanned. An error while listing it lands in ec and
  // ends the loop without throwing.
  for (const auto& e : fs::directory_iterator(DirPrograma, ec)) {
    const std::string nombre = e.path().filename().string();
    if (EsCopiada(nombre) && e.is_regular_file(ec) && !CopiarArchivoTabla(ConstruirRuta(carpeta, nombre), e.path().string()))
      throw ErrorBaseDatos("No se puede copiar la tabla \"" + TextoDeRuta(e.path().string()) + "\" en \"" +
                           TextoDeRuta(carpeta) + "\".");
  }
  // The "*" rows are removed from the copies in "Export"; the working tables keep theirs.
  QuitarIndeterminado(carpeta, "PROF");
  QuitarIndeterminado(carpeta, "AULA");

  EscribirSolucion(carpeta, [](int, FilaSesion&, std::string&) { return true; });
  return 1;
}
