/*
 * Shows a laid-out report one page at a time in a modal dialog and sends it on to a printer or to
 * a file. The constructor builds the toolbar and scroll area and routes every navigation and zoom
 * control into MostrarPagina. MostrarPagina is the one place that clamps the page index, updates
 * the label and button states and renders the page image; PonerZoom and Ajustar only change Zoom
 * and then call it. showEvent fits the whole page once, when the viewport has its real size.
 * ExportarInforme picks a writer from the file's extension and ends with either a status-line note
 * or a message naming the file that failed. The dialog holds a reference to the Documento, so the
 * document must outlive it.
 */
#include "printing/ui/Previsualizar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/Rutas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "printing/ExportarDocumento.h"
#include "printing/ExportarHoja.h"
#include "printing/ExportarInforme.h"
#include "printing/ExportarMetarchivo.h"
#include "printing/ui/PintorInforme.h"
#include "model/Globales.h"

namespace {

// PonerZoom clamps to this range. From 1.0, seven presses of "+" would give 1.25^7 ≈ 4.77, which
// stops at 4.0, and seven presses of "-" give about 0.21, which stops at 0.25.
constexpr double ZOOM_MINIMO = 0.25, ZOOM_MAXIMO = 4.0;

// Message for a file that could not be written; the path is converted with ACp1252 to match the
// formatter's text.
void AvisoArchivo(const QString& ruta) {
  MensajeDlg(FormatearTexto(Traduce("SNoSeEscribe", "No se puede escribir el archivo %s"), {ACp1252(ruta)}),
             TituloAtencion, IconoDialogo::Atencion);
}

}  // namespace

TFormPrevisualizar::TFormPrevisualizar(QWidget* owner, const Documento& documento)
    : QDialog(owner), documento_(documento) {
  setObjectName("FormPrevisualizar");
  // A report without a title gets the translated generic caption.
  setWindowTitle(documento.titulo.empty() ? DesdeCp1252(Traduce("SVistaPrevia", "Vista previa")) : DesdeCp1252(documento.titulo));
  setProperty("textoVariable", true);
  setWindowState(Qt::WindowMaximized);
  resize(900, 700);
  auto* capas = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  capas->addLayout(barra);
  BPrimera = Boton(this, "BPrimera", "|<", barra);
  BAnterior = Boton(this, "BAnterior", "<", barra);
  LPagina = new QLabel(this);
  LPagina->setObjectName("LPagina");
  LPagina->setProperty("textoVariable", true);
  LPagina->setMinimumWidth(120);
  LPagina->setAlignment(Qt::AlignCenter);
  barra->addWidget(LPagina);
  BSiguiente = Boton(this, "BSiguiente", ">", barra);
  BUltima = Boton(this, "BUltima", ">|", barra);
  barra->addSpacing(12);
  BZoomMenos = Boton(this, "BZoomMenos", "-", barra);
  BZoomMas = Boton(this, "BZoomMas", "+", barra);
  BPaginaEntera = Boton(this, "BPaginaEntera", "Página entera", barra);
  BAnchoPagina = Boton(this, "BAnchoPagina", "Ancho de página", barra);
  barra->addStretch(1);
  BImprimir = Boton(this, "BImprimir", "&Imprimir", barra);
  BExportar = Boton(this, "BExportar", "&Exportar", barra);
  BCerrar = Boton(this, "BCerrar", "&Cerrar", barra);

  AreaPagina = new QScrollArea(this);
  AreaPagina->setObjectName("AreaPagina");
  AreaPagina->setAlignment(Qt::AlignCenter);
  AreaPagina->setBackgroundRole(QPalette::Dark);
  ImagenPagina = new QLabel(AreaPagina);
  ImagenPagina->setObjectName("ImagenPagina");
  AreaPagina->setWidget(ImagenPagina);
  capas->addWidget(AreaPagina, 1);

  // Taken once, from the page count at construction. For an empty document it is 0, not -1, so
  // "last page" asks for page 0.
  int ultima = std::max(0, static_cast<int>(documento_.paginas.size()) - 1);
  connect(BPrimera, &QPushButton::clicked, this, [this] { MostrarPagina(0); });
  // Stepping past either end does no harm: MostrarPagina clamps the index, and it also disables
  // these buttons at the ends.
  connect(BAnterior, &QPushButton::clicked, this, [this] { MostrarPagina(Pagina - 1); });
  connect(BSiguiente, &QPushButton::clicked, this, [this] { MostrarPagina(Pagina + 1); });
  connect(BUltima, &QPushButton::clicked, this, [this, ultima] { MostrarPagina(ultima); });
  // Each step divides or multiplies by 1.25, so "-" then "+" returns to the same zoom unless a
  // limit clamped in between.
  connect(BZoomMenos, &QPushButton::clicked, this, [this] { PonerZoom(Zoom / 1.25); });
  connect(BZoomMas, &QPushButton::clicked, this, [this] { PonerZoom(Zoom * 1.25); });
  connect(BPaginaEntera, &QPushButton::clicked, this, [this] { Ajustar(true); });
  connect(BAnchoPagina, &QPushButton::clicked, this, [this] { Ajustar(false); });
  connect(BImprimir, &QPushButton::clicked, this, &TFormPrevisualizar::BImprimirClick);
  connect(BExportar, &QPushButton::clicked, this, &TFormPrevisualizar::BExportarClick);
  // Closing by this button ends the dialog with result 1.
  connect(BCerrar, &QPushButton::clicked, this, [this] { done(1); });
  // Sets the label and button states before the first show; the image drawn here at Zoom 1 is
  // replaced when showEvent fits the page.
  MostrarPagina(0);
}

void TFormPrevisualizar::MostrarPagina(int pagina) {
  int n = static_cast<int>(documento_.paginas.size());
  // The index is clamped into the pages. With 5 pages, 7 becomes 4 and -1 becomes 0; with none, it
  // stays 0.
  Pagina = std::clamp(pagina, 0, std::max(0, n - 1));
  // The label counts from 1 and shows 0 of 0 for an empty document: index 2 of 5 pages reads as
  // page 3 of 5.
  LPagina->setText(DesdeCp1252(FormatearTexto(Traduce("SPaginaDe", "P\xE1gina %d de %d"), {n ? Pagina + 1 : 0, n})));
  BPrimera->setEnabled(Pagina > 0);
  BAnterior->setEnabled(Pagina > 0);
  BSiguiente->setEnabled(Pagina + 1 < n);
  BUltima->setEnabled(Pagina + 1 < n);
  // Printing and exporting need at least one page.
  BImprimir->setEnabled(n > 0);
  BExportar->setEnabled(n > 0);
  // With no pages there is nothing to render, so the old image is cleared and the method stops.
  if (n == 0) {
    ImagenPagina->clear();
    return;
  }
  // The page is rendered at the screen's device pixel ratio and tagged with it. On a ratio-2
  // screen the image has twice the pixels per inch but takes the same logical size, so it stays
  // sharp.
  double ratio = devicePixelRatioF();
  QImage imagen = ::ImagenPagina(documento_, Pagina, PIXELES_POR_PULGADA * Zoom * ratio);
  imagen.setDevicePixelRatio(ratio);
  ImagenPagina->setPixmap(QPixmap::fromImage(imagen));
  // The label is sized to the image's logical size so that the scroll area's scroll bars match the
  // page.
  ImagenPagina->resize(ImagenPagina->pixmap().deviceIndependentSize().toSize());
}

void TFormPrevisualizar::PonerZoom(double zoom) {
  // Every zoom change re-renders the current page at once.
  Zoom = std::clamp(zoom, ZOOM_MINIMO, ZOOM_MAXIMO);
  MostrarPagina(Pagina);
}

void TFormPrevisualizar::Ajustar(bool entera) {
  // A page with no width or height cannot be fitted; returning here also keeps the divisions below
  // from dividing by zero.
  if (documento_.ancho <= 0 || documento_.alto <= 0) return;
  // The viewport less 8 pixels each way is the room the page is fitted into.
  QSize visible = AreaPagina->viewport()->size() - QSize(8, 8);
  // Fitting is a ratio of room to page size. For room 800 x 600 and a page 800 wide and 1100 high,
  // porAncho is 1.0 and porAlto about 0.545. The whole page therefore takes 0.545 and the page
  // width takes 1.0, both then clamped by PonerZoom.
  double porAncho = visible.width() / documento_.ancho;
  double porAlto = visible.height() / documento_.alto;
  PonerZoom(entera ? std::min(porAncho, porAlto) : porAncho);
}

void TFormPrevisualizar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Fitted only on the first show, when the viewport has its final size; later show events keep
  // whatever zoom the user chose.
  if (!ajustado_) {
    ajustado_ = true;
    Ajustar(true);
  }
}

void TFormPrevisualizar::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    // PageDown and PageUp step one page; MostrarPagina clamps at the ends, so they do nothing on
    // the first or last page.
    case Qt::Key_PageDown: MostrarPagina(Pagina + 1); return;
    case Qt::Key_PageUp: MostrarPagina(Pagina - 1); return;
    case Qt::Key_Home:
      // Home and End move to the first and last page only with Ctrl; without it they fall through
      // to the dialog's own handling.
      if (evento->modifiers() & Qt::ControlModifier) return MostrarPagina(0);
      break;
    case Qt::Key_End:
      // On an empty document this asks for page -1, which MostrarPagina clamps to 0.
      if (evento->modifiers() & Qt::ControlModifier) return MostrarPagina(static_cast<int>(documento_.paginas.size()) - 1);
      break;
    default: break;
  }
  // Keys not handled above, such as Escape, go to QDialog.
  QDialog::keyPressEvent(evento);
}

void TFormPrevisualizar::BImprimirClick() {
  PeticionDialogo p;
  p.tipo = TipoDialogo::Imprimir;
  p.titulo = Traduce("SImprimir", "Imprimir");
  // The page count goes to the print dialog so that pages can be chosen there.
  p.paginas = static_cast<int32_t>(documento_.paginas.size());
  RespuestaDialogo r = PreguntarDialogo(p);
  if (r.boton != BotonOk) return;
  QPrinter impresora(QPrinter::HighResolution);
  // A file name from the dialog means printing to a PDF file instead of a device. Otherwise a
  // named printer is chosen, and with neither the QPrinter keeps its default printer.
  if (!r.impresora.archivo.empty()) {
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(DesdeRuta(r.impresora.archivo));
  } else if (!r.impresora.impresora.empty()) {
    impresora.setPrinterName(DesdeCp1252(r.impresora.impresora));
  }
  // At least one copy is printed, even if the dialog answers 0 or less.
  impresora.setCopyCount(std::max(1, r.impresora.copias));
  // The printer is set up from the document before printing starts.
  PrepararImpresora(impresora, documento_);
  // The wait cursor is restored right after printing, success or not, before any failure message
  // appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool hecho = ImprimirDocumento(documento_, impresora, r.impresora.desde, r.impresora.hasta);
  QApplication::restoreOverrideCursor();
  if (!hecho)
    MensajeDlg(Traduce("SNoSeImprime", "No se ha podido imprimir."), TituloAtencion, IconoDialogo::Atencion);
}

void TFormPrevisualizar::BExportarClick() {
  // A report without a title is offered as "informe". The title goes through SimplificarTexto and
  // RutaDeTexto, and the PDF extension makes PDF the starting choice.
  const std::string titulo = documento_.titulo.empty() ? std::string("informe") : documento_.titulo;
  std::string ruta = RutaDeTexto(SimplificarTexto(titulo)) + ".pdf";
  // The filter list names every extension ExportarInforme recognises; only the plain-text label is
  // translated. A cancelled file dialog exports nothing.
  if (!DialogoArchivo(TipoDialogo::GuardarArchivo, Traduce("SExportar", "Exportar"),
                      "PDF (*.pdf)|*.pdf|RTF (*.rtf)|*.rtf|HTML (*.htm)|*.htm;*.html|XHTML (*.xhtml)|*.xhtml|"
                      "Excel (*.xlsx)|*.xlsx|" +
                          Traduce("STextoPlano", "Texto") +
                          " (*.txt)|*.txt|Quattro Pro (*.wq1)|*.wq1|Lotus 1-2-3 (*.wk1)|*.wk1|DIF (*.dif)|*.dif|"
                          "SYLK (*.slk)|*.slk|CSV (*.csv)|*.csv|JPEG (*.jpg)|*.jpg;*.jpeg|BMP (*.bmp)|*.bmp|"
                          "PNG (*.png)|*.png|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf",
                      ruta))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // ExportarInforme's result is not needed here because it has already told the user about either
  // outcome.
  ExportarInforme(documento_, ruta);
  QApplication::restoreOverrideCursor();
}

namespace {

// A Lotus or Quattro Pro sheet, or the message that the report does not fit one.
std::optional<std::string> HojaLotusOAviso(const Documento& documento, HojaLotus hoja) {
  std::optional<std::string> bytes = InformeAHojaLotus(documento, hoja);
  // When the report does not fit the sheet, the user is told the sheet's row and column limits,
  // named for the chosen program.
  if (!bytes)
    MensajeDlg(
        FormatearTexto(
            Traduce("SNoCabeHoja", "El informe no cabe en una hoja de %s (%d filas y %d columnas como m\xE1ximo)."),
            {hoja == HojaLotus::Lotus123 ? "Lotus 1-2-3" : "Quattro Pro", FILAS_LOTUS, COLUMNAS_LOTUS}),
        TituloAtencion, IconoDialogo::Atencion);
  // The empty result goes back so ExportarInforme stops without a second, file-level message.
  return bytes;
}

}  // namespace

bool ExportarInforme(const Documento& documento, std::string ruta) {
  // The extensions ExportarInforme can write, compared in lower case; anything else is exported as
  // PDF.
  static const QStringList kSufijos = {"pdf", "rtf",  "htm", "html", "xhtml", "xlsx", "txt", "wq1", "wk1", "dif",
                                       "slk", "csv",  "jpg", "jpeg", "bmp",   "png",  "emf", "wmf"};
  // A folder is no file name: its report would land inside it as a hidden ".pdf".
  const QFileInfo elegido(DesdeRuta(ruta));
  // An empty path, an existing folder, or a path whose file-name part is empty (such as one ending
  // in a separator) is refused with a message.
  if (ruta.empty() || elegido.isDir() || elegido.fileName().isEmpty()) {
    MensajeDlg(FormatearTexto(Traduce("SEsCarpeta", "%s es una carpeta; escriba el nombre de un archivo."), {TextoDeRuta(ruta)}),
               TituloAtencion, IconoDialogo::Atencion);
    return false;
  }
  // The extension check ignores case: "Notas.PDF" is PDF.
  QString sufijo = elegido.suffix().toLower();
  if (!kSufijos.contains(sufijo)) {
    // Unknown extensions are kept and ".pdf" is appended: "notas.doc" becomes "notas.doc.pdf", and
    // "notas" becomes "notas.pdf".
    ruta += ".pdf";
    sufijo = "pdf";
  }
  // Taken again from ruta, so it includes any ".pdf" just added.
  QString archivo = DesdeRuta(ruta);
  // The formats the core writes whole: their bytes (none when the workbook could not be made).
  std::optional<std::string> bytes;
  bool hecho;
  // The page-per-file writers receive this and may replace it with the page file that failed, so
  // the message can name that file.
  QString fallida = archivo;  // the file named when the export fails
  if (sufijo == "png") hecho = ExportarImagenes(documento, archivo, "PNG", fallida);
  else if (sufijo == "jpg" || sufijo == "jpeg") hecho = ExportarImagenes(documento, archivo, "JPG", fallida);
  else if (sufijo == "bmp") hecho = ExportarImagenes(documento, archivo, "BMP", fallida);
  else if (sufijo == "emf" || sufijo == "wmf") {
    // Each EMF or WMF page is drawn to its own byte string with a Qt text measurer. The pages are
    // then written through EscribirPaginas by index.
    const std::vector<std::string> paginas =
        sufijo == "emf" ? InformeAEmf(documento, MedidorQt()) : InformeAWmf(documento, MedidorQt());
    hecho = EscribirPaginas(
        static_cast<int>(paginas.size()), [&](int i) { return std::optional(paginas[size_t(i)]); }, archivo, fallida);
  }
  else if (sufijo == "pdf") hecho = ExportarPdf(documento, archivo);
  else {
    // These formats are built whole in memory and written in one go by ExportarTexto.
    if (sufijo == "htm" || sufijo == "html") bytes = InformeAHtml(documento);
    else if (sufijo == "xhtml") bytes = InformeAXhtml(documento);
    else if (sufijo == "rtf") bytes = InformeARtf(documento);
    else if (sufijo == "txt") bytes = InformeATexto(documento);
    else if (sufijo == "csv") bytes = InformeACsv(documento);
    else if (sufijo == "dif") bytes = InformeADif(documento);
    else if (sufijo == "slk") bytes = InformeASylk(documento);
    else if (sufijo == "xlsx") bytes = InformeAXlsx(documento);
    else {
      // Only wk1 and wq1 reach here, as every other listed extension is handled above.
      bytes = HojaLotusOAviso(documento, sufijo == "wk1" ? HojaLotus::Lotus123 : HojaLotus::QuattroPro);
      // Returning now skips AvisoArchivo, because HojaLotusOAviso has already explained why.
      if (!bytes) return false;
    }
    // A missing result, such as a workbook that could not be made, counts as failure and leads to
    // the file message.
    hecho = bytes && ExportarTexto(*bytes, archivo);
  }
  // On success the status line names the path as used, with any added ".pdf".
  if (hecho) PonerTextoEstado(FormatearTexto(Traduce("SInformeExportado", "Exportado: %s"), {TextoDeRuta(ruta)}));
  else AvisoArchivo(fallida);
  return hecho;
}

void Previsualizar(QWidget* owner, const Documento& documento) {
  // The dialog lives on the stack for the modal run, so the document reference only has to stay
  // valid during this call.
  TFormPrevisualizar vista(owner, documento);
  // Translated before it is shown.
  TraducirForm(&vista);
  EjecutarModal(vista);
}
