// The report preview: paging, and printing and exporting from it to every format, the files
// read back as a user would open them.
#include "printing/ui/Previsualizar.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "printing/ui/PaginasPdf.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "printing/ui/PintorInforme.h"
#include "shell/EscrituraSegura.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Two A5 pages, each with a framed box and a line of text.
Documento DosPaginas() {
  Maquetador m(GeometriaMm(148, 210, 10, 10, 10, 10));
  DatosFuente f;
  f.nombre = "Arial";
  f.tamano = 14;
  for (int i = 0; i < 2; ++i) {
    Banda b;
    b.alto = 300;
    b.Recuadro(0, 0, 300, 200, 0xA0E0A0, PINCEL_SOLIDO, TodosLosLados);
    b.Texto(10, 10, 280, 30, "Espa\xF1ol p\xE1gina " + std::to_string(i + 1), f);
    m.Anadir(b);
    m.NuevaPagina();
  }
  Documento d = m.Terminar();
  d.titulo = "Prueba";
  return d;
}

class Previsualizacion : public ::testing::Test {
 protected:
  void SetUp() override { LimpiarDialogos(); }
  void TearDown() override {
    InstalarEjecutorModal({});
    LimpiarDialogos();
  }
  // Opens the preview and lets `hacer` drive it before it is closed.
  void Con(const Documento& d, std::function<void(TFormPrevisualizar&)> hacer) {
    InstalarEjecutorModal([&](QDialog& dialogo) {
      auto* vista = qobject_cast<TFormPrevisualizar*>(&dialogo);
      EXPECT_NE(vista, nullptr);
      if (vista) hacer(*vista);
      dialogo.findChild<QPushButton*>("BCerrar")->click();
      return dialogo.result();
    });
    Previsualizar(nullptr, d);
  }
  CarpetaTemporal carpeta_;
};

TEST_F(Previsualizacion, PagesTurnAndEveryExportWritesWhatThePreviewShows) {
  Documento d = DosPaginas();
  std::string base = carpeta_.str() + "/horario";
  Con(d, [&](TFormPrevisualizar& v) {
    auto* pagina = v.findChild<QLabel*>("LPagina");
    EXPECT_EQ(pagina->text(), QString::fromUtf8("Página 1 de 2"));
    EXPECT_FALSE(v.findChild<QPushButton*>("BAnterior")->isEnabled());
    v.findChild<QPushButton*>("BSiguiente")->click();
    EXPECT_EQ(pagina->text(), QString::fromUtf8("Página 2 de 2"));
    EXPECT_FALSE(v.findChild<QPushButton*>("BUltima")->isEnabled());
    EXPECT_FALSE(v.findChild<QLabel*>("ImagenPagina")->pixmap().isNull());
    for (const char* ext : {".pdf", ".png", ".jpg", ".bmp", ".html", ".txt"}) ExportarVista(v, base + ext);
    ExportarVista(v, base + "-sin");  // no known extension: a PDF
  });
  // The PDF: two A5 pages with something printed on each.
  std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(base + ".pdf"), QString::fromStdString(carpeta_.str()));
  ASSERT_EQ(paginas.size(), 2u);
  for (const QImage& p : paginas) {
    EXPECT_NEAR(static_cast<double>(p.width()) / p.height(), 148.0 / 210.0, 0.01);
    EXPECT_GT(Tinta(p), 0.05);
  }
  EXPECT_TRUE(fs::exists(base + "-sin.pdf"));
  // Pictures: one file per page.
  for (const char* ext : {".png", ".jpg", ".bmp"}) {
    for (int i = 1; i <= 2; ++i) {
      QImage img(QString::fromStdString(base + "-" + std::to_string(i) + ext));
      ASSERT_FALSE(img.isNull()) << ext;
      EXPECT_GT(Tinta(img), 0.05) << ext;
    }
  }
  std::ifstream texto(base + ".txt");
  std::string todo((std::istreambuf_iterator<char>(texto)), {});
  EXPECT_EQ(todo, "Espa\xC3\xB1ol p\xC3\xA1gina 1\n\fEspa\xC3\xB1ol p\xC3\xA1gina 2\n");
  std::ifstream html(base + ".html");
  std::string pagina((std::istreambuf_iterator<char>(html)), {});
  EXPECT_NE(pagina.find("Espa\xC3\xB1ol p\xC3\xA1gina 2"), std::string::npos);
}

TEST_F(Previsualizacion, PrintsThePagesChosenAndSaysWhenAFileCannotBeWritten) {
  Documento d = DosPaginas();
  std::string destino = carpeta_.str() + "/impreso.pdf";
  Con(d, [&](TFormPrevisualizar& v) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.impresora.archivo = destino;
    r.impresora.desde = r.impresora.hasta = 2;
    EncolarRespuesta(r);
    v.findChild<QPushButton*>("BImprimir")->click();
    // Cancelling the print dialog prints nothing.
    EncolarBoton(BotonCancelar);
    v.findChild<QPushButton*>("BImprimir")->click();
    ExportarVista(v, carpeta_.str() + "/no/existe/x.pdf");
  });
  ASSERT_GE(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].tipo, TipoDialogo::Imprimir);
  EXPECT_EQ(PeticionesHechas()[0].paginas, 2);
  EXPECT_EQ(PeticionesHechas().back().tipo, TipoDialogo::Mensaje);
  EXPECT_NE(PeticionesHechas().back().texto.find("no/existe/x.pdf"), std::string::npos);
  std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(destino), QString::fromStdString(carpeta_.str()));
  ASSERT_EQ(paginas.size(), 1u);  // page 2 only
  EXPECT_GT(Tinta(paginas[0]), 0.05);
}

// A full disk in the middle of an export leaves the report that was there whole, and a folder
// given as the file name is refused instead of getting a hidden ".pdf" inside it.
TEST_F(Previsualizacion, AFailedExportKeepsTheOldFileAndAFolderIsRefused) {
  Documento d = DosPaginas();
  const std::string pdf = carpeta_.str() + "/informe.pdf", txt = carpeta_.str() + "/informe.txt";
  const std::string subcarpeta = carpeta_.str() + "/informes";
  fs::create_directory(subcarpeta);
  EscribirArchivoPrueba(pdf, "%PDF anterior");
  EscribirArchivoPrueba(txt, "texto anterior");
  Con(d, [&](TFormPrevisualizar& v) {
    for (const std::string& ruta : {pdf, txt}) {
      SimularFalloEscritura(true);
      ExportarVista(v, ruta);
    }
    ExportarVista(v, subcarpeta + "/");
    ExportarVista(v, subcarpeta);
  });
  SimularFalloEscritura(false);
  EXPECT_EQ(LeerArchivoPrueba(pdf), "%PDF anterior");
  EXPECT_EQ(LeerArchivoPrueba(txt), "texto anterior");
  std::vector<std::string> mensajes;
  for (const PeticionDialogo& p : PeticionesHechas())
    if (p.tipo == TipoDialogo::Mensaje) mensajes.push_back(p.texto);
  ASSERT_EQ(mensajes.size(), 4u);
  EXPECT_EQ(mensajes[0], "No se puede escribir el archivo " + pdf);
  EXPECT_EQ(mensajes[1], "No se puede escribir el archivo " + txt);
  EXPECT_EQ(mensajes[2], subcarpeta + "/ es una carpeta; escriba el nombre de un archivo.");
  EXPECT_EQ(mensajes[3], subcarpeta + " es una carpeta; escriba el nombre de un archivo.");
  EXPECT_TRUE(fs::is_empty(subcarpeta));
  EXPECT_FALSE(fs::exists(subcarpeta + ".pdf"));
  // Nothing of the failed writes is left behind.
  int archivos = 0;
  for (const auto& e : fs::directory_iterator(carpeta_.ruta())) archivos += e.is_regular_file();
  EXPECT_EQ(archivos, 2);
}

}  // namespace
