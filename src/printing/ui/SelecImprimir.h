#pragma once
// "Selección": what a printed timetable prints (range, list, department), its options, the
// paper, columns, margins and print fonts, and the page header laid out with the mouse: up
// to ten items placed, moved and resized on a panel that stands for the header band. OK
// stores the options, paper and header layout in the view's layout record; the caller
// reads the range and paper fields afterwards (LeerTrabajo).
#include <QDialog>
#include <QIcon>
#include <array>
#include <cstdint>

#include "platform/Dialogos.h"
#include "printing/SelecImprimir.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TControlTamano;

// A small picture of a page standing or lying, for the orientation choices.
QIcon IconoPagina(bool apaisada);

class TFormSelecImprimir : public QDialog {
  Q_OBJECT
 public:
  // For the timetable tab of view kind `vista` (1 to 6) and its layout record.
  TFormSelecImprimir(QWidget* owner, int32_t vista, TConfCelda& celda);
  ~TFormSelecImprimir() override;

  int32_t Vista;
  TConfCelda& Celda;

  QCheckBox* CBHorActual = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLabel* LAbrevHorarios = nullptr;
  QLineEdit* EdAbrevHorarios = nullptr;
  QLabel* LDepart = nullptr;
  QComboBox* EdDepart = nullptr;

  QCheckBox* CBLineas = nullptr;
  QCheckBox* CBBorrador = nullptr;
  QCheckBox* CBColor = nullptr;
  QCheckBox* CBComentarios = nullptr;
  QCheckBox* CBListaProf = nullptr;
  QCheckBox* CBUnoSolo = nullptr;
  QCheckBox* CBAjustarCeldas = nullptr;

  QComboBox* CBTamPapel = nullptr;
  QGroupBox* RGOrienta = nullptr;
  QButtonGroup* GrupoOrienta = nullptr;
  QLineEdit* EditAncho = nullptr;
  QLineEdit* EditAlto = nullptr;
  QLineEdit* EditColumnas = nullptr;
  QLineEdit* EditMargenIzq = nullptr;
  QLineEdit* EditMargenSup = nullptr;
  QLineEdit* EditMargenDer = nullptr;
  QLineEdit* EditMargenInf = nullptr;

  QPushButton* BFuenteFila0 = nullptr;
  QPushButton* BFuenteColum0 = nullptr;
  QPushButton* BFuenteListados = nullptr;

  // The page-header designer.
  QWidget* PanelCelda = nullptr;
  std::array<QLabel*, 10> EtiquetasCabecera{};
  std::array<QPushButton*, 8> BotonesElemento{};  // BTitulo ... BTutor, in kind order 3 to 10
  QPushButton* BFuente = nullptr;
  QFontComboBox* FontCombo = nullptr;
  QComboBox* FontSizeCombo = nullptr;
  QPushButton* BBorrar = nullptr;
  QPushButton* BDefecto = nullptr;
  TControlTamano* SizeControl1 = nullptr;  // frames, moves and resizes items and the band

  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

  int32_t ElementoAColocar = -1;  // the label waiting for its click on the panel

  // Shows the record's header layout on the panel (creating the labels the first time).
  void MostrarCabecera(bool crear);
  // Kinds 3 to 10: the first free label takes the kind and waits for a click on the panel.
  void AnadirElemento(int32_t clase);
  void TerminarColocacion();
  // Puts the waiting label at that point of the panel.
  void PanelCeldaMouseDown(QPoint punto);
  void BBorrarClick();
  void BDefectoClick();
  void BFuenteClick();
  void CBTamPapelChange();
  void BOKClick();

  // The selected header label (the sizing control's target), or null.
  QLabel* ElementoSeleccionado() const;
  // Which widget the sizing control may frame (not the program's name, not a free slot,
  // nothing while an item waits for its click), and what the framed one allows.
  bool SizeControl1TargetChanging(QWidget* objetivo);
  void SizeControl1TargetChanged(QWidget* objetivo);

  // The job the caller prints with: range, list, department (teacher tabs), the paper,
  // columns and margins as the fields hold them. False, after telling the user, when a
  // paper, column or margin field is not a number.
  bool LeerTrabajo(TTrabajoImpresion& trabajo) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool UnaEntidad() const { return Vista >= 1 && Vista <= 3; }
  QPushButton* BotonFuente(QWidget* padre, const char* nombre, const char* texto, DatosFuente& fuente);
  void MostrarFuente(QWidget* control, const DatosFuente& fuente);
  void ElegirFuente(QPushButton* boton, DatosFuente& fuente);
  void MostrarBotonesElemento();
  void CambiarFuenteSeleccionada(const DatosFuente& fuente);
  // Checks one paper field: false, after the message and with the focus there, when it is
  // not a number or out of range.
  bool Comprobar(QLineEdit* campo, double& valor, double minimo) const;

  DatosFuente fuenteFila0_, fuenteColum0_, fuenteListados_;
  std::array<DatosFuente, 10> fuentesCabecera_;
  bool cargando_ = false;
};

extern TFormSelecImprimir* FormSelecImprimir;
