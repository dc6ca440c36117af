#pragma once
// A data set file parsed but not yet applied: the reader fills this from the file's bytes
// and checks everything it can before the model is touched, so a refused file leaves the
// open data set as it was. Shared by the readers of the current and the older layouts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Modelo.h"

// The 30 values of the header, in file order.
enum ValorCabecera {
  CAB_DIAS, CAB_HORAS, CAB_NOM_ASIG, CAB_GRUPOS, CAB_PROFESORES, CAB_AULAS, CAB_LINEAS, CAB_LINEAS_PROF,
  CAB_ULTIMA_SESION, CAB_TEXTOS, CAB_CORTE1, CAB_CORTE2, CAB_CORTE3, CAB_CORTE4, CAB_CORTE5, CAB_CORTE6,
  CAB_MAX_HORAS, CAB_MIN_HORAS, CAB_MEDIAS, CAB_MITAD_HORA, CAB_VISTA_PRGRAS, CAB_PROF_INDET, CAB_AULA_INDET,
  CAB_CONEX_FLEX, CAB_MACROS, CAB_NO_NUEVOS, CAB_LINEAS_DEPART, CAB_AULAS_ALTER, CAB_CERO1, CAB_CERO2,
  NUM_VALORES_CABECERA
};

// Truncado: the file ends before its header says; what it holds was read (ImagenDatos::corte).
enum class ResultadoLectura { Correcto, Incompatible, NoCabe, Truncado };

// The kinds of record of a data set file, in the order they are stored.
enum BloqueArchivo {
  BLOQUE_NOM_ASIG, BLOQUE_GRUPOS, BLOQUE_PROFESORES, BLOQUE_AULAS, BLOQUE_LINEAS, BLOQUE_LINEAS_PROF,
  BLOQUE_LINEAS_DEPART, BLOQUE_CONEXIONES, BLOQUE_MATRICES, BLOQUE_COMENTARIO_DATOS, BLOQUE_SESIONES,
  BLOQUE_COMENTARIO_SOLUCION, BLOQUE_TEXTOS, BLOQUE_COMENTARIOS, BLOQUE_COLORES_CONEXIONES
};

// Where a file shorter than its header announces ends: the block, the records of it read
// whole and those announced. Every record after them keeps the cleared model's values.
struct CorteArchivo {
  int bloque = -1;  // -1: the file is whole
  int32_t leidos = 0, anunciados = 0;
};

struct ImagenDatos {
  std::string marca;  // the first word of the file
  char version = 0;   // its ninth character
  int32_t cab[NUM_VALORES_CABECERA] = {};

  std::vector<TNomAsig> nomAsigs;
  std::vector<TEntidad> grupos, profesores, aulas;
  std::vector<TLineaAsig> lineas;
  std::vector<TLineaAsigProf> lineasProf;
  std::vector<TLineaAsigDepart> lineasDepart;
  bool hayDepart = false;  // the file has department lines (otherwise none are kept)

  // Files of the letters '2' to 'G': the line indices and the Pr/Gr/As lines are found by
  // abbreviation once the names are in the model.
  bool antiguo = false;
  std::vector<std::array<uint8_t, 85>> lineasProfAntiguas;

  std::vector<TConexion> conexiones;                 // MAX_CONEXIONES entries
  std::vector<std::vector<TCeldaDistrib>> matrices;  // stored runs: (Filas + 1) x (Columnas + 1)
  // The whole cells of the matrix a file cut short ends in: judged with the rest, never installed.
  std::vector<TCeldaDistrib> celdasCortadas;

  std::vector<char> comentarioDatos;     // TAM_COMENTARIO_DATOS bytes, or empty
  std::vector<char> comentarioSolucion;  // likewise
  std::vector<TSesion> sesiones;         // UltimaSesion + 1 records (none in old files)
  std::vector<TTextoLibre> textos;
  std::vector<std::array<char, 15>> abrevTextos;  // letter 'H': teacher, group, room abbreviations
  std::vector<TComentarioIndividual> comentarios;
  bool hayComentarios = false;  // block 14 present
  CorteArchivo corte;
};

// A bounded cursor over the file's bytes: every take is checked against the end.
class FuenteBytes {
 public:
  FuenteBytes(const uint8_t* datos, size_t largo) : p_(datos), n_(largo) {}
  const uint8_t* Tomar(size_t k) {
    if (k > n_ - pos_) return nullptr;
    const uint8_t* r = p_ + pos_;
    pos_ += k;
    return r;
  }
  bool Saltar(size_t k) { return Tomar(k) != nullptr; }
  size_t Quedan() const { return n_ - pos_; }
  size_t Posicion() const { return pos_; }
  const uint8_t* Datos() const { return p_; }
  size_t Largo() const { return n_; }
  void Situar(size_t pos) { pos_ = pos <= n_ ? pos : n_; }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
};

// A block of n stored records of `tam` bytes each, every one converted by conv(record, bytes);
// false when the file ends first, `v` then holding the records read whole.
template <typename R, typename Conv>
bool LeerBloque(FuenteBytes& f, std::vector<R>& v, int n, size_t tam, Conv conv) {
  v.assign(static_cast<size_t>(n), R{});
  for (int i = 0; i < n; i++) {
    const uint8_t* p = f.Tomar(tam);
    if (p == nullptr) {
      v.resize(static_cast<size_t>(i));
      return false;
    }
    conv(v[static_cast<size_t>(i)], p);
  }
  return true;
}

// Reads the marker word and `cuantos` decimal integers the way a formatted read does
// (blanks skipped before each); false when any is missing or out of the int32 range.
bool LeerCabeceraTexto(FuenteBytes& f, std::string& marca, int32_t* valores, int cuantos);

// The marker of one of our files: "VANTOR-V" in any case, then a version letter from '2' on.
bool MarcaDeLaFamilia(const std::string& marca);

// Parses a whole data set file of any version; nothing of the model is changed. A file that
// ends early gives Truncado with what it held (img.corte says where it ends).
ResultadoLectura AnalizarArchivoDatos(const uint8_t* datos, size_t largo, ImagenDatos& img);

// The older layouts ('2' to 'G': the whole file after its marker; 'H' to 'P': per block).
ResultadoLectura AnalizarArchivoAntiguo(FuenteBytes& f, ImagenDatos& img);

// Every record parsed reads as one a file of ours holds: numbered by its place (or free),
// references inside their ranges, a connection's matrix no larger than the reader takes, a
// matrix cell (also of the matrix the file ends in) naming a line, slot and session or none,
// a session's ring closed or going on past the cut, a free text in a slot of the week, a
// comment free or of a teacher, group or room. Judges a file that ends early.
bool RegistrosBienFormados(const ImagenDatos& img);

// Notes in img.corte that the file ends in `bloque` after `leidos` of `anunciados` records;
// gives Truncado.
ResultadoLectura Cortado(ImagenDatos& img, BloqueArchivo bloque, size_t leidos, int32_t anunciados);

// Puts a terminator at the end of every text field, cleans grids and brings every reference
// into its range, so that nothing read can send a later index outside an array.
void SanearImagen(ImagenDatos& img);

// Every session read (0 to UltimaSesion) written into the occupancy of its group, teacher
// and room; a ring whose room has no layer left becomes unplaced.
void ColocarSesionesLeidas();
// The free texts' lines added to the cell-texts working table.
void ListarTextosDeCelda();

// The texts of a Pr/Gr/As record of the oldest layouts: subject, level, course and teachers
// with their group counts; every index NO_USADO (the names are found by whoever installs it).
TLineaAsigProf LineaProfAntigua(const std::array<uint8_t, 85>& registro);

// Copies a stored text of n bytes (up to its terminator) into a text field of `tam` bytes:
// the field ends terminated and zero after the text.
void CopiarTexto(char* campo, size_t tam, const uint8_t* origen, size_t n);

// The header's ranges: days, hours and breaks (incompatible), counts (do not fit).
ResultadoLectura ComprobarCabecera(ImagenDatos& img);
