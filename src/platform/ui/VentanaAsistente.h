#pragma once
// The look the wizards share: a window without a frame that stays on top, on a light
// background with a border, dragged by any free spot of it.
class QDialog;

void HacerVentanaAsistente(QDialog* ventana);
