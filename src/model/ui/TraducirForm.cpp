#include "model/ui/TraducirForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "model/Traduccion.h"
#include "platform/Ini.h"
#include "platform/ui/TextoQt.h"

namespace {

// The tab widget and index of a page, when obj is one.
QTabWidget* PestanaDe(QObject* obj, int& indice) {
  auto* pagina = qobject_cast<QWidget*>(obj);
  if (!pagina || !pagina->parent()) return nullptr;
  auto* pila = qobject_cast<QStackedWidget*>(pagina->parent());
  auto* pestanas = pila ? qobject_cast<QTabWidget*>(pila->parent()) : nullptr;
  if (!pestanas) return nullptr;
  indice = pestanas->indexOf(pagina);
  return indice >= 0 ? pestanas : nullptr;
}

}  // namespace

void TraducirForm(QWidget* form) {
  if (!form || form->objectName().isEmpty()) return;
  std::string nombre = ACp1252(form->objectName());
  std::string seccion = SeccionDeFormulario(nombre);
  TIniFile idioma(RutaArchivoIdioma());
  // An empty value keeps the current text, as a missing key does: a line emptied in the
  // language editor must not leave a control without its text.
  auto leer = [&](const QString& clave, const QString& actual) -> QString {
    std::string v = idioma.ReadString(seccion, ACp1252(clave), "");
    return v.empty() ? actual : DesdeCp1252(v);
  };

  form->setWindowTitle(leer(form->objectName(), form->windowTitle()));

  QList<QObject*> componentes = form->findChildren<QObject*>();
  for (qsizetype k = componentes.size() - 1; k >= 0; --k) {
    QObject* obj = componentes[k];
    const QString clave = obj->objectName();
    if (clave.isEmpty()) continue;
    int indice = -1;
    if (auto* etiqueta = qobject_cast<QLabel*>(obj)) {
      etiqueta->setText(leer(clave, etiqueta->text()));
    } else if (auto* boton = qobject_cast<QAbstractButton*>(obj); boton && !qobject_cast<QToolButton*>(obj)) {
      boton->setText(leer(clave, boton->text()));
    } else if (auto* accion = qobject_cast<QAction*>(obj)) {
      accion->setText(leer(clave, accion->text()));
    } else if (auto* menu = qobject_cast<QMenu*>(obj)) {
      menu->setTitle(leer(clave, menu->title()));
    } else if (QTabWidget* pestanas = PestanaDe(obj, indice)) {
      pestanas->setTabText(indice, leer(clave, pestanas->tabText(indice)));
    } else if (auto* grupo = qobject_cast<QGroupBox*>(obj)) {
      grupo->setTitle(leer(clave, grupo->title()));
    }
  }
}
