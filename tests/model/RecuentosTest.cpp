// Counts for the checks and the valuation.
#include "model/Recuentos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/ClavesPrueba.h"
#include "platform/Estado.h"

namespace {

std::string Ventana(char dia, char tipo, int inicio, int fin) {
  return {dia, tipo, static_cast<char>('0' + inicio), static_cast<char>('0' + fin)};
}

void PonerCodigo(char* codigo, const std::string& items) {
  std::memset(codigo, 0, sizeof(TCodigoPref));
  std::memcpy(codigo, items.data(), std::min<size_t>(items.size(), 40));
}

}  // namespace

using Recuentos = ClavesPrueba;

TEST_F(Recuentos, HuecosPorTramosEntreCortes) {
  const int t = Profesor("P");
  int32_t* ocup = OcupacionProfesor(t);
  ocup[2] = 0;
  ocup[5] = 1;
  int huecos, x, p;
  CuentaHuecos(Profesores, t, &huecos, &x, &p);
  EXPECT_EQ(huecos, 2);
  Corte1 = 2;  // a break after hour 2: slots 2 and 5 fall in different stretches
  CuentaHuecos(Profesores, t, &huecos, &x, &p);
  EXPECT_EQ(huecos, 0);
  Corte1 = 0;

  // A unit on an 'x' cell counts in both, on a 'p' cell (here from the code) only in celdasP.
  Profesores[t].Cuadro[2] = 'x';
  PonerCodigo(Profesores[t].CodigoPref, Ventana('A', 'p', 4, 6));
  CuentaHuecos(Profesores, t, &huecos, &x, &p);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(p, 2);

  CuentaHuecos(Profesores, MaxProfesores, &huecos, &x, &p);  // outside the array: all 0
  EXPECT_EQ(huecos + x + p, 0);
}

TEST_F(Recuentos, CeldasLibresConVentanasContadas) {
  NumDias = 1;
  HorasDia = 6;
  char cuadro[CASILLAS_SEMANA];
  std::memset(cuadro, '.', sizeof cuadro);
  TCodigoPref codigo{};
  PonerCodigo(codigo, Ventana('1', 'x', 0, 4));  // «1x(0,2)»
  EXPECT_EQ(CuentaCeldasLibres(cuadro, nullptr), 12);
  EXPECT_EQ(CuentaCeldasLibres(cuadro, codigo), 8);
  std::memset(cuadro, 'x', 4);
  EXPECT_EQ(CuentaCeldasLibres(cuadro, codigo), 8);  // 8 usable, minus 4, plus 4 given back
  std::memset(cuadro, '3', 12);
  EXPECT_EQ(CuentaCeldasLibres(cuadro, nullptr), 36);  // a room taking three at once
  // A window typed for longer days is held to this one.
  PonerCodigo(codigo, Ventana('9', 'p', 0, 70));
  std::memset(cuadro, '.', sizeof cuadro);
  EXPECT_EQ(CuentaCeldasLibres(cuadro, codigo), 0);
}

TEST_F(Recuentos, HorasDeClaseYCarga) {
  const int mat = Asignatura("MAT");
  const int len = Asignatura("LEN");
  NomAsigs[mat].POND = 2;
  const int g = Grupo("G", "ESO", "1");
  const int p = Profesor("P");
  Profesor("Q");
  const int a1 = Aula("A1");
  const int l0 = Linea("MAT", "G", "P", "", "111");
  const int l1 = Linea("MAT", "G", "Q", "A1", "11\xBD");
  const int l2 = Linea("MAT", "G", "Q", "", "22", "2", 4);
  Linea("MAT", "G", "Q", "", "22", "2", 4);
  const int l4 = Linea("LEN", "G", "*", "", "11");
  Escribir(LineasAsig[l0].NHORAS, "3");
  Escribir(LineasAsig[l1].NHORAS, "2\xBD");
  Escribir(LineasAsig[l2].NHORAS, "9");  // a connected line's hours come from its sessions
  Escribir(LineasAsig[l4].NHORAS, "2");
  TLineaAsigProf& pga = LineasAsigProf[0];
  pga.Numero = 0;
  Escribir(pga.ASIG, "LEN");
  Escribir(pga.NIVEL, "ESO");
  Escribir(pga.CURSO, "1");
  Escribir(pga.PR1, "P");
  pga.NGR1 = 2;
  NumLineasAsigProf = 1;
  ASSERT_EQ(AsignaClav(), 1);

  // 6 + 5, then 4 + 4 outside connection 4 and its two columns of 2 once, then 4.
  EXPECT_EQ(HorasClaseGrupo(g), 6 + 5 + 4 + 4 + 4 + 4);
  EXPECT_EQ(HorasClase(1, g), HorasClaseGrupo(g));
  EXPECT_EQ(HorasAsigNivelCurso("LEN", "ESO", "1"), 4);
  EXPECT_EQ(HorasAsigNivelCurso("LEN", "ESO", "2"), 0);
  EXPECT_EQ(HorasClaseProfesor(p), 6 + 4 * 2);  // its line and two groups of LEN
  EXPECT_EQ(HorasClase(3, a1), 5);
  EXPECT_EQ(HorasClase(4, 0), 0);

  // 2 x 6 + 2 x 5 + 2 x 18 (connection 4 once) + 1 x 4 = 62.
  EXPECT_EQ(CargaPonderadaGrupo(g, 10), 7);
  EXPECT_EQ(CargaPonderadaGrupo(g, 0), 1);
  (void)len;
}

TEST_F(Recuentos, Alternancia) {
  Asignatura("MAT");
  Grupo("1A");
  Profesor("P");
  const int l = Linea("MAT", "1A", "P", "", "111");
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(LineasAux[l].SesionesAsigGrupo, 3);
  auto unidad = [](int s) {
    TSesion& u = Sesiones[s];
    u.Linea = 0;
    u.Asig = 0;
    u.Grupo = 0;
    u.Tipo = ' ';
    u.Siguiente = s;
    return &u;
  };
  TSesion* u = unidad(0);
  UltimaSesion = 2;
  const int dia = 2 * HorasDia;

  PonerCodigo(LineasAsig[l].CodigoPref, "T@@@");  // the alternation item
  const int conItem[] = {2, -1, 2, -1, 2};
  for (int d = 0; d < 5; d++) EXPECT_EQ(CompruebaAlternancia(u, d * dia, 0), conItem[d]) << d;

  PonerCodigo(LineasAsig[l].CodigoPref, "");
  unidad(1);
  OcupacionGrupo(0)[1 * dia] = 1;  // a session of the subject on Tuesday
  EXPECT_EQ(CompruebaAlternancia(u, 2 * dia, 2), 0);
  EXPECT_EQ(CompruebaAlternancia(u, 2 * dia, 1), 1);
  EXPECT_EQ(CompruebaAlternancia(u, 4 * dia, 2), 3);
  unidad(2);
  OcupacionGrupo(0)[0] = 2;  // and on Monday
  EXPECT_EQ(CompruebaAlternancia(u, 2 * dia, 1), 0);
  EXPECT_EQ(CompruebaAlternancia(u, 2 * dia, 0), 3);
  u->Tipo = 'G';
  EXPECT_EQ(CompruebaAlternancia(u, 2 * dia, 2), 3);
  EXPECT_EQ(CompruebaAlternancia(nullptr, 0, 2), 3);
}

TEST_F(Recuentos, Disponibilidad) {
  Grupo("1A");
  Grupo("1B");
  Grupos[0].Cuadro[0] = 'x';
  Grupos[1].Cuadro[1] = 'p';
  std::vector<int32_t> contadores(CONTADORES_HORA * NumDias * HorasDia, -5);
  ContarDisponibilidad("*", "*", "*", "*", 1, contadores.data());
  EXPECT_EQ(contadores[0], 1);  // usable first half of Monday's first hour
  EXPECT_EQ(contadores[1], 1);  // prohibited first half
  EXPECT_EQ(contadores[2], 2);
  EXPECT_EQ(contadores[3], 0);
  EXPECT_EQ(contadores[4], 2);
  EXPECT_EQ(TextoEstado(), " ");
  EXPECT_FALSE(CursorEnEspera());
  ContarDisponibilidad("*", "1B", "*", "*", 1, contadores.data());
  EXPECT_EQ(contadores[0], 1);
  EXPECT_EQ(contadores[1], 0);

  // Lines: the grids of their teacher, group and room with their code; a connection once.
  Profesor("P");
  Profesores[0].Cuadro[2] = 'z';
  Linea("M", "1A", "P", "", "1", "1", 3);
  Linea("M", "1B", "P", "", "1", "1", 3);
  Linea("L", "1B", "P");
  ASSERT_EQ(AsignaClav(), 1);
  ContarDisponibilidad("M", "*", "*", "*", 0, contadores.data());
  EXPECT_EQ(contadores[0], 0);  // 'x' of 1A in the connection's combined grid
  EXPECT_EQ(contadores[1], 1);
  EXPECT_EQ(contadores[4], 0);  // 'z' of the teacher
  EXPECT_EQ(contadores[5], 1);
  EXPECT_EQ(contadores[8], 1);
  ContarDisponibilidad("*", "*", "*", "*", 0, contadores.data());
  EXPECT_EQ(contadores[8], 2);  // the connection and line L
}

TEST_F(Recuentos, MediasHorasEnUso) {
  const int l = Linea("M", "G", "P", "", "11");
  EXPECT_EQ(UsaMediasHoras(), 0);
  Escribir(LineasAsig[l].SESICON, "1\xBD");
  EXPECT_EQ(UsaMediasHoras(), 1);
  Escribir(LineasAsig[l].SESICON, "");
  SolucionEnMemoria = 1;
  UltimaSesion = 1;
  Sesiones[1].Posicion = 2 * HorasDia + 3;  // Tuesday, the second half of hour 2
  EXPECT_EQ(UsaMediasHoras(), 2);
  Sesiones[1].Posicion = 2 * HorasDia + 2;
  TTextoLibre& t = TextosLibres[4];
  t.Casilla = 5;
  t.Prof = t.Grupo = t.Aula = NO_USADO;
  std::strcpy(t.Textos[0], "Guardia");
  EXPECT_EQ(UsaMediasHoras(), 3);
  t.Casilla = 4;
  EXPECT_EQ(UsaMediasHoras(), 0);
  t.Casilla = 5000;  // outside the week: dropped first
  EXPECT_EQ(UsaMediasHoras(), 0);
  EXPECT_EQ(TextosLibres[4].Casilla, -1);
  SolucionEnMemoria = 0;
}
