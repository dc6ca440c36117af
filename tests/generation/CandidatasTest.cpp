// Candidate positions: the order of the days, the order of the marks within a day, the
// random start of the free half hours (fed a fixed sequence), and what is never offered.
#include <vector>

#include "generation/EscuelaPrueba.h"
#include "generation/CachesBusqueda.h"
#include "generation/Candidatas.h"

namespace {

class Candidatas : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    a1 = Aula("A1");
    linea = Linea(mat, g1, p1, a1);
  }
  std::vector<int32_t> Listar(int s) {
    std::vector<int32_t> lista(NumDias * HorasDia * 2, 99);
    PosicionesCandidatas(s, lista.data());
    std::vector<int32_t> puestas;
    for (int32_t p : lista) {
      EXPECT_NE(p, 99);
      if (p >= 0) puestas.push_back(p);
    }
    return puestas;
  }
  // The days of a list, each once, in the order they first appear.
  std::vector<int> Dias(const std::vector<int32_t>& lista) {
    std::vector<int> dias;
    for (int32_t p : lista) {
      int d = p / (HorasDia * 2);
      if (dias.empty() || dias.back() != d) dias.push_back(d);
    }
    return dias;
  }
  void CargarDia(int dia, int sesiones) {
    int otra = Linea(mat, g1, p1, a1);
    for (int k = 0; k < sesiones; ++k) Poner(Sesion(otra), dia * HorasDia * 2 + 2 * k);
  }
  static void FuenteFija(int32_t valor) {
    InstalarFuenteAzar([valor] { return valor; });
  }
  int mat, g1, p1, a1, linea;
};

TEST_F(Candidatas, LosDiasVanDeDosEnDosDesdeElMenosCargado) {
  for (int d : {0, 2, 3, 4}) CargarDia(d, 1);
  int s = Sesion(linea);
  std::vector<int32_t> lista = Listar(s);
  EXPECT_EQ(lista.size(), 30u);
  EXPECT_EQ(Dias(lista), (std::vector<int>{1, 3, 0, 2, 4}));
  NumDias = 6;
  CargarDia(5, 1);
  EXPECT_EQ(Dias(Listar(s)), (std::vector<int>{1, 3, 5, 2, 4, 0}));
}

TEST_F(Candidatas, TresSesionesEnCincoDiasEmpiezanElLunes) {
  LineasAuxVacias();
  LineasAux[linea].SesionesAsigGrupo = 3;
  CargarDia(0, 2);
  int s = Sesion(linea);
  EXPECT_EQ(Dias(Listar(s)), (std::vector<int>{0, 2, 4, 1, 3}));
  NumDias = 3;
  LineasAux[linea].SesionesAsigGrupo = 2;
  EXPECT_EQ(Dias(Listar(s)), (std::vector<int>{0, 2, 1}));
}

TEST_F(Candidatas, OrdenDeLasMarcasDentroDelDia) {
  NumDias = 1;
  HorasDia = 7;
  char* c = LineasAsig[linea].Cuadro;
  c[0] = c[1] = 'x';
  c[2] = c[3] = 'a';
  c[4] = c[5] = 'p';
  c[6] = c[7] = 'o';
  // An end mark comes from an 'a' of one grid that another grid's 'd' overrides.
  c[10] = c[11] = 'a';
  Profesores[p1].Cuadro[10] = Profesores[p1].Cuadro[11] = 'd';
  c[12] = c[13] = 'z';
  FuenteFija(5);  // the free half hours start at 5, made even: 4
  int s = Sesion(linea);
  EXPECT_EQ(Listar(s), (std::vector<int32_t>{6, 8, 2, 10, 4, 0}));
  FuenteFija(9);  // start 8: the only free half hour is still 8
  EXPECT_EQ(Listar(s), (std::vector<int32_t>{6, 8, 2, 10, 4, 0}));
}

TEST_F(Candidatas, LasHorasLibresEmpiezanEnUnPuntoAlAzar) {
  NumDias = 1;
  FuenteFija(7);  // start 6, then round the day
  int s = Sesion(linea);
  EXPECT_EQ(Listar(s), (std::vector<int32_t>{6, 8, 10, 0, 2, 4}));
}

TEST_F(Candidatas, LasMarcasDeFinalBajanYSoloSiCabe) {
  NumDias = 1;
  for (int k = 0; k < 12; ++k) LineasAsig[linea].Cuadro[k] = 'a', Profesores[p1].Cuadro[k] = 'd';
  EXPECT_EQ(Listar(Sesion(linea)), (std::vector<int32_t>{10, 8, 6, 4, 2, 0}));
  EXPECT_EQ(Listar(Sesion(linea, 2)), (std::vector<int32_t>{8, 6, 4, 2, 0}));  // two hours from 10 leave the day
}

TEST_F(Candidatas, ConMediasHorasElPasoDependeDelTramo) {
  NumDias = 1;
  MediasHoras = 1;
  FuenteFija(0);
  std::vector<int32_t> impar = Listar(Sesion(linea, 3));
  EXPECT_EQ(impar, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  std::vector<int32_t> par = Listar(Sesion(linea, 2));
  EXPECT_EQ(par, (std::vector<int32_t>{0, 2, 4, 6, 8, 10}));
  SesionesMitadHora = 1;
  EXPECT_EQ(Listar(Sesion(linea, 2)).size(), 11u);
}

TEST_F(Candidatas, DiaInicialSegunElInicioAlAzar) {
  // Loads of 4, 2, 2, 6 and 2 half hours.
  int otra = Linea(mat, g1, p1, a1);
  int cargas[] = {2, 1, 1, 3, 1};
  for (int d = 0; d < 5; ++d)
    for (int k = 0; k < cargas[d]; ++k) Poner(Sesion(otra), d * 12 + 2 * k);
  int s = Sesion(linea);
  int esperado[] = {1, 1, 2, 4, 4};
  for (int inicio = 0; inicio < 5; ++inicio) {
    FuenteFija(inicio);
    EXPECT_EQ(DiaInicial(s), esperado[inicio]) << inicio;
  }
  for (int d = 0; d < 5; ++d)
    for (int c = d * 12; c < d * 12 + 12; ++c) OcupacionProfesor(p1)[c] = 0;
  FuenteFija(3);
  EXPECT_EQ(DiaInicial(s), 3);  // every day full: the random start
}

TEST_F(Candidatas, UnaLineaSinSesionRealNoDaPosiciones) {
  int s = Sesion(linea);
  Sesiones[s].Linea = NO_USADO;
  EXPECT_TRUE(Listar(s).empty());
}

TEST_F(Candidatas, UnaSemillaRepiteLasListas) {
  int s = Sesion(linea);
  SembrarAzarCon(2024);
  std::vector<int32_t> primera = Listar(s), segunda = Listar(s);
  SembrarAzarCon(2024);
  EXPECT_EQ(Listar(s), primera);
  EXPECT_EQ(Listar(s), segunda);
  EXPECT_NE(primera, segunda);  // the free half hours start elsewhere each time
}

// During a run the walk of a line's grid is kept as a plan: the same lists, draw for draw,
// with every mark, both steps, an odd and an even number of days (visited twice), rings of
// one and two hours, a day that the teacher's loads make start elsewhere.
TEST_F(Candidatas, DuranteUnaEjecucionElPlanDaLasMismasListas) {
  const char marcas[] = "o.a.d.p.x.z..1d.oap.x..";
  for (int k = 0; k < CASILLAS_SEMANA; ++k) LineasAsig[linea].Cuadro[k] = marcas[k % (sizeof marcas - 1)];
  CargarDia(2, 2);
  for (int dias : {5, 6})
    for (int medias : {0, 1}) {
      NumDias = dias;
      MediasHoras = medias;
      for (int horas : {1, 2, 3}) {
        const int s = Sesion(linea, horas);
        auto listar = [&](bool guardar) {
          SembrarAzarCon(77);
          ActivarCachesBusqueda(guardar);
          std::vector<std::vector<int32_t>> listas;
          for (int vez = 0; vez < 4; ++vez) listas.push_back(Listar(s));  // the plan made, then followed
          ActivarCachesBusqueda(false);
          InvalidarCachesBusqueda();
          return listas;
        };
        EXPECT_EQ(listar(true), listar(false)) << dias << " days, half hours " << medias << ", " << horas;
      }
    }
}

TEST(Azar, UnaSemillaRepiteLaSecuencia) {
  SembrarAzarCon(42);
  std::vector<int32_t> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(NumeroAzar(1000));
  SembrarAzarCon(42);
  for (int i = 0; i < 20; ++i) b.push_back(NumeroAzar(1000));
  EXPECT_EQ(a, b);
  EXPECT_EQ(NumeroAzar(0), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(NumeroAzar(1), 0);
}

}  // namespace
