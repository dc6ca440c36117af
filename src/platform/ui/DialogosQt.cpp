/*
 * Turns each request of the platform dialog service into the matching Qt dialog and turns its
 * outcome back into a reply. InstalarDialogosQt registers Responder. Responder converts the title
 * and value (texts as Windows-1252, paths by DesdeRuta) and dispatches on the request type. The
 * reply's button starts as BotonCancelar and becomes BotonOk only when the user confirms. Message
 * boxes go through Mensaje, and file filters are rewritten by FiltroQt.
 */
#include "platform/ui/DialogosQt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Dialogos.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/TextoQt.h"

namespace {

// "Description (*.DAT)|*.DAT|Other|*.X" -> "Description (*.DAT);;Other (*.X)"
QString FiltroQt(const std::string& filtro) {
  // Taken in pairs of description and patterns; an unpaired last element is dropped by the loop
  // bound. "Texts|*.TXT;*.DOC" gives "Texts (*.TXT *.DOC)".
  QStringList partes = DesdeCp1252(filtro).split('|');
  QStringList salida;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    QString patrones = partes[i + 1];
    // Qt separates the patterns of one filter with spaces.
    patrones.replace(';', ' ');
    // A description that already holds a parenthesis is taken as already listing its patterns and
    // is kept as written.
    salida << (partes[i].contains('(') ? partes[i] : partes[i] + " (" + patrones + ")");
  }
  return salida.join(";;");
}

QMessageBox::Icon IconoQt(IconoDialogo icono) {
  switch (icono) {
    case IconoDialogo::Informacion: return QMessageBox::Information;
    case IconoDialogo::Advertencia: return QMessageBox::Warning;
    // Atencion and Advertencia both show the warning icon.
    case IconoDialogo::Atencion: return QMessageBox::Warning;
    case IconoDialogo::Pregunta: return QMessageBox::Question;
    case IconoDialogo::Error: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

RespuestaDialogo Mensaje(QWidget* padre, const PeticionDialogo& p) {
  // Read both ways: the request's bits select the buttons to add, and the clicked button is mapped
  // back to its bit.
  static const std::pair<int, QMessageBox::StandardButton> kBotones[] = {
      {BotonOk, QMessageBox::Ok},         {BotonCancelar, QMessageBox::Cancel},
      {BotonSi, QMessageBox::Yes},        {BotonNo, QMessageBox::No},
      {BotonAbortar, QMessageBox::Abort}, {BotonReintentar, QMessageBox::Retry},
      {BotonIgnorar, QMessageBox::Ignore}};
  QMessageBox caja(IconoQt(p.icono), DesdeCp1252(p.titulo), DesdeCp1252(p.texto), QMessageBox::NoButton, padre);
  caja.setTextFormat(Qt::PlainText);  // names, paths and servers' answers are shown as written
  for (auto [nuestro, suyo] : kBotones)
    if (p.botones & nuestro) caja.addButton(suyo);
  caja.exec();
  RespuestaDialogo r;
  // A box closed without any of these buttons gives NoButton, which matches no entry, so the
  // answer stays Cancel.
  r.boton = BotonCancelar;
  for (auto [nuestro, suyo] : kBotones)
    if (caja.standardButton(caja.clickedButton()) == suyo) r.boton = nuestro;
  return r;
}

RespuestaDialogo Responder(QWidget* padre, const PeticionDialogo& p) {
  RespuestaDialogo r;
  r.boton = BotonCancelar;
  QString titulo = DesdeCp1252(p.titulo);
  // The file and folder dialogs take and give paths; the input box a text.
  const bool ruta =
      p.tipo == TipoDialogo::AbrirArchivo || p.tipo == TipoDialogo::GuardarArchivo || p.tipo == TipoDialogo::Carpeta;
  QString valor = ruta ? DesdeRuta(p.valor) : DesdeCp1252(p.valor);
  QString elegido;
  switch (p.tipo) {
    // Returns before the shared path handling at the end, which only the file and folder dialogs
    // reach.
    case TipoDialogo::Mensaje: return Mensaje(padre, p);
    case TipoDialogo::Entrada: {
      bool ok = false;
      QString texto = QInputDialog::getText(padre, titulo, DesdeCp1252(p.texto), QLineEdit::Normal, valor, &ok);
      if (ok) {
        r.boton = BotonOk;
        r.valor = ACp1252(texto);
      }
      return r;
    }
    case TipoDialogo::AbrirArchivo: elegido = QFileDialog::getOpenFileName(padre, titulo, valor, FiltroQt(p.filtro)); break;
    case TipoDialogo::GuardarArchivo: elegido = QFileDialog::getSaveFileName(padre, titulo, valor, FiltroQt(p.filtro)); break;
    case TipoDialogo::Carpeta: elegido = QFileDialog::getExistingDirectory(padre, titulo, valor); break;
    case TipoDialogo::Color: {
      QColor c = QColorDialog::getColor(ColorQt(p.color), padre, titulo);
      if (c.isValid()) {
        r.boton = BotonOk;
        r.color = ColorDeQt(c);
      }
      return r;
    }
    case TipoDialogo::Fuente: {
      bool ok = false;
      QFont f = QFontDialog::getFont(&ok, FuenteQt(p.fuente), padre, titulo);
      if (ok) {
        r.boton = BotonOk;
        r.fuente = DatosDeFuente(f, p.fuente.color);
      }
      return r;
    }
    case TipoDialogo::Imprimir: {
      QPrinter impresora;
      QPrintDialog dialogo(&impresora, padre);
      // The page range is bounded only when the page count is known.
      if (p.paginas > 0) dialogo.setMinMax(1, p.paginas);
      if (!titulo.isEmpty()) dialogo.setWindowTitle(titulo);
      if (dialogo.exec() == QDialog::Accepted) {
        r.boton = BotonOk;
        r.impresora.impresora = ACp1252(impresora.printerName());
        r.impresora.archivo = ARuta(impresora.outputFileName());
        // From and to are filled only when a page range was chosen; otherwise they keep the
        // reply's defaults.
        if (impresora.printRange() == QPrinter::PageRange) {
          r.impresora.desde = impresora.fromPage();
          r.impresora.hasta = impresora.toPage();
        }
        r.impresora.copias = impresora.copyCount();
      }
      return r;
    }
  }
  // The file dialogs give an empty string on cancel, which leaves BotonCancelar.
  if (!elegido.isEmpty()) {
    r.boton = BotonOk;
    r.valor = ARuta(elegido);
  }
  return r;
}

}  // namespace

void InstalarDialogosQt(QWidget* (*ventanaPadre)()) {
  InstalarAnswererDialogos([ventanaPadre](const PeticionDialogo& p) {
    // Asked again at each request, so the parent is the window current at that moment; without a
    // function, the dialogs have no parent.
    return Responder(ventanaPadre ? ventanaPadre() : nullptr, p);
  });
}
