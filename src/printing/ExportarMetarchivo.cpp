#include "printing/ExportarMetarchivo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/Cp1252.h"
#include "printing/SalidaBinaria.h"

namespace {

struct Caja {
  int32_t izq, arriba, der, abajo;
};

enum class Pluma { Ninguna, Continua, Punteada };

// GDI values the records carry.
constexpr uint32_t FONDO_TRANSPARENTE = 1;
constexpr uint32_t TA_IZQUIERDA = 0, TA_DERECHA = 2, TA_CENTRO = 6;
constexpr uint32_t ETO_RECORTADO = 4;
constexpr uint32_t PS_CONTINUA = 0, PS_PUNTOS = 2, PS_NINGUNA = 5;
constexpr uint32_t BS_SOLIDO = 0, BS_NINGUNO = 1, BS_TRAMA = 2;

// The brush of a box's style: solid, none, or hatched (styles 2 to 7 are the hatches 0 to 5).
void PincelDe(int32_t estilo, uint32_t& tipo, uint32_t& trama) {
  trama = 0;
  if (estilo == PINCEL_SOLIDO) tipo = BS_SOLIDO;
  else if (estilo >= 2 && estilo <= 7) {
    tipo = BS_TRAMA;
    trama = static_cast<uint32_t>(estilo - 2);
  } else tipo = BS_NINGUNO;
}

uint32_t EstiloPluma(Pluma p) {
  return p == Pluma::Ninguna ? PS_NINGUNA : p == Pluma::Punteada ? PS_PUNTOS : PS_CONTINUA;
}

// The records of one page; the header goes before them when the page is done.
struct Metarchivo {
  SalidaBinaria registros;
  uint32_t cuantos = 0;  // records
  uint32_t mayor = 0;    // the longest record, in bytes
};

// ---- Enhanced metafile records ----

struct Emf {
  static void Registro(Metarchivo& m, uint32_t tipo, const SalidaBinaria& p) {
    m.registros.U32(tipo);
    m.registros.U32(static_cast<uint32_t>(8 + p.Tamano()));
    m.registros.Texto(p.bytes);
    ++m.cuantos;
  }
  static void Valor(Metarchivo& m, uint32_t tipo, uint32_t v) {
    SalidaBinaria p;
    p.U32(v);
    Registro(m, tipo, p);
  }
  static void Punto(Metarchivo& m, uint32_t tipo, int32_t x, int32_t y) {
    SalidaBinaria p;
    p.I32(x);
    p.I32(y);
    Registro(m, tipo, p);
  }
  static void PonerCaja(SalidaBinaria& p, const Caja& c) {
    p.I32(c.izq);
    p.I32(c.arriba);
    p.I32(c.der);
    p.I32(c.abajo);
  }
  // Object handles count from 1: 0 is the metafile itself.
  static uint32_t Asa(int hueco) { return static_cast<uint32_t>(hueco + 1); }

  static void Inicio(Metarchivo& m) { Valor(m, 18, FONDO_TRANSPARENTE); }  // EMR_SETBKMODE
  static void AlineacionTexto(Metarchivo& m, uint32_t a) { Valor(m, 22, a); }
  static void ColorTexto(Metarchivo& m, uint32_t color) { Valor(m, 24, color); }
  static void Seleccionar(Metarchivo& m, int hueco) { Valor(m, 37, Asa(hueco)); }
  static void Borrar(Metarchivo& m, int hueco) { Valor(m, 40, Asa(hueco)); }
  static void Fuente(Metarchivo& m, int hueco, const DatosFuente& f, int32_t alto) {
    SalidaBinaria p;  // EMR_EXTCREATEFONTINDIRECTW: a LOGFONTW
    p.U32(Asa(hueco));
    p.I32(-alto);  // negative: the height of the characters, without the leading
    p.I32(0);
    p.I32(0);
    p.I32(0);
    p.I32(f.estilo & 1 ? 700 : 400);
    p.U8(f.estilo & 2 ? 1 : 0);
    p.U8(f.estilo & 4 ? 1 : 0);
    p.U8(f.estilo & 8 ? 1 : 0);
    p.U8(0);  // ANSI_CHARSET
    p.U32(0);  // precisions, quality, pitch and family: the defaults
    const std::string nombre = f.nombre.substr(0, 31);
    for (size_t i = 0; i < 32; ++i) p.U16(i < nombre.size() ? Cp1252ACodigo(static_cast<unsigned char>(nombre[i])) : 0);
    Registro(m, 82, p);
  }
  static void Lapiz(Metarchivo& m, int hueco, Pluma pluma, int32_t grosor) {
    SalidaBinaria p;  // EMR_CREATEPEN
    p.U32(Asa(hueco));
    p.U32(EstiloPluma(pluma));
    p.I32(pluma == Pluma::Continua ? grosor : 0);
    p.I32(0);
    p.U32(0);  // black
    Registro(m, 38, p);
  }
  static void Pincel(Metarchivo& m, int hueco, uint32_t color, int32_t estilo) {
    uint32_t tipo, trama;
    PincelDe(estilo, tipo, trama);
    SalidaBinaria p;  // EMR_CREATEBRUSHINDIRECT
    p.U32(Asa(hueco));
    p.U32(tipo);
    p.U32(color);
    p.U32(trama);
    Registro(m, 39, p);
  }
  static void Rectangulo(Metarchivo& m, const Caja& c) {
    SalidaBinaria p;
    PonerCaja(p, c);
    Registro(m, 43, p);
  }
  static void Linea(Metarchivo& m, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Punto(m, 27, x1, y1);  // EMR_MOVETOEX
    Punto(m, 54, x2, y2);  // EMR_LINETO
  }
  static void Texto(Metarchivo& m, int32_t x, int32_t y, const std::string& texto, const std::vector<int32_t>& dx,
                    const Caja& recorte) {
    SalidaBinaria p;  // EMR_EXTTEXTOUTW
    const auto n = static_cast<uint32_t>(texto.size());
    const uint32_t offTexto = 76, offDx = offTexto + (n * 2 + 3) / 4 * 4;
    PonerCaja(p, recorte);  // bounds
    p.U32(1);               // GM_COMPATIBLE
    p.F32(0);
    p.F32(0);
    p.I32(x);
    p.I32(y);
    p.U32(n);
    p.U32(offTexto);
    p.U32(ETO_RECORTADO);
    PonerCaja(p, recorte);
    p.U32(offDx);
    for (char c : texto) p.U16(Cp1252ACodigo(static_cast<unsigned char>(c)));
    while (p.Tamano() + 8 < offDx) p.U8(0);
    for (int32_t d : dx) p.I32(d);
    Registro(m, 84, p);
  }
  static std::string Terminar(Metarchivo& m, int32_t ancho, int32_t alto, int objetos, double escala) {
    SalidaBinaria fin;  // EMR_EOF: no palette
    fin.U32(0);
    fin.U32(16);
    fin.U32(20);
    Registro(m, 14, fin);
    constexpr uint32_t CABECERA = 108;
    const double mm = 25.4 / (PIXELES_POR_PULGADA * escala);
    SalidaBinaria h;
    h.U32(1);
    h.U32(CABECERA);
    PonerCaja(h, {0, 0, ancho - 1, alto - 1});  // bounds, in units
    PonerCaja(h, {0, 0, static_cast<int32_t>(std::lround(ancho * mm * 100)),
                  static_cast<int32_t>(std::lround(alto * mm * 100))});  // frame, hundredths of a millimetre
    h.U32(0x464D4520);  // " EMF"
    h.U32(0x10000);
    h.U32(static_cast<uint32_t>(CABECERA + m.registros.Tamano()));
    h.U32(m.cuantos + 1);
    h.U16(static_cast<uint32_t>(objetos + 1));
    h.U16(0);
    h.U32(0);  // no description
    h.U32(0);
    h.U32(0);  // no palette
    // The reference device: the page itself, at the metafile's units.
    h.I32(ancho);
    h.I32(alto);
    h.I32(static_cast<int32_t>(std::lround(ancho * mm)));
    h.I32(static_cast<int32_t>(std::lround(alto * mm)));
    h.U32(0);  // no pixel format, no OpenGL
    h.U32(0);
    h.U32(0);
    h.U32(static_cast<uint32_t>(std::lround(ancho * mm * 1000)));  // micrometres
    h.U32(static_cast<uint32_t>(std::lround(alto * mm * 1000)));
    return h.bytes + m.registros.bytes;
  }
};

// ---- Windows metafile records ----

struct Wmf {
  static void Registro(Metarchivo& m, uint32_t funcion, const SalidaBinaria& p) {
    const auto bytes = static_cast<uint32_t>(6 + p.Tamano());
    m.registros.U32(bytes / 2);  // in 16-bit words
    m.registros.U16(funcion);
    m.registros.Texto(p.bytes);
    ++m.cuantos;
    m.mayor = std::max(m.mayor, bytes);
  }
  static void Valor(Metarchivo& m, uint32_t funcion, uint32_t v) {
    SalidaBinaria p;
    p.U16(v);
    Registro(m, funcion, p);
  }
  // Points go y first.
  static void Punto(Metarchivo& m, uint32_t funcion, int32_t x, int32_t y) {
    SalidaBinaria p;
    p.I16(y);
    p.I16(x);
    Registro(m, funcion, p);
  }

  static void Inicio(Metarchivo& m) { Valor(m, 0x0102, FONDO_TRANSPARENTE); }  // META_SETBKMODE
  static void AlineacionTexto(Metarchivo& m, uint32_t a) { Valor(m, 0x012E, a); }
  static void ColorTexto(Metarchivo& m, uint32_t color) {
    SalidaBinaria p;
    p.U32(color);
    Registro(m, 0x0209, p);
  }
  // A player numbers the objects itself: the lowest free place in its table.
  static void Seleccionar(Metarchivo& m, int hueco) { Valor(m, 0x012D, static_cast<uint32_t>(hueco)); }
  static void Borrar(Metarchivo& m, int hueco) { Valor(m, 0x01F0, static_cast<uint32_t>(hueco)); }
  static void Fuente(Metarchivo& m, int, const DatosFuente& f, int32_t alto) {
    SalidaBinaria p;  // META_CREATEFONTINDIRECT
    p.I16(-alto);
    p.I16(0);
    p.I16(0);
    p.I16(0);
    p.I16(f.estilo & 1 ? 700 : 400);
    p.U8(f.estilo & 2 ? 1 : 0);
    p.U8(f.estilo & 4 ? 1 : 0);
    p.U8(f.estilo & 8 ? 1 : 0);
    p.U8(0);  // ANSI_CHARSET
    p.U32(0);
    std::string nombre = f.nombre.substr(0, 31);
    nombre.resize(32, '\0');
    p.Texto(nombre);
    Registro(m, 0x02FB, p);
  }
  static void Lapiz(Metarchivo& m, int, Pluma pluma, int32_t grosor) {
    SalidaBinaria p;  // META_CREATEPENINDIRECT
    p.U16(EstiloPluma(pluma));
    p.I16(pluma == Pluma::Continua ? grosor : 0);
    p.I16(0);
    p.U32(0);
    Registro(m, 0x02FA, p);
  }
  static void Pincel(Metarchivo& m, int, uint32_t color, int32_t estilo) {
    uint32_t tipo, trama;
    PincelDe(estilo, tipo, trama);
    SalidaBinaria p;  // META_CREATEBRUSHINDIRECT
    p.U16(tipo);
    p.U32(color);
    p.U16(trama);
    Registro(m, 0x02FC, p);
  }
  static void Rectangulo(Metarchivo& m, const Caja& c) {
    SalidaBinaria p;  // META_RECTANGLE: bottom, right, top, left
    p.I16(c.abajo);
    p.I16(c.der);
    p.I16(c.arriba);
    p.I16(c.izq);
    Registro(m, 0x041B, p);
  }
  static void Linea(Metarchivo& m, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Punto(m, 0x0214, x1, y1);  // META_MOVETO
    Punto(m, 0x0213, x2, y2);  // META_LINETO
  }
  static void Texto(Metarchivo& m, int32_t x, int32_t y, const std::string& texto, const std::vector<int32_t>& dx,
                    const Caja& recorte) {
    SalidaBinaria p;  // META_EXTTEXTOUT
    p.I16(y);
    p.I16(x);
    p.I16(static_cast<int32_t>(texto.size()));
    p.U16(ETO_RECORTADO);
    p.I16(recorte.izq);
    p.I16(recorte.arriba);
    p.I16(recorte.der);
    p.I16(recorte.abajo);
    p.Texto(texto);
    if (texto.size() % 2) p.U8(0);
    for (int32_t d : dx) p.I16(d);
    Registro(m, 0x0A32, p);
  }
  static std::string Terminar(Metarchivo& m, int32_t ancho, int32_t alto, int objetos, double escala) {
    Registro(m, 0x0000, SalidaBinaria());  // META_EOF
    // Window origin and extent first: the page, in the metafile's units.
    Metarchivo ventana;
    Valor(ventana, 0x0103, 8);  // META_SETMAPMODE, MM_ANISOTROPIC
    Punto(ventana, 0x020B, 0, 0);
    Punto(ventana, 0x020C, ancho, alto);
    constexpr uint32_t CABECERA = 18;
    SalidaBinaria h;
    // The placeable header: the picture's box and its units to the inch, then a checksum of its 10 words.
    h.U32(0x9AC6CDD7);
    h.U16(0);
    h.I16(0);
    h.I16(0);
    h.I16(ancho);
    h.I16(alto);
    h.U16(static_cast<uint32_t>(std::lround(PIXELES_POR_PULGADA * escala)));
    h.U32(0);
    uint32_t suma = 0;
    for (size_t i = 0; i < 20; i += 2)
      suma ^= static_cast<unsigned char>(h.bytes[i]) |
              static_cast<uint32_t>(static_cast<unsigned char>(h.bytes[i + 1])) << 8;
    h.U16(suma);
    h.U16(1);  // in memory
    h.U16(CABECERA / 2);
    h.U16(0x0300);
    h.U32(static_cast<uint32_t>((CABECERA + ventana.registros.Tamano() + m.registros.Tamano()) / 2));
    h.U16(static_cast<uint32_t>(objetos));
    h.U32(std::max(ventana.mayor, m.mayor) / 2);
    h.U16(0);
    return h.bytes + ventana.registros.bytes + m.registros.bytes;
  }
};

// ---- One page ----

// Draws a page's items in either kind of metafile. Each kind of object (font, pen, brush) has
// one selected at a time; a different one takes the lowest free place, is selected, and the
// one it replaces is deleted.
template <class F>
class Dibujante {
 public:
  Dibujante(const Medidor& medidor, double escala) : medidor_(medidor), escala_(escala) {}

  std::string Pagina(const Documento& d, const PaginaInforme& pagina) {
    F::Inicio(m_);
    for (const ElementoInforme& e : pagina.elementos) {
      const Caja caja{U(e.x), U(e.y), U(e.x + e.ancho), U(e.y + e.alto)};
      if (e.tipo == TipoElemento::Recuadro && e.estiloPincel != PINCEL_LIMPIO)
        Rellenar(caja, e.colorFondo, e.estiloPincel);
      if (e.tipo == TipoElemento::Texto) {
        if (e.opaco) Rellenar(caja, e.colorFondo, PINCEL_SOLIDO);
        Escribir(e, caja);
      }
      Marco(e, caja);
    }
    return F::Terminar(m_, U(d.ancho), U(d.alto), static_cast<int>(usados_.size()), escala_);
  }

 private:
  enum Clase { FUENTE, LAPIZ, PINCEL };

  int32_t U(double pixeles) const { return static_cast<int32_t>(std::lround(pixeles * escala_)); }

  // Selects the object described by `clave`, made by `crear` in the place it is given when
  // it is not the one selected.
  void Usar(Clase clase, const std::string& clave, const std::function<void(int)>& crear) {
    if (!clave_[clase].empty() && clave_[clase] == clave) return;
    int hueco = 0;
    while (hueco < static_cast<int>(usados_.size()) && usados_[static_cast<size_t>(hueco)]) ++hueco;
    if (hueco == static_cast<int>(usados_.size())) usados_.push_back(false);
    usados_[static_cast<size_t>(hueco)] = true;
    crear(hueco);
    F::Seleccionar(m_, hueco);
    if (hueco_[clase] >= 0) {
      F::Borrar(m_, hueco_[clase]);
      usados_[static_cast<size_t>(hueco_[clase])] = false;
    }
    hueco_[clase] = hueco;
    clave_[clase] = clave;
  }

  void UsarLapiz(Pluma pluma) {
    const int32_t grosor = U(1);  // one report pixel, as printed
    Usar(LAPIZ, std::to_string(static_cast<int>(pluma)), [&](int h) { F::Lapiz(m_, h, pluma, grosor); });
  }

  void Rellenar(const Caja& caja, uint32_t color, int32_t estilo) {
    UsarLapiz(Pluma::Ninguna);
    Usar(PINCEL, std::to_string(color) + "/" + std::to_string(estilo), [&](int h) { F::Pincel(m_, h, color, estilo); });
    // Without a pen a rectangle leaves out its right and bottom edges.
    F::Rectangulo(m_, {caja.izq, caja.arriba, caja.der + 1, caja.abajo + 1});
  }

  void Marco(const ElementoInforme& e, const Caja& c) {
    if (!e.lados || e.pluma == EstiloPluma::Ninguna) return;
    UsarLapiz(e.pluma == EstiloPluma::Punteada ? Pluma::Punteada : Pluma::Continua);
    if (e.lados & LadoArriba) F::Linea(m_, c.izq, c.arriba, c.der, c.arriba);
    if (e.lados & LadoAbajo) F::Linea(m_, c.izq, c.abajo, c.der, c.abajo);
    if (e.lados & LadoIzquierda) F::Linea(m_, c.izq, c.arriba, c.izq, c.abajo);
    if (e.lados & LadoDerecha) F::Linea(m_, c.der, c.arriba, c.der, c.abajo);
  }

  // Each line of the text one line height lower, from the box's top, at its left, centre or
  // right as the text is aligned.
  void Escribir(const ElementoInforme& e, const Caja& caja) {
    if (e.texto.empty()) return;
    const DatosFuente& f = e.fuente;
    const int32_t alto = U(PixelesFuente(f));
    Usar(FUENTE, f.nombre + '\x01' + std::to_string(f.tamano) + '\x01' + std::to_string(f.estilo),
         [&](int h) { F::Fuente(m_, h, f, alto); });
    if (!colorTexto_ || *colorTexto_ != f.color) F::ColorTexto(m_, f.color);
    colorTexto_ = f.color;
    const uint32_t alineacion = e.alineacion == Alineacion::Centro    ? TA_CENTRO
                                : e.alineacion == Alineacion::Derecha ? TA_DERECHA
                                                                      : TA_IZQUIERDA;
    if (alineacion_ != alineacion) F::AlineacionTexto(m_, alineacion);
    alineacion_ = alineacion;
    const double x = e.alineacion == Alineacion::Centro    ? e.x + e.ancho / 2
                     : e.alineacion == Alineacion::Derecha ? e.x + e.ancho
                                                           : e.x;
    const double altoLinea = medidor_.Alto(f);
    size_t inicio = 0;
    for (int i = 0;; ++i) {
      const size_t fin = e.texto.find('\n', inicio);
      std::string linea = e.texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      if (!linea.empty()) F::Texto(m_, U(x), U(e.y + i * altoLinea), linea, Avances(f, linea), caja);
      if (fin == std::string::npos) break;
      inicio = fin + 1;
    }
  }

  // Each character's advance in units, rounded so that they add up to the whole width.
  std::vector<int32_t> Avances(const DatosFuente& f, const std::string& linea) const {
    std::vector<int32_t> r;
    double suma = 0;
    for (char c : linea) {
      const double antes = suma;
      suma += medidor_.Ancho(f, std::string_view(&c, 1));
      r.push_back(U(suma) - U(antes));
    }
    return r;
  }

  const Medidor& medidor_;
  const double escala_;
  Metarchivo m_;
  std::vector<bool> usados_;
  std::array<int, 3> hueco_{-1, -1, -1};
  std::array<std::string, 3> clave_;
  std::optional<uint32_t> colorTexto_;
  std::optional<uint32_t> alineacion_;
};

template <class F>
std::vector<std::string> Paginas(const Documento& d, const Medidor& medidor, double escala) {
  std::vector<std::string> r;
  for (const PaginaInforme& p : d.paginas) r.push_back(Dibujante<F>(medidor, escala).Pagina(d, p));
  return r;
}

}  // namespace

std::vector<std::string> InformeAEmf(const Documento& d, const Medidor& medidor) {
  return Paginas<Emf>(d, medidor, 10);
}

std::vector<std::string> InformeAWmf(const Documento& d, const Medidor& medidor) {
  // Ten units to the pixel while the page fits 16-bit coordinates, fewer for a larger paper.
  const double mayor = std::max({d.ancho, d.alto, 1.0});
  return Paginas<Wmf>(d, medidor, std::clamp(std::floor(32000 / mayor), 1.0, 10.0));
}
