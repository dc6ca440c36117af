/*
 * Reads the installation's settings file afresh on each call, opening it by a case-insensitive
 * path in the program folder, and gives empty strings or zero for missing values.
 */
#include "shell/Instalacion.h"

#include "model/Globales.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"

std::string RutaInstalacion() { return RutaSinCaso(DirPrograma, ARCHIVO_INSTALACION); }

std::string NombreCentroInstalacion() {
  return TIniFile(RutaInstalacion()).ReadString("Centro", "NombreCentro", "");
}

std::string ValorClaveInstalacion(const std::string& valor) {
  TIniFile ini(RutaInstalacion());
  for (const char* lugar : {"SOFTWARE", "Wow6432Node"})
    if (ini.SectionExists(lugar)) return ini.ReadString(lugar, valor, "");
  return "";
}

DatosServidor ServidorInstalacion(const std::string& seccion) {
  TIniFile ini(RutaInstalacion());
  DatosServidor s;
  s.anfitrion = ini.ReadString(seccion, "Servidor", "");
  s.puerto = ini.ReadInteger(seccion, "Puerto", 0);
  s.usuario = ini.ReadString(seccion, "Usuario", "");
  s.clave = ini.ReadString(seccion, "Clave", "");
  // The waits come from [Red] whatever the section, keeping a fresh DatosServidor's values when
  // absent.
  s.esperaConexionMs = ini.ReadInteger("Red", "EsperaConexionMs", s.esperaConexionMs);
  s.esperaRespuestaS = ini.ReadInteger("Red", "EsperaRespuesta", s.esperaRespuestaS);
  // A port outside 0..65535 reads as 0, and a wait of zero or less falls back, e.g.
  // EsperaConexionMs=-5 gives 15000.
  if (s.puerto < 0 || s.puerto > 65535) s.puerto = 0;
  if (s.esperaConexionMs <= 0) s.esperaConexionMs = 15000;
  if (s.esperaRespuestaS <= 0) s.esperaRespuestaS = 30;
  return s;
}
