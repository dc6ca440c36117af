#include "dataentry/ParaGen.h"

#include <algorithm>
#include <cstring>

#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ConfCelda.h"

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

// Every layer of occupancy (a room has several), each one a week.
void RelayarEntidades(TEntidad* entidades, int32_t cuenta, int32_t dias, int32_t horas) {
  const int capas = CeldasOcupacion(entidades) / CASILLAS_SEMANA;
  for (int i = 0; i < cuenta; ++i) {
    RelayarSemana<char>(entidades[i].Cuadro, dias, horas, MARCA_LIBRE);
    if (int32_t* ocupacion = OcupacionEntidad(entidades, i))
      for (int capa = 0; capa < capas; ++capa)
        RelayarSemana<int32_t>(ocupacion + capa * CASILLAS_SEMANA, dias, horas, VACIO);
  }
}

// A slot of the current week in a week of dias x horas: same day, same half hour of the day;
// -1 when that cell no longer exists or the slot was none.
int32_t CasillaRelayada(int32_t casilla, int32_t dias, int32_t horas) {
  if (casilla < 0) return -1;
  const int32_t d = casilla / (2 * HorasDia), r = casilla % (2 * HorasDia);
  return (r >= 2 * horas || d >= dias) ? -1 : d * 2 * horas + r;
}

}  // namespace

void Redimensionar(int32_t dias, int32_t horas) {
  if (dias < 1 || dias > MAX_DIAS || horas < 1 || horas > MAX_HORAS_DIA) return;
  // A session left outside is taken out first, with its whole ring and its occupancy.
  QuitarSesionesFueraDeSemana(dias, horas);
  RelayarEntidades(Grupos, NumGrupos, dias, horas);
  RelayarEntidades(Profesores, NumProfesores, dias, horas);
  RelayarEntidades(Aulas, NumAulas, dias, horas);
  // The lines' own grids are data too: a mark typed for Tuesday's third hour stays there.
  for (int i = 0; i < LineasARecorrer(); ++i) RelayarSemana<char>(LineasAsig[i].Cuadro, dias, horas, MARCA_LIBRE);
  for (int s = 0; s <= UltimaSesion && s < MaxSesiones; ++s)
    Sesiones[s].Posicion = CasillaRelayada(Sesiones[s].Posicion, dias, horas);
  for (int i = 0; i < MaxTextos; ++i) {
    TTextoLibre& texto = TextosLibres[i];
    if (texto.Casilla != VACIO) texto.Casilla = static_cast<int16_t>(CasillaRelayada(texto.Casilla, dias, horas));
  }
}

bool CortesAcumulados(const int32_t cortes[6]) {
  for (int k = 1; k < 6; ++k)
    if (cortes[k - 1] == 0 && cortes[k] > 0) return false;
  return true;
}

namespace {

bool ConCodigo(const TEntidad* entidades, int32_t cuenta) {
  for (int i = 0; i < cuenta; ++i)
    if (entidades[i].CodigoPref[0] != '\0') return true;
  return false;
}

// The unit at position p falls outside the new week; an unplaced one (-1) never does.
bool FueraDeSemana(int32_t p, int32_t dias, int32_t horas) { return p >= 0 && CasillaRelayada(p, dias, horas) < 0; }

}  // namespace

UsoDatos ResolverUsoDatos() {
  UsoDatos uso;
  for (int i = 0; i < NumLineasAsig; ++i) {
    TLineaAsig& linea = LineasAsig[i];
    int salas = SalasLinea(linea);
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

// ------------------------------------------------------------------- the dialog's values

ValoresParaGen ValoresModelo() {
  ValoresParaGen v;
  v.Dias = NumDias;
  v.Horas = HorasDia;
  const int32_t cortes[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  std::copy(cortes, cortes + 6, v.Cortes);
  v.MaxHoras = MaxHorasProfDia;
  v.MinHoras = MinHorasProfDia;
  v.MediasHoras = MediasHoras;
  v.PrGrAs = VistaPrGrAs;
  v.ProfIndet = ProfIndet;
  v.AulaIndet = AulaIndet;
  v.AulasAlter = AulasAlter;
  v.ConexFlex = ConexFlex;
  v.MacrosPref = MacrosPref;
  v.NoNuevosNombres = NoNuevosNombres;
  return v;
}

namespace {

void Aviso(const char* clave, const char* porDefecto) {
  MensajeDlg(Traduce(clave, porDefecto), TituloAtencion, IconoDialogo::Atencion);
}

// Half hours cannot be switched off while the lines, the sessions or the free texts use them.
bool MediasHorasEnUso() {
  switch (UsaMediasHoras()) {
    case 1:
      Aviso("SAsigMediasHoras",
            "Se ha encontrado alguna asignatura que utiliza medias horas.\n No se puede cambiar esta opci\xF3n.");
      return true;
    case 2:
      Aviso("SSesEnMedio", "Se han encontrado sesiones puestas en medias horas.\n No se puede cambiar esta opci\xF3n.");
      return true;
    case 3:
      Aviso("STextEnMedio",
            "Se ha encontrado textos libres puestos en medias horas.\n No se puede cambiar esta opci\xF3n.");
      return true;
    default: return false;
  }
}

int Guardar(ValoresParaGen& v) {
  int32_t* cortes[6] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  for (int k = 0; k < 6; ++k) *cortes[k] = v.Cortes[k];
  MaxHorasProfDia = v.MaxHoras;
  MinHorasProfDia = v.MinHoras;
  MediasHoras = v.MediasHoras;
  VistaPrGrAs = v.PrGrAs;
  // A switch the data already use cannot be turned off.
  const UsoDatos uso = ResolverUsoDatos();
  v.AulaIndet = v.AulaIndet || uso.AulaIndet;
  v.ProfIndet = v.ProfIndet || uso.ProfIndet;
  v.ConexFlex = v.ConexFlex || uso.ConexFlex;
  ProfIndet = v.ProfIndet;
  AulaIndet = v.AulaIndet;
  AulasAlter = v.AulasAlter || uso.AulasAlter;
  ConexFlex = v.ConexFlex;
  MacrosPref = v.MacrosPref || uso.MacrosPref;
  NoNuevosNombres = v.NoNuevosNombres;
  if (!CortesAcumulados(v.Cortes)) {
    Aviso("SCortesAcumulados", "Los cortes deben estar acumulados a la izquierda");
    return 3;
  }
  CalcularBloques();
  if (!MediasHoras && MediasHorasEnUso()) {
    MediasHoras = 1;
    v.MediasHoras = true;
    return 2;
  }
  if (v.Dias == NumDias && v.Horas == HorasDia) return 1;
  if (SesionesFueraDeSemana(v.Dias, v.Horas) &&
      MensajeDlg(Traduce("SQuitarSesiones", "Se han quitar\xE1n algunas sesiones."), TituloAtencion,
                 IconoDialogo::Pregunta, BotonOk | BotonCancelar) != BotonOk)
    return 2;
  Redimensionar(v.Dias, v.Horas);
  NumDias = v.Dias;
  HorasDia = v.Horas;
  CalcularBloques();
  CeldasDiaCompleto();
  return 1;
}

}  // namespace

int GuardarParaGen(ValoresParaGen& tecleados) {
  const ValoresParaGen antes = ValoresModelo();
  const int resultado = Guardar(tecleados);
  // What was stored stays stored whatever the result: the data set changed with it.
  if (!(ValoresModelo() == antes)) ModificacionDatos = 1;
  return resultado;
}
