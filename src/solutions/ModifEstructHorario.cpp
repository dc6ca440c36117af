#include "solutions/ModifEstructHorario.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "model/CodigosPref.h"
#include "model/Distribucion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Regenerar.h"
#include "solutions/ReasignacionSesion.h"

namespace {

enum class Operacion { InsertarHora, EliminarHora, InsertarDia, EliminarDia };

// What becomes of a slot that stood in a deleted hour: dropped, or moved to the same half of
// the hour before (the second half only, or both).
enum class HoraQuitada { Descartar, SegundaMitad, Ambas };

// One change of the week's shape, and the slot of the new week each slot of the old one
// goes to.
struct Cambio {
  Operacion op;
  int32_t indice;         // the hour or day inserted or deleted, from 0
  int32_t horas0, dias0;  // the week before
  int32_t horas1, dias1;  // the week after

  bool DeHoras() const { return op == Operacion::InsertarHora || op == Operacion::EliminarHora; }

  // -1 when the slot's hour or day is gone, or the slot was none.
  int32_t Casilla(int32_t s, HoraQuitada quitada) const {
    if (s < 0 || s >= dias0 * 2 * horas0) return -1;
    int32_t d = s / (2 * horas0), q = s % (2 * horas0);
    const int32_t c = 2 * indice;
    switch (op) {
      case Operacion::InsertarHora:
        if (q >= c) q += 2;
        break;
      case Operacion::EliminarHora:
        if (q == c && quitada != HoraQuitada::Ambas) return -1;
        if (q == c + 1 && quitada == HoraQuitada::Descartar) return -1;
        if (q >= c) q -= 2;
        break;
      case Operacion::InsertarDia:
        if (d >= indice) ++d;
        break;
      case Operacion::EliminarDia:
        if (d == indice) return -1;
        if (d > indice) --d;
        break;
    }
    if (q < 0 || q >= 2 * horas1 || d >= dias1) return -1;
    return d * 2 * horas1 + q;
  }
};

// A grid laid anew: every cell '.', then each old mark at its new slot.
void MoverRejilla(char* cuadro, const Cambio& k) {
  char antes[CASILLAS_SEMANA];
  std::memcpy(antes, cuadro, sizeof antes);
  std::memset(cuadro, MARCA_LIBRE, CASILLAS_SEMANA);
  const int32_t usadas = std::min(k.dias0 * 2 * k.horas0, CASILLAS_SEMANA);
  for (int32_t s = 0; s < usadas; ++s) {
    const int32_t n = k.Casilla(s, HoraQuitada::Descartar);
    if (n >= 0 && n < CASILLAS_SEMANA) cuadro[n] = antes[s];
  }
}

void QuitarItem(char* codigo, int i) {
  std::memmove(codigo + 4 * i, codigo + 4 * (i + 1), 4 * static_cast<size_t>(ITEMS_CODIGO - 1 - i));
  std::memset(codigo + 4 * (ITEMS_CODIGO - 1), 0, 4);
}

bool EsDiaLetra(char dia) { return dia >= 'A' && dia < 'A' + MAX_DIAS; }

// The items of a preference code follow the change: a window of half hours [inicio, fin)
// keeps the hours it covered, an item of one day follows its day. An item whose window or
// day is gone is taken out. Block counts ('B') and the alternation item keep their values.
void MoverCodigo(char* codigo, const Cambio& k) {
  const int32_t c = 2 * k.indice;
  for (int i = 0; i < ITEMS_CODIGO;) {
    char* item = codigo + 4 * i;
    const char dia = item[0], tipo = item[1];
    const bool ventana = dia != 0 && dia != 'T' && tipo != 'B';
    bool quitar = false;
    if (k.DeHoras() && ventana) {
      int32_t inicio = item[2] - '0', fin = item[3] - '0';
      const bool vacia = inicio >= fin;
      if (k.op == Operacion::InsertarHora) {
        if (inicio >= c) inicio += 2;
        if (fin > c) fin += 2;
      } else {
        if (inicio > c) inicio = std::max(c, inicio - 2);
        if (fin > c) fin = std::max(c, fin - 2);
        quitar = !vacia && inicio >= fin && tipo != 'I' && tipo != 'i';
      }
      item[2] = static_cast<char>('0' + inicio);
      item[3] = static_cast<char>('0' + fin);
    } else if (!k.DeHoras() && EsDiaLetra(dia)) {
      const int32_t d = dia - 'A';
      if (k.op == Operacion::InsertarDia && d >= k.indice) item[0] = static_cast<char>(dia + 1);
      if (k.op == Operacion::EliminarDia && d > k.indice) item[0] = static_cast<char>(dia - 1);
      quitar = k.op == Operacion::EliminarDia && d == k.indice;
    }
    if (quitar) QuitarItem(codigo, i);
    else ++i;
  }
}

void MoverEntidades(TEntidad* entidades, int32_t cuenta, const Cambio& k) {
  for (int32_t i = 0; i < cuenta; ++i) {
    MoverRejilla(entidades[i].Cuadro, k);
    MoverCodigo(entidades[i].CodigoPref, k);
  }
}

// A break after hour `corte` (from 1; 0 none) follows the hours: an inserted hour from the
// break's hour on puts it one later; a deleted hour up to it, one earlier (a break right
// before the deleted hour stays where it is). A break that would fall before the first hour
// or on the one before it is taken out, and the others close up to the left.
void MoverCortes(const Cambio& k) {
  int32_t* cortes[6] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  std::vector<int32_t> nuevos;
  for (int32_t* corte : cortes) {
    int32_t v = *corte;
    if (v <= 0) continue;
    if (k.op == Operacion::InsertarHora && v >= k.indice) ++v;
    if (k.op == Operacion::EliminarHora && v > k.indice) --v;
    if (v <= 0 || (!nuevos.empty() && v <= nuevos.back())) continue;
    nuevos.push_back(v);
  }
  for (int j = 0; j < 6; ++j) *cortes[j] = j < static_cast<int>(nuevos.size()) ? nuevos[static_cast<size_t>(j)] : 0;
  CalcularBloques();
}

// The columns of a connection's matrix are its pattern, not slots of the week, but their
// number follows the week: the matrix takes the new width with its arrangement kept, so
// that the next preparation carries it over, a hand-fixed one included.
void AjustarMatrices(const Cambio& k) {
  const int32_t columnas = std::clamp(k.dias1 * k.horas1 * (1 + MediasHoras), 1, CASILLAS_SEMANA);
  for (int n = 0; n < MAX_CONEXIONES; ++n) {
    TConexion& con = Conexiones[n];
    TCeldaDistrib* viejas = con.Celdas();
    if (!viejas || con.Filas <= 0 || con.Columnas <= 0 || con.Columnas == columnas) continue;
    const size_t total = static_cast<size_t>(con.Filas + 1) * static_cast<size_t>(columnas) + 1;
    TCeldaDistrib* nuevas = new (std::nothrow) TCeldaDistrib[total];
    if (!nuevas) continue;  // the preparation builds it again, in its first arrangement
    for (size_t j = 0; j < total; ++j) IniciaCelda(&nuevas[j]);
    const int32_t copiar = std::min(con.Columnas, columnas);
    for (int32_t r = 0; r <= con.Filas; ++r)
      std::memcpy(nuevas + static_cast<size_t>(r) * columnas, viejas + static_cast<size_t>(r) * con.Columnas,
                  sizeof(TCeldaDistrib) * static_cast<size_t>(copiar));
    LiberarMatriz(con);
    con.Celdas() = nuevas;
    con.Columnas = columnas;
  }
}

void MoverCeldasDistrib(const Cambio& k) {
  for (int n = 0; n < MAX_CONEXIONES; ++n) {
    const TConexion& con = Conexiones[n];
    TCeldaDistrib* celdas = con.Celdas();
    if (!celdas || con.Filas <= 0) continue;
    const size_t total = static_cast<size_t>(con.Filas + 1) * static_cast<size_t>(con.Columnas);
    for (size_t j = 0; j < total; ++j) {
      TCeldaDistrib& celda = celdas[j];
      if (celda.Linea >= 0 && celda.Linea < MaxLineasAsig && celda.Posicion >= 0)
        celda.Posicion = k.Casilla(celda.Posicion, HoraQuitada::SegundaMitad);
    }
  }
}

void MoverTextos(const Cambio& k) {
  for (int32_t i = 0; i < MaxTextos; ++i) {
    TTextoLibre& t = TextosLibres[i];
    if (t.Casilla < 0) continue;
    t.Casilla = static_cast<int16_t>(k.Casilla(t.Casilla, HoraQuitada::Ambas));
  }
}

// A new hour at slot c of each day separates what stands on either side of it: a session
// whose units stand before and from that slot on is split into sessions of one unit, so
// that each keeps its own place. One that starts there moves whole.
void SepararSesionesCortadas(const Cambio& k) {
  const int32_t c = 2 * k.indice;
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    const TSesion& u = Sesiones[s];
    if (!LineaReal(u) || u.Posicion < 0 || u.Disgregada || u.Posicion % (2 * k.horas0) != c) continue;
    bool antes = false;
    for (int32_t m : MiembrosAnillo(s)) {
      const TSesion& v = Sesiones[m];
      antes = antes || (LineaReal(v) && v.Posicion >= 0 && v.Posicion / (2 * k.horas0) == u.Posicion / (2 * k.horas0) &&
                        v.Posicion % (2 * k.horas0) < c);
    }
    if (antes) DisgregarSesion(s);
  }
}

// Every placed unit goes to its new slot; a ring with a unit whose place is gone is taken
// out whole. The occupancy is left empty: the regeneration fills it from the positions.
void MoverSesiones(const Cambio& k) {
  std::vector<int32_t> nuevas(static_cast<size_t>(UltimaSesion) + 1, -1);
  std::vector<char> fuera(static_cast<size_t>(UltimaSesion) + 1, 0);
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    const TSesion& u = Sesiones[s];
    if (!LineaReal(u) || u.Posicion < 0) continue;
    nuevas[static_cast<size_t>(s)] = k.Casilla(u.Posicion, HoraQuitada::SegundaMitad);
    if (nuevas[static_cast<size_t>(s)] < 0)
      for (int32_t m : MiembrosAnillo(s))
        if (m <= UltimaSesion) fuera[static_cast<size_t>(m)] = 1;
  }
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    TSesion& u = Sesiones[s];
    if (!LineaReal(u)) continue;
    if (fuera[static_cast<size_t>(s)] || u.Posicion < 0) {
      u.Posicion = -1;
      u.Marcas = 0;
    } else {
      u.Posicion = nuevas[static_cast<size_t>(s)];
    }
  }
  for (TEntidad* entidades : {Grupos, Profesores, Aulas}) {
    const int32_t celdas = CeldasOcupacion(entidades);
    for (int32_t i = 0; i < CapacidadEntidades(entidades); ++i)
      if (int32_t* o = OcupacionEntidad(entidades, i)) std::fill(o, o + celdas, -1);
  }
}

int Aplicar(Operacion op, int32_t indice) {
  Cambio k{op, indice, HorasDia, NumDias, HorasDia, NumDias};
  switch (op) {
    case Operacion::InsertarHora:
      if (HorasDia >= MAX_HORAS_DIA || indice < 0 || indice > HorasDia) return 0;
      k.horas1 = HorasDia + 1;
      break;
    case Operacion::EliminarHora:
      if (HorasDia <= 1 || indice < 0 || indice >= HorasDia) return 0;
      k.horas1 = HorasDia - 1;
      break;
    case Operacion::InsertarDia:
      if (NumDias >= MAX_DIAS || indice < 0 || indice > NumDias) return 0;
      k.dias1 = NumDias + 1;
      break;
    case Operacion::EliminarDia:
      if (NumDias <= 1 || indice < 0 || indice >= NumDias) return 0;
      k.dias1 = NumDias - 1;
      break;
  }
  if (op == Operacion::InsertarHora) SepararSesionesCortadas(k);
  MoverEntidades(Grupos, NumGrupos, k);
  MoverEntidades(Profesores, NumProfesores, k);
  MoverEntidades(Aulas, NumAulas, k);
  for (int32_t i = 0; i < LineasARecorrer(); ++i) {
    MoverRejilla(LineasAsig[i].Cuadro, k);
    MoverCodigo(LineasAsig[i].CodigoPref, k);
  }
  MoverSesiones(k);
  MoverCeldasDistrib(k);
  MoverTextos(k);
  HorasDia = k.horas1;
  NumDias = k.dias1;
  if (k.DeHoras()) MoverCortes(k);
  AjustarMatrices(k);
  SolucionModificada = 1;
  ModificacionDatos = 1;
  Regenerar();
  return 1;
}

}  // namespace

int InsertarHora(int32_t hora) { return Aplicar(Operacion::InsertarHora, hora); }
int EliminarHora(int32_t hora) { return Aplicar(Operacion::EliminarHora, hora); }
int InsertarDia(int32_t dia) { return Aplicar(Operacion::InsertarDia, dia); }
int EliminarDia(int32_t dia) { return Aplicar(Operacion::EliminarDia, dia); }
