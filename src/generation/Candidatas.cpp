#include "generation/Candidatas.h"

#include <algorithm>
#include <cstring>

#include "generation/Azar.h"
#include "generation/CachesBusqueda.h"
#include "generation/Terminos.h"
#include "model/CodigosPref.h"

using namespace terminos;

namespace {

// The half hours a member needs in the day from its ring's start: its own length, or for a
// member of a session group the whole group from the block's start.
int32_t LargoEnDia(const TSesion& m) {
  if (m.GrupoUnidades == static_cast<int16_t>(NO_USADO)) return m.Unidad;
  return (m.NumUnidades + m.Desfase) * UnidadSesion();
}

// The longest need in the day of a member of s's ring with a line: every member fits from h
// exactly when that one does.
int32_t LargoAnillo(int32_t s) {
  int32_t largo = 0;
  RecorrerAnillo(s, [&](int32_t mi) {
    if (LineaReal(Ses(mi))) largo = std::max(largo, LargoEnDia(Ses(mi)));
    return true;
  });
  return largo;
}

// Offers half hour h of the day when the grid holds the mark being taken there, and clears it
// so that a half hour is considered once at most.
void Ofrecer(int32_t dia, int32_t h, int32_t largo, char* cuadro, char marca, int32_t* lista, int32_t& cuenta) {
  const int32_t c = dia * CasillasDia() + h;
  if (cuadro[c] != marca) return;
  if (h + largo <= CasillasDia()) lista[cuenta++] = c;
  cuadro[c] = 0;
}

// Which of the offered marks a day's cells hold.
struct Marcas {
  bool o = false, libre = false, a = false, d = false, p = false, x = false;
};
Marcas MarcasDelDia(const char* dia, int32_t D) {
  Marcas m;
  for (int32_t h = 0; h < D; ++h) switch (dia[h]) {
      case 'o': m.o = true; break;
      case '.': m.libre = true; break;
      case 'a': m.a = true; break;
      case 'd': m.d = true; break;
      case 'p': m.p = true; break;
      case 'x': m.x = true; break;
      default: break;
    }
  return m;
}

}  // namespace

int CabeEnDia(int32_t mi, int32_t h) { return h + LargoEnDia(Ses(mi)) <= CasillasDia() ? 1 : 0; }

void AnadirCandidata(int32_t s, int32_t dia, int32_t h, char* cuadro, char marca, int32_t* lista, int32_t& cuenta) {
  Ofrecer(dia, h, LargoAnillo(s), cuadro, marca, lista, cuenta);
}

int32_t DiaInicial(int32_t s) {
  const TSesion& m = Ses(s);
  int32_t t = ProfDe(m);
  if (!Real(t)) return 0;
  const int32_t D = CasillasDia();
  const int32_t* ocup = OcupProf(t);
  int32_t inicio = NumeroAzar(NumDias);
  int32_t menor = D, resultado = inicio;
  for (int32_t k = 0; k < NumDias; ++k) {
    int32_t d = (inicio + k) % NumDias;
    int32_t carga = 0;
    for (int32_t c = d * D; c < d * D + D; ++c)
      if (ocup[c] >= 0) ++carga;
    if (carga < menor) {
      menor = carga;
      resultado = d;
    }
  }
  return resultado;
}

int32_t PosicionesCandidatas(int32_t s, int32_t* lista) {
  const int32_t D = CasillasDia(), semana = CasillasUsadas();
  for (int32_t i = 0; i < semana; ++i) lista[i] = -1;
  const TSesion& cabeza = Ses(s);
  if (!LineaReal(cabeza)) return 0;
  char cuadro[CASILLAS_SEMANA];
  if (const char* guardada = RejillaCandidatas(cabeza.Linea)) {
    std::memcpy(cuadro, guardada, sizeof cuadro);
  } else {
    std::memset(cuadro, '.', sizeof cuadro);
    TLineaAsig* linea = &LineasAsig[cabeza.Linea];
    RejillaLinea(linea, cuadro, 0);
    RejillaLinea(linea, cuadro, 1);
  }

  int32_t d0 = DiaInicial(s);
  const TLineaAux* aux = ObtenerLineaAux(cabeza.Linea);
  int32_t sesiones = aux ? aux->SesionesAsigGrupo : 0;
  if ((NumDias == 3 && sesiones == 2) || (NumDias == 5 && sesiones == 3) || (NumDias == 7 && sesiones == 4)) d0 = 0;

  const int32_t u = UnidadSesion();
  const int32_t tramo = Tramo(cabeza);
  const int32_t paso = MediasHoras == 0 ? 2 : ((SesionesMitadHora || (tramo & 1)) ? 1 : 2);
  int32_t cuenta = 0;
  const int32_t largo = LargoAnillo(s);  // the ring is walked once, not at every half hour
  auto anadir = [&](int32_t dia, int32_t h, char marca) { Ofrecer(dia, h, largo, cuadro, marca, lista, cuenta); };

  auto visitarDia = [&](int32_t dia) {
    // A mark the day does not hold offers nothing: its walk is left out (most days hold
    // only free half hours). The random start of the free walk is drawn all the same.
    const Marcas hay = MarcasDelDia(cuadro + dia * D, D);
    if (hay.o)
      for (int32_t h = 0; h < D; h += paso) anadir(dia, h, 'o');
    int32_t r = NumeroAzar(D);
    if (r & 1) --r;
    if (hay.libre)
      for (int32_t h = r; h < D + r; h += paso) anadir(dia, h % D, '.');
    if (hay.a)
      for (int32_t h = 0; h < D; h += paso) anadir(dia, h, 'a');
    // The end marks are walked down on the same grid of starts as the others.
    int32_t ultimo = D - u;
    ultimo -= ultimo % paso;
    if (hay.d)
      for (int32_t h = ultimo; h >= 0; h -= paso) anadir(dia, h, 'd');
    if (hay.p)
      for (int32_t h = 0; h < D; h += paso) anadir(dia, h, 'p');
    if (hay.x)
      for (int32_t h = 0; h < D; h += paso) anadir(dia, h, 'x');
  };

  for (int32_t x = d0; x < 2 * NumDias + d0; x += 2) visitarDia(x % NumDias);
  if (NumDias % 2 == 0)
    for (int32_t x = d0 + 1; x < 2 * NumDias + d0 + 1; x += 2) visitarDia(x % NumDias);
  return cuenta;
}
