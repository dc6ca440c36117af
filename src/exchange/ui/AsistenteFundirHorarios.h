#pragma once
// "Asistente para combinar horarios": three steps to merge two saved timetables. Step 1
// chooses the two data set files, step 2 shows their hours and lets the user choose at which
// hour of the merged day each starts, step 3 merges them and closes. The open data set is
// replaced by the caller, and only when the merge succeeded.
#include <QDialog>

#include "exchange/FundirHorarios.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormAsistenteFundirHorarios : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteFundirHorarios(QWidget* owner = nullptr);

  // 1 when both timetables were merged into Fusion.
  int Tag = 0;
  int Paso = 1;
  ImagenDatos Fusion;

  void MostrarPaso();
  void BHorario1Click(QObject* sender);
  void EdComChange();
  void BSiguienteClick();
  void BAnteriorClick();

  QWidget *Draw3D1, *Draw3D2, *Draw3D3;
  QLabel *LTexto11, *LTexto12, *LHorario11, *LHorario12;
  QPushButton *BHorario1, *BHorario2;
  QLabel *LTexto21, *LTexto22, *LHorario21, *LHorario22, *LnHoras1, *LnHoras2, *LComHor, *LFinHor;
  QLineEdit *EdCom1, *EdCom2;
  QLabel* LTexto3;
  QPushButton *BAnterior, *BSiguiente, *BAyuda, *BCerrar;

 private:
  void MostrarHoras();
  HorarioAFundir horario1_, horario2_;
  int aceptados_ = 0;
};

extern TFormAsistenteFundirHorarios* FormAsistenteFundirHorarios;

// The merge command's use of the wizard: made, translated, shown and freed; true with the
// merged data set in `fusion` when the user went through to the end and it fitted.
bool MostrarAsistenteFundirHorarios(QWidget* owner, ImagenDatos& fusion);
// After the merged data set is installed: when a ring could not stand where the merge put it,
// the user is told how many session units were left unplaced and which.
void AvisarSinColocarFusion(const ImagenDatos& fusion);
