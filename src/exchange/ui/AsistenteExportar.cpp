/*
 * Export wizard built on TAsistenteTransformador with the export system list and Alborán as the
 * default entry. Only step 2 is its own: a system without a program ends at once, and any other
 * runs its converter with "importar" and maps the outcome. ExportarSolucion writes the tables
 * first and shows the wizard modally only if that succeeded.
 */
#include "exchange/ui/AsistenteExportar.h"

#include "exchange/Exportar.h"
#include "exchange/ExportarVTemp.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "shell/ui/Main.h"

TFormAsistenteExportar* FormAsistenteExportar = nullptr;

namespace {
// Index of Alborán in SistemasExportacion. It is passed to the base and used when no entry is
// chosen.
constexpr int ALBORAN = 20;
}

TFormAsistenteExportar::TFormAsistenteExportar(QWidget* owner)
    : TAsistenteTransformador(owner, "FormAsistenteExportar", "Asistente para exportar ",
                              "Despu\xC3\xA9s de efectuar este proceso, es necesario que importe desde su programa de "
                              "gesti\xC3\xB3n.",
                              SistemasExportacion, ALBORAN, QSize(634, 359)) {
  FormAsistenteExportar = this;
  MostrarPaso();
}

TFormAsistenteExportar::~TFormAsistenteExportar() {
  if (FormAsistenteExportar == this) FormAsistenteExportar = nullptr;
}

// With no entry chosen nothing is run, and the wizard waits as for "Alborán".
void TFormAsistenteExportar::Paso2() {
  const int elegido = Elegido();
  // A negative Elegido() means no entry is chosen.
  const SistemaGestion& sistema = SistemasExportacion[size_t(elegido < 0 ? ALBORAN : elegido)];
  if (sistema.paso == PasoSistema::SinPrograma) {
    MensajeDlg(Traduce("SProcesoFin", "Proceso terminado"), TituloInformacion, IconoDialogo::Informacion);
    return Terminar(QDialog::Accepted);
  }
  switch (Convertir(sistema, "importar")) {
    case FinConversion::Terminada:
      return Terminar(QDialog::Accepted);
    case FinConversion::Fallida:
      // A failed converter sends the wizard back to its first step. Closing or going back needs
      // nothing more here.
      return VolverAlPrincipio();
    case FinConversion::Cerrada:
    case FinConversion::Atras:
      return;
  }
}

// The tables are written before the wizard shows; they stay whatever happens in it.
void ExportarSolucion(TMainForm* principal) {
  try {
    Exportar();
    Exportar2();
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
    return;
  }
  // Lives on the stack. Its destructor clears FormAsistenteExportar when this function returns.
  TFormAsistenteExportar asistente(principal);
  TraducirForm(&asistente);
  EjecutarModal(asistente);
}
