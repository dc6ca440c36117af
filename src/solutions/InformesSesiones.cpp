#include "solutions/InformesSesiones.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "generation/ComprobacionAula.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "solutions/TablasInformes.h"

namespace {

std::string Abrev(const TEntidad* entidades, int32_t i) {
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

// The planned entity, else the one the generator chose.
std::string AbrevPlaneada(const TEntidad* entidades, int32_t planeada, int32_t elegida) {
  return EsIndiceReal(planeada) ? Abrev(entidades, planeada) : Abrev(entidades, elegida);
}

std::string Numero(int16_t n) { return n == NO_USADO ? std::string() : std::to_string(n); }

// The alternation of days of the subject for the group: kept only with enough free days.
bool RompeAlternancia(const TSesion& u) {
  const TLineaAux* aux = ObtenerLineaAux(u.Linea);
  const int32_t s = aux ? aux->SesionesAsigGrupo : 0;
  const int32_t d = NumDias;
  if (s < 2 || s > d - 2) return false;
  return CompruebaAlternancia(&u, u.Posicion, s == d - 2 ? 1 : 2) <= 0;
}

}  // namespace

std::string TextoDiaHora(int32_t posicion) {
  const int32_t dia = CasillasDia();
  const int32_t d = posicion / dia;
  const std::string nombre = d >= 0 && d < 7 ? LeerCadena(NombresDias[d]) : std::string();
  return FormatearTexto("%s (%1.1f)", {nombre, (posicion % dia + 2) * 0.5});
}

bool SesionEnInforme(const std::string& palabra, int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return false;
  const bool colocada = u->Posicion != -1;
  if (palabra == "sincolocar") return !colocada;
  if (palabra == "libres") return EsIndiceReal(u->ProfReal) || EsIndiceReal(u->GrupoReal) || EsIndiceReal(u->AulaReal);
  if (!colocada) return false;
  if (palabra == "colocadas") return true;
  if (palabra == "fijas") return (u->Marcas & SES_FIJA) != 0;
  if (palabra == "marcadas") return (u->Marcas & SES_MARCADA) != 0;
  if (palabra == "noprohib" || palabra == "nopref") {
    const int32_t r = BuscarIncumplimiento(s, u->Posicion);
    if (palabra == "noprohib") return r == -1 || r == -2 || r == -3 || r == -7;
    return r == -4 || r == -5 || r == -6 || r == -8;
  }
  if (palabra == "noalter") return RompeAlternancia(*u);
  return false;
}

namespace {

using TextosFila = std::vector<std::pair<const char*, std::string>>;

// What the row of session u says, field by field (its number and index aside).
TextosFila TextosDeFila(const TSesion& u) {
  const TLineaAsig* linea = ObtenerLinea(u.Linea);
  // A unit of one slot's length stands for the units from it to the end of its session.
  const int32_t unidad = UnidadSesion();
  const int32_t largo = u.Unidad <= unidad ? (u.NumUnidades - u.OrdenUnidad) * unidad : u.Unidad;
  return {{"ASIG", u.Asig >= 0 && u.Asig < MaxNomAsig ? LeerCadena(NomAsigs[u.Asig].ABREV) : std::string()},
          {"PROF", AbrevPlaneada(Profesores, u.Prof, u.ProfElegido)},
          {"PROFR", Abrev(Profesores, u.ProfReal)},
          {"GRUP", Abrev(Grupos, u.Grupo)},
          {"GRUPR", Abrev(Grupos, u.GrupoReal)},
          {"AULA", AbrevPlaneada(Aulas, u.Aula, u.AulaElegida)},
          {"AULAR", Abrev(Aulas, u.AulaReal)},
          {"SESION", largo > 0 ? FormatearTexto("%1.1f", {largo * 0.5}) : std::string()},
          {"TIPO", u.Tipo ? std::string(1, u.Tipo) : std::string()},
          {"CON", linea ? Numero(linea->NCON) : std::string()},
          {"CONFLEX", linea ? Numero(linea->NCONFLEX) : std::string()},
          {"NIVELCON", linea ? Numero(linea->NIVELCON) : std::string()},
          {"DIAHORA", u.Posicion == -1 ? std::string(".......") : TextoDiaHora(u.Posicion)}};
}

// A text as the field keeps it: cut to its width, without trailing blanks.
std::string ComoEnCampo(Tabla& t, const char* campo, std::string texto) {
  texto.resize(std::min(texto.size(), static_cast<size_t>(t.Campo(campo).Def().ancho)));
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

}  // namespace

void AnadirFilaInforme(Tabla& t, int32_t s, int32_t n) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return;
  t.Anadir();
  t.Campo("NUM").PonerEntero(n + 1);
  t.Campo("POSICION").PonerEntero(s);
  for (const auto& [campo, texto] : TextosDeFila(*u)) t.Campo(campo).PonerTexto(texto);
  t.Grabar();
}

bool SeguirSesionesDeFilas(Tabla& t, const std::string& palabra) {
  if (!t.Activa() || t.EnEdicion()) return false;
  struct Listada {
    int32_t sesion;
    TextosFila textos;
    bool tomada = false;
  };
  std::vector<Listada> ahora;
  for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].OrdenUnidad == 0 && SesionEnInforme(palabra, i))
      ahora.push_back({i, TextosDeFila(Sesiones[i])});
  const int filas = t.NumeroRegistros();
  if (filas != static_cast<int>(ahora.size())) return false;
  // A row says what a session says when every text agrees; or, at a second look, every
  // text but the teacher or room a run chose for it, which a session left unplaced loses
  // when the sessions are made anew.
  auto dice = [&t](int fila, const Listada& l, bool eleccion) {
    const TSesion& u = Sesiones[l.sesion];
    for (const auto& [campo, texto] : l.textos) {
      const std::string c = campo;
      if (!eleccion && ((c == "PROF" && !EsIndiceReal(u.Prof)) || (c == "AULA" && !EsIndiceReal(u.Aula)))) continue;
      if (t.TextoVisible(fila, campo) != ComoEnCampo(t, campo, texto)) return false;
    }
    return true;
  };
  std::vector<int32_t> sesiones(static_cast<size_t>(filas), -1);
  for (bool eleccion : {true, false})
    for (int f = 0; f < filas; ++f) {
      if (sesiones[static_cast<size_t>(f)] >= 0) continue;
      for (Listada& l : ahora)
        if (!l.tomada && dice(f, l, eleccion)) {
          l.tomada = true;
          sesiones[static_cast<size_t>(f)] = l.sesion;
          break;
        }
    }
  for (int32_t s : sesiones)
    if (s < 0) return false;
  // Each row names its session; the rows, their order and the current row stay.
  std::vector<uint32_t> marcadores;
  for (int f = 0; f < filas; ++f) marcadores.push_back(t.MarcadorVisible(f));
  const uint32_t actual = t.Marcador();
  RellenandoInforme = 1;
  t.DeshabilitarControles();
  for (size_t f = 0; f < marcadores.size(); ++f) {
    if (!t.IrAMarcador(marcadores[f]) || t.Campo("POSICION").Entero() == sesiones[f]) continue;
    t.Editar();
    t.Campo("POSICION").PonerEntero(sesiones[f]);
    t.Grabar();
  }
  t.IrAMarcador(actual);
  t.HabilitarControles();
  RellenandoInforme = 0;
  return true;
}

int32_t RellenarInformeSesiones(Tabla& tabla, const std::string& palabra) {
  int32_t n = 0;
  RellenandoInforme = 1;
  try {
    RellenarTabla(tabla, [&](Tabla& t) {
      for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion& u = Sesiones[i];
        // Only the first unit of a session is listed.
        if (u.Linea == NO_USADO || u.OrdenUnidad > 0) continue;
        if (!SesionEnInforme(palabra, i)) continue;
        AnadirFilaInforme(t, i, n++);
      }
    });
  } catch (...) {
    RellenandoInforme = 0;
    throw;
  }
  RellenandoInforme = 0;
  return n;
}
