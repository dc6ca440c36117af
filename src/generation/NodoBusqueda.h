#pragma once
// A node of the displacement search: one ring placed by the search, where it stood and
// where it went, and the table of rings displaced to make room for it. Tables hold
// NODOS_POR_TABLA nodes; an unused node has Sesion -1.
#include <cstdint>

constexpr int NODOS_POR_TABLA = 10;

struct TNodoBusqueda {
  int32_t Sesion;            // ring head; -1 unused
  int32_t PosicionAnterior;  // -1 none
  int32_t PosicionNueva;     // -1 not placed
  TNodoBusqueda* Hijos;      // NODOS_POR_TABLA nodes, or null
};
