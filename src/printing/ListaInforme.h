#pragma once
// What the list reports share: the paper chosen in the paper dialog, one page header (the
// logo, the title in bold, the school's name under it, the printing date and time and
// "Vantorel Z14", a line under the band), and the layout of rows under column titles,
// in groups that may each have a heading band of their own (a connection, a teacher).
//
// Columns are measured in widths of the letter "O" of the grid font. Nothing is printed off
// the paper: a list wider than the page has its widest columns narrowed (their texts wrap),
// or, where its columns must keep their width, is cut into slices across the page, each
// printed whole on pages of its own with the leading columns repeated. The column titles
// come back at the top of every page.
#include <functional>
#include <string>
#include <vector>

#include "printing/MotorInforme.h"

// The paper dialog's choice: A4 or A3, portrait or landscape; margins of 10 mm.
struct PapelLista {
  bool A3 = false;
  bool Apaisado = false;
};
GeometriaPagina GeometriaLista(const PapelLista& papel);

// The band above the column titles; positions in report pixels from the band's left.
struct CabeceraLista {
  std::string Titulo, Centro, Fecha;  // Fecha: the printing date and time as the platform writes them
  std::string Logo;                   // picture file; empty: no logo
  double Alto = 84;
  double AnchoLogo = 65, AltoLogo = 71;
  double XTitulo = 79, YTitulo = 3, XCentro = 80, YCentro = 29, XFecha = 378, XPrograma = 493;
  DatosFuente Fuente{"Arial", 8, 0, 0};  // of the title (in bold), the school, the date and the program

  // A report's own places for them.
  void Situar(double alto, double anchoLogo, double altoLogo, double xTitulo, double xCentro, double xFecha,
              double xPrograma) {
    Alto = alto;
    AnchoLogo = anchoLogo;
    AltoLogo = altoLogo;
    XTitulo = xTitulo;
    XCentro = xCentro;
    XFecha = xFecha;
    XPrograma = xPrograma;
  }
};

// The page header: the band above, the band `debajo` (the column titles, or nothing) along
// its bottom and a line under the whole, `ancho` wide.
Banda BandaCabeceraLista(const CabeceraLista& cabecera, const Banda& debajo, double ancho, const Medidor& medidor);

// One band under another.
Banda Apilar(const Banda& arriba, const Banda& abajo);

// The width the lists give one character: that of "O" in the font, less 2.
double AnchoCaracter(const Medidor& medidor, const DatosFuente& fuente);

// Narrows the widest columns, all to one width, until the columns and their gaps fit.
void AjustarAnchos(std::vector<ColumnaLista>& columnas, double disponible, double separacion);

struct GrupoLista {
  Banda Cabecera;  // before its rows, and again over them on a further page; height 0: none
  std::vector<std::vector<std::string>> Filas;
};

struct ListaInforme {
  CabeceraLista Cabecera;
  PapelLista Papel;
  EstiloLista Estilo;  // fonts of rows and titles, left of the first column, gap between columns
  std::vector<ColumnaLista> Columnas;
  double AltoFila = 20;       // a row is at least this high
  bool LineaBajoFila = false;
  bool TitulosEnGrupos = false;  // the titles under each group's heading, not in the page header
  bool PaginaPorGrupo = false;
  // Each column is first made wide enough for the longest word of its title.
  bool EnsancharATitulos = true;
  // Wider than the page: false, the widest columns narrow; true, slices of whole blocks,
  // columns 0 to Fijas - 1 repeated on each (Bloques: per column its block; empty, each its own).
  bool Trocear = false;
  int Fijas = 0;
  std::vector<int> Bloques;
  // A band of titles of its own for the columns of a slice; empty: BandaTitulosLista.
  std::function<Banda(const std::vector<ColumnaLista>& columnas)> Titulos;
  std::vector<GrupoLista> Grupos;
};

// What every list is printed with: the school's name, the printing date and time, the
// logo, the paper and the report's base font (the grid font).
struct ImpresionLista {
  std::string Centro, Fecha, Logo;
  PapelLista Papel;
  DatosFuente Base;
};
// A list with that title and the header, paper and fonts of the print.
ListaInforme NuevaLista(const ImpresionLista& impresion, std::string titulo);

// Columns designed at fixed places: each title with the x of its column (from the band's
// left), each column as far as the next one, the last `anchoUltima` wide; the list's gap
// between columns is kept within them.
struct ColumnaSituada {
  std::string titulo;
  double x;
};
void SituarColumnas(ListaInforme& lista, const std::vector<ColumnaSituada>& columnas, double anchoUltima);

// The report; no page when there is neither a row nor a group heading.
Documento MaquetarLista(const ListaInforme& lista, const Medidor& medidor);

// A display title with every "~" taken out and the parts joined.
std::string SinTildes(std::string titulo);
// A number as a list shows it: without the zeros of its decimals ("12.50" 12.5, "3.00" 3);
// any other text as it is.
std::string NumeroSencillo(const std::string& texto);
