// The main window's data set file commands: open, recent files, save, save as, saved states,
// backup settings and a new solution. The file work itself is in the shell's core units.
#include <QAction>
#include <QTableView>
#include <QMenu>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Estados.h"
#include "shell/ImagenDatos.h"
#include "shell/Recientes.h"
#include "shell/SolucionesAntiguas.h"
#include "shell/ui/Estados.h"
#include "dataentry/ui/Datos.h"
#include "shell/ui/Main.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"

namespace {

void CerrarSoluciones() {
  if (MainForm == nullptr) return;
  ValidacionActiva = 0;
  MainForm->CerrarVentanasSoluc();
  ValidacionActiva = 1;
}

}  // namespace

// Opening a data set: the file is read and checked before anything closes, so a refused
// file leaves the open data set, its windows included, as they were.
void TMainForm::AbrirDatos(const std::string& ruta, bool recordarCarpeta) {
  ImagenDatos img;
  if (!CargarArchivoDatos(ruta, img)) return;
  CerrarParaOtrosDatos();
  InstalarArchivoDatos(ruta, img);
  if (recordarCarpeta) RecordarCarpetaDatos();
  MostrarMarcoDatos(0);
  if (VersionArchivo > 'G') NuevaVentanaSoluc();
  else MAbrirSolClick();
  if (!SolucionEnMemoria) NuevaSolucClick();
  // The data set's settings brought the day names it was saved with. On a desktop the main
  // window is activated again once the open dialog has gone, and its activation puts the
  // days in the language shown; without a window manager that activation never comes.
  FormActivate();
  ActualizarMenusHistoria();
  if (MarcoDatos) MarcoDatos->EnfocarNombresAsig();
}

void TMainForm::MSalvarestadoactualClick() { SalvarEstadoActual(); }

void TMainForm::MRecuperarEstadosAnterioresClick() {
  TFormEstados dialogo(this);
  FormEstados = &dialogo;
  TraducirForm(&dialogo);
  EjecutarModal(dialogo);
  FormEstados = nullptr;
}

// The solution file of a data set of the oldest layouts, chosen beside it.
void TMainForm::MAbrirSolClick() {
  CerrarSoluciones();
  std::string ruta = CarpetaDatos;
  std::string filtro = FormatearTexto(Traduce("SArchiSoluc", "Archivos de soluciones de Vantor") + " (%s.R?" "?)|%s.R?" "?",
                                      {TextoDeRuta(NombreArchivo), TextoDeRuta(NombreArchivo)});
  if (!DialogoArchivo(TipoDialogo::AbrirArchivo, "", filtro, ruta)) return;
  if (!NombreSolucionValido(ruta)) return;
  if (AbrirSolucion(ruta)) NuevaVentanaSoluc();
}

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
