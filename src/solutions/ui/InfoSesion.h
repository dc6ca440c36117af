#pragma once
// The session panel, docked in the main window's side panel: the session unit the user
// points at in a timetable or a report (SesionEditada) with its teacher, group and room, the
// hand reassignment of those, its length and place, the distribution of its line or
// connection in a small grid, and the free text of the cell (its second page). Its commands
// copy, put, remove, split and search sessions and list the rooms free at a session's place.
// At the top the statistics of the timetable on view; at the foot the session remembered
// (SesionCopiada). One panel exists at most; it reads everything again from the model each
// time it shows.
#include <QWidget>
#include <cstdint>

#include "solutions/ui/PaginasSesion.h"

class ComboConsulta;
class QLabel;
class QPushButton;
class QTabWidget;
class TRejillaDibujo;
struct TEntidad;

class TFormInfoSesion : public QWidget, public PaginasSesion {
  Q_OBJECT
 public:
  explicit TFormInfoSesion(QWidget* owner);
  ~TFormInfoSesion() override;

  int32_t SesionActual = -1;   // the unit the commands act on
  int32_t EntidadActual = 0;   // entity, day and half-hour row of the cell last selected
  int32_t Dia = 0;
  int32_t Fila = 0;
  TEntidad* Entidades = nullptr;  // Profesores, Grupos or Aulas of the view

  QLabel* labHoras = nullptr;
  QLabel* labConex = nullptr;
  QLabel* labConexFlex = nullptr;
  QPushButton* BLimpiar = nullptr;
  QPushButton* BBuscaSesion = nullptr;
  QPushButton* BDisgregar = nullptr;
  QPushButton* BCopiar = nullptr;
  QPushButton* BQuitar = nullptr;
  QPushButton* BPoner = nullptr;
  // The pages, the values, the look-ups and the grid are PaginasSesion's; its Texto boxes here
  // are DBLookupComboDlgTexto1..5.
  QPushButton* BCopiarTexto = nullptr;
  QPushButton* BQuitarTexto = nullptr;
  QPushButton* BPonerTexto = nullptr;
  QPushButton* BLimpiarTexto = nullptr;
  QLabel* LTitSesEditada = nullptr;
  QLabel* LSesEditada = nullptr;
  QPushButton* BEditar = nullptr;

  // The captions of the look-ups' lists (at every docking).
  void ConfigurarPanel();
  // Shows SesionEditada, TextoEditado and the distribution grid.
  void MostrarPanelSesion();
  // The session page's labels and which of its buttons apply.
  void DescribirPanelSesion();
  // The free-text page (SesionEditada's cell text, or a new record to type into).
  void MostrarTextosPanel();
  // The lines typed go into the text edited, and each is remembered in the list of cell texts.
  void GuardarTextosPanel();
  // The three reassignment look-ups applied to SesionActual.
  void AplicarReasignacionPanel();

  void BLimpiarClick();
  void BBuscaSesionClick();
  void BDisgregarClick();
  void BCopiarClick();
  void BQuitarClick();
  void BPonerClick();
  void BEditarClick();
  void DGConexSelectCell();
  void wwDBLookupComboDlgLibChange();
  void wwDBLookupComboDlgAulasLibEnter();
  void DBLookupComboDlgTextoExit(int linea);
  void BCopiarTextoClick();
  void BQuitarTextoClick();
  void BPonerTextoClick();
  void BLimpiarTextoClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir();
  // The look-up texts (as typed) and the labels they are compared with.
  TTextosReasignacion Etiquetas() const;
  // "Poner" with a changed reassignment: the session out, reassigned and put back where its
  // ring started, or everything as it was when the move is refused.
  void PonerReasignada();
};

extern TFormInfoSesion* FormInfoSesion;
// The panel, created (owned by the main window, docked in its side panel) when there is none.
TFormInfoSesion* CrearFormInfoSesion();
// The windows docked in the main window's side panel (the session panel, the data window's
// preference window) are hidden: a report page that has no session to show.
void OcultarVentanasLaterales();
// Only the data window's windows docked there (preferences, subject colours, connection
// distribution): they give way whenever the solution window shows.
void OcultarVentanasDatos();
// A timetable cell was selected: the panel (created when there is none) takes the view's
// entity array, the entity, the day and the half-hour row.
void PanelEnCelda(TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// The statistics text of the timetable on view goes to the panel's top label, when it exists.
void MostrarEstadisticasPanel(const std::string& texto);
// The description of the session remembered goes to the panel's foot, when it exists.
void MostrarSesionAlmacenada(const std::string& texto);
