#include "platform/ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

bool InstalarTraduccionQt(const std::string& codigo) {
  static std::unique_ptr<QTranslator> actual;
  if (actual) QCoreApplication::removeTranslator(actual.get());
  actual.reset();
  if (codigo.empty() || codigo == "en") return false;
  auto nueva = std::make_unique<QTranslator>();
  if (!nueva->load(QLocale(QString::fromStdString(codigo)), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(nueva.get());
  actual = std::move(nueva);
  return true;
}
