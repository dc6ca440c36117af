/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and upper-casing
 * within that code page.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, RoundTripsEveryByte) {
  std::string todos;
  // Byte 0 is left out, so the round trip is checked for bytes 1 to 255 only.
  for (int c = 1; c < 256; ++c) todos += static_cast<char>(c);
  EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, ConvertsKnownCharacters) {
  EXPECT_EQ(Cp1252AUtf8("\xBD"), "\xC2\xBD");              // ½ is byte 189
  EXPECT_EQ(Cp1252AUtf8("\x80"), "\xE2\x82\xAC");          // €
  EXPECT_EQ(Utf8ACp1252("Espa\xC3\xB1ol"), "Espa\xF1ol");  // ñ
  EXPECT_EQ(Utf8ACp1252("\xE4\xB8\xAD"), "?");             // not in the code page
  EXPECT_EQ(Utf8ACp1252("a\xC3"), "a?");                   // cut sequence
}

TEST(Cp1252, UpperCaseKeepsAccents) {
  EXPECT_EQ(MayusculasCp1252("ni\xF1o \xE1rbol"), "NI\xD1O \xC1RBOL");
}
