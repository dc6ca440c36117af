#include "shell/SolucionesAntiguas.h"

#include "model/Modelo.h"
#include "model/Ordenacion.h"
#include "model/Pruebas.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/Globales.h"

ResultadoNuevaSolucion PrepararNuevaSolucion(void (*cerrarSoluciones)()) {
  if (ModificacionDatos || SolucionModificada) {
    std::string texto = FormatearTexto(
        Traduce("SArchivActModif", "Archivo actual (%s) ha sido modificado. \xBFSalvar?"), {NombreArchivo});
    if (MensajeDlg(texto, TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo) == BotonSi)
      EscribirArchivoDatos();
  }
  if (MensajeDlg(Traduce("SSolucEliminada", "La soluci\xF3n actual ser\xE1 eliminada. \xBF" "Continuar?"),
                 TituloAdvertencia, IconoDialogo::Pregunta, BotonSi | BotonNo) != BotonSi)
    return ResultadoNuevaSolucion::Cancelada;
  if (cerrarSoluciones) cerrarSoluciones();
  LimpiarSesiones(1);
  EsPonerTodas = 0;
  if (!Numerar()) return ResultadoNuevaSolucion::ErrorDatos;
  if (!Apila()) return ResultadoNuevaSolucion::ErrorApila;
  EsPonerTodas = 1;
  SolucionEnMemoria = 1;
  ReorganizacionHecha = 0;
  SolucionModificada = 0;
  ClavesPendientes = 1;
  return ResultadoNuevaSolucion::Hecha;
}
