#include "shell/ui/Main.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowTitle("Vantorel. Generador de horarios ");
  resize(1024, 720);
}
