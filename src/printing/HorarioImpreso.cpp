/*
 * Lays out printed timetables of teachers, groups or rooms as bands for a Maquetador.
 * MaquetarHorario clamps the hours in the layout record and works out fonts and widths once into a
 * Maqueta. Then, for each entity that passes the job's filters, it splits the week into blocks of
 * days that fit a report column. Each block is a header band, one band per shown hour row, on the
 * last block the comment and subject list, and a gap, all added together. FilaHora merges cells of
 * neighbouring rows that hold the same sessions into one frame, whose text is written only in its
 * first row.
 */
#include "printing/HorarioImpreso.h"

#include <algorithm>
#include <cmath>

#include "model/Busquedas.h"
#include "model/Comentarios.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"
#include "model/Traduccion.h"
#include "printing/CeldaImpresa.h"
#include "solutions/VistaHorario.h"

namespace {

// Cap on the lines ListarAsignaturas returns; its scan stops once the list holds this many.
constexpr int MAX_LINEAS_LISTA = 100;

// What every timetable of one report shares.
struct Maqueta {
  const DatosHorarioImpreso& datos;
  const TConfCelda& celda;
  const Medidor& medidor;
  const TEntidad* entidades;
  // Fonts: lista for the comment and subject list, columna0 for hour labels, fila0 for day names,
  // and textos only to measure day names.
  DatosFuente lista{}, columna0{}, fila0{}, textos{};
  // Heights are a font's height plus 2; anchoO is the width of "O", the unit of the subject list's
  // columns.
  double altoLista = 0, anchoO = 0, altoColumna0 = 0, altoFila0 = 0;
  // limite is the report column's width rounded down, the right edge nothing may pass;
  // anchoPrimera is the hour column, 5 when it is hidden.
  double anchoColumna = 0, anchoPrimera = 0, limite = 0;
  int diasPorBloque = 1;
  // In draft mode enColor is false and the label background is white instead of COLOR_PLATA.
  bool oculta = false, enColor = true;
  uint32_t fondoRotulos = COLOR_PLATA;
};

// Sessions of the entity at one slot, every layer that holds one.
int SesionesEn(const TEntidad* entidades, int32_t entidad, int32_t casilla, int32_t (&sesiones)[CAPAS_AULA],
               int capas = CAPAS_AULA) {
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  // No occupancy or a slot outside the week gives no sessions.
  if (!ocupacion || casilla < 0 || casilla >= CASILLAS_SEMANA) return 0;
  // Layer capa holds CASILLAS_SEMANA slots starting at capa * CASILLAS_SEMANA, and only the layers
  // the array stores are read. Negative entries are empty, and found sessions are packed from
  // index 0: with layers 0 and 2 filled the result is 2, in sesiones[0] and sesiones[1].
  const int disponibles = std::min(capas, CeldasOcupacion(entidades) / CASILLAS_SEMANA);
  int n = 0;
  for (int capa = 0; capa < disponibles; ++capa)
    if (int32_t s = ocupacion[capa * CASILLAS_SEMANA + casilla]; s >= 0) sesiones[n++] = s;
  return n;
}

int32_t PrimeraSesion(const TEntidad* entidades, int32_t entidad, int32_t casilla) {
  int32_t s[CAPAS_AULA];
  return SesionesEn(entidades, entidad, casilla, s, 1) ? s[0] : -1;
}

// The band bands a row needs on its fullest day: the entity's session lines at the slot
// (teachers and groups one layer, rooms nine) and the filled lines of its free text.
int LineasNecesarias(const Maqueta& m, int32_t entidad, int32_t fila, int32_t primerDia, int32_t dias) {
  int maximo = 1;
  const int capas = m.entidades == Aulas ? 9 : 1;
  for (int32_t d = primerDia; d < primerDia + dias; ++d) {
    const int32_t casilla = d * CasillasDia() + fila;
    int32_t sesiones[CAPAS_AULA];
    int total = 0;
    for (int k = 0, n = SesionesEn(m.entidades, entidad, casilla, sesiones, capas); k < n; ++k) {
      int32_t u = sesiones[k];
      // Sessions at a slot are linked in a ring through Siguiente. The walk stops back at the
      // start, at a missing session, or after MaxSesiones steps. Only real lines placed at this
      // very slot and belonging to the entity count, one band each.
      for (int vueltas = 0; vueltas < MaxSesiones; ++vueltas) {
        const TSesion* s = ObtenerSesion(u);
        if (!s) break;
        if (LineaReal(*s) && s->Posicion == casilla && SesionDeEntidad(*s, m.entidades, entidad)) ++total;
        u = s->Siguiente;
        if (u == sesiones[k]) break;
      }
    }
    // Each free-text line whose first character is not zero adds one band.
    if (const TTextoLibre* t = ObtenerTextoLibre(BuscarTextoLibre(d, fila, m.entidades, entidad)))
      for (const auto& linea : t->Textos) total += linea[0] != 0;
    // Three sessions on Monday and one on Tuesday make the row need 3; an empty row still needs 1.
    maximo = std::max(maximo, total);
  }
  return maximo;
}

// The grid row of half-hour row `fila` for the days of one block.
Banda FilaHora(const Maqueta& m, int32_t entidad, int32_t fila, int32_t primerDia, int32_t dias,
               const char* preferencias) {
  const TConfCelda& c = m.celda;
  int lineas = c.NumLineas;
  // With AjustarAlto the row shrinks to the lines it needs but never grows past NumLineas.
  // NumLineas 4 with 2 needed gives 2, so the band is 2 * AltoLinea + 4 high.
  if (c.AjustarAlto) lineas = std::min(lineas, LineasNecesarias(m, entidad, fila, primerDia, dias));
  Banda b;
  b.alto = c.AltoLinea * lineas + 4;
  if (!m.oculta) {
    ElementoInforme& hora =
        b.Texto(2, 2, m.anchoPrimera - 4, m.altoColumna0, " " + LeerCadena(TablaHoras[fila].Texto), m.columna0);
    hora.opaco = true;
    hora.colorFondo = m.fondoRotulos;
  }
  // Rooms write the texts in every row of a session.
  const bool repetir = c.RepetirEnCeldas || m.entidades == Aulas;
  // With whole hours the rows step by two half-hours; primeraFila is the first half-hour row
  // shown, 0 for HoraDesde 1.
  const int paso = MediasHoras ? 1 : 2;
  const int32_t primeraFila = 2 * c.HoraDesde - 2;
  for (int32_t j = 0; j < dias; ++j) {
    const int32_t d = primerDia + j;
    const int32_t base = d * CasillasDia();
    const double x = j * m.anchoColumna + m.anchoPrimera;
    double arriba = 2, alto = b.alto - 2;
    uint8_t lados = TodosLosLados;
    bool textos = true;
    // Without repetition, a cell holding the same sessions as its neighbour row becomes one frame
    // with it.
    if (!repetir) {
      const int32_t s = PrimeraSesion(m.entidades, entidad, base + fila);
      auto misma = [&](int32_t otra) {
        return otra >= 0 && otra < CasillasDia() &&
               MismasSesionesCelda(s, PrimeraSesion(m.entidades, entidad, base + otra), base + fila, base + otra,
                                   m.entidades, entidad) != 0;
      };
      // Same as the next shown row: the frame has no bottom side and reaches the band's bottom, so
      // it meets the next band's frame.
      if (fila + paso < 2 * c.HoraHasta && misma(fila + paso)) {
        lados &= ~LadoAbajo;
        alto = b.alto;
      }
      // Same as the previous row: the frame has no top side and starts 5 above the band to overlap
      // the previous frame. Texts are skipped, so they appear only in a run's first row. A band 30
      // high in the middle of a run gets a frame from -5 to 32.
      if (fila > primeraFila && misma(fila - paso)) {
        lados &= ~LadoArriba;
        arriba = -5;
        alto += 7;
        textos = false;
      }
    }
    // Columns 2 wide or less get no frame but still get their texts.
    if (m.anchoColumna > 2) b.Recuadro(x + 2, arriba, m.anchoColumna - 2, alto, 0xFFFFFF, PINCEL_LIMPIO, lados);
    if (!textos) continue;
    TParteCelda parte;
    parte.Fila = fila;
    // The cell's texts are laid out in the lineas bands this row was given.
    parte.Bandas = lineas;
    parte.TextoLibre = BuscarTextoLibre(d, fila, m.entidades, entidad);
    ComponerLineasParte(c, m.entidades, entidad, d, preferencias, UsoTextos::HorarioImpreso, parte);
    LugarCelda lugar;
    lugar.x = x;
    lugar.anchoColumna = m.anchoColumna;
    lugar.enColor = m.enColor;
    LineasCeldaImpresa(b, c, parte, lugar, 0, m.lista);
  }
  return b;
}

// The header of a timetable: logo, page-header items and the day names of the block.
Banda Cabecera(const Maqueta& m, int32_t entidad, int32_t numero, int32_t primerDia, int32_t dias) {
  const TConfCelda& c = m.celda;
  const TEntidad& e = m.entidades[entidad];
  const double altoDia = m.altoFila0;
  Banda b;
  b.alto = std::floor(c.AltoCabecera + altoDia);
  // The logo goes in a fixed 65 by 73 box at the band's corner.
  if (!m.datos.Logo.empty()) b.Imagen(0, 0, 65, 73, m.datos.Logo);
  TextosCabecera t = TextosCabeceraComunes(m.datos.Vista, m.datos.Centro);
  // Slots 5 to 10 of the shared header texts hold the number in the job's order and the
  // abbreviation, then the name except for groups. Groups show their turno, level, course and
  // group, plus their tutor; teachers add their department.
  t[5] = Traduce("SNum", "N\xBA") + " " + std::to_string(numero);
  t[6] = LeerCadena(e.ABREV);
  if (m.entidades != Grupos) t[7] = LeerCadena(e.NOMBRE);
  if (m.entidades == Grupos) {
    t[8] = LeerCadena(e.TURNO) + " - " + LeerCadena(e.NIVEL) + " - " + LeerCadena(e.CURSO) + " - " + LeerCadena(e.GRUPO);
    // The tutor by name when the abbreviation names a teacher.
    std::string tutor = LeerCadena(e.TUTOR);
    // Only used teacher records are compared; with no match the tutor abbreviation itself prints.
    for (int32_t p = 0; p < NumProfesores && p < MaxProfesores; ++p)
      if (Profesores[p].Numero != NO_USADO && !tutor.empty() && LeerCadena(Profesores[p].ABREV) == tutor) {
        tutor = LeerCadena(Profesores[p].NOMBRE);
        break;
      }
    t[10] = Traduce("STutor", "Tutor:") + " " + tutor;
  }
  if (m.entidades == Profesores)
    t[9] = TraduceSeccion("Datos", "LDeparProf", "Departamento:") + " " + LeerCadena(e.DEPART);
  ColocarCabecera(b, c, true, t, m.medidor, m.limite);
  for (int32_t j = 0; j < dias; ++j) {
    const double ancho = m.anchoColumna - 3;
    // The leading space stays, because the loop stops at one character.
    std::string nombre = " " + LeerCadena(NombresDias[primerDia + j]);
    // Cut to the column as the other texts' font measures it.
    while (nombre.size() > 1 && m.medidor.Ancho(m.textos, nombre) > ancho) nombre.pop_back();
    ElementoInforme& dia =
        b.Texto(j * m.anchoColumna + m.anchoPrimera + 2, c.AltoCabecera + 0.2 * altoDia, ancho, altoDia, nombre, m.fila0);
    dia.opaco = true;
    dia.colorFondo = m.fondoRotulos;
  }
  return b;
}

// The comment box, or the small gap before the subject list.
Banda Comentario(const Maqueta& m, int32_t entidad) {
  Banda b;
  // Without comments the band is only a 4-unit gap, used before the subject list.
  if (!m.celda.Comentarios) {
    b.alto = 4;
    return b;
  }
  b.alto = 6 * m.altoLista + 4;
  // LeerComentario loads the comment into ComentarioActual, which is read right after.
  LeerComentario(m.entidades, entidad);
  std::string texto = ComentarioActual;
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  if (texto.empty()) texto = " ";
  std::vector<std::string> lineas = PartirEnLineas(m.medidor, m.lista, texto, m.limite);
  // Only the first six wrapped lines fit the box, which is six list lines plus 4 high.
  if (lineas.size() > 6) lineas.resize(6);
  std::string unidas;
  for (size_t i = 0; i < lineas.size(); ++i) unidas += (i ? "\n" : "") + lineas[i];
  b.Texto(0, 2, m.limite, 6 * m.altoLista, unidas, m.lista);
  return b;
}

Banda LineaLista(const Maqueta& m, const LineaListaAsignaturas& l) {
  Banda b;
  b.alto = m.altoLista;
  const double w = m.anchoO;
  // Columns are measured in widths of "O": 7, 7, 25 and 30 wide, starting at 0, 7, 14 and 39. Each
  // text is cut to 10, 10, 40 and 40 bytes.
  const struct {
    double x, ancho;
    const std::string& texto;
    size_t largo;
  } columnas[] = {{0, 7 * w, l.Asig, 10}, {7 * w, 7 * w, l.Grupo, 10}, {14 * w, 25 * w, l.Nombre, 40},
                  {39 * w, 30 * w, l.Profesor, 40}};
  for (const auto& c : columnas) {
    // Columns starting past the report column are dropped, and a column that overruns it is
    // clipped. With "O" 6 wide and limite 300, the teacher column at 234 gets 66 instead of 180.
    if (c.x >= m.limite) continue;
    b.Texto(c.x, 2, std::min(c.ancho, m.limite - c.x), m.altoLista, c.texto.substr(0, c.largo), m.lista);
  }
  return b;
}

}  // namespace

std::vector<LineaListaAsignaturas> ListarAsignaturas(const TEntidad* entidades, int32_t entidad) {
  std::vector<LineaListaAsignaturas> lista;
  std::vector<const TSesion*> listadas;
  // Sessions are taken in number order, so the list follows that order and stops at
  // MAX_LINEAS_LISTA lines.
  for (int32_t i = 0; i <= UltimaSesion && static_cast<int>(lista.size()) < MAX_LINEAS_LISTA; ++i) {
    const TSesion* s = ObtenerSesion(i);
    if (!s || s->Linea == NO_USADO || s->Linea < 0 || s->Linea >= NumLineasAsig) continue;
    if (!SesionDeEntidad(*s, entidades, entidad)) continue;
    const int32_t prof = ProfEfectivo(*s), grupo = GrupoEfectivo(*s);
    bool repetida = false;
    // A session is left out when a listed one has the same line. It is also left out when a listed
    // one has the same subject, this session's effective teacher in any of its teacher fields, and
    // its effective group in either group field.
    for (const TSesion* o : listadas) {
      if (o->Linea == s->Linea ||
          (o->Asig == s->Asig && (o->ProfReal == prof || o->ProfElegido == prof || o->Prof == prof) &&
           (o->GrupoReal == grupo || o->Grupo == grupo))) {
        repetida = true;
        break;
      }
    }
    if (repetida) continue;
    listadas.push_back(s);
    LineaListaAsignaturas l;
    if (s->Asig >= 0 && s->Asig < MaxNomAsig) {
      l.Asig = LeerCadena(NomAsigs[s->Asig].ABREV);
      l.Nombre = LeerCadena(NomAsigs[s->Asig].NOMBRE);
    }
    // The group column stays empty on group timetables and the teacher column on teacher
    // timetables.
    if (entidades != Grupos && grupo >= 0 && grupo < MaxGrupos) l.Grupo = LeerCadena(Grupos[grupo].ABREV);
    if (entidades != Profesores && prof >= 0 && prof < MaxProfesores) l.Profesor = LeerCadena(Profesores[prof].NOMBRE);
    lista.push_back(std::move(l));
  }
  return lista;
}

Documento MaquetarHorario(const DatosHorarioImpreso& datos, TConfCelda& celda, const Medidor& medidor) {
  const TTrabajoImpresion& t = datos.Trabajo;
  // There is at least one report column; with several, GeometriaMm gets a spacing of 5 instead of
  // 0.
  const int columnas = std::max(1, static_cast<int>(t.Columnas));
  Maquetador maquetador(
      GeometriaMm(t.Ancho, t.Alto, t.MargenIzq, t.MargenSup, t.MargenDer, t.MargenInf, columnas, columnas > 1 ? 5 : 0));
  Maqueta m{datos, celda, medidor, EntidadesDeVista(datos.Vista)};
  // With no entity table for the view, or a view for which EsVistaUna is false, the document is
  // empty.
  if (!m.entidades || !EsVistaUna(datos.Vista)) return maquetador.Terminar();

  // The clamped hours are written back into the caller's record.
  if (celda.HoraHasta > HorasDia) celda.HoraHasta = HorasDia;
  if (celda.HoraDesde < 1) celda.HoraDesde = 1;
  const TFuentesCelda& fuentes = FuentesCelda(celda);
  // Print fonts: [2] for the comment and list, [1] for hour labels, [0] for day names.
  m.lista = FuenteCelda(fuentes.Impresion[2]);
  m.columna0 = FuenteCelda(fuentes.Impresion[1]);
  m.fila0 = FuenteCelda(fuentes.Impresion[0]);
  m.textos = FuenteCelda(fuentes.Textos);
  m.enColor = celda.EnColor && !celda.Borrador;
  // In black and white the list font's colour is set to 0.
  if (!m.enColor) m.lista.color = 0;
  m.fondoRotulos = celda.Borrador ? 0xFFFFFF : COLOR_PLATA;
  m.altoLista = medidor.Alto(m.lista) + 2;
  m.anchoO = medidor.Ancho(m.lista, "O");
  m.altoColumna0 = medidor.Alto(m.columna0) + 2;
  m.altoFila0 = medidor.Alto(m.fila0) + 2;
  // An AnchoCelda of -4 would give zero width, so 100 is used instead.
  m.anchoColumna = celda.AnchoCelda + 4 == 0 ? 100 : celda.AnchoCelda + 4;
  m.limite = std::floor(maquetador.AnchoColumna());
  m.oculta = celda.OcultarColumnaHoras != 0;
  if (m.oculta) {
    m.anchoPrimera = 5;
  } else {
    double ancho = 10;
    // The hour column is as wide as its widest shown label, at least 10, plus 10.
    for (int32_t r = 2 * celda.HoraDesde - 2; r <= 2 * celda.HoraHasta - 1 && r < FILAS_HORA; r += MediasHoras ? 1 : 2)
      ancho = std::max(ancho, medidor.Ancho(m.columna0, LeerCadena(TablaHoras[r].Texto)));
    m.anchoPrimera = ancho + 10;
  }
  // Days per block: as many as fit the column; at least one, cut at the column's edge.
  m.diasPorBloque = std::max(1, static_cast<int>((m.limite - m.anchoPrimera - 2) / m.anchoColumna));

  int32_t numero = 0;
  bool primero = true;
  for (const std::string& abrev : datos.Filas) {
    // numero counts every row, filtered or not, so each timetable keeps its row's number.
    ++numero;
    // An empty abbreviation, or one starting with '*', matches no entity.
    const int32_t entidad = !abrev.empty() && abrev[0] != '*' ? EntidadDeAbreviatura(m.entidades, abrev) : NO_USADO;
    const bool real = entidad >= 0 && entidad < INDETERMINADO;
    // A teacher's department, with trailing spaces trimmed, takes part in the job's filter.
    std::string departamento = real && m.entidades == Profesores ? LeerCadena(m.entidades[entidad].DEPART) : "";
    while (!departamento.empty() && departamento.back() == ' ') departamento.pop_back();
    if (!PasaFiltros(t, numero, abrev, departamento, m.entidades == Profesores)) continue;
    // A row of the table that the model does not know has no timetable to print.
    if (!real) continue;
    // With one timetable per sheet, each timetable after the first printed starts a new report
    // column, or a new page when there is a single column.
    if (celda.UnoPorHoja && !primero) {
      if (columnas > 1) maquetador.NuevaColumna();
      else maquetador.NuevaPagina();
    }
    primero = false;
    char preferencias[CASILLAS_SEMANA];
    // Preferences are read once per entity and shared by the rows of all its blocks.
    PreferenciasEntidad(m.entidades, entidad, preferencias);
    for (int32_t primerDia = 0; primerDia < NumDias; primerDia += m.diasPorBloque) {
      const int32_t dias = std::min(m.diasPorBloque, NumDias - primerDia);
      std::vector<Banda> bloque;
      bloque.push_back(Cabecera(m, entidad, numero, primerDia, dias));
      for (int32_t r = 2 * celda.HoraDesde - 2; r < 2 * celda.HoraHasta; r += MediasHoras ? 1 : 2)
        bloque.push_back(FilaHora(m, entidad, r, primerDia, dias, preferencias));
      // Only the last block of days gets the comment and subject list. The comment band, or its
      // 4-unit gap, is added whenever either of them is asked for.
      if (primerDia + dias >= NumDias) {
        std::vector<LineaListaAsignaturas> lista;
        if (celda.ListaProfesores) lista = ListarAsignaturas(m.entidades, entidad);
        if (celda.Comentarios || celda.ListaProfesores) bloque.push_back(Comentario(m, entidad));
        for (const LineaListaAsignaturas& l : lista) bloque.push_back(LineaLista(m, l));
      }
      Banda separacion;
      separacion.alto = 17;
      bloque.push_back(separacion);
      // The block ends with a 17-unit gap, and its bands are added together so it stays on one
      // page or column when it fits.
      maquetador.AnadirJuntas(bloque);
    }
  }
  Documento d = maquetador.Terminar();
  d.titulo = TituloHorario(datos.Vista);
  return d;
}
