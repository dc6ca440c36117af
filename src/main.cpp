#include <QApplication>

#include "platform/ui/DialogosQt.h"
#include "shell/ui/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vantorel. Generador de horarios ");
  InstalarDialogosQt([]() -> QWidget* { return MainForm; });
  TMainForm ventana;
  MainForm = &ventana;
  ventana.show();
  int resultado = app.exec();
  MainForm = nullptr;
  return resultado;
}
