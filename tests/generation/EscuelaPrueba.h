#pragma once
// A tiny school built by hand for the engine's tests: subjects, groups, teachers and rooms
// added one by one, lines with resolved indexes, sessions as rings, and a direct placing
// that writes positions and occupancy cells without any rule, so that each test sets up
// exactly the timetable whose answer it works out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "generation/Azar.h"
#include "generation/MotorPrueba.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "support/EscuelaModelo.h"

class EscuelaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarMotorPrueba(7);
    UltimaSesion = -1;
  }
  void TearDown() override {
    LiberarLineasAux();
    InstalarFuenteAzar(nullptr);
  }

  // A zeroed auxiliary record for every line, freed when the test ends.
  static void LineasAuxVacias() {
    LiberarLineasAux();
    LineasAux = static_cast<TLineaAux*>(std::calloc(MaxLineasAsig + 5, sizeof(TLineaAux)));
  }

  int Asignatura(const char* abrev, int pond = 3) {
    int i = NuevaAsignatura(abrev);
    NomAsigs[i].POND = static_cast<int8_t>(pond);
    return i;
  }
  int Entidad(TEntidad* arr, int32_t& cuenta, const char* abrev) {
    int i = NuevaEntidad(arr, cuenta, abrev);
    arr[i].N = i + 1;
    return i;
  }
  int Grupo(const char* abrev) { return Entidad(Grupos, NumGrupos, abrev); }
  int Profesor(const char* abrev, int maxDia = 6, int minDia = 0) {
    int t = Entidad(Profesores, NumProfesores, abrev);
    Profesores[t].MAXHDIA = maxDia;
    Profesores[t].MINHDIA = minDia;
    return t;
  }
  int Aula(const char* abrev, int maxAlum = 0) {
    int r = Entidad(Aulas, NumAulas, abrev);
    Aulas[r].MAXALUM = maxAlum;
    return r;
  }
  // A line with resolved indexes; room texts only when given.
  int Linea(int asig, int grupo, int prof, int aula, std::initializer_list<const char*> aulas = {}) {
    const std::string profesor =
        prof < INDETERMINADO ? LeerCadena(Profesores[prof].ABREV) : prof == INDETERMINADO ? "*" : "";
    const std::string primera = aulas.size() == 0 && aula < INDETERMINADO ? LeerCadena(Aulas[aula].ABREV) : "";
    int i = NuevaLinea(LeerCadena(NomAsigs[asig].ABREV), grupo < NO_USADO - 1 ? LeerCadena(Grupos[grupo].ABREV) : "",
                       profesor, primera);
    TLineaAsig& l = LineasAsig[i];
    int k = 0;
    for (const char* a : aulas) PonerCadena(l.AULA[k], a), ++k;
    l.IdxAsig = asig;
    l.IdxGrupo = grupo;
    l.IdxProf = prof;
    l.IdxAula = aula;
    l.TIPO = ' ';
    return i;
  }
  // A session of `unidades` units of the line: a ring; returns its first unit.
  int Sesion(int linea, int unidades = 1, char tipo = ' ') {
    const TLineaAsig& l = LineasAsig[linea];
    int primera = UltimaSesion + 1;
    for (int k = 0; k < unidades; ++k) {
      int s = ++UltimaSesion;
      TSesion& m = Sesiones[s];
      m.Linea = linea;
      m.Asig = l.IdxAsig;
      m.Grupo = l.IdxGrupo;
      m.Prof = l.IdxProf;
      m.Aula = l.IdxAula;
      m.ProfElegido = m.ProfGuardado = m.AulaElegida = m.AulaGuardada = NO_USADO;
      m.GrupoReal = m.ProfReal = m.AulaReal = NO_USADO;
      m.Siguiente = k + 1 < unidades ? s + 1 : primera;
      m.Posicion = -1;
      m.Unidad = static_cast<uint8_t>(2 - MediasHoras);
      m.Tipo = tipo;
      m.OrdenUnidad = static_cast<int16_t>(k);
      m.NumUnidades = static_cast<int16_t>(unidades);
      m.GrupoUnidades = static_cast<int16_t>(unidades > 1 ? linea : NO_USADO);
      m.Conexion = m.ConexionFlex = m.NivelCon = static_cast<int16_t>(NO_USADO);
    }
    return primera;
  }
  // Places the ring of s at pos by writing positions and cells, whatever stands there.
  void Poner(int s, int pos) {
    int p = s;
    do {
      TSesion& m = Sesiones[p];
      if (m.Linea != NO_USADO) {
        m.Posicion = pos + (m.Desfase + m.OrdenUnidad) * (2 - MediasHoras);
        for (int c = m.Posicion; c < m.Posicion + m.Unidad; ++c) {
          int g = EsIndiceReal(m.GrupoReal) ? m.GrupoReal : m.Grupo;
          int t = EsIndiceReal(m.ProfReal) ? m.ProfReal : EsIndiceReal(m.Prof) ? m.Prof : m.ProfElegido;
          int r = EsIndiceReal(m.AulaReal) ? m.AulaReal : EsIndiceReal(m.Aula) ? m.Aula : m.AulaElegida;
          if (EsIndiceReal(g)) OcupacionGrupo(g)[c] = p;
          if (EsIndiceReal(t)) OcupacionProfesor(t)[c] = p;
          if (EsIndiceReal(r)) {
            int k = 0;
            while (k < CAPAS_AULA - 1 && OcupacionAula(r)[k * CASILLAS_SEMANA + c] >= 0) ++k;
            OcupacionAula(r)[k * CASILLAS_SEMANA + c] = p;
          }
        }
      }
      p = m.Siguiente;
    } while (p != s);
  }
  static void Rejilla(char* cuadro, int desde, int hasta, char marca) {
    for (int c = desde; c < hasta; ++c) cuadro[c] = marca;
  }
};
