// What the timetable cells show, worked out without painting: the element texts of a
// session line, continuation cells, colours and marks, halves in half-hour mode, the
// selection, and the statistics of the entity on view.
#include <cstring>

#include "generation/EscuelaPrueba.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"
#include "shell/ConfCelda.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/Estadisticas.h"
#include "solutions/SeleccionCelda.h"

namespace {

class Celdas : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    PalabrasPorDefecto();
    CeldasPorDefecto();
    VaciarListaPermutar();
    mat = Asignatura("MAT");
    PonerCadena(NomAsigs[mat].ABREV8, "MATEMAT");
    PonerCadena(NomAsigs[mat].NOMBRE, "Matem\xE1ticas");
    g1 = Grupo("1A");
    PonerCadena(Grupos[g1].NIVEL, "ESO");
    PonerCadena(Grupos[g1].CURSO, "1");
    PonerCadena(Grupos[g1].GRUPO, "A");
    PonerCadena(Grupos[g1].DESCRIP, "Primero A");
    p1 = Profesor("ANA");
    PonerCadena(Profesores[p1].NOMBRE, "Ana Ruiz");
    PonerCadena(Profesores[p1].DEPART, "Ciencias");
    a1 = Aula("A1");
    PonerCadena(Aulas[a1].NOMBRE, "Aula uno");
    Aulas[a1].EDIFICIO = 'N';
    for (TEntidad* arr : {Grupos, Profesores, Aulas})
      for (int i = 0; i < CapacidadEntidades(arr); ++i) std::memset(arr[i].Cuadro, '.', CASILLAS_SEMANA);
  }
  // One view of the kind, sized as the window sizes it.
  TVistaHorario Vista(int32_t tipo, int32_t entidad = 0) {
    TVistaHorario v;
    v.TipoVista = tipo;
    v.Conf = &ConfCeldaDeVista(tipo);
    v.Conf->HoraHasta = HorasDia;
    v.HorasVista = v.Conf->HoraHasta - v.Conf->HoraDesde + 1;
    v.EntidadActual = entidad;
    for (int i = 0; i < CuentaEntidades(EntidadesDeVista(tipo)); ++i) v.Filas.push_back(i);
    return v;
  }
  // What the one-entity view shows at a day (column) and hour (row), both from 0.
  TCeldaCompuesta Celda(const TVistaHorario& v, int dia, int hora) { return ComponerCelda(v, dia + 1, hora + 1); }
  static TLineaCelda LineaDe(const TEntidad* arr, int e, int dia, int fila) {
    TLineaCelda l;
    l.Entidades = arr;
    l.Entidad = e;
    l.Dia = dia;
    l.Fila = fila;
    return l;
  }
  static std::string Texto(int32_t tipo, const TLineaCelda& l, int s, UsoTextos uso = UsoTextos::Pantalla) {
    return TextoElemento(tipo, l, s, uso).value_or("<nada>");
  }
  int mat, g1, p1, a1;
};

TEST_F(Celdas, CadaCodigoEscribeSuTexto) {
  int l = Linea(mat, g1, p1, a1);
  LineasAsig[l].NALUM = 24;
  LineasAsig[l].NCON = static_cast<int16_t>(NO_USADO);
  int s = Sesion(l, 2);
  Poner(s, 2);  // Monday, hours 2 and 3
  std::strcpy(Profesores[p1].CodigoPref, "Ap24");  // avoided on Monday's second hour
  Profesores[p1].Cuadro[3] = 'x';
  const TLineaCelda linea = LineaDe(Profesores, p1, 0, 2);
  struct Caso {
    const char* codigo;
    const char* pantalla;
    const char* portapapeles;
  };
  const Caso casos[] = {
      {"As4", "MAT", "MAT"},          {"as8", "MATEMAT", "MATEMAT"},      {"AS40", "Matem\xE1ticas", "Matem\xE1ticas"},
      {"Pr4", "ANA", "ANA"},          {"Pr40", "Ana Ruiz", "Ana Ruiz"},   {"Dep", "Ciencias", "Ciencias"},
      {"Gr", "1A", "1A"},             {"Niv", "ESO", "ESO"},              {"Cur", "1", "1"},
      {"Gru", "A", "A"},              {"DG", "Primero A", "Primero A"},   {"Au4", "A1", "A1"},
      {"Au40", "Aula uno", "Aula uno"}, {"Edif", "N", "N"},             {"Con", "", ""},
      {"NAI", "24", "24"},            {"Hora", "02:00", "02:00"},         {"Dura", "[120m]", "[60m]"},
      {"HorD", "1-2", "<nada>"},      {"Pref", "p", "."},
  };
  for (const Caso& c : casos) {
    const int32_t tipo = TipoElemento(c.codigo);
    ASSERT_NE(tipo, ELEM_NINGUNO) << c.codigo;
    EXPECT_EQ(Texto(tipo, linea, s), c.pantalla) << c.codigo;
    EXPECT_EQ(Texto(tipo, linea, s, UsoTextos::Portapapeles), c.portapapeles) << c.codigo;
  }
  // The marks and times only on the first line of a part.
  TLineaCelda segunda = linea;
  segunda.Linea = 1;
  for (int32_t tipo : {ELEM_PREF, ELEM_HORA, ELEM_DURA, ELEM_HORD}) EXPECT_EQ(Texto(tipo, segunda, s), "<nada>");
  EXPECT_EQ(Texto(ELEM_AS4, segunda, s), "MAT");
  // The printed grid of all entities writes the hour's own length and no caption.
  EXPECT_EQ(Texto(ELEM_DURA, linea, s, UsoTextos::HorariosImpresos), "[60m]");
  EXPECT_EQ(Texto(ELEM_HORD, linea, s, UsoTextos::HorariosImpresos), "<nada>");
  // A building of the line wins; a connection number and pupils show as numbers.
  LineasAsig[l].EDIFICIO = 'S';
  LineasAsig[l].NCON = 7;
  LineasAsig[l].NALUM = 0;
  EXPECT_EQ(Texto(ELEM_EDIF, linea, s), "S");
  EXPECT_EQ(Texto(ELEM_CON, linea, s), "7");
  EXPECT_EQ(Texto(ELEM_NAI, linea, s), "");
  // Codes of fewer than two characters, and unknown ones, are no element.
  EXPECT_EQ(TipoElemento("."), ELEM_NINGUNO);
  EXPECT_EQ(TipoElemento("X"), ELEM_NINGUNO);
  EXPECT_EQ(TipoElemento("Zz"), ELEM_NINGUNO);
  EXPECT_EQ(TipoElementoExacto("as4"), ELEM_NINGUNO);
}

TEST_F(Celdas, UnaLineaAjenaNoSeEscribeYAcumularGruposJuntaElAnillo) {
  const int g2 = Grupo("1B"), g3 = Grupo("1C");
  PonerCadena(Grupos[g2].GRUPO, "B");
  PonerCadena(Grupos[g3].GRUPO, "C");
  const int p2 = Profesor("LUIS");
  // A joint class: three groups of one teacher in one ring, and another teacher's group.
  int anillo[4];
  const int grupos[4] = {g1, g2, g3, g1};
  const int profes[4] = {p1, p1, p1, p2};
  for (int i = 0; i < 4; ++i) {
    int l = Linea(mat, grupos[i], profes[i], a1);
    LineasAsig[l].NALUM = static_cast<int16_t>(10 + i);
    anillo[i] = Sesion(l);
  }
  for (int i = 0; i < 4; ++i) Sesiones[anillo[i]].Siguiente = anillo[(i + 1) % 4];
  Poner(anillo[0], 0);
  TConfCelda& conf = ConfCeldaProf;
  PonerCadena(conf.CodigoElemento[1], "Gru");
  PonerCadena(conf.CodigoElemento[3], "NAI");
  TTextosLinea t;
  EXPECT_EQ(ComponerLineaCelda(conf, LineaDe(Profesores, p2, 0, 0), anillo[0], UsoTextos::Pantalla, t), LINEA_AJENA);
  EXPECT_FALSE(t[0].has_value());
  conf.AcumularGrupos = 1;
  EXPECT_EQ(ComponerLineaCelda(conf, LineaDe(Profesores, p1, 0, 0), anillo[1], UsoTextos::Pantalla, t), LINEA_ESCRITA);
  EXPECT_EQ(*t[1], "B,C,A");  // from the session round the ring
  EXPECT_EQ(*t[3], "33");     // 11 + 12 + 10
  EXPECT_FALSE(t[4].has_value());
  TLineaCelda segunda = LineaDe(Profesores, p1, 0, 0);
  segunda.Linea = 1;
  EXPECT_EQ(ComponerLineaCelda(conf, segunda, anillo[2], UsoTextos::Pantalla, t), LINEA_ULTIMA);
  // On the screen the teacher's cell shows that one line.
  TCeldaCompuesta c = Celda(Vista(VISTA_PROF, p1), 0, 0);
  ASSERT_EQ(c.Partes[0].Lineas.size(), 1u);
  EXPECT_EQ(TextoCeldaCompuesta(c), "MAT A,B,C 1A 33");
}

TEST_F(Celdas, UnaSesionDeDosHorasYSuContinuacion) {
  int s = Sesion(Linea(mat, g1, p1, a1), 2);
  Poner(s, 2);
  Grupos[g1].Cuadro[4] = 'p';
  TVistaHorario v = Vista(VISTA_GRUPO, g1);
  PonerCadena(v.Conf->CodigoElemento[3], "Pref");
  TCeldaCompuesta primera = Celda(v, 0, 1), segunda = Celda(v, 0, 2);
  EXPECT_EQ(primera.Clase, ClaseCelda::Cuerpo);
  EXPECT_FALSE(primera.Partes[0].Continuacion);
  EXPECT_EQ(TextoCeldaCompuesta(primera), "MAT ANA .");
  EXPECT_EQ(primera.Partes[0].Fondo, COLOR_COLOCADA);
  EXPECT_TRUE(segunda.Partes[0].Continuacion);
  EXPECT_EQ(TextoCeldaCompuesta(segunda), "p");  // the preference mark alone
  EXPECT_EQ(segunda.Partes[0].Fondo, COLOR_COLOCADA);
  // Written in every cell when asked; the first hour shown is never a continuation.
  v.Conf->RepetirEnCeldas = 1;
  EXPECT_EQ(TextoCeldaCompuesta(Celda(v, 0, 2)), "MAT ANA p");
  v.Conf->RepetirEnCeldas = 0;
  v.Conf->HoraDesde = 3;
  v.HorasVista = v.Conf->HoraHasta - 2;
  EXPECT_FALSE(Celda(v, 0, 0).Partes[0].Continuacion);
  v.Conf->HoraDesde = 1;
  v.HorasVista = v.Conf->HoraHasta;
  // The all-groups view never draws continuations.
  TVistaHorario todos = Vista(VISTA_GRUPOS);
  PonerCadena(todos.Conf->CodigoElemento[3], ".");
  EXPECT_EQ(TextoCeldaCompuesta(ComponerCelda(todos, 3, g1 + 1)), "MAT ANA");
  // A free text in the second hour keeps it from being a continuation.
  int t = NuevoTextoLibre();
  TextosLibres[t].Casilla = 4;
  TextosLibres[t].Grupo = g1;
  std::strcpy(TextosLibres[t].Textos[0], "Tutor\xED" "a");
  TCeldaCompuesta conTexto = Celda(v, 0, 2);
  EXPECT_FALSE(conTexto.Partes[0].Continuacion);
  EXPECT_EQ(TextoCeldaCompuesta(conTexto), "MAT ANA p\nTutor\xED" "a");
}

TEST_F(Celdas, ColoresSeleccionLineasDeBloqueYMarco) {
  const int p2 = Profesor("LUIS");
  int s = Sesion(Linea(mat, g1, p1, a1));
  int otra = Sesion(Linea(mat, g1, p2, a1));
  Sesiones[s].Siguiente = otra;  // one ring: taught by two teachers at once
  Sesiones[otra].Siguiente = s;
  Poner(s, 4);
  Sesiones[s].Marcas = SES_FIJA;
  Corte1 = 3;
  TVistaHorario v = Vista(VISTA_PROFES);
  EXPECT_EQ(ComponerCelda(v, 3, p1 + 1).Partes[0].Fondo, COLOR_FIJA);
  EXPECT_TRUE(ComponerCelda(v, 3, p1 + 1).LineaBloque);  // hour 3 comes before the break
  EXPECT_FALSE(ComponerCelda(v, 2, p1 + 1).LineaBloque);
  v.Conf->DibujarLineas = 0;
  EXPECT_FALSE(ComponerCelda(v, 3, p1 + 1).LineaBloque);
  // Selecting LUIS's cell inverts ANA's cell of the same ring; the frame is on LUIS's.
  ASSERT_TRUE(SeleccionarCelda(v, 3, p2 + 1, false));
  EXPECT_EQ(v.EntidadActual, p2);
  EXPECT_EQ(v.Conf->SelSesion, otra);
  TCeldaCompuesta ana = ComponerCelda(v, 3, p1 + 1), luis = ComponerCelda(v, 3, p2 + 1);
  EXPECT_EQ(ana.Partes[0].Fondo, COLOR_SELECCION);
  EXPECT_EQ(ana.Partes[0].Tinta, COLOR_BLANCO);
  EXPECT_EQ(ana.Marco, MarcoCelda::Ninguno);
  EXPECT_EQ(luis.Partes[0].Fondo, COLOR_SELECCION);
  EXPECT_EQ(luis.Marco, MarcoCelda::Celda);
  Sesiones[s].Marcas = SES_MARCADA;
  SeleccionarCelda(v, 1, p1 + 1, false);  // an empty cell: nothing is inverted
  EXPECT_EQ(v.Conf->SelSesion, -1);
  EXPECT_EQ(ComponerCelda(v, 3, p1 + 1).Partes[0].Fondo, COLOR_MARCADA);
  EXPECT_EQ(ComponerCelda(v, 3, p1 + 1).Partes[0].Tinta, COLOR_BLANCO);
  // Headings: the teacher's name and the day with the hour.
  EXPECT_EQ(ComponerCelda(v, 0, p1 + 1).Cabecera, "Ana Ruiz");
  EXPECT_EQ(ComponerCelda(v, 1, 0).Cabecera, "LUNES-1");
  EXPECT_EQ(ComponerCelda(v, HorasDia + 2, 0).Cabecera, "MARTES-2");
  EXPECT_EQ(ComponerCelda(Vista(VISTA_PROF, p1), 0, 3).Cabecera, "3");
}

TEST_F(Celdas, UnAulaListaSusSesionesPorCapasYSinEntidadesNadaSePinta) {
  const int g2 = Grupo("2A");
  Poner(Sesion(Linea(mat, g1, p1, a1)), 0);
  Poner(Sesion(Linea(mat, g2, p1, a1)), 0);
  TVistaHorario v = Vista(VISTA_AULA, a1);
  EXPECT_EQ(TextoCeldaCompuesta(Celda(v, 0, 0)), "MAT ANA 1A\nMAT ANA 2A");
  v.Conf->NumLineas = 1;
  EXPECT_EQ(TextoCeldaCompuesta(Celda(v, 0, 0)), "MAT ANA 1A");
  NumProfesores = 0;
  TVistaHorario nadie = Vista(VISTA_PROF);
  EXPECT_EQ(ComponerCelda(nadie, 0, 0).Clase, ClaseCelda::Vacia);
  EXPECT_EQ(ComponerCelda(nadie, 1, 0).Clase, ClaseCelda::Vacia);
}

TEST_F(Celdas, EnMediasHorasCadaMitadTieneSusBandas) {
  MediasHoras = 1;
  int hora = Sesion(Linea(mat, g1, p1, a1), 2);  // one hour: two half-hour units
  Poner(hora, 0);
  int media = Sesion(Linea(mat, g1, p1, a1));
  Poner(media, 3);  // the second half of the second hour
  Grupos[g1].Cuadro[2] = 'x';
  TVistaHorario v = Vista(VISTA_GRUPO, g1);
  PonerCadena(v.Conf->CodigoElemento[3], "Pref");
  TCeldaCompuesta primera = Celda(v, 0, 0), segunda = Celda(v, 0, 1);
  ASSERT_EQ(primera.NumPartes, 2);
  EXPECT_EQ(primera.Partes[0].Bandas, 2);
  EXPECT_EQ(primera.Partes[1].Bandas, 2);
  EXPECT_FALSE(primera.Partes[0].Continuacion);
  EXPECT_TRUE(primera.Partes[1].Continuacion);
  EXPECT_EQ(TextoCeldaCompuesta(primera), "MAT ANA .\n.");
  EXPECT_EQ(segunda.Partes[0].Sesion, -1);
  EXPECT_EQ(segunda.Partes[0].Fondo, COLOR_BLANCO);
  EXPECT_EQ(TextoCeldaCompuesta(segunda), "x\nMAT ANA .");
  // "Hora" of each half is the start of its own half hour.
  EXPECT_EQ(Texto(ELEM_HORA, LineaDe(Grupos, g1, 0, 2), media), LeerCadena(TablaHoras[2].Inicio));
  EXPECT_EQ(Texto(ELEM_HORA, LineaDe(Grupos, g1, 0, 3), media), LeerCadena(TablaHoras[3].Inicio));
  EXPECT_NE(LeerCadena(TablaHoras[3].Inicio), LeerCadena(TablaHoras[4].Inicio));
  // The frame goes round the selected half.
  ASSERT_TRUE(SeleccionarCelda(v, 1, 2, true));
  EXPECT_EQ(v.Conf->SelSesion, media);
  EXPECT_EQ(Celda(v, 0, 1).Marco, MarcoCelda::Inferior);
}

TEST_F(Celdas, LasTeclasRecorrenLasMitadesYCeldaActualLasDa) {
  MediasHoras = 1;
  TVistaHorario v = Vista(VISTA_GRUPO, g1);
  TConfCelda& c = *v.Conf;
  c.MediaActual = 0;
  int fila = 3;  // the grid row of the third hour
  struct Paso {
    int fila, media;
  };
  for (Paso esperado : {Paso{3, 1}, Paso{4, 0}, Paso{4, 1}, Paso{5, 0}}) {
    if (MoverMitad(c, true)) ++fila;
    EXPECT_EQ(fila, esperado.fila);
    EXPECT_EQ(c.MediaActual, esperado.media);
  }
  EXPECT_TRUE(MoverMitad(c, false));  // up from the first half: the row above, second half
  EXPECT_EQ(c.MediaActual, 1);
  int32_t dia, filaDia, entidad;
  c.MediaActual = 1;
  ASSERT_TRUE(CeldaActual(v, 2, 3, dia, filaDia, entidad));
  EXPECT_EQ(dia, 1);
  EXPECT_EQ(filaDia, 5);
  EXPECT_EQ(entidad, g1);
  EXPECT_FALSE(CeldaActual(v, 0, 3, dia, filaDia, entidad));            // the hour labels
  EXPECT_FALSE(CeldaActual(v, NumDias + 1, 3, dia, filaDia, entidad));  // past the week
  v.EntidadActual = NumGrupos;
  EXPECT_FALSE(CeldaActual(v, 2, 3, dia, filaDia, entidad));
}

TEST_F(Celdas, EstadisticasDeHuecosPermanenciaYSinPoner) {
  int sesiones[4];
  for (int& s : sesiones) {
    int l = Linea(mat, g1, p1, a1);
    PonerCadena(LineasAsig[l].NHORAS, "1");
    PonerCadena(LineasAsig[l].SESI, "1");
    s = Sesion(l);
  }
  for (int i : {0, 1, 2}) Poner(sesiones[i], 2 * (i == 2 ? 3 : i));  // hours 1, 2 and 4; the fourth unplaced
  TRecuentoHuecos r;
  ContarHuecos(Profesores, p1, r);
  EXPECT_EQ(r.Huecos, 2);    // hour 3: one hour
  EXPECT_EQ(r.Estancia, 8);  // hours 1 to 4
  EXPECT_EQ(r.Puestas, 6);
  EXPECT_EQ(r.SinPoner, 2);
  Corte1 = 2;  // the day splits after hour 2
  ContarHuecos(Profesores, p1, r);
  EXPECT_EQ(r.Huecos, 0);
  EXPECT_EQ(r.Estancia, 6);
  // A room's two layers each count; an hour placed beyond the class hours leaves none unplaced.
  Poner(Sesion(Linea(mat, Grupo("1B"), Profesor("LUIS"), a1)), 0);
  ContarHuecos(Aulas, a1, r);
  EXPECT_EQ(r.Puestas, 8);
  Sesiones[UltimaSesion].ProfReal = p1;  // reassigned by hand
  EXPECT_EQ(ContarReasignadas(Profesores, Profesores[p1].Numero), 0);
  EXPECT_EQ(ContarReasignadas(Profesores, NumProfesores - 1), 1);
  // Every figure is written with one decimal, the count of reassigned units too.
  const std::string texto = TextoEstadisticas(VISTA_GRUPO, g1);
  EXPECT_EQ(texto, "Grupo: 1A\nPuestas: 3.0 \nSin poner: 1.0 \nReasig: 0.0 ");
  EXPECT_EQ(TextoEstadisticas(VISTA_PROF, p1),
            "Profesor: Ana Ruiz\nPuestas: 3.0    Sin poner: 1.0 \nHuecos: 0.0    Reasig : 0.0 \nPermanencia: 3.0 ");
  EXPECT_NE(TextoEstadisticas(VISTA_PROFES, NumProfesores - 1).find("Reasig : 1.0 Permanencia :"), std::string::npos);
}

}  // namespace
