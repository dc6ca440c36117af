#pragma once
// "Estados anteriores": the saved states of the open data set with their date and time, to
// restore or delete.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TFormEstados : public QDialog {
  Q_OBJECT
 public:
  explicit TFormEstados(QWidget* owner = nullptr);

  void FormCreate();
  void BRecuperarClick();
  void BBorrarClick();
  void BBorrartodosClick();

  QLabel* LFechayhora;
  QListWidget* ListBoxEstados;
  QPushButton* BRecuperar;
  QPushButton* BCancelar;
  QPushButton* BBorrar;
  QPushButton* BBorrartodos;

 private:
  int EstadoElegido() const;  // 0 when no line is selected
};

extern TFormEstados* FormEstados;
