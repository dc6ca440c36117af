// Hand editing on a small school placed by the search: fixing and marking, cut, copy and
// paste through the explanation and its four answers, the drop of a dragged cell, permuting
// and swapping; after each, the occupancy grids agree with the sessions, and a move that is
// impossible, declined or stopped leaves the timetable exactly as it was. Fixed sessions stay
// put through every later generation.
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "generation/ColegioPrueba.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Modos.h"
#include "generation/Valoracion.h"
#include "model/TextosLibres.h"
#include "solutions/ArrastreSesion.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/CopiaHorario.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/Fijar.h"
#include "solutions/Intercambiar.h"
#include "solutions/Permutar.h"
#include "solutions/SeleccionCelda.h"

namespace {

// Where every unit stands and in what state: equal before and after means "as it was" (the
// search's own bit, which every hand move clears first, aside).
using Foto = std::vector<std::tuple<int32_t, uint8_t, int32_t, int32_t, int32_t>>;
Foto Fotografiar() {
  Foto f;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& s = Sesiones[i];
    f.emplace_back(s.Posicion, s.Marcas & (SES_FIJA | SES_MARCADA), s.AulaElegida, s.ProfElegido, s.Prof);
  }
  return f;
}

class EdicionAMano : public ColegioPrueba {
 protected:
  void SetUp() override {
    ColegioPrueba::SetUp();
    Colegio();
    GenerarSinDialogo("PonerTodas", 0);
    ASSERT_EQ(NoColocadas(), 0);
    LimpiarDialogos();
    VaciarListaPermutar();
    LimpiarTextoLibre(TextoCortado);
    SesionCopiada = TextoCopiado = -1;
    SolucionModificada = 0;
    InstalarMostradorExplicacion([this](const TExplicacion& e) {
      explicaciones.push_back(e);
      return respuesta;
    });
  }
  void TearDown() override {
    InstalarMostradorExplicacion(nullptr);
    ColegioPrueba::TearDown();
  }

  static int32_t Grupo(const char* abrev) {
    for (int32_t g = 0; g < NumGrupos; ++g)
      if (LeerCadena(Grupos[g].ABREV) == abrev) return g;
    return -1;
  }
  // The first unit of a placed session of group g and subject `asig` of `horas` hours, without
  // a connection (any subject with an empty text).
  static int32_t Sesion(int32_t g, const std::string& asig = "", int horas = 1, int32_t otraLinea = -1) {
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      const TSesion& s = Sesiones[i];
      if (!LineaReal(s) || s.Grupo != g || s.Posicion < 0 || s.OrdenUnidad != 0 || s.NumUnidades != horas ||
          s.Conexion != static_cast<int16_t>(NO_USADO) || s.Linea == otraLinea)
        continue;
      if (asig.empty() || LeerCadena(NomAsigs[s.Asig].ABREV) == asig) return i;
    }
    return -1;
  }
  static int32_t Dia(int32_t s) { return Sesiones[s].Posicion / CasillasDia(); }
  static int32_t Fila(int32_t s) { return Sesiones[s].Posicion % CasillasDia(); }
  // A whole hour (slot c and c + 1) where the group, the teacher and the room of s are free,
  // on a day without s's subject for its group.
  static int32_t HoraLibre(int32_t s) {
    const TSesion& u = Sesiones[s];
    for (int32_t c = 0; c < CasillasUsadas(); c += 2) {
      bool libre = true;
      for (int32_t k = c; k < c + 2 * u.NumUnidades && libre; ++k)
        libre = k / CasillasDia() == c / CasillasDia() && OcupacionGrupo(u.Grupo)[k] < 0 &&
                OcupacionProfesor(u.Prof)[k] < 0 && OcupacionAula(u.Aula)[k] < 0;
      for (int32_t k = c - c % CasillasDia(); libre && k < c - c % CasillasDia() + CasillasDia(); ++k) {
        const int32_t o = OcupacionGrupo(u.Grupo)[k];
        libre = o < 0 || Sesiones[o].Asig != u.Asig;
      }
      if (libre) return c;
    }
    return -1;
  }

  std::vector<TExplicacion> explicaciones;
  int32_t respuesta = EXPLICACION_PONER;
};

TEST_F(EdicionAMano, FijarYMarcarActuanSobreElAnilloEnteroYCopianElEstadoATodaLaSemana) {
  const int32_t g = Grupo("1A");
  // The optional pair OPA (1A) / OPB (1B) is one ring standing in both groups.
  int32_t conexion = -1;
  for (int32_t i = 0; i <= UltimaSesion && conexion < 0; ++i)
    if (Sesiones[i].Grupo == g && Sesiones[i].Conexion != static_cast<int16_t>(NO_USADO) && Sesiones[i].Posicion >= 0)
      conexion = i;
  ASSERT_GE(conexion, 0);
  std::vector<int32_t> anillo;
  int32_t m = conexion;
  do {
    anillo.push_back(m);
    m = Sesiones[m].Siguiente;
  } while (m != conexion);
  ASSERT_GE(anillo.size(), 2u);
  Sesiones[anillo.back()].Marcas |= SES_EN_BUSQUEDA;  // the search's own bit is never touched
  auto estados = [&] {
    std::set<uint8_t> r;
    for (int32_t x : anillo) r.insert(Sesiones[x].Marcas & (SES_FIJA | SES_MARCADA));
    return r;
  };
  const int32_t d = Dia(conexion), f = Fila(conexion);
  FijarSesion(Grupos, g, d, f);
  EXPECT_EQ(estados(), std::set<uint8_t>{SES_FIJA});
  EXPECT_EQ(SolucionModificada, 1);  // saved with the solution: the change must be saved
  MarcarSesion(Grupos, g, d, f + 1);  // the second half names the same unit
  EXPECT_EQ(estados(), std::set<uint8_t>{SES_MARCADA});
  MarcarSesion(Grupos, g, d, f);
  EXPECT_EQ(estados(), std::set<uint8_t>{0});
  EXPECT_TRUE(Sesiones[anillo.back()].Marcas & SES_EN_BUSQUEDA);

  // An empty cell changes nothing.
  int32_t vacia = 0;
  while (OcupacionGrupo(g)[vacia] >= 0) ++vacia;
  const Foto antes = Fotografiar();
  for (auto op : {FijarSesion, MarcarSesion, FijarTodo, MarcarTodo, FijarHorario})
    op(Grupos, g, vacia / CasillasDia(), vacia % CasillasDia());
  EXPECT_EQ(Fotografiar(), antes);

  // "Fijar todo" copies the cell's state to every ring of the week, and clears the marks.
  const int32_t s = Sesion(g);
  MarcarSesion(Grupos, g, d, f);
  FijarSesion(Grupos, g, Dia(s), Fila(s));
  FijarTodo(Grupos, g, Dia(s), Fila(s));
  for (int32_t c = 0; c < CasillasUsadas(); ++c)
    if (const int32_t o = OcupacionGrupo(g)[c]; o >= 0) {
      EXPECT_EQ(Sesiones[o].Marcas & 3, SES_FIJA) << c;
    }
  EXPECT_EQ(Sesiones[anillo[1]].Marcas & 3, SES_FIJA);  // also in 1B's timetable
  FijarSesion(Grupos, g, Dia(s), Fila(s));  // unfixed: applied to all, it unfixes the week
  FijarTodo(Grupos, g, Dia(s), Fila(s));
  for (int32_t c = 0; c < CasillasUsadas(); ++c)
    if (const int32_t o = OcupacionGrupo(g)[c]; o >= 0) {
      EXPECT_EQ(Sesiones[o].Marcas & 3, 0) << c;
    }
  MarcarTodo(Grupos, g, Dia(s), Fila(s));
  EXPECT_EQ(Sesiones[anillo[0]].Marcas & 3, 0);

  // "Fijar horario": every placed unit fixed; an unplaced one keeps its state.
  const int32_t fuera = Sesion(Grupo("2A"));
  DescolocarSesiones(fuera);
  Sesiones[fuera].Marcas = SES_MARCADA;
  FijarSesion(Grupos, g, Dia(s), Fila(s));
  FijarHorario(Grupos, g, Dia(s), Fila(s));
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (Sesiones[i].Posicion >= 0) {
      EXPECT_EQ(Sesiones[i].Marcas & 3, SES_FIJA) << i;
    }
  EXPECT_EQ(Sesiones[fuera].Marcas, SES_MARCADA);
}

TEST_F(EdicionAMano, UnaSesionFijaNoLaMueveNingunaGeneracionPosterior) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g);
  FijarSesion(Grupos, g, Dia(s), Fila(s));
  FijarTodo(Grupos, g, Dia(s), Fila(s));
  // The fixed units by line and place (a run may renumber the session records).
  auto fijas = [] {
    std::multiset<std::pair<int32_t, int32_t>> r;
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (LineaReal(Sesiones[i]) && (Sesiones[i].Marcas & SES_FIJA)) r.insert({Sesiones[i].Linea, Sesiones[i].Posicion});
    return r;
  };
  const auto antes = fijas();
  ASSERT_GE(antes.size(), 13u);
  // Marked sessions of the other groups, for "MoverMarcadas".
  for (const char* otro : {"1B", "2A"}) {
    const int32_t o = Sesion(Grupo(otro));
    MarcarSesion(Grupos, Grupo(otro), Dia(o), Fila(o));
  }
  const Foto inicial = Fotografiar();
  GeneracionAvanzada = 1;  // every session is tried elsewhere
  // ("MoverEditada" moves the one session it is given, fixed or not.)
  for (const char* modo : {"MoverNoCondic", "MoverMarcadas", "PonerNoColocadas"}) {
    SCOPED_TRACE(modo);
    GenerarSinDialogo(modo, 0);
    EXPECT_EQ(fijas(), antes);
    EXPECT_EQ(ComprobarOcupacion(), "");
  }
  EXPECT_NE(Fotografiar(), inicial);  // the runs did move the others
}

TEST_F(EdicionAMano, CortarYPegarEnUnHuecoLaMueveSinPreguntarYConservaSuEstado) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g);
  FijarSesion(Grupos, g, Dia(s), Fila(s));
  SolucionModificada = 0;
  CortarCelda(Grupos, g, Dia(s), Fila(s));
  EXPECT_EQ(SesionCopiada, s);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[s].Marcas, SES_FIJA);  // fixed while out, too
  EXPECT_EQ(SolucionModificada, 1);
  const int32_t destino = HoraLibre(s);
  ASSERT_GE(destino, 0);
  EXPECT_EQ(PegarEnCelda(Grupos, g, destino / CasillasDia(), destino % CasillasDia()), 0);
  EXPECT_TRUE(explicaciones.empty());
  EXPECT_EQ(Sesiones[s].Posicion, destino);
  EXPECT_EQ(Sesiones[s].Marcas, SES_FIJA);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(EdicionAMano, PegarEncimaDeOtraExplicaYCadaRespuestaHaceLoSuyo) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g);
  const int32_t otra = Sesion(g, "", 1, Sesiones[s].Linea);
  ASSERT_GE(otra, 0);
  const int32_t destino = Sesiones[otra].Posicion;
  const TCopiaHorario inicio = TomarCopiaHorario();
  struct Caso {
    int32_t respuesta, resultado;
    bool hecho;
  };
  for (const Caso c : {Caso{EXPLICACION_NO_PONER, 2, false}, Caso{EXPLICACION_ALTO, 3, true},
                       Caso{EXPLICACION_PONER, 0, true}, Caso{EXPLICACION_GENERAR, 6, true}}) {
    SCOPED_TRACE(c.respuesta);
    RestaurarCopiaHorario(inicio);
    ASSERT_EQ(Sesiones[otra].Posicion, destino);
    explicaciones.clear();
    respuesta = c.respuesta;
    CortarCelda(Grupos, g, Dia(s), Fila(s));
    SolucionModificada = 0;
    const Foto antes = Fotografiar();
    EXPECT_EQ(PegarEnCelda(Grupos, g, destino / CasillasDia(), destino % CasillasDia()), c.resultado);
    ASSERT_EQ(explicaciones.size(), 1u);
    const auto& lineas = explicaciones[0].Lineas;
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), "Es necesario desplazar: "), lineas.end());
    if (c.hecho) {
      EXPECT_EQ(Sesiones[s].Posicion, destino);
      EXPECT_EQ(Sesiones[otra].Posicion, -1);
      EXPECT_EQ(SolucionModificada, 1);
    } else {
      EXPECT_EQ(Fotografiar(), antes);
      EXPECT_EQ(SolucionModificada, 0);
    }
    EXPECT_EQ(ComprobarOcupacion(), "");
  }
}

TEST_F(EdicionAMano, PegarUnaColocadaPoneOtraIgualDeSuLineaODiceQueNoQueda) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g, "MAT");
  CopiarCelda(Grupos, g, Dia(s), Fila(s));
  const Foto antes = Fotografiar();
  EXPECT_EQ(PegarEnCelda(Grupos, g, 0, 0), 0);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto.rfind("Todas las sesiones id\xE9nticas", 0), 0u);
  EXPECT_EQ(Fotografiar(), antes);

  int32_t hermana = -1;
  for (int32_t i = 0; i <= UltimaSesion && hermana < 0; ++i)
    if (i != s && Sesiones[i].Linea == Sesiones[s].Linea) hermana = i;
  DescolocarSesiones(hermana);
  const int32_t destino = HoraLibre(hermana);
  ASSERT_GE(destino, 0);
  const int32_t donde = Sesiones[s].Posicion;
  PegarEnCelda(Grupos, g, destino / CasillasDia(), destino % CasillasDia());
  EXPECT_EQ(Sesiones[hermana].Posicion, destino);
  EXPECT_EQ(Sesiones[s].Posicion, donde);
}

TEST_F(EdicionAMano, UnaSesionDeDosHorasConservaLaHoraPorLaQueSeTomo) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g, "EF", 2);
  ASSERT_GE(s, 0);
  const int32_t destino = HoraLibre(s);
  ASSERT_GE(destino, 0);
  // Cut by its second hour, pasted pointing at the hour after the free one: it starts there.
  CortarCelda(Grupos, g, Dia(s), Fila(s) + 2);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  PegarEnCelda(Grupos, g, destino / CasillasDia(), destino % CasillasDia() + 2);
  EXPECT_EQ(Sesiones[s].Posicion, destino);
  // Pointing at the first hour of a day, it starts at that hour.
  CortarCelda(Grupos, g, Dia(s), Fila(s) + 2);
  const int32_t dia = destino / CasillasDia();
  ASSERT_LT(OcupacionGrupo(g)[dia * CasillasDia()], 0);
  EXPECT_EQ(PegarEnCelda(Grupos, g, dia, 0), 0);
  EXPECT_EQ(Sesiones[s].Posicion, dia * CasillasDia());
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(EdicionAMano, LosTextosLibresSeCortanYSePeganDeNuevoComoTextoDeLaCeldaDestino) {
  const int32_t g = Grupo("1A"), prof = 0;
  int32_t libre = 0;
  while (OcupacionProfesor(prof)[libre] >= 0 || OcupacionGrupo(g)[libre] >= 0) ++libre;
  const int32_t t = NuevoTextoLibre();
  TextosLibres[t].Casilla = static_cast<int16_t>(libre);
  TextosLibres[t].Prof = prof;
  PonerCadena(TextosLibres[t].Textos[0], "Guardia");
  const int32_t dia = libre / CasillasDia(), fila = libre % CasillasDia();
  // Copied from the teacher's timetable, pasted into the group's: the group's text.
  CopiarCelda(Profesores, prof, dia, fila);
  EXPECT_EQ(TextoCopiado, t);
  EXPECT_EQ(PegarEnCelda(Grupos, g, dia, fila), 0);
  const int32_t delGrupo = BuscarTextoLibre(dia, fila, Grupos, g);
  ASSERT_GE(delGrupo, 0);
  EXPECT_EQ(TextosLibres[delGrupo].Prof, NO_USADO);
  EXPECT_EQ(LeerCadena(TextosLibres[delGrupo].Textos[0]), "Guardia");
  // Cut, it leaves its cell; pasted, it comes back (into another cell).
  CortarCelda(Profesores, prof, dia, fila);
  EXPECT_EQ(BuscarTextoLibre(dia, fila, Profesores, prof), -1);
  int32_t otra = libre + 1;
  while (OcupacionProfesor(prof)[otra] >= 0) ++otra;
  EXPECT_EQ(PegarEnCelda(Profesores, prof, otra / CasillasDia(), otra % CasillasDia()), 0);
  const int32_t vuelta = BuscarTextoLibre(otra / CasillasDia(), otra % CasillasDia(), Profesores, prof);
  ASSERT_GE(vuelta, 0);
  EXPECT_EQ(LeerCadena(TextosLibres[vuelta].Textos[0]), "Guardia");
  EXPECT_EQ(SolucionModificada, 1);
  // With every record holding a text the paste says so and places nothing.
  for (int32_t i = 0; i < MaxTextos; ++i)
    if (TextosLibres[i].Casilla == -1) {
      TextosLibres[i].Casilla = 0;
      TextosLibres[i].Aula = 0;
      PonerCadena(TextosLibres[i].Textos[0], "x");
    }
  CopiarCelda(Profesores, prof, otra / CasillasDia(), otra % CasillasDia());
  LimpiarDialogos();
  EXPECT_EQ(PegarEnCelda(Grupos, g, dia, fila + 1), 2);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Se ha alcanzado el l\xEDmite de textos libres disponible (3000)");
  EXPECT_EQ(BuscarTextoLibre(dia, fila + 1, Grupos, g), -1);
}

TEST_F(EdicionAMano, ElProfesorElegidoDeUnaLineaAbiertaSeDescuentaAlCortarYSeCuentaAlPegar) {
  // EF of 1A as a line of an open teacher whose Pr/Gr/As line offers P4.
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g, "EF", 2);
  const int32_t p4 = Sesiones[s].Prof, inicio = Sesiones[s].Posicion;
  DescolocarSesiones(s);
  for (int32_t m : {s, Sesiones[s].Siguiente}) {
    Sesiones[m].Prof = INDETERMINADO;
    Sesiones[m].ProfElegido = p4;
    Sesiones[m].LineaProfAsig = 0;
  }
  NumLineasAsigProf = 1;
  LineasAsigProf[0].Numero = 0;
  LineasAsigProf[0].IdxProf[0] = p4;
  LineasAsigProf[0].NGR[0] = 3;
  LineasAsigProf[0].CuentaGrupos[0] = 1;
  ColocarSesiones(s, inicio);
  ASSERT_EQ(Sesiones[s].Posicion, inicio);
  CortarCelda(Grupos, g, Dia(s) , inicio % CasillasDia());
  EXPECT_EQ(LineasAsigProf[0].CuentaGrupos[0], 0);
  PegarEnCelda(Grupos, g, inicio / CasillasDia(), inicio % CasillasDia());
  EXPECT_EQ(Sesiones[s].Posicion, inicio);
  EXPECT_EQ(LineasAsigProf[0].CuentaGrupos[0], 1);
}

TEST_F(EdicionAMano, SoltarUnArrastreMueveLaSesionOElTextoYNadaSiNoHayQueMover) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g);
  const int32_t destino = HoraLibre(s);
  ASSERT_GE(destino, 0);
  OrigenArrastre = {Dia(s), Fila(s), g, s, -1};
  const Foto antes = Fotografiar();
  EXPECT_EQ(SoltarArrastre(Grupos, g, Dia(s), Fila(s)), -1);  // on itself
  EXPECT_EQ(Fotografiar(), antes);
  // A free text under the session stays where it is; the session moves.
  const int32_t t = NuevoTextoLibre();
  TextosLibres[t].Casilla = static_cast<int16_t>(Sesiones[s].Posicion);
  TextosLibres[t].Grupo = g;
  PonerCadena(TextosLibres[t].Textos[0], "Nota");
  EXPECT_EQ(SoltarArrastre(Grupos, g, destino / CasillasDia(), destino % CasillasDia()), 0);
  EXPECT_EQ(Sesiones[s].Posicion, destino);
  EXPECT_EQ(BuscarTextoLibre(OrigenArrastre.Dia, OrigenArrastre.Fila, Grupos, g), t);
  EXPECT_EQ(SesionCopiada, s);
  // Now the text alone is dragged: it moves.
  int32_t vacia = 0;
  while (OcupacionGrupo(g)[vacia] >= 0 || BuscarTextoLibre(vacia / CasillasDia(), vacia % CasillasDia(), Grupos, g) >= 0)
    ++vacia;
  EXPECT_EQ(SoltarArrastre(Grupos, g, vacia / CasillasDia(), vacia % CasillasDia()), 0);
  EXPECT_EQ(BuscarTextoLibre(OrigenArrastre.Dia, OrigenArrastre.Fila, Grupos, g), -1);
  const int32_t movido = BuscarTextoLibre(vacia / CasillasDia(), vacia % CasillasDia(), Grupos, g);
  ASSERT_GE(movido, 0);
  EXPECT_EQ(LeerCadena(TextosLibres[movido].Textos[0]), "Nota");
  // From an empty cell nothing happens.
  OrigenArrastre = {OrigenArrastre.Dia, OrigenArrastre.Fila, g, -1, -1};
  const Foto despues = Fotografiar();
  EXPECT_EQ(SoltarArrastre(Grupos, g, Dia(s), Fila(s)), -1);
  EXPECT_EQ(Fotografiar(), despues);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(EdicionAMano, SoltarSobreOtraYNoPonerDejaTodoComoEstaba) {
  const int32_t g = Grupo("1A");
  const int32_t s = Sesion(g), otra = Sesion(g, "", 1, Sesiones[s].Linea);
  FijarSesion(Grupos, g, Dia(s), Fila(s));
  SolucionModificada = 0;
  const Foto antes = Fotografiar();
  OrigenArrastre = {Dia(s), Fila(s), g, s, -1};
  respuesta = EXPLICACION_NO_PONER;
  EXPECT_EQ(SoltarArrastre(Grupos, g, Dia(otra), Fila(otra)), 2);
  ASSERT_EQ(explicaciones.size(), 1u);
  EXPECT_EQ(Fotografiar(), antes);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(SesionCopiada, -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // The explanation shows the dragged ring leaving its place before the move itself.
  const TAlternativa& c = ListaCambios();
  ASSERT_GE(c.NumMovimientos, 3);
  EXPECT_EQ(c.Movimientos[0].PosicionNueva, -1);
  EXPECT_EQ(c.Movimientos[0].PosicionAnterior, Sesiones[s].Posicion);
}

TEST_F(EdicionAMano, PermutarRotaLasMarcadasYDeshaceTodoSiSeRehusa) {
  const int32_t g = Grupo("1A");
  std::vector<int32_t> marcadas;
  for (int32_t c = 0; c < CasillasUsadas() && marcadas.size() < 3; c += 2) {
    const int32_t o = OcupacionGrupo(g)[c];
    if (o >= 0 && Sesiones[o].NumUnidades == 1 && Sesiones[o].Conexion == static_cast<int16_t>(NO_USADO) &&
        std::none_of(marcadas.begin(), marcadas.end(), [&](int32_t m) { return Sesiones[m].Linea == Sesiones[o].Linea; }))
      marcadas.push_back(o);
  }
  ASSERT_EQ(marcadas.size(), 3u);
  // Marking twice (or another unit of the ring) unmarks; a tenth is not taken.
  MarcarParaPermutar(marcadas[0], Sesiones[marcadas[0]].Posicion);
  MarcarParaPermutar(marcadas[0], 0);
  EXPECT_EQ(EntradasPermutar(), 0);
  for (int32_t m : marcadas) MarcarParaPermutar(m, Sesiones[m].Posicion);
  EXPECT_EQ(EntradasPermutar(), 3);
  std::vector<int32_t> lugares;
  for (int32_t m : marcadas) lugares.push_back(Sesiones[m].Posicion);

  respuesta = EXPLICACION_NO_PONER;
  const Foto antes = Fotografiar();
  EXPECT_EQ(Permutar(), 2);
  ASSERT_EQ(explicaciones.size(), 1u);  // the rotation displaces what stands in the way
  EXPECT_EQ(Fotografiar(), antes);
  EXPECT_EQ(EntradasPermutar(), 3);  // kept for another try
  respuesta = EXPLICACION_PONER;
  EXPECT_NE(Permutar(), 2);
  EXPECT_EQ(Sesiones[marcadas[0]].Posicion, lugares[1]);
  EXPECT_EQ(Sesiones[marcadas[1]].Posicion, lugares[2]);
  EXPECT_EQ(Sesiones[marcadas[2]].Posicion, lugares[0]);
  EXPECT_EQ(EntradasPermutar(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");

  for (int32_t k = 0; k < 12; ++k) MarcarParaPermutar(k, k);
  EXPECT_EQ(EntradasPermutar(), 9);
}

TEST_F(EdicionAMano, IntercambiarDosHorasDosFilasODosDiasYNadaConUnaSolaBanda) {
  struct Caso {
    int32_t d1, h1, d2, h2;
  };
  const TCopiaHorario inicio = TomarCopiaHorario();
  for (const Caso c : {Caso{1, 2, 3, 0}, Caso{-1, 1, -1, 4}, Caso{2, -1, 4, -1}}) {
    SCOPED_TRACE(std::to_string(c.d1) + " " + std::to_string(c.h1) + " / " + std::to_string(c.d2) + " " +
                 std::to_string(c.h2));
    RestaurarCopiaHorario(inicio);
    const int32_t H2 = CasillasDia();
    // Where a one-hour session standing at slot p should be after the swap.
    auto esperado = [&](int32_t p) {
      const int32_t d = p / H2, h = p % H2 / 2;
      auto en = [&](int32_t bd, int32_t bh) { return (bd < 0 || bd == d) && (bh < 0 || bh == h); };
      if (en(c.d1, c.h1)) return (c.d1 < 0 ? d : c.d2) * H2 + 2 * (c.h1 < 0 ? h : c.h2);
      if (en(c.d2, c.h2)) return (c.d2 < 0 ? d : c.d1) * H2 + 2 * (c.h2 < 0 ? h : c.h1);
      return p;
    };
    const Foto antes = Fotografiar();
    DatosIntercambio = TDatosIntercambio{};
    DatosIntercambio.Dia1 = c.d1, DatosIntercambio.Hora1 = c.h1, DatosIntercambio.Dia2 = c.d2, DatosIntercambio.Hora2 = c.h2;
    respuesta = EXPLICACION_PONER;
    ASSERT_NE(IntercambiarHoras(), 2);
    EXPECT_EQ(ComprobarOcupacion(), "");
    int movidas = 0;
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      const TSesion& u = Sesiones[i];
      const int32_t era = std::get<0>(antes[static_cast<size_t>(i)]);
      if (!LineaReal(u) || era < 0 || u.NumUnidades != 1 || u.Conexion != static_cast<int16_t>(NO_USADO)) continue;
      // At its new place, or displaced by a longer session that came (then unplaced).
      if (u.Posicion >= 0) {
        EXPECT_EQ(u.Posicion, esperado(era)) << i;
      }
      movidas += u.Posicion != era && u.Posicion >= 0;
    }
    EXPECT_GT(movidas, 0);
  }
  // A day with the whole band of days, or the same cell: nothing.
  const Foto ahora = Fotografiar();
  DatosIntercambio.Dia1 = -1, DatosIntercambio.Hora1 = -1, DatosIntercambio.Dia2 = 2, DatosIntercambio.Hora2 = -1;
  EXPECT_EQ(IntercambiarHoras(), -1);
  DatosIntercambio.Dia1 = 2, DatosIntercambio.Hora1 = 3, DatosIntercambio.Dia2 = 2, DatosIntercambio.Hora2 = 3;
  EXPECT_EQ(IntercambiarHoras(), -1);
  EXPECT_EQ(Fotografiar(), ahora);
}

TEST_F(EdicionAMano, IntercambiarProfesoresDejaCadaSesionDondeEstabaConElOtroProfesor) {
  // LEN of 1A (P2) with ING of 1B (P3).
  DatosIntercambio = TDatosIntercambio{};
  PonerCadena(DatosIntercambio.Asig1, "LEN");
  PonerCadena(DatosIntercambio.Grupo1, "1A");
  PonerCadena(DatosIntercambio.Prof1, "P2");
  PonerCadena(DatosIntercambio.Asig2, "ING");
  PonerCadena(DatosIntercambio.Grupo2, "1B");
  PonerCadena(DatosIntercambio.Prof2, "P3");
  const Foto antes = Fotografiar();
  respuesta = EXPLICACION_PONER;
  const int32_t r = IntercambiarProfesores();
  ASSERT_NE(r, 2);
  EXPECT_EQ(ComprobarOcupacion(), "");
  const int32_t len1A = 1, ing1B = 6;  // lines in the order Colegio() types them
  EXPECT_EQ(LeerCadena(LineasAsig[len1A].PROF), "P3");
  EXPECT_EQ(LeerCadena(LineasAsig[ing1B].PROF), "P2");
  EXPECT_EQ(ModificacionDatos, 1);
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (Sesiones[i].Linea == len1A) {
      EXPECT_EQ(LeerCadena(Profesores[Sesiones[i].Prof].ABREV), "P3");
    }
    if (Sesiones[i].Linea == ing1B) {
      EXPECT_EQ(LeerCadena(Profesores[Sesiones[i].Prof].ABREV), "P2");
    }
    // Where nothing was displaced, every session stands where it stood.
    if ((Sesiones[i].Linea == len1A || Sesiones[i].Linea == ing1B) && explicaciones.empty()) {
      EXPECT_EQ(Sesiones[i].Posicion, std::get<0>(antes[static_cast<size_t>(i)]));
    }
  }
  // A pair that no session has, on either side: said (in the same words for both), nothing
  // changes.
  for (const char* profes : {"P5P2", "P3P5"}) {  // LEN of 1A is P3's now
    SCOPED_TRACE(profes);
    PonerCadena(DatosIntercambio.Prof1, std::string(profes, 2));
    PonerCadena(DatosIntercambio.Prof2, std::string(profes + 2, 2));
    const Foto ahora = Fotografiar();
    LimpiarDialogos();
    EXPECT_EQ(IntercambiarProfesores(), -1);
    EXPECT_EQ(Fotografiar(), ahora);
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas().back().texto, "La primera asignatura, no existe o no tiene profesor fijo");
  }
}

}  // namespace
