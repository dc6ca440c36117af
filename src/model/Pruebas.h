#pragma once
// The data-set checks before a generation: a fresh errors table under "ERRORES:", the
// assignment table numbered as the user sees it, every table check in a fixed order, the
// keys resolved again and the figures the ordering and the generator use; for a new full
// run, after the user's yes, the warnings section.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Set by the generation entry for a "PonerTodas" run: the checks then offer their warnings.
extern uint8_t EsPonerTodas;

// 1 when the generation may go on; 0 for no subject, no line, a data error, a warning with
// a row, a failed key resolution or no memory for the warnings.
int Pruebas();

// Gives the assignment table's rows N = 1, 2, 3 ... in the order the user chose for the
// line grids and returns their IDs in that order; nothing when the table is not open.
// Installed by the shell over the data module; without one the lines are taken in the
// order the table shows them (IdsTabla).
using RenumeradorLineas = std::function<std::optional<std::vector<int32_t>>()>;
void InstalarRenumeradorLineas(RenumeradorLineas renumerar);
// The main window re-lays its panels for the error list.
using AjusteDePaneles = std::function<void()>;
void InstalarAjusteDePaneles(AjusteDePaneles ajustar);

// Numbers the assignment table as the user sees it, resolves the keys and gives every line
// its row (TLineaAux.FilaTabla). 0 when the key resolution fails.
int NumerarLineasYResolver();
