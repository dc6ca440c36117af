// The solution window's comments page: the private comment on the whole solution and the
// comment of one teacher, group or room, given to the entities the pattern names.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/ui/MemoTexto.h"
#include "platform/ui/TextoQt.h"
#include "solutions/ComentariosSoluc.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

namespace {

// Creates a label with the given object name and UTF-8 text. A null layout leaves placing it to
// the caller, as with the "Aplicar a:" label, which goes into a row layout.
QLabel* Rotulo(QWidget* padre, QVBoxLayout* capas, const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(nombre);
  if (capas) capas->addWidget(l);
  return l;
}

// A text as the memo shows it, without a last empty line.
std::string SinUltimaLineaVacia(std::string t) {
  // A trailing CRLF is checked first so that both characters go; otherwise a lone LF is dropped.
  // Only one line ending is removed, so "a\n\n" becomes "a\n".
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
  else if (!t.empty() && t.back() == '\n') t.pop_back();
  return t;
}

}  // namespace

void TMarcoSoluc::ConstruirComentarios() {
  auto* desplazable = new QScrollArea(TabComent);
  desplazable->setObjectName("ScrollBoxComent");
  desplazable->setWidgetResizable(true);
  TabComent->layout()->addWidget(desplazable);
  auto* contenido = new QWidget(desplazable);
  auto* capas = new QVBoxLayout(contenido);
  LComentSoluc = Rotulo(contenido, capas, "LComentSoluc", "Comentarios privados a toda la solución");
  MemoComent = new QPlainTextEdit(contenido);
  MemoComent->setObjectName("MemoComent");
  MemoComent->setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars
  MemoComent->setMinimumHeight(160);
  LimitarMemo(MemoComent, LARGO_COMENTARIO_SOLUCION);
  // The stretch factors 2 here and 1 for the individual memo give the solution memo twice the
  // spare height.
  capas->addWidget(MemoComent, 2);
  LComentHor = Rotulo(contenido, capas, "LComentHor",
                      "Comentarios individuales a un horario (pueden aparecer al imprimir)");
  MemoComentIndiv = new QPlainTextEdit(contenido);
  MemoComentIndiv->setObjectName("MemoComentIndiv");
  MemoComentIndiv->setMinimumHeight(80);
  LimitarMemo(MemoComentIndiv, LARGO_COMENTARIO_INDIVIDUAL);
  capas->addWidget(MemoComentIndiv, 1);
  auto* aplicar = new QHBoxLayout;
  LAplicar = Rotulo(contenido, nullptr, "LAplicar", "Aplicar a:");
  EdAplicar = new QLineEdit(contenido);
  EdAplicar->setObjectName("EdAplicar");
  LAplicar->setBuddy(EdAplicar);
  aplicar->addWidget(LAplicar);
  aplicar->addWidget(EdAplicar);
  aplicar->addStretch(1);
  capas->addLayout(aplicar);
  desplazable->setWidget(contenido);

  // Leaving the comments tab writes the memos back only if they were loaded. The flag is then
  // cleared, so further tab changes write nothing until the tab is shown again.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (PageControl->currentWidget() == TabComent) {
      TabComentShow();
    } else if (comentariosCargados_) {
      TabComentExit();
      comentariosCargados_ = false;
    }
  });
  // Focus moving from a widget inside the tab to one outside it also writes back, so edits reach
  // the model while the tab stays current. The flag stays set here, so this can run several times.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
    const bool estaba = antes && TabComent->isAncestorOf(antes);
    const bool esta = ahora && TabComent->isAncestorOf(ahora);
    if (estaba && !esta) TabComentExit();
  });
}

void TMarcoSoluc::TabComentShow() {
  OcultarVentanasLaterales();
  DepurarComentariosIndividuales();
  PonerTextoMemo(MemoComent, SinUltimaLineaVacia(ComentarioDeSolucion()));
  // The individual memo and the "apply to" field are filled only for an entity index within range;
  // otherwise both are cleared.
  const bool hayEntidad = Entidades && EntidadActual >= 0 && EntidadActual < CuentaEntidades(Entidades);
  PonerTextoMemo(MemoComentIndiv, hayEntidad ? SinUltimaLineaVacia(ComentarioDeEntidad(Entidades, EntidadActual)) : "");
  EdAplicar->setText(hayEntidad ? DesdeCp1252(LeerCadena(Entidades[EntidadActual].ABREV)) : QString());
  OcultarVentanasLaterales();
  // Set last, so that TabComentExit writes nothing back before the memos hold the model's text.
  comentariosCargados_ = true;
}

void TMarcoSoluc::TabComentExit() {
  // Nothing when the memos hold nothing of the model yet, or the model is gone.
  if (!comentariosCargados_ || !ComentarioSolucion) return;
  // Each setter returns whether it changed anything. The call is placed before "||" so the
  // individual comment is always applied, even when the solution comment already changed.
  bool cambio = PonerComentarioSolucion(TextoDeMemo(MemoComent->toPlainText()));
  if (Entidades)
    cambio = AplicarComentario(Entidades, TextoDeMemo(MemoComentIndiv->toPlainText()), ACp1252(EdAplicar->text())) || cambio;
  // The comments are saved with the data set: closing asks to save them.
  if (cambio) SolucionModificada = 1;
}
