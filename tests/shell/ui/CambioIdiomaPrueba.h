#pragma once
// "Cambio de idioma" as a user makes it: the language chosen in its dialog, which is then
// closed with "Salir".
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "platform/ui/Modal.h"
#include "shell/ui/Idioma2.h"
#include "shell/ui/Main.h"

inline void CambiarIdioma(const char* idioma) {
  InstalarEjecutorModal([idioma](QDialog& d) {
    if (auto* combo = d.findChild<QComboBox*>("ComboBoxIdiomas")) {
      combo->setCurrentIndex(combo->findText(idioma));
      static_cast<TFormCambioIdioma2&>(d).ComboBoxIdiomasChange();
      d.findChild<QPushButton*>("BSalir")->click();
    }
    return d.result();
  });
  MainForm->MCambioIdiomaClick();
  InstalarEjecutorModal(nullptr);
}
