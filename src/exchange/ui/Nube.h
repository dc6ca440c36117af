#pragma once
// The cloud dialog: the timetables of the school's folder on the cloud server, to save the open
// data set into, open one from, or delete one. Transfers show their progress in the dialog;
// "Cancelar" stops a transfer, and closes the dialog when none runs.
#include <QDialog>
#include <functional>

#include "platform/Red.h"

class ClienteFtp;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class TFormNube : public QDialog {
  Q_OBJECT
 public:
  explicit TFormNube(QWidget* owner = nullptr);

  // 1 saves the open data set under the name typed, 2 opens the timetable chosen.
  int Tag = 0;

  // What the dialog does before it is shown: the name of the open data set, a first listing
  // of the school's folder. False when the server could not be listed (the user was told).
  bool Iniciar(const DatosServidor& servidor);
  // Fills the grid from the last listing.
  void MostrarLista();
  void BOKClick();
  void BBorrarClick();
  void SGClick(int fila);
  bool EnTransferencia() const { return enTransferencia_; }

  QTableWidget* SG;
  QLabel* LNombre;
  QLineEdit* EdNombre;
  QProgressBar* ProgresoNube;
  QPushButton* BOK;
  QPushButton* BCancel;
  QPushButton* BBorrar;

 public slots:
  // While a transfer runs, Cancelar, Escape and closing the window stop it instead.
  void reject() override;

 private:
  // Runs `trabajo` on a new FTP session with the controls disabled and the progress shown.
  bool Transferir(const std::function<bool(ClienteFtp&)>& trabajo);

  DatosServidor servidor_;
  bool enTransferencia_ = false;
  bool cancelado_ = false;
};

extern TFormNube* FormNube;

// The cloud commands: 1 save, 2 open. The dialog is made, translated, shown and freed.
void MostrarNube(QWidget* owner, int tag);
