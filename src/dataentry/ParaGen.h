#pragma once
// General parameters of a data set: the week's shape and its re-laying.
#include <cstdint>

// Re-lays every group's, teacher's, room's and line's availability grid, every occupancy
// layer, every placed session and every free text from the current NumDias x HorasDia week
// to dias x horas: each mark, session number, session and free text keeps its day and its
// half hour from the start of the day; what fell in a removed hour or day is dropped (a
// session there is unplaced), new cells start free. NumDias and HorasDia are left for the
// caller. Does nothing for dias outside 1..7 or horas outside 1..20.
void Redimensionar(int32_t dias, int32_t horas);

// What the general parameters dialog edits.
struct ValoresParaGen {
  int32_t Dias = 0, Horas = 0;
  int32_t Cortes[6] = {};
  int32_t MaxHoras = 0, MinHoras = 0;
  bool MediasHoras = false, PrGrAs = false, ProfIndet = false, AulaIndet = false, AulasAlter = false,
       ConexFlex = false, MacrosPref = false, NoNuevosNombres = false;
  bool operator==(const ValoresParaGen&) const = default;
};
// The values the model holds.
ValoresParaGen ValoresModelo();
// Stores what was typed: the switches the data already use are forced on (those of open
// teacher, open room and flexible connection come back ticked in `tecleados`), half hours
// cannot be switched off while they are used, and a new week re-lays the model after
// asking before placed sessions are dropped. Returns 1 stored, 2 refused (half hours in
// use, or the user kept the sessions), 3 breaks not to the left (asked again). Whatever
// changed the data set raises ModificacionDatos.
int GuardarParaGen(ValoresParaGen& tecleados);

// The breaks stand first: no break is 0 while a later one is above 0.
bool CortesAcumulados(const int32_t cortes[6]);

// What the lines already use, which the switches cannot deny.
struct UsoDatos {
  bool AulasAlter = false;  // a line names two or more rooms
  bool AulaIndet = false;   // a line's room is left open
  bool ProfIndet = false;   // a line's teacher is left open
  bool ConexFlex = false;   // a line belongs to a flexible connection
  bool MacrosPref = false;  // a line, group, teacher or room has a preference code
};
// Resolves each line's room anew (open when two or more rooms are named, else its first
// room looked up) and reports what lines 0 .. NumLineasAsig - 1 and the entities use.
UsoDatos ResolverUsoDatos();

// A placed session unit would fall outside a week of dias x horas.
bool SesionesFueraDeSemana(int32_t dias, int32_t horas);
// Unplaces the whole ring of every unit that falls outside that week.
void QuitarSesionesFueraDeSemana(int32_t dias, int32_t horas);
