/*
 * Converts each stored record to and from its little-endian byte image in the data set file. Each
 * record has one field-visiting template that is run with Escritor to put bytes into a buffer and
 * with Lector to take them out. The field order is therefore written once and both directions
 * agree on it. A macro builds the Escribir/Leer pair for each record and checks the bytes used
 * against the record's stored size. Sessions have their own pair, because writing also clears the
 * search mark in the output bytes.
 */
#include "model/RegistrosES.h"

#include <cassert>
#include <cstring>
#include <type_traits>

namespace {

// One field list per record serves both directions: the writer visits const fields and
// puts bytes, the reader visits the same fields and takes them.
struct Escritor {
  // Destination buffer, which must hold the whole record; pos is the next byte to be written.
  uint8_t* p;
  int pos = 0;
  template <typename T>
  void num(const T& v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    // Going through the unsigned type makes the right shifts logical, so a negative value is
    // written as its two's complement bytes: int16_t -1 gives FF FF.
    U u = static_cast<U>(v);
    // Lowest byte first: the int32_t 0x01020304 is written as 04 03 02 01, whatever the host byte
    // order.
    for (size_t k = 0; k < sizeof(T); k++) p[pos++] = static_cast<uint8_t>(u >> (8 * k));
  }
  template <typename T, size_t N>
  void nums(const T (&a)[N]) {
    for (const T& v : a) num(v);
  }
  // Copies all n bytes, including any after the terminator, so a text field always takes its full
  // declared width whatever the length of its text.
  void txt(const char* t, int n) {
    std::memcpy(p + pos, t, n);
    pos += n;
  }
  template <size_t N>
  void txt(const char (&t)[N]) {
    // N is the declared array size: NOMBRE[81] takes 81 bytes.
    txt(t, N);
  }
  template <size_t N>
  void relleno(const uint8_t (&)[N]) {
    // Padding is written as zero whatever the record holds there, so the file bytes do not depend
    // on leftover memory.
    std::memset(p + pos, 0, N);
    pos += N;
  }
  // Overload for one padding byte, as in TLineaAsig::Relleno1.
  void relleno(const uint8_t&) { p[pos++] = 0; }
  void ranura(const uint32_t&) {  // stored pointer: no meaning in the file
    std::memset(p + pos, 0, 4);
    pos += 4;
  }
};

struct Lector {
  // Source buffer holding one stored record image, read from pos onward.
  const uint8_t* p;
  int pos = 0;
  template <typename T>
  void num(T& v) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    U u = 0;
    // Rebuilds the value from its lowest byte upward; the final cast restores the sign, so FE FF
    // read into an int16_t gives -2.
    for (size_t k = 0; k < sizeof(T); k++) u = static_cast<U>(u | U(p[pos++]) << (8 * k));
    v = static_cast<T>(u);
  }
  template <typename T, size_t N>
  void nums(T (&a)[N]) {
    for (T& v : a) num(v);
  }
  void txt(char* t, int n) {
    std::memcpy(t, p + pos, n);
    pos += n;
  }
  template <size_t N>
  void txt(char (&t)[N]) {
    txt(t, N);
  }
  template <size_t N>
  void relleno(uint8_t (&r)[N]) {
    // The record's padding is zeroed instead of copied, so nothing stored in the file's padding
    // reaches the model.
    std::memset(r, 0, N);
    pos += N;
  }
  void relleno(uint8_t& r) {
    r = 0;
    pos++;
  }
  void ranura(uint32_t&) { pos += 4; }  // the record keeps its own
};

template <typename V, typename R>
void CamposNomAsig(V& v, R& r) {
  v.num(r.Numero);
  v.txt(r.NOMBRE);
  v.txt(r.ABREV);
  v.txt(r.ABREV8);
  v.num(r.POND);
  v.txt(r.DENIVEL);
  v.txt(r.DECURSO);
  v.num(r.COLORFONDO);
  v.num(r.ESTILOFOND);
  v.num(r.COLORFUENT);
  v.num(r.ACTIV);
}

template <typename V, typename R>
void CamposEntidad(V& v, R& r) {
  v.num(r.Numero);
  v.num(r.N);
  v.txt(r.NOMBRE);  // the whole first text area, group fields included
  v.txt(r.ABREV);
  v.num(r.MAXHDIA);
  v.num(r.MINHDIA);
  v.txt(r.DEPART);  // the whole second text area
  v.txt(r.CodigoPref);
  v.txt(r.Cuadro);
  v.relleno(r.Relleno1);
  v.ranura(r.RanuraOcupacion);
  v.num(r.Reservado1);
  v.num(r.Reservado2);
}

template <typename V, typename R>
void CamposLineaAsig(V& v, R& r) {
  v.num(r.Numero);
  v.txt(r.ASIG);
  v.txt(r.GRUP);
  v.txt(r.PROF);
  // The five room texts, AULA0 to AULA4, 11 bytes each in array order, which matches the offsets
  // pinned in Registros.h.
  for (auto& a : r.AULA) v.txt(a);
  v.txt(r.ACTIV);
  v.relleno(r.Relleno1);
  v.num(r.IdxAsig);
  v.num(r.IdxGrupo);
  v.num(r.IdxProf);
  v.num(r.IdxAula);
  v.num(r.IdxActiv);
  v.num(r.EDIFICIO);
  v.txt(r.NHORAS);
  v.txt(r.SESI);
  v.num(r.NALUM);
  v.num(r.TIPO);
  v.relleno(r.Relleno2);
  v.num(r.NCON);
  v.num(r.NCONFLEX);
  v.relleno(r.Relleno3);
  v.num(r.NIVELCON);
  v.txt(r.SESICON);
  v.txt(r.CodigoPref);
  v.txt(r.Cuadro);
}

template <typename V, typename R>
void CamposSesion(V& v, R& r) {
  v.num(r.Linea);
  v.num(r.Asig);
  v.num(r.Grupo);
  v.num(r.Prof);
  v.num(r.ProfElegido);
  v.num(r.ProfGuardado);
  v.num(r.Aula);
  v.num(r.AulaElegida);
  v.num(r.AulaGuardada);
  v.num(r.GrupoReal);
  v.num(r.ProfReal);
  v.num(r.AulaReal);
  v.num(r.LineaProfAsig);
  v.num(r.Siguiente);
  v.num(r.Marcas);
  v.relleno(r.Relleno1);
  v.num(r.Posicion);
  v.num(r.Unidad);
  v.relleno(r.Relleno2);
  v.num(r.NumAlumnos);
  v.num(r.Tipo);
  v.relleno(r.Relleno3);
  v.num(r.Desfase);
  v.num(r.OrdenUnidad);
  v.num(r.NumUnidades);
  v.num(r.GrupoUnidades);
  v.num(r.Edificio);
  v.relleno(r.Relleno4);
  v.num(r.Conexion);
  v.num(r.ConexionFlex);
  v.num(r.NivelCon);
  v.num(r.Disgregada);
  v.num(r.FilaConex);
  v.num(r.ColumnaConex);
  v.relleno(r.Relleno5);
  v.num(r.MarcaRegenerar);
}

template <typename V, typename R>
void CamposTextoLibre(V& v, R& r) {
  v.num(r.Casilla);
  v.relleno(r.Relleno1);
  v.num(r.Prof);
  v.num(r.Grupo);
  v.num(r.Aula);
  for (auto& t : r.Textos) v.txt(t);
  v.relleno(r.Relleno2);
}

template <typename V, typename R>
void CamposLineaAsigProf(V& v, R& r) {
  v.num(r.Numero);
  v.num(r.IdxAsig);
  v.txt(r.ASIG);
  v.txt(r.NIVEL);
  v.txt(r.CURSO);
  v.relleno(r.Relleno1);
  v.nums(r.IdxProf);
  // Ten teacher texts of 11 bytes, in PR1 to PR10 order.
  for (auto& t : r.PR) v.txt(t);
  v.nums(r.NGR);
  v.nums(r.CuentaGrupos);
  v.relleno(r.Relleno2);
}

template <typename V, typename R>
void CamposLineaAsigDepart(V& v, R& r) {
  v.num(r.Numero);
  v.num(r.MARCA);
  v.txt(r.DEPART);
  v.relleno(r.Relleno1);
  v.num(r.IdxAsig);
  v.txt(r.ASIG);
  v.txt(r.NIVEL);
  v.txt(r.CURSO);
  v.txt(r.NHORAS);
  v.txt(r.SESI);
  v.num(r.TIPO);
  v.relleno(r.Relleno2);
  v.num(r.NGRUPOS);
  v.num(r.THORAS);
  v.txt(r.GRUPOS);
  v.num(r.PROFINDET);
  v.relleno(r.Relleno3);
  v.nums(r.IdxProf);
  for (auto& t : r.PR) v.txt(t);
  v.relleno(r.Relleno4);
  v.nums(r.NGR);
  // Ten group texts of 21 bytes; the two padding bytes follow them to reach the 564-byte size.
  for (auto& t : r.GR) v.txt(t);
  v.relleno(r.Relleno5);
}

template <typename V, typename R>
void CamposConexion(V& v, R& r) {
  v.ranura(r.RanuraLineas);
  v.num(r.COLORFONDO);
  v.num(r.ESTILOFOND);
  v.num(r.COLORFUENT);
  v.num(r.Tipo);
  v.ranura(r.RanuraCeldas);
  v.num(r.Filas);
  v.num(r.Columnas);
}

template <typename V, typename R>
void CamposCeldaDistrib(V& v, R& r) {
  v.num(r.Linea);
  v.num(r.Unidad);
  v.relleno(r.Relleno1);
  v.num(r.OrdenUnidad);
  v.num(r.NumUnidades);
  v.num(r.Desfase);
  v.num(r.Conexion);
  v.num(r.GrupoUnidades);
  v.num(r.Posicion);
  v.num(r.Sesion);
}

template <typename V, typename R>
void CamposComentarioIndividual(V& v, R& r) {
  v.num(r.Tipo);
  v.relleno(r.Relleno1);
  v.num(r.Entidad);
  v.txt(r.Texto);
}

}  // namespace

// The static_assert ties the in-memory size to the stored size constant at compile time; the
// runtime assert catches a field list that skips or repeats a field, and only in builds where
// assert is active.
#define VANTOREL_ES(Nombre, T, TAM)                          \
  static_assert(sizeof(T) == TAM);                           \
  void Escribir##Nombre(const T& r, uint8_t* destino) {      \
    Escritor e{destino};                                     \
    Campos##Nombre(e, r);                                    \
    assert(e.pos == TAM);                                    \
  }                                                          \
  void Leer##Nombre(T& r, const uint8_t* origen) {           \
    Lector l{origen};                                        \
    Campos##Nombre(l, r);                                    \
    assert(l.pos == TAM);                                    \
  }

VANTOREL_ES(NomAsig, TNomAsig, TAM_NOM_ASIG)
VANTOREL_ES(Entidad, TEntidad, TAM_ENTIDAD)
VANTOREL_ES(LineaAsig, TLineaAsig, TAM_LINEA_ASIG)
VANTOREL_ES(TextoLibre, TTextoLibre, TAM_TEXTO_LIBRE)
VANTOREL_ES(LineaAsigProf, TLineaAsigProf, TAM_LINEA_ASIG_PROF)
VANTOREL_ES(LineaAsigDepart, TLineaAsigDepart, TAM_LINEA_ASIG_DEPART)
VANTOREL_ES(Conexion, TConexion, TAM_CONEXION)
VANTOREL_ES(CeldaDistrib, TCeldaDistrib, TAM_CELDA_DISTRIB)
VANTOREL_ES(ComentarioIndividual, TComentarioIndividual, TAM_COMENTARIO_INDIVIDUAL)

static_assert(sizeof(TSesion) == TAM_SESION);
// Written by hand because the mark is cleared in the output byte after the fields are written, so
// the const record keeps its SES_EN_BUSQUEDA bit in memory.
void EscribirSesion(const TSesion& r, uint8_t* destino) {
  Escritor e{destino};
  CamposSesion(e, r);
  assert(e.pos == TAM_SESION);
  destino[offsetof(TSesion, Marcas)] &= SES_FIJA | SES_MARCADA;  // the search mark is never stored
}
// Marcas is taken as stored; no bit is masked on reading.
void LeerSesion(TSesion& r, const uint8_t* origen) {
  Lector l{origen};
  CamposSesion(l, r);
  assert(l.pos == TAM_SESION);
}

#undef VANTOREL_ES
