#include "platform/ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// Dates and numbers written by the windows and on printed pages: English is written as a
// school in Britain writes it; a language without a code keeps the system's way.
void PonerLocalidad(const std::string& codigo) {
  if (codigo.empty()) QLocale::setDefault(QLocale::system());
  else if (codigo == "en") QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  else QLocale::setDefault(QLocale(QString::fromStdString(codigo)));
}

}  // namespace

bool InstalarTraduccionQt(const std::string& codigo) {
  PonerLocalidad(codigo);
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
