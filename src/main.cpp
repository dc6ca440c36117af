#include <QApplication>
#include <QScreen>

#include "platform/ui/DialogosQt.h"
#include "shell/ui/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstalarDialogosQt([]() -> QWidget* { return MainForm; });
  CrearFormularios();
  // Maximised: without a window manager the window takes the screen's size itself.
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) MainForm->setGeometry(pantalla->availableGeometry());
  MainForm->showMaximized();
  int resultado = app.exec();
  DestruirFormularios();
  return resultado;
}
