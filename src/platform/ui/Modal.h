#pragma once
// Shows a dialog of our own modally. Tests install a stand-in that fills and answers the
// dialog instead, so no test ever waits on a modal window.
#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// The dialog's result (its exec() value, or what the stand-in returns).
int EjecutarModal(QDialog& dialogo);

// Test seam: every later EjecutarModal calls this instead of exec(); an empty function
// restores exec().
void InstalarEjecutorModal(std::function<int(QDialog&)> ejecutor);

// The row of "OK" (BOK, the default button) and "Cancelar" (BCancelar) at the foot of one of
// our dialogs, added to `capas`; "Cancelar" closes the dialog with 2, OK is the caller's.
void BotonesOkCancelar(QDialog& dialogo, QBoxLayout* capas, QPushButton*& ok, QPushButton*& cancelar);

// A button of one of our windows: its component name, its text (UTF-8), and Enter in the
// window does not press it.
QPushButton* BotonNombrado(QWidget* padre, const char* nombre, const char* texto);
