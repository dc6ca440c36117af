#include "exchange/Exportar.h"

#include <filesystem>

#include "model/Modelo.h"
#include "platform/Estado.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "model/Globales.h"

namespace fs = std::filesystem;

namespace {

// The working tables that go to "Export", and their index files where there are any.
constexpr const char* kCopiadas[] = {"nomasg", "prof", "grup", "aula", "asig", "soluc"};

bool EsCopiada(const std::string& nombre) {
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
  for (t.Primero(); !t.Eof();) {
    if (t.Campo("ABREV").Texto() == "*") t.Borrar();
    else t.Siguiente();
  }
  t.Cerrar();
}

}  // namespace

FilaSolucion FilaDeSesion(const TSesion& s) {
  FilaSolucion f;
  if (s.Asig >= 0 && s.Asig < MaxNomAsig) f.asig = NomAsigs[s.Asig].ABREV;
  if (int32_t p = ProfEfectivo(s); p != NO_USADO) {
    f.hayProf = true;
    f.prof = Profesores[p].ABREV;
  }
  if (int32_t g = GrupoEfectivo(s); g != NO_USADO) {
    const TEntidad& e = Grupos[g];
    f.hayGrupo = true;
    f.codGrupo = e.ABREV;
    f.turno = e.TURNO;
    f.nivel = e.NIVEL;
    f.curso = e.CURSO;
    f.grupo = e.GRUPO;
  }
  if (int32_t a = AulaEfectivo(s); a != NO_USADO) {
    f.hayAula = true;
    f.aula = Aulas[a].ABREV;
  }
  if (s.Posicion >= 0) {
    const int dia = CasillasDia();
    f.dia = s.Posicion / dia + 1;
    f.hora = (s.Posicion % dia + 2) * 0.5;
  }
  f.sesiones = s.Unidad * 0.5;
  f.alumnos = s.NumAlumnos;
  return f;
}

void EscribirFilaSolucion(Tabla& t, const FilaSolucion& f) {
  t.Anadir();
  t.Campo("ASIG").PonerTexto(f.asig);
  if (f.hayProf) t.Campo("PROF").PonerTexto(f.prof);
  if (f.hayGrupo) {
    t.Campo("CODGRUPO").PonerTexto(f.codGrupo);
    t.Campo("TURNO").PonerTexto(f.turno);
    t.Campo("NIVEL").PonerTexto(f.nivel);
    t.Campo("CURSO").PonerTexto(f.curso);
    t.Campo("GRUPO").PonerTexto(f.grupo);
  }
  if (f.hayAula) t.Campo("AULA").PonerTexto(f.aula);
  t.Campo("TAREA").PonerTexto(f.tarea);
  t.Campo("DIA").PonerEntero(f.dia);
  t.Campo("HORA").PonerReal(f.hora);
  t.Campo("SESIONES").PonerReal(f.sesiones);
  t.Campo("NALUM").PonerTexto(std::to_string(f.alumnos));
  t.Grabar();
}

void EscribirSolucion(const std::string& carpeta, const std::function<bool(const TSesion&, FilaSolucion&)>& ajustar) {
  Tabla soluc;
  soluc.NombreBaseDatos = carpeta;
  soluc.NombreTabla = "Soluc.dbf";
  soluc.VaciarTabla();
  soluc.Abrir();
  for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
    const TSesion& s = Sesiones[i];
    if (!LineaReal(s)) continue;
    FilaSolucion f = FilaDeSesion(s);
    if (ajustar(s, f)) EscribirFilaSolucion(soluc, f);
  }
  soluc.Cerrar();
}

int Exportar() {
  EsperaCursor espera;
  const std::string carpeta = ConstruirRuta(DirPrograma, "Export");
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  for (const auto& e : fs::directory_iterator(DirPrograma, ec)) {
    const std::string nombre = e.path().filename().string();
    if (EsCopiada(nombre) && e.is_regular_file(ec) && !CopiarArchivoTabla(ConstruirRuta(carpeta, nombre), e.path().string()))
      throw ErrorBaseDatos("No se puede copiar la tabla \"" + e.path().string() + "\" en \"" + carpeta + "\".");
  }
  QuitarIndeterminado(carpeta, "PROF");
  QuitarIndeterminado(carpeta, "AULA");

  EscribirSolucion(carpeta, [](const TSesion&, FilaSolucion&) { return true; });
  return 1;
}
