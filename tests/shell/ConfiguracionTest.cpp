/*
 * Tests the two settings files. One is VANTOREL.CFG in DirPrograma and the other is the data-set
 * file named after the current data file; both are reached through SalvarConfiguracion,
 * LeerConfiguracion, ImagenConfiguracion and LeerImagenConfiguracion. The fixture points
 * DirPrograma and ArchivoActual at a temporary folder and restores the defaults around each test.
 * CambiarTodo moves every kind of field off its default, so that a round trip proves each one was
 * stored. The tests pin byte offsets in the image and check defaults on missing, damaged, short or
 * out-of-range input. They also cover names that would leave the program folder, panel sizes
 * fitted to the window, and the ini file that keeps the dialogs' folder.
 */
#include "shell/Configuracion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/ModeloPrueba.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/EscrituraSegura.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "support/TestSupport.h"

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Writes exactly these bytes, replacing any earlier file.
void Escribir(const std::string& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

// Copies the text and its terminating zero into the image at offset; the caller must leave room
// for both.
void PonerTexto(std::string& imagen, size_t offset, const std::string& texto) {
  std::memcpy(imagen.data() + offset, texto.c_str(), texto.size() + 1);
}

// Stores the raw 8 bytes of a double at offset.
void PonerReal(std::string& imagen, size_t offset, double v) { std::memcpy(imagen.data() + offset, &v, 8); }

// A program folder and a data set in it; every global the settings touch goes back to
// its defaults afterwards.
class ConfiguracionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model is reset so that stored selected-cell indices have arrays to be checked against.
    ReiniciarModeloPrueba();  // the selected cell's indices are bounded by the model's arrays
    // Saved for TearDown, since DirPrograma is a global shared by every test.
    dirAnterior_ = DirPrograma;
    DirPrograma = dir_.str();
    ArchivoActual = dir_.str() + "/centro.dat";
    // Derives the data-set name ("centro") from ArchivoActual; the data-set file is found through
    // it.
    PartirArchivoActual();
    ConfiguracionPorDefecto();
    PlantillaActual.clear();
  }
  void TearDown() override {
    DirPrograma = dirAnterior_;
    // Clears the current data file and splits again, so no later test sees this data set.
    ArchivoActual.clear();
    PartirArchivoActual();
    ConfiguracionPorDefecto();
    PlantillaActual.clear();
  }
  // Where the program settings are written.
  std::string Programa() const { return dir_.str() + "/VANTOREL.CFG"; }
  // Where the data-set settings are written, beside centro.dat.
  std::string Datos() const { return dir_.str() + "/centro.CFG"; }

  // Every kind of field away from its default.
  void CambiarTodo() {
    NombreRespaldo = "COPIA";
    MinutosRespaldo = 2.5;
    NumDias = 6;
    HorasDia = 9;
    Corte3 = 4;
    MinHorasProfDia = 1;
    CarpetaDatos = "/horarios/centro";
    PonerCadena(PalabraGrupo, "CURS");
    Idioma = "catala";
    PlantillaActual = "general";
    PonerCadena(NombresDias[6], "DIUMENGE");
    // Sets both the start text and its length; a round trip must give LargoInicio 4.
    PonerInicioHora(TablaHoras[3], "9:05");
    PonerCadena(TextosDiaHora[4][39], "ultima");
    // Name, size, style and a non-black colour, so each part of a font record is checked.
    FuenteRejilla = DatosFuente{"Courier New", 11, 2, 0x00FF00};
    ReorganizacionAutomatica = 0;
    AnchoPanelInfo = 300;
    // After a read this value comes back as AlturaSolGuardada.
    AltoPanelSol = 200;
    PesoAlter = 7;
    Sincro = 0;
    ConfCeldaAulas.NumLineas = 4;
    FuentesCelda(ConfCeldaProf).Elemento[2] = DatosFuente{"Verdana", 12, 1, 0};
    // Two history slots, so the read-time ordering of the list has something to work on.
    HistoriaArchivos[3] = "/a/b.dat";
    HistoriaArchivos[4] = "/c/d.dat";
  }

  CarpetaTemporal dir_;
  std::string dirAnterior_;
};

}  // namespace

TEST_F(ConfiguracionTest, WithoutAFileTheProgramStartsFromItsDefaults) {
  CambiarTodo();
  // With no file the read fails and every value from CambiarTodo goes back to its default.
  EXPECT_FALSE(LeerConfiguracion(CONFIG_PROGRAMA));
  EXPECT_EQ(NombreRespaldo, "RESPALDO");
  EXPECT_EQ(MinutosRespaldo, 10.0);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(MaxHorasProfDia, 5);
  EXPECT_EQ(Idioma, "Castellano");
  EXPECT_STREQ(PalabraGrupo, "GRUPO");
  EXPECT_STREQ(TablaHoras[3].Inicio, "02:30");
  EXPECT_EQ(ConfCeldaAulas.NumLineas, 2);
  EXPECT_EQ(PesoHuecos, 50);
  EXPECT_EQ(PosSplitCursosPl, 540);
  EXPECT_EQ(Sincro, 1);
  EXPECT_EQ(HistoriaArchivos[5], "");
  // The default data folder ends with a separator.
  EXPECT_EQ(CarpetaDatos.back(), '/');
}

TEST_F(ConfiguracionTest, ProgramFileWrittenAndReadBackGivesTheSameBytes) {
  CambiarTodo();
  ASSERT_TRUE(SalvarConfiguracion(CONFIG_PROGRAMA));
  std::string primero = Leer(Programa());
  ASSERT_EQ(primero.size(), static_cast<size_t>(TAM_CONFIG_PROGRAMA));
  // The file opens with a 14-byte marker, its terminating zero included.
  EXPECT_EQ(primero.substr(0, 14), std::string("VANTOR-VQ.00E") + '\0');
  EXPECT_EQ(primero.substr(13460, 6), std::string("COPIA") + '\0');
  EXPECT_EQ(primero.substr(13744, 17), std::string("/horarios/centro") + '\0');  // first character included
  EXPECT_EQ(primero.substr(13909, 7), std::string("catala") + '\0');
  // History slots lie 260 bytes apart from offset 21986, so slot 4 starts at 21986 + 1040.
  EXPECT_EQ(primero.substr(21986 + 4 * 260, 8), "/c/d.dat");
  EXPECT_EQ(static_cast<uint8_t>(primero[13724 + 2]), 9);  // HorasDia, 16 bits

  // Defaults first, so every value checked next can only have come from the file.
  ConfiguracionPorDefecto();
  ASSERT_TRUE(LeerConfiguracion(CONFIG_PROGRAMA));
  EXPECT_EQ(NombreRespaldo, "COPIA");
  EXPECT_EQ(MinutosRespaldo, 2.5);
  EXPECT_EQ(CarpetaDatos, "/horarios/centro");
  EXPECT_EQ(Idioma, "catala");
  EXPECT_EQ(PlantillaActual, "general");
  EXPECT_STREQ(NombresDias[6], "DIUMENGE");
  EXPECT_STREQ(TablaHoras[3].Inicio, "9:05");
  EXPECT_EQ(TablaHoras[3].LargoInicio, 4);
  EXPECT_EQ(FuenteRejilla.nombre, "Courier New");
  EXPECT_EQ(FuenteRejilla.color, 0x00FF00u);
  EXPECT_EQ(ReorganizacionAutomatica, 0);
  EXPECT_EQ(AlturaSolGuardada, 200);
  EXPECT_EQ(PesoAlter, 7);
  EXPECT_EQ(Sincro, 0);
  EXPECT_EQ(ConfCeldaAulas.NumLineas, 4);
  EXPECT_EQ(FuentesCelda(ConfCeldaProf).Elemento[2]->nombre, "Verdana");
  EXPECT_EQ(HistoriaArchivos[3], "/a/b.dat");
  // The image built from the loaded state equals the file byte for byte.
  EXPECT_EQ(ImagenConfiguracion(CONFIG_PROGRAMA), primero);

  // The list is put in order as it is read: a repeat goes, the rest close up.
  HistoriaArchivos = {"", "/x.dat", "/y.dat", "/x.dat", "/z.dat", ""};
  // Empty slots and the second "/x.dat" are dropped when the list is read, and RutasHistoria then
  // gives z, y, x.
  SalvarConfiguracion(CONFIG_PROGRAMA);
  ASSERT_TRUE(LeerConfiguracion(CONFIG_PROGRAMA));
  EXPECT_EQ(RutasHistoria(), (std::vector<std::string>{"/z.dat", "/y.dat", "/x.dat"}));
}

TEST_F(ConfiguracionTest, AFailedWriteKeepsTheSettingsTheFileHeld) {
  // The same sequence runs for both files: a good save of NumDias 5, then a failed save of 6.
  for (int modo : {CONFIG_PROGRAMA, CONFIG_DATOS}) {
    SCOPED_TRACE(modo);
    const std::string ruta = modo == CONFIG_PROGRAMA ? Programa() : Datos();
    NumDias = 5;
    ASSERT_TRUE(SalvarConfiguracion(modo));
    const std::string antes = Leer(ruta);
    NumDias = 6;
    // The next save is made to fail; the file on disk must still hold the bytes from before.
    SimularFalloEscritura(true);
    EXPECT_FALSE(SalvarConfiguracion(modo));
    EXPECT_EQ(Leer(ruta), antes);
    // A marker value: the read must replace it with the 5 that the file still holds.
    NumDias = 7;
    ASSERT_TRUE(LeerConfiguracion(modo));
    EXPECT_EQ(NumDias, 5);
  }
  // No temporary file is left behind.
  for (auto& e : std::filesystem::directory_iterator(dir_.str()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// The data-set file has its own fixed size and leaves alone what belongs to the program.
TEST_F(ConfiguracionTest, DataSetFileKeepsNoFolderLanguageOrRecentFiles) {
  CambiarTodo();
  ASSERT_TRUE(SalvarConfiguracion(CONFIG_DATOS));
  EXPECT_EQ(Leer(Datos()).size(), static_cast<size_t>(TAM_CONFIG_DATOS));
  ConfiguracionPorDefecto();
  // A marker folder: reading the data-set file must not change it.
  CarpetaDatos = "/otra";
  ASSERT_TRUE(LeerConfiguracion(CONFIG_DATOS));
  EXPECT_EQ(NombreRespaldo, "COPIA");
  EXPECT_EQ(PlantillaActual, "general");
  EXPECT_EQ(CarpetaDatos, "/otra");
  EXPECT_EQ(Idioma, "Castellano");
  EXPECT_EQ(HistoriaArchivos[3], "");
  // The data-set name comes from ArchivoActual without its extension.
  EXPECT_EQ(NombreArchivo, "centro");

  // Found without regard to case, beside a data set named in other capitals.
  ArchivoActual = dir_.str() + "/CENTRO.DAT";
  // A marker value, so the next read proves that "centro.CFG" was found for "CENTRO.DAT".
  NombreRespaldo = "X";
  ASSERT_TRUE(LeerConfiguracion(CONFIG_DATOS));
  EXPECT_EQ(NombreRespaldo, "COPIA");
}

TEST_F(ConfiguracionTest, AFileThatFailsTheMarkerIsDeletedAndLeavesNoTrace) {
  CambiarTodo();
  std::string buena = ImagenConfiguracion(CONFIG_PROGRAMA);
  // Two images that differ from a good one only in the marker: one changed byte, and the marker in
  // lower case.
  std::string otraVersion = buena, minusculas = buena;
  otraVersion[8] = 'P';
  minusculas.replace(0, 9, "vantor-vq");
  for (const std::string& mala : {otraVersion, minusculas, std::string("basura"), std::string()}) {
    Escribir(Programa(), mala);
    // Set again before every read, so that a reset to defaults can be seen.
    CambiarTodo();
    EXPECT_FALSE(LeerConfiguracion(CONFIG_PROGRAMA));
    // A file that fails the marker check is deleted as well as rejected.
    EXPECT_FALSE(std::filesystem::exists(Programa()));
    EXPECT_EQ(NombreRespaldo, "RESPALDO");  // the defaults
    EXPECT_EQ(ConfCeldaAulas.NumLineas, 2);

    Escribir(Datos(), mala);
    CambiarTodo();
    EXPECT_FALSE(LeerConfiguracion(CONFIG_DATOS));
    EXPECT_FALSE(std::filesystem::exists(Datos()));
    EXPECT_EQ(NombreRespaldo, "COPIA");  // a data set's keeps the current settings
  }
}

TEST_F(ConfiguracionTest, AShortFileLeavesWhatItLacks) {
  CambiarTodo();
  std::string imagen = ImagenConfiguracion(CONFIG_PROGRAMA);
  struct Caso {
    size_t largo;
    bool aulas, respaldo, palabras, sincro;
  } casos[] = {{20 + 5 * 2240 + 100, false, false, false, false},  // inside the last layout
               {13830, true, true, false, false},                  // inside the words
               {21985, true, true, true, false},                   // one byte short of Sincro
               {21986, true, true, true, true}};                   // no recent files
  for (auto& c : casos) {
    SCOPED_TRACE(c.largo);
    Escribir(Programa(), imagen.substr(0, c.largo));
    ASSERT_TRUE(LeerConfiguracion(CONFIG_PROGRAMA));
    // The rooms layout counts only when it is whole; a cut through its middle leaves the default 2
    // lines.
    EXPECT_EQ(ConfCeldaAulas.NumLineas, c.aulas ? 4 : 2);
    EXPECT_EQ(ConfCeldaGrupo.AltoCabecera, 80);
    EXPECT_EQ(NombreRespaldo, c.respaldo ? "COPIA" : "RESPALDO");
    EXPECT_STREQ(PalabraGrupo, c.palabras ? "CURS" : "GRUPO");
    EXPECT_EQ(Sincro, c.sincro ? 0 : 1);
    // Every length stops at or before the history, which starts at 21986, so no slot is read.
    EXPECT_EQ(HistoriaArchivos[3], "");
  }
}

TEST_F(ConfiguracionTest, StoredValuesAreBroughtIntoRange) {
  std::string imagen = ImagenConfiguracion(CONFIG_PROGRAMA);
  struct Caso {
    double guardado, leido;
  } casos[] = {{0.5, 1.0}, {-3, 1.0}, {std::nan(""), 1.0}, {250000.0, 100000.0}, {37.5, 37.5}};
  for (auto& c : casos) {
    // MinutosRespaldo is an 8-byte double at 13716. Values below 1 and NaN give 1, 250000 is
    // capped at 100000, and 37.5 is taken as stored.
    PonerReal(imagen, 13716, c.guardado);
    ASSERT_TRUE(LeerImagenConfiguracion(imagen, CONFIG_PROGRAMA));
    EXPECT_EQ(MinutosRespaldo, c.leido) << c.guardado;
  }
  // A week no grid can hold keeps the current value; a sound one is taken.
  struct General {
    size_t offset;
    int16_t guardado;
    int32_t* global;
    int32_t leido;
  } generales[] = {{13724, 8, &NumDias, 5}, {13724, 0, &NumDias, 5}, {13724, 7, &NumDias, 7},
                   {13726, 21, &HorasDia, 6}, {13726, -1, &HorasDia, 6}, {13730, 20, &Corte2, 20},
                   {13740, 300, &MaxHorasProfDia, 5}};
  // Each case starts from the defaults, so the kept value is the default here. NumDias 8 or 0
  // gives 5, HorasDia 21 or -1 gives 6, and MaxHorasProfDia 300 gives 5, while NumDias 7 and
  // Corte2 20 are taken.
  for (auto& g : generales) {
    ConfiguracionPorDefecto();
    std::string i = imagen;
    // These fields are stored in 16 bits, so only two bytes are written.
    std::memcpy(i.data() + g.offset, &g.guardado, 2);
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(*g.global, g.leido) << g.offset << " " << g.guardado;
  }
  // A grid font size no font can have takes the default font's; a sound one is taken.
  for (int32_t tamano : {0, -12, 1001, std::numeric_limits<int32_t>::max(), 14}) {
    std::string i = imagen;
    // The size of FuenteRejilla lies 56 bytes into its record, which starts at 21898.
    std::memcpy(i.data() + 21898 + 56, &tamano, 4);
    // A marker value, so each case shows whether the read replaced it.
    FuenteRejilla.tamano = 99;
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(FuenteRejilla.tamano, tamano == 14 ? 14 : DatosFuente{}.tamano) << tamano;
  }
  NombreRespaldo = "OTRO";
  // An empty backup name gives the default "RESPALDO".
  PonerTexto(imagen, 13460, "");
  ASSERT_TRUE(LeerImagenConfiguracion(imagen, CONFIG_PROGRAMA));
  EXPECT_EQ(NombreRespaldo, "RESPALDO");
}

// A shared file must not hand the windows a row height that overflows, a copy that runs for
// minutes or a weight of 65535: every number takes its default when it is out of range.
TEST_F(ConfiguracionTest, CellLayoutsPanelsAndWeightsOutOfRangeTakeTheirDefaults) {
  const std::string imagen = ImagenConfiguracion(CONFIG_PROGRAMA);
  // Layouts start at byte 20; the rooms layout is the sixth, five full records later.
  constexpr size_t kGrupo = 20, kAulas = 20 + 5 * TAM_CELDA_GUARDADA;
  const int32_t maximo = std::numeric_limits<int32_t>::max(), minimo = std::numeric_limits<int32_t>::min();
  struct Caso32 {
    size_t offset;
    int32_t guardado;
    const int32_t* campo;
    int32_t leido;
  } casos32[] = {{kGrupo + 0, maximo, &ConfCeldaGrupo.NumLineas, 2},
                 {kGrupo + 0, 100000, &ConfCeldaGrupo.NumLineas, 2},
                 {kGrupo + 0, 0, &ConfCeldaGrupo.NumLineas, 2},
                 {kGrupo + 0, 10, &ConfCeldaGrupo.NumLineas, 10},
                 {kGrupo + 4, maximo, &ConfCeldaGrupo.AltoLinea, 24},
                 {kGrupo + 4, -24, &ConfCeldaGrupo.AltoLinea, 24},
                 {kGrupo + 8, maximo, &ConfCeldaGrupo.AnchoCelda, 92},
                 {kAulas + 8, -1, &ConfCeldaAulas.AnchoCelda, 136},
                 {kAulas + 8, 0, &ConfCeldaAulas.AnchoCelda, 0},
                 {kGrupo + 12, minimo, &ConfCeldaGrupo.AltoCabecera, 80},
                 {kGrupo + 120 + 8, maximo, &ConfCeldaGrupo.RectElemento[0].Right, 0},
                 {kGrupo + 440, minimo, &ConfCeldaGrupo.HoraDesde, 1},
                 {kGrupo + 440, 21, &ConfCeldaGrupo.HoraDesde, 1},
                 {kGrupo + 444, maximo, &ConfCeldaGrupo.HoraHasta, HorasDia},
                 {kGrupo + 480, maximo, &ConfCeldaGrupo.Columnas, 1},
                 {kGrupo + 588, maximo, &ConfCeldaGrupo.SelDia, 0},
                 // The selected cell's entity and session index the model's arrays.
                 {kGrupo + 584, 999, &ConfCeldaGrupo.SelEntidad, 999},
                 {kGrupo + 584, 1000, &ConfCeldaGrupo.SelEntidad, 0},
                 {kGrupo + 584, -1, &ConfCeldaGrupo.SelEntidad, 0},
                 {kAulas + 584, 5000000, &ConfCeldaAulas.SelEntidad, 0},
                 {kAulas + 584, 100000000, &ConfCeldaAulas.SelEntidad, 0},
                 {kGrupo + 596, 19999, &ConfCeldaGrupo.SelSesion, 19999},
                 {kGrupo + 596, 20000, &ConfCeldaGrupo.SelSesion, -11},
                 {kGrupo + 596, -1, &ConfCeldaGrupo.SelSesion, -1},
                 {kGrupo + 596, minimo, &ConfCeldaGrupo.SelSesion, -11}};
  // Each case patches one field of a default image. An out-of-range value gives the field's
  // default: NumLineas 0 or 100000 gives 2, and SelSesion 20000 gives -11. AnchoCelda 0,
  // SelEntidad 999, SelSesion 19999 and SelSesion -1 are taken as stored.
  for (const Caso32& c : casos32) {
    ConfiguracionPorDefecto();
    std::string i = imagen;
    std::memcpy(i.data() + c.offset, &c.guardado, 4);
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(*c.campo, c.leido) << c.offset << " " << c.guardado;
  }
  // A first hour after the last one gives the whole day back.
  {
    std::string i = imagen;
    const int32_t desde = 5, hasta = 3;
    // HoraDesde and HoraHasta are neighbouring int32 fields at 440 and 444 in the layout.
    std::memcpy(i.data() + kGrupo + 440, &desde, 4);
    std::memcpy(i.data() + kGrupo + 444, &hasta, 4);
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(ConfCeldaGrupo.HoraDesde, 1);
    EXPECT_EQ(ConfCeldaGrupo.HoraHasta, HorasDia);
  }
  // Paper, margins and options.
  {
    std::string i = imagen;
    const float nan = std::nanf(""), enorme = 1e30f;
    // A NaN paper width gives 210, and a margin of 1e30 gives 10.
    std::memcpy(i.data() + kGrupo + 472, &nan, 4);
    std::memcpy(i.data() + kGrupo + 484, &enorme, 4);
    i[kGrupo + 450] = 7;  // EnColor
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(ConfCeldaGrupo.AnchoPapel, 210.0f);
    EXPECT_EQ(ConfCeldaGrupo.Margenes[0], 10.0f);
    // A stored 7 reads back as 1.
    EXPECT_EQ(ConfCeldaGrupo.EnColor, 1);
  }
  // The panels and the weights, 16 bits each: -1 is no weight of 65535. A panel's size is
  // taken as stored; the window then puts one that does not fit it back inside.
  struct Caso16 {
    size_t offset;
    int16_t guardado;
    const int32_t* global;
    int32_t leido;
  } casos16[] = {{21964, 32767, &AnchoPanelInfo, 32767}, {21964, -32768, &AnchoPanelInfo, -32768},
                 {21964, 300, &AnchoPanelInfo, 300},   {21966, -1, &AltoPanelSol, -1},
                 {21970, 32767, &PosSplitNomAsgPl, 450}, {21974, -1, &PesoHuecos, 50},
                 {21976, 101, &PesoProhib, 20},        {21978, 100, &PesoPrefer, 100},
                 {21980, -32768, &PesoPonder, 5},      {21982, 0, &PesoAlter, 0}};
  // The panel sizes are taken as stored even at the int16 limits. The split position and the
  // weights are checked: 32767 gives 450, PesoHuecos -1 gives 50, PesoProhib 101 gives 20, and
  // PesoPonder -32768 gives 5. PesoPrefer 100 and PesoAlter 0 are taken.
  for (const Caso16& c : casos16) {
    ConfiguracionPorDefecto();
    std::string i = imagen;
    std::memcpy(i.data() + c.offset, &c.guardado, 2);
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(*c.global, c.leido) << c.offset << " " << c.guardado;
  }
}

TEST_F(ConfiguracionTest, NamesThatWouldLeadOutOfTheProgramFolderAreRefused) {
  std::string imagen = ImagenConfiguracion(CONFIG_PROGRAMA);
  // Parent references, separators of either kind, absolute paths, a drive colon and a ".." inside
  // a name.
  for (const char* malo : {"..", "../RESPALDO", "copias/RESPALDO", "..\\x", "/etc/passwd", "C:RESPALDO", "a..b"}) {
    SCOPED_TRACE(malo);
    ConfiguracionPorDefecto();
    std::string i = imagen;
    // The same bad text goes into the backup name, the language at 13909 and the template at
    // 13950. Each of them must fall back on its own.
    PonerTexto(i, 13460, malo);
    PonerTexto(i, 13909, malo);
    PonerTexto(i, 13950, malo);
    ASSERT_TRUE(LeerImagenConfiguracion(i, CONFIG_PROGRAMA));
    EXPECT_EQ(NombreRespaldo, "RESPALDO");
    EXPECT_EQ(Idioma, "Castellano");
    EXPECT_EQ(PlantillaActual, "");
    EXPECT_STREQ(PalabraHorario, "HORARIO");  // the rest of the file is still read
  }
  // Spaces are allowed in a name; only the refused forms above are rejected.
  PonerTexto(imagen, 13460, "Copia de seguridad");
  ASSERT_TRUE(LeerImagenConfiguracion(imagen, CONFIG_PROGRAMA));
  EXPECT_EQ(NombreRespaldo, "Copia de seguridad");
}

// A size is kept while it lies inside the window (1 .. size - 1, the first-run 5 pixels
// included); outside it the side panel takes the window's width - 500 and the solution panel
// half the height.
TEST_F(ConfiguracionTest, PanelSizesOutsideTheWindowComeBackInside) {
  struct Caso {
    int32_t ancho, alto, esperadoAncho, esperadoAlto;
  } casos[] = {{1023, 719, 1023, 719}, {1, 1, 1, 1},          {5, 5, 5, 5},
               {300, 721, 300, 360},   {-3, 200, 524, 200},   {0, 0, 524, 360}, {1024, 720, 524, 360}};
  for (auto& c : casos) {
    AnchoPanelInfo = c.ancho;
    AltoPanelSol = c.alto;
    // With a 1024 × 720 window the fallbacks are 1024 - 500 = 524 and 720 / 2 = 360. So 0, -3 and
    // 1024 give 524 for the width, and 0, 720 and 721 give 360 for the height.
    AjustarPanelesConfiguracion(1024, 720);
    EXPECT_EQ(AnchoPanelInfo, c.esperadoAncho) << c.ancho;
    EXPECT_EQ(AltoPanelSol, c.esperadoAlto) << c.alto;
  }
  // AlturaSolGuardada follows the height as adjusted in the last case.
  EXPECT_EQ(AlturaSolGuardada, 360);
}

// A data set's settings written on a larger screen: panel sizes at least as large as this
// window give the first layout's sizes, never panels collapsed to a few pixels.
TEST_F(ConfiguracionTest, StoredPanelsLargerThanTheWindowGiveTheFirstLayout) {
  struct Caso {
    int16_t ancho, alto;
    int32_t esperadoAncho, esperadoAlto;
  } casos[] = {{20000, 20000, 866, 384}, {1366, 768, 866, 384}, {10001, 500, 866, 500}, {700, 32767, 700, 384}};
  // With a 1366 × 768 window the fallbacks are 1366 - 500 = 866 and 768 / 2 = 384. A stored size
  // equal to the window, as in 1366 × 768, is already out of range.
  for (const Caso& c : casos) {
    std::string i = ImagenConfiguracion(CONFIG_DATOS);
    std::memcpy(i.data() + 21964, &c.ancho, 2);
    std::memcpy(i.data() + 21966, &c.alto, 2);
    // Written to disk, so the data-set read path is the one under test.
    Escribir(Datos(), i);
    ASSERT_TRUE(LeerConfiguracion(CONFIG_DATOS));
    AjustarPanelesConfiguracion(1366, 768);
    EXPECT_EQ(AnchoPanelInfo, c.esperadoAncho) << c.ancho;
    EXPECT_EQ(AltoPanelSol, c.esperadoAlto) << c.alto;
    EXPECT_EQ(AlturaSolGuardada, c.esperadoAlto) << c.alto;
  }
}

TEST_F(ConfiguracionTest, IniKeepsTheFolderOfTheFileDialogs) {
  // With no ini file the folder is the program folder.
  EXPECT_EQ(LeerCarpetaIni(), DirPrograma);
  // An existing section, which saving the folder must keep.
  std::ofstream(dir_.str() + "/vantorel.ini") << "[Transformadores]\nX=1\n";
  GuardarCarpetaIni("/datos/horarios");
  EXPECT_EQ(LeerCarpetaIni(), "/datos/horarios");
  // The folder goes into a [Path] section added after a blank line.
  EXPECT_EQ(Leer(dir_.str() + "/vantorel.ini"), "[Transformadores]\nX=1\n\n[Path]\nPath=/datos/horarios\n");
}

TEST_F(ConfiguracionTest, DamagedFilesNeverCrashTheReader) {
  CambiarTodo();
  const std::string buena = ImagenConfiguracion(CONFIG_PROGRAMA);
  uint32_t semilla = 12345;
  // A fixed-seed linear congruential generator, so every run damages the image in the same way.
  auto azar = [&]() { return semilla = semilla * 1103515245u + 12345u; };
  for (int vuelta = 0; vuelta < 300; ++vuelta) {
    // The length is drawn up to 50 past the image size; substr clamps it, so some cases are whole
    // images.
    std::string i = buena.substr(0, azar() % (buena.size() + 50));
    for (int k = 0; k < 40 && i.size() > 20; ++k) i[20 + azar() % (i.size() - 20)] = static_cast<char>(azar());  // marker kept
    // Damaged images alternate between the program and data-set readers.
    LeerImagenConfiguracion(i, vuelta % 2 ? CONFIG_PROGRAMA : CONFIG_DATOS);
    // Whatever the damage, each value checked here stays inside the range the reader enforces.
    EXPECT_GE(MinutosRespaldo, 1.0);
    EXPECT_LE(MinutosRespaldo, 100000.0);
    EXPECT_TRUE(NumDias >= 1 && NumDias <= 7);
    EXPECT_TRUE(HorasDia >= 1 && HorasDia <= 20);
    EXPECT_LE(std::strlen(PalabraAula), 20u);
    EXPECT_LE(std::strlen(TablaHoras[7].Inicio), 9u);
  }
}
