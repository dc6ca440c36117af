// The main window's data set file commands: open, recent files, save, save as, saved states,
// backup settings and a new solution. The file work itself is in the shell's core units.
#include <QAction>
#include <QTableView>
#include <QMenu>

#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "solutions/ui/soluc.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Estados.h"
#include "shell/Globales.h"
#include "shell/ImagenDatos.h"
#include "shell/Modulo.h"
#include "shell/Recientes.h"
#include "shell/Recreacion.h"
#include "shell/SolucionesAntiguas.h"
#include "shell/ui/Estados.h"
#include "dataentry/ui/Datos.h"
#include "shell/ui/Main.h"
#include "shell/ui/Respaldo.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"

namespace {

void CerrarVentanas(TMainForm* ventana) {
  ValidacionActiva = 0;
  ventana->CerrarFormularios();
  ValidacionActiva = 1;
  if (DataMod) RecrearTablas();
}

void CerrarSoluciones() {
  if (MainForm == nullptr) return;
  ValidacionActiva = 0;
  for (int i = 0; i < MAX_VENTANAS_SOLUC; ++i) {
    if (!MainForm->VentanaSolucAbierta[i] || !MarcosSoluc[i]) continue;
    TMarcoSoluc* v = MarcosSoluc[i];
    v->close();
    delete v;
  }
  ValidacionActiva = 1;
}

}  // namespace

// Opening a data set: the file is read and checked before anything closes, so a refused
// file leaves the open data set, its windows included, as they were.
void TMainForm::AbrirDatos(const std::string& ruta, bool recordarCarpeta) {
  ImagenDatos img;
  if (!CargarArchivoDatos(ruta, img)) return;
  CerrarVentanas(this);
  InstalarArchivoDatos(ruta, img);
  if (recordarCarpeta) RecordarCarpetaDatos();
  MostrarMarcoDatos(0);
  if (VersionArchivo > 'G') NuevaVentanaSoluc();
  if (!SolucionEnMemoria) NuevaSolucClick();
  PonerTitulo();
  ReconstruirHistoria();
  if (MarcoDatos) MarcoDatos->DBGridNomAsg->setFocus();
}

void TMainForm::MHistClick(QAction* item) {
  if (item == nullptr) return;
  if (!PreguntarGuardarCambios()) return;
  std::string ruta = ACp1252(item->text());
  if (!ruta.empty() && ruta[0] == '&') ruta.erase(0, 1);
  std::string nombre = ruta.substr(ruta.find_last_of("/\\") == std::string::npos ? 0 : ruta.find_last_of("/\\") + 1);
  size_t punto = nombre.find_last_of('.');
  if (punto == std::string::npos || ACp1252(DesdeCp1252(nombre.substr(punto)).toUpper()) != ".DAT") {
    MensajeDlg(Traduce("SExtension", "La extensi\xF3n debe ser ") + " 'DAT'", TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  AbrirDatos(ruta, false);
}

void TMainForm::ReconstruirHistoria() {
  const std::vector<std::string> rutas = RutasHistoria();
  for (const char* prefijo : {"MHist0", "MHist"}) {
    for (int i = 1; i <= 5; ++i) {
      QAction* item = Item(QString("%1%2").arg(prefijo).arg(i));
      if (item == nullptr) continue;
      bool hay = static_cast<size_t>(i) <= rutas.size();
      item->setText(hay ? DesdeCp1252(rutas[static_cast<size_t>(i) - 1]) : QString());
      item->setVisible(hay);
    }
  }
}

void TMainForm::MSalvarestadoactualClick() { SalvarEstadoActual(); }

void TMainForm::MRecuperarEstadosAnterioresClick() {
  TFormEstados dialogo(this);
  FormEstados = &dialogo;
  TraducirForm(&dialogo);
  EjecutarModal(dialogo);
  FormEstados = nullptr;
}

void TMainForm::MCopiaSeguridadClick() { MostrarRespaldo(this); }

void TMainForm::NuevaSolucClick() {
  switch (PrepararNuevaSolucion(CerrarSoluciones)) {
    case ResultadoNuevaSolucion::ErrorDatos:
      MostrarMarcoDatos(0);
      break;
    case ResultadoNuevaSolucion::Hecha:
      PonerTitulo();
      NuevaVentanaSoluc();
      break;
    default:
      break;
  }
}
