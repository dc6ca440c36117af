#pragma once
// Two saved timetables merged into one: the two data set files are read through the data set
// reader (any version it reads) and combined into a new data set image, which replaces the
// open data set only once the whole of it is known to fit. The first timetable must hold its
// sessions (the oldest versions kept them in a file of their own). The second timetable's records are
// appended to the first one's; names already there (subjects, groups, teachers, rooms by their
// abbreviation) are shared; each timetable's hours start at the hour of the merged day chosen
// for it; connection numbers that both use are renumbered in the second.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/ImagenDatos.h"

struct HorarioAFundir {
  std::string ruta;
  ImagenDatos img;
  int32_t periodos = 0;  // hours per day
  int32_t comienzo = 0;  // hour of the merged day (from 1) of its first hour; 0 not chosen
};

// Reads a data set file for the merge; false after a message ("Imposible abrir archivo." with
// the path, "Archivo incompatible.", "Este archivo no cabe en la memoria.", the error icon).
bool ComprobarArchivoFundir(const std::string& ruta, HorarioAFundir& horario);

// The merged day: its first hour and its last (which can pass 20: hours after the 20th are
// lost in the merge).
int32_t PrimeraHoraFundida(const HorarioAFundir& a, const HorarioAFundir& b);
int32_t UltimaHoraFundida(const HorarioAFundir& a, const HorarioAFundir& b);

// The merged data set; false after a message: a first timetable whose highest session index is
// 0 is incompatible, and what does not fit in the model is named. Meanwhile the status line
// says that it works on the open data set (ArchivoActual), under the hourglass.
bool FundirHorarios(const HorarioAFundir& a, const HorarioAFundir& b, ImagenDatos& fusion);

// Once the merged data set is installed: the session units the merge placed that the model
// could not place there (their rings are left unplaced), and the message that says how many
// and which (subject, group, teacher, day and hour of each; the first twenty).
std::vector<int32_t> SesionesSinColocarFusion(const ImagenDatos& fusion);
std::string MensajeSinColocarFusion(const ImagenDatos& fusion, const std::vector<int32_t>& sesiones);
