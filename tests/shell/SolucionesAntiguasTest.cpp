// Old solution files read into the sessions of an old data set.
#include "shell/SolucionesAntiguas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/ModeloPrueba.h"
#include "shell/ArchivosAntiguosPrueba.h"
#include "shell/DatosArchivoPrueba.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "support/TestSupport.h"

using archivos_antiguos::Archivo;
using archivos_antiguos::Registro;

namespace {

class SolucionesAntiguasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    NumNomAsig = 1;
    NomAsigs[0].Numero = 0;
    PonerCadena(NomAsigs[0].ABREV, "MAT");
    NumGrupos = NumProfesores = NumAulas = 1;
    for (TEntidad* arr : {Grupos, Profesores, Aulas}) arr[0].Numero = 0;
    PonerCadena(Grupos[0].ABREV, "1A");
    PonerCadena(Profesores[0].ABREV, "ANA");
    PonerCadena(Aulas[0].ABREV, "A1");
    NumLineasAsig = 1;
    TLineaAsig& l = LineasAsig[0];
    l.Numero = 0;
    PonerCadena(l.ASIG, "MAT");
    PonerCadena(l.GRUP, "1A");
    PonerCadena(l.PROF, "ANA");
    PonerCadena(l.AULA0, "A1");
    l.NCON = 7;
    ArchivoActual = carpeta.str() + "/viejo.dat";
    PartirArchivoActual();
  }
  std::string Escribir(const std::string& nombre, const Archivo& a) {
    return a.Guardar(carpeta.str() + "/" + nombre);
  }
  CarpetaTemporal carpeta;
};

Registro Sesion5(uint8_t posicion, int16_t siguiente) {
  return Registro(33).Texto(0, "MAT").Texto(5, "1A").Texto(10, "ANA").Texto(15, "A1").I16(25, siguiente)
      .U8(28, posicion).U8(29, 1).I16(30, 20).U8(32, 'G');
}

}  // namespace

TEST_F(SolucionesAntiguasTest, LetraCincoPosicionesEnHorasYTextos) {
  Archivo a("VANTOR-V5.00E", {1});
  a.Poner(Sesion5(255, 0)).Poner(Sesion5(3, 1)).Ceros(1200);
  std::string ruta = Escribir("viejo.R01", a);
  Archivo t("VANTOR-V5.00E", {1});
  t.Poner(Registro(164).U8(0, 4).Texto(1, "ANA").Texto(34, "Guardia"));
  Escribir("viejo.T01", t);
  ASSERT_EQ(AbrirSolucion(ruta), 1);
  EXPECT_EQ(UltimaSesion, 1);
  EXPECT_EQ(Sesiones[0].Posicion, -1);
  EXPECT_EQ(Sesiones[1].Posicion, 6);  // hour 3 is half-hour slot 6
  EXPECT_EQ(Sesiones[1].Unidad, 2);
  EXPECT_EQ(Sesiones[1].Linea, 0);
  EXPECT_EQ(Sesiones[1].Prof, 0);
  EXPECT_EQ(Sesiones[1].Conexion, 7);  // the line's connection, before the letter 'B'
  EXPECT_EQ(OcupacionProfesor(0)[7], 1);
  EXPECT_EQ(TextosLibres[0].Casilla, 4);
  EXPECT_EQ(TextosLibres[0].Prof, 0);
  EXPECT_STREQ(TextosLibres[0].Textos[0], "Guardia");
  EXPECT_EQ(SolucionEnMemoria, 1);
}

TEST_F(SolucionesAntiguasTest, SinArchivoDeTextosYRechazos) {
  Archivo a("VANTOR-V5.00E", {0});
  a.Poner(Sesion5(3, 0)).Ceros(1200);
  ASSERT_EQ(AbrirSolucion(Escribir("viejo.R02", a)), 1);
  EXPECT_EQ(TextosLibres[0].Casilla, -1);

  // Both refusals with the stop icon.
  EXPECT_FALSE(NombreSolucionValido(carpeta.str() + "/otro.R01"));
  EXPECT_EQ(PeticionesHechas().back().texto,
            "El nombre del fichero 'soluci\xF3n', debe ser el mismo que el del fichero 'datos'.");
  EXPECT_EQ(PeticionesHechas().back().icono, IconoDialogo::Error);
  EXPECT_FALSE(NombreSolucionValido(carpeta.str() + "/viejo.T01"));
  EXPECT_EQ(PeticionesHechas().back().texto, "La primera letra de la extensi\xF3n debe ser 'R'");
  EXPECT_EQ(PeticionesHechas().back().icono, IconoDialogo::Error);
  EXPECT_TRUE(NombreSolucionValido(carpeta.str() + "/VIEJO.r07"));

  // Too old a letter, or cut short: refused, the sessions as they were.
  Archivo viejo("VANTOR-V3.00E", {0});
  viejo.Poner(Sesion5(3, 0));
  EXPECT_EQ(AbrirSolucion(Escribir("viejo.R03", viejo)), 0);
  Archivo corto("VANTOR-V5.00E", {5});
  corto.Poner(Sesion5(3, 0));
  EXPECT_EQ(AbrirSolucion(Escribir("viejo.R04", corto)), 0);
  EXPECT_EQ(PeticionesHechas().back().texto, "Archivo incompatible.");
  EXPECT_EQ(Sesiones[0].Posicion, 6);
}

// A huge file is judged by its header: of a solution file, or its free-texts file, no byte
// past what its header declares is read, and one that is none of ours, or declares more
// sessions than the model holds, is refused on its first bytes.
TEST_F(SolucionesAntiguasTest, UnArchivoEnormeSeJuzgaPorSuCabecera) {
  if (BytesLeidosPorElProceso() == 0) GTEST_SKIP() << "the system keeps no count of bytes read";
  const uintmax_t grande = uintmax_t(64) << 20;
  auto bytes = [](const Archivo& a) { return std::string(a.Bytes().begin(), a.Bytes().end()); };
  Archivo buena("VANTOR-V5.00E", {0});
  buena.Poner(Sesion5(3, 0)).Ceros(1200);
  Archivo textos("VANTOR-V5.00E", {1});
  textos.Poner(Registro(164).U8(0, 4).Texto(1, "ANA").Texto(34, "Guardia"));
  struct Caso {
    const char* que;
    std::string solucion, textos;  // the start of each file; a free-texts file only when given
    const char* mensaje;           // the refusal, or none
  } casos[] = {
      {"no es nuestro", "MZ esto no es una soluci\xF3n", "", "Archivo incompatible."},
      {"demasiadas sesiones", "VANTOR-V5.00E 99999999 ", "", "Este archivo no cabe en la memoria."},
      {"sobra al final", bytes(buena), "", nullptr},
      {"sobra al final de los textos", bytes(buena), bytes(textos), nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    LimpiarDialogos();
    std::filesystem::remove(carpeta.ruta() / "viejo.T01");
    EscribirArchivoGrande(carpeta.ruta() / "viejo.R01", c.solucion, grande);
    if (!c.textos.empty()) EscribirArchivoGrande(carpeta.ruta() / "viejo.T01", c.textos, grande);
    const uintmax_t antes = BytesLeidosPorElProceso();
    EXPECT_EQ(AbrirSolucion(carpeta.str() + "/viejo.R01"), c.mensaje ? 0 : 1);
    EXPECT_LT(BytesLeidosPorElProceso() - antes, uintmax_t(1) << 20);
    if (c.mensaje) {
      ASSERT_EQ(PeticionesHechas().size(), 1u);
      EXPECT_EQ(PeticionesHechas()[0].texto, c.mensaje);
    } else {
      EXPECT_TRUE(PeticionesHechas().empty());
      EXPECT_EQ(Sesiones[0].Posicion, 6);
      EXPECT_EQ(TextosLibres[0].Casilla, c.textos.empty() ? -1 : 4);
    }
  }
}

namespace {

bool ventanasCerradas = false;
void CerrarVentanasPrueba() { ventanasCerradas = true; }

// "Nueva solución" asks the program's save question with Yes and No only: a failed save stops
// the command before the solution is thrown away; "No" goes on to the question that confirms it.
TEST_F(SolucionesAntiguasTest, NuevaSolucionNoSigueTrasUnGuardadoFallido) {
  Sesiones[0].Linea = 0;
  Sesiones[0].Posicion = 4;
  UltimaSesion = 0;
  SolucionModificada = 1;
  ArchivoActual = carpeta.str() + "/no/existe/viejo.dat";
  PartirArchivoActual();
  ventanasCerradas = false;
  EncolarBoton(BotonSi);
  EXPECT_EQ(PrepararNuevaSolucion(CerrarVentanasPrueba), ResultadoNuevaSolucion::Cancelada);
  EXPECT_FALSE(ventanasCerradas);
  EXPECT_EQ(Sesiones[0].Posicion, 4);
  EXPECT_EQ(SolucionModificada, 1);
  ASSERT_FALSE(PeticionesHechas().empty());
  EXPECT_EQ(PeticionesHechas()[0].botones, BotonSi | BotonNo);
  for (const PeticionDialogo& p : PeticionesHechas()) EXPECT_EQ(p.texto.find("ser\xE1 eliminada"), std::string::npos);

  LimpiarDialogos();
  EncolarBoton(BotonNo);   // do not save
  EncolarBoton(BotonNo);   // do not throw the solution away either
  EXPECT_EQ(PrepararNuevaSolucion(CerrarVentanasPrueba), ResultadoNuevaSolucion::Cancelada);
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  EXPECT_NE(PeticionesHechas()[1].texto.find("ser\xE1 eliminada"), std::string::npos);
  EXPECT_EQ(Sesiones[0].Posicion, 4);
  SolucionModificada = 0;
}

}  // namespace
