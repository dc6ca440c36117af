#pragma once
// The general parameters dialog: days, hours, breaks, teacher day limits, the switches
// whose captions begin with "Usar" and the lock on new names. Results: 1 accepted and
// stored in the model, 2 cancelled, 3 the breaks are not accumulated to the left (the
// caller shows the same dialog again, with what the user typed).
#include <QDialog>

#include "dataentry/ParaGen.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TFormParaGen : public QDialog {
  Q_OBJECT
 public:
  explicit TFormParaGen(QWidget* owner);
  ~TFormParaGen() override;

  QSpinBox* EdDias = nullptr;
  QSpinBox* EdHoras = nullptr;
  QSpinBox* EdCorte[6] = {};
  QSpinBox* EdMaxHoras = nullptr;
  QSpinBox* EdMinHoras = nullptr;
  QCheckBox* CBMediasHoras = nullptr;
  QCheckBox* CBPrGrAs = nullptr;
  QCheckBox* CBProfIndet = nullptr;
  QCheckBox* CBAulaIndet = nullptr;
  QCheckBox* CBAulasAlter = nullptr;
  QCheckBox* CBConexFlex = nullptr;
  QCheckBox* CBMacrosPref = nullptr;
  QCheckBox* CBNoNuevosNomasgProfGrupAula = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
  QPushButton* BEstructHor = nullptr;

  void BOKClick();
  void BEstructHorClick();

 private:
  void FormCreate();
  void PonerValores(const ValoresParaGen& v);
  ValoresParaGen Valores() const;
};

extern TFormParaGen* FormParaGen;
