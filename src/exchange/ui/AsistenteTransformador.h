#pragma once
// What the import and export wizards share: a frameless, stay-on-top window on a gradient,
// the school-management systems in two columns, a step counter moved by "&Anterior" and
// "&Siguiente", a help and a close button, and the run of the chosen system's converter with
// the wait for its hand-shake. Step 1 (the choice) writes the key as 0; step 2 is each
// wizard's own (Paso2).
#include <QDialog>
#include <span>

#include "exchange/Transformadores.h"
#include "platform/Proceso.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TAsistenteTransformador : public QDialog {
  Q_OBJECT
 public:
  ~TAsistenteTransformador() override;

  QLabel* LTexto11 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Sistemas = nullptr;  // the group's entries, by index
  QRadioButton* RadioButton1 = nullptr;  // the entry "Alborán": no converter to choose
  QLabel* LEspera = nullptr;            // shown while a converter works
  QFrame* Draw3Dbajo = nullptr;
  QLabel* LTitulo = nullptr;
  QPushButton *BAnterior = nullptr, *BSiguiente = nullptr, *BAyuda = nullptr, *BCerrar = nullptr;

  int Paso = 1;
  // 1 once the user pressed Cerrar.
  int Abortar = 0;
  // The converter this wizard started, while it runs.
  ProcesoExterno Proceso;

  // The chosen entry; -1 when none is.
  int Elegido() const;
  void MostrarPaso();
  void BSiguienteClick();
  void BAnteriorClick();
  virtual void BCerrarClick();
  void BAyudaClick() {}
  // Esc and the window's closing are the Cerrar button.
  void reject() override;

 protected:
  TAsistenteTransformador(QWidget* owner, const char* nombre, const char* titulo, const char* texto,
                          std::span<const SistemaGestion> sistemas, int alboran, QSize tamano);
  // Step 2 of the wizard: what it does with the chosen entry.
  virtual void Paso2() = 0;

  enum class FinConversion {
    Terminada,  // the key is no longer 0 (Valor)
    Cerrada,    // the user pressed Cerrar
    Atras,      // the user went back to step 1
    Fallida,    // the converter is missing, could not start or ended without the key (said so)
  };
  // Runs the system's converter (none for a system that only waits) with the command word
  // and waits for the key.
  FinConversion Convertir(const SistemaGestion& sistema, const char* palabra);
  int32_t Valor = 0;
  // Back to step 1 after a converter failed.
  void VolverAlPrincipio();
  // Closes the wizard with this result, unless Cerrar already closed it.
  void Terminar(int resultado);

 private:
  bool atras_ = false;
  bool esperando_ = false;
};
