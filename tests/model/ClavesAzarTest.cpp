// Lines typed at random, damaged bytes included, through key resolution, the distributions
// and the counts: under the sanitizers this shows that nothing reads or writes outside its
// array, whatever the texts, numbers and week shape.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/ClavesPrueba.h"
#include "model/Incumplimientos.h"
#include "model/Recuentos.h"

namespace {

// Seeded generator: each seed repeats the same lines, so a failure traced to a seed can be
// replayed.
class Azar {
 public:
  explicit Azar(unsigned semilla) : gen_(semilla) {}
  // Both ends are included.
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
  template <typename T, size_t N>
  const T& Uno(const T (&v)[N]) {
    return v[Entre(0, static_cast<int>(N) - 1)];
  }
  // The length runs from 0 to largoMax, so empty texts come up too.
  std::string Texto(const std::string& alfabeto, int largoMax) {
    std::string t;
    const int n = Entre(0, largoMax);
    for (int k = 0; k < n; k++) t += alfabeto[Entre(0, static_cast<int>(alfabeto.size()) - 1)];
    return t;
  }

 private:
  std::mt19937 gen_;
};

// Texto picks positions uniformly, so characters repeated in this alphabet are drawn more often.
const std::string kSesiones = "0123456789().\xBD\xBD\xBD 1122(.)";
// Control and high bytes sit beside wildcards, digits and letters, so the preference codes drawn
// from it mix damaged bytes with ordinary ones.
const std::string kBytes = std::string("\x01\x7f\x80\xff*?.()0123456789@ABCDEFGTIipxzBb", 33);

}  // namespace

TEST_F(ClavesPrueba, LineasAlAzarNoSalenDeSusArrays) {
  int flexibles = 0, normales = 0;
  for (unsigned semilla = 1; semilla <= 12; semilla++) {
    SCOPED_TRACE("seed " + std::to_string(semilla));
    ReiniciarModeloPrueba();
    LiberarLineasAux();
    LimpiarDialogos();
    Azar azar(semilla);
    // A random week shape within the limits. CalcularBloques is called only after every shape
    // value is drawn, so it sees them.
    NumDias = azar.Entre(1, MAX_DIAS);
    HorasDia = azar.Entre(1, MAX_HORAS_DIA);
    MediasHoras = azar.Entre(0, 1);
    Corte1 = azar.Entre(0, 25);
    Corte2 = azar.Entre(0, 25);
    CalcularBloques();
    const char* asigs[] = {"MAT", "LEN", "FIS"};
    const char* grupos[] = {"1A", "1B", "2A"};
    const char* profes[] = {"P1", "P2", "P3", "P4"};
    const char* aulas[] = {"A1", "A2"};
    for (const char* a : asigs) Asignatura(a);
    for (const char* g : grupos) Grupo(g, "ESO", "1");
    for (const char* p : profes) Profesor(p);
    for (const char* a : aulas) Aula(a);

    // Valid names, patterns, an empty text, an unknown name and a 20-character text.
    const std::string nombres[] = {"MAT", "1A", "P1", "A1", "*", "P*", "*1", "", "XX", std::string(20, 'Q')};
    // NO_USADO appears twice so unconnected lines come up more often. The list also holds 0,
    // negative and very large connection numbers.
    const int conexiones[] = {NO_USADO, NO_USADO, 1, 2, 3, 4, 5, 0, 999, 1000, -1, 32767};
    // Used for one line in three.
    const int flexibles_[] = {6, 7, 8, 9, 6, 7, 8, 9, 0, 1000, -1};
    const int niveles[] = {1, 2, 3, 1, 2, 3, 0, 20};
    // Used for about one line in 41.
    const int nivelesMalos[] = {NO_USADO, 21, -3, 32767};
    for (int i = 0; i < 120; i++) {
      const int l = Linea(azar.Uno(nombres), azar.Uno(nombres), azar.Uno(nombres), azar.Uno(nombres),
                          azar.Texto(kSesiones, 40), azar.Texto(kSesiones, 40), azar.Uno(conexiones),
                          azar.Entre(0, 2) == 0 ? azar.Uno(flexibles_) : NO_USADO,
                          azar.Entre(0, 40) == 0 ? azar.Uno(nivelesMalos) : azar.Uno(niveles));
      TLineaAsig& linea = LineasAsig[l];
      for (int k = 1; k < 5; k++)
        if (azar.Entre(0, 4) == 0) Escribir(linea.AULA[k], azar.Uno(nombres));
      Escribir(linea.NHORAS, azar.Texto(kSesiones, 6));
      for (int k = 0; k < 40; k++) linea.CodigoPref[k] = kBytes[azar.Entre(0, static_cast<int>(kBytes.size()) - 1)];
    }
    // A connection that reaches the limit of lines refuses the preparation: keep under it.
    const int resultado = AsignaClav();
    ASSERT_EQ(resultado, 1);

    // Rows run through Filas inclusive and columns from -1 through Columnas, so the edge indices
    // are exercised too.
    for (int n = 0; n < MAX_CONEXIONES; n++) {
      const TConexion& c = Conexiones[n];
      if (c.Celdas() == nullptr) continue;
      (c.Tipo == CONEX_NORMAL ? normales : flexibles)++;
      for (int vez = 0; vez < 4; vez++) OtraDistribucion(n);
      for (int r = 0; r <= c.Filas; r++) RotarFilaDistrib(n, r);
      for (int k = -1; k <= c.Columnas; k++) ChocaEnColumna(n, c.Lineas()[0], k);
      AgruparColumnasDistrib(n);
    }
    // Random occupancy, then every count over every entity.
    UltimaSesion = 50;
    // The draws reach one past the last line and next session, and Grupo reaches 3 with only three
    // groups.
    for (int s = 0; s <= UltimaSesion; s++) {
      Sesiones[s].Linea = azar.Entre(0, NumLineasAsig);
      Sesiones[s].Asig = azar.Entre(0, 2);
      Sesiones[s].Grupo = azar.Entre(0, 3);
      Sesiones[s].Siguiente = azar.Entre(-1, UltimaSesion + 1);
    }
    for (int g = 0; g < NumGrupos; g++)
      for (int k = 0; k < CASILLAS_SEMANA; k++) OcupacionGrupo(g)[k] = azar.Entre(-1, UltimaSesion);
    for (int t = 0; t < NumProfesores; t++)
      for (int k = 0; k < CASILLAS_SEMANA; k++) OcupacionProfesor(t)[k] = azar.Entre(-1, UltimaSesion);
    for (int g = 0; g < NumGrupos; g++) {
      for (int k = 0; k < 40; k++) Grupos[g].CodigoPref[k] = kBytes[azar.Entre(0, static_cast<int>(kBytes.size()) - 1)];
      int h, x, p;
      CuentaHuecos(Grupos, g, &h, &x, &p);
      EXPECT_GE(h, 0);
      CuentaCeldasLibres(Grupos[g].Cuadro, Grupos[g].CodigoPref);
      HorasClase(1, g);
      CargaPonderadaGrupo(g, azar.Entre(-1, 40));
      // Starting at -1 in steps of 7, the cells passed include -1.
      for (int c = -1; c <= CASILLAS_SEMANA; c += 7)
        CuentaFaltasCodigo(OcupacionGrupo(g), Grupos[g].CodigoPref, c, 'p');
      EXPECT_GE(PuntuaCodigo(OcupacionGrupo(g), Grupos[g].CodigoPref), 0);
    }
    for (int t = 0; t < NumProfesores; t++) HorasClase(2, t);
    for (int s = 0; s <= UltimaSesion; s++) {
      // Linea is redrawn inside the range first, because the next lines index LineasAsig with it.
      Sesiones[s].Linea = azar.Entre(0, NumLineasAsig - 1);
      CompruebaAlternancia(&Sesiones[s], azar.Entre(0, CASILLAS_SEMANA - 1), azar.Entre(0, 3));
      CuentaFaltasCodigoSesion(&Sesiones[s], LineasAsig[Sesiones[s].Linea].CodigoPref, azar.Entre(0, 279), 'x');
    }
    // Sized for the largest week, whatever shape was drawn.
    std::vector<int32_t> contadores(CONTADORES_HORA * MAX_DIAS * MAX_HORAS_DIA);
    ContarDisponibilidad("*", "*", "*", "*", 0, contadores.data());

    // Another week shape: the previous matrices must not be laid over the new ones.
    HorasDia = azar.Entre(1, MAX_HORAS_DIA);
    NumDias = azar.Entre(1, MAX_DIAS);
    // Each seed also runs its second shape with the other half-hour setting.
    MediasHoras = 1 - MediasHoras;
    CalcularBloques();
    ClavesPendientes = 1;
    ASSERT_EQ(AsignaClav(), 1);
  }
  // Summed over the 12 seeds, so both kinds of connection went through the distribution calls.
  EXPECT_GT(normales, 10);
  EXPECT_GT(flexibles, 10);
}
