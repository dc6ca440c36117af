#include "exchange/ui/AsistenteImportarDatos.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "dataentry/ui/Datos.h"
#include "exchange/ImportarGestion.h"
#include "exchange/ImportarGrupos.h"
#include "exchange/ImportarZ10.h"
#include "exchange/TablasImportacion.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ordenacion.h"
#include "model/Pruebas.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/Recreacion.h"
#include "shell/ui/Main.h"

TFormAsistenteImportarDatos* FormAsistenteImportarDatos = nullptr;

TFormAsistenteImportarDatos::TFormAsistenteImportarDatos(QWidget* owner)
    : TAsistenteTransformador(owner, "FormAsistenteImportarDatos", "Asistente para importar datos",
                              "Antes de efectuar este proceso, es necesario que exporte desde su programa de "
                              "gesti\xC3\xB3n.",
                              SistemasImportacion, 19, QSize(731, 361)) {
  Sistemas->button(0)->setChecked(true);
  BCerrar->setText("Cerrar");  // without the export wizard's access key
  FormAsistenteImportarDatos = this;
  MostrarPaso();
}

TFormAsistenteImportarDatos::~TFormAsistenteImportarDatos() {
  if (FormAsistenteImportarDatos == this) FormAsistenteImportarDatos = nullptr;
}

// "IES 2000" has no hand-shake of its own: its user closes the wizard when it is done, and
// its tables are imported.
void TFormAsistenteImportarDatos::BCerrarClick() {
  if (!(Paso == 2 && Tag == IMPORTAR_IES2000)) Tag = -1;
  TAsistenteTransformador::BCerrarClick();
}

void TFormAsistenteImportarDatos::Paso2() {
  Tag = -1;
  const int elegido = Elegido();
  if (elegido < 0) return VolverAlPrincipio();
  Tag = elegido;
  if (elegido != IMPORTAR_INTERCAMBIO) BorrarCatalogoAntiguo();
  const SistemaGestion& sistema = SistemasImportacion[size_t(elegido)];
  if (sistema.paso == PasoSistema::SinPrograma) return Terminar(QDialog::Accepted);
  switch (Convertir(sistema, "exportar")) {
    case FinConversion::Terminada:
      return Terminar(QDialog::Accepted);
    case FinConversion::Cerrada:  // closed by Cerrar: nothing is imported
    case FinConversion::Atras:    // step 1 is shown already
      return;
    case FinConversion::Fallida:
      Tag = -1;
      return VolverAlPrincipio();
  }
}

// ---------------------------------------------------------------------------------------
// The command

namespace {

// The model, the tables and the menu of no data set at all.
void SinDatos(TMainForm* principal) {
  LimpiarModelo();
  DatosAbiertos = 0;
  PonerTextoEstado("");
  principal->PonerMenu(principal->MenuInicio);
}

// The routine of the chosen entry, after the general parameters that it reads with; false
// (said so) when a table cannot be imported, leaving the working tables empty. `cortados`:
// the descriptive texts that were cut to their field.
bool ImportarTablas(TMainForm* principal, int entrada, std::vector<TextoCortado>& cortados) {
  HayErrores = 0;
  LimpiarModelo();
  LimpiarSesiones(1);
  MediasHoras = 0;
  PedirParametrosGenerales(principal);
  DatosAbiertos = 1;
  SolucionEnMemoria = SolucionModificada = 0;
  ReorganizacionHecha = 0;
  ModificacionDatos = 0;
  ClavesPendientes = 1;
  principal->PonerTitulo();
  PonerTextoEstado(Traduce("SImportando", "Importando"));
  std::string error;
  try {
    EsperaCursor espera;
    if (entrada == IMPORTAR_INTERCAMBIO_Z10) cortados = ImportarDatosGestionZ10();
    else if (entrada == IMPORTAR_ORGANIZADOR) cortados = ImportarDatosGrupos();
    else cortados = ImportarDatosGestion();
  } catch (const ErrorImportacion& e) {
    error = e.Mensaje();
  } catch (const ErrorBaseDatos& e) {
    error = e.what();
  }
  PonerTextoEstado("");
  if (error.empty()) return true;
  MensajeDlg(error, TituloAtencion, IconoDialogo::Error);
  // A table written before the failure must not stay as part of a data set.
  try {
    RecrearTablas();
  } catch (const ErrorBaseDatos& e) {
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
  }
  return false;
}

}  // namespace

void ImportarDatos(TMainForm* principal) {
  if (!principal->ModeloReservado) {
    AvisoMemoria("");
    return;
  }
  if (!PreguntarGuardarCambios()) return;
  CabeceraLeida = CabeceraVersion;
  principal->CerrarParaOtrosDatos();
  CarpetaDatos = LeerCarpetaIni();
  ArchivoActual = ConstruirRuta(CarpetaDatos, "anonimo.dat");
  HayErrores = 0;
  LimpiarModelo();

  int entrada;
  {
    TFormAsistenteImportarDatos asistente(principal);
    TraducirForm(&asistente);
    EjecutarModal(asistente);
    entrada = asistente.Tag;
  }
  if (entrada < 0) return SinDatos(principal);
  NoNuevosNombres = 1;
  const bool sinClave = entrada == IMPORTAR_INTERCAMBIO || entrada == IMPORTAR_INTERCAMBIO_Z10 ||
                        entrada == IMPORTAR_ORGANIZADOR || entrada == IMPORTAR_TALVEX || entrada == IMPORTAR_IES2000 ||
                        entrada == IMPORTAR_SECREFACIL;
  if (!sinClave && LeerTransformado() < 1) return SinDatos(principal);
  std::vector<TextoCortado> cortados;
  if (!ImportarTablas(principal, entrada, cortados)) return SinDatos(principal);

  LimpiarSesiones(1);
  DatosAbiertos = SolucionEnMemoria = 1;
  SolucionModificada = 0;
  ReorganizacionHecha = 0;
  ModificacionDatos = 0;
  ClavesPendientes = 1;
  principal->MostrarMarcoDatos(1);
  ModificacionDatos = 1;  // an imported data set is not saved yet
  principal->PonerTitulo();
  AnchoPanelInfo = AnchoPanelInfoInicial(principal->width());
  principal->PonerAnchoPanelInfo(AnchoPanelInfo);
  AltoPanelSol = AlturaSolGuardada = (principal->height() - principal->PanelSBAbrir->height()) / 2;
  principal->PonerAltoPanelSol(AltoPanelSol);
  if (MarcoDatos) MarcoDatos->setFocus();

  EsPonerTodas = 0;
  LimpiarSesiones(0);
  if (Numerar() && Apila()) {
    EsPonerTodas = 1;
    principal->NuevaVentanaSoluc();
  }
  if (!cortados.empty()) MensajeDlg(MensajeTextosCortados(cortados), TituloInformacion, IconoDialogo::Informacion);
}
