// Inserting and deleting an hour or a day with the solution kept, on the example school (its
// 614 placed sessions) and on small fixtures for what the school does not show.
#include "solutions/ModifEstructHorario.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/ModeloPrueba.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "support/TestSupport.h"

namespace {

class EstructuraEjemplo : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    LimpiarDialogos();
    ASSERT_EQ(LeerArchivoDatos(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT"), 1);
  }
  void TearDown() override { LimpiarDialogos(); }

  // Day and hour (from 0) of every placed unit, by the subject, group and teacher of its
  // line and its order among the units of that line standing at one place.
  static std::map<int32_t, std::vector<int32_t>> Lugares() {
    std::map<int32_t, std::vector<int32_t>> lugares;
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      if (LineaReal(Sesiones[s])) lugares[Sesiones[s].Linea].push_back(Sesiones[s].Posicion);
    for (auto& [linea, v] : lugares) std::sort(v.begin(), v.end());
    return lugares;
  }
  static int32_t Colocadas() {
    int32_t n = 0;
    for (int32_t s = 0; s <= UltimaSesion; ++s) n += LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0;
    return n;
  }
};

// An hour inserted and deleted again, or a day, leaves the data set file exactly as it was:
// before the first hour, after the break (no session spans it), at the end of the day; the
// same for days.
TEST_F(EstructuraEjemplo, InsertarYEliminarDejaElArchivoIgual) {
  CarpetaTemporal carpeta;
  const std::string ejemplo = std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT";
  const std::string despues = carpeta.str() + "/despues.DAT";
  std::vector<uint8_t> antes;
  ASSERT_TRUE(LeerBytesArchivo(ejemplo, antes));
  ASSERT_EQ(Corte1, 3);
  struct Caso {
    int (*insertar)(int32_t);
    int (*eliminar)(int32_t);
    int32_t indice;
  };
  const Caso casos[] = {{InsertarHora, EliminarHora, 0}, {InsertarHora, EliminarHora, 3}, {InsertarHora, EliminarHora, 6},
                        {InsertarDia, EliminarDia, 0}, {InsertarDia, EliminarDia, 2}, {InsertarDia, EliminarDia, 5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice);
    ReiniciarModeloPrueba();
    ASSERT_EQ(LeerArchivoDatos(ejemplo), 1);
    ASSERT_EQ(c.insertar(c.indice), 1);
    EXPECT_EQ(ComprobarOcupacion(), "");
    ASSERT_EQ(c.eliminar(c.indice), 1);
    ASSERT_EQ(EscribirArchivoDatos(despues), 1);
    std::vector<uint8_t> b;
    ASSERT_TRUE(LeerBytesArchivo(despues, b));
    EXPECT_TRUE(antes == b) << "the file changed";
  }
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(EstructuraEjemplo, UnaHoraInsertadaEmpujaLasSiguientesYQuedaLibre) {
  const auto antes = Lugares();
  const int32_t colocadas = Colocadas();
  const int32_t h0 = HorasDia;
  Corte1 = 3;
  CalcularBloques();
  ASSERT_EQ(InsertarHora(2), 1);  // list value 3
  EXPECT_EQ(HorasDia, h0 + 1);
  EXPECT_EQ(Corte1, 4);
  EXPECT_EQ(LimiteBloque[1], 8);
  EXPECT_EQ(Colocadas(), colocadas);
  EXPECT_EQ(ComprobarOcupacion(), "");
  auto nueva = [&](int32_t p) {
    const int32_t d = p / (2 * h0), q = p % (2 * h0);
    return d * 2 * HorasDia + (q >= 4 ? q + 2 : q);
  };
  for (const auto& [linea, lugares] : Lugares()) {
    std::vector<int32_t> esperados;
    for (int32_t p : antes.at(linea)) esperados.push_back(nueva(p));
    EXPECT_EQ(lugares, esperados) << "line " << linea;
  }
  for (int32_t g = 0; g < NumGrupos; ++g)
    for (int32_t d = 0; d < NumDias; ++d) {
      EXPECT_EQ(Grupos[g].Cuadro[d * 2 * HorasDia + 4], '.');
      EXPECT_EQ(OcupacionGrupo(g)[d * 2 * HorasDia + 4], -1);
    }
}

TEST_F(EstructuraEjemplo, UnDiaEliminadoQuitaSusSesionesYAdelantaLasDeDespues) {
  const auto antes = Lugares();
  const int32_t casillasDia = 2 * HorasDia;
  int32_t texto = -1;
  for (int32_t i = 0; i < MaxTextos && texto < 0; ++i)
    if (TextosLibres[i].Casilla < 0) texto = i;
  TextosLibres[texto].Casilla = static_cast<int16_t>(2 * casillasDia + 1);  // day 3
  TextosLibres[texto].Grupo = 0;
  NumTextos = std::max(NumTextos, texto + 1);
  ASSERT_EQ(EliminarDia(2), 1);
  EXPECT_EQ(NumDias, 4);
  EXPECT_EQ(TextosLibres[texto].Casilla, -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  for (const auto& [linea, lugares] : Lugares()) {
    std::vector<int32_t> esperados;
    for (int32_t p : antes.at(linea)) {
      const int32_t d = p / casillasDia;
      esperados.push_back(d == 2 ? -1 : d > 2 ? p - casillasDia : p);
    }
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(lugares, esperados) << "line " << linea;
  }
}

// Deleting an hour takes out the rings of the sessions that stood in it, a session of two
// hours that reached into it included; the hours after it come forward.
TEST_F(EstructuraEjemplo, UnaHoraEliminadaQuitaLasSesionesQueLaTocaban) {
  const int32_t casillasDia = 2 * HorasDia;
  int32_t doble = -1;
  for (int32_t s = 0; s <= UltimaSesion && doble < 0; ++s) {
    const TSesion& u = Sesiones[s];
    if (LineaReal(u) && u.NumUnidades == 2 && u.OrdenUnidad == 1 && u.Posicion % casillasDia == 2 * 2) doble = s;
  }
  ASSERT_GE(doble, 0) << "the example has no session of hours 2 and 3";
  const int32_t linea = Sesiones[doble].Linea, dia = Sesiones[doble].Posicion / casillasDia;
  const auto antes = Lugares();
  ASSERT_EQ(EliminarHora(2), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  for (const auto& [l, lugares] : Lugares()) {
    for (int32_t p : lugares) {
      if (p < 0) continue;
      // Where the unit stood before: hour 2 is gone, so no unit moved there from it.
      const int32_t d = p / (2 * HorasDia), q = p % (2 * HorasDia);
      const int32_t vieja = d * casillasDia + (q >= 4 ? q + 2 : q);
      EXPECT_TRUE(std::count(antes.at(l).begin(), antes.at(l).end(), vieja) > 0) << "line " << l;
    }
  }
  const auto despues = Lugares();
  for (int32_t p : despues.at(linea)) EXPECT_FALSE(p >= 0 && p / (2 * HorasDia) == dia && p % (2 * HorasDia) == 2);
}

// An hour inserted between the two hours of a session splits it: each hour keeps its unit.
TEST_F(EstructuraEjemplo, UnaHoraInsertadaEnMedioDeUnaSesionLaParte) {
  const int32_t casillasDia = 2 * HorasDia;
  int32_t segunda = -1;
  for (int32_t s = 0; s <= UltimaSesion && segunda < 0; ++s) {
    const TSesion& u = Sesiones[s];
    if (LineaReal(u) && u.Conexion == static_cast<int16_t>(NO_USADO) && u.ConexionFlex == static_cast<int16_t>(NO_USADO) &&
        u.NumUnidades == 2 && u.OrdenUnidad == 1 && u.Posicion >= 0)
      segunda = s;
  }
  ASSERT_GE(segunda, 0);
  const int32_t p = Sesiones[segunda].Posicion, hora = p % casillasDia / 2;
  const int32_t linea = Sesiones[segunda].Linea;
  const auto antes = Lugares();
  ASSERT_EQ(InsertarHora(hora), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  const int32_t d = p / casillasDia;
  std::vector<int32_t> esperados;
  for (int32_t q : antes.at(linea)) {
    const int32_t dq = q / casillasDia, r = q % casillasDia;
    esperados.push_back(dq * 2 * HorasDia + (r >= 2 * hora ? r + 2 : r));
  }
  const auto despues = Lugares();
  const auto& ahora = despues.at(linea);
  EXPECT_EQ(ahora, esperados);
  // The first hour of the session stands before the new hour, the second after it.
  EXPECT_TRUE(std::count(ahora.begin(), ahora.end(), d * 2 * HorasDia + 2 * hora - 2) > 0);
  EXPECT_TRUE(std::count(ahora.begin(), ahora.end(), d * 2 * HorasDia + 2 * hora + 2) > 0);
}

// A connection's arrangement, here two columns exchanged by hand, stays through a new hour:
// the matrix takes the new width without being built again.
TEST_F(EstructuraEjemplo, LaDistribucionDeUnaConexionSeConserva) {
  // A connection's first column and the first that differs from it in some row (an empty
  // one, maybe) are exchanged.
  auto clave = [](int32_t c, int32_t r, int32_t k) {
    const TCeldaDistrib* d = ObtenerCeldaDistrib(c, r, k);
    return std::tuple(d->Linea, d->OrdenUnidad, d->NumUnidades, d->GrupoUnidades);
  };
  int32_t n = -1, otra = -1;
  for (int32_t c = 1; c < MAX_CONEXIONES && n < 0; ++c)
    for (int32_t k = 1; Conexiones[c].Celdas() && k < Conexiones[c].Columnas && n < 0; ++k)
      for (int32_t r = 0; r < Conexiones[c].Filas && n < 0; ++r)
        if (clave(c, r, 0) != clave(c, r, k)) n = c, otra = k;
  ASSERT_GE(n, 0);
  for (int32_t r = 0; r <= Conexiones[n].Filas; ++r)
    std::swap(*ObtenerCeldaDistrib(n, r, 0), *ObtenerCeldaDistrib(n, r, otra));
  auto celdas = [&] {
    std::vector<std::tuple<int32_t, int16_t, int16_t, int16_t>> v;
    for (int32_t r = 0; r < Conexiones[n].Filas; ++r)
      for (int32_t k = 0; k <= otra; ++k) v.push_back(clave(n, r, k));
    return v;
  };
  const auto antes = celdas();
  ASSERT_EQ(InsertarHora(3), 1);
  EXPECT_EQ(Conexiones[n].Columnas, NumDias * HorasDia);
  EXPECT_EQ(celdas(), antes);
}

TEST_F(EstructuraEjemplo, FueraDeLosLimitesNoCambiaNada) {
  const std::vector<uint8_t> antes = RecontarTextosYVolcarModelo();
  EXPECT_EQ(EliminarHora(HorasDia), 0);  // the list's last value, one past the day
  EXPECT_EQ(EliminarDia(NumDias), 0);
  EXPECT_EQ(InsertarHora(-1), 0);
  const int32_t horas = HorasDia, dias = NumDias;
  HorasDia = MAX_HORAS_DIA;
  EXPECT_EQ(InsertarHora(0), 0);
  HorasDia = horas;
  NumDias = MAX_DIAS;
  EXPECT_EQ(InsertarDia(0), 0);
  NumDias = dias;
  EXPECT_TRUE(RecontarTextosYVolcarModelo() == antes);
}

class EstructuraCodigos : public ModeloPrueba {};

// Preference codes follow the hours and days of their windows; breaks follow their hours.
TEST_F(EstructuraCodigos, CodigosYCortesSiguenASusHoras) {
  NumGrupos = NumProfesores = NumAulas = 1;
  NumLineasAsig = 1;
  Grupos[0].Numero = Profesores[0].Numero = Aulas[0].Numero = LineasAsig[0].Numero = 0;
  auto codigo = [](char* destino, const char* texto) {
    char t[TAM_TEXTO_CODIGO] = {};
    std::strcpy(t, texto);
    std::memset(destino, 0, sizeof(TCodigoPref));
    TextoACodigo(destino, t);
  };
  auto texto = [](const char* c) {
    char t[TAM_TEXTO_CODIGO];
    CodigoATexto(c, t);
    return std::string(t);
  };
  struct Caso {
    const char* antes;
    int (*cambio)(int32_t);
    int32_t indice;
    const char* despues;
  };
  const Caso casos[] = {
      {"x(3,5)", InsertarHora, 2, "x(4,6)"},     // after the new hour: moved
      {"x(1,4)", InsertarHora, 2, "x(1,5)"},     // across it: longer
      {"x(0,2)", InsertarHora, 2, "x(0,2)"},     // ending where it goes in: kept
      {"x(3,5)", EliminarHora, 1, "x(2,4)"},     // after the deleted hour: earlier
      {"x(1,4)", EliminarHora, 2, "x(1,3)"},     // across it: shorter
      {"x(2,3),p(0,1)", EliminarHora, 2, "p(0,1)"},  // only in it: gone
      {"Mx(0,2),Jp(1,2)", InsertarDia, 1, "Xx(0,2),Vp(1,2)"},
      {"Mx(0,2),Jp(1,2)", EliminarDia, 1, "Xp(1,2)"},
      {"Lx(0,2),B(2)", InsertarHora, 0, "Lx(1,3)\r\nB(2)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    ReiniciarModeloPrueba();
    NumGrupos = NumProfesores = NumAulas = NumLineasAsig = 1;
    for (char* destino : {Grupos[0].CodigoPref, Profesores[0].CodigoPref, Aulas[0].CodigoPref, LineasAsig[0].CodigoPref})
      codigo(destino, c.antes);
    ASSERT_EQ(c.cambio(c.indice), 1);
    for (const char* hecho : {Grupos[0].CodigoPref, Profesores[0].CodigoPref, Aulas[0].CodigoPref, LineasAsig[0].CodigoPref})
      EXPECT_EQ(texto(hecho), c.despues);
  }

  // Breaks: after hours 2 and 4 of six.
  struct CasoCortes {
    int (*cambio)(int32_t);
    int32_t indice;
    int32_t corte1, corte2;
  };
  const CasoCortes cortes[] = {
      {InsertarHora, 2, 3, 5},  // "at hour 3": both move on
      {InsertarHora, 3, 2, 5},
      {InsertarHora, 6, 2, 4},  // at the end of the day
      {EliminarHora, 1, 1, 3},  // hour 2: the break after it comes before it
      {EliminarHora, 2, 2, 3},  // hour 3, right after a break: that break stays
      {EliminarHora, 3, 2, 3},  // hour 4: its break now follows hour 3, after the other
      {EliminarHora, 0, 1, 3},
  };
  for (const CasoCortes& c : cortes) {
    SCOPED_TRACE(c.indice);
    ReiniciarModeloPrueba();
    Corte1 = 2;
    Corte2 = 4;
    ASSERT_EQ(c.cambio(c.indice), 1);
    EXPECT_EQ(Corte1, c.corte1);
    EXPECT_EQ(Corte2, c.corte2);
    EXPECT_EQ(Corte3, 0);
    EXPECT_EQ(NumBloques, 3);
  }
  // Breaks that would meet are one break; an unused break stays 0.
  ReiniciarModeloPrueba();
  Corte1 = 1;
  Corte2 = 2;
  ASSERT_EQ(EliminarHora(1), 1);
  EXPECT_EQ(Corte1, 1);
  EXPECT_EQ(Corte2, 0);
  ReiniciarModeloPrueba();
  ASSERT_EQ(InsertarHora(0), 1);
  EXPECT_EQ(Corte1, 0);
}

}  // namespace
