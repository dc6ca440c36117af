#include "model/ui/TraducirForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <memory>

#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Ini.h"
#include "platform/ui/TextoQt.h"
#include "shell/Idiomas.h"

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

// A tool button with an icon keeps its text only for the accessibility tools: its tip is
// what the user reads.
bool MuestraSuTexto(QAbstractButton* boton) {
  auto* herramienta = qobject_cast<QToolButton*>(boton);
  return !herramienta || herramienta->icon().isNull() || herramienta->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

// The tip of a named button (or of another control with the property "pistaTraducible"),
// keyed by its name and ".Hint"; the status-bar text follows it where the two were the
// same. A tip that the window rewrites as it works carries the property "pistaVariable".
bool Pista(QObject* obj, QString& texto, std::function<void(const QString&)>& poner) {
  auto* boton = qobject_cast<QWidget*>(obj);
  if (!boton || (!qobject_cast<QAbstractButton*>(obj) && !boton->property("pistaTraducible").toBool())) return false;
  if (boton->toolTip().isEmpty() || boton->property("pistaVariable").toBool()) return false;
  texto = boton->toolTip();
  const bool conEstado = boton->statusTip() == texto;
  poner = [boton, conEstado](const QString& t) {
    boton->setToolTip(t);
    if (conEstado) boton->setStatusTip(t);
  };
  return true;
}

// The text of a translated control and the way to set it; false for other controls.
bool Texto(QObject* obj, QString& texto, std::function<void(const QString&)>& poner) {
  int indice = -1;
  if (auto* etiqueta = qobject_cast<QLabel*>(obj)) {
    texto = etiqueta->text();
    poner = [etiqueta](const QString& t) { etiqueta->setText(t); };
  } else if (auto* boton = qobject_cast<QAbstractButton*>(obj); boton && MuestraSuTexto(boton)) {
    texto = boton->text();
    poner = [boton](const QString& t) { boton->setText(t); };
  } else if (auto* accion = qobject_cast<QAction*>(obj)) {
    texto = accion->text();
    poner = [accion](const QString& t) { accion->setText(t); };
  } else if (auto* menu = qobject_cast<QMenu*>(obj)) {
    texto = menu->title();
    poner = [menu](const QString& t) { menu->setTitle(t); };
  } else if (QTabWidget* pestanas = PestanaDe(obj, indice)) {
    texto = pestanas->tabText(indice);
    poner = [pestanas, indice](const QString& t) { pestanas->setTabText(indice, t); };
  } else if (auto* grupo = qobject_cast<QGroupBox*>(obj)) {
    texto = grupo->title();
    poner = [grupo](const QString& t) { grupo->setTitle(t); };
  } else {
    return false;
  }
  return true;
}

// A control of another of our windows hosted inside this one (the data-entry window in the
// main window's panel): that window translates it from its own section.
bool DeOtraVentana(QObject* obj, QWidget* form) {
  for (QObject* p = obj->parent(); p && p != form; p = p->parent()) {
    const char* clase = p->metaObject()->className();
    if (qstrncmp(clase, "TMarco", 6) == 0 || qstrncmp(clase, "TForm", 5) == 0) return true;
  }
  return false;
}

}  // namespace

void RecorrerTextos(QWidget* form, const std::function<void(const TextoTraducible&)>& visita) {
  if (!form || form->objectName().isEmpty()) return;
  if (!form->property("textoVariable").toBool())
    visita({form->objectName(), form->windowTitle(), [form](const QString& t) { form->setWindowTitle(t); }, form});
  QList<QObject*> componentes = form->findChildren<QObject*>();
  for (qsizetype k = componentes.size() - 1; k >= 0; --k) {
    QObject* obj = componentes[k];
    if (obj->objectName().isEmpty() || obj->property("textoVariable").toBool() || DeOtraVentana(obj, form)) continue;
    TextoTraducible t;
    t.objeto = obj;
    if (Texto(obj, t.texto, t.poner)) {
      t.clave = obj->objectName();
      visita(t);
    }
    if (Pista(obj, t.texto, t.poner)) {
      t.clave = obj->objectName() + ".Hint";
      visita(t);
    }
  }
}

void TraducirForm(QWidget* form) {
  if (!form || form->objectName().isEmpty()) return;
  std::string seccion = SeccionDeFormulario(ACp1252(form->objectName()));
  TIniFile idioma(RutaArchivoIdioma());
  // A key the language lacks is taken from the Spanish file, so that switching back from
  // another language never leaves a control in the language being left.
  std::unique_ptr<TIniFile> castellano;
  if (!IgualesSinMayusculas(Idioma, IDIOMA_POR_DEFECTO))
    castellano = std::make_unique<TIniFile>(RutaIdiomaDe(IDIOMA_POR_DEFECTO));
  // An empty value keeps the current text, as a missing key does: a line emptied in the
  // language editor must not leave a control without its text.
  RecorrerTextos(form, [&](const TextoTraducible& t) {
    std::string clave = ACp1252(t.clave);
    std::string v = idioma.ReadString(seccion, clave, "");
    if (v.empty() && castellano) v = castellano->ReadString(seccion, clave, "");
    if (!v.empty()) t.poner(DesdeCp1252(v));
  });
}
