#pragma once
// The run dialog "Generar" and the entry of every generation run. `LanzarGeneracion` reads
// the tables into the model, refuses when there is nothing to place or the data have
// errors, and shows the dialog modally; the run happens inside the dialog's Generar button
// (the engine's drivers), which pumps events between positions so that the dialog stays
// painted and Parar, Saltar Sesión and the one-second timer act during the run.
#include <QDialog>
#include <memory>
#include <string>

#include "generation/ArbolCondiciones.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Tabla;
class TCuadritos;

// The wizard's choices carried into the run dialog.
struct TEleccionAsistente {
  int Preset = 1;  // TPresetGen
  bool MostrarCambios = false;
};

class TFormGenerar : public QDialog {
  Q_OBJECT
 public:
  explicit TFormGenerar(QWidget* owner);
  ~TFormGenerar() override;

  QTreeWidget* TreeCondiciones = nullptr;
  QSlider* TrackBarPotencia = nullptr;
  QSpinBox* EdTiempoMaxSesion = nullptr;
  QSpinBox* EdTiempoParada = nullptr;
  QCheckBox* CBGenAvanzada = nullptr;
  QPushButton* BConfGenAv = nullptr;
  QPlainTextEdit* wwDBEditConfGen = nullptr;
  QWidget* wwDBNavigatorConfGen = nullptr;
  QLabel* LCombEncontradas = nullptr;
  QLabel* labCombEncontradas = nullptr;
  QLabel* labTextoGen = nullptr;
  QLabel *labPond = nullptr, *labAlter = nullptr, *labContig = nullptr, *labPrefer = nullptr,
         *labProhib = nullptr, *labPot = nullptr;
  QLabel *labMemDisp = nullptr, *labTotSes = nullptr, *labActSes = nullptr, *labSinColSes = nullptr;
  QLabel* OvcClockTotal = nullptr;
  QLabel* OvcClockSesion = nullptr;
  QPushButton* BGenerar = nullptr;
  QPushButton* BParar = nullptr;
  QPushButton* BSigSes = nullptr;
  QPushButton* BSalir = nullptr;
  TCuadritos* DGCuadritos = nullptr;
  QTimer* Timer1 = nullptr;

  // The weights table, open while the dialog exists.
  std::unique_ptr<Tabla> TablaConfGen;
  // The conditions tree as data; TreeCondiciones shows it.
  TArbol Arbol;

  void BGenerarClick();
  void BPararClick();
  void BSigSesClick();
  void BSalirClick();
  void Timer1Timer();
  void BConfGenAvClick();
  void CBGenAvanzadaClick();
  void CargarArbolCondiciones();
  void LeerCondiciones();
  void AplicarAsistente(const TEleccionAsistente& eleccion);
  // Chooses an option of a group of the tree as a click would; false when the tree lacks it.
  bool ElegirOpcion(int grupo, int opcion);
  // True while the engine runs inside Generar (or the automatic restart).
  bool EnMarcha() const { return enMarcha_; }
  // The labels, buttons and clocks brought in line with the run's state.
  void MostrarPanel();
  void MostrarBotones();

 protected:
  void done(int resultado) override;
  void reject() override;
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  void AlinearPotencia();
  void FormClose();
  void MostrarArbol();
  void SincronizarMarcas();
  void MostrarConfGen();
  void Ejecutar(void (*paso)());
  void ItemCambiado(QTreeWidgetItem* item);

  bool enMarcha_ = false;
  bool cerrado_ = false;
  bool mostrandoArbol_ = false;
  qint64 ultimoRepintado_ = 0;
};

extern TFormGenerar* FormGenerar;

// Where a horizontal slider's handle has its centre at that value, in the slider's own x.
int CentroAsa(const QSlider& s, int valor);

// Starts a run in the mode word given ("PonerTodas", "PonerNoColocadas", "PonerEditada",
// "PonerDesplazadas", "MoverNoCondic", "MoverMarcadas", "MoverEditada").
void LanzarGeneracion(const std::string& modo);
// Where the wizard's choices come from while it is open (set by the wizard; null otherwise).
extern const TEleccionAsistente* EleccionAsistenteAbierto;
// Hidden while its preset is applied (the run dialog stands in its place).
extern QWidget* VentanaAsistenteAbierto;
