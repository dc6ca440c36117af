/*
 * Builds the teacher information and the availability lists from a solution report table.
 * InformeProfesores maps a page name to its report kind, translated title and table.
 * MaquetarListaEntidades makes a column of each field. In the availability lists, the day-hour
 * fields become narrow fixed columns, blocked per day. Those lists are cut into slices with the
 * first three columns repeated, under a title band that puts the day's name over its first hour.
 * Rows are copied as visible texts into one group and laid out by MaquetarLista.
 */
#include "printing/ListasE.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "solutions/RotulosInformes.h"
#include "solutions/TablasInformes.h"

namespace {

// Day letters in week order; a letter's offset in the array is the day number from 0.
const char kLetrasDias[] = "LMXJVSD";

// The day (from 0) and hour (from 1) of an availability field ("X12": 2 and 12); false for
// another field.
bool DiaHora(const std::string& campo, int& dia, int& hora) {
  // strchr also matches the terminating nul, which is why the nul result is rejected next.
  const char* letra = campo.empty() ? nullptr : std::strchr(kLetrasDias, campo[0]);
  if (!letra || *letra == 0 || campo.size() < 2 || campo.size() > 3) return false;
  // Everything after the letter must be a digit; with the size limit that means one or two digits.
  if (campo.find_first_not_of("0123456789", 1) != std::string::npos) return false;
  dia = static_cast<int>(letra - kLetrasDias);
  // Cannot throw: the substring is one or two digits.
  hora = std::stoi(campo.substr(1));
  // Hours outside 1 to 20 are not availability fields.
  return hora >= 1 && hora <= 20;
}

// The component name of the kind's report table, which names its titles and widths.
const char* NombreTabla(InformeEntidades informe) {
  switch (informe) {
    case InformeEntidades::InfoProf: return "TablaInfoProf";
    case InformeEntidades::ProfDisp: return "TablaProfDisp";
    // Covers the room availability report.
    default: return "TablaAulasDisp";
  }
}

}  // namespace

bool InformeProfesores(const std::string& pagina, InformeEntidades& informe, std::string& titulo, Tabla*& tabla) {
  struct Pagina {
    const char *pagina, *clave, *defecto, *palabra;
    InformeEntidades informe;
  };
  static const Pagina paginas[] = {
      {"TabInfHorProf", "SInfoProf", "Informe de horarios de profesores", "infoprof", InformeEntidades::InfoProf},
      {"TabProfDisp", "SProfDisp", "Disponibilidad de horas de profesores", "profdisp", InformeEntidades::ProfDisp},
      {"TabAulasDisp", "SAulasDisp", "Disponibilidad de horas de aulas", "aulasdisp", InformeEntidades::AulasDisp},
  };
  // A page name not in the table leaves informe, titulo and tabla untouched and returns false.
  for (const Pagina& p : paginas)
    if (pagina == p.pagina) {
      informe = p.informe;
      titulo = Traduce(p.clave, p.defecto);
      tabla = TablaDeInforme(p.palabra);
      return true;
    }
  return false;
}

Documento MaquetarListaEntidades(InformeEntidades informe, const std::string& titulo, Tabla& datos,
                                 const ImpresionLista& impresion, const TituloPantalla& tituloCampo,
                                 const Medidor& medidor) {
  // Both availability kinds share the compact grid; only InfoProf is a plain list.
  const bool disponibilidad = informe != InformeEntidades::InfoProf;
  ListaInforme lista = NuevaLista(impresion, titulo);
  lista.Cabecera.Situar(84, 63, 72, 77, 78, 377, 492);
  const double w = AnchoCaracter(medidor, impresion.Base);
  // Availability rows and titles use Arial 8 instead of the base font.
  if (disponibilidad) lista.Estilo.fuente = lista.Estilo.fuenteTitulos = DatosFuente{"Arial", 8, 0, 0};
  lista.Estilo.x = 5;
  // The hour columns 8 apart: 5 for the mark, 3 between.
  lista.Estilo.separacion = 3;
  lista.LineaBajoFila = disponibilidad;

  const DatosFuente hora{"Arial", 6, 0, 0};
  const std::string nombreTabla = NombreTabla(informe);
  const std::vector<ColumnaInforme> rejilla = ColumnasInforme(RejillaDeTabla(nombreTabla));
  std::vector<std::string> campos;
  std::vector<bool> reales;
  const std::vector<DefCampo>& defs = datos.Campos();
  for (size_t i = 0; i < defs.size(); ++i) {
    const std::string& campo = defs[i].nombre;
    std::string rotulo = tituloCampo ? tituloCampo(campo) : "";
    if (rotulo.empty()) rotulo = TituloCampoInforme(nombreTabla, campo);
    ColumnaLista c;
    int dia = 0, h = 0;
    // The first three fields are never taken as hours, even when their names look like one.
    if (disponibilidad && i >= 3 && DiaHora(campo, dia, h)) {
      // Hours past the day's count or days past the week's are skipped whole: no column, no field,
      // no block.
      if (h > HorasDia || dia >= NumDias) continue;
      c.titulo = rotulo;
      // Fixed 5 pixels, plus the 3-pixel gap, for an 8-pixel step; never narrowed when the list is
      // too wide.
      c.ancho = 8 - lista.Estilo.separacion;
      c.ajustar = false;
      c.fuente = hora;
      // Each day's hours form block 1 + day, so a slice never splits a day.
      lista.Bloques.push_back(1 + dia);
    } else {
      // 2 characters when the report grid does not list the field.
      int caracteres = 2;
      for (const ColumnaInforme& r : rejilla)
        if (r.Campo == campo) caracteres = r.Ancho;
      // From the fourth field on, the grid's width is ignored: 10 characters in availability
      // lists, 8 in InfoProf.
      if (i >= 3) caracteres = disponibilidad ? 10 : 8;
      caracteres = std::min(caracteres, 20);
      c.titulo = campo == "NOMPROF" || campo == "NOMAULA" ? Traduce("SNombre", "Nombre")
                 : disponibilidad                         ? rotulo
                                                          : SinTildes(rotulo);
      c.ancho = std::floor(caracteres * w) - lista.Estilo.separacion;
      if (informe == InformeEntidades::InfoProf && i >= 3) c.alineacion = Alineacion::Derecha;
      // Block 0 for every column that is not an hour.
      lista.Bloques.push_back(0);
    }
    campos.push_back(campo);
    reales.push_back(defs[i].tipo == TipoCampo::Real);
    lista.Columnas.push_back(c);
  }
  if (disponibilidad) {
    // The first three columns on every slice; the days whole, as many as fit across.
    lista.Trocear = true;
    lista.Fijas = 3;
    const DatosFuente diminuta{"Arial", 4, 0, 0};
    lista.EnsancharATitulos = false;  // the titles are the days' hours, not words
    // The lambda holds medidor by reference, so it may run only while medidor lives, as it does in
    // MaquetarLista below. estilo is copied here, after its fonts and gap are set.
    lista.Titulos = [&medidor, estilo = lista.Estilo, diminuta](const std::vector<ColumnaLista>& columnas) {
      const double h = medidor.Alto(estilo.fuenteTitulos), h2 = medidor.Alto(diminuta);
      Banda b;
      // Tall enough for one title line or two lines of the tiny font, plus 4 pixels.
      b.alto = std::max(h, 2 * h2) + 4;
      double x = estilo.x;
      for (size_t i = 0; i < columnas.size(); ++i) {
        const ColumnaLista& c = columnas[i];
        // A "~" in an hour title separates its parts; the up to two characters after it are the
        // hour.
        const size_t tilde = c.titulo.find('~');
        // The repeated leading columns, and any title without "~", print as one line clipped to
        // the column.
        if (i < 3 || tilde == std::string::npos) {
          b.Texto(x, b.alto - h - 2, c.ancho, h, RecortarAAncho(medidor, estilo.fuenteTitulos, c.titulo, c.ancho),
                  estilo.fuenteTitulos);
        } else {
          const std::string numero = c.titulo.substr(tilde + 1, 2);
          // The first hour of a day carries the day's name; other hours print only their number.
          if (numero == "1") {
            // The day's name over its hours, as wide as they are.
            const char* letra = std::strchr(kLetrasDias, c.titulo[0]);
            // Unknown leading letters fall back to the first day's name.
            const int dia = letra ? static_cast<int>(letra - kLetrasDias) : 0;
            double tramo = c.ancho;
            // The span runs over the following columns that share the title's first letter: six
            // hours of 5 pixels with 3-pixel gaps give 5 + 5 × 8 = 45.
            for (size_t j = i + 1; j < columnas.size() && columnas[j].titulo[0] == c.titulo[0]; ++j)
              tramo += estilo.separacion + columnas[j].ancho;
            // Capped at 100 pixels.
            tramo = std::min(tramo, 100.0);
            const std::string nombre = RecortarAAncho(medidor, diminuta, LeerCadena(NombresDias[dia]), tramo);
            b.Texto(x, b.alto - 2 * h2 - 2, tramo, 2 * h2, nombre + "\n" + numero, diminuta);
          } else {
            b.Texto(x, b.alto - h2 - 2, 10, h2, numero, diminuta);
          }
        }
        x += c.ancho + estilo.separacion;
      }
      // A box drawn only on its lower side, from the first column's left to the end of the last
      // column: the rule under the titles.
      b.Recuadro(estilo.x, b.alto - 2, x - estilo.x, 1, 0xFFFFFF, PINCEL_LIMPIO, LadoAbajo);
      return b;
    };
  }
  GrupoLista& g = lista.Grupos.emplace_back();
  const int filas = datos.NumeroRegistros();
  for (int f = 0; f < filas; ++f) {
    std::vector<std::string>& celdas = g.Filas.emplace_back();
    for (size_t k = 0; k < campos.size(); ++k) {
      std::string texto = datos.TextoVisible(f, campos[k]);
      // Real numbers lose their trailing decimal zeros.
      celdas.push_back(reales[k] ? NumeroSencillo(texto) : texto);
    }
  }
  return MaquetarLista(lista, medidor);
}
