#pragma once
// The data module: the three databases and the 41 working-table components, and the
// record events that keep the model in step with new and deleted rows of the tables the
// data-entry window and the templates window edit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <optional>

#include "model/Error.h"
#include "platform/BaseDatos.h"
#include "platform/Tabla.h"

// Set to 1 by the events when a row was added or deleted, and when the tables differ from
// what the data-entry window last validated; the data-entry window clears them.
extern int32_t AltasBajas;
extern int32_t TablasModificadas;

// What the record events ask of the data-entry window. It installs these when it is
// created; without them the events use the model alone (headless use and tests).
struct EnlaceMarcoDatos {
  // Texts of the line filter boxes of the lines page (subject, teacher, group, room, connection).
  std::function<std::string()> FiltroAsig, FiltroProf, FiltroGrup, FiltroAula, FiltroConex;
  // The connections page's flexibility label.
  std::function<std::string()> EtiquetaFlexible;
  // Row readers into the model slot ID of the current row (they mark the slot used).
  std::function<void(int32_t id)> LeerRegistroProf, LeerRegistroGrup, LeerRegistroAula;
  // The department lines' row reader (the current row of TablaAsigDepart into line id).
  std::function<void(int32_t id)> LeerRegistroAsigDepart;
  // The whole lines, Pr/Gr/As and department-lines tables rewritten from the model.
  std::function<void()> EscribirTablaAsig, EscribirTablaAsigProf, EscribirTablaAsigDepart;
  // The preference window follows the new row of a teacher, group or room table.
  std::function<void(Tabla& tabla)> PreferenciasSiguenFila;
};
extern EnlaceMarcoDatos EnlaceDatos;

class TDataMod {
 public:
  TDataMod();  // builds the components, then DataModCreate
  ~TDataMod();  // DataModDestroy
  TDataMod(const TDataMod&) = delete;
  TDataMod& operator=(const TDataMod&) = delete;

  void DataModCreate();
  void DataModDestroy();
  // Empties the file of a working table (rows removed, fields and tags kept); the caller
  // closes the component before and opens it after.
  void VaciarTabla(Tabla& tabla);

  // The 41 table components, in the order of the working tables' description.
  std::vector<Tabla*> Tablas();
  void CerrarTablas();

  BaseDatos Database, DatabasePlanti, DatabaseDepart;

  Tabla TablaNomAsg, TablaNomAsgList, TablaProf, TablaProfList, TablaGrup, TablaGrupList, TablaAula, TablaAulaList;
  Tabla TablaAsig, TablaAsigEstruct, TablaAsigEditSes, TablaAsigProf, TablaConex, TablaDepart, TablaAsigDepart;
  Tabla TablaTextosCelda, TablaSTOcup, TablaNivCur;
  Tabla TablaSinColocar, TablaColocadas, TablaFijas, TablaMarcadas, TablaReasig, TablaNoProhib, TablaNoPref,
      TablaNoAlter;
  Tabla TablaInfoProf, TablaProfDisp, TablaAulasDisp;
  Tabla TablaErrores, TablaConfGen, TablaSoluc;
  Tabla TablaProfTemp, TablaGrupTemp, TablaAulaTemp, TablaAsigTemp;
  Tabla TablaNomAsgPl, TablaNomAsgPlList, TablaNivCurPl, TablaNivCurPlList, TablaAsigCurPl;

  // Re-entrance flags. While one of the first four is up, the record events and the windows'
  // row-change handlers keep out of rows the program itself is handling.
  int32_t CargandoTablas = 0;     // 1 while the program writes rows into a working table
  int32_t AltaEnCurso = -1;       // the new row's slot while a new-record event fills it
  int32_t ComprobandoTablas = 0;  // 1 while the checks or a bulk operation walk the tables
  int32_t Reposicionando = 0;     // 1 while the program moves an entity table's current row
  int32_t NumeroSiguiente = 0;    // display number N of the next new row

  // Record events.
  void TablaNomAsgNewRecord(Tabla& t);
  void TablaProfNewRecord(Tabla& t);
  void TablaGrupNewRecord(Tabla& t);
  void TablaAulaNewRecord(Tabla& t);
  void TablaAsigNewRecord(Tabla& t);
  void TablaAsigEstructNewRecord(Tabla& t);
  void TablaAsigProfNewRecord(Tabla& t);
  void TablaAsigDepartNewRecord(Tabla& t);
  void TablaNomAsgBeforeDelete(Tabla& t);
  void TablaProfBeforeDelete(Tabla& t);
  void TablaGrupBeforeDelete(Tabla& t);
  void TablaAulaBeforeDelete(Tabla& t);
  void TablaAsigBeforeDelete(Tabla& t);
  void TablaAsigEstructBeforeDelete(Tabla& t);
  void TablaAsigProfBeforeDelete(Tabla& t);
  void TablaAsigDepartBeforeDelete(Tabla& t);
  void TablaNomAsgPlNewRecord(Tabla& t);
  void TablaNomAsgPlBeforePost(Tabla& t);
  void TablaNivCurPlBeforePost(Tabla& t);
  void TablaNivCurPlBeforeDelete(Tabla& t);
  void TablaAsigCurPlNewRecord(Tabla& t);
  void TablaAsigCurPlBeforePost(Tabla& t);
  void TablaGrupListBeforeDelete(Tabla& t);

 private:
  void PrepararComponentes();
  void CrearTablasInstaladas();
  void AnadirFilaError(const TFilaError& fila);
  std::optional<std::vector<int32_t>> IdsDeTabla(const std::string& codigo);
  std::optional<std::vector<int32_t>> RenumerarAsig();
  void EntidadNueva(Tabla& t, int tipo);
  void BorrarEntidad(Tabla& t, int tipo);
  bool ExisteEnPlantilla(const std::string& tabla, const std::string& indice, const std::string& clave,
                         const std::string& nivcur);
};

extern TDataMod* DataMod;

// "\VTEMP": the folder that stands for it, from key "VTEMP" of section "Path" of
// "Vantorel.ini" in the program folder, else the folder "VTEMP" under the program folder.
std::string CarpetaVTempConfigurada();
