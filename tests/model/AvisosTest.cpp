// The warnings of a new full run: one situation per case, with exactly the warnings it
// must give. Every warning with a row stops the generation.
#include "model/Avisos.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DatosPrueba.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Palabras.h"
#include "model/Preparacion.h"
#include "model/Recuentos.h"
#include "model/Pruebas.h"
#include "platform/Dialogos.h"

namespace {

struct Aviso {
  std::string texto;
  std::string tabla;
  int32_t linea;
};

struct Caso {
  const char* nombre;
  std::function<void()> preparar;
  std::vector<Aviso> esperado;
};

// The line of 20 hours in sessions of 2.
void LineaLarga(int i, const char* asig, const char* grup, const char* prof, const char* aula) {
  PonerLinea(i, asig, grup, prof, aula, "20", "2222222222");
}

}  // namespace

class Avisos : public ::testing::Test {
 protected:
  void TearDown() override {
    LiberarArraysPreparacion();
    LiberarLineasAux();
    EsPonerTodas = 0;
    LimpiarDialogos();
  }
};

TEST_F(Avisos, UnaSituacionPorCaso) {
  std::snprintf(NombresDias[0], sizeof NombresDias[0], "LUNES");
  const Caso casos[] = {
      {"grupo con más horas que huecos",
       [] { LineaLarga(1, "LEN", "1B", "P2", "A2"); LineaLarga(2, "FIS", "1B", "P3", "A3"); },
       {{"N\xBA de huecos menor que n\xBA de horas de clase en grupo:  1B", "GRUPOS", 1},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en grupo  1B", "GRUPOS", 1}}},
      {"profesor con más horas que huecos",
       [] { LineaLarga(1, "LEN", "1B", "P2", "A2"); LineaLarga(2, "FIS", "2A", "P2", "A3"); },
       {{"N\xBA de huecos menor que n\xBA de horas de clase en prof:  P2", "PROFES", 1},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en prof.  P2", "PROFES", 1}}},
      {"aula con más horas que huecos",
       [] { LineaLarga(1, "LEN", "1B", "P2", "A2"); LineaLarga(2, "FIS", "2A", "P3", "A2"); },
       {{"N\xBA de huecos menor que n\xBA de horas de clase en aula:  A2", "AULAS", 1},
        {"N\xBA de h. de clase mayor que n\xBA de h. permit. en aula  A2", "AULAS", 1}}},
      {"pocos días libres para las sesiones conectadas",
       [] {
         LineasAsig[1].NCON = 9;
         PONER(LineasAsig[1].SESICON, "11");
         for (int c = 12; c < 60; ++c) LineasAsig[1].Cuadro[c] = 'x';
       },
       {{"N\xBA de dias libres insuf. para las sesiones de asig n\xBA  2", "ASIG", 1}}},
      {"sesión que no cabe",
       [] {
         for (int c = 1; c < 60; c += 2) LineasAsig[0].Cuadro[c] = 'x';
       },
       {{"No cabe la sesi\xF3n de 2.0 horas de la asig. n\xBA 1", "ASIG", 0}}},
      {"misma aula y distinto profesor en una conexión",
       [] {
         LineasAsig[0].NCON = 9;
         PONER(LineasAsig[0].SESICON, "1");
         LineasAsig[1].NCON = 9;
         PONER(LineasAsig[1].SESICON, "1");
         PONER(LineasAsig[1].AULA0, "A1");
       },
       {{"Revise la conexi\xF3n n\xBA 9. Asigs.en conexi\xF3n tienen igual aula y distinto profesor. L\xEDnea n\xBA 2.",
         "ASIG", 1}}},
      {"hora con pocas asignaturas permitidas", [] { Profesores[0].Cuadro[0] = 'x'; },
       {{"N\xBA de asig. permitidas ['.' o 'p'] en grupo 1A, dia LUNES a hora: 1.0 es 0", "GRUPOS", 0}}},
  };
  for (const Caso& c : casos) {
    CrearDatosLimpios();
    ClavesPendientes = 1;
    c.preparar();
    ASSERT_EQ(ReservarArraysPreparacion(), 1);
    EsPonerTodas = 1;
    LimpiarDialogos();
    EncolarBoton(BotonSi);
    EXPECT_EQ(Pruebas(), 0) << c.nombre;
    EXPECT_EQ(HayErrores, 1) << c.nombre;
    // Only the warnings: everything after their header.
    std::vector<Aviso> hallados;
    bool enAvisos = false;
    for (const TFilaError& f : FilasErrores()) {
      if (enAvisos) hallados.push_back({f.Texto, f.Tabla, f.Linea});
      enAvisos |= f.Texto == "ADVERTENCIAS";
    }
    std::string lista;
    for (const Aviso& a : hallados) lista += "  " + a.texto + " | " + a.tabla + " | " + std::to_string(a.linea) + "\n";
    ASSERT_EQ(hallados.size(), c.esperado.size()) << c.nombre << "\n" << lista;
    for (size_t k = 0; k < hallados.size(); ++k) {
      EXPECT_EQ(hallados[k].texto, c.esperado[k].texto) << c.nombre;
      EXPECT_EQ(hallados[k].tabla, c.esperado[k].tabla) << c.nombre;
      EXPECT_EQ(hallados[k].linea, c.esperado[k].linea) << c.nombre;
    }
    LiberarArraysPreparacion();
  }
}

// The per-entity counts give what ContarDisponibilidad gives for the same abbreviation,
// connections and entities without lines included.
TEST_F(Avisos, CuentaPorEntidadComoContarDisponibilidad) {
  CrearDatosLimpios();
  PonerLinea(2, "FIS", "1A", "P2", "A1", "2", "11");
  PONER(LineasAsig[2].AULA1, "A3");
  for (int i : {0, 1}) {
    LineasAsig[i].NCON = 9;
    PONER(LineasAsig[i].SESICON, "1");
  }
  Grupos[1].Cuadro[3] = 'x';
  Profesores[1].Cuadro[10] = 'z';
  Aulas[0].Cuadro[20] = 'p';
  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  CuentaPorEntidad porEntidad;
  std::vector<int32_t> a(NumDias * HorasDia * 4), b(a.size());
  for (int clase = 1; clase <= 3; ++clase) {
    TEntidad* arr = clase == 1 ? Grupos : clase == 2 ? Profesores : Aulas;
    for (int e = 0; e < 3; ++e) {
      const char* g = clase == 1 ? arr[e].ABREV : "*";
      const char* p = clase == 2 ? arr[e].ABREV : "*";
      const char* r = clase == 3 ? arr[e].ABREV : "*";
      porEntidad.Contar(g, p, r, clase, a.data());
      ContarDisponibilidad("*", g, p, r, 0, b.data());
      EXPECT_EQ(a, b) << clase << " " << arr[e].ABREV;
    }
  }
}

namespace {

// The rows written under the warnings header.
std::vector<Aviso> AvisosEscritos() {
  std::vector<Aviso> r;
  bool enAvisos = false;
  for (const TFilaError& f : FilasErrores()) {
    if (enAvisos) r.push_back({f.Texto, f.Tabla, f.Linea});
    enAvisos |= f.Texto == "ADVERTENCIAS";
  }
  return r;
}

}  // namespace

// An hour where fewer groups may have class than teachers must teach gets an informative row
// (no table, no row), which does not stop the generation.
TEST_F(Avisos, MenosGruposPermitidosQueProfesoresObligados) {
  std::snprintf(NombresDias[0], sizeof NombresDias[0], "LUNES");
  CrearDatosLimpios();
  // P1 may teach only Monday's first three hours and has three hours of class in one session;
  // 1A has its class only then. P3, without a group, has two hours and may teach only Monday's
  // first two. 1B may not have class in Monday's first hour.
  PONER(LineasAsig[0].SESI, "3");
  PonerLinea(2, "FIS", "", "P3", "A3", "2", "2");
  for (int c = 0; c < 280; ++c) {
    Profesores[0].Cuadro[c] = c < 6 ? '.' : 'x';
    Grupos[0].Cuadro[c] = c < 6 ? '.' : 'x';
    Profesores[2].Cuadro[c] = c < 4 ? '.' : 'x';
  }
  Grupos[1].Cuadro[0] = Grupos[1].Cuadro[1] = 'x';
  ClavesPendientes = 1;
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  EsPonerTodas = 1;
  EncolarBoton(BotonSi);
  EXPECT_EQ(Pruebas(), 1);
  EXPECT_EQ(HayErrores, 0);
  const std::vector<Aviso> avisos = AvisosEscritos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].texto, "N\xBA de grup. permit. menor n\xBA de prof. permit. en LUNES hora: 1.0");
  EXPECT_EQ(avisos[0].tabla, "");
  EXPECT_EQ(avisos[0].linea, -1);
}

// Each of the three hour-count arrays that cannot be obtained names its own stage.
TEST_F(Avisos, SinMemoriaParaCadaArrayDeHoras) {
  for (int n : {1, 2, 3}) {
    CrearDatosLimpios();
    ClavesPendientes = 1;
    ASSERT_EQ(ReservarArraysPreparacion(), 1);
    EsPonerTodas = 1;
    LimpiarDialogos();
    EncolarBoton(BotonSi);
    SimularFalloAvisos(n);
    EXPECT_EQ(Pruebas(), 0) << n;
    ASSERT_FALSE(PeticionesHechas().empty()) << n;
    EXPECT_EQ(PeticionesHechas().back().texto, "MEMORIA INSUFICIENTE EN PRUEBAS " + std::to_string(n));
    LiberarArraysPreparacion();
  }
}
