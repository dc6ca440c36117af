/*
 * Prints a table crossing two of teachers, groups and subjects, with one kind on the rows and
 * another on the columns. Each cell shows the assignment line's field of the third kind.
 * MaquetarCuadroPGA sizes every column to its widest abbreviation and cuts the list into slices
 * across pages, with the row-name column repeated on each.
 */
#include "printing/Listasc.h"

#include <algorithm>
#include <cmath>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"

std::function<bool(CuadroPGA&)> CuadroPGADatos;

namespace {

// The abbreviation of record i of a kind.
std::string Abreviatura(char tipo, int32_t i) {
  // A negative index, an index past the kind's maximum or an unknown kind all give "".
  if (i < 0) return "";
  if (tipo == 'P' && i < MaxProfesores) return LeerCadena(Profesores[i].ABREV);
  if (tipo == 'G' && i < MaxGrupos) return LeerCadena(Grupos[i].ABREV);
  if (tipo == 'A' && i < MaxNomAsig) return LeerCadena(NomAsigs[i].ABREV);
  return "";
}

}  // namespace

// Any pair not listed, such as the same kind on both axes, gives "".
std::string TituloCuadroPGA(char filas, char columnas) {
  struct Titulo {
    char filas, columnas;
    const char *clave, *defecto;
  };
  static const Titulo titulos[] = {
      {'P', 'G', "SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo"},
      {'P', 'A', "SGrupProfAsig", "Cuadro de grupos por profesor y asignatura"},
      {'G', 'P', "SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor"},
      {'G', 'A', "SProfGrupAsig", "Cuadro de profesores por grupo y asignatura"},
      {'A', 'P', "SGrupAsigProf", "Cuadro de grupos por asignatura y profesor"},
      {'A', 'G', "SProfAsigGrup", "Cuadro de profesores por asignatura y grupo"},
  };
  for (const Titulo& t : titulos)
    if (t.filas == filas && t.columnas == columnas) return Traduce(t.clave, t.defecto);
  return "";
}

Documento MaquetarCuadroPGA(const CuadroPGA& cuadro, const ImpresionLista& impresion, const Medidor& medidor) {
  ListaInforme lista = NuevaLista(impresion, TituloCuadroPGA(cuadro.Filas, cuadro.Columnas));
  lista.Cabecera.Situar(78, 64, 72, 76, 77, 415, 550);
  // No left margin and no gaps; the 3 pixels added to each measured width keep texts apart.
  lista.Estilo.x = 0;
  lista.Estilo.separacion = 0;
  lista.LineaBajoFila = true;
  lista.Trocear = true;
  lista.Fijas = 1;
  const double w = AnchoCaracter(medidor, impresion.Base);
  const DatosFuente& f = impresion.Base;
  // The cell shows the line's field of the kind on neither axis.
  auto textoLinea = [&](int32_t linea) -> std::string {
    // NO_USADO marks a cell without a line.
    const TLineaAsig* l = linea == NO_USADO ? nullptr : ObtenerLinea(linea);
    if (!l) return "";
    // The kind on neither axis decides: rows of groups and columns of subjects show the teacher.
    if (cuadro.Filas != 'P' && cuadro.Columnas != 'P') return LeerCadena(l->PROF);
    if (cuadro.Filas != 'G' && cuadro.Columnas != 'G') return LeerCadena(l->GRUP);
    return LeerCadena(l->ASIG);
  };
  const size_t columnas = cuadro.OrdenColumnas.size();
  GrupoLista& g = lista.Grupos.emplace_back();
  // Minimum widths: 4 characters for data columns, 5 for the row column.
  std::vector<double> anchos(columnas + 1, std::floor(4 * w));
  anchos[0] = std::floor(5 * w);
  for (size_t c = 0; c < columnas; ++c)
    anchos[c + 1] = std::max(anchos[c + 1], std::ceil(medidor.Ancho(f, Abreviatura(cuadro.Columnas, cuadro.OrdenColumnas[c]))) + 3);
  for (size_t r = 0; r < cuadro.OrdenFilas.size(); ++r) {
    std::vector<std::string>& fila = g.Filas.emplace_back();
    fila.push_back(Abreviatura(cuadro.Filas, cuadro.OrdenFilas[r]));
    anchos[0] = std::max(anchos[0], std::ceil(medidor.Ancho(f, fila[0])) + 3);
    for (size_t c = 0; c < columnas; ++c) {
      // Celda counts rows and columns from 1; without Celda every cell is empty.
      fila.push_back(cuadro.Celda ? textoLinea(cuadro.Celda(static_cast<int>(r) + 1, static_cast<int>(c) + 1)) : "");
      // Every abbreviation whole: the column as wide as its widest.
      anchos[c + 1] = std::max(anchos[c + 1], std::ceil(medidor.Ancho(f, fila.back())) + 3);
    }
  }
  // The row column has no title.
  lista.Columnas.push_back({"", anchos[0], Alineacion::Izquierda, false});
  for (size_t c = 0; c < columnas; ++c)
    lista.Columnas.push_back({Abreviatura(cuadro.Columnas, cuadro.OrdenColumnas[c]), anchos[c + 1], Alineacion::Izquierda, false});
  return MaquetarLista(lista, medidor);
}
