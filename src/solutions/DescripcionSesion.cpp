/*
 * Fills the session fields of TextosSesion and two display strings (a status line and a two-line
 * panel) from a session or a free text, and hands both strings to the installed shower. It also
 * finds sessions from the names typed in those fields. Describing a session sets SesionAlmacenada
 * and empties TextoAlmacenado; describing a free text sets SesionAlmacenada to -1 and copies the
 * text into TextoAlmacenado. Either way, a following paste takes whichever of the two the last
 * description left. LocalizarSesion first checks the typed names through ValidarNombres, and
 * SesionTrasLaDescrita and UbicacionSesion walk on from a found session.
 */
#include "solutions/DescripcionSesion.h"

#include <cstring>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"

TTextosSesion TextosSesion{};
TTextoLibre TextoAlmacenado{};
std::string TextoEstadoSesion;
std::string TextoPanelSesion;

namespace {

// Set by InstalarMostradorDescripcion; until one is installed, descriptions only fill the fields
// and strings.
std::function<void(const std::string&, const std::string&)> Mostrador;

// ABREV of record i of the array when it is a real index inside it; empty otherwise.
std::string Abrev(const TEntidad* entidades, int32_t i) {
  if (!EsIndiceReal(i) || i >= CapacidadEntidades(entidades)) return {};
  return LeerCadena(entidades[i].ABREV);
}

std::string AbrevAsig(int32_t i) { return EsIndiceReal(i) && i < MaxNomAsig ? LeerCadena(NomAsigs[i].ABREV) : std::string(); }

// Any index that is not real gives an empty mark. A real index always gives parentheses, even
// empty ones, when its abbreviation is empty or the index lies past the array's capacity.
std::string Marca(const TEntidad* entidades, int32_t i) {
  const std::string a = Abrev(entidades, i);
  return a.empty() && !EsIndiceReal(i) ? std::string() : "(" + a + ")";
}

void Mostrar() {
  if (Mostrador) Mostrador(TextoEstadoSesion, TextoPanelSesion);
}

// Casilla -1 marks the record as holding no text, so PonerSesion returns 1 when no session is
// stored either.
void VaciarTextoAlmacenado() {
  std::memset(&TextoAlmacenado, 0, sizeof TextoAlmacenado);
  TextoAlmacenado.Prof = TextoAlmacenado.Grupo = TextoAlmacenado.Aula = NO_USADO;
  TextoAlmacenado.Casilla = -1;
}

// The half hours of a typed length: the first element of a sessions text.
int32_t LargoTecleado() {
  // A zero or negative first element counts as no typed length, which LocalizarSesion then does
  // not check.
  const int8_t e = ElementoSesiones(TextosSesion.Duracion, 0);
  return e > 0 ? e : 0;
}

bool ProfesorCoincide(const TSesion& s, int32_t prof) {
  // NO_USADO means no teacher was typed, so every session matches.
  if (prof == NO_USADO) return true;
  if (s.Prof != INDETERMINADO) return s.Prof == prof;
  // An open teacher: the teacher the generator chose, or before that one of the teachers its
  // Pr/Gr/As line offers.
  if (!LineaReal(s)) return false;
  if (EsIndiceReal(s.ProfElegido)) return s.ProfElegido == prof;
  if (s.LineaProfAsig < 0 || s.LineaProfAsig >= NumLineasAsigProf) return false;
  const TLineaAsigProf& lp = LineasAsigProf[s.LineaProfAsig];
  for (int32_t p : lp.IdxProf)
    if (p == prof) return true;
  return false;
}

}  // namespace

void InstalarMostradorDescripcion(std::function<void(const std::string&, const std::string&)> f) {
  Mostrador = std::move(f);
}

// Day and hour are counted from 1, in half-hour steps. For example, with 10 rows a day, position
// 23 gives day 23/10+1 = 3 and hour (3+2)*0.5 = 2.5.
std::string TextoUbicacion(int32_t posicion) {
  const int32_t dia = CasillasDia();
  return FormatearTexto(Traduce("SDia", "D\xED" "a") + ": %d, " + Traduce("SHora", "Hora") + ": %1.1f",
                        {posicion / dia + 1, (posicion % dia + 2) * 0.5});
}

void DescribirSesion(int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  std::string marcaProf, marcaGrupo, marcaAula;
  // A missing session, or one without a real line, blanks the main fields and its place, so no
  // status text is built below.
  if (!u || !LineaReal(*u)) {
    for (char* campo : {TextosSesion.Asig, TextosSesion.Prof, TextosSesion.Grupo, TextosSesion.Aula,
                        TextosSesion.Duracion, TextosSesion.Tipo})
      campo[0] = 0;
    TextosSesion.Ubicacion[0] = 0;
    TextosSesion.Posicion = -1;
  } else {
    // Remembered so that a following paste takes this session.
    SesionAlmacenada = s;
    PonerCadena(TextosSesion.Asig, AbrevAsig(u->Asig));
    // A teacher index below INDETERMINADO is the session's fixed teacher; otherwise the one the
    // generator chose is shown.
    const int32_t prof = u->Prof < INDETERMINADO ? u->Prof : u->ProfElegido;
    PonerCadena(TextosSesion.Prof, prof < INDETERMINADO ? Abrev(Profesores, prof) : std::string());
    marcaProf = Marca(Profesores, u->ProfReal);
    PonerCadena(TextosSesion.ProfIndet, u->Prof == INDETERMINADO ? "*" : "");
    PonerCadena(TextosSesion.Grupo, Abrev(Grupos, u->Grupo));
    marcaGrupo = Marca(Grupos, u->GrupoReal);
    const int32_t aula = u->Aula < INDETERMINADO ? u->Aula : u->AulaElegida;
    PonerCadena(TextosSesion.Aula, aula < INDETERMINADO ? Abrev(Aulas, aula) : std::string());
    marcaAula = Marca(Aulas, u->AulaReal);
    PonerCadena(TextosSesion.AulaIndet, u->Aula == INDETERMINADO ? LeerCadena(LineasAsig[u->Linea].AULA0) : "");
    // The length in half hours is written as whole hours plus a mark for an odd half. For example,
    // 3 half hours give "1" and the mark, and 4 give "2".
    const int32_t medias = u->NumUnidades * UnidadSesion();
    PonerCadena(TextosSesion.Duracion, std::to_string(medias / 2) + (medias % 2 ? "\xBD" : ""));
    PonerCadena(TextosSesion.Tipo, u->Tipo ? std::string(1, u->Tipo) : std::string());
    TextosSesion.Posicion = u->Posicion;
    PonerCadena(TextosSesion.Ubicacion,
                u->Posicion >= 0 ? TextoUbicacion(u->Posicion) : Traduce("SSinColocar", "Sin colocar"));
  }
  // Emptied even when the session is missing, so any remembered text is forgotten.
  VaciarTextoAlmacenado();
  TextoEstadoSesion.clear();
  TextoPanelSesion.clear();
  // Both strings stay empty unless a subject was written above.
  if (TextosSesion.Asig[0]) {
    const std::string asig = TextosSesion.Asig, grupo = TextosSesion.Grupo, prof = TextosSesion.Prof;
    const std::string aula = TextosSesion.Aula, dura = TextosSesion.Duracion, tipo = TextosSesion.Tipo;
    const std::string donde = TextosSesion.Ubicacion;
    TextoEstadoSesion = Traduce("SAsig", "Asig") + ": " + asig + "  " + Traduce("SGrup", "Grup") + ": " + grupo +
                        marcaGrupo + "  " + Traduce("SProf", "Prof") + ": " + prof + marcaProf + "  " +
                        Traduce("SAula", "Aula") + ": " + aula + marcaAula + "  " + Traduce("SSes", "Ses") + ": " +
                        dura + "  " + Traduce("STipo", "Tipo") + ": " + tipo + " (" + donde + ")";
    TextoPanelSesion = asig + " " + grupo + marcaGrupo + " " + prof + marcaProf + " " + aula + marcaAula + "  " +
                       dura + "  " + tipo + "  \n" + donde;
  }
  Mostrar();
}

void DescribirTexto(int32_t t) {
  const TTextoLibre* texto = ObtenerTextoLibre(t);
  TextoEstadoSesion.clear();
  TextoPanelSesion.clear();
  if (!texto) {
    TextosSesion.Posicion = -1;
    TextosSesion.Ubicacion[0] = 0;
  } else {
    // Forgetting the session makes a following paste put this text.
    SesionAlmacenada = -1;
    TextoAlmacenado = *texto;
    TextosSesion.Posicion = texto->Casilla;
    PonerCadena(TextosSesion.Ubicacion, texto->Casilla >= 0 ? TextoUbicacion(texto->Casilla)
                                                            : Traduce("SSinColocar", "Sin colocar"));
    // An unplaced text gets only its place ("Sin colocar") and leaves both strings empty.
    if (TextosSesion.Posicion >= 0) {
      const std::string grupo = Abrev(Grupos, texto->Grupo), prof = Abrev(Profesores, texto->Prof);
      const std::string aula = Abrev(Aulas, texto->Aula), linea = LeerCadena(texto->Textos[0]);
      const std::string donde = TextosSesion.Ubicacion;
      TextoEstadoSesion = Traduce("SGrup", "Grup") + ": " + grupo + "  " + Traduce("SProf", "Prof") + ": " + prof +
                          "  " + Traduce("SAula", "Aula") + ": " + aula + "  " + Traduce("STexto", "Texto") + ": " +
                          linea + "  (" + donde + ")  ";
      TextoPanelSesion = grupo + " " + prof + " " + aula + " " + linea + " \n" + donde;
    }
  }
  Mostrar();
}

// Returns 1 after showing the first error found, or 0 with the indices found. An empty group,
// teacher or room field leaves that index NO_USADO and matches anything.
int32_t ValidarNombres(int32_t& asig, int32_t& grupo, int32_t& prof, int32_t& aula) {
  auto error = [](const std::string& texto) {
    MensajeDlg(texto, TituloAtencion, IconoDialogo::Error);
    return 1;
  };
  if (!TextosSesion.Asig[0]) return error(Traduce("SEscriAsig", "Se debe escribir un nombre de asignatura."));
  asig = BuscaAsignatura(TextosSesion.Asig, -1);
  if (asig == NO_USADO) return error(Traduce("SAsigDesc", "Asignatura desconocida."));
  auto buscar = [](const TEntidad* entidades, int32_t* cuenta, const char* texto) {
    if (!texto[0]) return NO_USADO;
    // Each search is preceded by pointing CuentaBusqueda at the count of the array it reads.
    CuentaBusqueda = cuenta;
    return static_cast<int32_t>(BuscaEntidad(entidades, texto, -1));
  };
  grupo = buscar(Grupos, &NumGrupos, TextosSesion.Grupo);
  if (TextosSesion.Grupo[0] && grupo == NO_USADO) return error("Grupo desconocido.");
  prof = buscar(Profesores, &NumProfesores, TextosSesion.Prof);
  if (TextosSesion.Prof[0] && prof == NO_USADO) return error(Traduce("SProfDesc", "Profesor desconocido."));
  aula = buscar(Aulas, &NumAulas, TextosSesion.Aula);
  if (TextosSesion.Aula[0] && aula == NO_USADO) return error(Traduce("SAulaDesc", "Aula desconocida."));
  return 0;
}

int32_t LocalizarSesion(int32_t inicio) {
  int32_t asig = NO_USADO, grupo = NO_USADO, prof = NO_USADO, aula = NO_USADO;
  if (ValidarNombres(asig, grupo, prof, aula)) {
    SesionAlmacenada = -1;
    return -1;
  }
  const int32_t largo = LargoTecleado();
  const char tipo = TextosSesion.Tipo[0];
  // The search wraps around every session from inicio. Starting at 0, the first round takes only
  // unplaced sessions and the second takes any. From a later start, the first round already takes
  // any.
  if (inicio < 0) inicio = 0;
  const int32_t total = UltimaSesion + 1;
  auto coincide = [&](const TSesion& s, bool segundaVuelta) {
    if (s.Asig != asig) return false;
    if (grupo != NO_USADO && s.Grupo != grupo) return false;
    if (!ProfesorCoincide(s, prof)) return false;
    if (aula != NO_USADO) {
      // An open room is matched by the typed text against the line's AULA0 rather than by index.
      if (s.Aula == INDETERMINADO && LineaReal(s)) {
        if (!CoincideAbreviatura(LineasAsig[s.Linea].AULA0, TextosSesion.Aula, false)) return false;
      } else if (s.Aula != aula) {
        return false;
      }
    }
    // The length is not checked for broken-up sessions, when no length was typed, or for any unit
    // but the first of its ring.
    if (!(s.Disgregada || largo == 0 || s.OrdenUnidad != 0 || s.NumUnidades * UnidadSesion() == largo)) return false;
    if (tipo && s.Tipo != tipo) return false;
    // For example, with inicio 0 and 50 sessions, a placed match at 5 is passed over in the first
    // round and taken in the second only if no unplaced one exists.
    return inicio > 0 || segundaVuelta || s.Posicion < 0;
  };
  int32_t hallada = -1;
  for (int vuelta = 0; vuelta < 2 && hallada < 0; ++vuelta)
    for (int32_t i = inicio; i < inicio + total && hallada < 0; ++i) {
      const int32_t c = i % total;
      if (c < MaxSesiones && coincide(Sesiones[c], vuelta == 1)) hallada = c;
    }
  if (hallada < 0) {
    PonerCadena(TextosSesion.Ubicacion, Traduce("SSesDesc", "Sesi\xF3n desconocida"));
    MensajeDlg(Traduce("SSesNoExiste", "Esta sesi\xF3n no existe en los datos"), TituloAtencion,
               IconoDialogo::Advertencia);
    SesionAlmacenada = -1;
    return -1;
  }
  SesionAlmacenada = hallada;
  const TSesion& c = Sesiones[hallada];
  // The steps are capped at MaxSesiones, so a ring that never returns to its start cannot loop
  // forever.
  if (c.Aula == INDETERMINADO && c.Posicion < 0) {
    // The typed room becomes the choice of the ring's open-room members of that teacher.
    int32_t m = hallada;
    for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
      TSesion* u = ObtenerSesion(m);
      if (!u) break;
      if (u->Prof == prof && u->Aula == INDETERMINADO) u->AulaElegida = aula < 0 ? NO_USADO : aula;
      m = u->Siguiente;
      if (m == hallada) break;
    }
  }
  return hallada;
}

bool HayNombresSesion() {
  return TextosSesion.Asig[0] || TextosSesion.Grupo[0] || TextosSesion.Prof[0] || TextosSesion.Aula[0];
}

// Gives the next member of the ring of the session found by the typed names. When nothing is
// found, it gives the next member of the ring of `actual` (or of session 0).
int32_t SesionTrasLaDescrita(int32_t actual) {
  int32_t s = actual < 0 ? 0 : actual;
  const int32_t f = LocalizarSesion(s);
  if (f >= 0) s = f;
  if (const TSesion* u = ObtenerSesion(s)) s = u->Siguiente;
  return s;
}

// Looks for the next first unit of a ring with the same subject and group, wrapping around. With
// 10 sessions and a = 7, it checks 8, 9, 0 … 7, so it can come back to a itself. It returns a
// unchanged when a is no session, and -1 when nothing matches.
int32_t UbicacionSesion(int32_t a) {
  const TSesion* s = ObtenerSesion(a);
  if (!s) return a;
  const int32_t asig = s->Asig, grupo = s->Grupo;
  const int32_t prof = s->Prof < INDETERMINADO ? s->Prof : s->Prof == INDETERMINADO ? s->ProfElegido : NO_USADO;
  const int32_t total = UltimaSesion + 1;
  int32_t hallada = -1;
  for (int32_t i = a + 1; i <= a + total && hallada < 0; ++i) {
    const int32_t c = i % total;
    if (c >= MaxSesiones) continue;
    const TSesion& u = Sesiones[c];
    if (u.Asig != asig || (grupo != NO_USADO && u.Grupo != grupo) || u.OrdenUnidad != 0) continue;
    // An open-teacher candidate is skipped only when its chosen teacher differs from a's real
    // teacher.
    if (EsIndiceReal(prof) && u.Prof == INDETERMINADO && u.ProfElegido != prof) continue;
    hallada = c;
  }
  SesionAlmacenada = hallada;
  if (hallada < 0) {
    PonerCadena(TextosSesion.Ubicacion, Traduce("SSesDesc", "Sesi\xF3n desconocida"));
  } else {
    const int32_t p = Sesiones[hallada].Posicion;
    const int32_t dia = CasillasDia();
    PonerCadena(TextosSesion.Ubicacion, p >= 0 ? FormatearTexto("Dia: %d, Hora: %1.1f", {p / dia + 1, (p % dia + 2) * 0.5})
                                               : Traduce("SSinColocar", "Sin colocar"));
  }
  return SesionAlmacenada;
}
