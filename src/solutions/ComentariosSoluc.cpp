/*
 * Reads and writes the solution's comment and the per-entity comments through fixed-size buffers.
 * Each setter reports whether the stored bytes changed.
 */
#include "solutions/ComentariosSoluc.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/Busquedas.h"
#include "model/Comentarios.h"
#include "model/Modelo.h"
#include "solutions/VistaHorario.h"

void DepurarComentariosIndividuales() {
  for (const TEntidad* entidades : {Profesores, Grupos, Aulas})
    for (int i = 0; i < CuentaEntidades(entidades); ++i) LeerComentario(entidades, i);
}

std::string ComentarioDeSolucion() {
  // Through strnlen, a buffer with no terminator still gives at most TAM_COMENTARIO_DATOS
  // characters.
  return std::string(ComentarioSolucion, strnlen(ComentarioSolucion, TAM_COMENTARIO_DATOS));
}

bool PonerComentarioSolucion(const std::string& texto) {
  const std::string antes = ComentarioDeSolucion();
  // Zeroing first stops the tail of a longer earlier comment from surviving, and at most
  // LARGO_COMENTARIO_SOLUCION bytes are copied.
  std::memset(ComentarioSolucion, 0, TAM_COMENTARIO_DATOS);
  std::memcpy(ComentarioSolucion, texto.data(), std::min(texto.size(), LARGO_COMENTARIO_SOLUCION));
  return antes != ComentarioDeSolucion();
}

std::string ComentarioDeEntidad(const TEntidad* entidades, int i) {
  LeerComentario(entidades, i);
  return std::string(ComentarioActual, strnlen(ComentarioActual, TAM_COMENTARIO_ACTUAL));
}

bool AplicarComentario(const TEntidad* entidades, const std::string& texto, const std::string& patron) {
  // The count is capped at the array's capacity so the snapshot never reads past it.
  const size_t registros = static_cast<size_t>(std::min(NumProfesores + NumGrupos + NumAulas,
                                                        MaxProfesores + MaxGrupos + MaxAulas));
  const std::vector<TComentarioIndividual> antes(ComentariosIndividuales, ComentariosIndividuales + registros);
  std::memset(ComentarioActual, 0, TAM_COMENTARIO_ACTUAL);
  std::memcpy(ComentarioActual, texto.data(), std::min<size_t>(texto.size(), TAM_COMENTARIO_ACTUAL));
  const std::string p = patron.substr(0, LARGO_PATRON_COMENTARIO);
  for (int i = 0; i < CuentaEntidades(entidades); ++i)
    if (CoincideAbreviatura(p.c_str(), entidades[i].ABREV, false)) GuardarComentario(entidades, i);
  // The change test compares every record byte by byte, so any entity's comment that changed
  // counts.
  return std::memcmp(antes.data(), ComentariosIndividuales, registros * sizeof(TComentarioIndividual)) != 0;
}
