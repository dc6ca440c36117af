// The standard buttons of message boxes speak the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QLocale>
#include <QMessageBox>

#include "platform/ui/TraduccionQt.h"
#include "shell/Idiomas.h"

TEST(TraduccionQt, LosBotonesEstandarHablanElIdiomaDelPrograma) {
  auto textos = [] {
    QMessageBox caja(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    QStringList r;
    for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
      r << caja.button(b)->text().remove('&');
    return r;
  };
  ASSERT_TRUE(InstalarTraduccionQt(CodigoIdioma("Castellano")));
  EXPECT_EQ(textos(), (QStringList{QString::fromUtf8("Sí"), "No", "Aceptar", "Cancelar"}));
  EXPECT_FALSE(InstalarTraduccionQt(CodigoIdioma("Ingles")));
  EXPECT_EQ(textos(), (QStringList{"Yes", "No", "OK", "Cancel"}));
  EXPECT_FALSE(InstalarTraduccionQt(CodigoIdioma("Klingon")));
}

// Dates and numbers that the windows and printed pages write follow the same language.
TEST(TraduccionQt, DatesAndNumbersFollowTheProgramsLanguage) {
  const QDate dia(2026, 12, 13);
  struct Caso {
    const char* idioma;
    const char* mes;
    const char* numero;
  };
  for (const Caso& c : {Caso{"Castellano", "diciembre", "1,5"}, Caso{"Ingles", "December", "1.5"}}) {
    InstalarTraduccionQt(CodigoIdioma(c.idioma));
    EXPECT_TRUE(QLocale().toString(dia, QLocale::LongFormat).contains(c.mes)) << c.idioma;
    EXPECT_EQ(QLocale().toString(1.5), c.numero) << c.idioma;
  }
  InstalarTraduccionQt(CodigoIdioma("Ingles"));
  EXPECT_EQ(QLocale().toString(dia, QLocale::ShortFormat), "13/12/2026");  // day first, as a school here writes it
  // A language without a code writes as the system does.
  InstalarTraduccionQt(CodigoIdioma("Klingon"));
  EXPECT_EQ(QLocale(), QLocale::system());
}
