#pragma once
// Transfers between the data module's working tables and the model, as the data-entry
// window makes them: a whole table written from the model, a whole table read into it,
// one row copied into its record; the level/course list built from the groups; and the
// renumbering of a table in the order it is shown. Nothing here needs a window: the
// import and export run these headless, and the data-entry window calls them.
//
// The writers set the data module's CargandoTablas while they fill a table, so that its
// new-record events and the window's row-change handlers stay silent; the readers walk
// the tables with their controls disabled and keep the row that was current.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Registros.h"
#include "platform/Tabla.h"

// Sort orders of the data-entry grids: the first field of the index each is shown in.
extern std::string IndiceNomAsg;      // "ABREV" at start
extern std::string IndiceAsig;        // the others "ASIG"
extern std::string IndiceAsigProf;
extern std::string IndiceLineasProf;
extern std::string IndiceLineasGrup;
extern std::string IndiceLineasAula;
extern std::string IndiceConex;
extern std::string IndiceAsigDepart;

// Texts of the pseudo rows of the open teacher and the open room.
inline constexpr const char* NOMBRE_PROF_INDET = "***Asig. con Prof. indeterminado***";
inline constexpr const char* NOMBRE_AULA_INDET = "***Asig. con Aula indeterminada***";

// What the transfers ask of the windows; an unset hook does nothing.
struct EnlaceTablasDatos {
  // The solution windows' own views of the teachers (1), groups (2) or rooms (3) file are
  // closed before the file is rewritten and opened again afterwards.
  std::function<void(int tipo)> CerrarVistasSoluc, AbrirVistasSoluc;
  // The main window re-lays its panels for the error list.
  std::function<void()> AjustarPaneles;
  // Around a full read of the tables (LecturaTablas.h): before it, the data-entry window
  // posts what is being typed and gives the model its comment; after it, the window filters
  // its lines view for the page's entity again.
  std::function<void()> AntesDeLeerTablas, DespuesDeLeerTablas;
};
extern EnlaceTablasDatos EnlaceTablas;

// Subject names (Nomasg.dbf).
void EscribirTablaNomAsg();
void LeerTablaNomAsg();
void LeerRegistroNomAsg(int32_t id);
// The level/course list nivcur.dbf rebuilt from the groups: mode 1 with a row per level,
// mode 2 only the level and course pairs.
void CrearTablaNivCur(int modo);

// Teachers (prof.dbf), groups (grup.DBF) and rooms (aula.DBF).
void EscribirTablaProf();
void EscribirTablaGrup();
void EscribirTablaAula();
void LeerTablaProf();
void LeerTablaGrup();
void LeerTablaAula();
void LeerRegistroProf(int32_t id);
void LeerRegistroGrup(int32_t id);
void LeerRegistroAula(int32_t id);
// Every department a teacher names gets its row in Depart.dbf; a teacher without one is
// given "-", and an empty table gets the row "-".
void CompletarDepartamentos();

// The controls of a table disabled while it is walked, its current row kept.
class Recorrido {
 public:
  explicit Recorrido(Tabla& t) : t_(t) {
    t_.DeshabilitarControles();
    marca_ = t_.Marcador();
  }
  ~Recorrido() {
    t_.IrAMarcador(marca_);
    t_.HabilitarControles();
  }
  Recorrido(const Recorrido&) = delete;
  Recorrido& operator=(const Recorrido&) = delete;

 private:
  Tabla& t_;
  uint32_t marca_ = 0;
};

// Opens `cursor` on the file of the component `tabla` in the index `indice`: a cursor of
// its own, so that no view of that table moves while it is walked.
void AbrirCursorPropio(Tabla& cursor, const Tabla& tabla, const std::string& indice);

// Gives the rows of the table N = 1, 2, 3 ... in the order it shows them (its index and
// filter as they are), through the scratch field N2; the table ends on its index "N".
// Nothing happens without a table.
void RenumerarTabla(Tabla* tabla);
