#pragma once
// The cell layout dialog: the user designs the cells of the timetable view shown in the
// active solution window. A blue band stands for one line of a cell at its real size; up to
// ten labels on it stand for the element slots of the view's layout record (subject,
// teacher, group, room, times ...), each moved and resized with the sizing control and given
// its own font. The number of lines, the hours shown and the display options are set beside
// it. Only the cell part of the record is edited; OK stores it (removing an element and the
// two default buttons change the record at once).
#include <QDialog>
#include <array>
#include <cstdint>

#include "platform/Dialogos.h"

struct TConfCelda;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TControlTamano;

class TFormConfCelda : public QDialog {
  Q_OBJECT
 public:
  // Edits `celda`, the record of the page `tipoVista` (1 to 6) of the solution window.
  TFormConfCelda(QWidget* owner, TConfCelda* celda, int32_t tipoVista);
  ~TFormConfCelda() override;

  std::array<QLabel*, 10> EtiquetasElemento{};  // label i stands for element slot i
  std::array<int32_t, 10> TipoEtiqueta{};       // its element kind 1 to 21, 0 free
  int32_t ElementoAColocar = -1;                 // the label waiting for a click on the band
  int32_t TagBanda = 1;                          // 0 while an element waits: the band cannot be framed

  QFrame* PanelCelda = nullptr;  // the band
  QScrollArea* ScrollBoxCelda = nullptr;
  QLabel* LExplicacion = nullptr;
  std::array<QPushButton*, 21> BotonesElemento{};  // BPreferencias ... BHora, by kind - 1
  QPushButton* BFuente = nullptr;
  QFontComboBox* FontCombo = nullptr;
  QComboBox* FontSizeCombo = nullptr;
  QPushButton* BBorrar = nullptr;
  QPushButton* BDefecto = nullptr;
  QPushButton* BDefecto2 = nullptr;
  QSpinBox* SpinNLin = nullptr;
  QSpinBox* SpinDesde = nullptr;
  QSpinBox* SpinHasta = nullptr;
  QCheckBox* CBColor = nullptr;
  QCheckBox* CBRepEnCadaCelda = nullptr;
  QCheckBox* CBOcultarColumnaHoras = nullptr;
  QCheckBox* CBAcumularGrupos = nullptr;
  QCheckBox* CBLineas = nullptr;  // print options: kept, never shown here
  QCheckBox* CBBorrador = nullptr;
  QCheckBox* CBComentarios = nullptr;
  QCheckBox* CBListaProf = nullptr;
  QCheckBox* CBUnoSolo = nullptr;
  QPushButton* BFuenteTextos = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;
  TControlTamano* SizeControl1 = nullptr;

  // Handlers.
  void FormActivate();
  void FormClick();
  void BElementoClick(int32_t tipo);
  void PanelCeldaMouseDown(const QPoint& punto);
  void BFuente0Click();
  void FontComboChange();
  void FontSizeComboChange();
  void BBorrarClick();
  void BDefectoClick();
  void BDefecto2Click();
  void BFuenteTextosClick();
  void BOKClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void FormCreate();
  // Lays the band and the labels out from the record; `crear` makes the labels first.
  void DisenarCelda(bool crear);
  bool SizeControl1TargetChanging(QWidget* objetivo);
  void SizeControl1TargetChanged(QWidget* objetivo);
  void HabilitarFuentes(bool si);
  // The framed label's slot; -1 when none (or the band) is framed.
  int EtiquetaEnmarcada() const;
  void PonerFuenteEtiqueta(int i, const DatosFuente& f);
  void AjustarContenido();

  TConfCelda* celda_;
  int32_t tipoVista_;
  std::array<DatosFuente, 10> fuentes_{};  // the font of each label
  DatosFuente fuenteTextos_;               // BFuenteTextos's font
  QButtonGroup* grupoBotones_ = nullptr;
};

extern TFormConfCelda* FormConfCelda;
