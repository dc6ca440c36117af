#pragma once
// "Añadir grupo": a group of pupils created from a level and course of a template. The user
// picks the template and the level and course, types the turn, the group letter and the
// abbreviation; the course's common subjects become the group's lines and its optional
// subjects are listed on the left to be moved across; "3 - Crear grupo" writes the group,
// its lines and the subject names the data set lacks (AltaGrupo.h). "Grupos creados" lists
// every group: choosing one shows its lines, deleting one deletes it with its lines.
#include <QDialog>
#include <memory>

#include "dataentry/AltaGrupo.h"
#include "platform/Tabla.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class NavegadorDatos;
class RejillaDatos;

class TFormAnadirGrupo : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAnadirGrupo(QWidget* owner);
  ~TFormAnadirGrupo() override;

  QLabel* LPlantillaActual = nullptr;
  QComboBox* cbPlantillas = nullptr;
  QComboBox* wwDBLookupComboNivCur = nullptr;
  QLabel* lnivelcur = nullptr;
  QLineEdit* EdTurno = nullptr;
  QLineEdit* EdGrupo = nullptr;
  QLineEdit* EdAbrev = nullptr;
  QPushButton* BCrearGrupo = nullptr;
  QPushButton* BSalir = nullptr;
  QLabel* LExplica = nullptr;
  QTableWidget* SGOptativas = nullptr;
  QToolButton* SBDer = nullptr;
  QToolButton* SBDerTodo = nullptr;
  QToolButton* SBIzq = nullptr;
  QToolButton* SIzqTodo = nullptr;
  RejillaDatos* DBGridAsigGrup = nullptr;
  NavegadorDatos* wwDBNavigator1 = nullptr;
  RejillaDatos* wwDBGridGrupos = nullptr;
  NavegadorDatos* wwDBNavigator2 = nullptr;
  // The dialog's own cursor on the working groups, shown in "Grupos creados".
  Tabla TablaGrup2;

  void cbPlantillasChange();
  void wwDBLookupComboNivCurChange();
  void EdGrupoChange();
  void EdAbrevChange();
  void SBDerClick();
  void SBDerTodoClick();
  void SBIzqClick();
  void SIzqTodoClick();
  void BCrearGrupoClick();
  void wwDBGridGruposRowChanged();
  void TraducirTitulos();

 private:
  void FormCreate();
  // The optional list shown again from the lists' state.
  void MostrarOptativas();
  void MostrarAsignaturas();
  // NIVEL and CURSO of the level and course chosen.
  std::string NivelElegido() const;
  std::string CursoElegido() const;

  AltaGrupo alta_;
  int suscripcion_ = 0;
  bool cargando_ = false;  // the dialog itself moves or fills what it shows
};
