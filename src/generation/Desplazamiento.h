#pragma once
// The engine of the placement search: a ring is placed at one of its candidate positions,
// and the rings in the way are displaced and placed again one level deeper, up to the depth
// the power allows. A failed branch undoes everything it did. ColocarAnillo is what the
// drivers call for each ring: open teachers are assigned and, in a full run, other teacher
// assignments and other distributions of a flexible connection are tried before giving up.
#include <cstdint>

#include "generation/NodoBusqueda.h"

// The root table of the current attempt, or null.
extern TNodoBusqueda* RaizBusqueda;
// Result of DesplazadaEnArbol.
extern int32_t EncontradaEnArbol;

// 1 when every used node of the table found a place. nivel: displacement depth left; P, A,
// C, R: condition levels handed to the evaluation.
int Recurre(TNodoBusqueda* tabla, int nivel, int8_t P, int8_t A, int8_t C, int8_t R);
// EncontradaEnArbol = 1 when `sesion` belongs to the ring of a node of the table or below.
void DesplazadaEnArbol(const TNodoBusqueda* tabla, int32_t sesion);
void DeshacerNodos(TNodoBusqueda* tabla);
void QuitarNodos(TNodoBusqueda* tabla);
void ReponerNodos(TNodoBusqueda* tabla);
// Frees the table and its descendants (children first).
void LiberarNodos(TNodoBusqueda* tabla);
// A node table of NODOS_POR_TABLA unused nodes, counted in MemoriaBusqueda; null when out of
// memory.
TNodoBusqueda* NuevaTablaNodos();
void SenalarAnillo(int32_t sesion);
void QuitarSenalAnillo(int32_t sesion);
// Clears the search flag of every ring flagged since the last call: between the attempts of
// one search this is the same as clearing it on every session, as only the search sets it.
void QuitarSenales();

// Places the ring of `sesion` (anywhere but `posicionAnterior` when it is being moved):
// 1 placed, 0 failed. The drivers read the run state rather than the result.
int ColocarAnillo(int32_t sesion, int32_t posicionAnterior);
// Open teachers of the ring's line or connection from its Pr/Gr/As lines: variant 0 the
// first free teacher of each; variants above 0 one other choice each. 0 when nothing new.
int AsignarProfesores(int32_t sesion, int32_t variante);
// Another distribution of the ring's flexible connection now stands in the session stack.
int CambiarDistribucion(int32_t sesion);
// From the top member of a ring in the stack, the top member of the ring below it; and the
// reverse step. A negative index is returned as it is.
int32_t AnilloAnterior(int32_t n);
int32_t AnilloSiguiente(int32_t n);
