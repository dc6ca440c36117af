// Export, then import, through the stand-in converter: what the converter tables carry
// (codes, names, groups' and rooms' data, lines, the week's names and times) comes back as
// it left.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "shell/ModuloPrueba.h"
#include "exchange/TablasPrueba.h"
#include "exchange/Exportar.h"
#include "exchange/ExportarVTemp.h"
#include "exchange/ImportarGestion.h"
#include "exchange/Transformadores.h"
#include "model/Busquedas.h"
#include "model/Palabras.h"
#include "platform/Proceso.h"
#include "platform/Rutas.h"

namespace fs = std::filesystem;

namespace {

const fs::path kConvertidor = fs::path(VANTOREL_SOURCE_DIR) / "tests" / "exchange" / "convertidores" /
                              "TransVantorPrueba";

// What the exchange carries of each working table.
const std::map<std::string, std::vector<std::string>> kCampos = {
    {"NomAsg.dbf", {"ABREV", "ABREV8", "NOMBRE", "ACTIV", "DENIVEL", "DECURSO"}},
    {"grup.DBF", {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO", "MAXALUM", "DESCRIP", "TUTOR"}},
    {"prof.dbf", {"ABREV", "NOMBRE", "DEPART"}},
    {"aula.DBF", {"ABREV", "NOMBRE", "EDIFICIO", "MAXALUM"}},
    {"asig.dbf", {"ASIG", "GRUP", "PROF", "AULA0", "ACTIV", "NHORAS", "SESI", "NCON"}},
};

class IdaYVuelta : public ModuloPrueba {
 protected:
  // Appends one record per row, putting the i-th value into the i-th field that kCampos lists for
  // this file, so a row shorter than the list leaves the later fields unset.
  void Filas(const std::string& archivo, const std::vector<std::vector<std::string>>& filas) {
    Tabla t;
    t.NombreBaseDatos = dir.str();
    t.NombreTabla = archivo;
    t.Abrir();
    for (const auto& fila : filas) {
      t.Anadir();
      for (size_t i = 0; i < fila.size(); ++i) t.Campo(kCampos.at(archivo)[i]).PonerTexto(fila[i]);
      t.Grabar();
    }
    t.Cerrar();
  }

  // Reads every record of the table, found by name regardless of case, and keeps only the fields
  // kCampos lists. Other fields such as numbers, colours or grids are therefore left out of the
  // comparison.
  std::vector<FilaLeida> Exportado(const std::string& archivo) const {
    std::vector<FilaLeida> r;
    for (FilaLeida f : LeerFilas(RutaSinCaso(dir.str(), archivo))) {
      FilaLeida solo;
      for (const std::string& c : kCampos.at(archivo)) solo[c] = f[c];
      r.push_back(solo);
    }
    return r;
  }

  // Runs the converter copied into the test folder with the given word, then waits for it. The
  // conversion must end on its own with value 1.
  void Convertir(const char* palabra) {
    EscribirTransformado(0);
    ProcesoExterno p;
    ASSERT_EQ(LanzarTransformador(p, SistemasImportacion[4], palabra, "0"), Arranque::Lanzado);
    ResultadoEspera r = EsperarTransformador(p, nullptr);
    ASSERT_EQ(r.fin, FinEspera::Terminado);
    ASSERT_EQ(r.valor, 1);
  }
};

}  // namespace

TEST_F(IdaYVuelta, ExportThenImportThroughTheStandInConverterGivesTheSameData) {
  fs::copy_file(kConvertidor, dir.ruta() / "TransVantorDelphos");
  // A short wait for the converter keeps the two runs quick. It is set back to 50 ms when the test
  // ends.
  FijarPausaTransformador(std::chrono::milliseconds(5));
  // Values follow kCampos order. For example, ACTIV is "0" for MAT and "1" for GUA.
  Filas("NomAsg.dbf", {{"MAT", "MATEM", "Matem\xE1ticas", "0", "ESO", "1"}, {"GUA", "GUARDIA", "Guardia", "1", "", ""}});
  Filas("grup.DBF", {{"1A", "M", "ESO", "1", "A", "28", "Primero A", "PEPE"}, {"2B", "T", "BACH", "2", "B", "0", "", ""}});
  Filas("prof.dbf", {{"PEPE", "Jos\xE9 P\xE9rez", "Ciencias"}, {"ANA", "Ana Gil", "Letras"}});
  Filas("aula.DBF", {{"A1", "Aula 1", "B", "30"}, {"LAB", "Laboratorio", "", "12"}});
  Filas("asig.dbf", {{"MAT", "1A", "PEPE", "A1", "", "4", "22", ""},
                     {"MAT", "2B", "ANA", "LAB", "GUA", "3", "111", "12"},
                     {"GUA", "1A", "ANA", "", "", "1", "1", ""}});
  // The converter left the week's table at an earlier import.
  EscribirTablaAjena(RutaSinCaso(CarpetaVTemp(), "DiasHorast.DBF"),
                     {"DIA:C2", "HORA:C2", "DIHO:C4", "TEXTODIA:C20", "TEXTOHOR:C20", "HORADESDE:C5", "HORAHASTA:C5",
                      "MINUTOS:C4"},
                     {});
  // Changes the default week in three places so that the round trip has to carry names, a start
  // time and a length that the defaults would not restore.
  PalabrasPorDefecto();
  PonerCadena(NombresDias[0], "Lunes");
  PonerCadena(NombresDias[4], "Viernes");
  PonerCadena(TablaHoras[2].Texto, "Segunda");
  PonerInicioHora(TablaHoras[2], "09:05");
  PonerDuracionHora(TablaHoras[2], "50");
  // Snapshot of the edited week, taken before export, to compare against once the import has reset
  // and refilled it.
  char dias[7][LARGO_PALABRA];
  THora horas[FILAS_HORA];
  std::memcpy(dias, NombresDias, sizeof dias);
  std::memcpy(horas, TablaHoras, sizeof horas);
  std::map<std::string, std::vector<FilaLeida>> antes;
  // Snapshot of the exchanged fields of each table before export.
  for (const auto& [archivo, campos] : kCampos) antes[archivo] = Exportado(archivo);

  // The two exports write the tables that the converter's "importar" run then consumes.
  Exportar();
  Exportar2();
  Convertir("importar");
  // The import starts from empty working tables and the default week.
  RecrearTablas();
  PalabrasPorDefecto();
  // The "exportar" run produces the converter tables that ImportarDatosGestion reads back into the
  // tables just recreated.
  Convertir("exportar");
  ImportarDatosGestion();

  for (const auto& [archivo, campos] : kCampos) EXPECT_EQ(Exportado(archivo), antes[archivo]) << archivo;
  for (int d = 0; d < NumDias; ++d) EXPECT_STREQ(NombresDias[d], dias[d]) << d;
  // Steps by two over 2 * HorasDia rows. With HorasDia 6, rows 0, 2 … 10 are checked, including
  // row 2 edited above.
  for (int r = 0; r < 2 * HorasDia; r += 2) {
    EXPECT_STREQ(TablaHoras[r].Texto, horas[r].Texto) << r;
    EXPECT_STREQ(TablaHoras[r].Inicio, horas[r].Inicio) << r;
    EXPECT_STREQ(TablaHoras[r].Duracion, horas[r].Duracion) << r;
  }
  FijarPausaTransformador(std::chrono::milliseconds(50));
}
