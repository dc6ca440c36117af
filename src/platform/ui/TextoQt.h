#pragma once
// The UI edge: model texts are Windows-1252 bytes; Qt wants QString.
#include <QString>
#include <string>

QString DesdeCp1252(const std::string& texto);
std::string ACp1252(const QString& texto);
// Every letter of the text has a code in Windows-1252 (ACp1252 turns any other into '?').
bool CabeEnCp1252(const QString& texto);

// A path (the system's own bytes, platform/Rutas.h) as Qt names files, and back.
QString DesdeRuta(const std::string& ruta);
std::string ARuta(const QString& ruta);
