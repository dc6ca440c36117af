#pragma once
// A window without a frame (the wizards) has no title bar to drag: it moves with the mouse
// pressed on any free spot of it.
class QWidget;

void ArrastrarPorFondo(QWidget* ventana);
