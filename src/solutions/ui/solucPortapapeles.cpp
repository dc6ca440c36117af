// The solution window's clipboard copy: the timetables of its kind as tab-separated text.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "solutions/CopiaPortapapeles.h"
#include "solutions/ui/SelecClip.h"
#include "solutions/ui/soluc.h"

namespace {

// The dialog chooses; on OK the clipboard is emptied and given the text. Cancel leaves it as
// it was; a window on no timetable of an entity leaves it empty.
void Copiar(TMarcoSoluc& v, bool tabla) {
  TOpcionesPortapapeles opciones;
  {
    TFormSelecClip dialogo(&v, v.TipoVista);
    if (tabla) {
      dialogo.CBMarcas->hide();
      dialogo.CBIdent->hide();
    }
    TraducirForm(&dialogo);
    if (EjecutarModal(dialogo) != 1) return;
    opciones = dialogo.Opciones();
  }
  QClipboard* portapapeles = QGuiApplication::clipboard();
  portapapeles->clear();
  const TEntidad* entidades = EntidadesDeVista(v.TipoVista);
  if (!entidades || !v.ConfCelda) return;
  if (!tabla && v.EntidadActual < 0) return;
  const int32_t clase = EsVistaTodas(v.TipoVista) ? v.TipoVista - VISTA_AULA : v.TipoVista;
  const std::vector<int32_t> orden = v.OrdenEntidades(clase);
  const std::string texto = tabla ? TextoTablaPortapapeles(*v.ConfCelda, entidades, orden, v.EntidadActual, opciones)
                                  : TextoHorariosPortapapeles(*v.ConfCelda, entidades, orden, v.EntidadActual, opciones);
  portapapeles->setText(DesdeCp1252(texto));
}

}  // namespace

void TMarcoSoluc::CopiarHorariosPortapapeles() { Copiar(*this, false); }
void TMarcoSoluc::CopiarTablaPortapapeles() { Copiar(*this, true); }
