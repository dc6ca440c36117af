/*
 * Computes an entity's timetable statistics from its occupancy layers and the session array, and
 * formats them as translated text. ContarHuecos splits each day into stretches at twice each break
 * value. Per stretch it measures the span from the first to the last occupied slot and the free
 * slots inside it. ContarReasignadas scans the sessions for a real reassigned target.
 * TextoEstadisticas joins both, halving slot counts to one decimal.
 */
#include "solutions/Estadisticas.h"

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "shell/ConfCelda.h"
#include "solutions/VistaHorario.h"

namespace {

// A stretch of the day starts at slot 0 and at 2 x each break, and ends before each of those
// and at the last slot of the day.
bool EmpiezaTramo(int32_t k) {
  if (k == 0) return true;
  // Break values are doubled to give slot indexes: break 3 starts a stretch at slot 6, and
  // AcabaTramo ends the previous one at slot 5. A break of 0 or less adds no stretch.
  for (int32_t c : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6})
    if (c > 0 && k == 2 * c) return true;
  return false;
}

bool AcabaTramo(int32_t k) {
  if (k == CasillasDia() - 1) return true;
  for (int32_t c : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6})
    if (c > 0 && k == 2 * c - 1) return true;
  return false;
}

// One decimal is kept because halved counts can end in .5; for example, 7 half hours print as 3.5.
std::string Cifra(double valor) { return FormatearTexto("%.1f", {valor}); }

}  // namespace

void ContarHuecos(const TEntidad* entidades, int32_t entidad, TRecuentoHuecos& r) {
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  if (!ocupacion || entidad < 0 || entidad >= CapacidadEntidades(entidades)) return;
  if (entidades[entidad].Numero == NO_USADO) return;
  // r is reset only once the entity is found in use, so a bad or free entity keeps the caller's
  // values.
  r = TRecuentoHuecos{};
  const int capas = CeldasOcupacion(entidades) / CASILLAS_SEMANA;
  const int32_t dia = CasillasDia();
  for (int capa = 0; capa < capas; ++capa) {
    const int32_t* o = ocupacion + capa * CASILLAS_SEMANA;
    for (int32_t d = 0; d < NumDias; ++d) {
      // primera starts past the day and ultima at -1, so a stretch with no occupied slot keeps
      // ultima at -1 and adds nothing.
      int32_t ocupadas = 0, primera = dia + 1, ultima = -1, n = 0;
      for (int32_t k = 0; k < dia; ++k) {
        if (EmpiezaTramo(k)) {
          primera = dia + 1;
          ultima = -1;
          n = 0;
        }
        const int32_t casilla = d * dia + k;
        if (casilla < CASILLAS_SEMANA && o[casilla] >= 0) {
          ++ocupadas;
          ++n;
          if (k < primera) primera = k;
          if (k > ultima) ultima = k;
        }
        if (AcabaTramo(k) && ultima != -1) {
          // For example, occupied slots 2, 3 and 6 in one stretch give a stay of 6 - 2 + 1 = 5 and
          // gaps of 5 - 3 = 2.
          r.Huecos += ultima - primera + 1 - n;
          r.Estancia += ultima - primera + 1;
        }
      }
      // Each layer adds its own occupied slots, so one slot can be counted once per layer.
      r.Puestas += ocupadas;
    }
  }
  const int tipo = entidades == Grupos ? 1 : entidades == Profesores ? 2 : 3;
  // HorasClase is given 1 for groups, 2 for teachers and 3 otherwise; the placed slots are
  // subtracted and the result floored at 0.
  r.SinPoner = HorasClase(tipo, entidad) - r.Puestas;
  if (r.SinPoner < 0) r.SinPoner = 0;
}

int32_t ContarReasignadas(const TEntidad* entidades, int32_t entidad) {
  int32_t n = 0;
  for (int32_t j = 0; j <= UltimaSesion && j < MaxSesiones; ++j) {
    const TSesion& s = Sesiones[j];
    if (entidades == Profesores) {
      // Teachers and rooms count either the planned or the chosen one, groups only the planned
      // one; in each case the real target must be a real index.
      if ((s.Prof == entidad || s.ProfElegido == entidad) && EsIndiceReal(s.ProfReal)) ++n;
    } else if (entidades == Grupos) {
      if (s.Grupo == entidad && EsIndiceReal(s.GrupoReal)) ++n;
    } else if (entidades == Aulas) {
      if ((s.Aula == entidad || s.AulaElegida == entidad) && EsIndiceReal(s.AulaReal)) ++n;
    }
  }
  return n;
}

std::string TextoEstadisticas(int32_t tipoVista, int32_t entidad) {
  const TEntidad* entidades = EntidadesDeVista(tipoVista);
  if (!entidades || CuentaEntidades(entidades) == 0) return {};
  TRecuentoHuecos r;
  ContarHuecos(entidades, entidad, r);
  const int32_t reasignadas = ContarReasignadas(entidades, entidad);
  // An out-of-range entity still gets a text, with an empty name and the zero counts r started
  // with.
  const bool valida = entidad >= 0 && entidad < CapacidadEntidades(entidades);
  const std::string puestas = Cifra(r.Puestas * 0.5), sinPoner = Cifra(r.SinPoner * 0.5);
  const std::string huecos = Cifra(r.Huecos * 0.5), estancia = Cifra(r.Estancia * 0.5);
  const std::string reasig = Cifra(reasignadas);
  if (entidades == Profesores) {
    const std::string nombre = valida ? LeerCadena(entidades[entidad].NOMBRE) : std::string();
    std::string t = Traduce("SProfesor", "Profesor") + ": " + nombre + "\n" + Traduce("SPuestas", "Puestas") + ": " +
                    puestas + " " + "   " + Traduce("SSinPoner", "Sin poner");
    // The teacher view puts Permanencia on its own line; other views of teachers keep it on the
    // Reasig line and end with a newline.
    if (tipoVista == VISTA_PROF)
      return t + ": " + sinPoner + " " + "\n" + Traduce("SHuecos", "Huecos") + ": " + huecos + " " + "   " +
             Traduce("SReasig", "Reasig") + " : " + reasig + " " + "\n" + Traduce("SPermanencia", "Permanencia") +
             ": " + estancia + " ";
    return t + " :" + sinPoner + " " + "\n" + Traduce("SHuecos", "Huecos") + ": " + huecos + " " + "   " +
           Traduce("SReasig", "Reasig") + " : " + reasig + " " + Traduce("SPermanencia", "Permanencia") + " :" +
           estancia + " " + "\n";
  }
  // Groups and rooms show their abbreviation, and no gap or stay figures.
  const std::string palabra =
      entidades == Grupos ? Traduce("SGrupo", "Grupo") : Traduce("SAula", "Aula");
  const std::string abrev = valida ? LeerCadena(entidades[entidad].ABREV) : std::string();
  return palabra + ": " + abrev + "\n" + Traduce("SPuestas", "Puestas") + ": " + puestas + " " + "\n" +
         Traduce("SSinPoner", "Sin poner") + ": " + sinPoner + " " + "\n" + Traduce("SReasig", "Reasig") + ": " +
         reasig + " ";
}
