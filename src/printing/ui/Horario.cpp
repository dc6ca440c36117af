#include "printing/ui/Horario.h"

#include <QApplication>
#include <QTabWidget>
#include <functional>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/ui/TraducirForm.h"
#include "platform/Bombeo.h"
#include "platform/ui/Modal.h"
#include "printing/CeldaImpresa.h"
#include "printing/HorarioImpreso.h"
#include "printing/HorariosImpresos.h"
#include "printing/ui/PintorInforme.h"
#include "printing/ui/Previsualizar.h"
#include "printing/ui/SelecImprimir.h"
#include "shell/Instalacion.h"
#include "solutions/VistaHorario.h"
#include "solutions/ui/soluc.h"

namespace {

// The view kind of the timetable tab the active solution window shows; 0 for any other page.
int32_t VistaDelMarco() {
  if (!MarcoSoluc) return 0;
  QWidget* p = MarcoSoluc->PageControl->currentWidget();
  const std::pair<QWidget*, int32_t> tabs[] = {{MarcoSoluc->TabProfe, VISTA_PROF},   {MarcoSoluc->TabGrupo, VISTA_GRUPO},
                                               {MarcoSoluc->TabAula, VISTA_AULA},     {MarcoSoluc->TabProfes, VISTA_PROFES},
                                               {MarcoSoluc->TabGrupos, VISTA_GRUPOS}, {MarcoSoluc->TabAulas, VISTA_AULAS}};
  for (auto [tab, vista] : tabs)
    if (p && p == tab) return vista;
  return 0;
}

// ABREV of the entity the tab shows: the current row of the window's own table of that
// kind, or the entity of the view while the table has no rows.
std::string AbrevActual(int32_t vista) {
  if (!MarcoSoluc) return "";
  Tabla& tabla = vista == VISTA_GRUPO ? MarcoSoluc->TablaGrup : vista == VISTA_AULA ? MarcoSoluc->TablaAula : MarcoSoluc->TablaProf;
  if (tabla.Activa() && !tabla.Vacia() && !tabla.Eof()) return tabla.Campo("ABREV").Texto();
  const TEntidad* entidades = EntidadesDeVista(vista);
  const int32_t e = MarcoSoluc->EntidadActual;
  if (!entidades || e < 0 || e >= CuentaEntidades(entidades)) return "";
  return LeerCadena(entidades[e].ABREV);
}

// The print command of a timetable tab: the print selection, then the report that `maquetar`
// lays out from the job and the view's record, in the preview. The colour option is given
// back afterwards: a draft clears it only for this print.
void Imprimir(QWidget* owner, int32_t vista,
              const std::function<Documento(const TTrabajoImpresion&, TConfCelda&, const Medidor&)>& maquetar) {
  TConfCelda& celda = ConfCeldaDeVista(vista);
  const uint8_t enColor = celda.EnColor;
  TTrabajoImpresion trabajo;
  bool aceptado;
  {
    TFormSelecImprimir dialogo(owner, vista, celda);
    TraducirForm(&dialogo);
    aceptado = EjecutarModal(dialogo) == 1 && dialogo.LeerTrabajo(trabajo);
  }
  Bombear();
  if (aceptado) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MedidorQt medidor;
    Documento documento = maquetar(trabajo, celda, medidor);
    QApplication::restoreOverrideCursor();
    Previsualizar(owner, documento);
  }
  celda.EnColor = enColor;
}

}  // namespace

void ImprimirHorario(QWidget* owner) {
  const int32_t vista = VistaDelMarco();
  if (!EsVistaUna(vista)) return;
  Imprimir(owner, vista, [vista](const TTrabajoImpresion& trabajo, TConfCelda& celda, const Medidor& medidor) {
    DatosHorarioImpreso datos;
    datos.Vista = vista;
    datos.Trabajo = trabajo;
    datos.Trabajo.AbrevActual = AbrevActual(vista);
    datos.Filas = FilasTablaEntidades(EntidadesDeVista(vista));
    datos.Logo = LogoInforme();
    datos.Centro = NombreCentroInstalacion();
    return MaquetarHorario(datos, celda, medidor);
  });
}

void ImprimirHorarios(QWidget* owner) {
  const int32_t vista = VistaDelMarco();
  if (!EsVistaTodas(vista)) return;
  Imprimir(owner, vista, [vista](const TTrabajoImpresion& trabajo, TConfCelda& celda, const Medidor& medidor) {
    DatosHorariosImpresos datos;
    datos.Vista = vista;
    datos.Trabajo = trabajo;
    // The rows of the view as the window shows them, taken from the window itself and not
    // from the shared rows: the run dialog's occupancy grid publishes the groups there, and a
    // print of the teachers or rooms after a run would name groups' numbers as teachers.
    datos.Filas = MarcoSoluc->Vista.Filas.empty() ? FilasDeTabla(EntidadesDeVista(vista)) : MarcoSoluc->Vista.Filas;
    datos.Logo = LogoInforme();
    datos.Centro = NombreCentroInstalacion();
    return MaquetarHorarios(datos, celda, medidor);
  });
}
