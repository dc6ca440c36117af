// The example school that ships in examples/: it opens with the program's reader, holds a
// school of the size it promises and a complete timetable that agrees with its sessions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/ModeloPrueba.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "shell/ArchivoDatos.h"

TEST(Ejemplo, AbreConSuHorarioCompleto) {
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT"), 1);
  EXPECT_EQ(NumGrupos, 30);
  EXPECT_EQ(NumProfesores, 70);
  EXPECT_GE(NumLineasAsig, 400);
  EXPECT_EQ(SolucionEnMemoria, 1);
  int32_t sesiones = 0, colocadas = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (!LineaReal(Sesiones[i])) continue;
    ++sesiones;
    colocadas += Sesiones[i].Posicion != -1;
  }
  EXPECT_GE(sesiones, 800);
  EXPECT_EQ(colocadas, sesiones);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // Every abbreviation a user types is unique within its kind, and the lines name only them.
  for (auto [registros, n] : {std::pair{Grupos, NumGrupos}, {Profesores, NumProfesores}, {Aulas, NumAulas}}) {
    std::set<std::string> vistas;
    for (int32_t i = 0; i < n; ++i) EXPECT_TRUE(vistas.insert(registros[i].ABREV).second) << registros[i].ABREV;
  }
  EXPECT_EQ(AsignaClav(), 1);
}
