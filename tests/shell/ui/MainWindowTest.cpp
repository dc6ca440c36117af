#include <gtest/gtest.h>

#include "shell/ui/Main.h"

TEST(MainWindow, HasItsNameAndTitle) {
  TMainForm ventana;
  EXPECT_EQ(ventana.objectName(), "MainForm");
  EXPECT_EQ(ventana.windowTitle(), "Vantorel. Generador de horarios ");
}
