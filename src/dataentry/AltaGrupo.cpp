/*
 * Fills and empties two lists for one group and turns them into working-table rows. The scratch
 * table TablaAsigTemp holds the group's lines and Optativas holds the course subjects it does not
 * take. MostrarAsignaturas or CargarPlantillaCurso fills both lists, and PasarAlGrupo and
 * QuitarDelGrupo move one subject at a time between them. CrearGrupo turns the scratch rows into
 * group, line and subject-name rows. BorrarGrupo undoes a group. Every slot comes from
 * RegistroLibre with one of the dialog's three flag vectors, which carry the slots already given
 * across calls.
 */
#include "dataentry/AltaGrupo.h"

#include <algorithm>
#include <set>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

// Each new group's CUAD1 and CUAD2 are filled with this many MARCA_LIBRE marks.
constexpr int LARGO_CUADRO = 200;

// The fields a line and its scratch row share.
const char* const kCamposLinea[] = {"ASIG", "PROF",     "AULA0",    "NALUM",    "NHORAS", "SESI", "TIPO",
                                    "NCON", "SESICON", "NCONFLEX", "NIVELCON", "EDIFICIO", "PREF"};

// The course subjects of a level and course, in the order the templates window numbers them.
struct FilaCurso {
  std::string Abrev, Bloque, Horas, Sesiones;
  // The template's order number, the only sort key of AsignaturasCurso.
  int32_t N;
};
std::vector<FilaCurso> AsignaturasCurso(const std::string& nivcur) {
  Tabla t;
  AbrirCursorPropio(t, DataMod->TablaAsigCurPl, "NIVCUR");
  // The range keeps only the template rows whose NIVCUR is exactly `nivcur`.
  t.EstablecerRango({nivcur}, {nivcur});
  std::vector<FilaCurso> r;
  for (t.Primero(); !t.Eof(); t.Siguiente())
    r.push_back({t.Campo("ABREV").Texto(), t.Campo("BLOQUE").Texto(), t.Campo("NHORAS").Texto(),
                 t.Campo("SESIONES").Texto(), t.Campo("N").Entero()});
  // Stable, so rows with equal N keep the order the NIVCUR index gave them.
  std::stable_sort(r.begin(), r.end(), [](const FilaCurso& a, const FilaCurso& b) { return a.N < b.N; });
  return r;
}

// The name that `componente`'s table gives a subject; empty when it lacks it.
std::string NombreEn(const Tabla& componente, const std::string& abrev) {
  Tabla t;
  AbrirCursorPropio(t, componente, "ABREV");
  // Callers read the empty result as "no name": QuitarDelGrupo then falls back to the working
  // names.
  return t.BuscarClave({abrev}) ? t.Campo("NOMBRE").Texto() : "";
}

// A scratch line appended at the end of the list.
void AnadirLineaTemporal(const std::string& asig, const std::string& grup, const std::string& horas,
                         const std::string& sesiones) {
  Tabla& s = DataMod->TablaAsigTemp;
  const int filas = s.NumeroRegistros();
  s.Anadir();
  // The new row is numbered after the existing ones: with 3 scratch rows it gets N = 4.
  s.Campo("N").PonerEntero(filas + 1);
  s.Campo("ASIG").PonerTexto(asig);
  s.Campo("GRUP").PonerTexto(grup);
  s.Campo("NHORAS").PonerTexto(horas);
  s.Campo("SESI").PonerTexto(sesiones);
  s.Grabar();
}

// The lines of a group, deleted one by one through a cursor whose delete event frees their
// model lines.
void BorrarLineasGrupo(const std::string& abrev) {
  Tabla lineas;
  AbrirCursorPropio(lineas, DataMod->TablaAsig, "GRUP");
  // Set on this cursor so that each deleted line also goes through the data module's handler.
  lineas.AntesDeBorrar = [](Tabla& t) { DataMod->TablaAsigBeforeDelete(t); };
  lineas.EstablecerRango({abrev}, {abrev});
  // The cursor goes back to the first row each time because a deleted row leaves the range; a
  // failed delete stops the loop, which would otherwise retry the same row forever.
  for (lineas.Primero(); !lineas.Vacia(); lineas.Primero())
    if (!lineas.Borrar()) break;
}

}  // namespace

std::string AbreviaturaGrupo(const std::string& turno, const std::string& nivel, const std::string& curso,
                             const std::string& grupo) {
  std::string r;
  for (const std::string* parte : {&turno, &nivel, &curso, &grupo})
    if (!parte->empty()) r += (*parte)[0];
  return r;
}

// One flag per model slot. A negative maximum is clamped to zero so the size does not wrap.
AltaGrupo::AltaGrupo()
    : gruposDados_(size_t(std::max(MaxGrupos, 0))),
      lineasDadas_(size_t(std::max(MaxLineasAsig, 0))),
      nomAsigDados_(size_t(std::max(MaxNomAsig, 0))) {}

void AltaGrupo::VaciarListas() {
  Tabla& s = DataMod->TablaAsigTemp;
  s.Abrir();
  // A pending edit is cancelled, not saved, before the rows are thrown away.
  if (s.EnEdicion()) s.Cancelar();
  s.VaciarTabla();
  s.Refrescar();
  Optativas.clear();
}

void AltaGrupo::MostrarAsignaturas(const std::string& nivcur) {
  VaciarListas();
  // Without a group abbreviation both lists stay empty.
  if (AbrevGrupoActual.empty()) return;
  Tabla grupos;
  AbrirCursorPropio(grupos, DataMod->TablaGrup, "ABREV");
  // An unknown abbreviation is a group still to be created, so the lists come from the template
  // course `nivcur`.
  if (!grupos.BuscarClave({AbrevGrupoActual})) return CargarPlantillaCurso(nivcur);
  // An existing group uses its own level and course; the `nivcur` argument is ignored.
  NivCurActual = grupos.Campo("NIVEL").Texto() + grupos.Campo("CURSO").Texto();

  // An existing group: its lines, in their display order, and what its course offers besides.
  Tabla lineas;
  AbrirCursorPropio(lineas, DataMod->TablaAsig, "N");
  lineas.EstablecerFiltro(Filtro::Igual("GRUP", AbrevGrupoActual));
  lineas.Filtrar(true);
  Tabla& s = DataMod->TablaAsigTemp;
  std::set<std::string> tomadas;
  s.DeshabilitarControles();
  int n = 0;
  for (lineas.Primero(); !lineas.Eof(); lineas.Siguiente()) {
    s.Anadir();
    // Scratch rows are renumbered from 1 whatever N the working lines carry.
    s.Campo("N").PonerEntero(++n);
    s.Campo("GRUP").PonerTexto(lineas.Campo("GRUP").Texto());
    for (const char* c : kCamposLinea) s.Campo(c).PonerTexto(lineas.Campo(c).Texto());
    s.Grabar();
    tomadas.insert(lineas.Campo("ASIG").Texto());
  }
  s.Primero();
  s.HabilitarControles();
  // Any course subject not already taken is offered, common ones included.
  for (const FilaCurso& f : AsignaturasCurso(NivCurActual))
    if (!tomadas.count(f.Abrev)) Optativas.push_back({f.Abrev, NombreEn(DataMod->TablaNomAsgPl, f.Abrev)});
}

// Does not empty the lists itself: MostrarAsignaturas empties them first.
void AltaGrupo::CargarPlantillaCurso(const std::string& nivcur) {
  NivCurActual = nivcur;
  Tabla& s = DataMod->TablaAsigTemp;
  s.DeshabilitarControles();
  for (const FilaCurso& f : AsignaturasCurso(nivcur)) {
    // Only BLOQUE "C" rows become lines; every other block is offered as optional.
    if (f.Bloque == "C") AnadirLineaTemporal(f.Abrev, AbrevGrupoActual, f.Horas, f.Sesiones);
    else Optativas.push_back({f.Abrev, NombreEn(DataMod->TablaNomAsgPl, f.Abrev)});
  }
  s.Primero();
  s.HabilitarControles();
}

bool AltaGrupo::PasarAlGrupo(size_t fila) {
  // An empty abbreviation is refused like an out-of-range row.
  if (fila >= Optativas.size() || Optativas[fila].Abrev.empty()) return false;
  const std::string abrev = Optativas[fila].Abrev;
  // The hours of the subject in this level and course; a subject moved back from another
  // course takes those of the first course that has it.
  std::vector<FilaCurso> filas = AsignaturasCurso(NivCurActual);
  auto es = [&](const FilaCurso& f) { return f.Abrev == abrev; };
  auto it = std::find_if(filas.begin(), filas.end(), es);
  if (it == filas.end()) {
    Tabla t;
    AbrirCursorPropio(t, DataMod->TablaAsigCurPl, "ABREV");
    if (!t.BuscarClave({abrev})) return false;
    // The fallback is the first row of the ABREV index with that subject; its N of 0 is never
    // read.
    filas = {{abrev, t.Campo("BLOQUE").Texto(), t.Campo("NHORAS").Texto(), t.Campo("SESIONES").Texto(), 0}};
    it = filas.begin();
  }
  // The scratch row's GRUP stays empty; CrearGrupo writes the group abbreviation into every line
  // anyway.
  AnadirLineaTemporal(abrev, "", it->Horas, it->Sesiones);
  // The entry is erased only after its line is added, so a false return leaves the list untouched.
  Optativas.erase(Optativas.begin() + static_cast<std::ptrdiff_t>(fila));
  return true;
}

void AltaGrupo::PasarTodasAlGrupo() {
  // The index advances only on failure, because a success erases the entry and shifts the next one
  // into `fila`. Example with entries A, B (fails), C: A passes, B is at 0 and fails, so fila
  // becomes 1, C passes, and the loop ends with only B left.
  for (size_t fila = 0; fila < Optativas.size();)
    if (!PasarAlGrupo(fila)) ++fila;
}

bool AltaGrupo::QuitarDelGrupo() {
  Tabla& s = DataMod->TablaAsigTemp;
  if (!s.Activa() || s.Vacia()) return false;
  // The pending edit is saved first so that ASIG is what the user typed.
  if (s.EnEdicion()) s.Grabar();
  const std::string asig = s.Campo("ASIG").Texto();
  if (asig.empty()) return false;
  std::string nombre = NombreEn(DataMod->TablaNomAsgPl, asig);
  if (nombre.empty()) nombre = NombreEn(DataMod->TablaNomAsg, asig);
  Optativas.push_back({asig, nombre});
  s.Borrar();
  return true;
}

void AltaGrupo::QuitarTodasDelGrupo() {
  Tabla& s = DataMod->TablaAsigTemp;
  if (!s.Activa()) return;
  if (s.EnEdicion()) s.Grabar();
  s.DeshabilitarControles();
  for (s.Primero(); !s.Eof();)
    if (!QuitarDelGrupo()) s.Siguiente();  // a deleted row leaves the cursor on the next one
  s.Primero();
  s.HabilitarControles();
}

bool AltaGrupo::CrearGrupo(const DatosGrupo& g) {
  Tabla& s = DataMod->TablaAsigTemp;
  s.Abrir();
  // A pending scratch edit is saved so that it becomes a line too.
  if (s.EnEdicion()) s.Grabar();
  Tabla nombres, grupos, lineas, plantilla;
  AbrirCursorPropio(nombres, DataMod->TablaNomAsg, "ABREV");
  AbrirCursorPropio(grupos, DataMod->TablaGrup, "ABREV");
  AbrirCursorPropio(lineas, DataMod->TablaAsig, "N");
  AbrirCursorPropio(plantilla, DataMod->TablaNomAsgPl, "ABREV");
  // The data module's new-record events and the windows' row handlers keep out of the rows
  // the dialog chooses itself.
  MarcaCargandoTablas cargando;

  // An existing group keeps its row, slot and cuadros; only its lines are replaced.
  if (grupos.BuscarClave({g.Abrev})) {
    BorrarLineasGrupo(g.Abrev);
  } else {
    const int32_t slot = RegistroLibre(Grupos, MaxGrupos, &gruposDados_);
    // When no group slot is left, nothing at all is written.
    if (slot < 0) return false;
    const int filas = grupos.NumeroRegistros();
    grupos.Anadir();
    // Group rows are spaced by ten: with 4 rows the new one gets N = 50.
    grupos.Campo("N").PonerEntero(10 * (filas + 1));
    grupos.Campo("ID").PonerEntero(slot);
    grupos.Campo("ABREV").PonerTexto(g.Abrev);
    grupos.Campo("TURNO").PonerTexto(g.Turno);
    grupos.Campo("NIVEL").PonerTexto(g.Nivel);
    grupos.Campo("CURSO").PonerTexto(g.Curso);
    grupos.Campo("GRUPO").PonerTexto(g.Grupo);
    grupos.Campo("CUAD1").PonerTexto(std::string(LARGO_CUADRO, MARCA_LIBRE));
    grupos.Campo("CUAD2").PonerTexto(std::string(LARGO_CUADRO, MARCA_LIBRE));
    grupos.Grabar();
  }

  s.DeshabilitarControles();
  // The bookmark is restored after the walk so the user's current scratch row stays selected.
  const uint32_t marca = s.Marcador();
  bool completo = true;
  for (s.Primero(); !s.Eof() && completo; s.Siguiente()) {
    // A line slot is taken for every scratch row, including one without a subject.
    const int32_t linea = RegistroLibre(LineasAsig, MaxLineasAsig, &lineasDadas_);
    if (linea < 0) {
      completo = false;
      break;
    }
    const std::string asig = s.Campo("ASIG").Texto();
    const int filas = lineas.NumeroRegistros();
    lineas.Anadir();
    lineas.Campo("N").PonerEntero(filas + 1);
    lineas.Campo("ID").PonerEntero(linea);
    lineas.Campo("GRUP").PonerTexto(g.Abrev);
    for (const char* c : kCamposLinea) lineas.Campo(c).PonerTexto(s.Campo(c).Texto());
    lineas.Grabar();

    // The line is already written. A name row follows only when the working names lack the subject
    // and the template has it.
    if (nombres.BuscarClave({asig}) || !plantilla.BuscarClave({asig})) continue;
    const int32_t k = RegistroLibre(NomAsigs, MaxNomAsig, &nomAsigDados_);
    if (k < 0) {
      completo = false;
      break;
    }
    // Temporary numbering rows + 1; RenumerarTabla rewrites it when the whole write succeeds.
    DataMod->NumeroSiguiente = nombres.NumeroRegistros() + 1;
    nombres.Anadir();
    nombres.Campo("N").PonerEntero(DataMod->NumeroSiguiente);
    nombres.Campo("ID").PonerEntero(k);
    nombres.Campo("ABREV").PonerTexto(asig);
    nombres.Campo("ABREV8").PonerTexto(plantilla.Campo("ABREV8").Texto());
    nombres.Campo("NOMBRE").PonerTexto(plantilla.Campo("NOMBRE").Texto());
    nombres.Campo("POND").PonerEntero(plantilla.Campo("POND").Entero());
    nombres.Campo("COLORFONDO").PonerTexto(std::to_string(ColorPorDefecto(k)));
    nombres.Campo("ESTILOFOND").PonerEntero(4);
    nombres.Campo("COLORFUENT").PonerTexto("0");
    nombres.Grabar();
  }
  s.IrAMarcador(marca);
  s.HabilitarControles();
  // After a partial write the rows are left as numbered, not renumbered.
  if (completo) RenumerarTabla(&nombres);
  return completo;
}

void AltaGrupo::BorrarGrupo(Tabla& fila) {
  const std::string abrev = fila.Campo("ABREV").Texto();
  if (abrev.empty()) return;
  const int32_t id = fila.Campo("ID").Entero();
  BorrarLineasGrupo(abrev);
  // An out-of-range ID still loses its lines, but no slot or model data is touched.
  if (id < 0 || id >= MaxGrupos) return;
  // The slot may be handed out again by a later CrearGrupo of this dialog.
  gruposDados_[size_t(id)] = false;
  if (Grupos[id].Numero != id) return;  // written by this dialog: the model never had it
  // Each session whose Grupo or GrupoReal is this group has that reference set to NO_USADO, and
  // DescolocarSesiones is then called on it.
  for (int32_t s = 0; s <= UltimaSesion && s < MaxSesiones; ++s) {
    TSesion& sesion = Sesiones[s];
    if (sesion.Grupo != id && sesion.GrupoReal != id) continue;
    if (sesion.Grupo == id) sesion.Grupo = NO_USADO;
    if (sesion.GrupoReal == id) sesion.GrupoReal = NO_USADO;
    DescolocarSesiones(s);
  }
  VaciarEntidad(Grupos[id]);
  // The group's occupancy, if it has any, is reset to VACIO. NumGrupos then drops past trailing
  // unused slots: with NumGrupos 5 and slots 3 and 4 unused it becomes 3.
  if (int32_t* ocupacion = OcupacionEntidad(Grupos, id))
    std::fill(ocupacion, ocupacion + CeldasOcupacion(Grupos), VACIO);
  while (NumGrupos > 0 && Grupos[NumGrupos - 1].Numero == NO_USADO) --NumGrupos;
}
