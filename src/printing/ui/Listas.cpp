/*
 * Turns a print request into a laid-out list report. The constructor first picks, for the report
 * type, a layout function that holds the tables or data it needs. With none, it stops before the
 * paper dialog. With one, it asks for the paper and then lays out the Documento under a wait
 * cursor, setting Tag to 1. A database error clears Tag and shows a message instead.
 * ImprimirInforme sends the timetable types elsewhere, builds the form on the stack and previews
 * it only when Tag is nonzero.
 */
#include "printing/ui/Listas.h"

#include <QApplication>
#include <QTabWidget>
#include <memory>

#include "dataentry/ui/Datos.h"
#include "generation/TablaInciden.h"
#include "generation/ui/inciden.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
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
  // The index is set before Abrir, so the rows come out in that order from the start. Abrir runs
  // when the table is made, so a database error it throws reaches the caller.
  auto t = std::make_unique<Tabla>();
  t->NombreBaseDatos = modulo.NombreBaseDatos;
  t->NombreTabla = modulo.NombreTabla;
  t->Nombre = modulo.Nombre;
  t->EstablecerIndice(indice);
  t->Abrir();
  return t;
}

// The table of the data-entry window (or the incidents window) the list prints, with the
// titles its grid shows; false when there is none.
bool TablaDeDatos(const ContextoImpresion& c, TablaListada& listada, Tabla*& tabla, TituloPantalla& titulos,
                  std::unique_ptr<Tabla>& propia) {
  TDataMod* dm = DataMod;
  if (!dm) return false;
  // The incidents case comes before the MarcoDatos check, so it works with no data-entry window
  // open.
  if (c.incidenciasActiva) {
    listada = TablaListada::Incidencias;
    // propia owns this table and tabla points into it, so the caller must keep propia alive while
    // tabla is used.
    propia = std::make_unique<Tabla>();
    AbrirTablaInciden(*propia, DirPrograma);
    tabla = propia.get();
    // Only the TEXTO field gets a title; every other field gets an empty one.
    titulos = [](const std::string& campo) -> std::string {
      return campo == "TEXTO" && FormIncidencias ? FormIncidencias->TituloTexto() : "";
    };
    return true;
  }
  if (!MarcoDatos) return false;
  // The titles as the window shows them when the list is laid out.
  auto tituloEn = [](std::string pagina) {
    return [pagina](const std::string& campo) { return MarcoDatos ? MarcoDatos->TituloCampo(pagina, campo) : ""; };
  };
  // An errors grid with focus takes precedence over whatever data page is current.
  if (c.erroresConFoco) {
    listada = TablaListada::Errores;
    tabla = &dm->TablaErrores;
    titulos = tituloEn("");
    // A table that is not open counts as nothing to list.
    return tabla->Activa();
  }
  const struct {
    const char* pagina;
    TablaListada listada;
    Tabla* tabla;
  } paginas[] = {
      {"TabNomAsg", TablaListada::NomAsig, &dm->TablaNomAsg}, {"TabAsig", TablaListada::Asig, &dm->TablaAsig},
      {"TabProfes", TablaListada::Prof, &dm->TablaProf},      {"TabGrupos", TablaListada::Grup, &dm->TablaGrup},
      {"TabAulas", TablaListada::Aula, &dm->TablaAula},
      {"TabAsigProf", TablaListada::AsigProf, &dm->TablaAsigProf},
  };
  // The first page whose name matches wins; an unknown page name gives false.
  for (const auto& p : paginas)
    if (c.paginaDatos == p.pagina) {
      listada = p.listada;
      tabla = p.tabla;
      titulos = tituloEn(p.pagina);
      return tabla->Activa();
    }
  return false;
}

// A report table of the solution window, opened as its page leaves it when it is not open.
bool AbiertaInforme(Tabla* tabla) {
  if (!tabla) return false;
  try {
    // Opening may throw ErrorBaseDatos; this case returns false instead of letting it through.
    if (!tabla->Activa()) tabla->Abrir();
  } catch (const ErrorBaseDatos&) {
    return false;
  }
  return true;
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
      // The owning pointer is wrapped in a shared_ptr because std::function needs a copyable
      // function object, and a unique_ptr cannot be copied. The lambda's copy then keeps the
      // incidents table alive.
      auto propia = std::make_shared<std::unique_ptr<Tabla>>();
      TablaListada listada;
      Tabla* tabla = nullptr;
      TituloPantalla titulos;
      // A break here leaves maquetar empty, so the constructor returns with Tag still 0.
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
        // Both tables are opened only while the report is laid out and are freed when the lambda
        // returns. Their ErrorBaseDatos is caught by the try around the call.
        std::unique_ptr<Tabla> conex = AbrirPropia(DataMod->TablaConex), asig = AbrirPropia(DataMod->TablaAsig);
        return MaquetarListaConexiones(*conex, *asig, i, m);
      };
      break;
    case TipoInforme::EstructPr: {
      if (!DataMod) break;
      // Any page other than TabGrupos and TabAulas lists teachers.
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
      if (!MarcoDatos) break;
      // The preference summary is taken now and held by value. Later changes in the window do not
      // reach this report.
      maquetar = [r = MarcoDatos->ResumenPreferencias()](const ImpresionLista& i, const Medidor& m) {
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
      // The checks short-circuit in order: no window, no report for its type, or a table that will
      // not open each stop the report.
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
  // Tag is set before the layout so that it stays 1 on success; the catch puts it back to 0.
  Tag = 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    MedidorQt medidor;
    Informe = maquetar(ImpresionActual(papel), medidor);
  } catch (const ErrorBaseDatos& e) {
    // The cursor is restored before the message, so the message box does not show the wait cursor.
    QApplication::restoreOverrideCursor();
    Tag = 0;
    MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
    return;
  }
  QApplication::restoreOverrideCursor();
}

// The preview's owner is the widget the form was built with.
void TFormInforme::Previsualizar() { ::Previsualizar(parentWidget(), Informe); }

void ImprimirInforme(TipoInforme tipo, const ContextoImpresion& contexto, QWidget* owner) {
  if (tipo == TipoInforme::Ninguno) return;
  // The timetable types never build a TFormInforme; they run their own print path.
  if (tipo == TipoInforme::Horario) return ImprimirHorario(owner);
  if (tipo == TipoInforme::Horarios) return ImprimirHorarios(owner);
  TFormInforme informe(owner, tipo, contexto);
  // A nonzero Tag means the paper was accepted and the layout finished.
  if (informe.Tag != 0) informe.Previsualizar();
}
