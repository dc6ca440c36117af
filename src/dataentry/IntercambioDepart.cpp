/*
 * Exchanges a department's data with a companion program through four dBASE tables kept in an
 * exchange folder. Export rebuilds those tables from the model and the data module, then copies
 * each plain file of the folder to a destination the user chooses. Import first reads and checks
 * the tables of a chosen folder into a DatosDepartamento, throwing ErrorImportacion at the first
 * refused file or value. It then copies the tables into the exchange folder. Only after that does
 * it write the teachers' group counts into the department lines and their grids into the teacher
 * table and the model.
 */
#include "dataentry/IntercambioDepart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/TablasLineas.h"
#include "exchange/TablasImportacion.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/BaseDatos.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace fs = std::filesystem;

namespace {

// No table of a department comes near this; a bigger file is refused before it is read.
constexpr uintmax_t MAX_BYTES_TABLA = 64u << 20;
// The marks an availability grid of a teacher holds.
constexpr const char* MARCAS_PROFESOR = ".pxzado";
// The first 200 cells of a grid go in CUAD1 and the rest in CUAD2.
constexpr int MARCAS_CUAD1 = 200;

// The four tables by their names in the exchange folder; the files go elsewhere lower-cased.
const char* const kTablas[] = {"Depart", "Profe", "asigdepart", "AsigDeProf"};

// A table to create: its name, its fields as name and type-code pairs as Campo takes them, and its
// index tags.
struct Layout {
  const char* nombre;
  std::vector<std::pair<std::string, std::string>> campos;
  std::vector<const char*> indices;
};

// The order of the vector matters: EscribirTablasDepartamento takes entries 0 to 3 as Depart,
// Profe, asigdepart and AsigDeProf. Depart also gets the fields HORA1 to HORA20.
std::vector<Layout> Layouts() {
  Layout depart{"Depart", {{"DEPART", "C40"}, {"NDIAS", "S"}, {"NHORAS", "S"}, {"USARMH", "S"}}, {}};
  for (int h = 1; h <= 20; ++h) depart.campos.push_back({"HORA" + std::to_string(h), "C20"});
  return {depart,
          {"Profe",
           {{"NOMBRE", "C40"}, {"ABREV", "C10"}, {"THORAS", "F"}, {"DEPART", "C40"}, {"CUAD1", "C200"}, {"CUAD2", "C200"}},
           {"NOMBRE", "ABREV"}},
          {"asigdepart",
           {{"ASIG", "C10"},
            {"ASIGTEXT", "C100"},
            {"NIVEL", "C5"},
            {"CURSO", "C3"},
            {"NGRUPOS", "S"},
            {"NHORAS", "F"},
            {"NGRUPOSUSA", "S"},
            {"THORAS", "F"}},
           {"ASIGTEXT"}},
          {"AsigDeProf",
           {{"PROF", "C10"},
            {"ASIG", "C10"},
            {"ASIGTEXT", "C100"},
            {"NIVEL", "C5"},
            {"CURSO", "C3"},
            {"NGRUPOSPRO", "S"},
            {"THORASPROF", "F"},
            {"NGRUPOSSIN", "S"}},
           {"PROF", "ASIGTEXT"}}};
}

// Every entry of `carpeta` whose name is `nombre` whatever its case.
std::vector<fs::path> Variantes(const std::string& carpeta, const std::string& nombre) {
  // An unreadable or missing folder ends the walk quietly with what was found, possibly nothing.
  std::vector<fs::path> r;
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
    if (IgualesSinMayusculas(it->path().filename().string(), nombre)) r.push_back(it->path());
  return r;
}

// A table of the layout, made anew in the folder (its old .dbf and .mdx files deleted) and open.
void CrearTabla(Tabla& t, const std::string& carpeta, const Layout& l) {
  // Every case variant is removed so that no stale copy stays beside the new file; failed removals
  // are ignored.
  for (const char* ext : {".dbf", ".mdx"})
    for (const fs::path& p : Variantes(carpeta, std::string(l.nombre) + ext)) {
      std::error_code ec;
      fs::remove(p, ec);
    }
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = std::string(l.nombre) + ".dbf";
  t.Nombre = t.NombreTabla;
  for (const auto& [nombre, tipo] : l.campos) t.DefCampos.push_back(Campo(nombre, tipo));
  for (const char* i : l.indices) t.DefIndices.push_back(Indice(i));
  t.CrearTabla();
  t.Abrir();
}

// A label of a line: the subject's name, its level and its course.
std::string TextoAsignatura(const std::string& asig, const std::string& nivel, const std::string& curso) {
  // An unknown subject keeps its abbreviation: "LEN" at level "1", course "A" gives "LEN (1 - A
  // )", with the space before the parenthesis.
  const int32_t i = BuscaAsignatura(asig.c_str(), -1);
  const std::string nombre = i == NO_USADO ? asig : LeerCadena(NomAsigs[i].NOMBRE);
  return nombre + " (" + nivel + " - " + curso + " )";
}

int32_t Profesor(const std::string& abrev) {
  CuentaBusqueda = &NumProfesores;
  const int32_t p = BuscaEntidad(Profesores, abrev.c_str(), -1);
  // The result is NO_USADO unless the index is within both MaxProfesores and NumProfesores.
  return p >= 0 && p < MaxProfesores && p < NumProfesores ? p : NO_USADO;
}

struct LineaActiva {
  std::string asig, nivel, curso;
  int grupos;
  // Hours per group: HorasAMedias's result halved.
  double horas;
};

// The active lines TablaAsigDepart shows, in its order; the table keeps its row.
std::vector<LineaActiva> LineasActivas() {
  std::vector<LineaActiva> r;
  Tabla& t = DataMod->TablaAsigDepart;
  // A closed table yields no lines.
  if (!t.Activa()) return r;
  // A pending edit is saved first so the walk reads it.
  if (t.EnEdicion()) t.Grabar();
  Recorrido recorrido(t);
  for (t.Primero(); !t.Eof(); t.Siguiente()) {
    // Rows without MARCA set are not exported.
    if (!t.Campo("MARCA").Logico()) continue;
    const std::string nhoras = t.Campo("NHORAS").Texto();
    r.push_back({t.Campo("ASIG").Texto(), t.Campo("NIVEL").Texto(), t.Campo("CURSO").Texto(),
                 t.Campo("NGRUPOS").Entero(), HorasAMedias(nhoras.c_str()) * 0.5});
  }
  return r;
}

// ------------------------------------------------------------------------------ checks

// A file of the folder that is not a plain file of reasonable size is refused by name.
void ComprobarArchivo(const fs::path& ruta) {
  std::error_code ec;
  const std::string nombre = ruta.filename().string();
  // symlink_status makes a link fail the check rather than be followed.
  if (!fs::is_regular_file(fs::symlink_status(ruta, ec)))
    throw ErrorImportacion(nombre, Traduce("SNoEsArchivo", "no es un archivo normal"));
  // An error while reading the size also refuses the file.
  if (fs::file_size(ruta, ec) > MAX_BYTES_TABLA || ec)
    throw ErrorImportacion(nombre, Traduce("SArchivoGrande", "es demasiado grande"));
}

// The field holds text (or, for `numero`, a number).
void ExigirTipo(TablaOrigen& o, const char* campo, bool numero) {
  // The check goes by the field's definition, not by its values; a mismatch is rejected through
  // the source table.
  if (EsNumerico(o.Tabla().Campo(campo).Def()) != numero)
    o.Rechazar(FormatearTexto(Traduce("STipoCampo", "el campo %s no es del tipo esperado"), {campo}));
}

// A text no longer than its field in our tables.
std::string TextoLimitado(TablaOrigen& o, const char* campo, size_t largo) {
  std::string texto = o.Texto(campo);
  // The text is returned only when it fits; a longer one is rejected.
  if (texto.size() > largo) o.RechazarValor(campo, texto);
  return texto;
}

// A grid text: teacher marks only, at most `largo` of them.
std::string Cuadro(TablaOrigen& o, const char* campo, size_t largo) {
  std::string texto = TextoLimitado(o, campo, largo);
  // Any character outside the teacher marks is rejected; an empty grid passes.
  if (texto.find_first_not_of(MARCAS_PROFESOR) != std::string::npos) o.RechazarValor(campo, texto);
  return texto;
}

}  // namespace

std::string CarpetaDepartamentos() { return CarpetaDeBaseDatos("VantorDepart"); }

// ------------------------------------------------------------------------------ export

void EscribirTablasDepartamento(const std::string& carpeta, const std::string& departamento) {
  std::error_code ec;
  // An error creating the folder is not reported here; a failure then shows up when the tables are
  // created.
  fs::create_directories(carpeta, ec);
  const std::vector<Layout> layouts = Layouts();
  Tabla depart, profe, asigdepart, asigdeprof;
  CrearTabla(depart, carpeta, layouts[0]);
  CrearTabla(profe, carpeta, layouts[1]);
  CrearTabla(asigdepart, carpeta, layouts[2]);
  CrearTabla(asigdeprof, carpeta, layouts[3]);

  depart.Anadir();
  depart.Campo("DEPART").PonerTexto(departamento);
  depart.Campo("NDIAS").PonerEntero(NumDias);
  depart.Campo("NHORAS").PonerEntero(HorasDia);
  depart.Campo("USARMH").PonerEntero(MediasHoras ? 1 : 0);
  for (int h = 1; h <= 20; ++h)
    depart.Campo("HORA" + std::to_string(h)).PonerTexto(LeerCadena(TablaHoras[2 * (h - 1)].Texto));
  depart.Grabar();

  // The active lines are read once and written both to asigdepart and to every teacher's rows.
  const std::vector<LineaActiva> lineas = LineasActivas();
  for (const LineaActiva& l : lineas) {
    asigdepart.Anadir();
    asigdepart.Campo("ASIG").PonerTexto(l.asig);
    asigdepart.Campo("ASIGTEXT").PonerTexto(TextoAsignatura(l.asig, l.nivel, l.curso));
    asigdepart.Campo("NIVEL").PonerTexto(l.nivel);
    asigdepart.Campo("CURSO").PonerTexto(l.curso);
    asigdepart.Campo("NGRUPOS").PonerEntero(l.grupos);
    asigdepart.Campo("NHORAS").PonerReal(l.horas);
    asigdepart.Campo("NGRUPOSUSA").PonerEntero(0);
    // Total hours are groups times hours: 3 groups of 2.5 hours give 7.5.
    asigdepart.Campo("THORAS").PonerReal(l.grupos * l.horas);
    asigdepart.Grabar();
  }

  // The department's teachers by abbreviation.
  Tabla profes;
  AbrirCursorPropio(profes, DataMod->TablaProf, "ABREV");
  // Only teachers whose DEPART equals the department exactly are exported.
  profes.EstablecerFiltro(Filtro::Igual("DEPART", departamento));
  profes.Filtrar(true);
  for (profes.Primero(); !profes.Eof(); profes.Siguiente()) {
    const std::string abrev = profes.Campo("ABREV").Texto();
    // The grid the teacher has now: the model's (the tables may lag behind the preference window).
    std::string cuad1 = profes.Campo("CUAD1").Texto(), cuad2 = profes.Campo("CUAD2").Texto();
    // When the model holds the teacher, its grid overwrites the table texts.
    if (int32_t p = Profesor(abrev); p != NO_USADO) PartirCuadro(Profesores[p].Cuadro, cuad1, cuad2);
    profe.Anadir();
    profe.Campo("NOMBRE").PonerTexto(profes.Campo("NOMBRE").Texto());
    profe.Campo("ABREV").PonerTexto(abrev);
    profe.Campo("THORAS").PonerReal(0);
    profe.Campo("DEPART").PonerTexto(departamento);
    profe.Campo("CUAD1").PonerTexto(cuad1);
    profe.Campo("CUAD2").PonerTexto(cuad2);
    profe.Grabar();
    // Every teacher gets a row for every active line, with zero counts for the companion to fill
    // in, so AsigDeProf has teachers times lines rows.
    for (const LineaActiva& l : lineas) {
      asigdeprof.Anadir();
      asigdeprof.Campo("PROF").PonerTexto(abrev);
      asigdeprof.Campo("ASIG").PonerTexto(l.asig);
      asigdeprof.Campo("ASIGTEXT").PonerTexto(TextoAsignatura(l.asig, l.nivel, l.curso));
      asigdeprof.Campo("NIVEL").PonerTexto(l.nivel);
      asigdeprof.Campo("CURSO").PonerTexto(l.curso);
      asigdeprof.Campo("NGRUPOSPRO").PonerEntero(0);
      asigdeprof.Campo("THORASPROF").PonerReal(0);
      asigdeprof.Campo("NGRUPOSSIN").PonerEntero(0);
      asigdeprof.Grabar();
    }
  }
  profes.Cerrar();
  // The tables are closed so the files are complete before they are copied.
  for (Tabla* t : {&depart, &profe, &asigdepart, &asigdeprof}) t->Cerrar();
}

void ExportarDepartamento(const std::string& departamento) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Carpeta;
  p.titulo = Traduce("SSelecDestino", "Seleccione un destino");
  const RespuestaDialogo r = PreguntarDialogo(p);
  // A cancelled dialog, or an empty choice, does nothing.
  if (r.boton != BotonOk || r.valor.empty()) return;
  const std::string carpeta = CarpetaDepartamentos();
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  // Exporting into the exchange folder itself is refused, whether it is the same directory or the
  // same path once made canonical, since the files would be copied onto themselves.
  if (fs::equivalent(r.valor, carpeta, ec) || fs::weakly_canonical(r.valor, ec) == fs::weakly_canonical(carpeta, ec)) {
    MensajeDlg(Traduce("SNoExpCarpeta", "No se puede exportar a esta carpeta."), TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  try {
    EscribirTablasDepartamento(carpeta, departamento);
  } catch (const ErrorBaseDatos& e) {
    // A failure while writing the tables stops before anything is copied.
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  // Every plain file of the exchange folder goes, under its name in lower case.
  std::vector<std::string> fallidos;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    // Links and anything else that is not a plain file are skipped.
    if (!fs::is_regular_file(it->symlink_status(e2))) continue;
    const std::string nombre = Minusculas(it->path().filename().string());
    // Failed copies are collected and reported together, not one by one.
    if (!CopiarArchivoTabla((fs::path(r.valor) / nombre).string(), it->path().string())) fallidos.push_back(nombre);
  }
  if (!fallidos.empty()) {
    std::string lista;
    for (const std::string& f : fallidos) lista += "\n" + (fs::path(r.valor) / f).string();
    MensajeDlg(Traduce("SNoCopiaDepart", "No se han podido escribir estos archivos:") + lista, TituloAtencion,
               IconoDialogo::Atencion);
    return;
  }
  MensajeDlg(Traduce("SProcesoFin", "Proceso terminado"), TituloInformacion, IconoDialogo::Informacion);
}

// ------------------------------------------------------------------------------ import

DatosDepartamento LeerTablasDepartamento(const std::string& carpeta) {
  DatosDepartamento d;
  // Only the four tables (and their index files) are taken, by their names: nothing else of
  // the folder is read or copied.
  fs::path asigdeprof, profe;
  for (const char* tabla : kTablas)
    for (const char* ext : {".dbf", ".mdx"}) {
      // Each of the eight names may match at most one entry of the folder; two case variants of
      // one name are refused.
      const std::vector<fs::path> hallados = Variantes(carpeta, std::string(tabla) + ext);
      if (hallados.empty()) continue;
      if (hallados.size() > 1)
        throw ErrorImportacion(std::string(tabla) + ext, Traduce("SArchivoRepetido", "hay m\xE1s de un archivo con ese nombre"));
      ComprobarArchivo(hallados[0]);
      d.Archivos.push_back(hallados[0].string());
      // Only the .dbf files are kept aside for reading; the index files are only carried along.
      if (std::strcmp(ext, ".dbf") != 0) continue;
      if (IgualesSinMayusculas(tabla, "AsigDeProf")) asigdeprof = hallados[0];
      if (IgualesSinMayusculas(tabla, "Profe")) profe = hallados[0];
    }
  // Without an AsigDeProf table the result is empty, dropping any files found, so the import
  // reports that there is nothing to import.
  if (asigdeprof.empty()) return {};

  {
    // The block closes this table before the next one is opened.
    TablaOrigen o(carpeta, asigdeprof.stem().string());
    o.Exigir({"PROF", "ASIG", "NIVEL", "CURSO", "NGRUPOSPRO"});
    for (const char* c : {"PROF", "ASIG", "NIVEL", "CURSO"}) ExigirTipo(o, c, false);
    ExigirTipo(o, "NGRUPOSPRO", true);
    // Rows past the number of teachers times lines per teacher are not read.
    o.LimitarFilas(MaxProfesores * MaxLineasAsigDepart);
    for (; !o.Eof(); o.Siguiente()) {
      GruposProfesor g;
      g.Prof = TextoLimitado(o, "PROF", 10);
      g.Asig = TextoLimitado(o, "ASIG", 10);
      g.Nivel = TextoLimitado(o, "NIVEL", 5);
      g.Curso = TextoLimitado(o, "CURSO", 3);
      // A teacher's groups fit the department line's two-digit count.
      const double grupos = o.Numero("NGRUPOSPRO", 0, 99);
      // Fractional counts such as 2.5 are rejected.
      if (grupos != std::trunc(grupos)) o.RechazarValor("NGRUPOSPRO", o.Texto("NGRUPOSPRO"));
      g.Grupos = static_cast<int>(grupos);
      d.Grupos.push_back(std::move(g));
    }
  }
  if (!profe.empty()) {
    TablaOrigen o(carpeta, profe.stem().string());
    o.Exigir({"ABREV", "DEPART", "CUAD1", "CUAD2"});
    for (const char* c : {"ABREV", "DEPART", "CUAD1", "CUAD2"}) ExigirTipo(o, c, false);
    o.LimitarFilas(MaxProfesores);
    for (; !o.Eof(); o.Siguiente())
      d.Cuadros.push_back({TextoLimitado(o, "ABREV", 10), TextoLimitado(o, "DEPART", 40),
                           Cuadro(o, "CUAD1", MARCAS_CUAD1), Cuadro(o, "CUAD2", CASILLAS_SEMANA - MARCAS_CUAD1)});
  }
  // The tables only carried along must still be tables.
  for (const std::string& archivo : d.Archivos) {
    const fs::path ruta(archivo);
    if (IgualesSinMayusculas(ruta.extension().string(), ".dbf") && ruta != asigdeprof && ruta != profe) {
      // Constructing the source table is the whole check: a file that does not open as a table is
      // refused.
      TablaOrigen comprobada(carpeta, ruta.stem().string());
    }
  }
  return d;
}

int AplicarDatosDepartamento(const DatosDepartamento& datos, const std::string& departamento,
                             std::vector<std::string>& avisos) {
  // Counts the department lines reached and the teacher grids written; 0 tells the caller that
  // nothing belonged to this department.
  int alcanzados = 0;
  Tabla& t = DataMod->TablaAsigDepart;
  if (t.Activa() && !datos.Grupos.empty()) {
    if (t.EnEdicion()) t.Grabar();
    Recorrido recorrido(t);
    std::vector<uint32_t> filas;
    // The rows are listed by bookmark first, and each match is then reached by its bookmark.
    for (t.Primero(); !t.Eof(); t.Siguiente()) filas.push_back(t.Marcador());
    for (const GruposProfesor& g : datos.Grupos) {
      // Entries with no teacher or with zero groups change nothing.
      if (g.Prof.empty() || g.Grupos == 0) continue;
      bool puesto = false, hallada = false;
      for (size_t k = 0; k < filas.size() && !puesto; ++k) {
        if (!t.IrAMarcador(filas[k])) continue;
        if (!t.Campo("MARCA").Logico() || t.Campo("DEPART").Texto() != departamento || t.Campo("ASIG").Texto() != g.Asig ||
            t.Campo("NIVEL").Texto() != g.Nivel || t.Campo("CURSO").Texto() != g.Curso)
          continue;
        // Every matching line counts as reached, even one whose ten slots are taken.
        ++alcanzados;
        hallada = true;
        int hueco = 0;
        for (int n = 1; n <= MAX_PROF_LINEA && hueco == 0; ++n)
          if (t.Campo("PR" + std::to_string(n)).Texto() == g.Prof) hueco = n;
        // The teacher's own slot is used first; only when the teacher is absent does the first
        // empty slot take the teacher.
        for (int n = 1; n <= MAX_PROF_LINEA && hueco == 0; ++n)
          if (t.Campo("PR" + std::to_string(n)).Texto().empty()) hueco = n;
        if (hueco == 0) continue;  // ten other teachers: the next line of the same subject
        t.Editar();
        t.Campo("PR" + std::to_string(hueco)).PonerTexto(g.Prof);
        t.Campo("NGR" + std::to_string(hueco)).PonerEntero(g.Grupos);
        if (!t.Grabar()) continue;
        // Once saved, the row is reread into the model by its ID.
        LeerRegistroAsigDepart(t.Campo("ID").Entero());
        ModificacionDatos = 1;
        TablasModificadas = 1;
        puesto = true;
      }
      // A teacher whose subject was found but who fitted no line of it gets a warning.
      if (hallada && !puesto)
        avisos.push_back(FormatearTexto(
            Traduce("SDepartProfNoCabe", "%s no se ha anotado en %s (%s %s): sus l\xEDneas ya tienen diez profesores."),
            {g.Prof, g.Asig, g.Nivel, g.Curso}));
    }
  }

  // The grids, of the department's teachers as the companion listed them: the row of prof.dbf
  // of that abbreviation (whatever department the teacher now names) and the model's teacher.
  MarcaCargandoTablas cargando;
  Tabla profes;
  AbrirCursorPropio(profes, DataMod->TablaProf, "ABREV");
  // Only the week's cells are written: 5 days of 6 hours make 60 cells, so only the first 60 marks
  // are copied and CUAD2 is not used.
  const int celdas = std::clamp(NumDias * HorasDia * 2, 0, CASILLAS_SEMANA);
  for (const CuadroProfesor& c : datos.Cuadros) {
    if (c.Depart != departamento) continue;
    // The key search must land on that exact abbreviation; any other row is skipped.
    if (!profes.BuscarClave({c.Abrev}) || profes.Campo("ABREV").Texto() != c.Abrev) continue;
    ++alcanzados;
    profes.Editar();
    profes.Campo("CUAD1").PonerTexto(c.Cuad1);
    profes.Campo("CUAD2").PonerTexto(c.Cuad2);
    profes.Grabar();
    const int32_t p = Profesor(c.Abrev);
    // The model is updated only for a teacher it holds under the same abbreviation.
    if (p == NO_USADO || LeerCadena(Profesores[p].ABREV) != c.Abrev) continue;
    char* cuadro = Profesores[p].Cuadro;
    // Cells not covered by a shorter text are left as MARCA_LIBRE.
    std::memset(cuadro, MARCA_LIBRE, static_cast<size_t>(celdas));
    std::memcpy(cuadro, c.Cuad1.data(), std::min<size_t>(c.Cuad1.size(), static_cast<size_t>(celdas)));
    if (celdas > MARCAS_CUAD1)
      std::memcpy(cuadro + MARCAS_CUAD1, c.Cuad2.data(),
                  std::min<size_t>(c.Cuad2.size(), static_cast<size_t>(celdas - MARCAS_CUAD1)));
    ModificacionDatos = 1;
  }
  profes.Cerrar();
  return alcanzados;
}

void ImportarDepartamento(const std::string& departamento) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Carpeta;
  p.titulo = Traduce("SSelecOrigen", "Seleccione un origen");
  const RespuestaDialogo r = PreguntarDialogo(p);
  // A cancelled dialog, or an empty choice, does nothing.
  if (r.boton != BotonOk || r.valor.empty()) return;
  DatosDepartamento datos;
  try {
    datos = LeerTablasDepartamento(r.valor);
  } catch (const ErrorImportacion& e) {
    MensajeDlg(e.Mensaje(), TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  // No table found, or no AsigDeProf, means there is nothing to import.
  if (datos.Archivos.empty()) {
    MensajeDlg(Traduce("SNoDatosImport", "No hay datos para importar"), TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  // The checked tables into the exchange folder, where the companion's answers are kept.
  const std::string carpeta = CarpetaDepartamentos();
  std::error_code ec;
  fs::create_directories(carpeta, ec);
  // When the source is the exchange folder, the files are already in place.
  if (!fs::equivalent(r.valor, carpeta, ec))
    for (const std::string& archivo : datos.Archivos) {
      const std::string destino = (fs::path(carpeta) / Minusculas(fs::path(archivo).filename().string())).string();
      // Another case of the same name would stand beside the copy: it goes first.
      for (const fs::path& viejo : Variantes(carpeta, fs::path(destino).filename().string()))
        if (viejo.filename() != fs::path(destino).filename()) fs::remove(viejo, ec);
      // The first copy that fails stops the import before any data is applied.
      if (!CopiarArchivoTabla(destino, archivo)) {
        MensajeDlg(Traduce("SNoCopiaDepart", "No se han podido escribir estos archivos:") + "\n" + destino, TituloAtencion,
                   IconoDialogo::Atencion);
        return;
      }
    }
  std::vector<std::string> avisos;
  const int alcanzados = AplicarDatosDepartamento(datos, departamento, avisos);
  // Nothing of this department was found, so no success message is shown.
  if (alcanzados == 0) {
    MensajeDlg(Traduce("SNoDatosDepart", "No hay datos de este departamento."), TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  std::string texto = Traduce("SProcesoFin", "Proceso terminado");
  for (const std::string& a : avisos) texto += "\n" + a;
  // Any warnings are appended to the message and turn it into a warning.
  MensajeDlg(texto, avisos.empty() ? TituloInformacion : TituloAtencion,
             avisos.empty() ? IconoDialogo::Informacion : IconoDialogo::Atencion);
}
