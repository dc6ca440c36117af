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

#include "model/Traduccion.h"
#include "platform/Cp1252.h"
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

// A tool button with an icon keeps its text only for the accessibility tools: its tip is
// what the user reads.
bool MuestraSuTexto(QAbstractButton* boton) {
  auto* herramienta = qobject_cast<QToolButton*>(boton);
  return !herramienta || herramienta->icon().isNull() || herramienta->toolButtonStyle() != Qt::ToolButtonIconOnly;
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
  }
}

void TraducirForm(QWidget* form) {
  if (!form || form->objectName().isEmpty()) return;
  std::string seccion = SeccionDeFormulario(ACp1252(form->objectName()));
  TIniFile idioma(RutaArchivoIdioma());
  RecorrerTextos(form, [&](const TextoTraducible& t) {
    const std::string clave = ACp1252(t.clave);
    if (!idioma.ValueExists(seccion, clave)) return;
    // A backslash and an 'n' in the file mark a line break of the text.
    t.poner(DesdeCp1252(idioma.ReadString(seccion, clave, "")).replace("\\n", "\n"));
  });
}
