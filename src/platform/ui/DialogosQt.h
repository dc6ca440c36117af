#pragma once
// Answers the dialog service with real Qt dialogs (installed by the program at start-up).
class QWidget;

void InstalarDialogosQt(QWidget* (*ventanaPadre)());
