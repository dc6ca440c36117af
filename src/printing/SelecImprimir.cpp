/*
 * Handles what the print selection needs without its window. It holds the paper-size table and
 * looks up sizes by orientation, parses and formats the numbers of the fields, and gives the
 * page-header item kinds and their sample texts for the designer. It also decides which entities a
 * print job prints. PasaFiltros expects the job's list in the comma-wrapped form that
 * ListaDeAbreviaturas gives.
 */
#include "printing/SelecImprimir.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/Traduccion.h"
#include "model/Globales.h"
#include "shell/Instalacion.h"
#include "model/Palabras.h"
#include "platform/Cp1252.h"

#define POR "\xD7"  // the multiplication sign of the paper names

const TTamPapel TablaTamPapel[NUM_TAM_PAPEL + 1] = {
    {"Definido por el usuario", 210, 210},
    {"4A0 1682 " POR " 2378", 1682, 2378},
    {"2A0 1189 " POR " 1682", 1189, 1682},
    {"A0 841 " POR " 1189", 841, 1189},
    {"A1 594 " POR " 841", 594, 841},
    {"A2 420 " POR " 594", 420, 594},
    {"A3 297 " POR " 420", 297, 420},
    {"A4 210 " POR " 297", 210, 297},
    {"A5 148 " POR " 210", 148, 210},
    {"A6 105 " POR " 148", 105, 148},
    {"A7 74 " POR " 105", 74, 105},
    {"A8 52 " POR " 74", 52, 74},
    {"A9 37 " POR " 52", 37, 52},
    {"A10 26 " POR " 37", 26, 37},
    {"B0 1000 " POR " 1414", 1000, 1414},
    {"B1 707 " POR " 1000", 707, 1000},
    {"B2 500 " POR " 707", 500, 707},
    {"B3 353 " POR " 500", 353, 500},
    {"B4 250 " POR " 353", 250, 353},
    {"B5 176 " POR " 250", 176, 250},
    {"B6 125 " POR " 176", 125, 176},
    {"B7 88 " POR " 125", 88, 125},
    {"B8 62 " POR " 88", 62, 88},
    {"B9 44 " POR " 62", 44, 62},
    {"B10 31 " POR " 44", 31, 44},
    {"C0 917 " POR " 1297", 917, 1297},
    {"C1 648 " POR " 917", 648, 917},
    {"C2 458 " POR " 648", 458, 648},
    {"C3 324 " POR " 458", 324, 458},
    {"C4 229 " POR " 324", 229, 324},
    {"C5 162 " POR " 229", 162, 229},
    {"C6 114 " POR " 162", 114, 162},
    {"C7 81 " POR " 114", 81, 114},
    {"C8 57 " POR " 81", 57, 81},
    {"C9 40 " POR " 57", 40, 57},
    {"C10 28 " POR " 40", 28, 40},
    {"Pliego 320 " POR " 480", 320, 480},
    {"Folio 220 " POR " 320", 220, 320},
    {"Cuartilla  160 " POR " 220", 160, 220},
    {"Octavilla 110 " POR " 160", 110, 160},
    {"Letter (Carta) 279 " POR " 216", 279, 216},
    {"Legal (Oficio) 356 " POR " 216", 356, 216},
    {"Tabloid 432 " POR " 279", 432, 279},
    {"", 0, 0},
};

#undef POR

bool MedidasPapel(int32_t indice, int32_t orientacion, float& ancho, float& alto) {
  if (indice < 0 || indice >= NUM_TAM_PAPEL) return false;
  const TTamPapel& t = TablaTamPapel[indice];
  // Orientation 1 swaps the sides; any other value keeps them as stored.
  ancho = orientacion == 1 ? t.Alto : t.Ancho;
  alto = orientacion == 1 ? t.Ancho : t.Alto;
  return true;
}

std::string NumeroCorto(double valor) {
  char b[64];
  // Tries 0 to 6 decimals and keeps the first form that reads back within a millionth of the value
  // (relative, for values above 1). 12.5 fails with 0 decimals and gives "12.5" with 1. When no
  // form is close enough, the 6-decimal form is kept.
  for (int decimales = 0; decimales <= 6; ++decimales) {
    std::snprintf(b, sizeof b, "%.*f", decimales, valor);
    if (std::fabs(std::strtod(b, nullptr) - valor) < 1e-6 * std::max(1.0, std::fabs(valor))) break;
  }
  return b;
}

bool LeerDecimal(const std::string& texto, double& valor) {
  std::string t = SinBlancos(texto);
  if (t.empty()) return false;
  // Turns a decimal comma into a point so that "12,5" reads as 12.5.
  for (char& c : t)
    if (c == ',') c = '.';
  // Digits with at most one point, an optional sign: nothing of strtod's hex or exponents.
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  bool cifras = false, punto = false;
  for (; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) cifras = true;
    else if (t[i] == '.' && !punto) punto = true;
    else return false;
  }
  // A sign or a point alone, such as "-" or ".", has no digits and is refused.
  if (!cifras) return false;
  valor = std::strtod(t.c_str(), nullptr);
  return true;
}

int32_t EnteroInicial(const std::string& texto) {
  size_t i = 0;
  while (i < texto.size() && texto[i] == ' ') ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  long long v = 0;
  bool cifras = false;
  for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
    cifras = true;
    // Digits after the value reaches 1000000000 are ignored, so a long run of digits does not grow
    // v further. "12abc" gives 12.
    if (v < 1000000000) v = v * 10 + (texto[i] - '0');
  }
  if (!cifras) return 0;
  return static_cast<int32_t>(negativo ? -v : v);
}

// ---- Page-header items ----

const ClaseCabecera ClasesCabecera[10] = {
    {1, "VLZ", "", ""},
    {2, "Cen", "", ""},
    {3, "Tit", "BTitulo", "T\xEDtulo"},
    {4, "Pag", "BPagina", "P\xE1gina"},
    {5, "Num", "BNumero", "N\xFAmero"},
    {6, "Abr", "BAbrev", "Abreviatura"},
    {7, "Nom", "BNombre", "Nombre"},
    {8, "TNCG", "BTNCG", "Tur/Niv/Cur/Gru"},
    {9, "Dep", "BDepartamento", "Departamento"},
    {10, "Tut", "BTutor", "Tutor"},
};

int32_t ClaseDeCodigo(const char* codigo) {
  for (const ClaseCabecera& c : ClasesCabecera)
    if (std::strncmp(codigo, c.Codigo, 5) == 0) return c.Tag;
  return 0;
}

std::string TextoClaseAnadida(int32_t clase) {
  static const char* const kTextos[10] = {"",       "",       "T\xEDtulo",       "P\xE1gina",    "N\xFAmero",
                                          "Abrev", "Nombre", "Tur/Niv/Cur/Gru", "Departamento", "Tutor"};
  // Any kind outside 1 to 10 gives an empty text.
  return clase >= 1 && clase <= 10 ? kTextos[clase - 1] : "";
}

std::string TituloHorario(int32_t vista) {
  const char* palabra = vista == VISTA_PROF || vista == VISTA_PROFES   ? PalabraProfesor
                        : vista == VISTA_GRUPO || vista == VISTA_GRUPOS ? PalabraGrupo
                                                                        : PalabraAula;
  // The views from VISTA_PROF to VISTA_AULA show one entity and get " - "; the rest get " x ".
  bool una = vista >= VISTA_PROF && vista <= VISTA_AULA;
  return std::string(PalabraHorario) + (una ? " - " : " x ") + palabra;
}

std::string TextoClaseGuardada(int32_t clase, int32_t vista) {
  // Items that make sense only for one entity, or only for one kind of tab, give an empty text
  // elsewhere.
  bool una = vista >= VISTA_PROF && vista <= VISTA_AULA;
  switch (clase) {
    case 1: return "Vantorel Z14";
    case 2: return NombreCentroInstalacion();
    case 3: return TituloHorario(vista);
    case 4: return Traduce("SPagAbrev", "Pag") + ": --";
    case 5: return una ? Traduce("SNum", "N\xBA") + ": --" : "";
    case 6: return una ? Traduce("SAbrev", "Abrev") : "";
    case 7:
      if (vista == VISTA_PROF) return Traduce("SNombre", "Nombre") + " " + PalabraProfesor;
      if (vista == VISTA_AULA) return Traduce("SNombre", "Nombre") + " " + PalabraAula;
      return "";
    case 8: return vista == VISTA_GRUPO ? "Tur/Niv/Cur/Gru" : "";
    // The caption of the item's button, translated as the dialog translates it.
    case 9: return vista == VISTA_PROF ? TraduceSeccion("SelecImprimir", "BDepartamento", "Departamento") + ":" : "";
    case 10: return vista == VISTA_GRUPO ? Traduce("STutor", "Tutor:") : "";
    default: return "";
  }
}

// ---- The print job ----

std::string ListaDeAbreviaturas(const std::string& campo) {
  std::string t = campo;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t.empty() ? t : "," + t + ",";
}

bool PasaFiltros(const TTrabajoImpresion& t, int32_t numero, const std::string& abrev, const std::string& departamento,
                 bool conDepartamento) {
  // An abbreviation starting with '*' is never printed, whatever the other settings.
  if (!abrev.empty() && abrev[0] == '*') return false;
  // Only the first filter that is set decides, in this order: current only, then the range (both
  // ends at least 1), then the list, then the department. When none is set, every entity passes.
  if (t.SoloActual) return abrev == t.AbrevActual;
  if (t.Desde >= 1 && t.Hasta >= 1) return t.Desde <= numero && numero <= t.Hasta;
  if (!t.ListaAbrev.empty()) return t.ListaAbrev.find("," + abrev + ",") != std::string::npos;
  // The department comparison ignores case and counts only where the caller allows it.
  if (conDepartamento && !t.Departamento.empty()) return IgualesSinMayusculas(departamento, t.Departamento);
  return true;
}
