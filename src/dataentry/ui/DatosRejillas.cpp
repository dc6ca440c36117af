// How the data-entry window's grids look and pick rows: the title of the column a page is
// sorted by in red, a click on a title sorting the page's table by that column for good
// (it is renumbered and read back), the subjects' and connections' colours in their cells,
// and the commands that act on the selected rows turned on while rows are selected.
#include <QHeaderView>
#include <cstdlib>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/TablasLineas.h"
#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/PruebasAsig.h"
#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"

namespace {

// The three line columns sorted by a text or by its entity's display number.
constexpr std::pair<const char*, const char*> COLUMNAS_NUMERADAS[] = {
    {"PROF", "PROFN"}, {"GRUP", "GRUPN"}, {"AULA0", "AULAN"}};

// A whole number and nothing else (blanks around it allowed).
bool Entero(const std::string& texto, long& n) {
  const size_t i = texto.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  char* fin = nullptr;
  n = std::strtol(texto.c_str() + i, &fin, 10);
  while (*fin == ' ') ++fin;
  return fin != texto.c_str() + i && *fin == '\0';
}

// A subject's colours in ASIG, a connection's in NCON and NCONFLEX.
bool ColoresDeDatos(const std::string& campo, const std::string& texto, uint32_t& fondo, uint32_t& tinta) {
  if (campo == "ASIG") {
    const int32_t s = BuscaAsignatura(texto.c_str(), -1);
    if (s < 0 || s >= MaxNomAsig) return false;
    fondo = static_cast<uint32_t>(NomAsigs[s].COLORFONDO);
    tinta = static_cast<uint32_t>(NomAsigs[s].COLORFUENT);
    return true;
  }
  long k = 0;
  if ((campo != "NCON" && campo != "NCONFLEX") || !Entero(texto, k) || !EsConexion(static_cast<int32_t>(k)) ||
      !Conexiones)
    return false;
  fondo = static_cast<uint32_t>(Conexiones[k].COLORFONDO);
  tinta = static_cast<uint32_t>(Conexiones[k].COLORFUENT);
  return true;
}

}  // namespace

std::string* TMarcoDatos::TextoOrden(const RejillaDatos* r) const {
  if (r == DBGridNomAsg) return &IndiceNomAsg;
  if (r == DBGridAsigProf) return &IndiceLineasProf;
  if (r == DBGridAsigGrup) return &IndiceLineasGrup;
  if (r == DBGridAsigAula) return &IndiceLineasAula;
  if (r == DBGridAsig) return &IndiceAsig;
  if (r == DBGridAsigDeProf) return &IndiceAsigProf;
  if (r == DBGridConex) return &IndiceConex;
  if (r == DBGridAsigDepart) return &IndiceAsigDepart;
  return nullptr;
}

void TMarcoDatos::PrepararRejillas() {
  for (RejillaDatos* r : {DBGridNomAsg, DBGridAsigProf, DBGridAsigGrup, DBGridAsigAula, DBGridAsig, DBGridAsigDeProf,
                          DBGridConex, DBGridAsigDepart}) {
    ModeloTabla* m = r->Modelo();
    m->TituloResaltado = [this, r](const std::string& campo) { return DBGridCalcTitleAttributes(r, campo); };
    connect(r, &RejillaDatos::TituloPulsado, this, [this, r](const QString& campo) {
      if (r == RejillaEdicion) DBGridTitleButtonClick(campo.toStdString());
    });
    connect(r->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, r] {
      if (r == RejillaEdicion) RotularBuscar();
    });
    if (r == DBGridNomAsg) continue;
    m->ColoresCelda = ColoresDeDatos;
    connect(r, &RejillaDatos::RatonPulsado, this, [this, r](Qt::MouseButton) { DBGridMouseDown(r); });
    connect(r, &RejillaDatos::TeclaSoltada, this, [this, r](int) { DBGridKeyUp(r); });
  }
  // Rows are selected on the pages whose rows are cut, copied and deleted together.
  for (RejillaDatos* r : {DBGridAsig, DBGridAsigDeProf, DBGridAsigDepart}) r->SeleccionFilas = true;
}

bool TMarcoDatos::DBGridCalcTitleAttributes(const RejillaDatos* r, const std::string& campo) const {
  const std::string* orden = TextoOrden(r);
  if (!orden) return false;
  if (EsTablaLineas(&r->Modelo()->TablaDatos()))
    for (auto [abr, num] : COLUMNAS_NUMERADAS)
      if (campo == abr) return *orden == abr || *orden == num;
  return MayusculasCp1252(campo) == MayusculasCp1252(*orden);
}

void TMarcoDatos::TitulosOrdenLineas(RejillaDatos* r, const std::string& orden) {
  if (!r) return;
  auto sufijo = [&](const char* abr, const char* num) {
    return orden == abr ? std::string("~(abr)") : orden == num ? std::string("~(num)") : std::string();
  };
  ModeloTabla* m = r->Modelo();
  m->PonerTitulo("PROF", Traduce("SProf", "Prof.") + sufijo("PROF", "PROFN"));
  m->PonerTitulo("GRUP", Traduce("SGrupo", "Grupo") + sufijo("GRUP", "GRUPN"));
  m->PonerTitulo("AULA0", Traduce("SAula", "Aula") + (AulasAlter ? "1" : "") + sufijo("AULA0", "AULAN"));
}

void TMarcoDatos::DBGridTitleButtonClick(const std::string& campo) {
  if (!TablaEdicion || !TablaEdicion->Activa() || !RejillaEdicion || campo == "N") return;
  std::string* orden = TextoOrden(RejillaEdicion);
  if (!orden) return;
  TDataMod& dm = *DataMod;
  Tabla& t = *TablaEdicion;
  GuardarEdiciones(&t);
  if (t.EnEdicion() && !t.Grabar()) return;
  const bool lineas = EsTablaLineas(&t);
  if (lineas) RejillaEdicion->PonerColumnaActual("EDIFICIO");
  // A second click on the teacher, group or room sorts by the entity's display number.
  std::string f = campo;
  if (lineas)
    for (auto [abr, num] : COLUMNAS_NUMERADAS)
      if (campo == abr && *orden == abr) f = num;
  for (const DefIndice& indice : t.Indices())
    if (IgualesSinMayusculas(indice.nombre, f)) t.EstablecerIndice(indice.nombre);
  *orden = f;
  if (lineas) TitulosOrdenLineas(RejillaEdicion, f);
  ModeloTabla* m = RejillaEdicion->Modelo();
  emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
  RenumerarTabla();  // the order shown is now the rows' numbering
  if (MainForm) {
    MainForm->VaciarErrores();
    MainForm->AjustarPaneles();
  }
  // The records take their new numbers and the page's checks count rows in the new order.
  {
    Trabajando trabajando;
    const uint32_t actual = t.Marcador();
    t.DeshabilitarControles();
    if (&t == &dm.TablaAsig) {
      LeerTablaAsig();
      ComprobarAsig();
      t.IrAMarcador(actual);
      if (t.Filtrado()) PonerComando("MFiltro", false);
    } else if (&t == &dm.TablaAsigEstruct) {
      LeerTablaAsig();
      OrdenarLineasParaPruebas();
      ComprobarAsig();
      t.Primero();
    } else if (&t == &dm.TablaNomAsg) {
      LeerTablaNomAsg();
      t.IrAMarcador(actual);
    } else if (&t == &dm.TablaAsigProf) {
      LeerTablaAsigProf();
      t.IrAMarcador(actual);
    } else if (&t == &dm.TablaAsigDepart) {
      // Row by row, the department shown; its count is not started again, since the lines
      // of the other departments, not shown, keep their places above it (a count of the
      // shown lines alone would leave them out of the data set saved).
      for (t.Primero(); !t.Eof(); t.Siguiente()) {
        const int32_t id = t.Campo("ID").Entero();
        if (id >= 0 && id < MaxLineasAsigDepart) LeerRegistroAsigDepart(id);
      }
      t.IrAMarcador(actual);
    } else {
      t.IrAMarcador(actual);
    }
    t.HabilitarControles();
  }
  ReorganizacionHecha = 0;
  if (MainForm) MainForm->AjustarPaneles();
}

void TMarcoDatos::ComandosSeleccion(bool hay) {
  for (const char* orden : {"MCortar", "MCopiar", "MBorrar", "MEnviaraDepart"}) PonerComando(orden, hay);
}

void TMarcoDatos::DBGridMouseDown(RejillaDatos* r) {
  if (r != RejillaEdicion) return;
  // The lines under a teacher, group, room or connection are not selected.
  if (TablaEdicion == &DataMod->TablaAsigEstruct) return ComandosSeleccion(false);
  OcultarCamposOpcionales();
  ComandosSeleccion(!r->Seleccion().empty());
}

void TMarcoDatos::DBGridKeyUp(RejillaDatos* r) {
  if (r == RejillaEdicion) ComandosSeleccion(!r->Seleccion().empty());
}
