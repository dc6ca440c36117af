/*
 * Applies hand changes from the session panel and editor to a session's ring, which is walked
 * through Siguiente by MiembrosAnillo. AplicarReasignacion runs one generic step for the teacher,
 * then the group, each driven by a PasoReasignacion table, then a room step with its own column
 * rules; a refusal in one step skips the later ones. DisgregarSesion rewrites ring links and unit
 * counts, and in a connection also the distribution cells. AulasLibres checks each room's
 * occupancy layers over a span, and RellenarAulasOcupadas turns that result into the room look-up
 * table.
 */
#include "solutions/ReasignacionSesion.h"

#include <algorithm>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/TablasInformes.h"

namespace {

// Yields an empty string for an index that is not real or lies beyond the table's capacity, so the
// questions never read outside the table.
std::string Abrev(const TEntidad* entidades, int32_t i) {
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

std::string AbrevAsig(int32_t i) { return i >= 0 && i < MaxNomAsig ? LeerCadena(NomAsigs[i].ABREV) : std::string(); }

// The group of a unit as the questions name it: reassigned, else planned, else "----".
std::string TextoGrupo(const TSesion& m) {
  if (EsIndiceReal(m.GrupoReal)) return Abrev(Grupos, m.GrupoReal);
  if (EsIndiceReal(m.Grupo)) return Abrev(Grupos, m.Grupo);
  return "----";
}

// The teacher likewise: reassigned, else the one chosen for an open teacher, else planned.
std::string TextoProfesor(const TSesion& m) {
  if (EsIndiceReal(m.ProfReal)) return Abrev(Profesores, m.ProfReal);
  if (m.Prof == INDETERMINADO && EsIndiceReal(m.ProfElegido)) return Abrev(Profesores, m.ProfElegido);
  if (!EsIndiceReal(m.Prof)) return "----";
  return Abrev(Profesores, m.Prof);
}

// True only when the user answers Yes. The formatted text takes the abbreviations in the order
// given.
bool Preguntar(const std::string& clave, const std::string& porDefecto, std::initializer_list<ArgFormato> valores) {
  const std::string texto = FormatearTexto(Traduce(clave, porDefecto), valores);
  return MensajeDlg(texto, TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo) == BotonSi;
}

// The units of the same session as s: s itself, and those that share its session number.
bool MismaSesion(const TSesion& m, int32_t k, int32_t s) {
  const TSesion& u = Sesiones[s];
  // A session number of NO_USADO matches nothing, so such a session is only s itself.
  return k == s || (u.GrupoUnidades != NO_USADO && m.GrupoUnidades == u.GrupoUnidades);
}

// The teacher a unit's room follows: reassigned, planned, else chosen; NO_USADO none.
int32_t ProfesorDeAula(const TSesion& x) {
  // A ProfReal from 0 up to, but not including, INDETERMINADO counts as reassigned.
  if (x.ProfReal >= 0 && x.ProfReal < INDETERMINADO) return x.ProfReal;
  if (EsIndiceReal(x.Prof)) return x.Prof;
  if (EsIndiceReal(x.ProfElegido)) return x.ProfElegido;
  return NO_USADO;
}

// The teacher and the group steps: which units already have the entity, and the question
// asked for each (which names the unit in TextosSesion too).
struct PasoReasignacion {
  // real is the reassignment field the step writes; tiene says whether a unit already holds entity
  // e as planned; pregunta asks the user and returns true for Yes.
  int32_t TSesion::*real;
  bool (*tiene)(const TSesion& m, int32_t e);
  bool (*pregunta)(const TSesion& m);
};

// A unit holds the teacher when it has a real line and the teacher is its planned or chosen one.
const PasoReasignacion kPasoProfesor{
    &TSesion::ProfReal,
    [](const TSesion& m, int32_t t) { return LineaReal(m) && (m.Prof == t || m.ProfElegido == t); },
    [](const TSesion& m) {
      PonerCadena(TextosSesion.Grupo, TextoGrupo(m));
      return Preguntar("SProfReasig",
                       "El profesor reasignado tiene %s del grupo %s en esa misma sesi\xF3n.\n \xBF"
                       "Efectuar el cambio?.",
                       {AbrevAsig(m.Asig), TextoGrupo(m)});
    }};

// A unit holds the group only as its planned group.
const PasoReasignacion kPasoGrupo{
    &TSesion::GrupoReal, [](const TSesion& m, int32_t g) { return m.Grupo == g; },
    [](const TSesion& m) {
      PonerCadena(TextosSesion.Prof, TextoProfesor(m));
      return Preguntar("SGrupReasig",
                       "El grupo reasignado tiene %s del profesor %s en esa misma sesi\xF3n.\n \xBF"
                       "Efectuar el cambio?.",
                       {AbrevAsig(m.Asig), TextoProfesor(m)});
    }};

// One step: s's own reassignment cleared, then, when the look-up differs from its label, the
// entity typed given to the units of s's session; false when the user stopped it.
bool Reasignar(int32_t s, const std::vector<int32_t>& anillo, const TEntidad* entidades, const std::string& tecleado,
               const std::string& etiqueta, const PasoReasignacion& paso) {
  // s's own field is cleared first, so even a look-up equal to its label removes s's previous
  // reassignment.
  Sesiones[s].*paso.real = NO_USADO;
  if (tecleado == etiqueta) return true;
  const int32_t e = EntidadTecleada(entidades, tecleado);
  for (int32_t k : anillo) {
    const TSesion& m = Sesiones[k];
    // The user is asked only about other ring units that have e planned but not as their
    // reassignment. A single No returns before anything is written, so the step changes nothing
    // more.
    if (k != s && EsIndiceReal(e) && m.*paso.real != e && paso.tiene(m, e) && !paso.pregunta(m)) return false;
  }
  for (int32_t k : anillo)
    if (Sesiones[k].Linea != NO_USADO && MismaSesion(Sesiones[k], k, s)) Sesiones[k].*paso.real = e;
  SolucionModificada = 1;
  return true;
}

bool ReasignarAula(int32_t s, const std::vector<int32_t>& anillo, const std::string& tecleado,
                   const std::string& etiqueta, bool editor) {
  Sesiones[s].AulaReal = NO_USADO;
  // Outside the editor an empty room text returns here with only s cleared; in the editor the
  // empty text's look-up result is written like any other.
  if ((!editor && tecleado.empty()) || tecleado == etiqueta) return true;
  const int32_t a = EntidadTecleada(Aulas, tecleado);
  const TSesion& u = Sesiones[s];
  for (int32_t k : anillo) {
    const TSesion& m = Sesiones[k];
    // Questions cover only other units in s's connection column that have the room planned or
    // chosen but not reassigned.
    if (k == s || !EsIndiceReal(a) || m.AulaReal == a || m.ColumnaConex != u.ColumnaConex) continue;
    if (m.Aula != a && m.AulaElegida != a) continue;
    PonerCadena(TextosSesion.Prof, TextoProfesor(m));
    PonerCadena(TextosSesion.Grupo, TextoGrupo(m));
    if (!Preguntar("SAulaReasig",
                   "El aula reasignada tiene %s del profesor %s grupo %s en esa misma sesi\xF3n.\n \xBF"
                   "Efectuar el cambio?.",
                   {AbrevAsig(m.Asig), TextoProfesor(m), TextoGrupo(m)}))
      return false;
  }
  // Besides s's session, ring units whose effective teacher equals s's also take the room. If s
  // has no teacher at all, only its session does.
  const int32_t prof = ProfesorDeAula(u);
  for (int32_t k : anillo) {
    TSesion& m = Sesiones[k];
    if (!LineaReal(m)) continue;
    // Units of a flexible connection that lie in another column keep their room.
    if (m.ConexionFlex != NO_USADO && m.ColumnaConex != u.ColumnaConex) continue;
    if ((prof != NO_USADO && ProfesorDeAula(m) == prof) || MismaSesion(m, k, s)) m.AulaReal = a;
  }
  SolucionModificada = 1;
  return true;
}

// The units of connection c's columns: each unit gets the shape of a session of one unit.
void UnaUnidad(TSesion& u) {
  // Makes the unit the first and only unit of its own session, with no session number, flagged as
  // split and with no offset.
  u.OrdenUnidad = 0;
  u.NumUnidades = 1;
  u.GrupoUnidades = NO_USADO;
  u.Disgregada = 1;
  u.Desfase = 0;
}

}  // namespace

int32_t EntidadTecleada(const TEntidad* entidades, const std::string& texto) {
  // Picks the counter BuscaEntidad searches by by comparing table addresses; any table other than
  // Profesores or Grupos is counted as rooms.
  int32_t* cuenta = entidades == Profesores ? &NumProfesores : entidades == Grupos ? &NumGrupos : &NumAulas;
  CuentaBusqueda = cuenta;
  return BuscaEntidad(entidades, texto.c_str(), -1);
}

std::vector<int32_t> MiembrosAnillo(int32_t s) {
  std::vector<int32_t> r;
  int32_t k = s;
  // A ring never holds more units than there are; a broken one stops there.
  while (ObtenerSesion(k) && static_cast<int32_t>(r.size()) <= UltimaSesion) {
    r.push_back(k);
    k = Sesiones[k].Siguiente;
    if (k == s) break;
  }
  return r;
}

int32_t PrimeraPosicionAnillo(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  // Unplaced units of the ring are ignored, so the result is the lowest placed position, starting
  // from s's own.
  if (!u || u->Posicion < 0) return -1;
  int32_t p = u->Posicion;
  for (int32_t k : MiembrosAnillo(s))
    if (Sesiones[k].Posicion >= 0) p = std::min(p, Sesiones[k].Posicion);
  return p;
}

void AplicarReasignacion(int32_t s, const TTextosReasignacion& tecleado, const TTextosReasignacion& etiquetas,
                         bool editor, const std::string& tipoEditor) {
  const TSesion* u = ObtenerSesion(s);
  if (u && (!editor || u->Posicion < 0)) {
    const std::vector<int32_t> anillo = MiembrosAnillo(s);
    // The && chain stops at the first step that returns false; changes made by earlier steps
    // remain.
    Reasignar(s, anillo, Profesores, tecleado.Prof, etiquetas.Prof, kPasoProfesor) &&
        Reasignar(s, anillo, Grupos, tecleado.Grupo, etiquetas.Grupo, kPasoGrupo) &&
        ReasignarAula(s, anillo, tecleado.Aula, etiquetas.Aula, editor);
  }
  if (TextosSesion.Duracion[0] == '.') TextosSesion.Duracion[0] = 0;
  // At most the first four characters are kept, with blanks removed.
  if (editor) PonerCadena(TextosSesion.Tipo, SinBlancos(tipoEditor.substr(0, 4)));
}

void DisgregarSesion(int32_t s, bool editor) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return;
  const int32_t c = u->Conexion;
  // Without any connection, every ring member points Siguiente at itself and becomes a ring of
  // one.
  if (c == NO_USADO && u->ConexionFlex == NO_USADO) {
    for (int32_t k : MiembrosAnillo(s)) {
      UnaUnidad(Sesiones[k]);
      Sesiones[k].Siguiente = k;
    }
  } else if (c != NO_USADO && c >= 0 && c < MAX_CONEXIONES) {
    const int32_t filas = Conexiones[c].Filas;
    for (int32_t k = 0; k <= UltimaSesion && k < MaxSesiones; ++k) {
      TSesion& m = Sesiones[k];
      if (m.Conexion != c) continue;
      UnaUnidad(m);
      // The units of a column are consecutive records in row order: each column a ring.
      m.Siguiente = m.FilaConex != 0 ? k - 1 : k + filas - 1;
      TCeldaDistrib* celda = nullptr;
      // The editor writes the normal connection's cell. Otherwise the flexible connection's cell
      // is used when there is one, else the normal cell only for units with a line. Units matching
      // none of these keep their cell.
      if (editor) celda = ObtenerCeldaDistrib(c, m.FilaConex, m.ColumnaConex);
      else if (m.ConexionFlex != NO_USADO) celda = ObtenerCeldaDistrib(m.ConexionFlex, m.FilaConex, m.ColumnaConex);
      else if (m.Linea != NO_USADO) celda = ObtenerCeldaDistrib(c, m.FilaConex, m.ColumnaConex);
      if (!celda) continue;
      celda->OrdenUnidad = 0;
      celda->NumUnidades = 1;
      // Offsets are reset only outside the editor.
      if (!editor) celda->Desfase = 0;
    }
  } else {
    return;  // a flexible connection alone is not split
  }
  SolucionModificada = 1;
}

std::vector<int32_t> AulasLibres(int32_t posicion, int32_t medias, int32_t unidad) {
  std::vector<int32_t> libres;
  for (int32_t i = 0; i < NumAulas && i < MaxAulas; ++i) {
    if (Aulas[i].Numero == NO_USADO) continue;
    // The number is found by looking up the room's own abbreviation, so a room whose abbreviation
    // does not resolve to a real index is left out.
    const int32_t a = EntidadTecleada(Aulas, LeerCadena(Aulas[i].ABREV));
    if (!EsIndiceReal(a) || a >= MaxAulas) continue;
    if (posicion >= 0) {
      // Capacity is the room grid's cell capacity at the position, capped at CAPAS_AULA layers.
      const int32_t capacidad = std::min(CapacidadCeldas(Aulas[a].Cuadro, posicion, unidad), CAPAS_AULA);
      const int32_t* ocupacion = OcupacionAula(a);
      bool libre = capacidad > 0;
      // A room is not free when, at any half hour of the span, every layer up to its capacity is
      // taken (-1 marks an empty layer). The span is cut at the end of the week. For example, with
      // capacity 2 and both layers at posicion+1 taken, the room is dropped.
      for (int32_t k = 0; libre && k < medias && posicion + k < CASILLAS_SEMANA; ++k) {
        bool llenas = true;
        for (int32_t capa = 0; capa < capacidad && llenas; ++capa)
          llenas = ocupacion[capa * CASILLAS_SEMANA + posicion + k] != -1;
        if (llenas) libre = false;
      }
      if (!libre) continue;
    }
    libres.push_back(a);
  }
  return libres;
}

std::vector<int32_t> AulasLibresSesion(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return {};
  // The span runs (NumUnidades - OrdenUnidad) units times UnidadSesion(); for 3 units with
  // OrdenUnidad 1 and UnidadSesion() 2 that is 4.
  return AulasLibres(u->Posicion, (u->NumUnidades - u->OrdenUnidad) * UnidadSesion(), u->Unidad);
}

void RellenarAulasOcupadas(Tabla& tabla, const std::vector<int32_t>& libres) {
  RellenarTabla(
      tabla,
      [&](Tabla& t) {
        int32_t n = 0;
        for (int32_t i = 0; i < NumAulas && i < MaxAulas; ++i) {
          const TEntidad& a = Aulas[i];
          if (a.Numero == NO_USADO || a.Numero >= MaxAulas) continue;
          t.Anadir();
          t.Campo("N").PonerEntero(++n);
          t.Campo("ID").PonerEntero(a.Numero);
          // N numbers the listed rooms from 1, skipping unused ones. OCUP is left blank for free
          // rooms and is the field passed for ordering.
          if (std::find(libres.begin(), libres.end(), a.Numero) == libres.end()) t.Campo("OCUP").PonerTexto("X");
          t.Campo("ABREV").PonerTexto(LeerCadena(a.ABREV));
          t.Campo("NOMBRE").PonerTexto(LeerCadena(a.NOMBRE));
          t.Grabar();
        }
      },
      "OCUP");
}
