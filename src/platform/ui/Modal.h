#pragma once
// Shows a dialog of our own modally. Tests install a stand-in that fills and answers the
// dialog instead, so no test ever waits on a modal window.
#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The dialog's result (its exec() value, or what the stand-in returns).
int EjecutarModal(QDialog& dialogo);

// Test seam: every later EjecutarModal calls this instead of exec(); an empty function
// restores exec().
void InstalarEjecutorModal(std::function<int(QDialog&)> ejecutor);

// The row of "OK" (BOK, the default button) and "Cancelar" (BCancelar) at the foot of one of
// our dialogs, added to `capas`; "Cancelar" closes the dialog with 2, OK is the caller's.
// With `atajos` their captions are "&OK" and "&Cancelar".
void BotonesOkCancelar(QDialog& dialogo, QBoxLayout* capas, QPushButton*& ok, QPushButton*& cancelar,
                       bool atajos = false);

// The same pair, right-aligned in a new row, for a page or window whose OK and Cancelar have
// other names: neither is the default and neither closes anything by itself.
QHBoxLayout* FilaOkCancelar(QWidget* padre, QPushButton*& ok, const char* nombreOk, QPushButton*& cancelar,
                            const char* nombreCancelar, bool atajos = false);
