/*
 * Every modal question goes through PreguntarDialogo, which records each request in `hechas`. It
 * answers from the front of the `cola` queue while that holds anything, otherwise from the
 * installed answerer, and otherwise dismisses it with BotonCancelar. The convenience functions
 * each fill a PeticionDialogo, ask, and copy the answer back into their out-parameter only when
 * the button is BotonOk.
 */
#include "platform/Dialogos.h"

#include <deque>

namespace {
AnswererDialogos answerer;
std::deque<RespuestaDialogo> cola;
std::vector<PeticionDialogo> hechas;
}  // namespace

RespuestaDialogo PreguntarDialogo(const PeticionDialogo& peticion) {
  // Recorded before any answer is chosen, so requests answered from the queue or by the answerer
  // are all in PeticionesHechas.
  hechas.push_back(peticion);
  if (!cola.empty()) {
    RespuestaDialogo r = cola.front();
    cola.pop_front();
    return r;
  }
  // An empty std::function tests false, so an answerer installed as empty counts as none.
  if (answerer) return answerer(peticion);
  RespuestaDialogo r;
  r.boton = BotonCancelar;
  return r;
}

void InstalarAnswererDialogos(AnswererDialogos a) { answerer = std::move(a); }

void EncolarRespuesta(const RespuestaDialogo& respuesta) { cola.push_back(respuesta); }

void EncolarBoton(int boton) {
  RespuestaDialogo r;
  r.boton = boton;
  cola.push_back(r);
}

const std::vector<PeticionDialogo>& PeticionesHechas() { return hechas; }

// The installed answerer stays; only the queued answers and the record are emptied.
void LimpiarDialogos() {
  cola.clear();
  hechas.clear();
}

int MensajeDlg(const std::string& texto, const std::string& titulo, IconoDialogo icono, int botones) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Mensaje;
  p.texto = texto;
  p.titulo = titulo;
  p.icono = icono;
  p.botones = botones;
  return PreguntarDialogo(p).boton;
}

bool DialogoFuente(DatosFuente& fuente) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Fuente;
  p.fuente = fuente;
  RespuestaDialogo r = PreguntarDialogo(p);
  if (r.boton != BotonOk) return false;
  fuente = r.fuente;
  return true;
}

bool InputQuery(const std::string& titulo, const std::string& prompt, std::string& valor) {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Entrada;
  p.titulo = titulo;
  p.texto = prompt;
  p.valor = valor;
  p.botones = BotonOk | BotonCancelar;
  RespuestaDialogo r = PreguntarDialogo(p);
  if (r.boton != BotonOk) return false;
  valor = r.valor;
  return true;
}

bool DialogoArchivo(TipoDialogo tipo, const std::string& titulo, const std::string& filtro, std::string& ruta) {
  PeticionDialogo p;
  p.tipo = tipo;
  p.titulo = titulo;
  p.filtro = filtro;
  p.valor = ruta;
  RespuestaDialogo r = PreguntarDialogo(p);
  // An accepted dialog that returns an empty path counts as not chosen, and `ruta` keeps the path
  // proposed.
  if (r.boton != BotonOk || r.valor.empty()) return false;
  ruta = r.valor;
  return true;
}
