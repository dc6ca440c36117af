#pragma once
// The preview of a report: its pages one at a time, zoomed at will, from which the user
// prints it or exports it (PDF, RTF, HTML, XHTML, Excel, text, Quattro Pro, Lotus 1-2-3,
// DIF, SYLK, comma-separated values, JPEG, BMP, PNG, EMF or WMF).
#include <QDialog>

#include "printing/MotorInforme.h"

class QLabel;
class QPushButton;
class QScrollArea;

class TFormPrevisualizar : public QDialog {
  Q_OBJECT
 public:
  TFormPrevisualizar(QWidget* owner, const Documento& documento);

  int Pagina = 0;     // shown, from 0
  double Zoom = 1.0;  // 1: the page at its size on a 96-dpi screen

  QPushButton* BPrimera = nullptr;
  QPushButton* BAnterior = nullptr;
  QLabel* LPagina = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BUltima = nullptr;
  QPushButton* BZoomMenos = nullptr;
  QPushButton* BZoomMas = nullptr;
  QPushButton* BPaginaEntera = nullptr;
  QPushButton* BAnchoPagina = nullptr;
  QPushButton* BImprimir = nullptr;
  QPushButton* BExportar = nullptr;
  QPushButton* BCerrar = nullptr;
  QScrollArea* AreaPagina = nullptr;
  QLabel* ImagenPagina = nullptr;

  void MostrarPagina(int pagina);
  void PonerZoom(double zoom);
  // Fits the page (entera) or its width into the visible area.
  void Ajustar(bool entera);
  // Through the dialog service: the print dialog, then the pages chosen on that printer.
  void BImprimirClick();
  // Through the dialog service: the file name; its extension chooses the format.
  void BExportarClick();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  const Documento& documento_;
  bool ajustado_ = false;
};

// Exports the report to the file; the extension chooses the format (.pdf, .rtf, .htm,
// .html, .xhtml, .xlsx, .txt, .wq1, .wk1, .dif, .slk, .csv, .jpg, .jpeg, .bmp, .png, .emf,
// .wmf; any other gives a PDF with ".pdf" added). Pictures and metafiles take a file per
// page: one page the file itself, more "<name>-1.<ext>", "<name>-2.<ext>", ..., all or none
// (EscribirPaginas). Each file goes through the safe write, so a failed export leaves the file
// it would replace whole, and the message names the file that failed. A folder
// (or a name ending in a separator) is refused, and so is a report larger than a Lotus or
// Quattro Pro sheet. The status line names the file written; false after telling the user.
// `ruta` is a path (platform/Rutas.h).
bool ExportarInforme(const Documento& documento, std::string ruta);

// Shows the preview modally (through EjecutarModal).
void Previsualizar(QWidget* owner, const Documento& documento);
