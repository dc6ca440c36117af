#include "dataentry/CambiosCelda.h"

#include <algorithm>

#include "model/Busquedas.h"
#include "model/Registros.h"
#include "platform/Tabla.h"

namespace {

bool Vacio(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// The row put into editing and the field set with one notice at the end: a completion can
// run while the table is still telling its listeners of a post, and a listener that reads
// (and posts) the row must not meet it between the edit and the field.
void Completar(Tabla& t, const char* campo, const std::string& valor) {
  t.DeshabilitarControles();
  t.Editar();
  t.Campo(campo).PonerTexto(valor);
  t.HabilitarControles();
}

}  // namespace

std::string SesionesPorDefecto(const std::string& horas) {
  const int h = HorasAMedias(horas.c_str());
  const std::string media(1, static_cast<char>(MEDIA));
  if (h <= 0 || h > 56) return "";
  if (h == 1) return "0" + media;
  if (h <= 28) return std::string(static_cast<size_t>(h / 2), '1') + (h % 2 ? media : "");
  const std::string doses(static_cast<size_t>(h / 4), '2');
  switch (h % 4) {
    case 1: return doses + media;
    case 2: return doses + "1";
    case 3: return doses + "1" + media;
    default: return doses;
  }
}

CompletadoFila CompletarFilaLinea(Tabla& t, bool sesiones) {
  if (!t.Activa() || (t.Vacia() && !t.EnEdicion()) || !t.ExisteCampo("ASIG")) return CompletadoFila::Nada;
  std::string asig = t.Campo("ASIG").Texto();
  asig.erase(std::remove(asig.begin(), asig.end(), ' '), asig.end());
  if (asig == ".") {
    Completar(t, "ASIG", "-");
    return CompletadoFila::Asignatura;
  }
  if (!sesiones || !t.ExisteCampo("NHORAS") || !t.ExisteCampo("SESI")) return CompletadoFila::Nada;
  const std::string horas = t.Campo("NHORAS").Texto();
  if (Vacio(horas) || !Vacio(t.Campo("SESI").Texto())) return CompletadoFila::Nada;
  Completar(t, "SESI", SesionesPorDefecto(horas));
  return CompletadoFila::Sesiones;
}
