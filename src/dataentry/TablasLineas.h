#pragma once
// The assignment lines, the teacher lines of shared subjects (Pr/Gr/As) and the connections
// between their working tables (asig.dbf, AsigProf.DBF, conex.dbf of the data module) and the
// model: whole-table writers and readers, the row readers the grids call after every edit,
// and the normalisation of a line row (rooms packed to the left, connection numbers in three
// digits, display numbers of its teacher, group and room).
//
// The writers set the data module's CargandoTablas while they append, so its record events
// and the data-entry window's row handlers stay silent. What the window shows around them (look-up
// combos, the lines view, the error panels) is the window's business.
#include <cstdint>
#include <string>

#include "model/Registros.h"

class Tabla;

// The data module's flag CargandoTablas raised for the duration of a bulk write (its record
// events and the window's row handlers stay silent), and put back as it was.
class MarcaCargandoTablas {
 public:
  MarcaCargandoTablas();
  ~MarcaCargandoTablas();
  MarcaCargandoTablas(const MarcaCargandoTablas&) = delete;
  MarcaCargandoTablas& operator=(const MarcaCargandoTablas&) = delete;

 private:
  int32_t antes_;
};

// One of the data module's two cursors on the lines table: TablaAsig, or TablaAsigEstruct
// (the lines under a teacher, group, room or connection).
bool EsTablaLineas(const Tabla* tabla);

// The rooms a line names (its non-empty room texts).
int SalasLinea(const TLineaAsig& linea);

// The display numbers a line row carries beside its texts: N of its teacher, group and room,
// INDETERMINADO where the line leaves the teacher or the room open (a room is open also when
// the line names two or more rooms), NO_USADO where the text names no record.
struct NumerosLinea {
  int32_t ProfN, GrupN, AulaN;
};
NumerosLinea NumerosVisiblesLinea(const TLineaAsig& linea);

// An availability grid of the used week as the tables hold it: its first 200 marks and the rest.
void PartirCuadro(const char* cuadro, std::string& cuad1, std::string& cuad2);
// A preference code in its readable form.
std::string TextoPreferencias(const char* codigo);

// Recreates asig.dbf and writes every line in use, numbered N = 1, 2, 3 ... in line order; the
// lines' working records, when they exist, take those numbers. TablaAsig is left open on its
// first row, TablaAsigEstruct closed.
void EscribirTablaAsig();
// Reads the whole lines table into the model. An empty table leaves the model's lines as they
// are. Each line keeps its preference code and grid; the table's filter is lifted for the
// read and put back, its current row kept; the keys are resolved and the teacher lines
// completed. TablaAsigEstruct is closed during the read and opened again.
void LeerTablaAsig();
// Reads the current row of `tabla` (a lines table: it has SESICON) into line `id` and
// normalises the row. Nothing for another table or an id outside the capacity.
void LeerRegistroAsig(Tabla& tabla, int32_t id);
// Rewrites the rooms, display numbers and connection numbers of the current row of `tabla`
// from line `id`; with `releer`, reads the row into the line first. Nothing while the data
// module loads or checks tables.
void LeerAulasLinea(Tabla& tabla, int32_t id, int releer);

// Empties AsigProf.DBF and writes every teacher line in use.
void EscribirTablaAsigProf();
// Rebuilds every teacher line from the table and runs their checks.
void LeerTablaAsigProf();
// Reads the current row of `tabla` into teacher line `id`; a row without a subject ("", "-",
// ".") is passed over.
void LeerRegistroAsigProf(Tabla& tabla, int32_t id);

// Empties conex.dbf and lists every connection that has lines, "001" to "999", with its
// colours (out-of-range colours and styles mended in the model first).
void EscribirTablaConex();

// The key filter of the lines grids for a key typed into column `campo`: the key that goes
// in, or 0 when it is refused. The double quote stands for the half-hour sign.
char TeclaLinea(const std::string& campo, char tecla);
