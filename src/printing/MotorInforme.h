#pragma once
// The report engine: reports are laid out as bands (a page header, detail and sub-detail
// bands, a page footer) that flow down the columns of the page, each band a handful of
// labels and frames placed at run time. The result is a document of pages of plain drawing
// items, which the windows paint on a printer, a PDF or images and which exports to HTML
// and plain text, so that the preview, the print and every export come from one run.
//
// Units: report pixels, 96 to the inch (the pixels of the layout records and of the
// page-header designer). Texts are Windows-1252 bytes, like every text of the model.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialogos.h"

constexpr double PIXELES_POR_PULGADA = 96.0;
inline double MmAPixeles(double mm) { return mm * PIXELES_POR_PULGADA / 25.4; }

// Text widths and heights in one font: the windows measure with the real fonts; headless
// code and tests may use MedidorFijo.
class Medidor {
 public:
  virtual ~Medidor() = default;
  virtual double Ancho(const DatosFuente& fuente, std::string_view texto) const = 0;
  // The height of one line of text (ascent and descent).
  virtual double Alto(const DatosFuente& fuente) const = 0;
};

// Every character 0.6 of the font's size in pixels, a line 1.2 of it: a stand-in that
// needs no fonts.
class MedidorFijo : public Medidor {
 public:
  double Ancho(const DatosFuente& fuente, std::string_view texto) const override;
  double Alto(const DatosFuente& fuente) const override;
};

// Font size in report pixels.
inline double PixelesFuente(const DatosFuente& f) { return f.tamano * PIXELES_POR_PULGADA / 72.0; }

enum class TipoElemento : uint8_t { Texto, Recuadro, Imagen };
enum class Alineacion : uint8_t { Izquierda, Centro, Derecha };
enum class EstiloPluma : uint8_t { Continua, Punteada, Ninguna };
enum LadoMarco : uint8_t { LadoArriba = 1, LadoAbajo = 2, LadoIzquierda = 4, LadoDerecha = 8, TodosLosLados = 15 };
// Brush styles as the subject and connection colours store them: 0 solid, 1 clear,
// 2 horizontal, 3 vertical, 4 diagonal, 5 reverse diagonal, 6 cross, 7 diagonal cross.
constexpr int32_t PINCEL_SOLIDO = 0;
constexpr int32_t PINCEL_LIMPIO = 1;

constexpr uint32_t COLOR_PLATA = 0xC0C0C0;  // RGB 192, 192, 192

// One drawing item, in its band's coordinates until the band is placed, then in the page's.
// Texto: the text written from the box's top-left corner, one line per '\n' (the layout
// wraps, the painter never does), clipped to the box; filled first when opaque. Recuadro: the box filled with the brush. Imagen: the picture file stretched
// over the box (nothing when it cannot be read). Any item draws the frame sides it names.
struct ElementoInforme {
  TipoElemento tipo = TipoElemento::Texto;
  double x = 0, y = 0, ancho = 0, alto = 0;
  std::string texto;  // Imagen: the file's path
  DatosFuente fuente;  // its colour is the text's
  Alineacion alineacion = Alineacion::Izquierda;
  bool opaco = false;    // Texto: the box filled with colorFondo
  uint32_t colorFondo = 0xFFFFFF;  // 0x00BBGGRR, white
  int32_t estiloPincel = PINCEL_LIMPIO;  // Recuadro
  uint8_t lados = 0;
  EstiloPluma pluma = EstiloPluma::Continua;
  bool numeroPagina = false;  // the page number is appended to the text where the band lands
};

struct Banda {
  double alto = 0;
  std::vector<ElementoInforme> elementos;

  ElementoInforme& Texto(double x, double y, double ancho, double alto, std::string texto, const DatosFuente& fuente);
  ElementoInforme& Recuadro(double x, double y, double ancho, double alto, uint32_t color, int32_t estiloPincel,
                            uint8_t lados);
  ElementoInforme& Imagen(double x, double y, double ancho, double alto, std::string ruta);
};

struct PaginaInforme {
  std::vector<ElementoInforme> elementos;
};

struct Documento {
  std::string titulo;
  double ancho = 0, alto = 0;  // the paper
  std::vector<PaginaInforme> paginas;
};

struct GeometriaPagina {
  double ancho = 0, alto = 0;  // paper
  double margenIzq = 0, margenSup = 0, margenDer = 0, margenInf = 0;
  int columnas = 1;  // report columns side by side
  double espacioColumnas = 0;
};
// A page from millimetres.
GeometriaPagina GeometriaMm(double ancho, double alto, double izq, double sup, double der, double inf,
                            int columnas = 1, double espacioColumnas = 0);

// Lays bands out down the columns of the pages. A page exists from the first band placed on
// it; its header and footer are asked for then, with the page number (from 1).
class Maquetador {
 public:
  explicit Maquetador(const GeometriaPagina& geometria);

  std::function<Banda(int pagina)> CabeceraPagina;  // across the page, at its top margin
  std::function<Banda(int pagina)> PiePagina;       // across the page, above its bottom margin

  // The width of one report column.
  double AnchoColumna() const;
  // The height a band may take in an empty column (after the header and footer).
  double AltoColumna() const;
  // Height left in the current column (a whole column when no page is started).
  double Disponible() const;
  bool ColumnaVacia() const { return !pagina_ || usado_ == 0; }
  int PaginaActual() const { return static_cast<int>(documento_.paginas.size()); }

  // Places a band at the next free place: in the next column or page when it does not fit
  // the current one. A band taller than a whole column is placed at the top of a fresh one
  // and runs into the bottom margin.
  void Anadir(const Banda& banda);
  // Places bands together: they move on as a whole to the next column when they do not fit
  // the current one but would fit an empty one; else they flow one by one.
  void AnadirJuntas(const std::vector<Banda>& bandas);
  // The next band goes to the top of the next column (the next page after the last column),
  // unless the current column is still empty.
  void NuevaColumna();
  // The next band goes to a new page, unless the current page is still empty.
  void NuevaPagina();

  Documento Terminar();

 private:
  void EmpezarPagina();
  void Colocar(const Banda& banda);

  GeometriaPagina g_;
  Documento documento_;
  bool pagina_ = false;       // a page is started
  int columna_ = 0;
  double usado_ = 0;          // height used in the current column
  double altoCabecera_ = 0;   // of the current page
  double altoPie_ = 0;
};

// Splits a text into the lines it takes in a box of that width: at line feeds, then between
// words; a word wider than the box is cut between characters, after a sign (". ~ / - , )")
// where one falls within the part that fits. An empty text is one empty line.
std::vector<std::string> PartirEnLineas(const Medidor& medidor, const DatosFuente& fuente, const std::string& texto,
                                        double ancho);
// The longest start of the text that fits the width (at least one character of a non-empty text).
std::string RecortarAAncho(const Medidor& medidor, const DatosFuente& fuente, const std::string& texto, double ancho);

// Lists: columns with a title and a width; each row as high as its most wrapped cell. The
// titles band goes into the page header so that every page repeats it.
struct ColumnaLista {
  std::string titulo;
  double ancho = 0;
  Alineacion alineacion = Alineacion::Izquierda;
  bool ajustar = true;  // word wrap; otherwise the text is cut at the column's edge
  std::optional<DatosFuente> fuente{};  // of its cells, when not the list's
};
struct EstiloLista {
  DatosFuente fuente;         // rows
  DatosFuente fuenteTitulos;  // titles
  double x = 0;               // left of the first column in the band
  double separacion = 4;      // blank between columns
  bool lineaBajoTitulos = true;
  // Titles wrap like the cells (the band as high as the tallest, each title at its bottom),
  // and a title runs on over the columns after it whose titles are empty; otherwise each
  // title is cut at its column's edge.
  bool ajustarTitulos = false;
};
Banda BandaTitulosLista(const Medidor& medidor, const std::vector<ColumnaLista>& columnas, const EstiloLista& estilo);
Banda BandaFilaLista(const Medidor& medidor, const std::vector<ColumnaLista>& columnas, const EstiloLista& estilo,
                     const std::vector<std::string>& celdas);
