/*
 * Opens `t` over the component's file by copying its database, table, field and index definitions
 * and name, then setting the index.
 */
#include "dataentry/CursorPropio.h"

#include "platform/Tabla.h"

void AbrirCursorPropio(Tabla& t, const Tabla& componente, const std::string& indice) {
  t.NombreBaseDatos = componente.NombreBaseDatos;
  t.NombreTabla = componente.NombreTabla;
  t.DefCampos = componente.DefCampos;
  t.DefIndices = componente.DefIndices;
  t.Nombre = componente.Nombre;
  t.EstablecerIndice(indice);
  t.Abrir();
}
