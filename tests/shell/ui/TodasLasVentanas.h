#pragma once
// Every window the program can show, built the way the program builds it and handed to a
// visitor: the main window, the data-entry and solution windows, the session panel and
// every dialog, each freed after its visit.
#include <QDialog>
#include <QPushButton>
#include <functional>
#include <memory>
#include <type_traits>

#include "dataentry/ui/AnadirAulas.h"
#include "dataentry/ui/AnadirGrupo.h"
#include "dataentry/ui/AnadirProfes.h"
#include "dataentry/ui/Buscar.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/ParaGen.h"
#include "dataentry/ui/Planti.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/PreferAsist.h"
#include "exchange/ui/AsistenteEntrarDatos.h"
#include "exchange/ui/AsistenteExportar.h"
#include "exchange/ui/AsistenteFundirHorarios.h"
#include "exchange/ui/AsistenteImportarDatos.h"
#include "exchange/ui/Intercambio.h"
#include "exchange/ui/Nube.h"
#include "exchange/ui/exportarAsistel.h"
#include "generation/ui/AsistenteGenerar.h"
#include "generation/ui/ConfGen2.h"
#include "generation/ui/VerCamb.h"
#include "generation/ui/generar.h"
#include "generation/ui/inciden.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/DialogoFiltro.h"
#include "platform/ui/Modal.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Previsualizar.h"
#include "printing/ui/SelecAsig.h"
#include "printing/ui/SelecImprimir.h"
#include "shell/ConfCelda.h"
#include "shell/Modulo.h"
#include "shell/ui/Estados.h"
#include "shell/ui/Idioma.h"
#include "shell/ui/Idioma2.h"
#include "shell/ui/Main.h"
#include "shell/ui/Respaldo.h"
#include "shell/ui/acercade.h"
#include "solutions/ui/BuscarEntidad.h"
#include "solutions/ui/BuscarSesion.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/EditarSesion.h"
#include "solutions/ui/FormConfCelda.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/Intercambiar.h"
#include "solutions/ui/ModifEstructHorario.h"
#include "solutions/ui/Permutar.h"
#include "solutions/ui/SelecAula.h"
#include "solutions/ui/SelecClip.h"
#include "solutions/ui/soluc.h"

// Each dialog, built the way the program builds it, shown to the visitor and freed at once.
template <typename... Dialogos>
inline void RecorrerDialogos(const std::function<void(QWidget*)>& visita) {
  auto uno = [&visita](auto* dialogo) {
    std::unique_ptr<std::remove_pointer_t<decltype(dialogo)>> d(dialogo);
    visita(d.get());
  };
  (uno(new Dialogos(MainForm)), ...);
}

// Every window the program has, as it builds them; `preparar` runs once the main window
// holds a new data set, before any window is shown to the visitor.
inline void RecorrerVentanas(const std::function<void(QWidget*)>& visita, const std::function<void()>& preparar = {}) {
  auto cancelar = [](QDialog& d) {
    if (auto* b = d.findChild<QPushButton*>("BCancelar")) b->click();
    return d.result();
  };
  InstalarEjecutorModal(cancelar);
  CrearFormularios();
  MainForm->FileNew();
  if (preparar) {
    preparar();
    InstalarEjecutorModal(cancelar);
  }
  visita(MainForm);
  if (MarcoDatos) visita(MarcoDatos);
  if (MarcoSoluc) visita(MarcoSoluc);
  visita(CrearFormInfoSesion());
  {
    TFormConfCelda celda(MainForm, &ConfCeldaProf, VISTA_PROF);
    visita(&celda);
    TFormBuscarEntidad buscar(MainForm, VISTA_PROF, {}, -1);
    visita(&buscar);
    TFormIntercambiar intercambiar(MainForm, Profesores, 0);
    visita(&intercambiar);
    TFormSelecAula aula(MainForm, "", "", {"A1"}, false);
    visita(&aula);
    TDialogoBusqueda busquedaDepart(MainForm, "wwSearchDialogDepart", DataMod->TablaDepart, {}, "");
    visita(&busquedaDepart);
    TFormSelecClip portapapeles(MainForm, VISTA_PROF);
    visita(&portapapeles);
  }
  RecorrerDialogos<TFormParaGen, TFormCambioIdioma, TFormCambioIdioma2, TFormAcercade, TFormAsistenteGenerar,
                   TFormGenerar, TFormIncidencias, TFormVerCambios, TFormRespaldo, TFormNube, TFormExportarAsistel,
                   TFormAsistenteImportarDatos, TFormAsistenteExportar, TFormAsistenteFundirHorarios, TFormAsistenteEntrarDatos,
                   TFormBuscarSesion, TFormPermutar, TFormEditarSesion1, TFormModifEstructHorario, TFormPref,
                   TFormPrefAsist, TFormColor, TFormColorNomAsg, TFormBuscar, TFormDistriConex, TFormAnadirProfes,
                   TFormAnadirAulas, TFormAnadirGrupo, TMarcoPlanti, TFormConfImp, TFormEstados, TFormSelecAsig>(visita);
  {
    TFormConfGenAv2 pesos(MainForm, DataMod->TablaConfGen);
    visita(&pesos);
  }
  {
    DialogoFiltro filtro(MainForm, "wwFilterDialogAsig", DataMod->TablaAsig);
    visita(&filtro);
  }
  {
    // The page-header preview of a teacher's and of a group's timetable.
    TFormSelecImprimir seleccion(MainForm, VISTA_PROF, ConfCeldaProf);
    visita(&seleccion);
    TFormSelecImprimir seleccionGrupo(MainForm, VISTA_GRUPO, ConfCeldaGrupo);
    visita(&seleccionGrupo);
    Documento vacio;
    TFormPrevisualizar vista(MainForm, vacio);
    visita(&vista);
  }
  DestruirFormularios();
  InstalarEjecutorModal(nullptr);
}
