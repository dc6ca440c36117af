#pragma once
// The session editor "Editar": a modal twin of the session panel, opened on a timetable cell
// or a report row. It shows the session remembered (SesionCopiada) with the assignment lines
// of its connection, walks to other sessions (by the lines, "Otra Sesión" and "Buscar
// Sesión"), reassigns the teacher, group and room of an unplaced session, splits a joined
// session, and edits and places the free text of the cell it was opened on.
//
// A reassignment to a name that is none of the data set's clears it, and one to a pattern
// leaves it open, as in the panel. A free text the data set cannot hold (a teacher, group or
// room that is none of its own, a cell outside its week) is refused with a message.
#include <QDialog>
#include <cstdint>

#include "solutions/ui/PaginasSesion.h"

class ModeloTabla;
class QLabel;
class QPushButton;
class QTabWidget;
class RejillaDatos;
class TRejillaDibujo;
struct TEntidad;

class TFormEditarSesion1 : public QDialog, public PaginasSesion {
  Q_OBJECT
 public:
  explicit TFormEditarSesion1(QWidget* owner);
  ~TFormEditarSesion1() override;

  int32_t SesionActual = -1;
  TEntidad* Entidades = nullptr;  // of the view that opened it
  int32_t EntidadActual = 0;
  int32_t Dia = 0;                // the cell it was opened on
  int32_t Fila = 0;

  QLabel* labSesion = nullptr;
  QLabel* labTipo = nullptr;
  RejillaDatos* DBGridAsig = nullptr;
  QPushButton* BOtraSesion = nullptr;
  QPushButton* BLimpiar = nullptr;
  QPushButton* BBuscaSesion = nullptr;
  QPushButton* BCerrar = nullptr;
  QPushButton* BDisgregar = nullptr;
  QPushButton* BAyuda = nullptr;
  // The pages, the values, the look-ups and the grid are PaginasSesion's; its Texto boxes here
  // are wwDBLookupComboDlgTexto1..5.
  QPushButton* BOKTextos = nullptr;
  QPushButton* BCancelarTextos = nullptr;

  // The view's entity array and entity, and the cell (day, half-hour row) it is opened on.
  void Preparar(TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);

  // Run each time the dialog shows: the session of SesionCopiada and its lines.
  void CargarEditorSesion();
  void TraducirEditor();
  void MostrarDescripcionSesion();
  void MostrarTextosLibres();
  // The reassignment look-ups applied to an unplaced SesionActual.
  void AplicarReasignacionEditor();

  void DataSourceAsigEditSesDataChange();
  void BOtraSesionClick();
  void BOtraAsigClick();
  void BLimpiarClick();
  void BCerrarClick();
  void BDisgregarClick();
  void BOKTextosClick();

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir();
  TTextosReasignacion Etiquetas() const;
  ModeloTabla* modeloAsig_ = nullptr;
  bool cargando_ = false;  // CargandoEditor: the lines' row changes are the editor's own
};
