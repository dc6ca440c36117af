#pragma once
// The texts of the data-aware controls' own dialogs (the search and filter dialogs and the
// navigator's question), in the program's language. The window that uses the controls sets
// them from the language file; until then they hold the Spanish texts. Windows-1252; "&"
// marks the key of a label.
#include <string>

struct TextosControlesDatos {
  // Search dialog.
  std::string BuscarPor = "Buscar &por";
  std::string BuscarCaracteres = "&Buscar caracteres";
  // Filter dialog.
  std::string CamposFiltro = "&Buscar caracteres";
  std::string Todos = "&Todos";
  std::string Buscados = "&Buscados";
  std::string OrdenCampos = "Orden de los campos";
  std::string Alfabetico = "&Alfab\xE9tico";
  std::string Logico = "&L\xF3gico";
  std::string ValorCampo = "&Valor del campo";
  std::string ResumenBusqueda = "Tipo de B\xFAsqueda";
  std::string TipoBusqueda = "Tipo de B\xFAsqueda";
  std::string CoincidenciaExacta = "coincidencia &Exacta";
  std::string ParcialComienzo = "&Parcial al comienzo";
  std::string ParcialCualquiera = "Parcial &cualquier lugar";
  std::string SensibleMayusculas = "Sensible may\xFAsculas";
  std::string PorValor = "por &Valor";
  std::string PorRango = "por &Rango";
  std::string ComienzoIntervalo = "&Comienzo del intervalo";
  std::string FinalIntervalo = "&Final del intervalo";
  std::string VerResumen = "Ver resumen";
  std::string VerResumenAyuda = "Ver resumen";
  std::string OtraBusqueda = "Otra b\xFAsqueda";
  std::string OtraBusquedaAyuda = "Otra b\xFAsqueda";
  std::string Limpiar = "Limpiar";
  std::string LimpiarAyuda = "Limpiar";
  std::string VaciarMaximo = "Vaciar";
  std::string VaciarMinimo = "Vaciar";
  // Navigator and messages.
  std::string ConfirmarBorrado = "\xBF" "Borrar registro actual?";
  std::string SinCriterio = "No ha seleccionado ning\xFAn criterio de b\xFAsqueda";
  std::string SinCoincidencias = "No se han encontrado coincidencias";
  std::string SinMasCoincidencias = "No se han encontrado m\xE1s coincidencias";
};

extern TextosControlesDatos TextosControles;
