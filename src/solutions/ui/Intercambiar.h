#pragma once
// "Intercambiar": what to swap. The page "Días y horas" takes two days and hours (0 the whole
// band) and the teacher, group and room patterns the sessions must match ("*" any); the page
// "Profesores" takes two subject, group and teacher triples whose teachers are exchanged.
// "&OK" of the first page answers 1, of the second 6.
#include <QDialog>

#include "model/Registros.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TFormIntercambiar : public QDialog {
  Q_OBJECT
 public:
  // The "para:" pattern of the window's kind starts as the entity shown.
  TFormIntercambiar(QWidget* owner, const TEntidad* entidades, int32_t entidad);

  QTabWidget* PageControl = nullptr;
  QWidget* TabDiasHoras = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QSpinBox *EdDia1 = nullptr, *EdHora1 = nullptr, *EdDia2 = nullptr, *EdHora2 = nullptr;
  QComboBox *CBProf = nullptr, *CBGrupo = nullptr, *CBAula = nullptr;
  QComboBox *CBAsig1 = nullptr, *CBGrupo1 = nullptr, *CBProf1 = nullptr;
  QComboBox *CBAsig2 = nullptr, *CBGrupo2 = nullptr, *CBProf2 = nullptr;
  QPushButton *BOKdh = nullptr, *BCancelardh = nullptr, *BOKProfes = nullptr, *BCancelarProfes = nullptr;

  // The captions of the look-up lists.
  void RotularListasIntercambio();
  // The values typed into DatosIntercambio (days and hours from 0, -1 the whole band).
  void LeerDatos() const;
};

extern TFormIntercambiar* FormIntercambiar;  // while it is shown
