#pragma once
// The edit commands of the data-entry grids on their working tables, and the deposit
// "deposito.dbf" that keeps the rows cut, copied and suppressed (it stays in the program
// folder from one run to the next). The rows acted on are the grid's selected rows, given
// as bookmarks in the order they were selected. Every change reaches the model at once: a
// deleted row frees its record (the table's before-delete event), and a row put back (paste,
// recover, replicate) claims the first free record of its kind and is read into it, with
// the preferences the deposit kept for it.
//
// Nothing here needs a window: the data-entry window calls these and turns its commands on
// and off by what they report.
#include <cstdint>
#include <memory>
#include <vector>

class Tabla;

class Deposito {
 public:
  Deposito();
  ~Deposito();
  Deposito(const Deposito&) = delete;
  Deposito& operator=(const Deposito&) = delete;

  // The deposit in the folder of `edicion`'s database with `edicion`'s fields (the same
  // names, order and types, texts of the same width), emptied and open; the file is made
  // again when it is missing or has other fields.
  void Preparar(Tabla& edicion);
  // Whether there is a deposit: none until the first Preparar.
  bool Existe() const { return tabla_ != nullptr; }
  // True when the deposit's fields differ from `edicion`'s in number, type or width (its
  // rows then belong to another table); false while there is no deposit.
  bool Incompatible(Tabla& edicion);
  // The deposit's table (open after Preparar); null while there is none.
  Tabla* TablaDeposito() { return tabla_.get(); }

 private:
  std::unique_ptr<Tabla> tabla_;
};

// Copies the current row of `origen` into the row being edited of `destino`, field by field
// position (the two tables have the same layout).
void CopiarFila(Tabla& origen, Tabla& destino);

// Claims for the row being edited of `tabla` the first free model record of its kind (lines,
// teacher lines, department lines, subject names): the row's ID becomes the record's number,
// the row is posted and read into the record; a line takes the preferences its row carries.
// Returns the record, or -1 when every record is taken (the row is given up).
int32_t ReclamarRegistro(Tabla& tabla);

// What a command that puts rows back did.
struct ResultadoEdicion {
  int Filas = 0;          // rows inserted
  bool SinSitio = false;  // stopped: no model record of the kind was free
};

// Cut: each selected row goes to the deposit (emptied first) and is deleted; the cursor goes
// back to the row it was on when that row remains, else to the first row.
void CortarFilas(Tabla& tabla, Deposito& deposito, const std::vector<uint32_t>& seleccion);
// Copy: each selected row goes to the deposit (emptied first); nothing else changes.
void CopiarFilas(Tabla& tabla, Deposito& deposito, const std::vector<uint32_t>& seleccion);
// Paste: every row of the deposit is inserted with the current row's display number, each on
// a record claimed anew. Nothing without a deposit or with one of another table's rows. The
// deposit keeps its rows.
ResultadoEdicion PegarFilas(Tabla& tabla, Deposito& deposito);
// Delete: the selected rows go, nothing to the deposit; the cursor goes to the first row.
void BorrarFilas(Tabla& tabla, const std::vector<uint32_t>& seleccion);
// Insert: a new row (its record claimed by the table's new-record event) with the current
// row's display number, the table ordered by "N". False when the row could not be added.
bool InsertarFila(Tabla& tabla);
// A subject name that a session, a line (as subject or activity) or a teacher line uses.
bool AsignaturaEnUso(int32_t asignatura);
// Suppress: the current row goes to the deposit (emptied first) and is deleted. On the
// subject names with `preguntar`, a subject in use is deleted only when the user says yes.
// False when nothing was deleted.
bool SuprimirFila(Tabla& tabla, Deposito& deposito, bool preguntar);
// Recover: a copy of the deposit's first row is inserted with the current row's display
// number, on a record claimed anew. Nothing without a deposit or with one of another
// table's rows; the deposit keeps its row.
ResultadoEdicion RecuperarFila(Tabla& tabla, Deposito& deposito);
// Replicate the current line of the lines table once per other teacher in use (tipo 1,
// field PROF) or per other group (tipo 2, field GRUP), in record order; the copies keep
// every other field, their display number included. The line goes to the deposit.
ResultadoEdicion ReplicarLinea(Tabla& tabla, Deposito& deposito, int tipo);
