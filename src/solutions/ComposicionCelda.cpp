/*
 * Works out what each cell of a timetable grid shows, from the occupancy grids, the session rings,
 * the free texts and the layout record, without drawing. ComponerCelda sorts a cell into corner,
 * heading or body. For a body cell it builds one part, or two in half-hour mode. Colores colours
 * each part. Contenido fills it with session lines, free-text lines and marks, unless the part
 * continues the one above, in which case Marcas adds the marks only. SesionesEnParte walks each
 * layer's ring from its smallest member, so each ring gives its lines in a fixed order.
 * ListaPermutar is global state that DigitoPermutar reads and VaciarListaPermutar resets.
 */
#include "solutions/ComposicionCelda.h"

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"

// Entry 0 is never read: DigitoPermutar looks only at entries 1 to NUM_PERMUTAR - 1.
TEntradaPermutar ListaPermutar[NUM_PERMUTAR];

void VaciarListaPermutar() {
  // Every entry goes back to Sesion -1 and Posicion -1, which marks it free.
  for (TEntradaPermutar& e : ListaPermutar) e = TEntradaPermutar{};
}

namespace {

// The sessions at one slot of the entity, the layers that hold one packed to the front.
int SesionesEnCasilla(const TEntidad* entidades, int32_t entidad, int32_t casilla, int32_t (&sesiones)[CAPAS_AULA]) {
  // The occupancy array is laid out layer by layer: layer k of a slot sits at k * CASILLAS_SEMANA
  // + slot. The layer count comes from the array's size, and a negative entry is an empty layer.
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  const int capas = CeldasOcupacion(entidades) / CASILLAS_SEMANA;
  int n = 0;
  // A missing grid or a slot outside the week gives 0 and leaves the array unwritten, so callers
  // read only the first n entries.
  if (!ocupacion || casilla < 0 || casilla >= CASILLAS_SEMANA) return 0;
  for (int capa = 0; capa < capas; ++capa) {
    const int32_t s = ocupacion[capa * CASILLAS_SEMANA + casilla];
    if (s >= 0) sesiones[n++] = s;
  }
  return n;
}

// Returns -1 when no layer holds a session at the slot.
int32_t PrimeraSesion(const TEntidad* entidades, int32_t entidad, int32_t casilla) {
  int32_t sesiones[CAPAS_AULA];
  return SesionesEnCasilla(entidades, entidad, casilla, sesiones) > 0 ? sesiones[0] : -1;
}

// The member of the ring of s with the smallest index.
int32_t MenorDelAnillo(int32_t s) {
  // Follows the Siguiente links for at most MaxSesiones steps and stops at a missing session, so a
  // broken ring cannot loop forever. Example: the ring 7 → 3 → 9 → 7, started at 7, gives 3.
  int32_t menor = s, m = s;
  for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
    const TSesion* u = ObtenerSesion(m);
    if (!u) break;
    if (m < menor) menor = m;
    m = u->Siguiente;
    if (m == s) break;
  }
  return menor;
}

// Digit of the permutation list for the ring of s; 0 when it is not listed.
int32_t DigitoPermutar(int32_t s) {
  // A negative session, such as Contenido's -1 when no line was written, gets no digit. The
  // entries are tried from 1 upward and the first whose session shares the ring wins.
  if (s < 0) return 0;
  for (int m = 1; m < NUM_PERMUTAR; ++m) {
    const int32_t p = ListaPermutar[m].Sesion;
    if (p >= 0 && (p == s || MismoAnillo(p, s))) return m;
  }
  return 0;
}

// Holds a reference to the layout record and a pointer to the preference grid, so it must not
// outlive the cell being composed.
struct Contexto {
  const TConfCelda& conf;
  const TEntidad* entidades;
  int32_t entidad, dia;
  const char* preferencias;
  UsoTextos uso;
};

// Background and text colours of a part whose first-layer session is s.
void Colores(const Contexto& x, int32_t s, int32_t casilla, TParteCelda& p) {
  // The colours override each other in order. An empty slot stays white on black. A placed session
  // is grey, a fixed one takes the fixed colour, a marked one overrides that with white ink, and
  // the selection overrides everything.
  p.Fondo = COLOR_BLANCO;
  p.Tinta = COLOR_NEGRO;
  const TSesion* u = ObtenerSesion(s);
  if (!u) return;
  p.Fondo = COLOR_COLOCADA;
  if (u->Marcas & SES_FIJA) p.Fondo = COLOR_FIJA;
  if (u->Marcas & SES_MARCADA) {
    p.Fondo = COLOR_MARCADA;
    p.Tinta = COLOR_BLANCO;
  }
  const TSesion* sel = ObtenerSesion(x.conf.SelSesion);
  if (sel && LineaReal(*sel)) {
    // Clearing bit 0 rounds the selected row down to the first half hour of its hour, so rows 4
    // and 5 both point at the slot of row 4.
    const int32_t casillaSel = x.conf.SelDia * CasillasDia() + (x.conf.SelFila & ~1);
    // The selection holds only while its session still stands in the selected cell. One that
    // has left it (a run, a cut, a drop elsewhere) has no members there, and an empty set
    // compares equal to the empty set of every cell that involves none of the selected
    // entity's sessions: the whole grid would paint as selected.
    const bool vigente = MismoAnillo(PrimeraSesion(x.entidades, x.conf.SelEntidad, casillaSel), x.conf.SelSesion);
    // Paints the selection only when it still holds and this cell has the same sessions as the
    // selected cell, rooms left out of the comparison.
    if (vigente && MismasSesionesCeldaSinAula(s, x.conf.SelSesion, casilla, casillaSel, x.entidades, x.conf.SelEntidad)) {
      p.Fondo = COLOR_SELECCION;
      p.Tinta = COLOR_BLANCO;
    }
  }
}

// The band index goes into Linea, so each band is composed as its own line of the cell.
TLineaCelda Linea(const Contexto& x, int32_t fila, int32_t indice) {
  TLineaCelda l;
  l.Entidades = x.entidades;
  l.Entidad = x.entidad;
  l.Dia = x.dia;
  l.Fila = fila;
  l.Linea = indice;
  l.Preferencias = x.preferencias;
  return l;
}

// True as soon as any element slot has a text.
bool HayTexto(const TTextosLinea& t) {
  for (const auto& e : t)
    if (e) return true;
  return false;
}

// The preference marks of a part on band `banda`.
void Marcas(const Contexto& x, int32_t fila, int32_t banda, TParteCelda& p, bool& textos) {
  if (banda >= p.Bandas) return;
  TBandaCelda b;
  b.Banda = banda;
  ComponerLineaCelda(x.conf, Linea(x, fila, 0), -1, x.uso, b.Elementos);
  if (!HayTexto(b.Elementos)) return;
  textos = true;
  p.Lineas.push_back(std::move(b));
}

// Session lines, free text, marks and permutation digit of a part that is not a continuation.
void Contenido(const Contexto& x, int32_t fila, TParteCelda& p, bool& textos) {
  // Writes session lines down the bands and stops at the first line ComponerLineaCelda does not
  // write. `ultimoAnillo` keeps the last session written, for the permutation digit.
  const int32_t casilla = x.dia * CasillasDia() + fila;
  int32_t banda = 0, ultimoAnillo = -1;
  for (int32_t m : SesionesEnParte(x.conf, x.entidades, x.entidad, casilla, p.Bandas)) {
    TBandaCelda b;
    b.Banda = banda;
    b.Sesion = m;
    if (ComponerLineaCelda(x.conf, Linea(x, fila, banda), m, x.uso, b.Elementos) != LINEA_ESCRITA) break;
    if (HayTexto(b.Elementos)) textos = true;
    p.Lineas.push_back(std::move(b));
    ++banda;
    ultimoAnillo = m;
  }
  const int32_t lineasSesion = banda;
  int32_t lineasTexto = 0;
  if (const TTextoLibre* t = ObtenerTextoLibre(p.TextoLibre)) {
    // Takes at most five free-text lines and only while bands remain. An empty line leaves its
    // band blank but still counts in lineasTexto.
    for (int i = 0; i < 5 && lineasSesion + i < p.Bandas; ++i, ++lineasTexto) {
      const std::string texto = LeerCadena(t->Textos[i]);
      if (texto.empty()) continue;
      TBandaCelda b;
      b.Banda = lineasSesion + i;
      b.EsTextoLibre = true;
      b.Texto = texto;
      p.Lineas.push_back(std::move(b));
    }
  }
  // A printed part with a free text shows no marks.
  const bool impreso = x.uso == UsoTextos::HorarioImpreso || x.uso == UsoTextos::HorariosImpresos;
  // Marks appear only when no session line was written. They go on the band after the free-text
  // bands, and on the screen they show even beside a free text.
  if (lineasSesion == 0 && !(impreso && lineasTexto > 0)) Marcas(x, fila, lineasTexto, p, textos);
  // The digit follows the ring of the last session line. It goes on the band just below the
  // session lines.
  p.Permutacion = DigitoPermutar(ultimoAnillo);
  p.BandaPermutacion = lineasSesion;
}

// f is the first half-hour row of the hour, and an index out of range gives an empty text. Column
// 0 holds the row heading: the hour in a single-entity view, otherwise the teacher's name or the
// group's or room's abbreviation. Other columns give the day name, joined to the hour by a dash in
// multi-entity views.
std::string Cabecera(const TVistaHorario& v, int32_t columna, int32_t dia, int32_t hora, int32_t entidad) {
  const int32_t f = 2 * hora;
  auto textoHora = [&]() { return f >= 0 && f < FILAS_HORA ? LeerCadena(TablaHoras[f].Texto) : std::string(); };
  auto nombreDia = [&]() { return dia >= 0 && dia < MAX_DIAS ? LeerCadena(NombresDias[dia]) : std::string(); };
  if (columna == 0) {
    if (EsVistaUna(v.TipoVista)) return textoHora();
    const TEntidad& e = EntidadesDeVista(v.TipoVista)[entidad];
    return v.TipoVista == VISTA_PROFES ? LeerCadena(e.NOMBRE) : LeerCadena(e.ABREV);
  }
  if (EsVistaUna(v.TipoVista)) return nombreDia();
  return nombreDia() + "-" + textoHora();
}

}  // namespace

// The corner is recognised before coordinate validity is checked. Invalid coordinates empty a body
// row but not the heading row 0, and a view without a layout record or without entities gives an
// empty cell.
TCeldaCompuesta ComponerCelda(const TVistaHorario& v, int32_t columna, int32_t fila) {
  TCeldaCompuesta c;
  TEntidad* entidades = EntidadesDeVista(v.TipoVista);
  if (!v.Conf || !entidades || CuentaEntidades(entidades) == 0) return c;
  const bool valida = CoordenadasCelda(v, columna, fila, c.Dia, c.Hora, c.Entidad);
  if (columna == 0 && fila == 0) {
    c.Clase = ClaseCelda::Esquina;
    return c;
  }
  if (fila >= 1 && !valida) return c;
  if (columna == 0 || fila == 0) {
    c.Clase = ClaseCelda::Cabecera;
    c.Cabecera = Cabecera(v, columna, c.Dia, c.Hora, c.Entidad);
    return c;
  }
  // A day or hour outside the model's range leaves the cell as Vacia.
  if (c.Dia < 0 || c.Dia >= NumDias || c.Hora < 0 || c.Hora >= HorasDia) return c;
  c.Clase = ClaseCelda::Cuerpo;
  const TConfCelda& conf = *v.Conf;
  char preferencias[CASILLAS_SEMANA];
  PreferenciasEntidad(entidades, c.Entidad, preferencias);
  Contexto x{conf, entidades, c.Entidad, c.Dia, preferencias, UsoTextos::Pantalla};
  const int32_t f = 2 * c.Hora;
  const int32_t base = c.Dia * CasillasDia();
  // In half-hour mode the line count is doubled and halved again between the two parts. For
  // example, NumLineas 3 gives 6 lines, 3 above and 3 below; otherwise the upper part takes all 3.
  const int32_t lineas = conf.NumLineas * (1 + (MediasHoras ? 1 : 0));
  const bool repetir = conf.RepetirEnCeldas != 0;

  // Upper part (the whole cell in whole-hour mode).
  TParteCelda& arriba = c.Partes[0];
  c.NumPartes = MediasHoras ? 2 : 1;
  arriba.Fila = f;
  arriba.Sesion = PrimeraSesion(entidades, c.Entidad, base + f);
  arriba.TextoLibre = BuscarTextoLibre(c.Dia, f, entidades, c.Entidad);
  arriba.Bandas = MediasHoras ? lineas - lineas / 2 : lineas;
  Colores(x, arriba.Sesion, base + f, arriba);
  // The upper part can continue the previous slot only under four conditions: the view is
  // single-entity, repetition is off, the part holds a session, and it is neither in the first
  // hour shown nor carrying a free text. The previous slot is row f - 1 in half-hour mode and f -
  // 2 otherwise, so for f = 8 it is row 7 or row 6.
  if (EsVistaUna(v.TipoVista) && !repetir && arriba.Sesion >= 0 && f >= 2 * conf.HoraDesde &&
      arriba.TextoLibre < 0) {
    const int32_t previa = base + f - (MediasHoras ? 1 : 2);
    const int32_t anterior = PrimeraSesion(entidades, c.Entidad, previa);
    arriba.Continuacion =
        MismasSesionesCelda(arriba.Sesion, anterior, base + f, previa, entidades, c.Entidad) != 0;
  }
  // A continuation shows only the marks, on band 0.
  if (arriba.Continuacion) Marcas(x, f, 0, arriba, c.TextosEnCelda);
  else Contenido(x, f, arriba, c.TextosEnCelda);

  // Lower part: the second half hour.
  if (MediasHoras) {
    TParteCelda& abajo = c.Partes[1];
    abajo.Fila = f + 1;
    abajo.Sesion = PrimeraSesion(entidades, c.Entidad, base + f + 1);
    abajo.TextoLibre = BuscarTextoLibre(c.Dia, f + 1, entidades, c.Entidad);
    abajo.Bandas = lineas / 2;
    Colores(x, abajo.Sesion, base + f + 1, abajo);
    // Unlike the upper part, the lower half continues the upper half in any view kind and at any
    // hour.
    if (!repetir && abajo.Sesion >= 0 && abajo.TextoLibre < 0)
      abajo.Continuacion =
          MismasSesionesCelda(abajo.Sesion, arriba.Sesion, base + f + 1, base + f, entidades, c.Entidad) != 0;
    if (abajo.Continuacion) Marcas(x, f + 1, 0, abajo, c.TextosEnCelda);
    else Contenido(x, f + 1, abajo, c.TextosEnCelda);
  }

  // A cut c draws the line after hour c - 1, because f + 2 == 2c means Hora + 1 == c. For example,
  // cut 4 closes hour 3 (row 6). Cuts that are zero or negative are ignored.
  if (conf.DibujarLineas)
    for (int32_t corte : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6})
      if (corte > 0 && f + 2 == 2 * corte) c.LineaBloque = true;

  // The entity must match only in multi-entity views. In half-hour mode the frame goes around the
  // half that MediaActual names.
  const bool enCelda = conf.SelDia == c.Dia && conf.SelFila == f &&
                       (EsVistaUna(v.TipoVista) || conf.SelEntidad == c.Entidad);
  if (enCelda) c.Marco = !MediasHoras ? MarcoCelda::Celda : conf.MediaActual ? MarcoCelda::Inferior : MarcoCelda::Superior;
  return c;
}

// Each layer's session starts a full ring walk from the ring's smallest member. A member is kept
// only if it is a real line, stands at this slot and belongs to the entity. The walk stops once
// `maximo` units are found or after MaxSesiones steps.
std::vector<int32_t> SesionesEnParte(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad,
                                     int32_t casilla, int32_t maximo) {
  std::vector<int32_t> r;
  int32_t sesiones[CAPAS_AULA];
  const int n = SesionesEnCasilla(entidades, entidad, casilla, sesiones);
  // A teacher's accumulated line is the only one of the part.
  if (conf.AcumularGrupos && entidades == Profesores && maximo > 1) maximo = 1;
  for (int capa = 0; capa < n && static_cast<int32_t>(r.size()) < maximo; ++capa) {
    const int32_t inicio = MenorDelAnillo(sesiones[capa]);
    int32_t m = inicio;
    for (int vueltas = 0; vueltas < MaxSesiones && static_cast<int32_t>(r.size()) < maximo; ++vueltas) {
      const TSesion* u = ObtenerSesion(m);
      if (!u) break;
      if (LineaReal(*u) && u->Posicion == casilla && SesionDeEntidad(*u, entidades, entidad)) r.push_back(m);
      m = u->Siguiente;
      if (m == inicio) break;
    }
  }
  return r;
}

// The caller sets Fila, Bandas and TextoLibre beforehand. Lines are appended to p.Lineas, not
// replacing what is there.
bool ComponerLineasParte(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad, int32_t dia,
                         const char* preferencias, UsoTextos uso, TParteCelda& p) {
  bool textos = false;
  Contexto x{conf, entidades, entidad, dia, preferencias, uso};
  Contenido(x, p.Fila, p, textos);
  return textos;
}

// Corner and empty cells give an empty text, since NumPartes is 0. A free-text band contributes
// its Texto, and bands with nothing give no blank line.
std::string TextoCeldaCompuesta(const TCeldaCompuesta& c) {
  if (c.Clase == ClaseCelda::Cabecera) return c.Cabecera;
  std::string texto;
  for (int i = 0; i < c.NumPartes; ++i) {
    for (const TBandaCelda& b : c.Partes[i].Lineas) {
      std::string linea = b.Texto;
      for (const auto& e : b.Elementos) {
        if (!e || e->empty()) continue;
        if (!linea.empty()) linea += " ";
        linea += *e;
      }
      if (linea.empty()) continue;
      if (!texto.empty()) texto += "\n";
      texto += linea;
    }
  }
  return texto;
}
