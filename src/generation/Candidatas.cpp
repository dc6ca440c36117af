#include "generation/Candidatas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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

// One day of the walk over the grid: obligatory half hours, free ones from a random even
// start, beginning marks, end marks from the day's end down, avoided, prohibited; each mark
// on the grid of starts `paso`, and only where the ring fits before the day ends. A half hour
// taken is cleared, so that a day visited twice offers nothing more. The random start is
// drawn at every visit. With `tramos`, the start is 0, nothing is drawn, and the list's length
// is noted after the obligatory, the free and the other half hours.
void RecorrerDia(char* cuadro, int32_t dia, int32_t paso, int32_t largo, int32_t* lista, int32_t& cuenta,
                 int32_t* tramos = nullptr) {
  const int32_t D = CasillasDia();
  auto anadir = [&](int32_t h, char marca) { Ofrecer(dia, h, largo, cuadro, marca, lista, cuenta); };
  for (int32_t h = 0; h < D; h += paso) anadir(h, 'o');
  if (tramos) tramos[0] = cuenta;
  int32_t r = tramos ? 0 : NumeroAzar(D);
  if (r & 1) --r;
  for (int32_t h = r; h < D + r; h += paso) anadir(h % D, '.');
  if (tramos) tramos[1] = cuenta;
  for (int32_t h = 0; h < D; h += paso) anadir(h, 'a');
  // The end marks are walked down on the same grid of starts as the others.
  int32_t ultimo = D - UnidadSesion();
  ultimo -= ultimo % paso;
  for (int32_t h = ultimo; h >= 0; h -= paso) anadir(h, 'd');
  for (int32_t h = 0; h < D; h += paso) anadir(h, 'p');
  for (int32_t h = 0; h < D; h += paso) anadir(h, 'x');
  if (tramos) tramos[2] = cuenta;
}

// The plan of a line's grid: per day and per even start of the free half hours, the list of
// positions RecorrerDia offers at the day's first visit, whole. The days' blocks follow
// NumDias offsets; a block holds the length of its lists, then the list of each start.
void TrazarPlan(char* cuadro, int32_t paso, int32_t largo, std::vector<int32_t>& plan) {
  const int32_t D = CasillasDia();
  plan.assign(static_cast<size_t>(NumDias), 0);
  int32_t lista[CASILLAS_SEMANA];
  for (int32_t dia = 0; dia < NumDias; ++dia) {
    int32_t cuenta = 0, tramos[3];
    RecorrerDia(cuadro, dia, paso, largo, lista, cuenta, tramos);
    plan[static_cast<size_t>(dia)] = static_cast<int32_t>(plan.size());
    plan.push_back(cuenta);
    const int32_t* libres = lista + tramos[0];
    const int32_t nLibres = tramos[1] - tramos[0];
    for (int32_t r = 0; r < D; r += 2) {
      int32_t k = 0;  // the free ones from r on come first, then those before r
      while (k < nLibres && libres[k] < dia * D + r) ++k;
      plan.insert(plan.end(), lista, lista + tramos[0]);
      plan.insert(plan.end(), libres + k, libres + nLibres);
      plan.insert(plan.end(), libres, libres + k);
      plan.insert(plan.end(), lista + tramos[1], lista + cuenta);
    }
  }
}

// One visit of a day by its plan, as RecorrerDia would make it: the first visit offers the
// day's list for the random start; a later visit offers nothing. The random start is drawn at
// every visit all the same.
void SeguirPlan(const std::vector<int32_t>& plan, int32_t dia, bool primera, int32_t* lista, int32_t& cuenta) {
  int32_t r = NumeroAzar(CasillasDia());
  if (r & 1) --r;
  if (!primera) return;
  const int32_t* bloque = plan.data() + plan[static_cast<size_t>(dia)];
  const int32_t n = bloque[0];
  std::memcpy(lista + cuenta, bloque + 1 + (r / 2) * n, sizeof(int32_t) * static_cast<size_t>(n));
  cuenta += n;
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
    int32_t carga = CargaDiaProfesor(t, d);
    if (carga < 0) {
      carga = 0;
      for (int32_t c = d * D; c < d * D + D; ++c) carga += ocup[c] >= 0;
    }
    if (carga < menor) {
      menor = carga;
      resultado = d;
    }
  }
  return resultado;
}

int32_t PosicionesCandidatas(int32_t s, int32_t* lista) {
  const int32_t semana = CasillasUsadas();
  const TSesion& cabeza = Ses(s);
  if (!LineaReal(cabeza)) {
    std::fill(lista, lista + semana, -1);
    return 0;
  }
  const char* guardada = RejillaCandidatas(cabeza.Linea);

  int32_t d0 = DiaInicial(s);
  const TLineaAux* aux = ObtenerLineaAux(cabeza.Linea);
  int32_t sesiones = aux ? aux->SesionesAsigGrupo : 0;
  if ((NumDias == 3 && sesiones == 2) || (NumDias == 5 && sesiones == 3) || (NumDias == 7 && sesiones == 4)) d0 = 0;

  const int32_t tramo = Tramo(cabeza);
  const int32_t paso = MediasHoras == 0 ? 2 : ((SesionesMitadHora || (tramo & 1)) ? 1 : 2);
  int32_t cuenta = 0;
  const int32_t largo = LargoAnillo(s);  // the ring is walked once, not at every half hour

  // During a run the walk of the line's grid is made once, into a plan, and then followed.
  std::vector<int32_t>* plan = guardada ? PlanCandidatas(cabeza.Linea, paso, largo) : nullptr;
  char cuadro[CASILLAS_SEMANA];
  if (!plan || plan->empty()) {
    if (guardada) {
      std::memcpy(cuadro, guardada, sizeof cuadro);
    } else {
      std::memset(cuadro, '.', sizeof cuadro);
      TLineaAsig* linea = &LineasAsig[cabeza.Linea];
      RejillaLinea(linea, cuadro, 0);
      RejillaLinea(linea, cuadro, 1);
    }
    if (plan) TrazarPlan(cuadro, paso, largo, *plan);
  }
  uint32_t vistos = 0;
  auto visitarDia = [&](int32_t dia) {
    const bool primera = (vistos >> dia & 1) == 0;
    vistos |= 1u << dia;
    if (plan) SeguirPlan(*plan, dia, primera, lista, cuenta);
    else RecorrerDia(cuadro, dia, paso, largo, lista, cuenta);
  };

  for (int32_t x = d0; x < 2 * NumDias + d0; x += 2) visitarDia(x % NumDias);
  if (NumDias % 2 == 0)
    for (int32_t x = d0 + 1; x < 2 * NumDias + d0 + 1; x += 2) visitarDia(x % NumDias);
  std::fill(lista + cuenta, lista + semana, -1);
  return cuenta;
}
