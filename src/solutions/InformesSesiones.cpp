#include "solutions/InformesSesiones.h"

#include "generation/ComprobacionAula.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "solutions/TablasInformes.h"

namespace {

std::string Abrev(const TEntidad* entidades, int32_t i) {
  return EsIndiceReal(i) && i < CapacidadEntidades(entidades) ? LeerCadena(entidades[i].ABREV) : std::string();
}

// The planned entity, else the one the generator chose.
std::string AbrevPlaneada(const TEntidad* entidades, int32_t planeada, int32_t elegida) {
  return EsIndiceReal(planeada) ? Abrev(entidades, planeada) : Abrev(entidades, elegida);
}

std::string Numero(int16_t n) { return n == NO_USADO ? std::string() : std::to_string(n); }

// The alternation of days of the subject for the group: kept only with enough free days.
bool RompeAlternancia(const TSesion& u) {
  const TLineaAux* aux = ObtenerLineaAux(u.Linea);
  const int32_t s = aux ? aux->SesionesAsigGrupo : 0;
  const int32_t d = NumDias;
  if (s < 2 || s > d - 2) return false;
  return CompruebaAlternancia(&u, u.Posicion, s == d - 2 ? 1 : 2) <= 0;
}

}  // namespace

std::string TextoDiaHora(int32_t posicion) {
  const int32_t dia = CasillasDia();
  const int32_t d = posicion / dia;
  const std::string nombre = d >= 0 && d < 7 ? LeerCadena(NombresDias[d]) : std::string();
  return FormatearTexto("%s (%1.1f)", {nombre, (posicion % dia + 2) * 0.5});
}

bool SesionEnInforme(const std::string& palabra, int32_t s) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return false;
  const bool colocada = u->Posicion != -1;
  if (palabra == "sincolocar") return !colocada;
  if (palabra == "libres") return EsIndiceReal(u->ProfReal) || EsIndiceReal(u->GrupoReal) || EsIndiceReal(u->AulaReal);
  if (!colocada) return false;
  if (palabra == "colocadas") return true;
  if (palabra == "fijas") return (u->Marcas & SES_FIJA) != 0;
  if (palabra == "marcadas") return (u->Marcas & SES_MARCADA) != 0;
  if (palabra == "noprohib" || palabra == "nopref") {
    const int32_t r = BuscarIncumplimiento(s, u->Posicion);
    if (palabra == "noprohib") return r == -1 || r == -2 || r == -3 || r == -7;
    return r == -4 || r == -5 || r == -6 || r == -8;
  }
  if (palabra == "noalter") return RompeAlternancia(*u);
  return false;
}

void AnadirFilaInforme(Tabla& t, int32_t s, int32_t n) {
  const TSesion* u = ObtenerSesion(s);
  if (!u) return;
  const TLineaAsig* linea = ObtenerLinea(u->Linea);
  t.Anadir();
  t.Campo("NUM").PonerEntero(n + 1);
  t.Campo("POSICION").PonerEntero(s);
  if (u->Asig >= 0 && u->Asig < MaxNomAsig) t.Campo("ASIG").PonerTexto(LeerCadena(NomAsigs[u->Asig].ABREV));
  t.Campo("PROF").PonerTexto(AbrevPlaneada(Profesores, u->Prof, u->ProfElegido));
  t.Campo("PROFR").PonerTexto(Abrev(Profesores, u->ProfReal));
  t.Campo("GRUP").PonerTexto(Abrev(Grupos, u->Grupo));
  t.Campo("GRUPR").PonerTexto(Abrev(Grupos, u->GrupoReal));
  t.Campo("AULA").PonerTexto(AbrevPlaneada(Aulas, u->Aula, u->AulaElegida));
  t.Campo("AULAR").PonerTexto(Abrev(Aulas, u->AulaReal));
  // A unit of one slot's length stands for the units from it to the end of its session.
  const int32_t unidad = UnidadSesion();
  const int32_t largo = u->Unidad <= unidad ? (u->NumUnidades - u->OrdenUnidad) * unidad : u->Unidad;
  if (largo > 0) t.Campo("SESION").PonerTexto(FormatearTexto("%1.1f", {largo * 0.5}));
  if (u->Tipo) t.Campo("TIPO").PonerTexto(std::string(1, u->Tipo));
  if (linea) {
    t.Campo("CON").PonerTexto(Numero(linea->NCON));
    t.Campo("CONFLEX").PonerTexto(Numero(linea->NCONFLEX));
    t.Campo("NIVELCON").PonerTexto(Numero(linea->NIVELCON));
  }
  t.Campo("DIAHORA").PonerTexto(u->Posicion == -1 ? std::string(".......") : TextoDiaHora(u->Posicion));
  t.Grabar();
}

int32_t RellenarInformeSesiones(Tabla& tabla, const std::string& palabra) {
  int32_t n = 0;
  RellenandoInforme = 1;
  try {
    RellenarTabla(tabla, [&](Tabla& t) {
      for (int32_t i = 0; i <= UltimaSesion && i < MaxSesiones; ++i) {
        const TSesion& u = Sesiones[i];
        // Only the first unit of a session is listed.
        if (u.Linea == NO_USADO || u.OrdenUnidad > 0) continue;
        if (!SesionEnInforme(palabra, i)) continue;
        AnadirFilaInforme(t, i, n++);
      }
    });
  } catch (...) {
    RellenandoInforme = 0;
    throw;
  }
  RellenandoInforme = 0;
  return n;
}
