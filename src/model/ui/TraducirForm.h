#pragma once
// Translates a window when it is created: its title and the texts of its named labels,
// buttons (tool buttons that show a text too), check boxes, radio buttons, group boxes,
// menu items and tab pages, and the tips of named buttons (key: name and ".Hint"), from the
// window's section of the language file (see SeccionDeFormulario), keyed by objectName,
// with the current text as default. Other widgets (edits, grids, ...) keep their text.
// A key that another language's file lacks is read from the Spanish file.
#include <QString>
#include <functional>

class QObject;
class QWidget;

void TraducirForm(QWidget* form);

// Every text TraducirForm translates in a window, in its order: the window's title first,
// then each named control with its key and its current text. A control whose text the
// program fills itself (a name, a number) carries the property "textoVariable" and is
// left out, so that no language file overwrites what the window filled in; a window with
// that property keeps its own title. Controls of another of our windows (classes TMarco...
// and TForm...) hosted inside this one are left to that window.
struct TextoTraducible {
  QString clave;
  QString texto;
  std::function<void(const QString&)> poner;
  QObject* objeto = nullptr;
};
void RecorrerTextos(QWidget* form, const std::function<void(const TextoTraducible&)>& visita);
