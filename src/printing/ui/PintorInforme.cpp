/*
 * Paints laid-out reports, whose units are report pixels at 96 to the inch, onto screens,
 * printers, PDFs and pictures. PintarPagina scales the painter by dpi/96 and draws each element in
 * order: fill, picture or text, then border. FuenteInforme shrinks point sizes by 96/dpi so that
 * text keeps its report size after that scaling. MedidorQt measures text in the same fonts on a
 * 1×1 image set to 96 dpi and caches metrics by font key, so layout and painting agree. PDF export
 * writes the whole file through the safe write. Picture export writes one file a page through
 * EscribirPaginas, which either writes every page or puts back what was there.
 */
#include "printing/ui/PintorInforme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/FuenteQt.h"
#include "platform/ui/TextoQt.h"
#include "shell/EscrituraSegura.h"

namespace {

// The key is the name, the size and the four style bits FuenteInforme uses, joined by a separator
// that keeps name and size from running together. Colour is left out because it does not change
// measures.
std::string ClaveFuente(const DatosFuente& f) {
  return f.nombre + '\x01' + std::to_string(f.tamano) + '\x01' + std::to_string(f.estilo & 0x0F);
}

// The paper of the report, in millimetres, portrait or landscape as its sides say.
QPageLayout Papel(const Documento& d) {
  // Report pixels become millimetres; a side of 794 pixels gives 794 × 25.4 / 96 ≈ 210.08 mm.
  double ancho = d.ancho * 25.4 / PIXELES_POR_PULGADA, alto = d.alto * 25.4 / PIXELES_POR_PULGADA;
  bool apaisado = ancho > alto;
  // QPageSize is always given the portrait sides; landscape is carried by the orientation.
  QSizeF lados = apaisado ? QSizeF(alto, ancho) : QSizeF(ancho, alto);
  // ExactMatch keeps the computed size instead of snapping it to a nearby standard paper.
  QPageSize tamano(lados, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  return QPageLayout(tamano, apaisado ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void Marco(QPainter& p, const ElementoInforme& e) {
  if (!e.lados || e.pluma == EstiloPluma::Ninguna) return;
  QPen pluma(Qt::black);
  // The painter is already scaled, so a width of 1.0 is one report pixel on every device.
  pluma.setWidthF(1.0);  // one report pixel, whatever the device
  pluma.setStyle(e.pluma == EstiloPluma::Punteada ? Qt::DotLine : Qt::SolidLine);
  p.setPen(pluma);
  p.setBrush(Qt::NoBrush);
  double x1 = e.x, y1 = e.y, x2 = e.x + e.ancho, y2 = e.y + e.alto;
  if (e.lados & LadoArriba) p.drawLine(QPointF(x1, y1), QPointF(x2, y1));
  if (e.lados & LadoAbajo) p.drawLine(QPointF(x1, y2), QPointF(x2, y2));
  if (e.lados & LadoIzquierda) p.drawLine(QPointF(x1, y1), QPointF(x1, y2));
  if (e.lados & LadoDerecha) p.drawLine(QPointF(x2, y1), QPointF(x2, y2));
}

// A hatch pattern is 8 device pixels wide. In the PDF (600 dpi) and on a printer its lines
// stand a fraction of a millimetre apart and read as a tint of the subject's colour; on a
// coarser device (the preview at page zoom, pictures) the same pattern would stripe the cell
// with lines as far apart as its letters are high. Below 300 dpi the cell takes the tint the
// hatch makes instead: the colour over white in the share of the pattern's pixels it inks.
constexpr double kDpiTramaFina = 300;

// The pattern is drawn in black on an 8×8 white image and its dark pixels are counted. A pattern
// that inks 16 of the 64 pixels gives 0.25.
double TintaPatron(Qt::BrushStyle patron) {
  QImage muestra(8, 8, QImage::Format_RGB32);
  muestra.fill(Qt::white);
  {
    QPainter p(&muestra);
    p.fillRect(muestra.rect(), QBrush(Qt::black, patron));
  }
  int tinta = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tinta += qRed(muestra.pixel(x, y)) < 128;
  return tinta / 64.0;
}

QBrush PincelRecuadro(uint32_t color, int32_t estilo, double dpi) {
  const Qt::BrushStyle patron = EstiloPincelQt(estilo);
  const QColor c = ColorQt(color);
  // Solid fills, empty brushes and devices of 300 dpi or more keep the real pattern.
  if (patron == Qt::SolidPattern || patron == Qt::NoBrush || dpi >= kDpiTramaFina) return QBrush(c, patron);
  const double t = TintaPatron(patron);
  // Each channel moves from white toward the colour by the ink share. A red channel of 0 at t =
  // 0.25 gives 255 − 255 × 0.25 + 0.5 → 191, and a channel of 255 stays 255.
  auto mezcla = [t](int canal) { return static_cast<int>(255 - (255 - canal) * t + 0.5); };
  return QBrush(QColor(mezcla(c.red()), mezcla(c.green()), mezcla(c.blue())));
}

}  // namespace

QFont FuenteInforme(const DatosFuente& fuente, double dpiDispositivo) {
  QFont f(DesdeCp1252(fuente.nombre));
  // A size of zero or less falls back to 10 points.
  double tamano = fuente.tamano > 0 ? fuente.tamano : 10;
  // At 600 dpi a 10-point font is set to 1.6 points; the painter's 6.25 scale brings it back to
  // the size of 10 points on the page.
  f.setPointSizeF(tamano * PIXELES_POR_PULGADA / dpiDispositivo);
  // Style bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
  f.setBold(fuente.estilo & 1);
  f.setItalic(fuente.estilo & 2);
  f.setUnderline(fuente.estilo & 4);
  f.setStrikeOut(fuente.estilo & 8);
  // The same glyph widths on the screen, in the PDF and on paper: what the layout measured.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

MedidorQt::MedidorQt() : referencia_(1, 1, QImage::Format_RGB32) {
  // 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre. Metrics taken on this image therefore
  // match the report's 96 dpi.
  int ppm = static_cast<int>(PIXELES_POR_PULGADA / 0.0254 + 0.5);
  referencia_.setDotsPerMeterX(ppm);
  referencia_.setDotsPerMeterY(ppm);
}

MedidorQt::~MedidorQt() = default;

const QFontMetricsF& MedidorQt::Metricas(const DatosFuente& fuente) const {
  // operator[] inserts an empty pointer for a new key, and it is filled on first use. References
  // stay valid because map nodes do not move.
  std::unique_ptr<QFontMetricsF>& m = metricas_[ClaveFuente(fuente)];
  if (!m) m = std::make_unique<QFontMetricsF>(FuenteInforme(fuente, PIXELES_POR_PULGADA), &referencia_);
  return *m;
}

double MedidorQt::Ancho(const DatosFuente& fuente, std::string_view texto) const {
  return Metricas(fuente).horizontalAdvance(DesdeCp1252(std::string(texto)));
}

double MedidorQt::Alto(const DatosFuente& fuente) const { return Metricas(fuente).height(); }

void PintarPagina(QPainter& p, const Documento& d, int pagina, double dpi) {
  // A page number out of range paints nothing.
  if (pagina < 0 || pagina >= static_cast<int>(d.paginas.size())) return;
  // save and restore leave the caller's transformation as it was after the scaling below.
  p.save();
  double escala = dpi / PIXELES_POR_PULGADA;
  p.scale(escala, escala);
  // Fonts are cached only for this page call, keyed like the metrics.
  std::map<std::string, QFont> fuentes;
  for (const ElementoInforme& e : d.paginas[pagina].elementos) {
    QRectF caja(e.x, e.y, e.ancho, e.alto);
    switch (e.tipo) {
      case TipoElemento::Recuadro:
        // PINCEL_LIMPIO means no fill.
        if (e.estiloPincel != PINCEL_LIMPIO) p.fillRect(caja, PincelRecuadro(e.colorFondo, e.estiloPincel, dpi));
        break;
      case TipoElemento::Imagen: {
        QImage imagen(DesdeRuta(e.texto));  // a picture's text is its path
        // A picture that fails to load is skipped; its border is still drawn.
        if (!imagen.isNull()) p.drawImage(caja, imagen);
        break;
      }
      case TipoElemento::Texto: {
        // The opaque background is filled even for empty text, and the break still reaches the
        // border.
        if (e.opaco) p.fillRect(caja, ColorQt(e.colorFondo));
        if (e.texto.empty()) break;
        auto it = fuentes.find(ClaveFuente(e.fuente));
        if (it == fuentes.end()) it = fuentes.emplace(ClaveFuente(e.fuente), FuenteInforme(e.fuente, dpi)).first;
        p.setFont(it->second);
        p.setPen(ColorQt(e.fuente.color));
        // TextDontClip together with the clip rectangle below keeps text inside its box while the
        // box's own existing clip is kept too.
        int alinear = Qt::AlignTop | Qt::TextDontClip |
                      (e.alineacion == Alineacion::Centro    ? Qt::AlignHCenter
                       : e.alineacion == Alineacion::Derecha ? Qt::AlignRight
                                                             : Qt::AlignLeft);
        p.save();
        // IntersectClip narrows whatever clip the caller set instead of replacing it.
        p.setClipRect(caja, Qt::IntersectClip);
        p.drawText(caja, alinear, DesdeCp1252(e.texto));
        p.restore();
        break;
      }
    }
    // The border is drawn after the content, so it lies on top of the fill.
    Marco(p, e);
  }
  p.restore();
}

QImage ImagenPagina(const Documento& d, int pagina, double dpi) {
  double escala = dpi / PIXELES_POR_PULGADA;
  // Each side is at least one pixel; 794 report pixels at 150 dpi give 794 × 1.5625 + 0.5 → 1241.
  QImage imagen(std::max(1, static_cast<int>(d.ancho * escala + 0.5)), std::max(1, static_cast<int>(d.alto * escala + 0.5)),
                QImage::Format_RGB32);
  int ppm = static_cast<int>(dpi / 0.0254 + 0.5);
  imagen.setDotsPerMeterX(ppm);
  imagen.setDotsPerMeterY(ppm);
  // The image is filled white first, because a new RGB32 image holds no defined pixels.
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  // Lines are drawn without antialiasing, while text keeps it.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  PintarPagina(p, d, pagina, dpi);
  return imagen;
}

namespace {

// A whole file through the safe write: on a full disk, or any failure, the file that was
// there stays as it was.
bool EscribirEntero(const QString& ruta, const QByteArray& bytes) {
  return EscribirArchivoSeguro(QFile::encodeName(ruta).toStdString(), reinterpret_cast<const uint8_t*>(bytes.constData()),
                               static_cast<size_t>(bytes.size()));
}

}  // namespace

bool ExportarPdf(const Documento& d, const QString& ruta) {
  // A folder that does not exist gives false before anything is painted.
  if (!QFileInfo(ruta).dir().exists()) return false;
  QByteArray bytes;
  // The PDF is built in memory and reaches disk only after the painter ends, so a failure leaves
  // the old file untouched.
  QBuffer memoria(&bytes);
  memoria.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&memoria);
  pdf.setCreator("Vantorel");
  pdf.setTitle(DesdeCp1252(d.titulo));
  // At 600 dpi PintarPagina scales report pixels by 6.25.
  pdf.setResolution(600);
  pdf.setPageLayout(Papel(d));
  QPainter p;
  if (!p.begin(&pdf)) return false;
  for (int i = 0; i < static_cast<int>(d.paginas.size()); ++i) {
    // Every page after the first starts with newPage; a failed newPage ends the export with false.
    if (i && !pdf.newPage()) return false;
    PintarPagina(p, d, i, pdf.resolution());
  }
  return p.end() && EscribirEntero(ruta, bytes);
}

QString RutaPagina(const QString& ruta, int pagina, int paginas) {
  if (paginas == 1) return ruta;
  const QFileInfo info(ruta);
  // completeBaseName stops at the last dot; "horario.png" with 3 pages gives "horario-1.png" for
  // page 0.
  return info.dir().filePath(info.completeBaseName() + QString("-%1.").arg(pagina + 1) + info.suffix());
}

bool EscribirPaginas(int paginas, const std::function<std::optional<std::string>(int)>& pagina, const QString& ruta,
                     QString& fallida) {
  // Each entry holds a written file and its old bytes, or nullopt when the file did not exist
  // before.
  std::vector<std::pair<QString, std::optional<std::string>>> antes;  // each page written, and what it held
  for (int i = 0; i < paginas; ++i) {
    const QString nombre = RutaPagina(ruta, i, paginas);
    std::optional<std::string> viejo;
    // The old contents are read before the page overwrites them, so they can be put back.
    if (QFile f(nombre); QFileInfo(nombre).isFile() && f.open(QIODevice::ReadOnly)) viejo = f.readAll().toStdString();
    const std::optional<std::string> bytes = pagina(i);
    if (!bytes || !ExportarTexto(*bytes, nombre)) {
      fallida = nombre;
      // The failing page is not yet in antes; its own file stays as it was because the write goes
      // through the safe write.
      for (const auto& [escrita, previo] : antes)
        if (previo) ExportarTexto(*previo, escrita);
        else QFile::remove(escrita);
      return false;
    }
    antes.emplace_back(nombre, std::move(viejo));
  }
  // Leftover pages are removed from index paginas upward until a file is missing or will not go. A
  // 5-page export redone with 3 pages loses its -4 and -5 files.
  if (paginas > 1)
    for (int i = paginas;; ++i) {
      const QString sobrante = RutaPagina(ruta, i, paginas);
      if (!QFileInfo(sobrante).isFile() || !QFile::remove(sobrante)) break;
    }
  return true;
}

bool ExportarImagenes(const Documento& d, const QString& ruta, const char* formato, QString& fallida) {
  // Each picture is made as its file is written, so that a long report's are not all held at once.
  const auto imagen = [&](int i) -> std::optional<std::string> {
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    // Quality 90 applies to formats that use it; a failed save gives nullopt, which rolls back the
    // earlier pages.
    if (!ImagenPagina(d, i, 150).save(&memoria, formato, 90)) return std::nullopt;
    return bytes.toStdString();
  };
  return EscribirPaginas(static_cast<int>(d.paginas.size()), imagen, ruta, fallida);
}

bool ExportarTexto(const std::string& texto, const QString& ruta) {
  return EscribirEntero(ruta, QByteArray(texto.data(), static_cast<qsizetype>(texto.size())));
}

void PrepararImpresora(QPrinter& impresora, const Documento& d) {
  // Full page puts the origin at the paper's corner, matching the zero margins of Papel.
  impresora.setFullPage(true);
  impresora.setPageLayout(Papel(d));
  impresora.setDocName(DesdeCp1252(d.titulo));
}

bool ImprimirDocumento(const Documento& d, QPrinter& impresora, int desde, int hasta) {
  int n = static_cast<int>(d.paginas.size());
  // desde and hasta count from 1, and 0 means the first or the last page. desde 2 and hasta 10 on
  // 4 pages print indices 1 to 3.
  int primera = desde > 0 ? desde - 1 : 0;
  int ultima = hasta > 0 ? std::min(hasta, n) - 1 : n - 1;
  QPainter p;
  if (!p.begin(&impresora)) return false;
  for (int i = primera; i <= ultima; ++i) {
    // A failed newPage stops printing and returns false.
    if (i > primera && !impresora.newPage()) return false;
    PintarPagina(p, d, i, impresora.resolution());
  }
  return p.end();
}
