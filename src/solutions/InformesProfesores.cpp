/*
 * Fills the teacher and room report tables from the model. RellenarInfoProf and
 * RellenarDisponibilidad each hand a row writer to the shared Rellenar helper, which writes one
 * row per record in use. Info rows take their counts from ContarHuecos in half hours and show them
 * in hours. Availability rows scan the first occupancy layer hour by hour.
 */
#include "solutions/InformesProfesores.h"

#include <algorithm>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "solutions/Estadisticas.h"
#include "solutions/TablasInformes.h"
#include "solutions/VistaHorario.h"

namespace {

// One letter per day, indexed by day number. With the 1-based hour it forms field names such as
// "X3".
const char kDias[] = "LMXJVSD";

template <typename Fila>
int32_t Rellenar(Tabla& tabla, const TEntidad* entidades, Fila fila) {
  int32_t n = 0;
  RellenarTabla(tabla, [&](Tabla& t) {
    // Taking the smaller of the two keeps i below the array's capacity when the count runs past
    // it.
    const int32_t cuenta = std::min(CuentaEntidades(entidades), CapacidadEntidades(entidades));
    for (int32_t i = 0; i < cuenta; ++i)
      if (entidades[i].Numero != NO_USADO) {
        fila(t, i);
        ++n;
      }
  });
  return n;
}

}  // namespace

std::string TextoMaxMin(int32_t p) {
  const int32_t* ocupacion = OcupacionProfesor(p);
  const int32_t dia = CasillasDia();
  // Loads in half hours: the occupied half hours of the day, so that whole hours and half
  // hours weigh alike.
  int32_t mayor = 0, menor = 100;
  for (int32_t d = 0; d < NumDias; ++d) {
    int32_t carga = 0;
    for (int32_t k = 0; k < dia && d * dia + k < CASILLAS_SEMANA; ++k) {
      const TSesion* s = ObtenerSesion(ocupacion[d * dia + k]);
      if (s && s->Tipo != 'G') ++carga;
    }
    mayor = std::max(mayor, carga);
    menor = std::min(menor, carga);
  }
  const TEntidad& e = Profesores[p];
  const std::string si = Traduce("SSi", "Si"), no = Traduce("SNo", "No");
  // MAXHDIA and MINHDIA are in hours, so they are doubled to compare with half-hour loads: a
  // MAXHDIA of 5 allows up to 10 occupied half hours in a day.
  return (e.MAXHDIA * 2 >= mayor ? si : no) + " / " + (e.MINHDIA * 2 <= menor ? si : no);
}

void AnadirFilaInfoProf(Tabla& t, int32_t p) {
  TRecuentoHuecos r;
  ContarHuecos(Profesores, p, r);
  const TEntidad& e = Profesores[p];
  t.Anadir();
  t.Campo("NUM").PonerEntero(p + 1);
  t.Campo("PROF").PonerTexto(LeerCadena(e.ABREV));
  t.Campo("NOMPROF").PonerTexto(LeerCadena(e.NOMBRE).substr(0, 40));
  t.Campo("PUESTAS").PonerReal(r.Puestas * 0.5);
  t.Campo("SINPONER").PonerReal(r.SinPoner * 0.5);
  t.Campo("HUECOS").PonerReal(r.Huecos * 0.5);
  t.Campo("PERMANEN").PonerReal(r.Estancia * 0.5);
  // Estancia is in half hours and the integer division drops a lone half: with 5 days of 6 hours
  // and Estancia 45, this gives 30 - 22 = 8.
  t.Campo("HDISPEXT").PonerReal(NumDias * HorasDia - r.Estancia / 2);
  t.Campo("MAXMIN").PonerTexto(TextoMaxMin(p));
  t.Grabar();
}

void AnadirFilaDisponibilidad(Tabla& t, const TEntidad* entidades, int32_t i) {
  const bool aulas = entidades == Aulas;
  const TEntidad& e = entidades[i];
  const int32_t* ocupacion = OcupacionEntidad(entidades, i);
  t.Anadir();
  t.Campo("NUM").PonerEntero(i + 1);
  t.Campo(aulas ? "AULA" : "PROF").PonerTexto(LeerCadena(e.ABREV));
  const std::string nombre = LeerCadena(e.NOMBRE);
  t.Campo(aulas ? "NOMAULA" : "NOMPROF").PonerTexto(aulas ? nombre : nombre.substr(0, 40));
  const int32_t dia = CasillasDia();
  // The caps match the seven letters of kDias and the hour fields up to 20.
  for (int32_t d = 0; d < std::min(NumDias, 7); ++d)
    for (int32_t h = 0; h < std::min(HorasDia, 20); ++h) {
      // c is the first half of hour h: with 12 slots per day, day 1 hour 2 gives 12 + 4 = 16.
      const int32_t c = d * dia + 2 * h;
      // Free for the whole hour: both halves (a room's first layer).
      if (c + 1 < CASILLAS_SEMANA && ocupacion[c] < 0 && ocupacion[c + 1] < 0)
        t.Campo(kDias[d] + std::to_string(h + 1)).PonerTexto("D");
    }
  t.Grabar();
}

int32_t RellenarInfoProf(Tabla& tabla) {
  return Rellenar(tabla, Profesores, [](Tabla& t, int32_t i) { AnadirFilaInfoProf(t, i); });
}

int32_t RellenarDisponibilidad(Tabla& tabla, const TEntidad* entidades) {
  return Rellenar(tabla, entidades, [entidades](Tabla& t, int32_t i) { AnadirFilaDisponibilidad(t, entidades, i); });
}
