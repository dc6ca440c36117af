#include "dataentry/LecturaTablas.h"

#include <functional>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/TablasLineas.h"
#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dbf.h"
#include "platform/Estado.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

// The Tag of TablaAsigEstruct: which entity's row filters the lines view.
enum VistaEntidad { VISTA_PROFESOR = 1, VISTA_GRUPO = 2, VISTA_AULA = 3 };

// A load from tables goes on past a table that cannot be read: the program reported it when
// it made the tables. A full read lets the failure reach its caller.
void Paso(LecturaTablas lectura, const std::function<void()>& hacer) {
  if (lectura == LecturaTablas::Completa) return hacer();
  try {
    hacer();
  } catch (const ErrorBaseDatos&) {
  }
}

void LeerEntidades(LecturaTablas lectura) {
  Tabla& lineas = DataMod->TablaAsigEstruct;
  for (int vista : {VISTA_PROFESOR, VISTA_GRUPO, VISTA_AULA}) {
    lineas.Filtrar(false);
    Paso(lectura, [&] { lineas.Abrir(); });
    lineas.Tag = vista;
    if (vista == VISTA_PROFESOR) {
      Paso(lectura, ::LeerTablaProf);
      if (lectura == LecturaTablas::Carga) Paso(lectura, ::CompletarDepartamentos);
    } else {
      Paso(lectura, vista == VISTA_GRUPO ? ::LeerTablaGrup : ::LeerTablaAula);
    }
  }
}

// The lines twice: the subject names read between them see the lines' activities.
void LeerLineasDeCarga() {
  const LecturaTablas carga = LecturaTablas::Carga;
  Paso(carga, ::LeerTablaAsig);
  ClavesPendientes = 1;
  AsignaClav();
  Paso(carga, ::LeerTablaNomAsg);
  Paso(carga, ::LeerTablaAsig);
  ClavesPendientes = 1;
  AsignaClav();
  Paso(carga, ::EscribirTablaAsig);
}

void LeerTablas(LecturaTablas lectura) {
  TDataMod& dm = *DataMod;
  if (lectura == LecturaTablas::Carga)
    for (Tabla* t : {&dm.TablaNomAsg, &dm.TablaNomAsgList, &dm.TablaProf, &dm.TablaProfList, &dm.TablaGrup,
                     &dm.TablaGrupList, &dm.TablaAula, &dm.TablaAulaList, &dm.TablaAsig, &dm.TablaAsigEstruct,
                     &dm.TablaAsigDepart})
      Paso(lectura, [t] { t->Abrir(); });
  Paso(lectura, ::LeerTablaNomAsg);
  LeerEntidades(lectura);
  // A load leaves the teacher lines and the department lines to their pages.
  if (lectura == LecturaTablas::Carga) return LeerLineasDeCarga();
  ::LeerTablaAsig();
  ::LeerTablaAsigProf();
  ::LeerTablaAsigDepart();
}

}  // namespace

// The load runs inside the window's creation, which shows the hourglass itself.
void LeerTablasEnModelo(LecturaTablas lectura) {
  if (lectura == LecturaTablas::Carga) return LeerTablas(lectura);
  if (EnlaceTablas.AntesDeLeerTablas) EnlaceTablas.AntesDeLeerTablas();
  Tabla& lineas = DataMod->TablaAsigEstruct;
  const int32_t vista = lineas.Tag;
  PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
  {
    EsperaCursor espera;
    LeerTablas(lectura);
  }
  PonerTextoEstado("");
  lineas.Tag = vista;  // the lines view as the window's page had it
  if (EnlaceTablas.DespuesDeLeerTablas) EnlaceTablas.DespuesDeLeerTablas();
}
