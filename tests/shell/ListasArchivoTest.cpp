// Opening a data set fills the departments list and the list of free-text lines.
#include <gtest/gtest.h>

#include "shell/DatosArchivoPrueba.h"
#include "shell/ModuloPrueba.h"
#include "shell/ArchivoDatos.h"
#include "shell/Recientes.h"

namespace {

// Walks the table from its first row to the end, collecting one field as text, and opens and
// closes the table around the walk.
std::vector<std::string> Columna(Tabla& t, const std::string& campo) {
  std::vector<std::string> r;
  t.Abrir();
  for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo(campo).Texto());
  t.Cerrar();
  return r;
}

class ListasArchivo : public ModuloPrueba {};

}  // namespace

TEST_F(ListasArchivo, DepartamentosYTextosDeCelda) {
  HistoriaArchivos = {};
  NumProfesores = 3;
  for (int i = 0; i < 3; i++) Profesores[i].Numero = i;
  PonerCadena(Profesores[0].DEPART, "Lengua");
  // This department differs from the first only by spaces, and the third teacher has none. After
  // reopening, the list holds "Lengua" once plus "-", and the third teacher's empty department
  // reads "-".
  PonerCadena(Profesores[1].DEPART, "  Lengua ");
  TextosLibres[0].Casilla = 4;
  PonerCadena(TextosLibres[0].Textos[0], "Guardia");
  PonerCadena(TextosLibres[0].Textos[2], "Recreo");
  TextosLibres[1].Casilla = 5;
  PonerCadena(TextosLibres[1].Textos[0], "Guardia");
  ArchivoActual = Ruta("listas.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  // Clears the model so that everything checked afterwards comes from the file just written.
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("listas.dat")), 1);

  std::vector<std::string> deps = Columna(DataMod->TablaDepart, "DEP");
  std::sort(deps.begin(), deps.end());
  EXPECT_EQ(deps, (std::vector<std::string>{"-", "Lengua"}));
  EXPECT_STREQ(Profesores[2].DEPART, "-");
  std::vector<std::string> textos = Columna(DataMod->TablaTextosCelda, "TEXTO");
  std::sort(textos.begin(), textos.end());
  EXPECT_EQ(textos, (std::vector<std::string>{"Guardia", "Recreo"}));
}
