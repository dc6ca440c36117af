/*
 * Holds the six program-wide cell layout records and everything done to them: the defaults and the
 * dialog's two models, turning a record and its fonts into the stored 2240-byte image and back,
 * and bringing every value into its range. kCeldas ties each view number to its record, so
 * ConfCeldaDeVista and VistaDeConfCelda map both ways, and FuentesCelda keeps the live fonts
 * outside the record, keyed by that view. Reading goes LeerCelda, LeerCeldaGuardada, then
 * AcotarCelda, so a record read from a file ends in range. Writing goes SalvarCelda through
 * EscribirCeldaGuardada, which takes the fonts from the same FuentesCelda entry.
 */
#include "shell/ConfCelda.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "model/Busquedas.h"
#include "model/Modelo.h"

TConfCelda ConfCeldaGrupo{}, ConfCeldaGrupos{}, ConfCeldaProf{}, ConfCeldaProfes{}, ConfCeldaAula{}, ConfCeldaAulas{};

namespace {

// Ordered by view number less one: VISTA_PROF (1) sits at index 0 and VISTA_AULAS (6) at index 5.
// ConfCeldaDeVista and VistaDeConfCelda both rely on this order.
TConfCelda* const kCeldas[] = {&ConfCeldaProf,   &ConfCeldaGrupo,   &ConfCeldaAula,
                               &ConfCeldaProfes, &ConfCeldaGrupos,  &ConfCeldaAulas};

bool EsUna(int32_t vista) { return vista == VISTA_PROF || vista == VISTA_GRUPO || vista == VISTA_AULA; }
bool DeAulas(int32_t vista) { return vista == VISTA_AULA || vista == VISTA_AULAS; }
// The default header height depends on the view: 80 for a single group or teacher, 60 for a single
// room, and 40 for the three list views.
int32_t AltoCabeceraPorDefecto(int32_t vista) {
  return (vista == VISTA_GRUPO || vista == VISTA_PROF) ? 80 : vista == VISTA_AULA ? 60 : 40;
}

// Every font slot in the stored order: FuenteTextos, the three print fonts, then each
// element's font followed by the header item's font.
template <typename F>
void PorCadaFuente(TFuentesCelda& f, F hacer) {
  // This order is the order of the 24 font records in the stored image (1 + 3 + 10 × 2), so
  // EscribirCeldaGuardada and LeerCeldaGuardada must both walk the slots through this function.
  hacer(f.Textos);
  for (auto& x : f.Impresion) hacer(x);
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    hacer(f.Elemento[i]);
    hacer(f.Cabecera[i]);
  }
}

// Little-endian whatever the host: 0x12345678 goes out as 78 56 34 12, and Tomar32 puts those
// bytes back in the same order. Both move the cursor past the four bytes.
void Poner32(uint8_t*& p, uint32_t v) {
  for (int k = 0; k < 4; ++k) *p++ = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t Tomar32(const uint8_t*& p) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(*p++) << (8 * k);
  return v;
}
// A float is stored through its 32-bit pattern, so NaN and infinities are stored as they are;
// AcotarCelda deals with them on reading.
void PonerReal(uint8_t*& p, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  Poner32(p, u);
}
float TomarReal(const uint8_t*& p) {
  uint32_t u = Tomar32(p);
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}
void PonerBytes(uint8_t*& p, const void* origen, size_t n) {
  std::memcpy(p, origen, n);
  p += n;
}
void TomarBytes(const uint8_t*& p, void* destino, size_t n) {
  std::memcpy(destino, p, n);
  p += n;
}

}  // namespace

// Clearing all 64 bytes first leaves the name zero-terminated even at 51 characters, and leaves
// the three bytes after the style at zero. The colour sits at byte 0, the name at 4, the size at
// 56 and the style at 60.
void EscribirFuenteGuardada(const DatosFuente& fuente, uint8_t* destino) {
  uint8_t* r = destino;
  std::memset(r, 0, TAM_FUENTE_GUARDADA);
  Poner32(r, fuente.color);
  std::strncpy(reinterpret_cast<char*>(r), fuente.nombre.c_str(), 51);
  r += 52;
  Poner32(r, static_cast<uint32_t>(fuente.tamano));
  *r = static_cast<uint8_t>(fuente.estilo);
}

// Takes whatever the 64 bytes hold. Byte 55 is forced to zero so the name stops within 51
// characters, and only the four low style bits are kept, so a stored 0xF3 gives style 3. Size and
// colour are not checked here; callers judge them.
DatosFuente LeerFuenteGuardada(const uint8_t* origen) {
  const uint8_t* r = origen;
  DatosFuente fuente;
  fuente.color = Tomar32(r);
  char nombre[52];
  std::memcpy(nombre, r, 52);
  nombre[51] = '\0';
  fuente.nombre = nombre;
  r += 52;
  fuente.tamano = static_cast<int32_t>(Tomar32(r));
  fuente.estilo = *r & 0x0F;
  return fuente;
}

// Example: vista 5 gives kCeldas[4], which is ConfCeldaGrupos; a vista of 0, 7 or any negative
// value gives ConfCeldaProf.
TConfCelda& ConfCeldaDeVista(int32_t vista) {
  return vista >= 1 && vista <= 6 ? *kCeldas[vista - 1] : ConfCeldaProf;
}

// The record is found by address, so a copy of one of the six records gives 0 even when its
// contents are equal.
int32_t VistaDeConfCelda(const TConfCelda& celda) {
  for (int i = 0; i < 6; ++i)
    if (kCeldas[i] == &celda) return i + 1;
  return 0;
}

TEntidad* EntidadesCelda(const TConfCelda& celda) {
  switch (VistaDeConfCelda(celda)) {
    case VISTA_PROF:
    case VISTA_PROFES:
      return Profesores;
    case VISTA_GRUPO:
    case VISTA_GRUPOS:
      return Grupos;
    case VISTA_AULA:
    case VISTA_AULAS:
      return Aulas;
    default:
      return nullptr;
  }
}

// The six records use fixed slots by view. Any other record, such as a copy, gets its own entry
// keyed by its address, made with empty slots on first use. Both containers are static and
// std::map keeps its elements in place on insertion, so the returned reference stays valid.
TFuentesCelda& FuentesCelda(const TConfCelda& celda) {
  static TFuentesCelda seis[6];
  static std::map<const TConfCelda*, TFuentesCelda> otras;
  int32_t vista = VistaDeConfCelda(celda);
  return vista ? seis[vista - 1] : otras[&celda];
}

DatosFuente FuenteTrabajoCelda() {
  DatosFuente f;
  f.nombre = "Arial";
  f.tamano = 10;
  return f;
}

DatosFuente FuenteBibliotecaCelda() {
  DatosFuente f;
  f.nombre = "MS Sans Serif";
  f.tamano = 8;
  return f;
}

void CeldaPorDefecto(TConfCelda& c, int parte) {
  TFuentesCelda& f = FuentesCelda(c);
  const DatosFuente trabajo = FuenteTrabajoCelda();
  if (parte == 0 || parte == 1) {
    c.NumLineas = 2;
    c.AltoLinea = 24;
    c.AnchoCelda = 92;
    for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
      // Every slot is freed and its box zeroed first, so only the three codes set next are in use.
      PonerCadena(c.CodigoElemento[i], ".");
      c.RectElemento[i] = {0, 0, 0, 0};
    }
    PonerCadena(c.CodigoElemento[0], "As4");
    PonerCadena(c.CodigoElemento[1], "Pr4");
    PonerCadena(c.CodigoElemento[2], "Gr");
    c.SelDia = 0;
    c.SelFila = 0;
    c.SelSesion = -11;
    c.MediaActual = 0;
    c.DibujarLineas = 1;
    c.Borrador = 0;
    c.EnColor = 1;
    c.ListaProfesores = c.Comentarios = c.UnoPorHoja = c.AjustarAlto = 0;
    c.AcumularGrupos = c.RepetirEnCeldas = c.OcultarColumnaHoras = 0;
    c.HoraDesde = 1;
    // HorasDia is read from the current global, so the default hour range follows the week in
    // force when this runs.
    c.HoraHasta = HorasDia;
    f.Textos = trabajo;
    for (auto& e : f.Elemento) e = trabajo;
  }
  if (parte == 0 || parte == 2) {
    struct Item {
      const char* codigo;
      TRectCelda caja;
    };
    // One entry per header slot, ten in all to match NUM_ELEMENTOS_CELDA; usa decides, by view,
    // which entries the record gets.
    static const Item kItems[] = {{"VLZ", {0, 0, 100, 18}},    {"Cen", {120, 0, 420, 18}}, {"Tit", {0, 20, 150, 38}},
                                  {"Pag", {200, 20, 280, 38}}, {"Num", {0, 40, 50, 58}},   {"Abr", {60, 40, 120, 58}},
                                  {"Nom", {200, 40, 500, 58}}, {"TNCG", {200, 40, 370, 58}},
                                  {"Dep", {0, 60, 200, 78}},   {"Tut", {0, 60, 200, 78}}};
    const int32_t vista = VistaDeConfCelda(c);
    // Items 0 to 3 go to every view. VISTA_PROF uses items 4, 5, 6 and 8, VISTA_GRUPO uses 4, 5, 7
    // and 9, and VISTA_AULA uses 4, 5 and 6. The list views get only items 0 to 3.
    auto usa = [&](int item) {
      switch (item) {
        case 4:
        case 5: return EsUna(vista);
        case 6: return vista == VISTA_PROF || vista == VISTA_AULA;
        case 7: return vista == VISTA_GRUPO;
        case 8: return vista == VISTA_PROF;
        case 9: return vista == VISTA_GRUPO;
        default: return true;
      }
    };
    for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
      // An unused slot gets the free code "." and an empty box rather than keeping an older item.
      PonerCadena(c.CodigoCabecera[i], usa(i) ? kItems[i].codigo : ".");
      c.RectCabecera[i] = usa(i) ? kItems[i].caja : TRectCelda{0, 0, 0, 0};
    }
    c.AltoCabecera = AltoCabeceraPorDefecto(vista);
    c.AnchoCabecera = 700;
    c.TamPapel = 7;  // A4
    c.AnchoPapel = 210.0f;
    c.AltoPapel = 297.0f;
    c.Columnas = 1;
    for (float& m : c.Margenes) m = 10.0f;
    for (auto& x : f.Impresion) x = trabajo;
    for (auto& x : f.Cabecera) x = trabajo;
  }
}

namespace {

// Elements 0 to 2 get their codes, and each gets a box from `cajas` where its position is not -1.
// A slot left at -1 keeps the box it had, which the callers' reset has zeroed. For teacher views
// this gives As4 in box 0, slot 1 freed and Gr in box 1. Room views keep As4 and Pr4 and put Gr in
// box 2, and group views show As4 and Pr4 only.
void AplicarModelo(TConfCelda& c, const TRectCelda (&cajas)[3], int32_t ancho, int32_t anchoAulas) {
  const int32_t vista = VistaDeConfCelda(c);
  const char* codigos[3] = {"As4", "Pr4", "."};
  int posiciones[3] = {0, 1, -1};  // which box each element takes
  if (vista == VISTA_PROF || vista == VISTA_PROFES) {
    codigos[1] = ".";
    codigos[2] = "Gr";
    posiciones[1] = -1;
    posiciones[2] = 1;
  } else if (DeAulas(vista)) {
    codigos[2] = "Gr";
    posiciones[2] = 2;
  }
  for (int i = 0; i < 3; ++i) {
    PonerCadena(c.CodigoElemento[i], codigos[i]);
    if (posiciones[i] >= 0) c.RectElemento[i] = cajas[posiciones[i]];
  }
  // Room views show three boxes side by side, so they take the wider width.
  c.AnchoCelda = DeAulas(vista) ? anchoAulas : ancho;
}

}  // namespace

// The boxes are 40 pixels wide with 4-pixel gaps (4–44, 48–88, 92–132). The cell is 92 pixels for
// two boxes and 136 for the three of a room view.
void CeldaModeloPequeno(TConfCelda& c) {
  CeldaPorDefecto(c, 1);
  static const TRectCelda kCajas[3] = {{4, 4, 44, 20}, {48, 4, 88, 20}, {92, 4, 132, 20}};
  AplicarModelo(c, kCajas, 92, 136);
  if (VistaDeConfCelda(c) == VISTA_GRUPOS) c.RectElemento[0].Right = 42;  // as the program has always had it
}

// The same layout with 80-pixel boxes: 172 pixels for two boxes and 256 for three.
void CeldaModeloGrande(TConfCelda& c) {
  CeldaPorDefecto(c, 1);
  static const TRectCelda kCajas[3] = {{4, 4, 84, 20}, {88, 4, 168, 20}, {172, 4, 252, 20}};
  AplicarModelo(c, kCajas, 172, 256);
}

// Part 2 runs first, then the small model, which itself resets part 1, so every part of all six
// records ends at its default.
void CeldasPorDefecto() {
  for (TConfCelda* c : kCeldas) {
    CeldaPorDefecto(*c, 2);
    CeldaModeloPequeno(*c);
  }
}

// The slots become empty rather than holding a font. A later read or default fills them, and
// EscribirCeldaGuardada writes the library font for any slot still empty.
void VaciarFuentesCeldas() {
  for (TConfCelda* c : kCeldas) PorCadaFuente(FuentesCelda(*c), [](std::optional<DatosFuente>& x) { x.reset(); });
}

void CeldasDiaCompleto() {
  for (TConfCelda* c : kCeldas) {
    c->HoraDesde = 1;
    c->HoraHasta = HorasDia;
  }
}

// Written field by field in little-endian so the image matches the offsets checked in the header
// whatever the host. The sizes take 20 bytes, the code tables start at 20 and 70, the boxes at 120
// and 280, the hours at 440, the options at 448, paper from 460, margins at 484, Reservado at 500
// and the selection at 584.
void EscribirCeldaGuardada(const TConfCelda& c, uint8_t* destino) {
  uint8_t* p = destino;
  Poner32(p, c.NumLineas);
  Poner32(p, c.AltoLinea);
  Poner32(p, c.AnchoCelda);
  Poner32(p, c.AltoCabecera);
  Poner32(p, c.AnchoCabecera);
  PonerBytes(p, c.CodigoElemento, sizeof c.CodigoElemento);
  PonerBytes(p, c.CodigoCabecera, sizeof c.CodigoCabecera);
  for (auto& r : c.RectElemento) Poner32(p, r.Left), Poner32(p, r.Top), Poner32(p, r.Right), Poner32(p, r.Bottom);
  for (auto& r : c.RectCabecera) Poner32(p, r.Left), Poner32(p, r.Top), Poner32(p, r.Right), Poner32(p, r.Bottom);
  Poner32(p, c.HoraDesde);
  Poner32(p, c.HoraHasta);
  const uint8_t opciones[10] = {c.DibujarLineas, c.Borrador,       c.EnColor,     c.ListaProfesores,
                                c.Comentarios,   c.UnoPorHoja,     c.AjustarAlto, c.AcumularGrupos,
                                c.RepetirEnCeldas, c.OcultarColumnaHoras};
  PonerBytes(p, opciones, 10);
  *p++ = 0;
  *p++ = 0;
  Poner32(p, c.MediaActual);
  Poner32(p, c.TamPapel);
  Poner32(p, c.Orientacion);
  PonerReal(p, c.AnchoPapel);
  PonerReal(p, c.AltoPapel);
  Poner32(p, c.Columnas);
  for (float m : c.Margenes) PonerReal(p, m);
  PonerBytes(p, c.Reservado, sizeof c.Reservado);
  Poner32(p, 0);  // entity array slot
  for (int32_t s : {c.SelEntidad, c.SelDia, c.SelFila, c.SelSesion}) Poner32(p, static_cast<uint32_t>(s));
  std::memset(p, 0, TAM_CONF_CELDA - (p - destino));  // the 26 font slots
  // Setting p from destino puts the 24 font records at byte 704 whatever the fields above wrote.
  p = destino + TAM_CONF_CELDA;

  TFuentesCelda& f = FuentesCelda(c);
  PorCadaFuente(f, [&](std::optional<DatosFuente>& x) {
    // An empty slot is written as the library font, so reading it back gives that font rather than
    // an empty slot.
    EscribirFuenteGuardada(x ? *x : FuenteBibliotecaCelda(), p);
    p += TAM_FUENTE_GUARDADA;
  });
}

// Fields are taken in the same order EscribirCeldaGuardada wrote them. RanuraEntidades and the
// font pointer slots of `c` are not touched.
void LeerCeldaGuardada(TConfCelda& c, const uint8_t* origen) {
  const uint8_t* p = origen;
  auto i32 = [&]() { return static_cast<int32_t>(Tomar32(p)); };
  c.NumLineas = i32();
  c.AltoLinea = i32();
  c.AnchoCelda = i32();
  c.AltoCabecera = i32();
  c.AnchoCabecera = i32();
  TomarBytes(p, c.CodigoElemento, sizeof c.CodigoElemento);
  TomarBytes(p, c.CodigoCabecera, sizeof c.CodigoCabecera);
  // Each code has five bytes, and the fifth is forced to zero, so a code from the file is at most
  // four characters and always terminated.
  for (auto& codigo : c.CodigoElemento) codigo[4] = '\0';
  for (auto& codigo : c.CodigoCabecera) codigo[4] = '\0';
  for (auto& r : c.RectElemento) r.Left = i32(), r.Top = i32(), r.Right = i32(), r.Bottom = i32();
  for (auto& r : c.RectCabecera) r.Left = i32(), r.Top = i32(), r.Right = i32(), r.Bottom = i32();
  c.HoraDesde = i32();
  c.HoraHasta = i32();
  uint8_t opciones[10];
  TomarBytes(p, opciones, 10);
  uint8_t* destinos[10] = {&c.DibujarLineas, &c.Borrador,       &c.EnColor,     &c.ListaProfesores,
                           &c.Comentarios,   &c.UnoPorHoja,     &c.AjustarAlto, &c.AcumularGrupos,
                           &c.RepetirEnCeldas, &c.OcultarColumnaHoras};
  // The option bytes are copied raw here; AcotarCelda later turns any value other than 0 or 1 into
  // that option's default.
  for (int i = 0; i < 10; ++i) *destinos[i] = opciones[i];
  // This skips the file's two padding bytes; the record's own Relleno is zeroed instead.
  p += 2;
  c.Relleno[0] = c.Relleno[1] = 0;
  c.MediaActual = i32();
  c.TamPapel = i32();
  c.Orientacion = i32();
  c.AnchoPapel = TomarReal(p);
  c.AltoPapel = TomarReal(p);
  c.Columnas = i32();
  for (float& m : c.Margenes) m = TomarReal(p);
  TomarBytes(p, c.Reservado, sizeof c.Reservado);
  p += 4;  // entity array slot: the view's array is used
  for (int32_t* s : {&c.SelEntidad, &c.SelDia, &c.SelFila, &c.SelSesion}) *s = i32();
  // This jumps over the 104 bytes of stored font pointer slots to the first font record at byte
  // 704.
  p = origen + TAM_CONF_CELDA;

  TFuentesCelda& f = FuentesCelda(c);
  PorCadaFuente(f, [&](std::optional<DatosFuente>& x) {
    // A font record without a face name was never written: the slot keeps the library's
    // font. Any written one is taken, black ones (colour 0) included.
    DatosFuente guardada = LeerFuenteGuardada(p);
    DatosFuente fuente = FuenteBibliotecaCelda();
    if (!guardada.nombre.empty()) {
      fuente = guardada;
      // Example: a stored "Arial" of size 0 keeps its name and colour but takes the library size,
      // 8.
      if (guardada.tamano < 1 || guardada.tamano > 1000) fuente.tamano = FuenteBibliotecaCelda().tamano;
    }
    x = fuente;
    p += TAM_FUENTE_GUARDADA;
  });
  // This runs last, so a record read from any file has every numeric field in range before
  // anything draws with it.
  AcotarCelda(c);
}

namespace {

// The largest cell, band or page header a window or a page can show, in pixels: with at
// most ten bands a row stays far from any overflow, doubled in half-hour mode or not.
constexpr int32_t MAX_PIXELES_CELDA = 4000;

// The negated test sends NaN, which fails every comparison, to the default too: a stored NaN paper
// width becomes 210.
template <typename T>
void Acotar(T& valor, T minimo, T maximo, T defecto) {
  if (!(valor >= minimo && valor <= maximo)) valor = defecto;  // NaN too
}

// A single corner outside 0 to 4000 empties the whole box, so the slot is drawn as nothing rather
// than as a partly kept box.
void AcotarCaja(TRectCelda& r) {
  for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom})
    if (v < 0 || v > MAX_PIXELES_CELDA) {
      r = {0, 0, 0, 0};
      return;
    }
}

}  // namespace

void AcotarCelda(TConfCelda& c) {
  const int32_t vista = VistaDeConfCelda(c);
  Acotar(c.NumLineas, 1, 10, 2);
  Acotar(c.AltoLinea, 1, MAX_PIXELES_CELDA, 24);
  // The default width follows the view as CeldaModeloPequeno sets it: 136 for room views and 92
  // otherwise.
  Acotar(c.AnchoCelda, 0, MAX_PIXELES_CELDA, DeAulas(vista) ? 136 : 92);
  Acotar(c.AltoCabecera, 0, MAX_PIXELES_CELDA, AltoCabeceraPorDefecto(vista));
  Acotar(c.AnchoCabecera, 0, MAX_PIXELES_CELDA, 700);
  for (TRectCelda& r : c.RectElemento) AcotarCaja(r);
  for (TRectCelda& r : c.RectCabecera) AcotarCaja(r);
  Acotar(c.HoraDesde, 1, MAX_HORAS_DIA, 1);
  // HorasDia itself is clamped, so the default is in range even when the global is not.
  Acotar(c.HoraHasta, 1, MAX_HORAS_DIA, std::clamp(HorasDia, 1, MAX_HORAS_DIA));
  // Example: a stored range of 8 to 6 fails this check and becomes 1 to HorasDia, clamped.
  if (c.HoraDesde > c.HoraHasta) {
    c.HoraDesde = 1;
    c.HoraHasta = std::clamp(HorasDia, 1, MAX_HORAS_DIA);
  }
  struct Opcion {
    uint8_t* valor;
    uint8_t defecto;
  } opciones[] = {{&c.DibujarLineas, 1},  {&c.Borrador, 0},       {&c.EnColor, 1},        {&c.ListaProfesores, 0},
                  {&c.Comentarios, 0},    {&c.UnoPorHoja, 0},     {&c.AjustarAlto, 0},    {&c.AcumularGrupos, 0},
                  {&c.RepetirEnCeldas, 0}, {&c.OcultarColumnaHoras, 0}};
  // Each option must be 0 or 1. A stored 2 becomes that option's default: 1 for lines and colour,
  // 0 for the rest.
  for (Opcion& o : opciones) Acotar<uint8_t>(*o.valor, 0, 1, o.defecto);
  Acotar(c.MediaActual, 0, 1, 0);
  Acotar(c.TamPapel, 0, MAX_TAM_PAPEL, 7);
  Acotar(c.Orientacion, 0, 1, 0);
  Acotar(c.AnchoPapel, 10.0f, 5000.0f, 210.0f);
  Acotar(c.AltoPapel, 10.0f, 5000.0f, 297.0f);
  Acotar(c.Columnas, 1, 10, 1);
  for (float& m : c.Margenes) Acotar(m, 0.0f, 1000.0f, 10.0f);
  Acotar(c.SelDia, 0, MAX_DIAS - 1, 0);
  // Rows are half-hours, so the limit is twice the largest number of hours in a day.
  Acotar(c.SelFila, 0, 2 * MAX_HORAS_DIA - 1, 0);
  // The selected cell is painted from the occupancy of this entity and that session: an index
  // outside their arrays would be read beyond them.
  Acotar(c.SelEntidad, 0, CapacidadEntidades(EntidadesCelda(c)) - 1, 0);
  Acotar(c.SelSesion, -11, MaxSesiones - 1, -11);
}

// The bytes go into a local buffer first, so a file that ends early leaves the record and its
// fonts as they were.
bool LeerCelda(TConfCelda& celda, std::istream& archivo) {
  uint8_t bytes[TAM_CELDA_GUARDADA];
  if (!archivo.read(reinterpret_cast<char*>(bytes), TAM_CELDA_GUARDADA)) return false;
  LeerCeldaGuardada(celda, bytes);
  return true;
}

// The whole 2240-byte image is built before writing, and the result is the stream's state after
// the write.
bool SalvarCelda(const TConfCelda& celda, std::ostream& archivo) {
  uint8_t bytes[TAM_CELDA_GUARDADA];
  EscribirCeldaGuardada(celda, bytes);
  return static_cast<bool>(archivo.write(reinterpret_cast<const char*>(bytes), TAM_CELDA_GUARDADA));
}
