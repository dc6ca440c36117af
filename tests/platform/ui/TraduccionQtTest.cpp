// The standard buttons of message boxes speak the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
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
