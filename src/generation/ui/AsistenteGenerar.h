#pragma once
// "Asistente para generar horarios": three steps to a run for a user who does not want to
// set conditions by hand: what to do (only the actions that make sense for the timetable as
// it stands, with their counts), how hard to try (four presets), and the run itself, which
// the run dialog takes with the chosen preset.
#include <QDialog>
#include <string>

#include "generation/ui/generar.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormAsistenteGenerar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteGenerar(QWidget* owner);
  ~TFormAsistenteGenerar() override;

  QWidget* PanelAccion = nullptr;
  QWidget* PanelPreset = nullptr;
  QRadioButton *RBPonerTodas = nullptr, *RBPonerNoColocadas = nullptr, *RBPonerEditada = nullptr,
               *RBPonerActual = nullptr, *RBMoverNoCondic = nullptr, *RBMoverMarcadas = nullptr,
               *RBMoverEditada = nullptr, *RBMoverActual = nullptr;
  QRadioButton *RBPrueba = nullptr, *RBMedia1 = nullptr, *RBMedia2 = nullptr, *RBAlta = nullptr;
  QCheckBox* CBMostrarCambios = nullptr;
  QLabel* LTitulo = nullptr;
  QPushButton *BAyuda = nullptr, *BCerrar = nullptr, *BAnterior = nullptr, *BSiguiente = nullptr;

  // 1 plain, 2 opened from the list of unplaced sessions, 3 from a move command.
  int Tag = 1;
  int Paso = 1;

  void FormActivate();
  void BSiguienteClick();
  void BAnteriorClick();
  void MostrarPasoAsistente();
  // The mode word of the checked action (copies the shown session into the remembered one
  // for the two "actual" options).
  std::string ModoElegido();
  TEleccionAsistente Eleccion() const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QString captions_[7];  // the layout's captions, kept before translation
  bool activado_ = false;
};

extern TFormAsistenteGenerar* FormAsistenteGenerar;
