// The report preview: paging, and printing and exporting from it to every format, the files
// read back as a user would open them.
#include "printing/ui/Previsualizar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "printing/ui/PaginasPdf.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/ui/Modal.h"
#include "printing/ExportarHoja.h"
#include "printing/ui/PintorInforme.h"
#include "shell/EscrituraSegura.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A5 pages, each with a framed box and a line of text that begins with `texto`.
Documento Paginas(int n, const std::string& texto) {
  Maquetador m(GeometriaMm(148, 210, 10, 10, 10, 10));
  DatosFuente f;
  f.nombre = "Arial";
  f.tamano = 14;
  for (int i = 0; i < n; ++i) {
    Banda b;
    b.alto = 300;
    b.Recuadro(0, 0, 300, 200, 0xA0E0A0, PINCEL_SOLIDO, TodosLosLados);
    b.Texto(10, 10, 280, 30, texto + std::to_string(i + 1), f);
    m.Anadir(b);
    m.NuevaPagina();
  }
  Documento d = m.Terminar();
  d.titulo = "Prueba";
  return d;
}

Documento DosPaginas() { return Paginas(2, "Espa\xF1ol p\xE1gina "); }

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
    for (const char* ext : {".pdf", ".png", ".jpg", ".bmp", ".html", ".txt", ".rtf", ".xhtml", ".xlsx", ".wq1", ".wk1",
                            ".dif", ".slk", ".csv", ".emf", ".wmf"})
      ExportarVista(v, base + ext);
    ExportarVista(v, base + "-sin");  // no known extension: a PDF
    EXPECT_EQ(TextoEstado(), "Exportado: " + base + "-sin.pdf");  // the status line says where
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
  // The other formats by the first bytes their readers know them by (tests/printing reads
  // them back); a metafile per page.
  const std::pair<const char*, std::string> firmas[] = {
      {".rtf", "{\\rtf1"},
      {".xhtml", "<?xml"},
      {".xlsx", "PK\x03\x04"},
      {".wq1", std::string("\0\0\2\0\x20\x51", 6)},
      {".wk1", std::string("\0\0\2\0\x06\x04", 6)},
      {".dif", "TABLE"},
      {".slk", "ID;P"},
      {".csv", "\xEF\xBB\xBF" "Espa\xC3\xB1ol p\xC3\xA1gina 1"},
      {"-1.emf", std::string("\1\0\0\0", 4)},
      {"-2.emf", std::string("\1\0\0\0", 4)},
      {"-1.wmf", "\xD7\xCD\xC6\x9A"},
      {"-2.wmf", "\xD7\xCD\xC6\x9A"},
  };
  for (const auto& [fin, firma] : firmas)
    EXPECT_EQ(LeerArchivoPrueba(base + fin).substr(0, firma.size()), firma) << fin;
}

// Lotus and Quattro Pro sheets have 256 columns: a wider report is refused with a message,
// and no file is written.
TEST_F(Previsualizacion, AReportWiderThanALotusSheetIsRefusedAndSaysSo) {
  Documento d;
  d.ancho = 3000;
  d.alto = 500;
  Banda b;
  for (int i = 0; i <= COLUMNAS_LOTUS; ++i) b.Texto(10.0 * i, 10, 8, 16, "x", DatosFuente{});
  d.paginas.push_back({b.elementos});
  const std::string base = carpeta_.str() + "/ancho";
  Con(d, [&](TFormPrevisualizar& v) {
    ExportarVista(v, base + ".wk1");
    ExportarVista(v, base + ".wq1");
  });
  std::vector<std::string> mensajes;
  for (const PeticionDialogo& p : PeticionesHechas())
    if (p.tipo == TipoDialogo::Mensaje) mensajes.push_back(p.texto);
  EXPECT_EQ(mensajes, (std::vector<std::string>{
                          "El informe no cabe en una hoja de Lotus 1-2-3 (8192 filas y 256 columnas como m\xE1ximo).",
                          "El informe no cabe en una hoja de Quattro Pro (8192 filas y 256 columnas como m\xE1ximo)."}));
  EXPECT_TRUE(fs::is_empty(carpeta_.ruta()));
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

// An export of a file a page (metafiles and pictures) writes all its pages or none: a page
// that cannot be written puts back the pages written before it, and is the file the message
// names; a shorter export takes away the pages left from a longer one of the same name, which
// would pass for part of it.
TEST_F(Previsualizacion, AnExportOfAFileAPageWritesAllItsPagesOrNone) {
  for (const std::string ext : {"emf", "png", "jpg", "bmp"}) {
    SCOPED_TRACE(ext);
    CarpetaTemporal carpeta;
    const std::string destino = carpeta.str() + "/paginas." + ext;
    const auto pagina = [&](int i) { return carpeta.str() + "/paginas-" + std::to_string(i) + "." + ext; };
    Con(Paginas(5, "Primera "), [&](TFormPrevisualizar& v) { ExportarVista(v, destino); });
    ASSERT_TRUE(fs::exists(pagina(5)));
    const std::string antes1 = LeerArchivoPrueba(pagina(1)), antes3 = LeerArchivoPrueba(pagina(3));
    fs::remove(pagina(2));
    fs::create_directory(pagina(2));  // page 2 cannot be written, as on a full disk
    LimpiarDialogos();
    Con(Paginas(4, "Segunda "), [&](TFormPrevisualizar& v) { ExportarVista(v, destino); });
    EXPECT_TRUE(LeerArchivoPrueba(pagina(1)) == antes1);
    EXPECT_TRUE(LeerArchivoPrueba(pagina(3)) == antes3);
    EXPECT_TRUE(fs::exists(pagina(5)));
    std::vector<std::string> mensajes;
    for (const PeticionDialogo& p : PeticionesHechas())
      if (p.tipo == TipoDialogo::Mensaje) mensajes.push_back(p.texto);
    EXPECT_EQ(mensajes, std::vector<std::string>{"No se puede escribir el archivo " + pagina(2)});

    fs::remove(pagina(2));
    Con(Paginas(2, "Segunda "), [&](TFormPrevisualizar& v) { ExportarVista(v, destino); });
    EXPECT_FALSE(LeerArchivoPrueba(pagina(1)) == antes1);
    std::vector<std::string> archivos;
    for (const auto& e : fs::directory_iterator(carpeta.ruta())) archivos.push_back(e.path().filename().string());
    std::sort(archivos.begin(), archivos.end());
    EXPECT_EQ(archivos, (std::vector<std::string>{"paginas-1." + ext, "paginas-2." + ext}));
  }
}

// The inside of a box of the page (in report pixels), `margen` report pixels in from its
// edges, on a picture of the page.
QRect Dentro(const QImage& imagen, const Documento& d, const ElementoInforme& caja, double margen) {
  const double escala = imagen.width() / d.ancho;
  return QRect(int((caja.x + margen) * escala), int((caja.y + margen) * escala), int((caja.ancho - 2 * margen) * escala),
               int((caja.alto - 2 * margen) * escala));
}

QColor Media(const QImage& imagen, const QRect& r) {
  double rgb[3] = {0, 0, 0};
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      rgb[0] += c.red(), rgb[1] += c.green(), rgb[2] += c.blue();
    }
  const double n = double(r.width()) * r.height();
  return QColor(int(rgb[0] / n), int(rgb[1] / n), int(rgb[2] / n));
}

// A cell hatched with its subject's brush reads at page zoom: the preview fills it evenly with
// the tint the hatch makes, the colour the PDF shows there, instead of stripes as far apart
// as its letters are high.
TEST_F(Previsualizacion, AHatchedCellShowsAtPageZoomAsTheTintOfThePdf) {
  Maquetador m(GeometriaMm(210, 297, 10, 10, 10, 10));
  Banda b;
  b.alto = 120;
  b.Recuadro(0, 0, 180, 100, 0xE08040, 4, 0);  // a forward-diagonal hatch of blue
  m.Anadir(b);
  const Documento d = m.Terminar();
  ASSERT_EQ(d.paginas.size(), 1u);
  const ElementoInforme caja = d.paginas[0].elementos.front();
  ASSERT_EQ(caja.tipo, TipoElemento::Recuadro);
  const std::string pdf = carpeta_.str() + "/trama.pdf";
  QImage pagina;
  Con(d, [&](TFormPrevisualizar& v) {
    v.resize(1366, 768);
    v.show();
    QApplication::processEvents();
    v.findChild<QPushButton*>("BPaginaEntera")->click();
    EXPECT_LT(v.Zoom, 1.0);
    pagina = v.findChild<QLabel*>("ImagenPagina")->pixmap().toImage();
    ExportarVista(v, pdf);
  });
  ASSERT_FALSE(pagina.isNull());
  // Every pixel inside the box has the same colour, between the paper and the full colour.
  const QRect dentro = Dentro(pagina, d, caja, 2);
  const QColor tinte = pagina.pixelColor(dentro.topLeft());
  int distintos = 0;
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) distintos += pagina.pixelColor(x, y) != tinte;
  EXPECT_EQ(distintos, 0);
  EXPECT_NE(tinte, QColor(Qt::white));
  EXPECT_NE(tinte, QColor(0x40, 0x80, 0xE0));
  EXPECT_GT(tinte.blue(), tinte.red());
  // The PDF, as a reader shows it, gives the box about the same colour (readers draw the
  // hatch's hairlines a little heavier than their mean).
  std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(pdf), QString::fromStdString(carpeta_.str()), 150);
  ASSERT_EQ(paginas.size(), 1u);
  const QColor enPdf = Media(paginas[0], Dentro(paginas[0], d, caja, 2));
  EXPECT_NEAR(tinte.red(), enPdf.red(), 32) << enPdf.name().toStdString() << " " << tinte.name().toStdString();
  EXPECT_NEAR(tinte.green(), enPdf.green(), 32) << enPdf.name().toStdString() << " " << tinte.name().toStdString();
  EXPECT_NEAR(tinte.blue(), enPdf.blue(), 32) << enPdf.name().toStdString() << " " << tinte.name().toStdString();
}

}  // namespace
