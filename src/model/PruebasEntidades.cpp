#include "model/PruebasEntidades.h"

#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>
#include <unordered_map>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"

namespace {

struct TipoEntidad {
  TEntidad* registros;
  int32_t* cuenta;
  int32_t capacidad;
  const char* tabla;
  int32_t* filas;
  const char* claveCabecera;
  const char* cabecera;
  bool esGrupo;
  bool esAula;
  bool filaComodin;  // the table shows the placeholder row of the open teacher or room
};

bool SeleccionarTipo(const char* nombre, TipoEntidad& t) {
  if (!nombre) return false;
  if (strcasecmp(nombre, "Grup") == 0) {
    t = {Grupos, &NumGrupos, MaxGrupos, TABLA_GRUPOS, LineaGrup, "SErrGrup", "EN GRUPOS:", true, false, false};
  } else if (strcasecmp(nombre, "Prof") == 0) {
    t = {Profesores, &NumProfesores, MaxProfesores, TABLA_PROFES, LineaProf, "SErrProf", "EN PROFESORES:", false, false, ProfIndet != 0};
  } else if (strcasecmp(nombre, "Aula") == 0) {
    t = {Aulas, &NumAulas, MaxAulas, TABLA_AULAS, LineaAula, "SErrAula", "EN AULAS:", false, true, AulaIndet != 0 || AulasAlter != 0};
  } else {
    return false;
  }
  return true;
}

bool MarcaValida(char c, bool esAula) {
  if (std::strchr(".pxzoad", c) && c != '\0') return true;
  return esAula && c >= '0' && c <= '9';
}


void ComprobarRegistro(const TipoEntidad& t, int32_t i, const std::unordered_map<std::string, int>& usos) {
  TEntidad& e = t.registros[i];
  const int32_t r = FilaMostrada(t.filas[i], t.filaComodin);
  auto hallazgo = [&](const char* clave, const char* porDefecto) {
    AnadirErrorRegistro(MensajeFormateado(clave, porDefecto, {r + 1}), t.tabla, r, -1);
  };
  if (!e.ABREV[0]) hallazgo("SErrSinAbrev", "N\xBA %d sin abreviatura");
  if (t.esGrupo) {
    if (!e.NIVEL[0]) hallazgo("SErrGrupSinNivel", "Grupo n\xBA %d sin nivel");
    if (!e.CURSO[0]) hallazgo("SErrGrupSinCurso", "Grupo n\xBA %d sin curso");
    if (!e.GRUPO[0]) hallazgo("SErrGrupSinGrupo", "Grupo n\xBA %d sin grupo");
  }
  // "*" is kept for the placeholder row of the open teacher or room.
  if (std::strcmp(e.ABREV, "*") == 0) hallazgo("SErrAbrevRep", "Abreviatura repetida en n\xBA %d");
  if (e.ABREV[0]) {
    auto it = usos.find(e.ABREV);
    if (it != usos.end() && it->second > 1) hallazgo("SErrAbrevRep", "Abreviatura repetida en n\xBA %d");
  }
  const int celdas = CasillasUsadas();
  for (int c = 0; c < celdas && c < CASILLAS_SEMANA; ++c)
    if (!MarcaValida(e.Cuadro[c], t.esAula)) {
      e.Cuadro[c] = MARCA_LIBRE;
      hallazgo("SErrCaracIncorr", "Caracter incorrecto en el cuadro horario N\xBA %d");
    }
}

}  // namespace

int ComprobarEntidades(const char* nombre, int indice) {
  if (!ValidacionActiva) return 0;
  PasoComprobacion paso;
  TipoEntidad t;
  if (!SeleccionarTipo(nombre, t)) return 1;
  CuentaBusqueda = t.cuenta;
  auto ids = IdsTabla(t.tabla);
  if (!ids || ids->empty()) return 0;
  NumerarFilas(*ids, t.capacidad, t.filas, std::size(LineaGrup));  // the three arrays are alike
  AnadirCabecera(t.claveCabecera, t.cabecera, t.tabla, " ");
  // The result tells about this pass only. Callers that run several checks add up the
  // flag after each one.
  HayErrores = 0;

  // Every abbreviation is trimmed before any is compared; one count per abbreviation spares
  // a look-up per record over the whole kind.
  const int32_t n = *t.cuenta;
  std::unordered_map<std::string, int> usos;
  for (int32_t i = 0; i < n; ++i) {
    TEntidad& e = t.registros[i];
    if (e.Numero == NO_USADO) continue;
    RecortarDerecha(e.ABREV);
    if (e.ABREV[0]) ++usos[e.ABREV];
  }
  for (int32_t i = 0; i < n; ++i) {
    if (indice >= 0 && i != indice) continue;
    if (t.registros[i].Numero != NO_USADO) ComprobarRegistro(t, i, usos);
  }
  return HayErrores ? 1 : 0;
}
