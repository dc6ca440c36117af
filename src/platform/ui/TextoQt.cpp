/*
 * Converts between Windows-1252 byte strings and QString one character at a time through the
 * Cp1252 code tables. Paths are converted between the system's bytes and QString through Qt's
 * file-name encoding.
 */
#include "platform/ui/TextoQt.h"

#include <QFile>

#include "platform/Cp1252.h"

QString DesdeCp1252(const std::string& texto) {
  QString r;
  r.reserve(static_cast<qsizetype>(texto.size()));
  for (unsigned char c : texto) r += QChar(static_cast<char16_t>(Cp1252ACodigo(c)));
  return r;
}

std::string ACp1252(const QString& texto) {
  std::string r;
  r.reserve(static_cast<size_t>(texto.size()));
  for (QChar c : texto) r += static_cast<char>(CodigoACp1252(c.unicode()));
  return r;
}

// A letter with no Windows-1252 code does not survive the round trip, so the comparison fails for
// it.
bool CabeEnCp1252(const QString& texto) { return DesdeCp1252(ACp1252(texto)) == texto; }

QString DesdeRuta(const std::string& ruta) { return QFile::decodeName(QByteArray::fromStdString(ruta)); }

std::string ARuta(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }
