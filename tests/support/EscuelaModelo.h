#pragma once
// A school put into the model record by record, for every test that builds one by hand:
// each helper fills the next record of its kind (or the slot given), writes its texts,
// raises the count past it and returns its index. Fixtures add the fields their tests need
// (display numbers, weights, limits, resolved indexes).
#include <algorithm>
#include <cstring>
#include <string>

#include "model/Modelo.h"

// Copies a text into a fixed field, cut to the field (no terminator when it fills it).
template <size_t N>
void Escribir(char (&campo)[N], const std::string& texto) {
  std::memset(campo, 0, N);
  std::memcpy(campo, texto.data(), texto.size() < N ? texto.size() : N);
}

// The slot a helper fills: the one given, or the next after the count; the count then
// reaches past it.
inline int SlotNuevo(int32_t& cuenta, int slot) {
  const int i = slot < 0 ? cuenta : slot;
  cuenta = std::max(cuenta, i + 1);
  return i;
}

inline int NuevaAsignatura(const std::string& abrev, int slot = -1) {
  const int i = SlotNuevo(NumNomAsig, slot);
  NomAsigs[i].Numero = i;
  Escribir(NomAsigs[i].ABREV, abrev);
  return i;
}

inline int NuevaEntidad(TEntidad* registros, int32_t& cuenta, const std::string& abrev, int slot = -1) {
  const int i = SlotNuevo(cuenta, slot);
  registros[i].Numero = i;
  Escribir(registros[i].ABREV, abrev);
  return i;
}
inline int NuevoGrupo(const std::string& abrev, int slot = -1) { return NuevaEntidad(Grupos, NumGrupos, abrev, slot); }
inline int NuevoProfesor(const std::string& abrev, int slot = -1) {
  return NuevaEntidad(Profesores, NumProfesores, abrev, slot);
}
inline int NuevaAula(const std::string& abrev, int slot = -1) { return NuevaEntidad(Aulas, NumAulas, abrev, slot); }

// A line as typed: its subject, group, teacher and first room.
inline int NuevaLinea(const std::string& asig, const std::string& grup, const std::string& prof,
                      const std::string& aula = "", int slot = -1) {
  const int i = SlotNuevo(NumLineasAsig, slot);
  TLineaAsig& l = LineasAsig[i];
  l.Numero = i;
  Escribir(l.ASIG, asig);
  Escribir(l.GRUP, grup);
  Escribir(l.PROF, prof);
  Escribir(l.AULA0, aula);
  return i;
}
