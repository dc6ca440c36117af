// The data set file: round trip of a full data set, the refusals that leave the open data
// set untouched, the writer that never loses the previous file, and the reader's rules.
#include "shell/ArchivoDatos.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "model/ModeloPrueba.h"
#include "shell/DatosArchivoPrueba.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Ocupacion.h"
#include "model/RegistrosES.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "shell/EscrituraSegura.h"
#include "shell/ImagenDatos.h"
#include "shell/Recientes.h"
#include "support/TestSupport.h"

namespace {

using datos_prueba::Instantanea;

std::vector<uint8_t> LeerTodo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void EscribirTodo(const std::string& ruta, const std::vector<uint8_t>& b) {
  std::ofstream f(ruta, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class ArchivoDatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    DirPrograma = carpeta.str();
    HistoriaArchivos = {};
    ModificacionDatos = ClavesPendientes = 0;
    ArchivoActual.clear();
    PartirArchivoActual();
  }
  void TearDown() override { LimpiarDialogos(); }
  std::string Ruta(const std::string& nombre) const { return carpeta.str() + "/" + nombre; }

  // A small data set that is open: one subject "SENTINEL", one group, one teacher, one room.
  void AbrirCentinela() {
    NumNomAsig = 1;
    NomAsigs[0].Numero = 0;
    PonerCadena(NomAsigs[0].ABREV, "SENTINEL");
    NumGrupos = NumProfesores = NumAulas = 1;
    for (TEntidad* arr : {Grupos, Profesores, Aulas}) {
      arr[0].Numero = 0;
      PonerCadena(arr[0].ABREV, "E0");
    }
    ArchivoActual = Ruta("abierto.dat");
    PartirArchivoActual();
    DatosAbiertos = SolucionEnMemoria = 1;
    ModificacionDatos = 1;
  }
  void EsperarCentinela() {
    EXPECT_EQ(NumNomAsig, 1);
    EXPECT_STREQ(NomAsigs[0].ABREV, "SENTINEL");
    EXPECT_EQ(ArchivoActual, Ruta("abierto.dat"));
    EXPECT_EQ(DatosAbiertos, 1);
    EXPECT_EQ(ModificacionDatos, 1);
  }

  // The file `bytes`, opened over the small data set, is refused with `mensaje` and leaves the
  // data set that was open as it was.
  void EsperarRechazo(const std::vector<uint8_t>& bytes, const char* mensaje) {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    AbrirCentinela();
    EscribirTodo(Ruta("rechazado.dat"), bytes);
    EXPECT_EQ(LeerArchivoDatos(Ruta("rechazado.dat")), 0);
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, mensaje);
    EsperarCentinela();
  }

  CarpetaTemporal carpeta;
};

// A small valid 'Q' file: two subjects, a group, a teacher, a room, one line, one session.
std::vector<uint8_t> ArchivoPequeno() {
  ReiniciarModeloPrueba();
  NumNomAsig = 2;
  for (int i = 0; i < 2; i++) {
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, i ? "LEN" : "MAT");
  }
  NumGrupos = NumProfesores = NumAulas = 1;
  for (TEntidad* arr : {Grupos, Profesores, Aulas}) {
    arr[0].Numero = 0;
    PonerCadena(arr[0].ABREV, "E0");
  }
  NumLineasAsig = 1;
  LineasAsig[0].Numero = 0;
  PonerCadena(LineasAsig[0].ASIG, "MAT");
  PonerCadena(LineasAsig[0].AULA0, "E0");
  UltimaSesion = 0;
  std::vector<uint8_t> b = RecontarTextosYVolcarModelo();
  ReiniciarModeloPrueba();
  return b;
}

// Where the header's values start and end in a 'Q' file.
std::string Cabecera(const std::vector<uint8_t>& b, size_t& fin) {
  fin = 0;
  int blancos = 0;
  while (fin < b.size() && blancos < 31) blancos += b[fin++] == ' ';
  return std::string(b.begin(), b.begin() + static_cast<long>(fin));
}

std::vector<uint8_t> ConCabecera(const std::vector<uint8_t>& b, const std::string& cabecera) {
  size_t fin;
  Cabecera(b, fin);
  std::vector<uint8_t> r(cabecera.begin(), cabecera.end());
  r.insert(r.end(), b.begin() + static_cast<long>(fin), b.end());
  return r;
}

std::string ValorCambiado(const std::vector<uint8_t>& b, int indice, const std::string& valor) {
  size_t fin;
  std::string c = Cabecera(b, fin);
  std::vector<std::string> partes;
  size_t i = 0;
  while (i < c.size()) {
    size_t j = c.find(' ', i);
    partes.push_back(c.substr(i, j - i));
    i = j + 1;
  }
  partes[static_cast<size_t>(indice) + 1] = valor;
  std::string r;
  for (const std::string& p : partes) r += p + " ";
  return r;
}

// Connection n gets a matrix of `filas` rows (and the summary row) of `columnas` empty cells.
TCeldaDistrib* MatrizVacia(int n, int filas, int columnas) {
  TConexion& c = Conexiones[n];
  c.Filas = filas;
  c.Columnas = columnas;
  const int celdas = (filas + 1) * columnas + 1;
  TCeldaDistrib* m = new TCeldaDistrib[celdas];
  for (int k = 0; k < celdas; k++) m[k] = CeldaDistribVacia();
  c.Celdas() = m;
  return m;
}

}  // namespace

TEST_F(ArchivoDatosTest, UnDatoCompletoVuelveIgualByteAByte) {
  datos_prueba::LlenarModeloCompleto();
  const Instantanea antes = Instantanea::Tomar();
  const std::vector<uint8_t> escrito = RecontarTextosYVolcarModelo();
  ArchivoActual = Ruta("centro.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);

  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("centro.dat")), 1);
  const Instantanea despues = Instantanea::Tomar();
  ASSERT_EQ(antes.bytes.size(), despues.bytes.size());
  EXPECT_TRUE(antes.bytes == despues.bytes);
  EXPECT_TRUE(RecontarTextosYVolcarModelo() == escrito);

  // The placed units are back in the occupancy of their group and teacher.
  const TSesion& s = Sesiones[2];
  EXPECT_EQ(OcupacionGrupo(s.Grupo)[s.Posicion], 2);
  EXPECT_EQ(OcupacionProfesor(s.Prof)[s.Posicion + 1], 2);
  EXPECT_EQ(DatosAbiertos, 1);
  EXPECT_EQ(SolucionEnMemoria, 1);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(VersionArchivo, 'Q');
}

TEST_F(ArchivoDatosTest, LaCabeceraEsTextoYElMarcadorEnMinusculasSeAcepta) {
  std::vector<uint8_t> b = ArchivoPequeno();
  size_t fin;
  std::string c = Cabecera(b, fin);
  EXPECT_EQ(c.substr(0, 28), "VANTOR-VQ.00E 5 6 2 1 1 1 1 ");
  EXPECT_EQ(c.substr(c.size() - 5), " 0 0 ");
  b = ConCabecera(b, "vantor-vq.00e" + c.substr(13));
  EscribirTodo(Ruta("minus.dat"), b);
  ASSERT_EQ(LeerArchivoDatos(Ruta("minus.dat")), 1);
  EXPECT_STREQ(NomAsigs[1].ABREV, "LEN");
}

// Every refusal shows its message and leaves the open data set as it was, its file name too.
TEST_F(ArchivoDatosTest, UnArchivoRechazadoNoTocaElAbierto) {
  const std::vector<uint8_t> bien = ArchivoPequeno();
  struct Caso {
    const char* nombre;
    std::vector<uint8_t> bytes;
    const char* mensaje;
  };
  std::vector<Caso> casos = {
      {"familia", ConCabecera(bien, ValorCambiado(bien, -1, "VANTOX-VQ.00E")), "Archivo incompatible."},
      {"letra1", ConCabecera(bien, ValorCambiado(bien, -1, "VANTOR-V1.00E")), "Archivo incompatible."},
      {"asignaturas", ConCabecera(bien, ValorCambiado(bien, CAB_NOM_ASIG, "4001")),
       "Este archivo no cabe en la memoria."},
      {"sesiones", ConCabecera(bien, ValorCambiado(bien, CAB_ULTIMA_SESION, "20000")),
       "Este archivo no cabe en la memoria."},
      {"textos", ConCabecera(bien, ValorCambiado(bien, CAB_TEXTOS, "3001")), "Este archivo no cabe en la memoria."},
      {"negativo", ConCabecera(bien, ValorCambiado(bien, CAB_LINEAS, "-1")), "Archivo incompatible."},
      {"dias", ConCabecera(bien, ValorCambiado(bien, CAB_DIAS, "8")), "Archivo incompatible."},
      {"horas", ConCabecera(bien, ValorCambiado(bien, CAB_HORAS, "0")), "Archivo incompatible."},
      {"maximo", ConCabecera(bien, ValorCambiado(bien, CAB_MAX_HORAS, "99999")), "Archivo incompatible."},
      {"minimo", ConCabecera(bien, ValorCambiado(bien, CAB_MIN_HORAS, "-5")), "Archivo incompatible."},
      {"enorme", ConCabecera(bien, ValorCambiado(bien, CAB_GRUPOS, "99999999999")), "Archivo incompatible."},
      {"sinvalores", std::vector<uint8_t>{'V', 'A', 'N', 'T', 'O', 'R', '-', 'V', 'Q', '.', '0', '0', 'E', ' ', '5'},
       "Archivo incompatible."},
      {"vacio", {}, "Archivo incompatible."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    AbrirCentinela();
    EscribirTodo(Ruta(std::string(c.nombre) + ".dat"), c.bytes);
    EXPECT_EQ(LeerArchivoDatos(Ruta(std::string(c.nombre) + ".dat")), 0);
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, c.mensaje);
    EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAtencion);
    EXPECT_EQ(PeticionesHechas()[0].icono, IconoDialogo::Error);  // the stop icon
    EsperarCentinela();
  }
  LimpiarDialogos();
  AbrirCentinela();
  EXPECT_EQ(LeerArchivoDatos(Ruta("no-existe.dat")), 0);
  EXPECT_EQ(PeticionesHechas().at(0).texto, "Imposible abrir archivo.");
  EXPECT_EQ(PeticionesHechas().at(0).icono, IconoDialogo::Error);
  EsperarCentinela();
}

// A file picked by mistake is told by its first bytes, and one larger than any data set by its
// size, before either is read whole (a gigabyte of zeros once froze the window for seconds).
// A file that ends before its header says, cut in the middle of each kind of record: it is read
// as far as it goes (the data set opens), every record after the cut keeps the cleared model's
// values, and the user is told where it ends and how much of that kind was read.
TEST_F(ArchivoDatosTest, UnArchivoCortadoSeLeeHastaDondeLlegaYSeDice) {
  ReiniciarModeloPrueba();
  NumNomAsig = NumGrupos = NumProfesores = NumAulas = NumLineasAsig = NumLineasAsigProf = NumLineasAsigDepart = 2;
  for (int i = 0; i < 2; i++) {
    const std::string n = std::to_string(i);
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, "M" + n);
    for (auto [arr, letra] : {std::pair{Grupos, "G"}, {Profesores, "P"}, {Aulas, "A"}}) {
      arr[i].Numero = i;
      PonerCadena(arr[i].ABREV, letra + n);
    }
    LineasAsig[i].Numero = LineasAsigProf[i].Numero = LineasAsigDepart[i].Numero = i;
    PonerCadena(LineasAsig[i].ASIG, "M" + n);
    PonerCadena(LineasAsigProf[i].ASIG, "M" + n);
    PonerCadena(LineasAsigDepart[i].DEPART, "Ciencias");
    Sesiones[i].Linea = i;
    Sesiones[i].Siguiente = i;
    Sesiones[i].Posicion = -1;
    TextosLibres[i].Casilla = static_cast<int16_t>(i);
    PonerCadena(TextosLibres[i].Textos[0], "T" + n);
    ComentariosIndividuales[i].Tipo = 'P';
    ComentariosIndividuales[i].Entidad = i;
    PonerCadena(ComentariosIndividuales[i].Texto, "C" + n);
  }
  UltimaSesion = 1;
  Conexiones[2].COLORFONDO = 0x123456;
  Conexiones[7].COLORFONDO = 0x654321;
  MatrizVacia(3, 1, NumDias * HorasDia)[4].Linea = 0;  // stored 5 columns wide: 2 runs of 6 cells
  PonerCadena(*reinterpret_cast<char(*)[TAM_COMENTARIO_DATOS]>(ComentarioDatos), "Datos");
  PonerCadena(*reinterpret_cast<char(*)[TAM_COMENTARIO_DATOS]>(ComentarioSolucion), "Solucion");
  const std::vector<uint8_t> entero = RecontarTextosYVolcarModelo();

  // Where each block starts: the header, then the blocks in their order.
  size_t inicio[15];
  Cabecera(entero, inicio[0]);
  const size_t tam[14] = {TAM_NOM_ASIG * 2, TAM_ENTIDAD * 2, TAM_ENTIDAD * 2, TAM_ENTIDAD * 2, TAM_LINEA_ASIG * 2,
                          TAM_LINEA_ASIG_PROF * 2, TAM_LINEA_ASIG_DEPART * 2, TAM_CONEXION * MAX_CONEXIONES,
                          2 * 6 * TAM_CELDA_DISTRIB, TAM_COMENTARIO_DATOS, TAM_SESION * 2, TAM_COMENTARIO_DATOS,
                          TAM_TEXTO_LIBRE * 2, TAM_COMENTARIO_INDIVIDUAL * 6};
  for (int b = 0; b < 14; b++) inicio[b + 1] = inicio[b] + tam[b];
  ASSERT_EQ(inicio[14], entero.size());

  auto vacio = [](const char* texto) { return texto[0] == '\0'; };
  const struct Caso {
    const char* que;
    size_t corte;  // bytes kept
    const char* leido;  // "en <what>: se han leÃ­do <n> de <m>"
    std::function<bool()> antes, despues;
  } casos[] = {
      {"nombres", inicio[0] + TAM_NOM_ASIG * 3 / 2, "en los nombres de asignaturas: se han le\xED" "do 1 de 2",
       [] { return std::string(NomAsigs[0].ABREV) == "M0"; },
       [] { return NomAsigs[1].Numero == NO_USADO && Grupos[0].Numero == NO_USADO; }},
      {"grupos", inicio[1] + TAM_ENTIDAD * 3 / 2, "en los grupos: se han le\xED" "do 1 de 2",
       [] { return std::string(Grupos[0].ABREV) == "G0"; },
       [] { return Grupos[1].Numero == NO_USADO && Profesores[0].Numero == NO_USADO; }},
      {"profesores", inicio[2] + TAM_ENTIDAD * 3 / 2, "en los profesores: se han le\xED" "do 1 de 2",
       [] { return std::string(Profesores[0].ABREV) == "P0"; },
       [] { return Profesores[1].Numero == NO_USADO && Aulas[0].Numero == NO_USADO; }},
      {"aulas", inicio[3] + TAM_ENTIDAD * 3 / 2, "en las aulas: se han le\xED" "do 1 de 2",
       [] { return std::string(Aulas[0].ABREV) == "A0"; },
       [] { return Aulas[1].Numero == NO_USADO && LineasAsig[0].Numero == NO_USADO; }},
      {"lineas", inicio[4] + TAM_LINEA_ASIG * 3 / 2, "en las asignaturas: se han le\xED" "do 1 de 2",
       [] { return std::string(LineasAsig[0].ASIG) == "M0"; },
       [] { return LineasAsig[1].Numero == NO_USADO && LineasAsigProf[0].Numero == NO_USADO; }},
      {"lineas de profesores", inicio[5] + TAM_LINEA_ASIG_PROF * 3 / 2,
       "en las asignaturas de profesores: se han le\xED" "do 1 de 2",
       [] { return std::string(LineasAsigProf[0].ASIG) == "M0"; },
       [] { return LineasAsigProf[1].Numero == NO_USADO && LineasAsigDepart[0].Numero == NO_USADO; }},
      {"lineas de departamentos", inicio[6] + TAM_LINEA_ASIG_DEPART * 3 / 2,
       "en las asignaturas de departamentos: se han le\xED" "do 1 de 2",
       [] { return std::string(LineasAsigDepart[0].DEPART) == "Ciencias"; },
       [] { return LineasAsigDepart[1].Numero == NO_USADO && Conexiones[2].COLORFONDO == ColorPorDefecto(2); }},
      {"conexiones", inicio[7] + TAM_CONEXION * 5 + TAM_CONEXION / 2, "en las conexiones: se han le\xED" "do 5 de 1000",
       [] { return Conexiones[2].COLORFONDO == 0x123456; },
       [] { return Conexiones[7].COLORFONDO == ColorPorDefecto(7) && Conexiones[3].Celdas() == nullptr; }},
      {"distribuciones", inicio[8] + 6 * TAM_CELDA_DISTRIB,
       "en las distribuciones de las conexiones: se han le\xED" "do 0 de 1",
       [] { return Conexiones[7].COLORFONDO == 0x654321; },
       [&] { return Conexiones[3].Celdas() == nullptr && vacio(ComentarioDatos); }},
      {"comentario de los datos", inicio[9] + TAM_COMENTARIO_DATOS / 2,
       "en el comentario de los datos: se han le\xED" "do 0 de 1", [] { return Conexiones[3].Celdas() != nullptr; },
       [&] { return vacio(ComentarioDatos) && Sesiones[0].Linea == NO_USADO; }},
      {"sesiones", inicio[10] + TAM_SESION * 3 / 2, "en las sesiones: se han le\xED" "do 1 de 2",
       [] { return Sesiones[0].Linea == 0; }, [&] { return UltimaSesion == 0 && vacio(ComentarioSolucion); }},
      {"comentario de la solucion", inicio[11] + TAM_COMENTARIO_DATOS / 2,
       "en el comentario de la soluci\xF3n: se han le\xED" "do 0 de 1", [] { return UltimaSesion == 1; },
       [&] { return vacio(ComentarioSolucion) && TextosLibres[0].Casilla == -1; }},
      {"textos", inicio[12] + TAM_TEXTO_LIBRE * 3 / 2, "en los textos libres: se han le\xED" "do 1 de 2",
       [] { return std::string(TextosLibres[0].Textos[0]) == "T0"; },
       [&] { return TextosLibres[1].Casilla == -1 && vacio(ComentariosIndividuales[0].Texto); }},
      {"comentarios", inicio[13] + TAM_COMENTARIO_INDIVIDUAL * 3 / 2,
       "en los comentarios de profesores, grupos y aulas: se han le\xED" "do 1 de 6",
       [] { return std::string(ComentariosIndividuales[0].Texto) == "C0"; },
       [&] { return vacio(ComentariosIndividuales[1].Texto); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    EscribirTodo(Ruta("cortado.dat"), std::vector<uint8_t>(entero.begin(), entero.begin() + static_cast<long>(c.corte)));
    ASSERT_EQ(LeerArchivoDatos(Ruta("cortado.dat")), 1);
    EXPECT_EQ(ArchivoActual, Ruta("cortado.dat"));
    EXPECT_EQ(DatosAbiertos, 1);
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, std::string("El archivo termina antes de lo que anuncia su cabecera, ") +
                                               c.leido + "; lo que sigue queda vac\xEDo.");
    EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAdvertencia);
    EXPECT_TRUE(c.antes()) << "a record before the cut is missing";
    EXPECT_TRUE(c.despues()) << "a record after the cut is not empty";
  }
}

// A count larger than the one written makes the reader run out of file, as a cut would, but
// what it read in its place are other blocks' bytes (the comments and texts as sessions, the
// Pr/Gr/As lines as lines), and the blocks after it are lost: such a file is damaged and refused,
// leaving the open data set as it was. So is one whose Pr/Gr/As lines, department lines or a
// matrix's rows run past the end of the file: the rest of it, the solution with it, was read as
// them. The example school cut anywhere opens, and says so.
TEST_F(ArchivoDatosTest, UnaCuentaMayorQueLoEscritoNoEsUnArchivoCortado) {
  const std::vector<uint8_t> ejemplo = LeerTodo(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT");
  ImagenDatos img;
  ASSERT_EQ(AnalizarArchivoDatos(ejemplo.data(), ejemplo.size(), img), ResultadoLectura::Correcto);
  const int32_t* c = img.cab;
  ASSERT_GT(c[CAB_ULTIMA_SESION], 500);
  auto cuenta = [&](int indice, int32_t valor) {
    return ConCabecera(ejemplo, ValorCambiado(ejemplo, indice, std::to_string(valor)));
  };
  // The rows of the first connection with a matrix, as many as the reader takes.
  size_t conexiones;
  Cabecera(ejemplo, conexiones);
  conexiones += img.nomAsigs.size() * TAM_NOM_ASIG +
                (img.grupos.size() + img.profesores.size() + img.aulas.size()) * TAM_ENTIDAD +
                img.lineas.size() * TAM_LINEA_ASIG + img.lineasProf.size() * TAM_LINEA_ASIG_PROF +
                img.lineasDepart.size() * TAM_LINEA_ASIG_DEPART;
  const auto conMatriz = std::find_if(img.conexiones.begin(), img.conexiones.end(),
                                      [](const TConexion& x) { return x.Filas > 0 && x.Columnas > 0; });
  ASSERT_NE(conMatriz, img.conexiones.end());
  std::vector<uint8_t> filas = ejemplo;
  const size_t entrada = static_cast<size_t>(conMatriz - img.conexiones.begin());
  uint8_t* campoFilas = filas.data() + conexiones + entrada * TAM_CONEXION + 24;
  ASSERT_EQ(TomarLE32(campoFilas), static_cast<uint32_t>(conMatriz->Filas));
  PonerLE32(campoFilas, static_cast<uint32_t>(MaxLineasAsig));
  const struct {
    const char* que;
    std::vector<uint8_t> bytes;
  } casos[] = {{"una sesion mas", cuenta(CAB_ULTIMA_SESION, c[CAB_ULTIMA_SESION] + 1)},
               {"sesiones dobladas", cuenta(CAB_ULTIMA_SESION, 2 * c[CAB_ULTIMA_SESION] + 1)},
               {"sesiones al maximo", cuenta(CAB_ULTIMA_SESION, MaxSesiones - 1)},
               {"lineas dobladas", cuenta(CAB_LINEAS, 2 * c[CAB_LINEAS])},
               {"lineas al maximo", cuenta(CAB_LINEAS, MaxLineasAsig)},
               {"una asignatura mas", cuenta(CAB_NOM_ASIG, c[CAB_NOM_ASIG] + 1)},
               {"grupos doblados", cuenta(CAB_GRUPOS, 2 * c[CAB_GRUPOS])},
               {"profesores al maximo", cuenta(CAB_PROFESORES, MaxProfesores)},
               {"un aula mas", cuenta(CAB_AULAS, c[CAB_AULAS] + 1)},
               {"lineas de profesores dobladas", cuenta(CAB_LINEAS_PROF, 2 * c[CAB_LINEAS_PROF])},
               {"lineas de profesores al maximo", cuenta(CAB_LINEAS_PROF, MaxLineasAsigProf)},
               {"lineas de departamentos", cuenta(CAB_LINEAS_DEPART, 3)},
               {"lineas de departamentos al maximo", cuenta(CAB_LINEAS_DEPART, MaxLineasAsigDepart)},
               {"filas de una matriz al maximo", filas},
               {"textos libres", cuenta(CAB_TEXTOS, 3)}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    const std::vector<uint8_t>& b = caso.bytes;
    EXPECT_EQ(AnalizarArchivoDatos(b.data(), b.size(), img), ResultadoLectura::Incompatible);
    EsperarRechazo(b, "Archivo incompatible.");
  }

  // Cut at every hundredth of its length (past the header), the example opens with the cut told,
  // and its occupancy agrees with its sessions.
  size_t inicio;
  Cabecera(ejemplo, inicio);
  for (int k = 0; k < 100; k++) {
    const size_t largo = inicio + (ejemplo.size() - inicio) * static_cast<size_t>(k) / 100;
    SCOPED_TRACE(largo);
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    EscribirTodo(Ruta("cortado.dat"), std::vector<uint8_t>(ejemplo.begin(), ejemplo.begin() + static_cast<long>(largo)));
    ASSERT_EQ(LeerArchivoDatos(Ruta("cortado.dat")), 1);
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto.rfind("El archivo termina antes de lo que anuncia su cabecera", 0), 0u);
    EXPECT_EQ(ComprobarOcupacion(), "");
    EXPECT_EQ(LeerTodo(Ruta("cortado.dat")).size(), largo);  // nothing written back
  }
}

// While a file is read or written the status line says "Trabajando" with the file's path and
// the hourglass is on, the meter following the sessions placed; afterwards the status line is
// empty (a save adds nothing to it), the meter at 0 and the cursor normal.
TEST_F(ArchivoDatosTest, LeerYEscribirDicenTrabajandoConLaRuta) {
  std::vector<std::pair<std::string, bool>> vistos;
  std::vector<int> porcentajes;
  InstalarEstado([&](const std::string& t) { vistos.emplace_back(t, CursorEnEspera()); }, nullptr);
  InstalarProgreso([&](int p) { porcentajes.push_back(p); });
  NumNomAsig = 1;
  NomAsigs[0].Numero = 0;
  UltimaSesion = 59;
  for (int i = 0; i <= UltimaSesion; i++) {
    Sesiones[i].Siguiente = i;
    Sesiones[i].Posicion = -1;
  }
  ArchivoActual = Ruta("centro.dat");
  PartirArchivoActual();
  const std::string trabajando = " - Trabajando . . .: " + Ruta("centro.dat");
  for (const char* paso : {"escribir", "leer"}) {
    SCOPED_TRACE(paso);
    vistos.clear();
    porcentajes.clear();
    ASSERT_EQ(std::string(paso) == "leer" ? LeerArchivoDatos() : EscribirArchivoDatos(), 1);
    EXPECT_NE(std::find(vistos.begin(), vistos.end(), std::pair{trabajando, true}), vistos.end());
    EXPECT_EQ(TextoEstado(), "");
    EXPECT_FALSE(CursorEnEspera());
    EXPECT_EQ(ProgresoActual(), 0);
  }
  ASSERT_FALSE(porcentajes.empty());
  EXPECT_EQ(*std::max_element(porcentajes.begin(), porcentajes.end()), 98);
  InstalarEstado(nullptr, nullptr);
  InstalarProgreso(nullptr);
}

// With the Spanish language file the program ships, its texts keep the blanks at their ends:
// the status line reads " - Trabajando . . .: <path>" and a file that is no .DAT "La extensión
// debe ser " followed by " 'DAT'".
TEST_F(ArchivoDatosTest, ConElArchivoDeIdiomaLosTextosGuardanSusBlancos) {
  std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/Castellano.IDI", Ruta("Castellano.IDI"));
  const std::string idioma = Idioma;
  Idioma = "Castellano";
  AbrirArchivoIdioma();
  std::vector<std::string> vistos;
  InstalarEstado([&](const std::string& t) { vistos.push_back(t); }, nullptr);
  ArchivoActual = Ruta("centro.dat");
  PartirArchivoActual();
  EXPECT_EQ(EscribirArchivoDatos(), 1);
  EXPECT_NE(std::find(vistos.begin(), vistos.end(), " - Trabajando . . .: " + Ruta("centro.dat")), vistos.end());
  LimpiarDialogos();
  EncolarRespuesta({BotonOk, Ruta("centro.txt")});
  std::string elegido;
  EXPECT_FALSE(ElegirArchivoDatos(elegido));
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  EXPECT_EQ(PeticionesHechas()[1].texto, "La extensi\xF3n debe ser  'DAT'");
  InstalarEstado(nullptr, nullptr);
  CerrarArchivoIdioma();
  Idioma = idioma;
}

TEST_F(ArchivoDatosTest, UnArchivoEnormeSeRechazaSinLeerloEntero) {
  struct Caso {
    const char* nombre;
    std::string cabeza;
    uintmax_t tamano;
    const char* mensaje;
  } casos[] = {{"ceros.dat", "", uintmax_t{1} << 30, "Archivo incompatible."},
               {"marcado.dat", "VANTOR-VQ.00E 5 6 ", TamanoMaximoArchivoDatos() + 1,
                "Este archivo no cabe en la memoria."}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LimpiarDialogos();
    AbrirCentinela();
    EscribirArchivoPrueba(Ruta(c.nombre), c.cabeza);
    std::filesystem::resize_file(Ruta(c.nombre), c.tamano);  // sparse: no disk taken
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(LeerArchivoDatos(Ruta(c.nombre)), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    EXPECT_EQ(PeticionesHechas()[0].texto, c.mensaje);
    EsperarCentinela();
  }
  // The largest data set the model holds is far below that, and well above the files the
  // benchmarks write with every capacity full.
  EXPECT_LT(TamanoMaximoArchivoDatos(), size_t{300} << 20);
  EXPECT_GT(TamanoMaximoArchivoDatos(), size_t{20} << 20);
}

// A file must end where its blocks say: a matrix that lost or gained rows or columns, or bytes
// after the last block, would shift every block after it into the wrong records. One that gained
// them ends early, but what it was read into is no record of ours: damaged, not cut. Nor is one
// whole that ends without the last block because a count took just its bytes.
TEST_F(ArchivoDatosTest, UnArchivoCuyosBloquesNoCuadranSeRechaza) {
  ReiniciarModeloPrueba();
  NumGrupos = NumAulas = 1;
  NumProfesores = 23;  // 25 comments, 7700 bytes: as many as 77 sessions
  for (TEntidad* arr : {Grupos, Profesores, Aulas}) arr[0].Numero = 0;
  MatrizVacia(3, 1, 30)[0].Linea = 0;
  const std::vector<uint8_t> bien = RecontarTextosYVolcarModelo();
  size_t fin;
  Cabecera(bien, fin);
  const size_t entrada3 = fin + 25 * TAM_ENTIDAD + 3 * TAM_CONEXION;
  auto cambiado = [&](size_t desplazamiento, int32_t valor) {
    std::vector<uint8_t> b = bien;
    std::memcpy(b.data() + entrada3 + desplazamiento, &valor, 4);
    return b;
  };
  std::vector<uint8_t> sobrante = bien;
  sobrante.push_back(0);
  const size_t comentarios = 25 * TAM_COMENTARIO_INDIVIDUAL;
  std::vector<uint8_t> sinComentarios(bien.begin(), bien.end() - static_cast<long>(comentarios));

  ImagenDatos img;
  ASSERT_EQ(AnalizarArchivoDatos(bien.data(), bien.size(), img), ResultadoLectura::Correcto);
  ASSERT_EQ(img.matrices[3].size(), 4u);
  // The last block is optional: a file without it is whole.
  EXPECT_EQ(AnalizarArchivoDatos(sinComentarios.data(), sinComentarios.size(), img), ResultadoLectura::Correcto);
  const struct {
    const char* nombre;
    std::vector<uint8_t> bytes;
  } casos[] = {{"sin filas", cambiado(24, 0)},       {"filas negativas", cambiado(24, -1)},
               {"sin columnas", cambiado(28, 0)},    {"columnas negativas", cambiado(28, -7)},
               {"un byte de mas", sobrante},         {"mas filas", cambiado(24, 2)},
               {"mas columnas", cambiado(28, 10)},
               {"sesiones hasta el final", ConCabecera(bien, ValorCambiado(bien, CAB_ULTIMA_SESION, "77"))}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(AnalizarArchivoDatos(caso.bytes.data(), caso.bytes.size(), img), ResultadoLectura::Incompatible);
    EsperarRechazo(caso.bytes, "Archivo incompatible.");
  }
}

// A header whose days or hours say less than its sessions use (5 days read as 4, 6 hours as
// 4 or 5) opens: each session stored past the week it declares is read as unplaced, and the
// others stay where the file puts them.
TEST_F(ArchivoDatosTest, UnaCabeceraQueNoAbarcaSusSesionesLasLeeSinColocar) {
  const std::vector<uint8_t> ejemplo = LeerTodo(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT");
  ImagenDatos img;
  ASSERT_EQ(AnalizarArchivoDatos(ejemplo.data(), ejemplo.size(), img), ResultadoLectura::Correcto);
  ASSERT_EQ(img.cab[CAB_DIAS], 5);
  ASSERT_EQ(img.cab[CAB_HORAS], 6);
  const std::vector<TSesion> guardadas = img.sesiones;
  const struct {
    const char* que;
    const char* valor;
    int cabecera, casillas;
  } casos[] = {{"4 dias", "4", CAB_DIAS, 4 * 6 * 2}, {"4 horas", "4", CAB_HORAS, 5 * 4 * 2},
               {"5 horas", "5", CAB_HORAS, 5 * 5 * 2}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    const std::vector<uint8_t> b = ConCabecera(ejemplo, ValorCambiado(ejemplo, caso.cabecera, caso.valor));
    EXPECT_EQ(AnalizarArchivoDatos(b.data(), b.size(), img), ResultadoLectura::Correcto);
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    EscribirTodo(Ruta("corta.dat"), b);
    ASSERT_EQ(LeerArchivoDatos(Ruta("corta.dat")), 1);
    EXPECT_TRUE(PeticionesHechas().empty());
    EXPECT_EQ(NumDias * HorasDia * 2, caso.casillas);
    ASSERT_EQ(UltimaSesion + 1, static_cast<int32_t>(guardadas.size()));
    int fuera = 0, dentro = 0;
    for (int s = 0; s <= UltimaSesion; s++) {
      const int32_t p = guardadas[s].Posicion;
      if (p >= caso.casillas) fuera++;
      else if (p >= 0) dentro++;
      EXPECT_EQ(Sesiones[s].Posicion, p >= caso.casillas ? -1 : p) << s;
    }
    EXPECT_GT(fuera, 0);
    EXPECT_GT(dentro, 0);
    EXPECT_EQ(ComprobarOcupacion(), "");
  }
  // A longer week takes the sessions as they were.
  const std::vector<uint8_t> seisDias = ConCabecera(ejemplo, ValorCambiado(ejemplo, CAB_DIAS, "6"));
  EXPECT_EQ(AnalizarArchivoDatos(seisDias.data(), seisDias.size(), img), ResultadoLectura::Correcto);
}

// A header count as large as an int holds is refused as too large, before any sum of counts
// could go past what an int holds.
TEST_F(ArchivoDatosTest, UnaCuentaEnormeNoCabeYNoDesborda) {
  const std::vector<uint8_t> ejemplo = LeerTodo(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT");
  for (int cuenta : {CAB_GRUPOS, CAB_PROFESORES, CAB_AULAS}) {
    SCOPED_TRACE(cuenta);
    const std::vector<uint8_t> b = ConCabecera(ejemplo, ValorCambiado(ejemplo, cuenta, "2147483647"));
    ImagenDatos img;
    EXPECT_EQ(AnalizarArchivoDatos(b.data(), b.size(), img), ResultadoLectura::NoCabe);
    EsperarRechazo(b, "Este archivo no cabe en la memoria.");
  }
}

TEST_F(ArchivoDatosTest, UnaMatrizSeGuardaConSusColumnasUsadas) {
  NumDias = 5;
  HorasDia = 6;
  const int ancho = 30;
  TConexion& c = Conexiones[7];
  TCeldaDistrib* m = MatrizVacia(7, 2, ancho);
  m[0].Linea = 3;
  m[ancho + 4].Linea = 5;  // row 1, column 4
  Conexiones[8].Filas = 4;  // rows and columns without a matrix: stored without cells
  Conexiones[8].Columnas = ancho;
  const std::vector<uint8_t> b = RecontarTextosYVolcarModelo();
  EXPECT_EQ(c.Columnas, ancho);

  ImagenDatos img;
  ASSERT_EQ(AnalizarArchivoDatos(b.data(), b.size(), img), ResultadoLectura::Correcto);
  EXPECT_EQ(img.conexiones[7].Columnas, 5);
  EXPECT_EQ(img.matrices[7].size(), 3u * 6u);
  EXPECT_EQ(img.conexiones[8].Columnas, 0);

  EscribirTodo(Ruta("m.dat"), b);
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("m.dat")), 1);
  EXPECT_EQ(Conexiones[7].Columnas, ancho);
  ASSERT_NE(ObtenerCeldaDistrib(7, 1, 4), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(7, 1, 4)->Linea, 5);
  EXPECT_EQ(ObtenerCeldaDistrib(7, 0, 0)->Linea, 3);
  EXPECT_EQ(ObtenerCeldaDistrib(7, 0, 29)->Linea, NO_USADO);
  EXPECT_EQ(ObtenerCeldaDistrib(8, 0, 0), nullptr);
}

// A session of half an hour turns half hours on; the connection matrices read before it
// must then be as wide as a day of half hours too.
TEST_F(ArchivoDatosTest, LasMatricesTienenElAnchoDeLasMediasHorasDeLasSesiones) {
  MatrizVacia(5, 1, 30)[3].Linea = 0;
  UltimaSesion = 0;
  Sesiones[0].Linea = 0;
  Sesiones[0].Unidad = 1;
  Sesiones[0].Siguiente = 0;
  ArchivoActual = Ruta("medias.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("medias.dat")), 1);
  EXPECT_EQ(MediasHoras, 1);
  EXPECT_EQ(Conexiones[5].Columnas, 60);
  ASSERT_NE(ObtenerCeldaDistrib(5, 0, 3), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 3)->Linea, 0);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 1, 59)->Linea, NO_USADO);
}

TEST_F(ArchivoDatosTest, ReglasDelLector) {
  NumDias = 7;
  HorasDia = 20;
  NumGrupos = NumProfesores = NumAulas = 2;
  for (TEntidad* arr : {Grupos, Profesores, Aulas}) {
    for (int i = 0; i < 2; i++) {
      arr[i].Numero = i;
      PonerCadena(arr[i].ABREV, "E" + std::to_string(i));
    }
  }
  Grupos[0].Cuadro[3] = 'q';   // not a mark: read back as '.'
  Aulas[0].Cuadro[3] = '3';    // a room's capacity: kept
  Aulas[1].Cuadro[10] = 'z';   // no session fits here
  UltimaSesion = 8;
  auto sesion = [](int i, int pos, int aula) {
    TSesion& s = Sesiones[i];
    s.Linea = 0;
    s.Grupo = 0;
    s.Prof = 0;
    s.Aula = aula;
    s.Siguiente = i;
    s.Unidad = 2;
    s.Posicion = pos;
  };
  sesion(0, 280, 0);  // past the week: unplaced
  sesion(1, 10, 1);   // its room takes nothing there: unplaced
  sesion(2, 20, 0);
  sesion(3, 279, 0);  // its second slot would fall past the week: unplaced
  Sesiones[3].Grupo = 1;
  sesion(4, 39, NO_USADO);  // its second slot would fall on the next day: unplaced
  Sesiones[4].Grupo = 1;
  sesion(5, 21, NO_USADO);  // group 0 is taken there by unit 2: unplaced
  Sesiones[5].Prof = 1;
  sesion(6, 60, NO_USADO);  // without a planned teacher it stands with the one chosen
  Sesiones[6].Prof = NO_USADO;
  Sesiones[6].ProfElegido = 1;
  sesion(7, 100, 0);  // a ring of two units of one line, side by side
  sesion(8, 102, 0);
  Sesiones[7].Siguiente = 8;
  Sesiones[8].Siguiente = 7;
  for (int k = 0; k < 3; k++) {  // three free texts; the first is deleted
    TextosLibres[k].Casilla = static_cast<int16_t>(k + 1);
    PonerCadena(TextosLibres[k].Textos[0], "t" + std::to_string(k));
  }
  TextosLibres[0].Casilla = -1;
  ArchivoActual = Ruta("reglas.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("reglas.dat")), 1);
  EXPECT_EQ(Grupos[0].Cuadro[3], '.');
  EXPECT_EQ(Aulas[0].Cuadro[3], '3');
  EXPECT_EQ(OcupacionGrupo(0)[10], -1);
  EXPECT_EQ(Sesiones[2].Posicion, 20);
  EXPECT_EQ(OcupacionAula(0)[21], 2);
  EXPECT_EQ(OcupacionGrupo(0)[21], 2);
  for (int s : {0, 1, 3, 4, 5}) EXPECT_EQ(Sesiones[s].Posicion, -1) << s;
  EXPECT_EQ(OcupacionGrupo(1)[279], -1);
  EXPECT_EQ(OcupacionGrupo(1)[39], -1);
  EXPECT_EQ(OcupacionProfesor(1)[21], -1);
  EXPECT_EQ(OcupacionProfesor(1)[61], 6);
  EXPECT_EQ(OcupacionAula(0)[103], 8);
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_EQ(NumTextos, 3);
  EXPECT_EQ(TextosLibres[0].Casilla, -1);
  EXPECT_STREQ(TextosLibres[1].Textos[0], "t1");
  EXPECT_STREQ(TextosLibres[2].Textos[0], "t2");
}

// The use counters of the Pr/Gr/As lines are counted again from the placed sessions at every
// open: what the file held is not added to, so nothing grows at every open and save.
TEST_F(ArchivoDatosTest, AbrirYGuardarDejaLosMismosBytes) {
  NumNomAsig = NumGrupos = NumProfesores = NumLineasAsig = NumLineasAsigProf = 1;
  ProfIndet = 1;
  NomAsigs[0].Numero = Grupos[0].Numero = Profesores[0].Numero = 0;
  PonerCadena(NomAsigs[0].ABREV, "MAT");
  PonerCadena(Grupos[0].ABREV, "1A");
  PonerCadena(Grupos[0].NIVEL, "ESO");
  PonerCadena(Grupos[0].CURSO, "1");
  PonerCadena(Profesores[0].ABREV, "ANA");
  TLineaAsig& l = LineasAsig[0];
  l.Numero = l.IdxAsig = l.IdxGrupo = 0;
  l.IdxProf = INDETERMINADO;
  PonerCadena(l.ASIG, "MAT");
  PonerCadena(l.GRUP, "1A");
  PonerCadena(l.PROF, "*");
  TLineaAsigProf& lp = LineasAsigProf[0];
  lp.Numero = lp.IdxAsig = 0;
  PonerCadena(lp.ASIG, "MAT");
  PonerCadena(lp.NIVEL, "ESO");
  PonerCadena(lp.CURSO, "1");
  lp.IdxProf[0] = 0;
  PonerCadena(lp.PR[0], "ANA");
  lp.NGR[0] = 3;
  lp.CuentaGrupos[0] = 1;  // the group of line 0, placed with its chosen teacher
  UltimaSesion = 1;
  for (int i = 0; i < 2; i++) {
    TSesion& u = Sesiones[i];
    u.Linea = u.Asig = u.Grupo = 0;
    u.Prof = INDETERMINADO;
    u.ProfElegido = 0;
    u.LineaProfAsig = 0;
    u.Siguiente = i;
    u.Unidad = 2;
    u.Posicion = 2 * i;
  }
  ArchivoActual = Ruta("centro.dat");
  PartirArchivoActual();
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  const std::vector<uint8_t> original = LeerTodo(ArchivoActual);
  for (int vez = 1; vez <= 3; vez++) {
    SCOPED_TRACE(vez);
    ReiniciarModeloPrueba();
    ASSERT_EQ(LeerArchivoDatos(Ruta("centro.dat")), 1);
    EXPECT_EQ(LineasAsigProf[0].CuentaGrupos[0], 1);
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_TRUE(LeerTodo(Ruta("centro.dat")) == original);
  }
}

// What a file cannot have comes back in range, so no later index leaves an array.
TEST_F(ArchivoDatosTest, ReferenciasYAnillosImposiblesSeCorrigen) {
  UltimaSesion = 3;
  Sesiones[0].Siguiente = 1;  // 0 -> 1 -> 2 -> 2: 0 and 1 never come back
  Sesiones[1].Siguiente = 2;
  Sesiones[2].Siguiente = 2;
  Sesiones[3].Siguiente = 3;
  Sesiones[3].Grupo = 5000;
  Sesiones[3].Prof = -4;
  Sesiones[3].Aula = INDETERMINADO;
  NumLineasAsig = 1;
  LineasAsig[0].Numero = 0;
  PonerCadena(LineasAsig[0].ASIG, "X");
  LineasAsig[0].NCON = 1500;
  std::vector<uint8_t> b = RecontarTextosYVolcarModelo();
  // A text without its terminator: the line's ASIG field filled to its last byte.
  size_t fin;
  Cabecera(b, fin);
  std::memset(b.data() + fin + 4, 'Z', 11);
  ImagenDatos img;
  ASSERT_EQ(AnalizarArchivoDatos(b.data(), b.size(), img), ResultadoLectura::Correcto);
  EXPECT_EQ(img.sesiones[0].Siguiente, 0);
  EXPECT_EQ(img.sesiones[1].Siguiente, 1);
  EXPECT_EQ(img.sesiones[2].Siguiente, 2);
  EXPECT_EQ(img.sesiones[3].Grupo, NO_USADO);
  EXPECT_EQ(img.sesiones[3].Prof, NO_USADO);
  EXPECT_EQ(img.sesiones[3].Aula, INDETERMINADO);
  EXPECT_EQ(img.lineas[0].NCON, NO_USADO);
  EXPECT_STREQ(img.lineas[0].ASIG, "ZZZZZZZZZZ");
}

TEST_F(ArchivoDatosTest, GuardarNuncaPierdeElArchivoAnterior) {
  AbrirCentinela();
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  const std::vector<uint8_t> antes = LeerTodo(ArchivoActual);
  EXPECT_EQ(ModificacionDatos, 0);

  PonerCadena(NomAsigs[0].ABREV, "CAMBIO");
  ModificacionDatos = 1;
  SolucionModificada = 1;
  SimularFalloEscritura(true);  // the disk fills up halfway
  EXPECT_EQ(EscribirArchivoDatos(), 0);
  EXPECT_EQ(LeerTodo(ArchivoActual), antes);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Imposible abrir archivo.");
  EXPECT_EQ(PeticionesHechas()[0].icono, IconoDialogo::Error);
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(SolucionModificada, 1);
  // No temporary file is left behind.
  for (auto& e : std::filesystem::directory_iterator(carpeta.ruta()))
    EXPECT_TRUE(e.path().filename() == "abierto.dat" || e.path().filename() == "abierto.CFG") << e.path();

  // A folder that does not exist: refused, reported.
  LimpiarDialogos();
  EXPECT_EQ(EscribirArchivoDatos(Ruta("no/hay/carpeta.dat")), 0);
  EXPECT_EQ(PeticionesHechas().size(), 1u);
}

// A save killed halfway leaves its temporary file behind; the next save in that folder removes
// it, but only a file it can tell is such a one: never the file of a write still going on or
// one just made, a file another program holds with a lock of either kind, one name of a file
// with two, nor a user's file that merely looks alike.
TEST_F(ArchivoDatosTest, GuardarQuitaLosTemporalesDeUnGuardadoInterrumpido) {
  namespace fs = std::filesystem;
  AbrirCentinela();
  const auto hace = fs::file_time_type::clock::now() - std::chrono::hours(2);
  enum Otro { Nada, Flock, Posix, Enlace };
  struct Caso {
    const char* nombre;
    bool viejo;
    Otro otro;
    bool queda;
  } casos[] = {{".vantorel-Ab12Cd.temporal", true, Nada, false},  {".vantorel-EfGh34.temporal", false, Nada, true},
               {".vantorel-enUso1.temporal", true, Flock, true},  {".vantorel-posix1.temporal", true, Posix, true},
               {".vantorel-enlace.temporal", true, Enlace, true}, {".vantorel-backup", true, Nada, true},
               {".vantorel-Ab12Cd", true, Nada, true},            {".vantorel-notas.txt", true, Nada, true},
               {"vantorel-Ab12Cd.temporal", true, Nada, true},    {".vantorel-Ab12Cd.temporal.txt", true, Nada, true}};
  int flockeado = -1;
  int preparado[2];
  ASSERT_EQ(::pipe(preparado), 0);
  pid_t otroPrograma = -1;
  for (const Caso& c : casos) {
    EscribirArchivoPrueba(Ruta(c.nombre), std::string(1000, 'x'));
    if (c.otro == Enlace) fs::create_hard_link(Ruta(c.nombre), Ruta("enlace.txt"));
    if (c.viejo) fs::last_write_time(Ruta(c.nombre), hace);
    if (c.otro == Flock) {  // a write of another program
      flockeado = ::open(Ruta(c.nombre).c_str(), O_RDONLY);
      ASSERT_EQ(::flock(flockeado, LOCK_EX), 0);
    }
    if (c.otro == Posix) {  // another program's lock on its records
      const std::string ruta = Ruta(c.nombre);
      otroPrograma = ::fork();
      ASSERT_GE(otroPrograma, 0);
      if (otroPrograma == 0) {
        const int fd = ::open(ruta.c_str(), O_RDWR);
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        if (fd < 0 || ::fcntl(fd, F_SETLK, &l) != 0 || ::write(preparado[1], "y", 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
      }
      char listo = 0;
      ASSERT_EQ(::read(preparado[0], &listo, 1), 1);
    }
  }
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  ::close(flockeado);
  ::kill(otroPrograma, SIGKILL);
  ::waitpid(otroPrograma, nullptr, 0);
  ::close(preparado[0]);
  ::close(preparado[1]);
  for (const Caso& c : casos) EXPECT_EQ(fs::exists(Ruta(c.nombre)), c.queda) << c.nombre;
}

// Names as long as the file system allows, and links: saving writes the file the name leads to.
TEST_F(ArchivoDatosTest, GuardarConNombreLargoOPorUnEnlace) {
  AbrirCentinela();
  ArchivoActual = Ruta(std::string(246, 'n') + ".dat");  // 250 bytes: the most a name may have but 5
  PartirArchivoActual();
  ASSERT_EQ(EscribirArchivoDatos(), 1) << (PeticionesHechas().empty() ? "" : PeticionesHechas()[0].texto);
  EXPECT_EQ(LeerTodo(ArchivoActual), RecontarTextosYVolcarModelo());

  namespace fs = std::filesystem;
  fs::create_directories(carpeta.ruta() / "real");
  ArchivoActual = Ruta("real/centro.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  const std::vector<uint8_t> viejo = LeerTodo(ArchivoActual);
  fs::create_symlink("real/centro.dat", carpeta.ruta() / "enlace.dat");  // relative to the link's folder
  fs::create_symlink(carpeta.ruta() / "enlace.dat", carpeta.ruta() / "otro.dat");  // a link to a link
  for (const char* nombre : {"enlace.dat", "otro.dat"}) {
    SCOPED_TRACE(nombre);
    PonerCadena(NomAsigs[0].ABREV, nombre);
    ArchivoActual = Ruta(nombre);
    PartirArchivoActual();
    ASSERT_EQ(EscribirArchivoDatos(), 1);
    EXPECT_TRUE(fs::is_symlink(carpeta.ruta() / nombre));
    EXPECT_EQ(LeerTodo(Ruta("real/centro.dat")), RecontarTextosYVolcarModelo());
    EXPECT_NE(LeerTodo(Ruta("real/centro.dat")), viejo);
  }
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(ArchivoDatosTest, UnaCopiaNoDaPorGuardadoElConjunto) {
  AbrirCentinela();
  SolucionModificada = 1;
  ASSERT_EQ(EscribirArchivoDatos(Ruta("RESPALDO.DAT")), 1);
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_EQ(ArchivoActual, Ruta("abierto.dat"));
  EXPECT_TRUE(HistoriaArchivos[4].empty());
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(HistoriaArchivos[4], Ruta("abierto.dat"));
}

TEST_F(ArchivoDatosTest, GuardarComoAnonimoPregunta) {
  AbrirCentinela();
  EncolarBoton(BotonNo);
  EXPECT_EQ(EscribirArchivoDatos(Ruta("Anonimo.DAT")), 0);
  EXPECT_FALSE(std::filesystem::exists(Ruta("Anonimo.DAT")));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAdvertencia);
  EncolarBoton(BotonSi);
  EXPECT_EQ(EscribirArchivoDatos(Ruta("Anonimo.DAT")), 1);
}

TEST_F(ArchivoDatosTest, LaPreguntaDeGuardarCambiosTambienPorLaSolucion) {
  AbrirCentinela();
  ModificacionDatos = 0;
  EXPECT_TRUE(PreguntarGuardarCambios());
  EXPECT_TRUE(PeticionesHechas().empty());

  SolucionModificada = 1;
  EncolarBoton(BotonCancelar);
  EXPECT_FALSE(PreguntarGuardarCambios());
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Archivo actual (abierto) ha sido modificado. \xBFSalvar?");
  EncolarBoton(BotonNo);
  EXPECT_TRUE(PreguntarGuardarCambios());
  EXPECT_FALSE(std::filesystem::exists(ArchivoActual));
  EncolarBoton(BotonSi);
  EXPECT_TRUE(PreguntarGuardarCambios());
  EXPECT_TRUE(std::filesystem::exists(ArchivoActual));
  EXPECT_EQ(SolucionModificada, 0);

  // A save that fails stops whatever was about to replace the data set.
  PonerCadena(NomAsigs[0].NOMBRE, "Cambiado");
  SolucionModificada = 1;
  SimularFalloEscritura(true);
  EncolarBoton(BotonSi);
  EXPECT_FALSE(PreguntarGuardarCambios());
}

// A flag raised with nothing changed since the file was saved or read asks nothing; a change
// does, and so does a change put back after another file was written.
TEST_F(ArchivoDatosTest, SoloSePreguntaPorLoQueDifiereDelArchivo) {
  AbrirCentinela();
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  LimpiarDialogos();
  ModificacionDatos = SolucionModificada = 1;
  EXPECT_TRUE(PreguntarGuardarCambios());
  EXPECT_TRUE(PeticionesHechas().empty());
  EXPECT_EQ(ModificacionDatos + SolucionModificada, 0);

  PonerCadena(NomAsigs[0].NOMBRE, "Cambiado");
  ModificacionDatos = 1;
  EncolarBoton(BotonCancelar);
  EXPECT_FALSE(PreguntarGuardarCambios());
  EXPECT_EQ(PeticionesHechas().size(), 1u);

  ASSERT_EQ(LeerArchivoDatos(), 1);
  EXPECT_TRUE(DatosComoGuardados());
  ArchivoActual = Ruta("otro.dat");
  PartirArchivoActual();
  EXPECT_FALSE(DatosComoGuardados());
}

TEST_F(ArchivoDatosTest, SalvarComoCambiaDeArchivoSoloSiSeEscribio) {
  AbrirCentinela();
  std::ofstream(Ruta("abierto.VOM")) << "comentarios";
  RespuestaDialogo r;
  r.boton = BotonOk;
  r.valor = Ruta("nuevo.txt");
  EncolarRespuesta(r);
  ASSERT_EQ(SalvarDatosComo(), 1);
  EXPECT_EQ(ArchivoActual, Ruta("nuevo.DAT"));
  EXPECT_TRUE(std::filesystem::exists(Ruta("nuevo.DAT")));
  EXPECT_TRUE(std::filesystem::exists(Ruta("nuevo.VOM")));
  EXPECT_FALSE(std::filesystem::exists(Ruta("abierto.VOM")));
  EXPECT_EQ(CarpetaDatos, carpeta.str());

  // Refused at the anonymous prompt: the current file stays the one written before.
  r.valor = Ruta("anonimo.dat");
  EncolarRespuesta(r);
  EncolarBoton(BotonNo);
  EXPECT_EQ(SalvarDatosComo(), 0);
  EXPECT_EQ(ArchivoActual, Ruta("nuevo.DAT"));
  EXPECT_EQ(NombreArchivo, "nuevo");
}

// Opening and saving again changes nothing: the groups given to open teachers are counted
// afresh at each opening, not added to the counts stored.
TEST_F(ArchivoDatosTest, AbrirYGuardarOtraVezDaLosMismosBytes) {
  ASSERT_EQ(LeerArchivoDatos(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT"), 1);
  ArchivoActual = Ruta("uno.dat");
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(Ruta("uno.dat")), 1);
  const std::vector<uint8_t> segunda = RecontarTextosYVolcarModelo();
  std::vector<uint8_t> primera;
  ASSERT_TRUE(LeerBytesArchivo(Ruta("uno.dat"), primera));
  EXPECT_TRUE(segunda == primera);
  int contados = 0;
  for (int i = 0; i < NumLineasAsigProf; i++)
    for (uint8_t c : LineasAsigProf[i].CuentaGrupos) contados += c;
  EXPECT_GT(contados, 0);
}
