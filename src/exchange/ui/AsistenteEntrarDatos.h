#pragma once
// "Asistente para entrada de datos": a small floating bar that walks a new user through the
// pages of the data-entry window in ten steps (subject names, teachers, groups, rooms,
// departments, lines, connections, then the hours of teachers, groups and rooms again). At
// each step it shows one instruction and only the page where it is carried out; the other
// pages, the solution panel, the start tool bar and the main menu are out of the way until
// it is closed. It is shown modeless, stays on top and is dragged by its background.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class TFormAsistenteEntrarDatos : public QDialog {
  Q_OBJECT
 public:
  explicit TFormAsistenteEntrarDatos(QWidget* owner = nullptr);
  ~TFormAsistenteEntrarDatos() override;

  static constexpr int NUM_PASOS = 10;

  QWidget* Draw3D1 = nullptr;
  QLabel* LTexto = nullptr;
  QLabel* LTitulo = nullptr;
  QPushButton* BAnterior = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BAyuda = nullptr;
  QPushButton* BCerrar = nullptr;

  int32_t Paso = 1;            // 1 to 10
  int32_t ContextoAyuda = 0;   // the help topic of the step shown

  void MostrarPaso();
  // Only the data-entry window's page of the step shows, and nothing of the main window leads
  // elsewhere; and back.
  void OcultarPaginasDatos();
  void MostrarPaginasDatos();
  void BSiguienteClick();
  void BAnteriorClick();
  void BCerrarClick();
  void BAyudaClick();
  // The bar moves by the way the mouse went from its press to its release, and stays on the
  // screen.
  void Draw3D1MouseDown(QPoint global);
  void Draw3D1MouseUp(QPoint global);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPoint pulsacion_;
};

extern TFormAsistenteEntrarDatos* FormAsistenteEntrarDatos;

// The commands' use of the wizard: a new one at step 1 (an earlier one goes), translated and
// shown without waiting; the data-entry window must exist (the commands make sure of it).
void AbrirAsistenteEntrarDatos(QWidget* owner);
