#pragma once
// The distribution window of a connection: the matrix that aligns the session units of its
// lines column by column, shown as a small grid (column numbers, the summary row of blocks,
// a row per line or level named in the first column, each cell the subject's first two
// letters in its colours, the placed units marked), with the commands that change it: build
// it again ("Actualizar/Primera/Quitar"), another arrangement of the whole connection or of
// one level, a block of a flexible connection dragged along its row, the distribution fixed
// by hand, the connection's colours. The data-entry window docks it in the main window's
// side panel while its connections page is shown.
#include <QWidget>
#include <cstdint>

#include "solutions/DistriConex.h"

class MuestraColor;
class QCheckBox;
class QFrame;
class QLabel;
class QPoint;
class QPushButton;
class TRejillaDibujo;

class TFormDistriConex : public QWidget {
  Q_OBJECT
 public:
  explicit TFormDistriConex(QWidget* owner);
  ~TFormDistriConex() override;

  TDistribConex Estado;  // the connection shown and what its commands keep

  QFrame* Draw3D8 = nullptr;
  QPushButton* BColorConex = nullptr;
  // ShapeMuestraConex and LMuestraConex (the colour in its brush), ShapeMuestraSolidoConex and
  // LMuestraSolidoConex (solid).
  MuestraColor* Muestra = nullptr;
  QLabel* LDistribucion = nullptr;
  QPushButton* BActDistribSes = nullptr;
  QPushButton* BOtra = nullptr;
  QPushButton* BOtra2 = nullptr;
  QCheckBox* CBFijarConex = nullptr;
  QLabel* LDiaHora = nullptr;
  QFrame* Panel6 = nullptr;
  TRejillaDibujo* DGConex = nullptr;

  // Shows connection n (above 999: none).
  void MostrarConexion(int32_t n);
  void BActDistribSesClick();
  void BOtraClick();
  void BOtra2Click();
  void CBFijarConexClick();
  void BColorConexClick();
  // The colour samples from the connections table's current row (an empty colour text leaves
  // the sample's colour).
  void MuestraDeFila();

 private:
  void AjustarRejilla();
  void MostrarUbicacionCelda();
  // The matrix column under a point of the grid; beyond the last column, one past every
  // column; -1 left of the first.
  int32_t ColumnaEn(const QPoint& punto) const;
};

extern TFormDistriConex* FormDistriConex;

// The window, made when it is not (owned by the main window).
TFormDistriConex* CrearFormDistriConex();
