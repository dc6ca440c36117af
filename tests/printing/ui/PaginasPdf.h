#pragma once
// Printed files as a reader sees them: the preview's export, the PDF pages turned into
// pictures with pdftoppm (poppler-utils), and whether a picture holds anything but white paper.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ui/Main.h"

// In the preview window: "Exportar" to the file `ruta` (the file dialog answered; the
// extension picks the format).
inline void ExportarVista(QWidget& vista, const std::string& ruta) {
  RespuestaDialogo r;
  r.boton = BotonOk;
  r.valor = ruta;
  EncolarRespuesta(r);
  vista.findChild<QPushButton*>("BExportar")->click();
}

// The main window's print command on what the active window shows: `elegir` fills the print
// selection before OK, the preview exports to `ruta`. The names of the dialogs shown go to
// `mostrados`.
inline void ImprimirPorMenu(const std::string& ruta, const std::function<void(QDialog&)>& elegir,
                            std::vector<std::string>& mostrados) {
  InstalarEjecutorModal([&](QDialog& d) {
    mostrados.push_back(d.objectName().toStdString());
    if (d.objectName() == "FormSelecImprimir") {
      if (elegir) elegir(d);
      d.findChild<QPushButton*>("BOK")->click();
    } else if (d.objectName() == "FormPrevisualizar") {
      ExportarVista(d, ruta);
      d.findChild<QPushButton*>("BCerrar")->click();
    }
    return d.result();
  });
  MainForm->Item("MImprimir")->trigger();
  InstalarEjecutorModal(nullptr);
}

// Every page of the PDF as a PNG in `carpeta` (pdftoppm at that resolution), in page order.
inline std::vector<QImage> PaginasPdf(const QString& pdf, const QString& carpeta, int dpi = 50) {
  QProcess pdftoppm;
  pdftoppm.start("pdftoppm", {"-png", "-r", QString::number(dpi), pdf, QDir(carpeta).filePath("pagina")});
  pdftoppm.waitForFinished(60000);
  QStringList nombres = QDir(carpeta).entryList({"pagina*.png"}, QDir::Files, QDir::Name);
  std::vector<QImage> r;
  for (const QString& n : nombres) r.push_back(QImage(QDir(carpeta).filePath(n)));
  return r;
}

// The share of the page's pixels that are not white paper.
inline double Tinta(const QImage& pagina) {
  QImage img = pagina.convertToFormat(QImage::Format_Grayscale8);
  long long oscuros = 0;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* fila = img.constScanLine(y);
    for (int x = 0; x < img.width(); ++x) oscuros += fila[x] < 240;
  }
  return img.isNull() ? 0 : static_cast<double>(oscuros) / (static_cast<double>(img.width()) * img.height());
}

// The share of non-white pixels between two heights of the page (fractions of its height).
inline double TintaEntre(const QImage& pagina, double desde, double hasta) {
  const int alto = pagina.height();
  return Tinta(pagina.copy(0, int(desde * alto), pagina.width(), std::max(1, int((hasta - desde) * alto))));
}

// No ink within `mm` millimetres of the paper's edges of a page drawn at `dpi`.
inline bool BordesLimpios(const QImage& pagina, int dpi, double mm) {
  const int borde = int(mm / 25.4 * dpi);
  const int w = pagina.width(), h = pagina.height();
  for (const QRect& r : {QRect(0, 0, w, borde), QRect(0, h - borde, w, borde), QRect(0, 0, borde, h),
                         QRect(w - borde, 0, borde, h)})
    if (Tinta(pagina.copy(r)) > 0) return false;
  return true;
}
