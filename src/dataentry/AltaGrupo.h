#pragma once
// What the add-group dialog does to the working tables: a group created from a level and
// course of the open template (Plantillas.h), with one assignment line per subject line of
// its scratch list (asigtemp.dbf, the data module's TablaAsigTemp) and the subject names the
// working table lacks, copied from the template. The rows it writes carry model slots that
// are still free in the model, which learns of them only when the data-entry window reads
// the tables back: the slots handed out are remembered for the life of the dialog, so no two
// rows get the same one.
#include <cstdint>
#include <string>
#include <vector>

class Tabla;

// A subject of the level and course that the group does not take (yet).
struct Optativa {
  std::string Abrev;
  std::string Nombre;  // the template's name, empty when it has none
};

// The fields of the group row to create.
struct DatosGrupo {
  std::string Turno, Nivel, Curso, Grupo, Abrev;
};

// The default abbreviation of a group: the first letters of its turn, level, course and
// group letter ("", "ESO", "1", "A" gives "E1A"; turn "M" gives "ME1A").
std::string AbreviaturaGrupo(const std::string& turno, const std::string& nivel, const std::string& curso,
                             const std::string& grupo);

class AltaGrupo {
 public:
  AltaGrupo();

  // The group whose lists are shown, and the level and course (NIVEL + CURSO) whose template
  // subjects the optional list offers.
  std::string AbrevGrupoActual;
  std::string NivCurActual;
  std::vector<Optativa> Optativas;

  // Empties the scratch lines and the optional list.
  void VaciarListas();
  // Both lists for AbrevGrupoActual. An existing group: its lines, and every subject of its
  // own level and course that it lacks, common ones included. A group still to be created:
  // the level and course `nivcur` of the template, its common subjects as lines and the
  // others as optional.
  void MostrarAsignaturas(const std::string& nivcur);
  void CargarPlantillaCurso(const std::string& nivcur);

  // The optional subject of row `fila` becomes a line of the group, with the hours and
  // sessions that the template gives it in this level and course (in another, when this one
  // lacks it); false when there is no such subject.
  bool PasarAlGrupo(size_t fila);
  void PasarTodasAlGrupo();
  // The current scratch line goes back to the optional list, with its name from the template
  // or else the working subject names; false for a line without a subject.
  bool QuitarDelGrupo();
  // Every scratch line with a subject goes back; lines without one stay.
  void QuitarTodasDelGrupo();

  // "Crear grupo": the group row (an existing group of that abbreviation keeps its row and
  // loses its lines), a line per scratch row, the missing subject names; the subject names
  // then renumbered in abbreviation order. False when a group, line or subject-name slot ran
  // out: what was written so far stays.
  bool CrearGrupo(const DatosGrupo& grupo);
  // Before a row of the working groups is deleted through `fila` (the dialog's own list of
  // groups): its lines are deleted (freeing their model lines), its slot is handed out again,
  // and a group that the model holds is cleared from it, its sessions taken out of the
  // timetable, so that it does not come back when the data set is saved.
  void BorrarGrupo(Tabla& fila);

 private:
  std::vector<bool> gruposDados_, lineasDadas_, nomAsigDados_;
};
