#pragma once
// Difficulty ordering of the assignment lines and stacking of their sessions: the lines
// hardest to place end up with the highest session indexes, which the search places
// first. The connected sessions of a connection come block by block from its
// distribution matrix, one ring per block; then each line's own sessions, one ring each.
#include <cstdint>

// Resolves keys, prepares the work arrays, runs the data-set checks and sorts the lines
// by difficulty: 1 ready, 0 refused (keys, memory or the checks).
int Numerar();
// Builds the sessions of the lines in OrdenLineas order: 1 done, 0 they would not fit.
int Apila();

// The session-pattern term of a line's difficulty.
float PesoReparto(int32_t linea);
// Steps of Numerar after the checks: the groups' weighted loads, every line's difficulty
// and the sort of OrdenLineas.
void OrdenarPorDificultad();
// Sort callbacks over OrdenLineas: ascending difficulty, whole records moved.
int CompararDificultad(int i, int j);
void IntercambiarOrden(int i, int j);
