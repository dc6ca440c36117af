#include "solutions/Intercambiar.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "generation/ComprobacionAula.h"
#include "generation/ExplicacionMovimiento.h"
#include "generation/Terminos.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "shell/Modulo.h"
#include "solutions/CopiaHorario.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"

TDatosIntercambio DatosIntercambio;

namespace {

using terminos::RecorrerAnillo;

// One ring to move: the unit that selected it, where its ring starts now and where it goes;
// for a teacher swap, its members that change teacher.
struct TEntrada {
  int32_t Sesion = -1;
  int32_t Anterior = -1;
  int32_t Destino = -1;
  std::vector<int32_t> Miembros;
};
using TLado = std::vector<TEntrada>;

// The selection walk: from the last record down, passing over the rest of a connection's
// sessions that stand with a selected one; `lado` says which side a unit is on (0 none).
// Each ring is listed once, by the first of its units met.
template <class F>
void Seleccionar(TLado (&lados)[2], F&& lado) {
  std::vector<char> listado(static_cast<size_t>(UltimaSesion + 1), 0);
  for (int32_t i = UltimaSesion; i >= 0;) {
    const int l = LineaReal(Sesiones[i]) ? lado(i) : 0;
    if (l == 0) {
      --i;
      continue;
    }
    if (!listado[static_cast<size_t>(i)]) {
      RecorrerAnillo(i, [&](int32_t m) {
        listado[static_cast<size_t>(m)] = 1;
        return true;
      });
      TEntrada e;
      e.Sesion = i;
      e.Anterior = InicioAnillo(i);
      lados[l - 1].push_back(std::move(e));
    }
    i = PrimeraSesionSerie(i);
  }
}

bool Coincide(const char* filtro, int32_t indice, const TEntidad* entidades) {
  if (!EsIndiceReal(indice) || indice >= CapacidadEntidades(entidades)) return true;
  if (filtro[0] == 0) return true;  // an empty filter is "*"
  return CoincideAbreviatura(filtro, entidades[indice].ABREV, false) != 0;
}

bool PasaFiltros(const TSesion& u) {
  const TDatosIntercambio& d = DatosIntercambio;
  for (int32_t p : {u.ProfReal, u.Prof, u.ProfElegido})
    if (!Coincide(d.FiltroProf, p, Profesores)) return false;
  for (int32_t g : {u.GrupoReal, u.Grupo})
    if (!Coincide(d.FiltroGrupo, g, Grupos)) return false;
  for (int32_t a : {u.AulaReal, u.Aula, u.AulaElegida})
    if (!Coincide(d.FiltroAula, a, Aulas)) return false;
  return true;
}

// Whether a slot is in the band of (dia, casilla of the hour): -1 the whole band.
bool EnBanda(int32_t dia, int32_t hora, int32_t posicion) {
  const int32_t D = posicion / CasillasDia(), S = posicion % CasillasDia();
  if (dia >= 0 && D != dia) return false;
  return hora < 0 || S == hora || S == hora + 1;
}

// Where a ring of one band goes in the other: the unit's day or the other band's day, the
// other band's hour with the unit's half kept (a whole day: the ring keeps its own slot).
int32_t Destino(int32_t posicion, int32_t inicio, int32_t diaOrigen, int32_t horaOrigen, int32_t diaDestino,
                int32_t horaDestino) {
  const int32_t H2 = CasillasDia();
  const int32_t dia = diaOrigen < 0 ? posicion / H2 : diaDestino;
  if (horaOrigen < 0) return dia * H2 + inicio % H2;
  return dia * H2 + horaDestino + (posicion % H2 - horaOrigen);
}

// Puts the ring of an entry at its destination after the room check of each of its sessions
// has taken out what stands in the way. False when it could not be placed.
bool Colocar(const TEntrada& e, const TCopiaHorario& antes) {
  SesionAlmacenada = e.Sesion;
  AulaCualquiera = -1;
  RecorrerAnillo(e.Sesion, [&e](int32_t m) {
    if (!LineaReal(Sesiones[m]) || Sesiones[m].OrdenUnidad != 0) return true;
    int32_t lista[40];
    std::fill(std::begin(lista), std::end(lista), -1);
    ComprobarAula(m, e.Destino, lista);
    for (int i = 0; i < 20; ++i)
      if (lista[i] >= 0 && lista[i] <= UltimaSesion) DescolocarSesiones(lista[i]);
    return true;
  });
  ColocarSesiones(e.Sesion, e.Destino);
  if (Sesiones[e.Sesion].Posicion < 0) return false;
  RestaurarMarcas(e.Sesion, antes);
  return true;
}

// The swap as a hand move: every listed ring out, each entry of side 1 and then of side 2
// explained at its destination (`preparar` first gives it its new teacher; an unplaced entry
// is not explained), the answer asked when anything is to be said, and then every entry put
// at its destination, or everything back as it was.
template <class F>
int32_t Ejecutar(TLado (&lados)[2], F&& preparar) {
  PrepararMovimientoAMano();
  const TCopiaHorario antes = TomarCopiaHorario();
  for (const TLado& lado : lados)
    for (const TEntrada& e : lado)
      if (e.Anterior >= 0) DescolocarSesiones(e.Sesion);
  TExplicacion explicacion;
  int32_t imposible = 0, avisos = 0;
  {
    PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
    EsperaCursor espera;
    for (int l = 0; l < 2 && !imposible; ++l)
      for (TEntrada& e : lados[l]) {
        preparar(l, e);
        if (e.Anterior < 0) continue;
        TextosSesion.Posicion = e.Destino;
        SesionAlmacenada = e.Sesion;
        int32_t lista[40];
        std::fill(std::begin(lista), std::end(lista), -1);
        ExplicarMovimiento(explicacion, e.Sesion, nullptr, e.Destino, imposible, avisos, lista);
        if (imposible) break;
      }
    if (imposible)
      AnadirLineaExplicacion(explicacion, Traduce("SImposibleCambios", "\xA1\xA1\xA1Imposible efectuar cambios!!!."));
  }
  explicacion.MovimientoImposible = imposible;
  const int32_t r = imposible || avisos ? MostrarExplicacion(explicacion) : EXPLICACION_PONER;
  PonerTextoEstado("");
  if (!imposible && r != EXPLICACION_NO_PONER) {
    bool colocadas = true;
    for (const TLado& lado : lados)
      for (const TEntrada& e : lado)
        if (colocadas && e.Anterior >= 0) colocadas = Colocar(e, antes);
    if (colocadas) {
      SolucionModificada = 1;
      return r;
    }
    MensajeDlg(Traduce("SNoSePudoColocar", "No se ha podido colocar la sesi\xF3n."), TituloAtencion,
               IconoDialogo::Advertencia);
  }
  RestaurarCopiaHorario(antes);
  return 2;
}

}  // namespace

int32_t PrimeraSesionSerie(int32_t n) {
  if (n < 0) return n;
  if (n > UltimaSesion || !LineaReal(Sesiones[n]) || !EsConexion(LineasAsig[Sesiones[n].Linea].NCON)) return n - 1;
  const int32_t conexion = LineasAsig[Sesiones[n].Linea].NCON;
  int32_t i = n - 1;
  while (i > 0 && Sesiones[i].Conexion == conexion && Sesiones[i].Posicion == Sesiones[n].Posicion) --i;
  return i;
}

int32_t IntercambiarHoras() {
  const TDatosIntercambio& d = DatosIntercambio;
  if (d.Dia1 == d.Dia2 && d.Hora1 == d.Hora2) return -1;
  for (int32_t v : {d.Dia1, d.Dia2, d.Hora1, d.Hora2})
    if (v < -1) return -1;
  if (d.Dia1 >= NumDias || d.Dia2 >= NumDias || d.Hora1 >= HorasDia || d.Hora2 >= HorasDia) return -1;
  if ((d.Dia1 < 0) != (d.Dia2 < 0) || (d.Hora1 < 0) != (d.Hora2 < 0)) return -1;
  const int32_t h1 = d.Hora1 < 0 ? -1 : 2 * d.Hora1, h2 = d.Hora2 < 0 ? -1 : 2 * d.Hora2;

  TLado lados[2];
  Seleccionar(lados, [&](int32_t i) {
    const TSesion& u = Sesiones[i];
    if (u.Posicion < 0 || !PasaFiltros(u)) return 0;
    return EnBanda(d.Dia1, h1, u.Posicion) ? 1 : EnBanda(d.Dia2, h2, u.Posicion) ? 2 : 0;
  });
  if (lados[0].empty() && lados[1].empty()) return -1;
  for (TEntrada& e : lados[0])
    e.Destino = Destino(Sesiones[e.Sesion].Posicion, e.Anterior, d.Dia1, h1, d.Dia2, h2);
  for (TEntrada& e : lados[1])
    e.Destino = Destino(Sesiones[e.Sesion].Posicion, e.Anterior, d.Dia2, h2, d.Dia1, h1);
  return Ejecutar(lados, [](int, TEntrada&) {});
}

int32_t IntercambiarProfesores() {
  const TDatosIntercambio& d = DatosIntercambio;
  int32_t asig[2], grupo[2], prof[2], aula;
  const char* textos[2][3] = {{d.Asig1, d.Grupo1, d.Prof1}, {d.Asig2, d.Grupo2, d.Prof2}};
  for (int l = 0; l < 2; ++l) {
    PonerCadena(TextosSesion.Asig, textos[l][0]);
    PonerCadena(TextosSesion.Grupo, textos[l][1]);
    PonerCadena(TextosSesion.Prof, textos[l][2]);
    TextosSesion.Aula[0] = 0;
    if (ValidarNombres(asig[l], grupo[l], prof[l], aula)) return -1;
  }
  TLado lados[2];
  Seleccionar(lados, [&](int32_t i) {
    const TSesion& u = Sesiones[i];
    for (int l = 0; l < 2; ++l)
      if (EsIndiceReal(prof[l]) && u.Asig == asig[l] && u.Grupo == grupo[l] && u.Prof == prof[l]) return l + 1;
    return 0;
  });
  const char* vacio[2][2] = {{"SPrimAsig1", "La primera asignatura, no existe o no tiene profesor fijo"},
                             {"SPrimAsig2", "La primera asignatura, no existe o no tiene profesor fijo"}};
  for (int l = 0; l < 2; ++l)
    if (lados[l].empty()) {
      MensajeDlg(Traduce(vacio[l][0], vacio[l][1]), TituloAtencion, IconoDialogo::Error);
      return -1;
    }
  // The members of each ring that are of its side's pair change teacher, and only they: the
  // other lines of a connection keep theirs.
  for (int l = 0; l < 2; ++l)
    for (TEntrada& e : lados[l]) {
      e.Destino = e.Anterior;
      RecorrerAnillo(e.Sesion, [&](int32_t m) {
        const TSesion& u = Sesiones[m];
        if (LineaReal(u) && u.Asig == asig[l] && u.Grupo == grupo[l] && u.Prof == prof[l]) e.Miembros.push_back(m);
        return true;
      });
    }
  const int32_t r = Ejecutar(lados, [&](int l, TEntrada& e) {
    for (int32_t m : e.Miembros) Sesiones[m].Prof = prof[1 - l];
  });
  if (r == 2) return r;
  for (int l = 0; l < 2; ++l)
    for (const TEntrada& e : lados[l])
      for (int32_t m : e.Miembros) {
        TLineaAsig& linea = LineasAsig[Sesiones[m].Linea];
        PonerCadena(linea.PROF, LeerCadena(Profesores[prof[1 - l]].ABREV));
        linea.IdxProf = prof[1 - l];
      }
  // The lines table of the data-entry window follows, so that the next reading of the tables
  // (before any generation) keeps the new teachers.
  if (EnlaceDatos.EscribirTablaAsig) EnlaceDatos.EscribirTablaAsig();
  ModificacionDatos = 1;
  SolucionModificada = 1;
  return r;
}
