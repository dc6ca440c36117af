#pragma once
// "Configuración de plantillas": the templates window. The user chooses the current template
// (a folder under "plantillas", Plantillas.h), creates one from the master tables, and edits
// its three tables on two pages: the subject names with their weight and colours, and for
// each level and course the subjects its groups take (common "C" or optional "O") with
// their hours and sessions. The add-group dialog builds groups from the template chosen here.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class EditorCampo;
class MuestraColor;
class NavegadorDatos;
class RejillaDatos;
class Tabla;
enum class CambioTabla;

class TMarcoPlanti : public QDialog {
  Q_OBJECT
 public:
  explicit TMarcoPlanti(QWidget* owner);
  ~TMarcoPlanti() override;

  QLabel* LPlantillaActual = nullptr;
  QComboBox* cbPlantillas = nullptr;
  QPushButton* BCrearPlantilla = nullptr;
  QPushButton* BSalir = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* TabNomAsg = nullptr;
  QWidget* TabCursos = nullptr;
  QSplitter* SplitterNomAsg = nullptr;
  QSplitter* SplitterCursos = nullptr;
  RejillaDatos* DBGridNomAsgPl = nullptr;
  QPushButton* BColorAsig = nullptr;
  MuestraColor* Muestra = nullptr;  // ShapeMuestra, ShapeMuestraSolido, LabelMuestra, LabelMuestraSolido
  EditorCampo* EditNivel = nullptr;
  EditorCampo* EditCurso = nullptr;
  NavegadorDatos* wwDBNavigatorNivCur = nullptr;
  RejillaDatos* DBGridAsigCurPl = nullptr;
  QMenu* PopupMenu = nullptr;

  // The table that renumbering, sorting, inserting, deleting and the colour button act on.
  Tabla* TablaActualPl = nullptr;
  // The component name of the table and the field of the column last sorted by its title.
  std::string CampoOrdenPl;

  void cbPlantillasChange();
  void BCrearPlantillaClick();
  void TabNomAsgEnter();
  void TabCursosEnter();
  void DBGridPlTitleButtonClick(RejillaDatos* rejilla, int columna);
  void MInsertarClick();
  void MSuprimirLineaClick();
  void BColorAsigClick();
  void DBGridAsigCurPlEnter();
  void RenumerarTablaPl();
  void TraducirMarcoPlanti();
  // The navigator's search: the level and course chosen from their list.
  bool BuscarNivCur();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void FormCreate();
  void FormDestroy();
  // Points the window at template `nombre` and shows its subject names.
  void AbrirPlantillaElegida(const std::string& nombre);
  void DataSourceNomAsgPlDataChange();
  void DatSourceNivCurPlDataChange();
  void FiltrarCursoActual();
  std::vector<std::pair<Tabla*, int>> suscripciones_;
  std::string nivcurFiltrado_;
};

extern TMarcoPlanti* MarcoPlanti;

// The main window's "Configurar plantillas": made, translated, shown modally, freed.
void MostrarMarcoPlanti(QWidget* owner);
