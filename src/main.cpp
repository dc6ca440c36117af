#include <QApplication>
#include <QScreen>
#include <exception>
#include <filesystem>

#include "model/Globales.h"
#include "platform/Dialogos.h"
#include "platform/ui/DialogosQt.h"
#include "shell/BloqueoTablas.h"
#include "shell/ui/Main.h"

namespace {

void MostrarExcepcion(const char* texto) { MensajeDlg(texto, TituloAtencion, IconoDialogo::Error); }

// A fault inside one handler is shown and the program goes on with the next event.
class TAplicacion : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
      MostrarExcepcion(e.what());
    } catch (...) {
      MostrarExcepcion("Error");
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  TAplicacion app(argc, argv);
  InstalarDialogosQt([]() -> QWidget* { return MainForm; });
  // A second program started from the same folder says so and ends before it makes, or
  // writes, any of the first one's working tables or settings.
  std::error_code ec;
  if (!TablasTrabajoLibres(std::filesystem::current_path(ec).string())) return 0;
  try {
    CrearFormularios();
    // Maximised: without a window manager the window takes the screen's size itself.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) MainForm->setGeometry(pantalla->availableGeometry());
    MainForm->showMaximized();
    app.exec();
  } catch (const std::exception& e) {
    MostrarExcepcion(e.what());
  }
  DestruirFormularios();
  return 0;
}
