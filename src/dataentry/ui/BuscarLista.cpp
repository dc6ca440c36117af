/*
 * Runs the search dialog of a navigator: a modal TDialogoBusqueda over the table with the given
 * fields, translated, and true when it ends with 1.
 */
#include "dataentry/ui/BuscarLista.h"

#include "model/ui/TraducirForm.h"
#include "platform/Tabla.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"

bool BuscarEnLista(QWidget* owner, const char* nombre, Tabla& tabla,
                   const std::vector<std::pair<std::string, std::string>>& campos, const std::string& titulo) {
  // No dialog on a table that is not open; the answer is then false.
  if (!tabla.Activa()) return false;
  TDialogoBusqueda dialogo(owner, nombre, tabla, campos, titulo);
  TraducirForm(&dialogo);
  // Set after TraducirForm, so the caller's title is the one shown.
  dialogo.setWindowTitle(DesdeCp1252(titulo));
  return EjecutarModal(dialogo) == 1;
}
