/*
 * Turns a layout record's element codes into the texts of one line of a timetable cell.
 * ComponerLineaCelda resolves each slot's code against kElementos, whose row index plus one is the
 * kind, and asks TextoElemento for that kind. TextoElemento reads the session, its line, its
 * subject and its effective teacher, group and room from the model's global arrays. Each of those
 * goes through a lookup that gives null for a free or out-of-range record. Teacher timetables that
 * accumulate groups walk the session's ring to join group letters and add up pupils.
 */
#include "solutions/ElementosCelda.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"

namespace {

// Row i describes kind i + 1, so the row order must follow TipoElementoCelda: DescripcionElemento,
// TipoElemento and TipoElementoExacto all rely on it.
const TDescripcionElemento kElementos[NUM_TIPOS_ELEMENTO] = {
    {"Pref", "BPreferencias", "Preferencias", "SRotuloPref", "PREF"},
    {"As4", "BAbrevAsig", "Asignatura (Abrev)", "SRotuloAs4", "ASIG"},
    {"As8", "BAbrevLargaAsig", "Asignatura (Abrev. larga)", "SRotuloAs8", "ASIGNAT"},
    {"As40", "BNombreAsig", "Asignatura (nombre)", "SRotuloAs40", "ASIGNATURA"},
    {"Pr4", "BAbrevProf", "Profesor (Abrev)", "SRotuloPr4", "PROF"},
    {"Pr40", "BNombreProf", "Profesor (Nombre)", "SRotuloPr40", "NOMBRE PROFESOR"},
    {"Dep", "BDepartamento", "Departamento", "SRotuloDep", "DEPARTAMENTO"},
    {"Gr", "BGrupoInterno", "Grupo (Nombre interno)", "SRotuloGr", "GRUPO"},
    {"Tur", "BTurno", "Turno", "SRotuloTur", "TUR"},
    {"Niv", "BNivel", "Nivel", "SRotuloNiv", "NIV"},
    {"Cur", "BCurso", "Curso", "SRotuloCur", "CUR"},
    {"Gru", "BGrupo", "Grupo", "SRotuloGru", "GRU"},
    {"Au4", "BAbrevAula", "Aula (Abrev)", "SRotuloAu4", "AULA"},
    {"Au40", "BNombreAula", "Aula (Nombre)", "SRotuloAu40", "NOMBRE AULA"},
    {"Edif", "BEdificio", "Edificio", "SRotuloEdif", "EDIFICIO"},
    {"Con", "BConexion", "Conexi\xF3n", "SRotuloCon", "CONEXION"},
    {"Hora", "BHoraInicio", "Hora de inicio", "SRotuloHora", "HORA DE INICIO"},
    {"Dura", "BDuracion", "Duraci\xF3n de la sesi\xF3n", "SRotuloDura", "DURACION DE LA SESION"},
    {"NAI", "BNumAlum", "N\xFAmero de alumnos", "SRotuloNAI", "NUMERO DE ALUMNOS"},
    {"DG", "BDescripGrup", "Descripci\xF3n del grupo", "SRotuloDG", "DESCRIPCI\xD3N DEL GRUPO"},
    {"HorD", "BHora", "Hora", "SRotuloHorD", "HORA"},
};

// A record of the array in use, by index; null for none.
const TEntidad* Registro(const TEntidad* entidades, int32_t i) {
  const int capacidad = CapacidadEntidades(entidades);
  // A negative index, one at or past the capacity, and a record whose Numero is NO_USADO all give
  // null, so callers test one pointer for all three cases.
  if (i < 0 || i >= capacidad || entidades[i].Numero == NO_USADO) return nullptr;
  return &entidades[i];
}

const TNomAsig* Asignatura(int32_t i) {
  // Same test as Registro, for the subject names, bounded by MaxNomAsig.
  if (i < 0 || i >= MaxNomAsig || NomAsigs[i].Numero == NO_USADO) return nullptr;
  return &NomAsigs[i];
}

// The leading whole number of a text (blanks before it skipped); 0 when there is none.
int32_t NumeroInicial(const char* texto) {
  while (*texto == ' ') ++texto;
  // strtol stops at the first non-digit, so a text like "30 min" gives 30 and one with no leading
  // digits gives 0.
  return static_cast<int32_t>(std::strtol(texto, nullptr, 10));
}

// The session unit of layer `capa` of the entity at a slot; -1 none.
int32_t SesionEn(const TEntidad* entidades, int32_t entidad, int capa, int32_t casilla) {
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  // A null occupancy or a slot outside the week gives -1; capa is not checked here. Layer k's
  // slots start at k * CASILLAS_SEMANA.
  if (!ocupacion || casilla < 0 || casilla >= CASILLAS_SEMANA) return -1;
  return ocupacion[capa * CASILLAS_SEMANA + casilla];
}

// The layer count is the occupancy size over the week's slots; an array with 3 * CASILLAS_SEMANA
// cells has 3 layers.
int CapasDe(const TEntidad* entidades) { return CeldasOcupacion(entidades) / CASILLAS_SEMANA; }

// The members of the ring of s, from s round to the one before it, that share the planned
// teacher of s and have a planned group (an accumulated line of a teacher's timetable).
template <typename F>
void PorMiembroAcumulado(int32_t sesion, F hacer) {
  const TSesion* s = ObtenerSesion(sesion);
  int32_t m = sesion;
  // The walk follows Siguiente until it comes back to sesion; MaxSesiones bounds a ring that never
  // closes, and a missing unit ends the walk early.
  for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
    const TSesion* u = ObtenerSesion(m);
    if (!u) return;
    // On the first turn u is s itself, so s is known to exist when it is dereferenced. The test
    // compares the planned Prof, not the effective teacher.
    if (EsIndiceReal(u->Grupo) && Registro(Grupos, u->Grupo) && u->Prof == s->Prof) hacer(*u);
    m = u->Siguiente;
    if (m == sesion) return;
  }
}

std::string Numero(int32_t n) { return std::to_string(n); }

}  // namespace

const TDescripcionElemento* DescripcionElemento(int32_t tipo) {
  // Kinds are 1-based: kind 1 reads kElementos[0] and kind 21 reads kElementos[20], while 0 or 22
  // give null.
  return tipo >= 1 && tipo <= NUM_TIPOS_ELEMENTO ? &kElementos[tipo - 1] : nullptr;
}

int32_t TipoElemento(const char* codigo) {
  // Case is ignored, so "gr" and "GR" both give ELEM_GR.
  if (std::strlen(codigo) < 2) return ELEM_NINGUNO;
  for (int i = 0; i < NUM_TIPOS_ELEMENTO; ++i)
    if (strcasecmp(codigo, kElementos[i].Codigo) == 0) return i + 1;
  return ELEM_NINGUNO;
}

int32_t TipoElementoExacto(const char* codigo) {
  // The comparison is exact, so "gr" gives ELEM_NINGUNO here even though TipoElemento maps it to
  // ELEM_GR.
  for (int i = 0; i < NUM_TIPOS_ELEMENTO; ++i)
    if (std::strcmp(codigo, kElementos[i].Codigo) == 0) return i + 1;
  return ELEM_NINGUNO;
}

int32_t EntidadEfectiva(const TSesion& s, const TEntidad* entidades) {
  // The array is recognised by pointer identity with Profesores, Grupos or Aulas; any other
  // pointer gives NO_USADO.
  if (entidades == Profesores) return ProfEfectivo(s);
  if (entidades == Grupos) return GrupoEfectivo(s);
  if (entidades == Aulas) return AulaEfectivo(s);
  return NO_USADO;
}

bool SesionDeEntidad(const TSesion& s, const TEntidad* entidades, int32_t entidad) {
  // Any negative entity is rejected before the comparison, so it never matches.
  return entidad >= 0 && EntidadEfectiva(s, entidades) == entidad;
}

void PreferenciasEntidad(const TEntidad* entidades, int32_t entidad, char (&rejilla)[CASILLAS_SEMANA]) {
  // Every mark starts as MARCA_LIBRE, so a free or missing record yields an all-free grid.
  std::memset(rejilla, MARCA_LIBRE, sizeof rejilla);
  const TEntidad* e = Registro(entidades, entidad);
  if (!e) return;
  // The preference code is written first, and only the marks it leaves free are taken from Cuadro,
  // so the code wins wherever both set a mark.
  ExpandirCodigo(rejilla, e->CodigoPref, 1);
  // Cuadro is copied only over the used week, capped at CASILLAS_SEMANA.
  const int usadas = CasillasUsadas() < CASILLAS_SEMANA ? CasillasUsadas() : CASILLAS_SEMANA;
  for (int i = 0; i < usadas; ++i)
    if (rejilla[i] == MARCA_LIBRE) rejilla[i] = e->Cuadro[i];
}

int32_t MinutosSesion(const TLineaCelda& linea, int32_t sesion) {
  // casilla is the line's own slot; each later row of the same day is compared against it.
  const int32_t base = linea.Dia * CasillasDia();
  const int32_t casilla = base + linea.Fila;
  // In hour mode rows step by 2, so each step is one hour row; in half-hour mode every row is
  // visited.
  const int paso = MediasHoras ? 1 : 2;
  const int capas = CapasDe(linea.Entidades);
  int32_t minutos = 0;
  for (int32_t r = linea.Fila; r < CasillasDia() && r < FILAS_HORA; r += paso) {
    bool misma = false;
    // A row counts if some occupied layer there holds what MismasSesionesCelda treats as the
    // line's session. The first row that fails ends the count, so a later repeat of the session is
    // not added.
    for (int capa = 0; capa < capas && !misma; ++capa) {
      const int32_t u = SesionEn(linea.Entidades, linea.Entidad, capa, base + r);
      if (u < 0) break;  // the layers that hold a session come first
      misma = MismasSesionesCelda(sesion, u, casilla, base + r, linea.Entidades, linea.Entidad) != 0;
    }
    if (!misma) break;
    // For example, with steps of 2 and rows 4 and 6 matching but row 8 not, the result is the
    // leading number of row 4's Duracion plus that of row 6.
    minutos += NumeroInicial(TablaHoras[r].Duracion);
  }
  return minutos;
}

std::optional<std::string> TextoElemento(int32_t tipo, const TLineaCelda& linea, int32_t sesion, UsoTextos uso) {
  const bool primera = linea.Linea == 0;
  const bool filaValida = linea.Fila >= 0 && linea.Fila < FILAS_HORA;
  const bool diaValido = linea.Dia >= 0 && linea.Dia < MAX_DIAS;
  if (tipo == ELEM_PREF) {
    // "Pref" needs no session and belongs to the cell as a whole, so only the first line with a
    // valid day and row writes it.
    if (!primera || !filaValida || !diaValido) return std::nullopt;
    const int32_t casilla = linea.Dia * CasillasDia() + linea.Fila;
    if (casilla >= CASILLAS_SEMANA) return std::nullopt;
    // The clipboard takes the raw Cuadro mark, with no preference code applied; a free entity
    // gives an empty text that is still written.
    if (uso == UsoTextos::Portapapeles) {
      const TEntidad* e = Registro(linea.Entidades, linea.Entidad);
      return e ? std::string(1, e->Cuadro[casilla]) : std::string();
    }
    // A grid supplied by the caller saves rebuilding it with PreferenciasEntidad for every cell.
    if (linea.Preferencias) return std::string(1, linea.Preferencias[casilla]);
    char rejilla[CASILLAS_SEMANA];
    PreferenciasEntidad(linea.Entidades, linea.Entidad, rejilla);
    return std::string(1, rejilla[casilla]);
  }
  const TSesion* s = ObtenerSesion(sesion);
  // Every other kind needs an existing session on a real line; this check also comes before
  // LineasAsig is indexed below.
  if (!s || !LineaReal(*s)) return std::nullopt;
  const TLineaAsig& l = LineasAsig[s->Linea];
  const TNomAsig* asig = Asignatura(s->Asig);
  // The effective entities are used, and any of them may be null, in which case its kinds write
  // nothing.
  const TEntidad* prof = Registro(Profesores, ProfEfectivo(*s));
  const TEntidad* grupo = Registro(Grupos, GrupoEfectivo(*s));
  const TEntidad* aula = Registro(Aulas, AulaEfectivo(*s));
  // Accumulation only applies to teacher timetables, whatever the layout record says.
  const bool acumular = linea.AcumularGrupos && linea.Entidades == Profesores;
  switch (tipo) {
    case ELEM_AS4: return asig ? std::optional(LeerCadena(asig->ABREV)) : std::nullopt;
    case ELEM_AS8: return asig ? std::optional(LeerCadena(asig->ABREV8)) : std::nullopt;
    case ELEM_AS40: return asig ? std::optional(LeerCadena(asig->NOMBRE)) : std::nullopt;
    case ELEM_PR4: return prof ? std::optional(LeerCadena(prof->ABREV)) : std::nullopt;
    case ELEM_PR40: return prof ? std::optional(LeerCadena(prof->NOMBRE)) : std::nullopt;
    case ELEM_DEP: return prof ? std::optional(LeerCadena(prof->DEPART)) : std::nullopt;
    case ELEM_GR: return grupo ? std::optional(LeerCadena(grupo->ABREV)) : std::nullopt;
    case ELEM_TUR: return grupo ? std::optional(LeerCadena(grupo->TURNO)) : std::nullopt;
    case ELEM_NIV: return grupo ? std::optional(LeerCadena(grupo->NIVEL)) : std::nullopt;
    case ELEM_CUR: return grupo ? std::optional(LeerCadena(grupo->CURSO)) : std::nullopt;
    case ELEM_DG: return grupo ? std::optional(LeerCadena(grupo->DESCRIP)) : std::nullopt;
    case ELEM_GRU: {
      if (!grupo) return std::nullopt;
      // With accumulation, the letters of the ring members with the same planned teacher are
      // comma-joined in ring order starting from this session, for example "A,B".
      if (!acumular) return LeerCadena(grupo->GRUPO);
      std::string letras;
      PorMiembroAcumulado(sesion, [&](const TSesion& u) {
        if (!letras.empty()) letras += ",";
        // Grupos is indexed directly because PorMiembroAcumulado only passes units whose group
        // Registro found in use.
        letras += LeerCadena(Grupos[u.Grupo].GRUPO);
      });
      return letras;
    }
    case ELEM_AU4: return aula ? std::optional(LeerCadena(aula->ABREV)) : std::nullopt;
    case ELEM_AU40: return aula ? std::optional(LeerCadena(aula->NOMBRE)) : std::nullopt;
    case ELEM_EDIF:
      // The line's own building wins; a zero or blank one falls back to the room's building, and
      // no room gives an empty text.
      if (l.EDIFICIO != 0 && l.EDIFICIO != ' ') return std::string(1, l.EDIFICIO);
      return aula && aula->EDIFICIO != 0 ? std::string(1, aula->EDIFICIO) : std::string();
    // NO_USADO still writes the slot, as an empty text.
    case ELEM_CON: return l.NCON == NO_USADO ? std::string() : Numero(l.NCON);
    case ELEM_NAI: {
      int32_t alumnos = l.NALUM;
      // When accumulating, the pupils are the sum of NALUM over the members' lines, skipping any
      // member whose line ObtenerLinea does not find. A total of zero writes an empty text.
      if (acumular) {
        alumnos = 0;
        PorMiembroAcumulado(sesion, [&](const TSesion& u) {
          if (const TLineaAsig* lu = ObtenerLinea(u.Linea)) alumnos += lu->NALUM;
        });
      }
      return alumnos == 0 ? std::string() : Numero(alumnos);
    }
    case ELEM_HORA:
      if (!primera || !filaValida) return std::nullopt;
      // Each half shows the start of its own half hour (the lower one 9:30 of 9:30-10:00):
      // the next row's start would read as the end of the half.
      return LeerCadena(TablaHoras[linea.Fila].Inicio);
    case ELEM_DURA: {
      if (!primera || !filaValida) return std::nullopt;
      // The clipboard shows the row's Duracion text as stored, not the number parsed from it.
      if (uso == UsoTextos::Portapapeles) return "[" + LeerCadena(TablaHoras[linea.Fila].Duracion) + "m]";
      int32_t minutos;
      if (uso == UsoTextos::HorariosImpresos) {
        // Row 7 rounds down to 6 so the whole hour counts; in half-hour mode row 7's number is
        // added to row 6's.
        const int32_t fila = linea.Fila & ~1;
        minutos = NumeroInicial(TablaHoras[fila].Duracion);
        if (MediasHoras && fila + 1 < FILAS_HORA) minutos += NumeroInicial(TablaHoras[fila + 1].Duracion);
      } else {
        // Other uses follow the session down the rows through MinutosSesion.
        minutos = MinutosSesion(linea, sesion);
      }
      return "[" + Numero(minutos) + "m]";
    }
    case ELEM_HORD:
      if (!primera || !filaValida || !diaValido) return std::nullopt;
      if (uso == UsoTextos::HorariosImpresos || uso == UsoTextos::Portapapeles) return std::nullopt;
      return LeerCadena(TextosDiaHora[linea.Dia][linea.Fila]);
    // Unknown kinds, ELEM_NINGUNO among them, write nothing.
    default: return std::nullopt;
  }
}

int32_t ComponerLineaCelda(const TConfCelda& conf, const TLineaCelda& lineaDada, int32_t sesion, UsoTextos uso,
                           TTextosLinea& textos) {
  // Clearing first keeps a slot with no code or a failed condition at none, rather than holding an
  // earlier line's text.
  textos.fill(std::nullopt);
  TLineaCelda linea = lineaDada;
  // The layout record's flag overrides whatever the caller set, so this function and TextoElemento
  // read the same value.
  linea.AcumularGrupos = conf.AcumularGrupos != 0;
  const bool acumular = linea.AcumularGrupos && linea.Entidades == Profesores;
  if (acumular && linea.Linea > 0) return LINEA_ULTIMA;
  // An empty part writes only its Pref slots and then ends.
  if (sesion < 0) {
    for (int j = 0; j < NUM_ELEMENTOS_CELDA; ++j)
      if (TipoElemento(conf.CodigoElemento[j]) == ELEM_PREF) textos[j] = TextoElemento(ELEM_PREF, linea, -1, uso);
    return LINEA_ULTIMA;
  }
  const TSesion* s = ObtenerSesion(sesion);
  // A session whose effective entity is another one gives LINEA_AJENA, with every slot left at
  // none.
  if (!s || !SesionDeEntidad(*s, linea.Entidades, linea.Entidad)) return LINEA_AJENA;
  for (int j = 0; j < NUM_ELEMENTOS_CELDA; ++j) {
    const int32_t tipo = TipoElemento(conf.CodigoElemento[j]);
    if (tipo != ELEM_NINGUNO) textos[j] = TextoElemento(tipo, linea, sesion, uso);
  }
  return LINEA_ESCRITA;
}
