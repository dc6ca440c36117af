#pragma once
// Translates a window when it is created: its title and the texts of its named labels,
// buttons (tool buttons that show a text too), check boxes, radio buttons, group boxes,
// menu items and tab pages, from the window's section of the language file (see
// SeccionDeFormulario), keyed by objectName. A key the file lacks keeps the current text;
// a key it holds gives its value, an empty one too. Other widgets (edits, grids, ...) and
// tips keep their text. A value between double quotes keeps the blanks around it; a
// backslash and an 'n' in a value mark a line break.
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
