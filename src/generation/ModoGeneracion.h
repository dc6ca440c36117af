#pragma once
// The mode of a run, taken once from its mode word when the run starts (IniciarModo): the
// words are those the menus and the wizard pass, compared here and nowhere else.
#include <string>

enum class TModoGeneracion {
  Ninguno,  // no run started, or a word no mode answers to
  PonerTodas,
  PonerNoColocadas,
  PonerEditada,
  PonerDesplazadas,
  MoverNoCondic,
  MoverMarcadas,
  MoverEditada,
};

inline TModoGeneracion ModoDePalabra(const std::string& palabra) {
  static const std::pair<const char*, TModoGeneracion> modos[] = {
      {"PonerTodas", TModoGeneracion::PonerTodas},       {"PonerNoColocadas", TModoGeneracion::PonerNoColocadas},
      {"PonerEditada", TModoGeneracion::PonerEditada},   {"PonerDesplazadas", TModoGeneracion::PonerDesplazadas},
      {"MoverNoCondic", TModoGeneracion::MoverNoCondic}, {"MoverMarcadas", TModoGeneracion::MoverMarcadas},
      {"MoverEditada", TModoGeneracion::MoverEditada},
  };
  for (const auto& [texto, modo] : modos)
    if (palabra == texto) return modo;
  return TModoGeneracion::Ninguno;
}

// The modes that move placed rings rather than place unplaced ones.
inline bool ModoDeMover(TModoGeneracion m) {
  return m == TModoGeneracion::MoverNoCondic || m == TModoGeneracion::MoverMarcadas ||
         m == TModoGeneracion::MoverEditada;
}
