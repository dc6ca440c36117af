// The data-set checks over the data module's working tables: the rows are cited as the
// grids show them, the lines get their display numbers, and the findings reach
// "errores.dbf".
#include <gtest/gtest.h>

#include "shell/ModuloPrueba.h"
#include "model/DatosPrueba.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Pruebas.h"
#include "model/PruebasAsig.h"

namespace {

void Fila(Tabla& t, int32_t id, int32_t n, const char* abrev) {
  t.Anadir();
  t.Campo("ID").PonerEntero(id);
  t.Campo("N").PonerEntero(n);
  t.Campo(&t == &DataMod->TablaAsig ? "ASIG" : "ABREV").PonerTexto(abrev);
  t.Grabar();
}

}  // namespace

class PruebasModulo : public ModuloPrueba {
 protected:
  void TearDown() override {
    LiberarLineasAux();
    ModuloPrueba::TearDown();
  }
};

TEST_F(PruebasModulo, LasComprobacionesCitanLasFilasDeLasTablas) {
  PonerDatosLimpios();
  PONER(LineasAsig[0].AULA0, "ZZ");
  Profesores[2].ABREV[0] = 0;
  ClavesPendientes = 1;

  DataMod->CargandoTablas = 1;
  for (Tabla* t : {&DataMod->TablaErrores, &DataMod->TablaAsig, &DataMod->TablaProf}) t->Abrir();
  Fila(DataMod->TablaAsig, 0, 7, "MAT");  // the grid orders lines by subject: LEN first
  Fila(DataMod->TablaAsig, 1, 3, "LEN");
  Fila(DataMod->TablaProf, 2, 1, "");
  Fila(DataMod->TablaProf, 0, 2, "P1");
  Fila(DataMod->TablaProf, 1, 3, "P2");
  DataMod->CargandoTablas = 0;

  // The data module is marked busy while a pass walks the tables, and free after it.
  int32_t comprobandoDurante = 0;
  InstalarAvisoFiltroLineas([&](bool, bool) {
    comprobandoDurante = DataMod->ComprobandoTablas;
    return false;
  });
  EXPECT_EQ(Pruebas(), 0);
  InstalarAvisoFiltroLineas(nullptr);
  EXPECT_EQ(comprobandoDurante, 1);
  EXPECT_EQ(DataMod->ComprobandoTablas, 0);

  // The lines' display numbers follow the grid.
  Tabla& asig = DataMod->TablaAsig;
  asig.Primero();
  EXPECT_EQ(asig.Campo("ID").Entero(), 1);
  EXPECT_EQ(asig.Campo("N").Entero(), 1);
  asig.Siguiente();
  EXPECT_EQ(asig.Campo("N").Entero(), 2);

  // Findings in the errors table, cited by the rows shown.
  Tabla& errores = DataMod->TablaErrores;
  std::vector<std::string> filas;
  for (errores.Primero(); !errores.Eof(); errores.Siguiente())
    if (errores.Campo("LINEA").Entero() >= 0)
      filas.push_back(errores.Campo("TABLA").Texto() + " " + std::to_string(errores.Campo("LINEA").Entero()) + " " +
                      errores.Campo("TEXTO").Texto());
  EXPECT_EQ(filas, (std::vector<std::string>{"ASIG 1 Aula desconocida en l\xEDnea n\xBA 2",
                                             "PROFES 0 N\xBA 1 sin abreviatura"}));
  EXPECT_EQ(HayErrores, 1);
}
