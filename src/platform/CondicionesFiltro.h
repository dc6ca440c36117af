#pragma once
// The conditions of a table's filter dialog, one per field, and the filter they make: by
// value (matching the whole field, its start or anywhere in it, with or without regard to
// case) or by range (from a value, up to a value, or both). A value by itself may join
// alternatives with the word "or" and requirements with "and" (and binding closer),
// name the empty field by the word "null" and stand for any run of characters by "%".
// Everything else in it is data: quotes and operators of filter texts mean nothing, for
// the filter is built of field/value terms, never of text.
#include <string>
#include <vector>

#include "platform/Filtro.h"

enum class TipoCondicion { PorValor, PorRango };

struct CondicionFiltro {
  std::string Campo;
  TipoCondicion Tipo = TipoCondicion::PorValor;
  std::string Valor;  // Windows-1252
  Coincidencia Modo = Coincidencia::Comienzo;
  bool SensibleMayusculas = false;
  std::string Desde, Hasta;  // the range's ends; an empty one is open
  // Nothing to filter by.
  bool Vacia() const { return Tipo == TipoCondicion::PorValor ? Valor.empty() : Desde.empty() && Hasta.empty(); }
};

Filtro FiltroDeCondicion(const CondicionFiltro& c);
// Every condition must hold (empty when there are none).
Filtro FiltroDeCondiciones(const std::vector<CondicionFiltro>& condiciones);
