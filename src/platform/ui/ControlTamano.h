#pragma once
// A sizing control: a frame with eight grab handles around one target widget, which the user
// drags with either mouse button to move the target or, by a handle, to resize it. Moves and
// sizes snap to a grid, a target never gets smaller than a minimum, and Tab passes the frame
// to the next target. The owner decides which widgets may be framed and whether the framed
// one may move (the cell layout dialog and the printed page-header designer use it).
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;
class TMarcoTamano;

class TControlTamano : public QObject {
  Q_OBJECT
 public:
  explicit TControlTamano(QObject* padre = nullptr);
  ~TControlTamano() override;

  int Rejilla = 8;              // moves and sizes snap to multiples of it
  QSize Minimo{5, 5};           // the smallest size of a target
  // What the framed target allows; the owner sets them when a target is framed.
  bool PuedeMover = true;
  bool PuedeRedimensionar = true;

  // Before a widget is framed (null: nothing is to be framed): false refuses it.
  std::function<bool(QWidget* objetivo)> AlCambiarObjetivo;
  // After the frame went to a widget (or to none).
  std::function<void(QWidget* objetivo)> AlObjetivoCambiado;
  // After the framed target was moved or resized.
  std::function<void(QWidget* objetivo)> AlCambiarGeometria;

  // The widgets a click frames, in their Tab order.
  void AnadirObjetivo(QWidget* objetivo);
  void QuitarObjetivo(QWidget* objetivo);
  // Frames a target (null: none), as a click on it would: false when refused.
  bool Enmarcar(QWidget* objetivo);
  QWidget* Objetivo() const { return objetivo_; }
  // Frames the next target after the framed one that accepts it (Tab).
  void SiguienteObjetivo();
  // The frame follows the target after the program moved or resized it.
  void Actualizar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  friend class TMarcoTamano;
  // A drag of the mouse over the frame or the target: started on a handle (0 to 7, clockwise
  // from the top-left corner) or inside (-1, a move), followed, ended.
  void Empezar(int asa, const QPoint& global);
  void Mover(const QPoint& global);
  void Terminar();
  bool Arrastrando() const { return arrastre_.activo; }

  struct Arrastre {
    bool activo = false;
    int asa = -1;
    QPoint inicio;
    QRect inicial;
  } arrastre_;
  std::vector<QPointer<QWidget>> objetivos_;
  QPointer<QWidget> objetivo_;
  // The frame is a child of the target's parent, which may go first (a dialog's children are
  // deleted in order): a guarded pointer.
  QPointer<TMarcoTamano> marco_;
};
