#pragma once
// Explicit little-endian images of the stored records, field by field, whatever the host.
// Each writer fills exactly sizeof(record) bytes (TAM_* below); padding bytes are written
// zero and pointer slots are written zero. Each reader takes exactly that many bytes; it
// zeroes the padding and never takes a pointer slot from the bytes (the record keeps its own).
#include <cstdint>

#include "model/Registros.h"

constexpr int TAM_NOM_ASIG = 136;
constexpr int TAM_ENTIDAD = 524;
constexpr int TAM_LINEA_ASIG = 520;
constexpr int TAM_SESION = 100;
constexpr int TAM_TEXTO_LIBRE = 148;
constexpr int TAM_LINEA_ASIG_PROF = 204;
constexpr int TAM_LINEA_ASIG_DEPART = 564;
constexpr int TAM_CONEXION = 32;
constexpr int TAM_CELDA_DISTRIB = 24;
constexpr int TAM_COMENTARIO_INDIVIDUAL = 308;

void EscribirNomAsig(const TNomAsig& r, uint8_t* destino);
void LeerNomAsig(TNomAsig& r, const uint8_t* origen);

// The occupancy slot is written zero and never read: the record keeps its live array.
void EscribirEntidad(const TEntidad& r, uint8_t* destino);
void LeerEntidad(TEntidad& r, const uint8_t* origen);

void EscribirLineaAsig(const TLineaAsig& r, uint8_t* destino);
void LeerLineaAsig(TLineaAsig& r, const uint8_t* origen);

// Marcas is written with its two low bits only: the search mark is never stored.
void EscribirSesion(const TSesion& r, uint8_t* destino);
void LeerSesion(TSesion& r, const uint8_t* origen);

void EscribirTextoLibre(const TTextoLibre& r, uint8_t* destino);
void LeerTextoLibre(TTextoLibre& r, const uint8_t* origen);

void EscribirLineaAsigProf(const TLineaAsigProf& r, uint8_t* destino);
void LeerLineaAsigProf(TLineaAsigProf& r, const uint8_t* origen);

void EscribirLineaAsigDepart(const TLineaAsigDepart& r, uint8_t* destino);
void LeerLineaAsigDepart(TLineaAsigDepart& r, const uint8_t* origen);

// The two pointer slots are written zero and never read.
void EscribirConexion(const TConexion& r, uint8_t* destino);
void LeerConexion(TConexion& r, const uint8_t* origen);

void EscribirCeldaDistrib(const TCeldaDistrib& r, uint8_t* destino);
void LeerCeldaDistrib(TCeldaDistrib& r, const uint8_t* origen);

void EscribirComentarioIndividual(const TComentarioIndividual& r, uint8_t* destino);
void LeerComentarioIndividual(TComentarioIndividual& r, const uint8_t* origen);

// Little-endian numbers at a byte position, for headers and other stored blocks.
inline void PonerLE32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PonerLE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t TomarLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t TomarLE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
