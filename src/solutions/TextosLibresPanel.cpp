/*
 * Turns a typed free text into a free-text record. EntidadesTexto first resolves the three typed
 * owner abbreviations and stops at the first unknown one, after showing its message.
 * PonerTextoLibre then writes the lines and owners into the record. RecordarTextoCelda adds each
 * typed line to the list of cell texts.
 */
#include "solutions/TextosLibresPanel.h"

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "solutions/ReasignacionSesion.h"

namespace {

// The owner of a kind; false after the message when the text names no record.
bool Propietario(const TEntidad* entidades, const std::string& texto, const char* clave, const char* porDefecto,
                 int32_t& entidad) {
  // The owner starts as NO_USADO, so an empty abbreviation succeeds with no owner.
  entidad = NO_USADO;
  if (texto.empty()) return true;
  entidad = EntidadTecleada(entidades, texto);
  if (EsIndiceReal(entidad)) return true;
  MensajeDlg(Traduce(clave, porDefecto), TituloAtencion, IconoDialogo::Error);
  return false;
}

}  // namespace

bool EntidadesTexto(const TTextoTecleado& texto, int32_t& prof, int32_t& grupo, int32_t& aula) {
  // The && chain stops at the first unknown owner. Only one message is shown, and the outputs
  // after it are left as they were.
  return Propietario(Profesores, texto.Prof, "SProfDesc", "Profesor desconocido", prof) &&
         Propietario(Grupos, texto.Grupo, "SGrupDesc", "Grupo desconocido", grupo) &&
         Propietario(Aulas, texto.Aula, "SAulaDesc", "Aula desconocido", aula);
}

void PonerTextoLibre(int32_t t, int32_t casilla, const TTextoTecleado& texto, int32_t prof, int32_t grupo,
                        int32_t aula) {
  TTextoLibre* r = ObtenerTextoLibre(t);
  // With no record for t nothing is written and the solution is not marked modified.
  if (!r) return;
  r->Casilla = static_cast<int16_t>(casilla);
  for (int i = 0; i < 5; ++i) PonerCadena(r->Textos[i], texto.Lineas[i]);
  r->Prof = prof;
  r->Grupo = grupo;
  r->Aula = aula;
  // A text given to nobody is removed.
  if (texto.Prof.empty() && texto.Grupo.empty() && texto.Aula.empty()) LimpiarTextoLibre(*r);
  SolucionModificada = 1;
}

void AvisoLimiteTextos() {
  MensajeDlg(FormatearTexto(Traduce("SLimTextLib", "Se ha alcanzado el l\xEDmite de textos libres disponible (%d)"),
                            {MaxTextos}),
             TituloAtencion, IconoDialogo::Error);
}

void RecordarTextoCelda(Tabla& lista, const std::string& texto) {
  // Cut to 25 characters first, so the search, the comparison and the stored row all use the same
  // text. An empty line or a closed list adds nothing.
  const std::string t = texto.substr(0, 25);
  if (t.empty() || !lista.Activa()) return;
  // The key search finds the first row that starts with the text: it must be the text itself.
  if (lista.BuscarClave({t}) && SinBlancos(lista.Campo("TEXTO").Texto()) == SinBlancos(t)) return;
  // Otherwise a new row is appended and saved at once.
  lista.Anadir();
  lista.Campo("TEXTO").PonerTexto(t);
  lista.Grabar();
}
