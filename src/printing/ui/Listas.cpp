#include "printing/ui/Listas.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "dataentry/ui/Datos.h"
#include "generation/TablaInciden.h"
#include "generation/ui/inciden.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"
#include "printing/ConexPr.h"
#include "printing/EstructPr.h"
#include "printing/Listas.h"
#include "printing/Listasb.h"
#include "printing/Listasc.h"
#include "printing/Listasd.h"
#include "printing/ListasE.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Horario.h"
#include "printing/ui/PintorInforme.h"
#include "printing/ui/Previsualizar.h"
#include "shell/Modulo.h"
#include "solutions/ui/soluc.h"

namespace {

// A table of the working folder opened on its own, as the list reports open theirs: the
// rows of the data module's table of that file, with no filter of the windows'.
std::unique_ptr<Tabla> AbrirPropia(const Tabla& modulo, const std::string& indice = "") {
  auto t = std::make_unique<Tabla>();
  t->NombreBaseDatos = modulo.NombreBaseDatos;
  t->NombreTabla = modulo.NombreTabla;
  t->Nombre = modulo.Nombre;
  t->EstablecerIndice(indice);
  t->Abrir();
  return t;
}

// The title a data-aware grid of the data-entry window shows over a field.
TituloPantalla TitulosDeRejilla(RejillaDatos* rejilla) {
  return [rejilla](const std::string& campo) -> std::string {
    if (!rejilla || !rejilla->Modelo()) return "";
    const ColumnaRejilla* c = rejilla->Modelo()->Columna(campo);
    return c ? c->Titulo : "";
  };
}

// The title a record panel of the data-entry window gives a field: the label of its editor.
TituloPantalla TitulosDePanel(QWidget* panel) {
  return [panel](const std::string& campo) -> std::string {
    if (!panel) return "";
    for (QLabel* etiqueta : panel->findChildren<QLabel*>()) {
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
  };
}

// The table of the data-entry window (or the incidents window) the list prints, with the
// titles its grid shows; false when there is none.
bool TablaDeDatos(const ContextoImpresion& c, TablaListada& listada, Tabla*& tabla, TituloPantalla& titulos,
                  std::unique_ptr<Tabla>& propia) {
  TDataMod* dm = DataMod;
  if (!dm) return false;
  if (c.incidenciasActiva) {
    listada = TablaListada::Incidencias;
    propia = std::make_unique<Tabla>();
    AbrirTablaInciden(*propia, DirPrograma);
    tabla = propia.get();
    titulos = [](const std::string& campo) -> std::string {
      QTableWidget* rejilla = FormIncidencias ? FormIncidencias->wwDBGridIncidencias : nullptr;
      if (campo != "TEXTO" || !rejilla || !rejilla->horizontalHeaderItem(0)) return "";
      return ACp1252(rejilla->horizontalHeaderItem(0)->text());
    };
    return true;
  }
  if (!MarcoDatos) return false;
  TMarcoDatos& m = *MarcoDatos;
  if (c.erroresConFoco) {
    listada = TablaListada::Errores;
    tabla = &dm->TablaErrores;
    titulos = TitulosDeRejilla(m.gridErrores);
    return tabla->Activa();
  }
  const struct {
    const char* pagina;
    TablaListada listada;
    Tabla* tabla;
    TituloPantalla titulos;
  } paginas[] = {
      {"TabNomAsg", TablaListada::NomAsig, &dm->TablaNomAsg, TitulosDeRejilla(m.DBGridNomAsg)},
      {"TabAsig", TablaListada::Asig, &dm->TablaAsig, TitulosDeRejilla(m.DBGridAsig)},
      {"TabProfes", TablaListada::Prof, &dm->TablaProf, TitulosDePanel(m.Draw3D1)},
      {"TabGrupos", TablaListada::Grup, &dm->TablaGrup, TitulosDePanel(m.Draw3D2)},
      {"TabAulas", TablaListada::Aula, &dm->TablaAula, TitulosDePanel(m.Draw3D3)},
      {"TabAsigProf", TablaListada::AsigProf, &dm->TablaAsigProf, TitulosDeRejilla(m.DBGridAsigDeProf)},
  };
  for (const auto& p : paginas)
    if (c.paginaDatos == p.pagina) {
      listada = p.listada;
      tabla = p.tabla;
      titulos = p.titulos;
      return tabla->Activa();
    }
  return false;
}

// A report table of the solution window, opened as its page leaves it when it is not open.
bool AbiertaInforme(Tabla* tabla) {
  if (!tabla) return false;
  try {
    if (!tabla->Activa()) tabla->Abrir();
  } catch (const ErrorBaseDatos&) {
    return false;
  }
  return true;
}

// The preference summary as the data-entry window shows it: row 0 the titles (the grid's
// own header when it has one); the columns it hides (the second halves of the hours when
// half hours are not in use) are left out.
RejillaResumen LeerResumen(const QTableWidget& rejilla) {
  RejillaResumen r;
  std::vector<int> visibles;
  bool cabecera = false;
  for (int c = 0; c < rejilla.columnCount(); ++c) {
    if (rejilla.isColumnHidden(c)) continue;
    visibles.push_back(c);
    r.Anchos.push_back(rejilla.columnWidth(c));
    r.Bloques.push_back((c + 1) / 2);
    if (const QTableWidgetItem* i = rejilla.horizontalHeaderItem(c);
        i && !i->text().isEmpty() && rejilla.horizontalHeader()->isVisible())
      cabecera = true;
  }
  auto fila = [&](auto texto) {
    std::vector<std::string> celdas;
    for (int c : visibles) {
      const QTableWidgetItem* i = texto(c);
      celdas.push_back(i ? ACp1252(i->text()) : std::string());
    }
    r.Celdas.push_back(std::move(celdas));
  };
  if (cabecera) fila([&](int c) { return rejilla.horizontalHeaderItem(c); });
  for (int f = 0; f < rejilla.rowCount(); ++f) fila([&](int c) { return rejilla.item(f, c); });
  return r;
}

}  // namespace

TFormInforme::TFormInforme(QWidget* owner, TipoInforme tipo, const ContextoImpresion& contexto)
    : QWidget(owner), Tipo(tipo) {
  setObjectName("FormListas");
  hide();
  // What the report lists comes first: with nothing to list there is no paper to ask for.
  std::function<Documento(const ImpresionLista&, const Medidor&)> maquetar;
  switch (tipo) {
    case TipoInforme::Listas: {
      auto propia = std::make_shared<std::unique_ptr<Tabla>>();
      TablaListada listada;
      Tabla* tabla = nullptr;
      TituloPantalla titulos;
      if (!TablaDeDatos(contexto, listada, tabla, titulos, *propia)) break;
      maquetar = [=](const ImpresionLista& i, const Medidor& m) {
        (void)propia;  // the incidents table lives as long as the report
        return MaquetarListaTabla(listada, *tabla, i, titulos, m);
      };
      break;
    }
    case TipoInforme::ConexPrint:
      if (!DataMod) break;
      maquetar = [](const ImpresionLista& i, const Medidor& m) {
        std::unique_ptr<Tabla> conex = AbrirPropia(DataMod->TablaConex), asig = AbrirPropia(DataMod->TablaAsig);
        return MaquetarListaConexiones(*conex, *asig, i, m);
      };
      break;
    case TipoInforme::EstructPr: {
      if (!DataMod) break;
      const EntidadEstructura tipoEntidad = contexto.paginaDatos == "TabGrupos" ? EntidadEstructura::Grupos
                                            : contexto.paginaDatos == "TabAulas" ? EntidadEstructura::Aulas
                                                                                 : EntidadEstructura::Profesores;
      maquetar = [tipoEntidad](const ImpresionLista& i, const Medidor& m) {
        TDataMod& dm = *DataMod;
        const Tabla& modulo = tipoEntidad == EntidadEstructura::Grupos  ? dm.TablaGrup
                              : tipoEntidad == EntidadEstructura::Aulas ? dm.TablaAula
                                                                        : dm.TablaProf;
        // In the order the data-entry window shows them.
        std::unique_ptr<Tabla> entidades = AbrirPropia(modulo, modulo.IndiceActivo());
        std::unique_ptr<Tabla> asig = AbrirPropia(dm.TablaAsig), nomasg = AbrirPropia(dm.TablaNomAsg);
        return MaquetarEstructura(tipoEntidad, *entidades, *asig, *nomasg, i, m);
      };
      break;
    }
    case TipoInforme::Listasb:
      if (!MarcoDatos || !MarcoDatos->SGResPref) break;
      maquetar = [r = LeerResumen(*MarcoDatos->SGResPref)](const ImpresionLista& i, const Medidor& m) {
        return MaquetarRecuentoPreferencias(r, i, m);
      };
      break;
    case TipoInforme::Listasc: {
      CuadroPGA cuadro;
      // Until the data-entry window lays its cross table out, it has none to give.
      if (!CuadroPGADatos) {
        AvisoNoDisponible();
        break;
      }
      if (!CuadroPGADatos(cuadro)) break;
      maquetar = [cuadro](const ImpresionLista& i, const Medidor& m) { return MaquetarCuadroPGA(cuadro, i, m); };
      break;
    }
    case TipoInforme::Listasd: {
      std::string titulo;
      Tabla* tabla = nullptr;
      if (!MarcoSoluc || !InformeSesiones(MarcoSoluc->TipoInforme, titulo, tabla) || !AbiertaInforme(tabla)) break;
      maquetar = [=](const ImpresionLista& i, const Medidor& m) { return MaquetarListaSesiones(titulo, *tabla, i, m); };
      break;
    }
    case TipoInforme::ListasE: {
      InformeEntidades informe;
      std::string titulo;
      Tabla* tabla = nullptr;
      if (!MarcoSoluc || !InformeProfesores(contexto.paginaOtros, informe, titulo, tabla) || !AbiertaInforme(tabla))
        break;
      maquetar = [=](const ImpresionLista& i, const Medidor& m) {
        return MaquetarListaEntidades(informe, titulo, *tabla, i, nullptr, m);
      };
      break;
    }
    default: break;
  }
  if (!maquetar) return;
  PapelLista papel;
  if (!PedirPapel(owner, papel)) return;
  Tag = 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    MedidorQt medidor;
    Informe = maquetar(ImpresionActual(papel), medidor);
  } catch (const ErrorBaseDatos& e) {
    QApplication::restoreOverrideCursor();
    Tag = 0;
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
    return;
  }
  QApplication::restoreOverrideCursor();
}

void TFormInforme::Previsualizar() {
  if (Informe.paginas.empty()) {
    MensajeDlg(Traduce("SListaVacia", "No hay nada que imprimir en esta lista."), TituloInformacion,
               IconoDialogo::Informacion);
    return;
  }
  ::Previsualizar(parentWidget(), Informe);
}

void ImprimirInforme(TipoInforme tipo, const ContextoImpresion& contexto, QWidget* owner) {
  if (tipo == TipoInforme::Ninguno) return;
  if (tipo == TipoInforme::Horario) return ImprimirHorario(owner);
  if (tipo == TipoInforme::Horarios) return ImprimirHorarios(owner);
  TFormInforme informe(owner, tipo, contexto);
  if (informe.Tag != 0) informe.Previsualizar();
}
