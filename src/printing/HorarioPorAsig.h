#pragma once
// The timetable of one subject: every placed session unit of the subject in a grid of hour
// rows and day columns, each cell listing the teacher, group and room of the units placed
// there. Printed on A4 landscape with every day of the week across the page.
#include <string>
#include <vector>

#include "model/Registros.h"
#include "printing/ListaInforme.h"

struct HorarioAsignatura {
  std::string Nombre;  // the subject's full name
  struct Fila {
    int N = 0;              // half-hour row of the day
    std::string Hora;       // its label
    std::vector<std::vector<std::string>> Dias;  // per day, the texts of its units
  };
  std::vector<Fila> Filas;  // every half-hour row in half-hour mode, else every second one
  int Maximo = 0;           // the most units in one cell
};

// The text of a unit: its teacher's name, then its group and room in parentheses ("(1A-B12)",
// or only the one it has).
std::string TextoUnidadAsignatura(const TSesion& s);

// The week of the subject whose abbreviation is the text (exactly, case counting); false,
// with nothing filled, when no subject has it.
bool RellenarHorarioAsignatura(const std::string& abrev, HorarioAsignatura& horario);

// The table horarioasig.dbf of the folder, made anew from the week (horarioasig.dbf,
// horarioasig.dbt and any horarioasig.mdx of an earlier print go first): one row per row of
// the week, ascending, with N, Hora and the memos Dia1 to Dia7, each line of a memo one unit
// ended by a carriage return and a line feed. The memos go to horarioasig.dbt (dBASE III
// blocks of 512 bytes). Raises ErrorBaseDatos when a file cannot be written.
void EscribirTablaHorarioAsig(const std::string& carpeta, const HorarioAsignatura& horario);

// The report: the paper of `impresion` is not used (A4 landscape).
Documento MaquetarHorarioAsignatura(const HorarioAsignatura& horario, const ImpresionLista& impresion,
                                    const Medidor& medidor);
