#pragma once
// What the print selection of a timetable decides, without its window: the paper sizes,
// the page-header item kinds, the numbers typed in its fields, and the print job that
// the printed timetables read (which entities pass the range, list and department).
#include <cstdint>
#include <string>

#include "shell/ConfCelda.h"

// ---- Paper sizes ----
struct TTamPapel {
  char Nombre[41];  // as the paper list shows it
  float Ancho, Alto;  // millimetres; Letter, Legal and Tabloid with the longer side first
};
constexpr int NUM_TAM_PAPEL = 43;
// The 43 sizes and an entry of width 0 that ends the table.
extern const TTamPapel TablaTamPapel[NUM_TAM_PAPEL + 1];
// Width and height of entry `indice` for the orientation (0 portrait, 1 landscape: swapped);
// false, nothing set, for an index outside the table.
bool MedidasPapel(int32_t indice, int32_t orientacion, float& ancho, float& alto);

// ---- Numbers of the fields ----
// The shortest decimal form: 210 -> "210", 12.5 -> "12.5".
std::string NumeroCorto(double valor);
// A whole decimal number, blanks around it allowed, '.' or ',' as decimal point; false for
// anything else (empty text included).
bool LeerDecimal(const std::string& texto, double& valor);
// The leading integer of a text (after blanks, with its sign); 0 when there is none.
int32_t EnteroInicial(const std::string& texto);

// ---- Page-header items ----
// Kinds 1 to 10 in this order: the item's code, the component name of the button that adds
// it (none for the first two), and the button's caption.
struct ClaseCabecera {
  int32_t Tag;
  const char* Codigo;
  const char* Boton;
  const char* Titulo;
};
extern const ClaseCabecera ClasesCabecera[10];
// The kind of a code (compared exactly); 0 for a free slot or an unknown code.
int32_t ClaseDeCodigo(const char* codigo);
// The designer's sample text of an item: as its button adds it, or as a stored layout
// draws it on the tab of view kind `vista` (1 to 6).
std::string TextoClaseAnadida(int32_t clase);
std::string TextoClaseGuardada(int32_t clase, int32_t vista);
// The timetable title: PalabraHorario, " - " (one entity) or " x " (all entities), the
// word of the view's kind.
std::string TituloHorario(int32_t vista);

// ---- The print job ----
constexpr size_t LARGO_LISTA_ABREV = 97;  // characters of the abbreviation list
constexpr size_t LARGO_DEPARTAMENTO = 99;

struct TTrabajoImpresion {
  int32_t SoloActual = 0;  // "Imprimir solo horario actual"
  int32_t Desde = 0, Hasta = 0;
  std::string ListaAbrev;    // "," + list + "," or empty
  std::string Departamento;  // teacher tabs only
  std::string AbrevActual;   // the entity the tab shows
  float Ancho = 210, Alto = 297;  // paper, millimetres
  float Columnas = 1;
  float MargenIzq = 10, MargenSup = 10, MargenDer = 10, MargenInf = 10;
};
// The list field as the job keeps it: trailing blanks removed, wrapped in commas when not
// empty.
std::string ListaDeAbreviaturas(const std::string& campo);

// Whether the entity of a row is printed: a row counted `numero` (from 1, every row of its
// run counted), with that ABREV and department. `soloActual` only where the only-current
// option exists (one timetable per entity); the department only on the teacher tabs.
bool PasaFiltros(const TTrabajoImpresion& trabajo, int32_t numero, const std::string& abrev,
                 const std::string& departamento, bool conDepartamento);
