#pragma once
// "Incidencias en la generación": the list of the incidents a run recorded, one row per
// assignment line in line order, with a print button.
#include <QDialog>
#include <string>

class QPushButton;
class QTableWidget;

class TFormIncidencias : public QDialog {
  Q_OBJECT
 public:
  explicit TFormIncidencias(QWidget* owner);
  ~TFormIncidencias() override;

  QPushButton* BImprimir = nullptr;
  QPushButton* BCerrar = nullptr;
  QTableWidget* wwDBGridIncidencias = nullptr;

  // Fills the grid from the incidents table of `carpeta`.
  void AbrirTabla(const std::string& carpeta);
  void CerrarTabla();
  // The title the list shows over the incidents' text.
  std::string TituloTexto() const;
  void BImprimirClick();
};

extern TFormIncidencias* FormIncidencias;
