#pragma once
// Translates a window when it is created: its title and the texts of its named labels,
// buttons, check boxes, radio buttons, group boxes, menu items and tab pages, from the
// window's section of the language file (see SeccionDeFormulario), keyed by objectName,
// with the current text as default. Other widgets (edits, grids, ...) keep their text.
class QWidget;

void TraducirForm(QWidget* form);
