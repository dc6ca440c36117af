#pragma once
// Reports on paper, PDF and pictures: the pages of a laid-out report painted with QPainter,
// and the measures of the real fonts the layout needs.
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "printing/MotorInforme.h"

class QPainter;
class QPrinter;
class QFontMetricsF;

// Text measures in the real fonts, at 96 pixels to the inch (the report's pixels).
class MedidorQt : public Medidor {
 public:
  MedidorQt();
  ~MedidorQt() override;
  double Ancho(const DatosFuente& fuente, std::string_view texto) const override;
  double Alto(const DatosFuente& fuente) const override;

 private:
  const QFontMetricsF& Metricas(const DatosFuente& fuente) const;
  QImage referencia_;
  mutable std::map<std::string, std::unique_ptr<QFontMetricsF>> metricas_;
};

// The font of a report item for a device of that resolution (dots per inch), sized so that
// it keeps its size in report pixels once the painter scales them to the device.
QFont FuenteInforme(const DatosFuente& fuente, double dpiDispositivo);

// Paints page `pagina` (from 0) with the painter, whose device has `dpi` dots to the inch:
// report pixel (x, y) lands at (x, y) x dpi / 96 of the device (after the painter's own
// transformation, which stays as it was).
void PintarPagina(QPainter& pintor, const Documento& documento, int pagina, double dpi);

// A page as a picture at that resolution, white paper.
QImage ImagenPagina(const Documento& documento, int pagina, double dpi);

// Exports; false when the file cannot be written.
bool ExportarPdf(const Documento& documento, const QString& ruta);
// The file of page `pagina` (from 0) of an export of `paginas` pages, one file a page: the
// path itself for a single page, else "<name>-1.<ext>", "<name>-2.<ext>", ...
QString RutaPagina(const QString& ruta, int pagina, int paginas);
// The `paginas` files of an export of a file a page (RutaPagina names them; `pagina` gives the
// bytes of page i, none when they cannot be made), all or none: a page that cannot be made or
// written puts back the pages written before it as they were, and `fallida` names its file.
// Once all are written, the further pages of an earlier, longer export of that name go, so that
// none is taken for part of this one.
bool EscribirPaginas(int paginas, const std::function<std::optional<std::string>(int)>& pagina, const QString& ruta,
                     QString& fallida);
// Every page as a picture (format "PNG", "JPG" or "BMP", 150 dots to the inch), through
// EscribirPaginas.
bool ExportarImagenes(const Documento& documento, const QString& ruta, const char* formato, QString& fallida);
bool ExportarTexto(const std::string& texto, const QString& ruta);

// Prints pages from `desde` to `hasta` (from 1; 0 all) on a prepared printer.
bool ImprimirDocumento(const Documento& documento, QPrinter& impresora, int desde = 0, int hasta = 0);
// A printer set for the report's paper, without margins of its own.
void PrepararImpresora(QPrinter& impresora, const Documento& documento);
