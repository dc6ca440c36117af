// The example school that ships in examples/: it opens with the program's reader, reads like a
// Spanish secondary school (full weeks for every group, teachers at 18 to 21 periods, the core
// subjects at their weekly hours), passes every check a new full run makes, and holds a complete
// timetable that agrees with its sessions.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/ModeloPrueba.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Preparacion.h"
#include "model/Pruebas.h"
#include "model/Recuentos.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"

class EjemploEscuela : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    ASSERT_EQ(LeerArchivoDatos(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT"), 1);
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    LiberarLineasAux();
    EsPonerTodas = 0;
    LimpiarDialogos();
  }
  static int32_t IndiceGrupo(const char* abrev) {
    for (int32_t g = 0; g < NumGrupos; ++g)
      if (std::string(Grupos[g].ABREV) == abrev) return g;
    return -1;
  }
};

TEST_F(EjemploEscuela, AbreConSuHorarioCompleto) {
  EXPECT_EQ(NumGrupos, 16);
  EXPECT_EQ(SolucionEnMemoria, 1);
  int32_t sesiones = 0, colocadas = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (!LineaReal(Sesiones[i])) continue;
    ++sesiones;
    colocadas += Sesiones[i].Posicion != -1;
  }
  EXPECT_GE(sesiones, 500);
  EXPECT_EQ(colocadas, sesiones);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // Every abbreviation a user types is unique within its kind, short enough for the default
  // cell layout, and the lines name only them.
  for (auto [registros, n] : {std::pair{Grupos, NumGrupos}, {Profesores, NumProfesores}, {Aulas, NumAulas}}) {
    std::set<std::string> vistas;
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_TRUE(vistas.insert(registros[i].ABREV).second) << registros[i].ABREV;
      EXPECT_LE(std::string(registros[i].ABREV).size(), 4u) << registros[i].ABREV;
    }
  }
  EXPECT_EQ(AsignaClav(), 1);
}

TEST_F(EjemploEscuela, PasaLasComprobacionesYLasAdvertenciasDeUnaGeneracionNueva) {
  ClavesPendientes = 1;
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  EsPonerTodas = 1;
  EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
  EXPECT_EQ(Pruebas(), 1);
  std::string hallazgos;
  for (const TFilaError& f : FilasErrores())
    if (f.Linea != -1 || f.Item != -1) hallazgos += f.Texto + "\n";
  EXPECT_EQ(hallazgos, "");
}

TEST_F(EjemploEscuela, LeeComoUnInstitutoDeVerdad) {
  ASSERT_EQ(AsignaClav(), 1);
  // Every group of ESO has its 30 periods, Bachillerato 29; none has a free one between two
  // others.
  for (int32_t g = 0; g < NumGrupos; ++g) {
    EXPECT_EQ(HorasClaseGrupo(g), 2 * (std::string(Grupos[g].NIVEL) == "ESO" ? 30 : 29)) << Grupos[g].ABREV;
    int huecos = -1, x = 0, p = 0;
    CuentaHuecos(Grupos, g, &huecos, &x, &p);
    EXPECT_EQ(huecos, 0) << Grupos[g].ABREV;
  }
  // A teacher teaches 18 to 21 periods and belongs to a department.
  std::set<std::string> departamentos;
  for (int32_t t = 0; t < NumProfesores; ++t) {
    EXPECT_GE(HorasClaseProfesor(t), 2 * 18) << Profesores[t].ABREV;
    EXPECT_LE(HorasClaseProfesor(t), 2 * 21) << Profesores[t].ABREV;
    EXPECT_NE(std::string(Profesores[t].DEPART), "") << Profesores[t].ABREV;
    departamentos.insert(Profesores[t].DEPART);
  }
  EXPECT_GE(departamentos.size(), 12u);
  // Weekly hours of the core subjects of every ESO group; the options taught at once.
  std::map<std::string, std::map<std::string, int>> horas;  // group, subject
  std::set<std::string> enConexion;
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.NCON == NO_USADO) horas[l.GRUP][l.ASIG] += HorasAMedias(l.NHORAS) / 2;
    else enConexion.insert(l.ASIG);
  }
  for (const char* g : {"1A", "2B", "3C", "4A"}) {
    ASSERT_GE(IndiceGrupo(g), 0) << g;
    EXPECT_GE(horas[g]["LEN"], 4) << g;
    EXPECT_LE(horas[g]["LEN"], 5) << g;
    EXPECT_GE(horas[g]["MAT"], 4) << g;
    EXPECT_LE(horas[g]["MAT"], 5) << g;
    EXPECT_GE(horas[g]["ING"], 3) << g;
    EXPECT_LE(horas[g]["ING"], 4) << g;
    EXPECT_EQ(horas[g]["TUT"], 1) << g;
  }
  for (const char* a : {"REL", "VAL", "FRA"}) EXPECT_TRUE(enConexion.count(a)) << a;
  // Subjects of Bachillerato are not taught in the first year of ESO.
  for (const char* a : {"FIL", "ECO", "LAT"}) EXPECT_EQ(horas["1A"].count(a), 0u) << a;
}

TEST_F(EjemploEscuela, EducacionFisicaEnElGimnasioYLasCienciasEnSusAulas) {
  std::map<std::string, std::set<std::string>> aulas;  // subject, rooms
  for (int32_t i = 0; i < NumLineasAsig; ++i) aulas[LineasAsig[i].ASIG].insert(LineasAsig[i].AULA0);
  EXPECT_EQ(aulas["EF"], std::set<std::string>{"GIM"});
  // Its teachers share the groups of each course of ESO: the search chose who takes which.
  EXPECT_EQ(NumLineasAsigProf, 4);
  EXPECT_TRUE(aulas["FYQ"].count("LAB2"));
  EXPECT_TRUE(aulas["BYG"].count("LAB1"));
  EXPECT_TRUE(aulas["TIC"].count("INF"));
}
