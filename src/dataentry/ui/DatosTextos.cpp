// The texts of the data-entry window that the form translation does not reach (the column
// titles of every grid, the captions of the look-up lists, the texts of the data-aware
// controls' dialogs) and the general switches: which pages and line columns exist, and the
// lock on names.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include "dataentry/TablasLineas.h"
#include "dataentry/TitulosDatos.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/PaginaPGA.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TextosControles.h"
#include "shell/Modulo.h"

namespace {

// The label a record panel gives a field: the label whose buddy edits it, without its
// accelerator and its closing colon.
std::string TituloEnPanel(const QWidget& panel, const std::string& campo) {
  for (QLabel* etiqueta : panel.findChildren<QLabel*>()) {
    QWidget* control = etiqueta->buddy();
    const auto* editor = qobject_cast<EditorCampo*>(control);
    const auto* combo = qobject_cast<ComboCampo*>(control);
    if ((editor && editor->Campo() == campo) || (combo && combo->Campo() == campo)) {
      std::string texto = ACp1252(etiqueta->text().remove('&'));
      while (!texto.empty() && (texto.back() == ':' || texto.back() == ' ')) texto.pop_back();
      return texto;
    }
  }
  return "";
}

// What a look-up column lists, by its look-up table and field.
std::string ListaDe(const ColumnaRejilla& c) {
  const TDataMod& dm = *DataMod;
  if (c.TablaBusqueda == &dm.TablaNomAsgList) return c.Campo == "ACTIV" ? "Activ" : "NomAsg";
  if (c.TablaBusqueda == &dm.TablaGrupList) return "Grup";
  if (c.TablaBusqueda == &dm.TablaProfList) return "Prof";
  if (c.TablaBusqueda == &dm.TablaAulaList) return "Aula";
  if (c.TablaBusqueda == &dm.TablaNivCur) return "NivCur";
  return "";
}

void TraducirControlesDatos() {
  TextosControlesDatos& t = TextosControles;
  t.BuscarPor = Traduce("SwwBuscarPor", "Buscar &por");
  t.BuscarCaracteres = Traduce("SwwBuscarCar", "&Buscar caracteres");
  t.CamposFiltro = Traduce("SwwBuscarCar", "&Buscar caracteres");
  t.Todos = Traduce("SwwTodos", "&Todos");
  t.Buscados = Traduce("SwwBuscados", "&Buscados");
  t.OrdenCampos = Traduce("SwwOrdenCampos", "Orden de los campos");
  t.Alfabetico = Traduce("SwwAlfebetico", "&Alfab\xE9tico");
  t.Logico = Traduce("SwwLogico", "&L\xF3gico");
  t.ValorCampo = Traduce("SwwValorCampo", "&Valor del campo");
  t.ResumenBusqueda = t.TipoBusqueda = Traduce("SwwTipoBusqueda", "Tipo de B\xFAsqueda");
  t.CoincidenciaExacta = Traduce("SwwCoincExacta", "coincidencia &Exacta");
  t.ParcialComienzo = Traduce("SwwParcialComienzo", "&Parcial al comienzo");
  t.ParcialCualquiera = Traduce("SwwParcial", "Parcial &cualquier lugar");
  t.SensibleMayusculas = Traduce("SwwSensiMayusc", "Sensible may\xFAsculas");
  t.PorValor = Traduce("SwwPorValor", "por &Valor");
  t.PorRango = Traduce("SwwPorRango", "por &Rango");
  t.ComienzoIntervalo = Traduce("SwwComienzoInterv", "&Comienzo del intervalo");
  t.FinalIntervalo = Traduce("SwwFinalInterv", "&Final del intervalo");
  t.VerResumen = t.VerResumenAyuda = Traduce("SwwVerResumen", "Ver resumen");
  t.OtraBusqueda = t.OtraBusquedaAyuda = Traduce("SwwOtraBusqueda", "Otra b\xFAsqueda");
  t.Limpiar = t.LimpiarAyuda = Traduce("SwwLimpiar", "Limpiar");
  t.VaciarMaximo = t.VaciarMinimo = Traduce("SwwVaciar", "Vaciar");
  t.ConfirmarBorrado = Traduce("SwwBorrarRegistro", "\xBF" "Borrar registro actual?");
  t.SinCriterio = Traduce("SwwNoCriterio", "No ha seleccionado ning\xFAn criterio de b\xFAsqueda");
  t.SinCoincidencias = Traduce("SwwNoCoinciden", "No se han encontrado coincidencias");
  t.SinMasCoincidencias = Traduce("SwwNoMasCoinciden", "No se han encontrado m\xE1s coincidencias");
}

}  // namespace

// Every grid of the window takes its titles (and the captions of its look-up lists) from
// the one table of titles; the pages only lay out which columns they show.
void TMarcoDatos::TitularRejillas() {
  const TablaTitulos titulos = TitulosRejillas();
  for (RejillaDatos* r : findChildren<RejillaDatos*>()) {
    ModeloTabla* m = r->Modelo();
    if (!m) continue;
    const std::string rejilla = ACp1252(r->objectName());
    bool anchos = false;
    for (const ColumnaRejilla& c : std::vector<ColumnaRejilla>(m->Columnas())) {
      auto it = titulos.find({rejilla, c.Campo});
      if (it != titulos.end()) {
        m->PonerTitulo(c.Campo, it->second.Titulo);
        if (it->second.Ancho > 0 && c.Ancho != it->second.Ancho) {
          m->Columna(c.Campo)->Ancho = it->second.Ancho;
          anchos = true;
        }
      }
      if (c.TablaBusqueda) m->Columna(c.Campo)->TituloBusqueda = TituloLista(ListaDe(c));
    }
    if (anchos) r->AjustarColumnas();
  }
}

void TMarcoDatos::TraducirMarcoDatos() {
  MarcaCargandoTablas cargando;
  PonerColumnas();  // laid out again: titles from the language, the line columns the switches show
  if (!PaginasOcultas) {
    PageControl->setTabVisible(PageControl->indexOf(TabPGA), VistaPrGrAs != 0);
    PageControl->setTabVisible(PageControl->indexOf(TabAsigProf), ProfIndet != 0);
  }
  LBAsigProf->setVisible(ProfIndet != 0);
  // The lists of the Pr/Gr/As panel's look-ups.
  const std::pair<ComboConsulta*, const char*> listas[] = {{PaginaPGA->wwDBLookupComboDlgAsig2, "NomAsg"},
                                                           {PaginaPGA->wwDBLookupComboDlgGrup2, "Grup"},
                                                           {PaginaPGA->wwDBLookupComboDlgProf2, "Prof"},
                                                           {PaginaPGA->wwDBLookupComboDlgAulas2, "Aula"},
                                                           {PaginaPGA->wwDBLookupComboDlgNomActiv2, "Activ"}};
  for (auto [combo, lista] : listas) combo->PonerTitulo(TituloLista(lista));
  PageControl->setTabToolTip(PageControl->indexOf(TabPGA),
                             DesdeCp1252(Traduce("SCuadroPGA", "Cuadro de Profesores frente a grupos")));
  OcultarCamposOpcionales();
  AplicarBloqueoNombres();
  TraducirControlesDatos();
  for (NavegadorDatos* n : findChildren<NavegadorDatos*>()) n->PreguntaBorrar = TextosControles.ConfirmarBorrado;
  // The filter button tells whether a filter is in force (it is enabled only then).
  if (DBGridAsigIButton)
    DBGridAsigIButton->setToolTip(DesdeCp1252(DBGridAsigIButton->isEnabled() ? Traduce("SFiltAct", "Filtro activado")
                                                                             : Traduce("SFiltDesAct", "Filtro desactivado")));
}

// "Impedir cambiar nombres": no subject, teacher, group or room is added, deleted or given
// another abbreviation; turned off, all of it comes back.
void TMarcoDatos::AplicarBloqueoNombres() {
  const bool libre = NoNuevosNombres == 0;
  if (ColumnaRejilla* abrev = DBGridNomAsg->Modelo()->Columna("ABREV")) abrev->SoloLectura = !libre;
  DBGridNomAsg->PermiteAltas = libre;
  if (!libre) DesactivarEdicion();
  for (NavegadorDatos* n : {wwDBNavigator1, wwDBNavigator2, wwDBNavigator3})
    for (BotonNavegador b : {BotonNavegador::Insertar, BotonNavegador::Borrar})
      if (QToolButton* boton = n->Boton(b)) boton->setVisible(libre);
  for (const char* nombre : {"BAnadirProfes", "BAnadirGrupo", "BAnadirAulas"})
    if (auto* boton = findChild<QWidget*>(nombre)) boton->setEnabled(libre);
  // The open teacher's and room's rows have no abbreviation to change either.
  auto comodin = [](Tabla& t) { return t.Activa() && !t.Vacia() && t.Campo("ABREV").Texto() == "*"; };
  wwDBEditAbrevProf->setEnabled(libre && !comodin(DataMod->TablaProf));
  wwDBEditAbrevGrup->setEnabled(libre);
  wwDBEditAbrevAula->setEnabled(libre && !comodin(DataMod->TablaAula));
}

std::string TMarcoDatos::TituloCampo(const std::string& pagina, const std::string& campo) const {
  // The record panels title a field by the label of its editor.
  const std::pair<const char*, QFrame*> paneles[] = {{"TabProfes", Draw3D1}, {"TabGrupos", Draw3D2}, {"TabAulas", Draw3D3}};
  for (auto [nombre, panel] : paneles)
    if (pagina == nombre) return TituloEnPanel(*panel, campo);
  const std::pair<const char*, RejillaDatos*> rejillas[] = {
      {"", gridErrores}, {"TabNomAsg", DBGridNomAsg}, {"TabAsig", DBGridAsig}, {"TabAsigProf", DBGridAsigDeProf}};
  for (auto [nombre, rejilla] : rejillas)
    if (pagina == nombre && rejilla->Modelo()) {
      const ColumnaRejilla* c = rejilla->Modelo()->Columna(campo);
      return c ? c->Titulo : "";
    }
  return "";
}
