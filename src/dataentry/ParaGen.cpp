#include "dataentry/ParaGen.h"

#include <cstring>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"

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

namespace {

int SalasNombradas(const TLineaAsig& linea) {
  int n = 0;
  for (const char* aula : linea.AULA)
    if (aula[0] != '\0') ++n;
  return n;
}

bool ConCodigo(const TEntidad* entidades, int32_t cuenta) {
  for (int i = 0; i < cuenta; ++i)
    if (entidades[i].CodigoPref[0] != '\0') return true;
  return false;
}

// The unit at position p falls outside the new week; an unplaced one (-1) never does.
bool FueraDeSemana(int32_t p, int32_t dias, int32_t horas) {
  if (p < 0) return false;
  int32_t d = p / (2 * HorasDia), r = p % (2 * HorasDia);
  return r >= 2 * horas || d >= dias;
}

}  // namespace

UsoDatos ResolverUsoDatos() {
  UsoDatos uso;
  for (int i = 0; i < NumLineasAsig; ++i) {
    TLineaAsig& linea = LineasAsig[i];
    int salas = SalasNombradas(linea);
    if (salas >= 2) {
      linea.IdxAula = INDETERMINADO;
    } else {
      CuentaBusqueda = &NumAulas;
      linea.IdxAula = BuscaEntidad(Aulas, linea.AULA0, -1);
    }
    uso.AulasAlter |= salas >= 2;
    uso.AulaIndet |= linea.IdxAula == INDETERMINADO;
    uso.ProfIndet |= linea.IdxProf == INDETERMINADO;
    uso.ConexFlex |= linea.NCONFLEX < INDETERMINADO;
    uso.MacrosPref |= linea.CodigoPref[0] != '\0';
  }
  uso.MacrosPref |= ConCodigo(Profesores, NumProfesores) || ConCodigo(Grupos, NumGrupos) || ConCodigo(Aulas, NumAulas);
  return uso;
}

bool SesionesFueraDeSemana(int32_t dias, int32_t horas) {
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
    if (FueraDeSemana(Sesiones[s].Posicion, dias, horas)) return true;
  return false;
}

void QuitarSesionesFueraDeSemana(int32_t dias, int32_t horas) {
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
    if (FueraDeSemana(Sesiones[s].Posicion, dias, horas)) DescolocarSesiones(s);
}
