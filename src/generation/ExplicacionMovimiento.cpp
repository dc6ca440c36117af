/*
 * Builds the explanation of a hand move before it is made, as lines of text plus entries in the
 * working change list. ExplicarMovimiento takes one of two paths. For a session, it walks the
 * ring: each first-unit member gets the room check (ExplicarMiembro), an alternation test and a
 * cell check (Incumplimiento). For a free text, it reports the cell's conflicts and the other
 * texts at that cell that would be deleted. Both paths end by listing the rings in the way
 * (ListarDesplazadosEn), which also records their removal. The line list and the change list are
 * bounded, and anything past their limits is dropped without notice.
 */
#include "generation/ExplicacionMovimiento.h"

#include <cstdio>

#include "generation/ComprobacionAula.h"
#include "generation/Evaluacion.h"
#include "generation/Terminos.h"
#include "generation/Valoracion.h"
#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"

namespace {

// Entries of a displacement list, the same twenty that MAX_DESPLAZADAS gives.
constexpr int kDesplazadas = 20;

using terminos::EsSesion;
using terminos::RecorrerAnillo;

// Only indices in [0, capacidad) count, so a free reference such as -1 never reads an entity.
bool Real(int32_t v, int32_t capacidad) { return v >= 0 && v < capacidad; }

std::string Resumen(int32_t s) {
  // ResumenSesion fills 60 bytes, and the zeroed tail of this 64-byte buffer ends the string.
  char texto[64] = {};
  ResumenSesion(s, texto);
  return texto;
}

// A free index gives an empty abbreviation, so the line is still written, just without the name.
std::string Abrev(const TEntidad* arr, int32_t i, int32_t capacidad) { return Real(i, capacidad) ? arr[i].ABREV : ""; }

// Entries are (session, new position, previous position). A full list or a negative count adds
// nothing. When room is left, the next slot's Sesion is set to -1 to mark the end of the list.
void AnadirCambio(int32_t sesion, int32_t nueva, int32_t anterior) {
  TAlternativa& l = ListaCambios();
  if (l.NumMovimientos < 0 || l.NumMovimientos >= MAX_MOVIMIENTOS) return;
  l.Movimientos[l.NumMovimientos++] = {sesion, nueva, anterior};
  if (l.NumMovimientos < MAX_MOVIMIENTOS) l.Movimientos[l.NumMovimientos].Sesion = -1;
}

std::string CodigoLegible(const char* codigo) {
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(codigo, texto);
  std::string r = texto;
  // Control characters (below 32) in a decoded preference code become '-', so the code stays on
  // one printable line.
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 32) c = '-';
  return r;
}

void Incumplimiento(TExplicacion& e, int32_t m, int32_t posicion, int32_t& avisos) {
  const TSesion& s = Sesiones[m];
  const int32_t g = GrupoEfectivo(s), p = ProfEfectivo(s), a = AulaEfectivo(s);
  const std::string gr = Abrev(Grupos, g, MaxGrupos), pr = Abrev(Profesores, p, MaxProfesores),
                    au = Abrev(Aulas, a, MaxAulas);
  const std::string as = Real(s.Asig, MaxNomAsig) ? NomAsigs[s.Asig].ABREV : "";
  std::string linea;
  // Codes -1 to -8 name a forbidden or unwanted cell for the group, teacher, room or subject.
  // Codes -10 to -13 name unmet preference codes. Any other result, including 0, returns early and
  // adds nothing.
  switch (BuscarIncumplimiento(m, posicion)) {
    case -1: linea = Traduce("SCeldaProhibGrupo", "Celda prohibida para el grupo") + " " + gr; break;
    case -2: linea = Traduce("SCeldaProhibProfe", "Celda prohibida para el profesor") + " " + pr; break;
    case -3: linea = Traduce("SCeldaProhibAula", "Celda prohibida para el aula") + " " + au; break;
    case -4: linea = Traduce("SCeldaNoDeseGrupo", "Celda no deseada por el grupo") + " " + gr; break;
    case -5: linea = Traduce("SCeldaNoDeseProfe", "Celda no deseada por el profesor") + " " + pr; break;
    case -6: linea = Traduce("SCeldaNoDeseAula", "Celda no deseada para el aula") + " " + au; break;
    case -7: linea = Traduce("SCeldaProhibAsig", "Celda prohibida para la asignatura") + " " + as; break;
    case -8: linea = Traduce("SCeldaNoDeseAsig", "Celda no deseada para la asignatura") + " " + as; break;
    case -10:
      // The preference cases need a real entity to read its code from. Otherwise linea stays empty
      // and is dropped below without setting avisos.
      if (Real(g, MaxGrupos))
        linea = RellenarFormato(Traduce("SNoPrefGrup", "No se cumplen pref (%s) del grupo %s"),
                                std::vector<std::string>{CodigoLegible(Grupos[g].CodigoPref), gr});
      break;
    case -11:
      if (Real(p, MaxProfesores))
        linea = RellenarFormato(Traduce("SNoPrefProf", "No se cumplen pref (%s) del profesor %s"),
                                std::vector<std::string>{CodigoLegible(Profesores[p].CodigoPref), pr});
      break;
    case -12:
      if (Real(a, MaxAulas))
        linea = RellenarFormato(Traduce("SNoPrefAula", "No se cumplen pref (%s) del aula %s"),
                                std::vector<std::string>{CodigoLegible(Aulas[a].CodigoPref), au});
      break;
    case -13:
      linea = RellenarFormato(Traduce("SNoPrefAsig", "No se cumplen pref (%s) de la asignatura %s"),
                              std::vector<std::string>{CodigoLegible(LineasAsig[s.Linea].CodigoPref), as});
      break;
    default: return;
  }
  if (linea.empty()) return;
  AnadirLineaExplicacion(e, linea);
  avisos = 1;
}

// Step of a member: the room check and the findings. False when the move is impossible.
bool ExplicarMiembro(TExplicacion& e, int32_t m, int32_t posicion, int32_t& imposible, int32_t& avisos,
                     int32_t* desplazadas) {
  const TSesion& s = Sesiones[m];
  const std::string resumen = Resumen(m);
  // The low byte is the count of rings listed in desplazadas, and the AULA_ flags sit above it.
  // For example, r = 0x0203 gives cuenta 3 and bits 2.
  const int32_t r = ComprobarAula(m, posicion, desplazadas);
  const int32_t cuenta = r & 0xFF, bits = r / 256;
  // The refusals are tried in this order and only the first one that applies is reported. Ten
  // rings or more to move (cuenta 10) refuses before any flag is looked at.
  if (cuenta > 9) {
    imposible = 1;
    AnadirLineaExplicacion(e, Traduce("SExcesoSesDespl", "Exceso de sesiones para desplazar."));
  } else if (bits & AULA_NO_CABE) {
    imposible = 1;
    AnadirLineaExplicacion(e, Traduce("SParteNoCabe", "Parte de la sesi\xF3" "n no cabe."));
  } else if (bits & AULA_BLOQUEADA) {
    imposible = 1;
    const std::string formato = Traduce("SDesplazarSesFija", "Es necesario desplazar una sesi\xF3" "n fija: (%s)");
    // Lists each fixed session already at this position that shares the member's group, teacher or
    // room. A free value on the member's side matches nothing.
    for (int32_t o = 0; o <= UltimaSesion && o < MaxSesiones; ++o) {
      const TSesion& x = Sesiones[o];
      if (x.Posicion != posicion || !(x.Marcas & SES_FIJA)) continue;
      if ((x.Grupo == s.Grupo && Real(s.Grupo, MaxGrupos)) || (x.Prof == s.Prof && Real(s.Prof, MaxProfesores)) ||
          (x.Aula == s.Aula && Real(s.Aula, MaxAulas)))
        AnadirLineaExplicacion(e, RellenarFormato(formato, {Resumen(o)}));
    }
  } else if (bits & AULA_SIN_PROFESOR) {
    imposible = 1;
    AnadirLineaExplicacion(e, Traduce("SNoSufProfes", "No hay suficientes profesores para la conexi\xF3" "n") + " " +
                                  std::to_string(s.Conexion) + ".");
  }
  // This tests imposible itself, not the branch taken, so a 1 already passed in by the caller also
  // stops the walk here.
  if (imposible) {
    e.MovimientoImposible = 1;
    return false;
  }
  // Unlike the refusals, the warnings below are not exclusive, and each applies its own
  // 10-character prefix of the summary.
  const std::string corto = resumen.substr(0, 10);
  auto aviso = [&](const std::string& texto) {
    AnadirLineaExplicacion(e, texto);
    avisos = 1;
  };
  if (bits & AULA_MISMO_DIA) aviso(corto + Traduce("SYaExiste", ", ya existe en ese d\xED" "a."));
  if (bits & AULA_MAXIMO_DIARIO) {
    // Names the member's own teacher when it is real, otherwise its effective teacher.
    const int32_t p = Real(s.Prof, MaxProfesores) ? s.Prof : ProfEfectivo(s);
    aviso(Traduce("SMasHosrasProf", "M\xE1" "s horas de las permitidas por profesor y d\xED" "a para ") + " " +
          Abrev(Profesores, p, MaxProfesores));
  }
  if (bits & AULA_SOBRE_CORTE) aviso(corto + Traduce("SSobreCorte", ", se colocar\xE1" " sobre un corte."));
  if (bits & AULA_EDIFICIO_PROF) aviso(corto + Traduce("SCambioEdifProf", ", cambiar\xE1" " de edificio el profesor."));
  if (bits & AULA_EDIFICIO_GRUPO) aviso(corto + Traduce("SCambioEdifGrup", ", cambiar\xE1" " de edificio el grupo."));
  return true;
}

void ListarDesplazadosEn(TExplicacion& e, int32_t* desplazadas, bool modoTexto, int32_t& avisos) {
  bool alguno = false;
  for (int i = 0; i < kDesplazadas; ++i) alguno = alguno || EsSesion(desplazadas[i]);
  // The header line is written only when at least one entry names a session.
  if (!alguno) return;
  AnadirLineaExplicacion(e, Traduce("SNecDespl", "Es necesario desplazar:") + " ");
  for (int i = 0; i < kDesplazadas; ++i) {
    const int32_t d = desplazadas[i];
    if (!EsSesion(d)) continue;
    // In text mode, only entries that are the first unit of their ring are listed.
    if (modoTexto && Sesiones[d].OrdenUnidad != 0) continue;
    int32_t menor = -1, siguiente = -1;
    // The ring's lowest placed position becomes the "previous position" of the change. The
    // smallest Siguiente among members with a real line picks the session it names.
    RecorrerAnillo(d, [&](int32_t m) {
      const TSesion& x = Sesiones[m];
      if (x.Posicion >= 0 && (menor < 0 || x.Posicion < menor)) menor = x.Posicion;
      if (LineaReal(x) && (siguiente < 0 || x.Siguiente < siguiente)) siguiente = x.Siguiente;
      return true;
    });
    // When no real-line member has a session in Siguiente, no change is recorded, but the members
    // are still listed.
    if (EsSesion(siguiente)) AnadirCambio(SesionRealAnillo(siguiente), -1, menor);
    RecorrerAnillo(d, [&](int32_t m) {
      if (LineaReal(Sesiones[m]) && Sesiones[m].OrdenUnidad == 0) {
        AnadirLineaExplicacion(e, " - " + Resumen(m));
        avisos = 1;
      }
      return true;
    });
  }
}

}  // namespace

void AnadirLineaExplicacion(TExplicacion& e, const std::string& texto) {
  if (e.Lineas.size() >= MAX_LINEAS_EXPLICACION) return;
  e.Lineas.push_back(texto.substr(0, LARGO_LINEA_EXPLICACION));
}

std::string RellenarFormato(const std::string& formato, const std::vector<std::string>& valores) {
  std::string r;
  size_t v = 0;
  for (size_t i = 0; i < formato.size(); ++i) {
    // At each '%', the conversions are tried in this order, and the first match uses up the next
    // value. A value past the end still counts and adds nothing. For example, "dia: %d hora:
    // %1.1f" with {"3","2.5"} gives "dia: 3 hora: 2.5".
    if (formato[i] == '%') {
      for (const char* conv : {"%s", "%d", "%1.1f"}) {
        const std::string c = conv;
        if (formato.compare(i, c.size(), c) == 0) {
          if (v < valores.size()) r += valores[v];
          ++v;
          // Steps one short of the conversion's length, because the loop's ++i moves past its last
          // character.
          i += c.size() - 1;
          goto siguiente;
        }
      }
    }
    r += formato[i];
  siguiente:;
  }
  return r;
}

void ExplicarMovimiento(TExplicacion& e, int32_t sesion, const TTextoLibre* texto, int32_t posicion,
                        int32_t& imposible, int32_t& avisos, int32_t* desplazadas) {
  // Cleared first so a flag left from an earlier explanation does not carry over.
  e.MovimientoImposible = 0;
  const bool hayTexto = texto && texto->Casilla != -1;
  // A non-negative session wins even when a text is passed. A negative session with no text in a
  // cell takes this path and is refused as unknown.
  if (sesion >= 0 || !hayTexto) {
    if (!EsSesion(sesion)) {
      imposible = 1;
      AnadirLineaExplicacion(e, Traduce("SSesDesc", "Sesi\xF3" "n desconocida."));
    } else if (Sesiones[sesion].Posicion >= 0) {
      imposible = 1;
      AnadirLineaExplicacion(e, Traduce("SSesColoc", "Sesi\xF3" "n ya colocada."));
    } else {
      // The move is recorded before any member is checked, so a move refused later still has its
      // entry in the change list.
      AnadirCambio(SesionRealAnillo(sesion), posicion, -1);
      bool seguir = true;
      RecorrerAnillo(sesion, [&](int32_t m) {
        const TSesion& s = Sesiones[m];
        // Only first-unit members are explained; later units just let the walk go on.
        if (s.OrdenUnidad > 0) return true;
        if (LineaReal(s)) {
          std::string linea = Traduce("SParaPoner", "Para poner") + " " + Resumen(m);
          if (posicion != -1) linea += " -> " + TextoPosicion(posicion);
          AnadirLineaExplicacion(e, linea);
          if (!ExplicarMiembro(e, m, posicion, imposible, avisos, desplazadas)) {
            seguir = false;
            return false;
          }
          bool otraColocada = false;
          // Alternation is tested only when another session of the same line is already placed
          // somewhere. A result below 2 at level 2 is reported.
          for (int32_t o = 0; o <= UltimaSesion && o < MaxSesiones && !otraColocada; ++o)
            otraColocada = Sesiones[o].Linea == s.Linea && Sesiones[o].Posicion >= 0;
          if (otraColocada && CompruebaAlternancia(&s, posicion, 2) < 2) {
            AnadirLineaExplicacion(e, Traduce("SAterNoCumple", "La alternancia no se cumple para") + " " +
                                          Resumen(m).substr(0, 9));
            avisos = 1;
          }
        }
        // The cell check runs for every first-unit member, whether its line is real or not.
        Incumplimiento(e, m, posicion, avisos);
        return true;
      });
      // When a member made the move impossible, the rings in the way are not listed.
      if (seguir) ListarDesplazadosEn(e, desplazadas, false, avisos);
    }
  } else {
    const TTextoLibre& t = *texto;
    const std::string gr = Abrev(Grupos, t.Grupo, MaxGrupos), pr = Abrev(Profesores, t.Prof, MaxProfesores),
                      au = Abrev(Aulas, t.Aula, MaxAulas);
    std::string linea;
    switch (BuscarIncumplimientoTexto(t, posicion)) {
      case -1: linea = Traduce("SCeldaProhibGrupo", "Celda prohibida para el grupo") + " " + gr; break;
      case -2: linea = Traduce("SCeldaProhibProfe", "Celda prohibida para el profesor ") + " " + pr; break;
      case -3: linea = Traduce("SCeldaProhibAula", "Celda prohibida para el aula ") + " " + au; break;
      case -4: linea = Traduce("SCeldaNoDeseGrupo", "Celda no deseada por el grupo") + " " + gr; break;
      case -5: linea = Traduce("SCeldaNoDeseProfe", "Celda no deseada por el profesor") + " " + pr; break;
      case -6: linea = Traduce("SCeldaNoDeseAula", "Celda no deseada para el aula") + " " + au; break;
      default: break;
    }
    if (!linea.empty()) {
      AnadirLineaExplicacion(e, linea);
      avisos = 1;
    }
    const std::string formato = Traduce(
        "SElimTexto", "Se eliminar\xE1" " un texto del prof: %s grupo: %s y aula: %s. dia: %d hora: %1.1f");
    const int d = CasillasDia();
    // Two texts share a teacher, group or room only when both indices are real and equal, so two
    // free teachers are not a match.
    auto comun = [](int32_t a, int32_t b, int32_t cap) { return Real(a, cap) && Real(b, cap) && a == b; };
    for (int32_t i = 0; i < MaxTextos; ++i) {
      const TTextoLibre& o = TextosLibres[i];
      if (o.Casilla == -1 || o.Casilla != posicion) continue;
      if (!comun(o.Prof, t.Prof, MaxProfesores) && !comun(o.Grupo, t.Grupo, MaxGrupos) &&
          !comun(o.Aula, t.Aula, MaxAulas))
        continue;
      char hora[16];
      // The column within the day is Casilla % d, and the day is Casilla / d + 1. With d = 20 and
      // Casilla 43, this gives day 3 and column 3, so hora is (3+2)*0.5 = 2.5.
      std::snprintf(hora, sizeof hora, "%1.1f", (o.Casilla % d + 2) * 0.5);
      AnadirLineaExplicacion(e, RellenarFormato(formato, {Abrev(Profesores, o.Prof, MaxProfesores),
                                                          Abrev(Grupos, o.Grupo, MaxGrupos),
                                                          Abrev(Aulas, o.Aula, MaxAulas),
                                                          std::to_string(o.Casilla / d + 1), hora}));
      // The deleted text is recorded under SESION_TEXTO_LIBRE, with its cell as the previous
      // position.
      AnadirCambio(SESION_TEXTO_LIBRE, -1, o.Casilla);
      avisos = 1;
    }
    ListarDesplazadosEn(e, desplazadas, true, avisos);
  }
  // Mirrors imposible, including a 1 that the caller passed in.
  e.MovimientoImposible = imposible;
}
