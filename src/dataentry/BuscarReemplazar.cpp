/*
 * Searches and replaces the trimmed text of one field, moving the table's own cursor row by row
 * forward or backward. Coincide decides a match; BuscarSiguiente stops on the next matching row.
 * ReemplazarFila writes one row, and ReemplazarTodo records every matching row's bookmark before
 * replacing any of them.
 */
#include "dataentry/BuscarReemplazar.h"

#include <vector>

#include "model/Globales.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"

namespace {

// The field is compared as the grid shows it: without the blanks around it.
bool FilaCoincide(Tabla& t, const std::string& campo, const std::string& buscado, const OpcionesBusqueda& o) {
  return Coincide(SinBlancos(t.Campo(campo).Texto()), buscado, o);
}

void Avanzar(Tabla& t, bool atras) {
  if (atras) t.Anterior();
  else t.Siguiente();
}

bool Fuera(const Tabla& t, bool atras) { return atras ? t.Bof() : t.Eof(); }

}  // namespace

bool Coincide(const std::string& texto, const std::string& buscado, const OpcionesBusqueda& o) {
  // Both sides are upper-cased through MayusculasCp1252 when case is ignored.
  const std::string t = o.SinMayusculas ? MayusculasCp1252(texto) : texto;
  const std::string b = o.SinMayusculas ? MayusculasCp1252(buscado) : buscado;
  // Whole word means the whole field equals the search text, so an empty search then matches only
  // an empty field. In substring mode an empty search never matches.
  if (o.PalabraCompleta) return t == b;
  return !b.empty() && t.find(b) != std::string::npos;
}

bool BuscarSiguiente(Tabla& t, const std::string& campo, const std::string& buscado, const OpcionesBusqueda& o) {
  if (!t.Activa() || t.Vacia() || !t.ExisteCampo(campo)) return false;
  t.DeshabilitarControles();
  bool hallada = false;
  // The walk moves off the current row before testing, so that row itself is never matched. A miss
  // leaves the cursor at Bof or Eof.
  for (Avanzar(t, o.Atras); !Fuera(t, o.Atras); Avanzar(t, o.Atras))
    if ((hallada = FilaCoincide(t, campo, buscado, o))) break;
  t.HabilitarControles();
  return hallada;
}

bool ReemplazarFila(Tabla& t, const std::string& campo, const std::string& reemplazo) {
  if (!t.Activa() || t.Vacia() || !t.ExisteCampo(campo)) return false;
  try {
    CampoTabla c = t.Campo(campo);
    std::string valor = reemplazo;
    // Only text fields are cut to their width; other types receive the text as given.
    if (c.Def().tipo == TipoCampo::Texto && valor.size() > static_cast<size_t>(c.Def().ancho))
      valor.resize(static_cast<size_t>(c.Def().ancho));
    if (!t.EnEdicion()) t.Editar();
    c.PonerTextoEditado(valor);
    // The save's result is returned; a database error is shown in a dialog and gives false.
    return t.Grabar();
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Atencion);
    return false;
  }
}

int ReemplazarTodo(Tabla& t, const std::string& campo, const std::string& buscado, const std::string& reemplazo,
                   const OpcionesBusqueda& o) {
  if (!t.Activa() || t.Vacia() || !t.ExisteCampo(campo)) return 0;
  // The rows are found first: a replaced row may move in the table's order, and the walk
  // must neither meet it again nor skip the rows it passed.
  std::vector<uint32_t> filas;
  t.DeshabilitarControles();
  const uint32_t inicio = t.Marcador();
  for (Avanzar(t, o.Atras); !Fuera(t, o.Atras); Avanzar(t, o.Atras))
    if (FilaCoincide(t, campo, buscado, o)) filas.push_back(t.Marcador());
  // The cursor goes back to where the search started before any row changes.
  t.IrAMarcador(inicio);
  t.HabilitarControles();
  int cambiadas = 0;
  for (uint32_t fila : filas) {
    // A bookmark that can no longer be reached is skipped. The first failed replacement stops the
    // loop, and the count so far is returned.
    if (!t.IrAMarcador(fila)) continue;
    if (!ReemplazarFila(t, campo, reemplazo)) break;
    ++cambiadas;
  }
  return cambiadas;
}
