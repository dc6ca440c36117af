/*
 * Fills the connection grid shown for one session unit. MostrarConexionSesion picks the unit's
 * flexible connection, else its normal one, writes its units into the matrix cells and stores it
 * in ConexionMostrada. TamanoRejillaConexion, CeldaConexion and SesionDeCeldaConexion then read
 * ConexionMostrada, so MostrarConexionSesion must run first. Grid row 0 is the summary row and
 * grid row r is matrix row r - 1. Without a connection the grid is one row with a cell per unit of
 * the unit's line.
 */
#include "solutions/DistribucionSesion.h"

#include <algorithm>

#include "model/Busquedas.h"
#include "model/Distribucion.h"
#include "model/Modelo.h"

int32_t ConexionMostrada = NO_USADO;

namespace {

constexpr uint32_t BLANCO = 0xFFFFFF, GRIS = 0x808080, NEGRO = 0;

bool HayConexion() { return EsConexion(ConexionMostrada); }

// Writes each unit whose `campo` names the connection into its cell: the whole unit when
// `completo`, otherwise only its place and index.
void Marcar(int32_t conexion, int16_t TSesion::*campo, bool completo) {
  if (!EsConexion(conexion)) return;
  for (int32_t k = 0; k <= UltimaSesion && k < MaxSesiones; ++k) {
    const TSesion& u = Sesiones[k];
    if (u.*campo != conexion) continue;
    TCeldaDistrib* c = ObtenerCeldaDistrib(conexion, u.FilaConex, u.ColumnaConex);
    if (!c) continue;
    if (completo) {
      CopiarUnidadEnCelda(*c, u, k);
    } else {
      c->Posicion = u.Posicion;
      c->Sesion = k;
    }
  }
}

// The k-th unit (from 0) of the line, in index order; -1 none.
int32_t UnidadDeLinea(int32_t linea, int32_t k) {
  for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
    if (Sesiones[i].Linea == linea && k-- == 0) return i;
  return -1;
}

// The subject of a line, -1 none.
int32_t AsigDeLinea(int32_t linea) {
  const TLineaAsig* l = ObtenerLinea(linea);
  return l && l->IdxAsig >= 0 && l->IdxAsig < MaxNomAsig ? l->IdxAsig : -1;
}

void ColoresAsig(TCeldaConexion& c, int32_t asig) {
  if (asig < 0) return;
  // Only the low 24 bits of the subject's colours are kept. The cell shows the first two
  // characters of the abbreviation.
  c.Fondo = static_cast<uint32_t>(NomAsigs[asig].COLORFONDO) & 0xFFFFFF;
  c.Tinta = static_cast<uint32_t>(NomAsigs[asig].COLORFUENT) & 0xFFFFFF;
  c.Texto = LeerCadena(NomAsigs[asig].ABREV).substr(0, 2);
}

// The cell of the shown connection at a grid cell of its rows (row 1 on); null outside.
const TCeldaDistrib* CeldaDeFila(int32_t columna, int32_t fila) {
  if (fila < 1) return nullptr;
  return ObtenerCeldaDistrib(ConexionMostrada, fila - 1, columna);
}

bool LineaConAsig(const TCeldaDistrib* c) { return c && c->Linea >= 0 && c->Linea < MaxLineasAsig && AsigDeLinea(c->Linea) >= 0; }

}  // namespace

void MostrarConexionSesion(int32_t s, bool completo) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) {
    ConexionMostrada = NO_USADO;
    return;
  }
  Marcar(u->ConexionFlex, &TSesion::ConexionFlex, completo);
  // The normal connection only ever gets places and unit indices. The flexible one is preferred
  // for display when the unit has one.
  Marcar(u->Conexion, &TSesion::Conexion, false);
  ConexionMostrada = u->ConexionFlex != NO_USADO ? u->ConexionFlex : u->Conexion;
}

void TamanoRejillaConexion(int32_t s, int32_t& filas, int32_t& columnas) {
  filas = 1;
  columnas = 0;
  const TSesion* u = ObtenerSesion(s);
  if (!u) return;
  if (!HayConexion()) {
    const TLineaAsig* l = ObtenerLinea(u->Linea);
    // One column per unit: the line's hours in halves divided by UnidadSesion. A unit with no line
    // gives 1.
    columnas = l ? HorasAMedias(l->NHORAS) / UnidadSesion() : 1;
    return;
  }
  const TConexion& c = Conexiones[ConexionMostrada];
  // Rows are the matrix rows plus the summary row. Columns are one past the highest column holding
  // a line in any row, and 0 when there is none.
  filas = c.Filas + 1;
  for (int32_t f = 0; f < c.Filas; ++f)
    for (int32_t k = c.Columnas - 1; k >= columnas; --k) {
      const TCeldaDistrib* celda = ObtenerCeldaDistrib(ConexionMostrada, f, k);
      if (celda && celda->Linea >= 0 && celda->Linea < MaxLineasAsig) {
        columnas = k + 1;
        break;
      }
    }
}

TCeldaConexion CeldaMatrizConexion(int32_t conexion, int32_t fila, int32_t columna) {
  TCeldaConexion c;
  if (!EsConexion(conexion)) return c;
  const TConexion& x = Conexiones[conexion];
  if (fila == x.Filas) {
    c.Resumen = true;
    const TCeldaDistrib* r = ObtenerCeldaDistrib(conexion, x.Filas, columna);
    if (!r) return c;
    // Unidad 255 paints grey. Other units alternate white and black by parity, and Unida joins a
    // column to the next when the next summary cell has the same Unidad.
    if (r->Unidad == 255) {
      c.Fondo = GRIS;
    } else {
      c.Fondo = r->Unidad % 2 ? BLANCO : NEGRO;
      const TCeldaDistrib* siguiente = ObtenerCeldaDistrib(conexion, x.Filas, columna + 1);
      c.Unida = siguiente && siguiente->Unidad == r->Unidad;
    }
    return c;
  }
  const TCeldaDistrib* celda = ObtenerCeldaDistrib(conexion, fila, columna);
  if (!LineaConAsig(celda)) return c;
  ColoresAsig(c, AsigDeLinea(celda->Linea));
  // Every unit but the last of its block is joined to the next, so one block draws as connected
  // cells.
  c.Unida = celda->OrdenUnidad < celda->NumUnidades - 1;
  c.Colocada = celda->Posicion >= 0;
  return c;
}

TCeldaConexion CeldaConexion(int32_t s, int32_t columna, int32_t fila) {
  TCeldaConexion c;
  const TSesion* u = ObtenerSesion(s);
  if (!u || u->Linea == NO_USADO) return c;
  if (!HayConexion()) {
    const int32_t k = UnidadDeLinea(u->Linea, columna);
    if (fila != 0 || k < 0) return c;
    const TSesion& unidad = Sesiones[k];
    // Ink is set to black first; ColoresAsig overwrites it only when the line has a subject.
    c.Tinta = NEGRO;
    ColoresAsig(c, AsigDeLinea(u->Linea));
    c.Unida = unidad.OrdenUnidad < unidad.NumUnidades - 1;
    c.Colocada = unidad.Posicion >= 0;
    return c;
  }
  // The summary row first, then the rows of the matrix.
  return CeldaMatrizConexion(ConexionMostrada, fila == 0 ? Conexiones[ConexionMostrada].Filas : fila - 1, columna);
}

int32_t SesionDeCeldaConexion(int32_t s, int32_t columna, int32_t fila) {
  const TSesion* u = ObtenerSesion(s);
  if (!u || u->Linea == NO_USADO) return -1;
  // Without a connection only row 0 has units, one per column in index order. With a connection,
  // grid row 0 has no unit and row r maps to matrix row r - 1.
  if (!HayConexion()) return fila == 0 ? UnidadDeLinea(u->Linea, columna) : -1;
  const TCeldaDistrib* celda = CeldaDeFila(columna, fila);
  return LineaConAsig(celda) ? celda->Sesion : -1;
}
