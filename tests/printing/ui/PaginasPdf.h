#pragma once
// Printed PDF files as a reader sees them: the pages turned into pictures with pdftoppm
// (poppler-utils), and whether a picture holds anything but white paper.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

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
