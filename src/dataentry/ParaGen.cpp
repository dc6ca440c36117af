#include "dataentry/ParaGen.h"

#include <cstring>

#include "model/Modelo.h"

namespace {

// One week of 280 cells laid anew: cell (d, r) keeps its value, cells that are new get `libre`.
template <class T>
void RelayarSemana(T* celdas, int32_t dias, int32_t horas, T libre) {
  T antes[CASILLAS_SEMANA];
  std::memcpy(antes, celdas, sizeof(antes));
  int viejas = 2 * HorasDia, nuevas = 2 * horas;
  for (int d = 0; d < dias; ++d)
    for (int r = 0; r < nuevas; ++r)
      celdas[d * nuevas + r] = (d < NumDias && r < viejas) ? antes[d * viejas + r] : libre;
}

void RelayarEntidades(TEntidad* entidades, int32_t cuenta, int32_t dias, int32_t horas) {
  for (int i = 0; i < cuenta; ++i) {
    RelayarSemana<char>(entidades[i].Cuadro, dias, horas, MARCA_LIBRE);
    if (int32_t* ocupacion = OcupacionEntidad(entidades, i)) RelayarSemana<int32_t>(ocupacion, dias, horas, VACIO);
  }
}

}  // namespace

void Redimensionar(int32_t dias, int32_t horas) {
  if (dias < 1 || dias > MAX_DIAS || horas < 1 || horas > MAX_HORAS_DIA) return;
  RelayarEntidades(Grupos, NumGrupos, dias, horas);
  RelayarEntidades(Profesores, NumProfesores, dias, horas);
  RelayarEntidades(Aulas, NumAulas, dias, horas);
  int viejas = 2 * HorasDia;
  for (int i = 0; i < MaxTextos; ++i) {
    TTextoLibre& texto = TextosLibres[i];
    if (texto.Casilla == VACIO) continue;
    int d = texto.Casilla / viejas, r = texto.Casilla % viejas;
    texto.Casilla = (r >= 2 * horas || d >= dias) ? int16_t(VACIO) : int16_t(d * 2 * horas + r);
  }
}

bool CortesAcumulados(const int32_t cortes[6]) {
  for (int k = 1; k < 6; ++k)
    if (cortes[k - 1] == 0 && cortes[k] > 0) return false;
  return true;
}
