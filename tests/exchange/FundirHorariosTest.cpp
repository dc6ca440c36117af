// Merging two timetables: two halves of the example school give the example school back, a
// merge that does not fit leaves the open data set as it was, and the rules of hours,
// breaks, shared names and connection numbers on small timetables made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/ModeloPrueba.h"
#include "exchange/FundirHorarios.h"
#include "exchange/MitadesEjemplo.h"
#include "shell/ArchivosAntiguosPrueba.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "shell/ArchivoDatos.h"
#include "support/TestSupport.h"

namespace {

template <typename T>
std::string Bytes(const T& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

std::string Abrev(const TEntidad* arr, int32_t i, int32_t cuenta) {
  return i >= 0 && i < cuenta ? std::string(arr[i].ABREV) : "-";
}

// The open data set as what a user sees of it, without the order of the records: each name
// with its whole record, each line, each session with its place and its people, each
// connection with its lines.
std::map<std::string, std::vector<std::string>> Describir() {
  std::map<std::string, std::vector<std::string>> d;
  d["semana"] = {std::to_string(NumDias) + " " + std::to_string(HorasDia) + " " + std::to_string(Corte1) + " " +
                 std::to_string(Corte2) + " " + std::to_string(MediasHoras) + " " + std::to_string(ProfIndet) + " " +
                 std::to_string(AulaIndet) + " " + std::to_string(AulasAlter) + " " + std::to_string(ConexFlex)};
  for (int i = 0; i < NumNomAsig; i++) {
    TNomAsig a = NomAsigs[i];
    a.Numero = 0;
    d["asignaturas"].push_back(Bytes(a));
  }
  auto entidades = [&](const char* clave, const TEntidad* arr, int32_t n) {
    for (int i = 0; i < n; i++) {
      TEntidad e = arr[i];
      e.Numero = 0;
      e.RanuraOcupacion = 0;
      d[clave].push_back(Bytes(e));
    }
  };
  entidades("grupos", Grupos, NumGrupos);
  entidades("profesores", Profesores, NumProfesores);
  entidades("aulas", Aulas, NumAulas);
  for (int i = 0; i < NumLineasAsig; i++) {
    TLineaAsig l = LineasAsig[i];
    l.Numero = 0;
    l.IdxGrupo = 0;  // the group by its name, below
    d["lineas"].push_back(Bytes(l) + Abrev(Grupos, LineasAsig[i].IdxGrupo, NumGrupos));
  }
  for (int i = 0; i < NumLineasAsigProf; i++) {
    TLineaAsigProf l = LineasAsigProf[i];
    l.Numero = 0;
    d["prgras"].push_back(Bytes(l));
  }
  for (int i = 0; i <= UltimaSesion; i++) {
    const TSesion& s = Sesiones[i];
    if (!LineaReal(s)) continue;
    const TLineaAsig& l = LineasAsig[s.Linea];
    d["sesiones"].push_back(std::string(l.ASIG) + "|" + l.GRUP + "|" + l.PROF + "|" + l.AULA0 + "|" +
                            std::to_string(s.Posicion) + "|" + std::to_string(s.Unidad) + "|" +
                            std::to_string(s.Marcas) + "|" + Abrev(Grupos, GrupoEfectivo(s), NumGrupos) + "|" +
                            Abrev(Profesores, ProfEfectivo(s), NumProfesores) + "|" +
                            Abrev(Aulas, AulaEfectivo(s), NumAulas) + "|" + std::to_string(s.Conexion) + "|" +
                            std::to_string(s.Desfase) + "|" + std::to_string(s.OrdenUnidad) + "|" +
                            std::to_string(s.NumUnidades));
  }
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    std::string lineas;
    for (int i = 0; i < NumLineasAsig; i++)
      if (LineasAsig[i].NCON == n) lineas += std::string(LineasAsig[i].ASIG) + "/" + LineasAsig[i].GRUP + " ";
    const TConexion& c = Conexiones[n];
    if (!lineas.empty() || c.Filas > 0)
      d["conexiones"].push_back(std::to_string(n) + ": " + std::to_string(c.Tipo) + " " + std::to_string(c.Filas) +
                                " " + std::to_string(c.COLORFONDO) + " " + lineas);
  }
  d["comentarios"] = {std::string(ComentarioDatos), std::string(ComentarioSolucion)};
  d["ocupacion"] = {ComprobarOcupacion()};
  for (auto& [clave, v] : d) std::sort(v.begin(), v.end());
  return d;
}

class Fundir : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    ArchivoActual.clear();
  }
  void TearDown() override { LimpiarDialogos(); }
  std::string Escribir(ImagenDatos img, const std::string& nombre) {
    return EscribirImagen(img, (carpeta.ruta() / nombre).string());
  }
  CarpetaTemporal carpeta;
};

}  // namespace

TEST_F(Fundir, DosMitadesDelEjemploDanElEjemplo) {
  HorarioAFundir a, b;
  const auto [ciclo1, resto] = EscribirMitadesEjemplo(carpeta.str());
  ASSERT_TRUE(ComprobarArchivoFundir(ciclo1, a));
  ASSERT_TRUE(ComprobarArchivoFundir(resto, b));
  EXPECT_EQ(a.img.grupos.size(), 6u);
  EXPECT_EQ(b.img.grupos.size(), 10u);
  // Both halves take the whole day: the second starts at hour 1 as well.
  a.comienzo = 1;
  b.comienzo = 1;
  EXPECT_EQ(UltimaHoraFundida(a, b), 6);

  ImagenDatos fusion;
  ASSERT_TRUE(FundirHorarios(a, b, fusion));
  InstalarImagenDatos(fusion);
  const auto fundido = Describir();

  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(kEjemplo), 1);
  const auto entero = Describir();
  ASSERT_EQ(fundido.size(), entero.size());
  for (const auto& [clave, v] : entero) {
    const std::vector<std::string>& f = fundido.at(clave);
    EXPECT_EQ(f.size(), v.size()) << clave;
    EXPECT_TRUE(f == v) << clave;
  }
  EXPECT_EQ(entero.at("ocupacion"), std::vector<std::string>{""});
  EXPECT_TRUE(PeticionesHechas().empty());
}

// The example school merged with itself, the second copy at hours 7 to 12: every session
// placed in either file stands placed in the merged timetable. A room both copies share (the
// gym, which holds several groups at once) keeps its capacity in the second copy's hours.
TEST_F(Fundir, ElEjemploConSigoMismoQuedaEnteroColocado) {
  HorarioAFundir a, b;
  ASSERT_TRUE(ComprobarArchivoFundir(kEjemplo, a));
  ASSERT_TRUE(ComprobarArchivoFundir(kEjemplo, b));
  a.comienzo = 1;
  b.comienzo = a.periodos + 1;
  ImagenDatos fusion;
  ASSERT_TRUE(FundirHorarios(a, b, fusion));
  auto colocadas = [](const std::vector<TSesion>& v) {
    return std::count_if(v.begin(), v.end(), [](const TSesion& s) { return s.Linea != NO_USADO && s.Posicion >= 0; });
  };
  ASSERT_EQ(colocadas(fusion.sesiones), 2 * colocadas(a.img.sesiones));
  InstalarImagenDatos(fusion);
  EXPECT_EQ(colocadas(std::vector<TSesion>(Sesiones, Sesiones + UltimaSesion + 1)), colocadas(fusion.sesiones));
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_TRUE(SesionesSinColocarFusion(fusion).empty());
  EXPECT_TRUE(PeticionesHechas().empty());
}

// A merge past a capacity is refused with a message before the open data set is touched.
TEST_F(Fundir, LoQueNoCabeSeRechazaYElAbiertoQuedaIgual) {
  for (const char* letra : {"A", "B"}) {
    ImagenDatos img;
    ASSERT_TRUE(CargarArchivoDatos(kEjemplo, img));
    img.grupos.resize(600, img.grupos[0]);
    for (size_t i = 0; i < img.grupos.size(); i++) {
      img.grupos[i].Numero = static_cast<int32_t>(i);
      PonerCadena(img.grupos[i].ABREV, letra + std::to_string(i));
    }
    img.cab[CAB_GRUPOS] = 600;
    Escribir(img, std::string(letra) + ".dat");
  }
  HorarioAFundir a, b;
  ASSERT_TRUE(ComprobarArchivoFundir((carpeta.ruta() / "A.dat").string(), a));
  ASSERT_TRUE(ComprobarArchivoFundir((carpeta.ruta() / "B.dat").string(), b));
  a.comienzo = b.comienzo = 1;

  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(kEjemplo), 1);
  const std::vector<uint8_t> antes = RecontarTextosYVolcarModelo();
  ImagenDatos fusion;
  EXPECT_FALSE(FundirHorarios(a, b, fusion));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Este archivo no cabe en la memoria.");
  EXPECT_TRUE(RecontarTextosYVolcarModelo() == antes);
  EXPECT_EQ(ArchivoActual, kEjemplo);
}

namespace {

// A small timetable made here: five days, `periodos` hours, starting at hour `comienzo` of
// the merged day.
struct Pequeno {
  HorarioAFundir h;
  Pequeno(int32_t periodos, int32_t comienzo) {
    h.periodos = periodos;
    h.comienzo = comienzo;
    h.img.cab[CAB_DIAS] = 5;
    h.img.cab[CAB_HORAS] = periodos;
    h.img.conexiones.assign(MAX_CONEXIONES, TConexion{});
    h.img.matrices.assign(MAX_CONEXIONES, {});
  }
  int32_t Nombre(std::vector<TEntidad>& v, const char* abrev, char marca = '.') {
    TEntidad e{};
    e.Numero = static_cast<int32_t>(v.size());
    PonerCadena(e.ABREV, abrev);
    std::memset(e.Cuadro, marca, sizeof e.Cuadro);
    v.push_back(e);
    return e.Numero;
  }
  int32_t Asignatura(const char* abrev) {
    TNomAsig a{};
    a.Numero = static_cast<int32_t>(h.img.nomAsigs.size());
    PonerCadena(a.ABREV, abrev);
    h.img.nomAsigs.push_back(a);
    return a.Numero;
  }
  int32_t Linea(const char* asig, const char* grupo, const char* prof, int16_t ncon = NO_USADO) {
    TLineaAsig l{};
    VaciarLineaAsig(l);
    l.Numero = static_cast<int32_t>(h.img.lineas.size());
    PonerCadena(l.ASIG, asig);
    PonerCadena(l.GRUP, grupo);
    PonerCadena(l.PROF, prof);
    l.NCON = ncon;
    std::memset(l.Cuadro, '.', sizeof l.Cuadro);
    h.img.lineas.push_back(l);
    return l.Numero;
  }
  // A session of `unidades` units of the line from slot p on, one ring.
  void Sesion(int32_t linea, int32_t p, int unidades = 1) {
    const int32_t primera = static_cast<int32_t>(h.img.sesiones.size());
    for (int k = 0; k < unidades; k++) {
      TSesion s{};
      s.Linea = linea;
      s.Asig = s.Grupo = s.Prof = 0;
      s.Aula = s.GrupoReal = s.ProfReal = s.AulaReal = s.ProfElegido = s.AulaElegida = NO_USADO;
      s.ProfGuardado = s.AulaGuardada = s.LineaProfAsig = NO_USADO;
      s.Conexion = s.ConexionFlex = s.NivelCon = static_cast<int16_t>(NO_USADO);
      s.Posicion = p + 2 * k;
      s.Unidad = 2;
      s.OrdenUnidad = static_cast<int16_t>(k);
      s.NumUnidades = static_cast<int16_t>(unidades);
      s.Siguiente = k + 1 < unidades ? primera + k + 1 : primera;
      h.img.sesiones.push_back(s);
    }
    h.img.cab[CAB_ULTIMA_SESION] = static_cast<int32_t>(h.img.sesiones.size()) - 1;
  }
};

}  // namespace

// Hours, breaks, shared names, connection numbers and repeated lines, as the merged day
// and the two timetables' overlap decide them.
TEST_F(Fundir, ReglasDeLaFusion) {
  {  // 6 hours, then 5 from hour 7: an 11-hour day, each grid and session at its own hours
    Pequeno a(6, 1), b(5, 7);
    a.Asignatura("MAT");
    b.Asignatura("MAT");
    a.Nombre(a.h.img.grupos, "1A", 'x');
    b.Nombre(b.h.img.grupos, "1A", 'p');  // the same group: the first file's stays
    b.Nombre(b.h.img.grupos, "2B", 'p');
    a.Nombre(a.h.img.profesores, "ANA");
    b.Nombre(b.h.img.profesores, "ANA");
    a.h.img.cab[CAB_CORTE1] = 3;
    a.h.img.cab[CAB_CORTE2] = 5;
    b.h.img.cab[CAB_CORTE1] = 3;
    a.Sesion(a.Linea("MAT", "1A", "ANA", 1), 2);  // a first timetable holds its sessions
    a.Sesion(a.Linea("MAT", "1A", "ANA", 2), 4);
    const int32_t uno = b.Linea("MAT", "2B", "ANA", 1);
    b.Linea("MAT", "2B", "ANA", 3);
    b.Sesion(uno, 0);       // its hour 1 of day 1: hour 7
    b.Sesion(uno, 10, 2);   // day 2, hours 1 and 2
    for (TSesion& s : b.h.img.sesiones) s.Grupo = 1;  // 2B
    std::strcpy(b.h.img.lineas[0].CodigoPref, "Ax04");  // its hours 1 and 2 of Monday
    ImagenDatos f;
    ASSERT_TRUE(FundirHorarios(a.h, b.h, f));
    EXPECT_EQ(f.cab[CAB_HORAS], 11);
    EXPECT_EQ(std::vector<int32_t>(f.cab + CAB_CORTE1, f.cab + CAB_CORTE4), (std::vector<int32_t>{3, 5, 9}));
    ASSERT_EQ(f.grupos.size(), 2u);
    EXPECT_EQ(f.grupos[0].Cuadro[0], 'x');
    EXPECT_EQ(f.grupos[0].Cuadro[12], 'p');  // hour 7, which only the second covers, is the second's
    EXPECT_EQ(f.grupos[1].Cuadro[0], '.');   // hour 1: not the second timetable's
    EXPECT_EQ(f.grupos[1].Cuadro[12], 'p');  // hour 7 of Monday
    EXPECT_EQ(f.grupos[1].Cuadro[22], '.');  // Tuesday starts at slot 22
    EXPECT_EQ(f.grupos[1].Cuadro[34], 'p');
    ASSERT_EQ(f.profesores.size(), 1u);
    ASSERT_EQ(f.lineas.size(), 4u);
    EXPECT_STREQ(f.lineas[2].CodigoPref, "Ax<@");
    // Connections 1 and 2 stay; the second's 1 takes the lowest free number, its 3 the next.
    EXPECT_EQ(f.lineas[2].NCON, 3);
    EXPECT_EQ(f.lineas[3].NCON, 4);
    ASSERT_EQ(f.sesiones.size(), 5u);
    EXPECT_EQ(f.sesiones[1].Posicion, 4);
    EXPECT_EQ(f.sesiones[2].Posicion, 12);
    EXPECT_EQ(f.sesiones[3].Posicion, 22 + 12);
    EXPECT_EQ(f.sesiones[4].Siguiente, 3);
    EXPECT_EQ(f.sesiones[2].Linea, 2);
    EXPECT_EQ(f.sesiones[2].Grupo, 1);
  }
  {  // 8 hours from hour 1 and from hour 15: the day stops at 20; what falls after goes
    Pequeno a(8, 1), b(8, 15);
    a.Asignatura("MAT");
    b.Asignatura("MAT");
    a.Nombre(a.h.img.grupos, "1A");
    a.Sesion(a.Linea("MAT", "1A", ""), 0, 2);
    b.Nombre(b.h.img.grupos, "2B");
    const int32_t l = b.Linea("MAT", "2B", "");
    b.Sesion(l, 10, 2);  // its hours 6 and 7: hours 20 and 21, the ring goes out whole
    b.Sesion(l, 8, 2);   // its hours 5 and 6: hours 19 and 20, kept
    ImagenDatos f;
    ASSERT_TRUE(FundirHorarios(a.h, b.h, f));
    EXPECT_EQ(f.cab[CAB_HORAS], 20);
    EXPECT_EQ(f.sesiones[2].Posicion, -1);
    EXPECT_EQ(f.sesiones[3].Posicion, -1);
    EXPECT_EQ(f.sesiones[4].Posicion, 36);
    EXPECT_EQ(f.sesiones[5].Posicion, 38);
  }
  // The same line in both: one line when the timetables share hours, two when they do not.
  for (int32_t comienzo : {3, 7}) {
    Pequeno a(6, 1), b(4, comienzo);
    for (Pequeno* p : {&a, &b}) {
      p->Asignatura("MAT");
      p->Nombre(p->h.img.grupos, "1A");
      p->Nombre(p->h.img.profesores, "ANA");
      p->Sesion(p->Linea("MAT", "1A", "ANA"), 0, 2);
    }
    ImagenDatos f;
    ASSERT_TRUE(FundirHorarios(a.h, b.h, f));
    EXPECT_EQ(f.lineas.size(), comienzo == 3 ? 1u : 2u) << comienzo;
  }
  EXPECT_TRUE(PeticionesHechas().empty());
}

// Two timetables that share hours and a teacher, each with her at the first hour of Monday:
// the merge cannot keep both, and says how many units it left unplaced and which.
TEST_F(Fundir, LoQueNoPuedeQuedarColocadoSeDice) {
  Pequeno a(6, 1), b(6, 1);
  for (Pequeno* p : {&a, &b}) {
    p->Asignatura("MAT");
    p->Nombre(p->h.img.profesores, "ANA");
  }
  a.Nombre(a.h.img.grupos, "1A");
  b.Nombre(b.h.img.grupos, "2B");
  a.Sesion(a.Linea("MAT", "1A", "ANA"), 0);
  a.Sesion(0, 2);
  b.Sesion(b.Linea("MAT", "2B", "ANA"), 0);
  ImagenDatos f;
  ASSERT_TRUE(FundirHorarios(a.h, b.h, f));
  InstalarImagenDatos(f);
  const std::vector<int32_t> sin = SesionesSinColocarFusion(f);
  EXPECT_EQ(sin, std::vector<int32_t>{2});
  EXPECT_EQ(MensajeSinColocarFusion(f, sin),
            "Sesiones que no han podido quedar colocadas donde estaban en su horario: 1\nMAT 2B ANA: d\xED" "a 1, hora 1");
}

// A timetable of the oldest layouts merges like a current one: its lines and Pr/Gr/As lines
// name their subject, group and teachers, which are found among the merged names.
TEST_F(Fundir, UnHorarioAntiguoSeFundeComoUnoActual) {
  using archivos_antiguos::Archivo;
  using archivos_antiguos::Registro;
  Archivo d("VANTOR-VD.00E", {5, 6, 3 + 21 * 5, 0, 5, 2, 1, 2, 1, 1, 1, 0, 0, 0, 1});
  d.Poner(Registro(68).Texto(0, "Lengua").Texto(41, "LEN").Texto(46, "LENGUA").U8(55, 2));
  const std::string libre(60, '.');
  d.Poner(Registro(144).I16(0, 4).Texto(43, "1A")).Texto(libre);
  d.Poner(Registro(144).I16(0, 8).Texto(43, "12AB")).Texto(libre);
  d.Poner(Registro(144).I16(0, 3).Texto(2, "Ana").Texto(43, "ANA").U8(48, 6).U8(49, 1)).Texto(libre);
  d.Poner(Registro(144).Texto(2, "Aula").Texto(43, "A1")).Texto(libre);
  d.Poner(Registro(106).Texto(0, "LEN").Texto(5, "1A").Texto(10, "ANA").Texto(15, "A1").Texto(21, "3")
              .Texto(25, "1 1 1").U8(42, 'G').I16(44, 12).U8(46, 'F').I16(48, 2));
  d.Poner(Registro(85).Texto(0, "LEN").Texto(5, "1").Texto(11, "A").Texto(15, "ANA").U8(65, 3));
  d.Poner(Registro(1200));
  d.Poner(Registro(16000).I32(12 * 16 + 4, 0xABCDEF));
  HorarioAFundir antiguo;
  ASSERT_TRUE(ComprobarArchivoFundir(d.Guardar((carpeta.ruta() / "viejo.dat").string()), antiguo));
  antiguo.comienzo = 1;

  Pequeno nuevo(6, 1);
  nuevo.Asignatura("MAT");
  nuevo.Nombre(nuevo.h.img.grupos, "1A");
  nuevo.Nombre(nuevo.h.img.profesores, "BEA");
  nuevo.Sesion(nuevo.Linea("MAT", "1A", "BEA", 12), 0, 2);
  ImagenDatos f;
  ASSERT_TRUE(FundirHorarios(nuevo.h, antiguo, f));
  ASSERT_EQ(f.nomAsigs.size(), 2u);
  ASSERT_EQ(f.grupos.size(), 2u);  // 1A shared, 12AB added
  ASSERT_EQ(f.lineas.size(), 2u);
  const TLineaAsig& l = f.lineas[1];
  EXPECT_EQ(l.IdxAsig, 1);
  EXPECT_EQ(l.IdxGrupo, 0);
  EXPECT_EQ(l.IdxProf, 1);
  EXPECT_EQ(l.NCONFLEX, 1);  // 12 is the first timetable's: the lowest free number
  EXPECT_EQ(f.conexiones[1].COLORFONDO, 0xABCDEF);
  ASSERT_EQ(f.lineasProf.size(), 1u);
  EXPECT_STREQ(f.lineasProf[0].ASIG, "LEN");
  EXPECT_EQ(f.lineasProf[0].IdxAsig, 1);
  EXPECT_EQ(f.lineasProf[0].IdxProf[0], 1);
  EXPECT_EQ(f.lineasProf[0].NGR[0], 3);
}

// A file that cannot be opened, one that is no data set, and a first timetable whose highest
// session index is 0 are refused with their message and the error icon, before anything is
// merged; such a timetable merges as the second one.
TEST_F(Fundir, ArchivosRechazadosConSuMensaje) {
  const std::string falta = (carpeta.ruta() / "falta.dat").string();
  const std::string roto = (carpeta.ruta() / "roto.dat").string();
  EscribirArchivoPrueba(roto, "VANTOR-VQ.00E 5 6");
  HorarioAFundir h;
  EXPECT_FALSE(ComprobarArchivoFundir(falta, h));
  EXPECT_FALSE(ComprobarArchivoFundir(roto, h));

  Pequeno sin(6, 1), con(6, 7);
  sin.Asignatura("MAT");
  con.Asignatura("LEN");
  con.Nombre(con.h.img.grupos, "1A");
  con.Nombre(con.h.img.profesores, "ANA");
  const int32_t l = con.Linea("LEN", "1A", "ANA");
  con.Sesion(l, 0);
  con.Sesion(l, 2);
  ImagenDatos f;
  EXPECT_FALSE(FundirHorarios(sin.h, con.h, f));
  EXPECT_TRUE(f.sesiones.empty());
  const std::vector<std::string> dichos = {"Imposible abrir archivo. (" + falta + ")", "Archivo incompatible.",
                                           "Archivo incompatible."};
  ASSERT_EQ(PeticionesHechas().size(), dichos.size());
  for (size_t i = 0; i < dichos.size(); i++) {
    EXPECT_EQ(PeticionesHechas()[i].texto, dichos[i]);
    EXPECT_EQ(PeticionesHechas()[i].titulo, TituloAtencion);
    EXPECT_EQ(PeticionesHechas()[i].icono, IconoDialogo::Error);
  }
  con.h.comienzo = 1;
  sin.h.comienzo = 7;
  EXPECT_TRUE(FundirHorarios(con.h, sin.h, f));
  EXPECT_EQ(f.nomAsigs.size(), 2u);
}

// While the two timetables are merged the status line says so, with the open data set's
// name, under the hourglass; afterwards it is empty and the cursor normal, also when the
// merge is refused.
TEST_F(Fundir, LaLineaDeEstadoDiceQueSeTrabaja) {
  std::vector<std::pair<std::string, bool>> vistos;
  InstalarEstado([&](const std::string& t) { vistos.emplace_back(t, CursorEnEspera()); },
                 [&](bool espera) { vistos.emplace_back(TextoEstado(), espera); });
  ArchivoActual = "/datos/anonimo.dat";
  Pequeno a(6, 1), b(6, 7);
  for (Pequeno* p : {&a, &b}) {
    p->Asignatura("MAT");
    p->Nombre(p->h.img.grupos, "1A");
    const int32_t l = p->Linea("MAT", "1A", "");
    p->Sesion(l, 0);
    p->Sesion(l, 2);
  }
  const std::string trabajando = " - Trabajando . . .: /datos/anonimo.dat";
  ImagenDatos f;
  ASSERT_TRUE(FundirHorarios(a.h, b.h, f));
  EXPECT_NE(std::find(vistos.begin(), vistos.end(), std::pair{trabajando, true}), vistos.end());
  EXPECT_EQ(TextoEstado(), "");
  EXPECT_FALSE(CursorEnEspera());

  vistos.clear();
  a.h.img.grupos.resize(size_t(MaxGrupos) + 1, a.h.img.grupos[0]);
  EXPECT_FALSE(FundirHorarios(a.h, b.h, f));
  EXPECT_NE(std::find(vistos.begin(), vistos.end(), std::pair{trabajando, true}), vistos.end());
  EXPECT_EQ(TextoEstado(), "");
  EXPECT_FALSE(CursorEnEspera());
  InstalarEstado(nullptr, nullptr);
}
