/*
 * Gives the whole-run tests a fresh engine, settings and dialogs for every test, then lets each
 * test type its school through builders that fill records only with texts and a few numbers.
 * Asignatura, Grupo, Profesor and Aula return the new index, and Linea names its subject, group,
 * teacher and room by abbreviation. Colegio calls the entity builders before the lines.
 * NoColocadas and Reales read the sessions back after a run, and respaldo keeps the last backup
 * path the run asked for.
 */
#pragma once
// A small school typed as the user would (texts only, keys left to the preparation) for the
// tests of whole runs: three groups, five teachers, four rooms, a week of 5 x 6 hours. The
// fixture resets the model, the run settings, the dialogs and the run's hooks.
#include <gtest/gtest.h>

#include <string>

#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Incidencias.h"
#include "generation/MotorPrueba.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/ModeloPrueba.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Preparacion.h"
#include "model/Pruebas.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "shell/Configuracion.h"
#include "support/EscuelaModelo.h"

class ColegioPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarMotorPrueba(5);
    LimpiarDialogos();
    EnganchesGeneracion = TEnganchesGeneracion{};
    // The backup hook only records the requested path in respaldo and returns 1; nothing is
    // written from here.
    EnganchesGeneracion.EscribirRespaldo = [this](const std::string& ruta) {
      respaldo = ruta;
      return 1;
    };
    SesionesDesplazadas[0] = -1;
    SesionCopiada = -1;
    NumDias = 5;
    HorasDia = 6;
    MaxHorasProfDia = 6;
    CalcularBloques();
  }
  // Every installed hook and source is put back to empty so that a later test does not inherit
  // this test's clock, pump or random sequence.
  void TearDown() override {
    EnganchesGeneracion = TEnganchesGeneracion{};
    InstalarFuenteTiempo(nullptr);
    InstalarBombeo(nullptr);
    InstalarFuenteAzar(nullptr);
    LiberarArraysPreparacion();
    LiberarLineasAux();
    LimpiarDialogos();
    EsPonerTodas = 0;
  }

  int Asignatura(const std::string& abrev) {
    int i = NuevaAsignatura(abrev);
    PonerCadena(NomAsigs[i].NOMBRE, abrev);
    NomAsigs[i].POND = 3;
    return i;
  }
  int Entidad(TEntidad* arr, int32_t& cuenta, const std::string& abrev) {
    int i = NuevaEntidad(arr, cuenta, abrev);
    // N is one-based: the first entity added gets 1.
    arr[i].N = i + 1;
    return i;
  }
  int Grupo(const std::string& abrev) {
    int g = Entidad(Grupos, NumGrupos, abrev);
    PonerCadena(Grupos[g].NIVEL, "ESO");
    // Course and group letter come from the abbreviation: "1A" gives CURSO "1" and GRUPO[0] 'A'.
    PonerCadena(Grupos[g].CURSO, abrev.substr(0, 1));
    Grupos[g].GRUPO[0] = abrev.back();
    return g;
  }
  int Profesor(const std::string& abrev) {
    int t = Entidad(Profesores, NumProfesores, abrev);
    PonerCadena(Profesores[t].NOMBRE, abrev);
    Profesores[t].MAXHDIA = 6;
    return t;
  }
  int Aula(const std::string& abrev) {
    int a = Entidad(Aulas, NumAulas, abrev);
    PonerCadena(Aulas[a].NOMBRE, abrev);
    return a;
  }
  int Linea(const std::string& asig, const std::string& grup, const std::string& prof, const std::string& aula,
            const std::string& sesi, int ncon = NO_USADO) {
    int i = NuevaLinea(asig, grup, prof, aula);
    TLineaAsig& l = LineasAsig[i];
    int horas = 0;
    // Hours are the sum of the session digits: "1111" gives 4 and "2" gives 2; every character is
    // read as a single digit.
    for (char c : sesi) horas += c - '0';
    PonerCadena(l.NHORAS, std::to_string(horas));
    PonerCadena(l.SESI, sesi);
    l.NALUM = 20;
    l.TIPO = ' ';
    l.NCON = static_cast<int16_t>(ncon);
    l.NCONFLEX = static_cast<int16_t>(NO_USADO);
    // Only a line given a connection also copies its session pattern into SESICON.
    if (ncon != NO_USADO) PonerCadena(l.SESICON, sesi);
    return i;
  }
  // Three groups with four subjects each (40 of the 90 group hours), a two-hour session,
  // and an optional pair of subjects taught at the same time to groups 1A and 1B.
  void Colegio() {
    for (const char* a : {"MAT", "LEN", "ING", "EF", "OPA", "OPB"}) Asignatura(a);
    for (const char* g : {"1A", "1B", "2A"}) Grupo(g);
    for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) Profesor(p);
    for (const char* a : {"A1", "A2", "A3", "GIM"}) Aula(a);
    Linea("MAT", "1A", "P1", "A1", "1111");
    Linea("LEN", "1A", "P2", "A1", "111");
    Linea("ING", "1A", "P3", "A1", "11");
    Linea("EF", "1A", "P4", "GIM", "2");
    Linea("MAT", "1B", "P1", "A2", "1111");
    Linea("LEN", "1B", "P2", "A2", "111");
    Linea("ING", "1B", "P3", "A2", "11");
    Linea("EF", "1B", "P4", "GIM", "2");
    Linea("MAT", "2A", "P5", "A3", "1111");
    Linea("LEN", "2A", "P2", "A3", "111");
    Linea("ING", "2A", "P3", "A3", "11");
    Linea("EF", "2A", "P4", "GIM", "2");
    // OPA and OPB share connection 1, the optional pair of 1A and 1B.
    Linea("OPA", "1A", "P5", "A1", "11", 1);
    Linea("OPB", "1B", "P1", "A2", "11", 1);
  }

  static int32_t NoColocadas() { return ContarNoColocadas(); }
  // Counts the sessions from 0 through UltimaSesion for which LineaReal holds, so unused entries
  // in the stack are left out.
  static int32_t Reales() {
    int32_t n = 0;
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (LineaReal(Sesiones[i])) ++n;
    return n;
  }

  std::string respaldo;
};
