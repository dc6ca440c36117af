#include "platform/ui/Modal.h"

#include <QDialog>

namespace {
std::function<int(QDialog&)> ejecutor;
}  // namespace

int EjecutarModal(QDialog& dialogo) {
  if (ejecutor) return ejecutor(dialogo);
  return dialogo.exec();
}

void InstalarEjecutorModal(std::function<int(QDialog&)> nuevo) { ejecutor = std::move(nuevo); }
