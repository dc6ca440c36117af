/*
 * Builds tab-separated clipboard text from the timetables, either as one grid per entity
 * (TextoHorariosPortapapeles) or as one table with a row per entity line (TextoTablaPortapapeles).
 * Each cell comes from CeldaPortapapeles as fixed-width element fields ending in a tab. PorEntidad
 * walks the given order and filters the entities by running number, abbreviation list, current
 * entity and department. AcabarLinea relies on every row piece ending in a tab.
 */
#include "solutions/CopiaPortapapeles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"
#include "platform/Cp1252.h"
#include "printing/SelecImprimir.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/ElementosCelda.h"

namespace {

// Width of an element kind in the copy; 0 for the kinds the copy does not write.
int32_t Ancho(int32_t tipo, bool acumulado) {
  // A kind not listed gets width 0 and is left out. The group field widens to 10 on a teacher's
  // accumulated line.
  switch (tipo) {
    case ELEM_PREF: case ELEM_TUR: case ELEM_DG: return 1;
    case ELEM_EDIF: return 2;
    case ELEM_GRU: return acumulado ? 10 : 2;
    case ELEM_DURA: case ELEM_CUR: case ELEM_CON: case ELEM_NAI: return 3;
    case ELEM_AS4: case ELEM_PR4: case ELEM_GR: case ELEM_AU4: return 4;
    case ELEM_HORA: case ELEM_NIV: return 5;
    case ELEM_AS8: return 8;
    case ELEM_AS40: case ELEM_PR40: case ELEM_DEP: case ELEM_AU40: return 40;
    default: return 0;
  }
}

// Lines of the first and of the second half of an hour.
int32_t LineasMitad(const TConfCelda& conf, bool primera) {
  // In half-hour mode the first half takes the larger share, so 5 lines give 3 and 2. Otherwise
  // the second half has none and its loops do nothing.
  const int32_t n = conf.NumLineas;
  if (!MediasHoras) return primera ? n : 0;
  return primera ? n - n / 2 : n / 2;
}

std::string Etiqueta(int32_t fila) { return fila >= 0 && fila < FILAS_HORA ? LeerCadena(TablaHoras[fila].Texto) : ""; }
std::string NombreDia(int32_t d) { return d >= 0 && d < MAX_DIAS ? LeerCadena(NombresDias[d]) : ""; }

// The last character of the text (a tab) becomes the end of the line.
void AcabarLinea(std::string& t) {
  // An empty text is left unchanged.
  if (!t.empty()) t.back() = '\n';
}

bool Pasa(const TOpcionesPortapapeles& o, const std::string& lista, const TEntidad* entidades, int32_t e,
          int32_t numero, const std::string& abrevActual) {
  const std::string abrev = LeerCadena(entidades[e].ABREV);
  // The range applies only when both bounds are positive. `numero` counts the entities in use in
  // order from 1, not their index.
  if (o.Desde > 0 && o.Hasta > 0 && (numero < o.Desde || numero > o.Hasta)) return false;
  // The abbreviation is searched with a comma on each side.
  if (!lista.empty() && lista.find("," + abrev + ",") == std::string::npos) return false;
  if (o.SoloActual && abrev != abrevActual) return false;
  // The department test applies to teachers only and ignores case.
  if (entidades == Profesores && !o.Departamento.empty() &&
      !IgualesSinMayusculas(LeerCadena(entidades[e].DEPART), o.Departamento))
    return false;
  return true;
}

// Calls escribir(e) for each entity of the order that the options let through.
template <typename F>
void PorEntidad(const TEntidad* entidades, const std::vector<int32_t>& orden, int32_t actual,
                const TOpcionesPortapapeles& o, F escribir) {
  // Entries out of range or not in use are skipped without advancing the number.
  const int32_t cuenta = CuentaEntidades(entidades);
  const std::string abrevActual = actual >= 0 && actual < cuenta ? LeerCadena(entidades[actual].ABREV) : "";
  const std::string lista = ListaDeAbreviaturas(o.Abreviaturas);
  int32_t numero = 0;
  for (int32_t e : orden) {
    if (e < 0 || e >= cuenta || entidades[e].Numero == NO_USADO) continue;
    ++numero;
    if (Pasa(o, lista, entidades, e, numero, abrevActual)) escribir(e);
  }
}

}  // namespace

// Reads only the leading digits, so "12ab" gives 12 and "" or "x" gives 0, with no sign. Values
// past INT32_MAX return INT32_MAX.
int32_t NumeroDeTexto(const std::string& texto) {
  int64_t n = 0;
  for (char c : texto) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    if (n > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(n);
}

std::string CeldaPortapapeles(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad, int32_t dia,
                              int32_t fila, int32_t linea) {
  const int32_t casilla = dia * CasillasDia() + fila;
  // Only the ring members standing at this slot give lines, as on the screen: counting every
  // member of the entity would write a session of several hours once per hour in each of
  // its cells.
  const std::vector<int32_t> sesiones = SesionesEnParte(conf, entidades, entidad, casilla, linea + 1);
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  // Only the first layer decides whether the slot holds a session. When it does not, the field is
  // the wanted one of the free text's five lines, or a lone tab.
  const bool haySesion = ocupacion && casilla >= 0 && casilla < CASILLAS_SEMANA && ocupacion[casilla] >= 0;
  if (!haySesion) {
    const TTextoLibre* t = ObtenerTextoLibre(BuscarTextoLibre(dia, fila, entidades, entidad));
    if (t && linea < 5) return LeerCadena(t->Textos[linea]) + "\t";
    return "\t";
  }
  // A line past the sessions found gives an empty field.
  if (static_cast<int32_t>(sesiones.size()) <= linea) return "\t";
  TLineaCelda l;
  l.Entidades = entidades;
  l.Entidad = entidad;
  l.Dia = dia;
  l.Fila = fila;
  l.Linea = linea;
  TTextosLinea textos;
  if (ComponerLineaCelda(conf, l, sesiones[static_cast<size_t>(linea)], UsoTextos::Portapapeles, textos) != LINEA_ESCRITA)
    return "\t";
  const bool acumulado = conf.AcumularGrupos && entidades == Profesores;
  std::string r;
  // Each written element is cut or padded to its width and followed by a blank, so "Mathematics"
  // in a 4-wide kind becomes "Math ". The final blank then turns into the field's tab.
  for (int j = 0; j < NUM_ELEMENTOS_CELDA; ++j) {
    const int32_t ancho = Ancho(TipoElemento(conf.CodigoElemento[j]), acumulado);
    if (!textos[static_cast<size_t>(j)] || ancho == 0) continue;
    std::string e = textos[static_cast<size_t>(j)]->substr(0, static_cast<size_t>(ancho));
    e.resize(static_cast<size_t>(ancho), ' ');
    r += e + " ";
  }
  if (r.empty()) return "\t";
  r.back() = '\t';
  return r;
}

std::string TextoHorariosPortapapeles(const TConfCelda& conf, const TEntidad* entidades,
                                      const std::vector<int32_t>& orden, int32_t actual,
                                      const TOpcionesPortapapeles& o) {
  std::string t;
  const std::string tabs(static_cast<size_t>(NumDias), '\t');
  PorEntidad(entidades, orden, actual, o, [&](int32_t e) {
    if (o.Marcas) {
      t += "VINICIO" + tabs;
      AcabarLinea(t);
    }
    if (o.Identificador) {
      t += LeerCadena(entidades[e].ABREV) + tabs;
      AcabarLinea(t);
    }
    if (o.Dias) {
      t += "\t";
      for (int32_t d = 0; d < NumDias; ++d) t += NombreDia(d) + "\t";
      AcabarLinea(t);
    }
    // Hours are counted from 1, so hour h starts at row (h - 1) * 2. The hour label goes on the
    // first line of each half, and each line holds one field per day.
    for (int32_t h = conf.HoraDesde; h <= conf.HoraHasta && h <= HorasDia; ++h) {
      const int32_t fila = (h - 1) * 2;
      for (int mitad = 0; mitad < 2; ++mitad)
        for (int32_t l = 0; l < LineasMitad(conf, mitad == 0); ++l) {
          if (o.Horas) t += (l == 0 ? Etiqueta(fila) : "") + "\t";
          for (int32_t d = 0; d < NumDias; ++d) t += CeldaPortapapeles(conf, entidades, e, d, fila + mitad, l);
          AcabarLinea(t);
        }
    }
    if (o.Marcas) {
      t += "VFIN" + tabs;
      AcabarLinea(t);
    }
  });
  // A closing row of tabs ends the text.
  t += tabs;
  AcabarLinea(t);
  return t;
}

std::string TextoTablaPortapapeles(const TConfCelda& conf, const TEntidad* entidades,
                                   const std::vector<int32_t>& orden, int32_t actual,
                                   const TOpcionesPortapapeles& o) {
  std::string t;
  // Each day heads one column per hour shown, so HoraDesde 1 and HoraHasta 6 put 6 tabs after each
  // day name.
  const int32_t desde = conf.HoraDesde, hasta = std::min<int32_t>(conf.HoraHasta, HorasDia);
  if (o.Dias) {
    t += "\t";
    const std::string columnas(static_cast<size_t>(std::max(0, hasta - desde + 1)), '\t');
    for (int32_t d = 0; d < NumDias; ++d) t += NombreDia(d) + columnas;
    AcabarLinea(t);
  }
  if (o.Horas) {
    t += "\t";
    for (int32_t d = 0; d < NumDias; ++d)
      for (int32_t h = desde; h <= hasta; ++h) t += Etiqueta((h - 1) * 2) + "\t";
    AcabarLinea(t);
  }
  PorEntidad(entidades, orden, actual, o, [&](int32_t e) {
    // Teachers are named by NOMBRE, others by abbreviation, in front of the entity's first row
    // only. Each row then starts with a tab and ends with a line feed after the last field's tab.
    t += entidades == Profesores ? LeerCadena(entidades[e].NOMBRE) : LeerCadena(entidades[e].ABREV);
    for (int mitad = 0; mitad < 2; ++mitad)
      for (int32_t l = 0; l < LineasMitad(conf, mitad == 0); ++l) {
        t += "\t";
        for (int32_t d = 0; d < NumDias; ++d)
          for (int32_t h = desde; h <= hasta; ++h) t += CeldaPortapapeles(conf, entidades, e, d, (h - 1) * 2 + mitad, l);
        t += "\n";
      }
  });
  return t;
}
