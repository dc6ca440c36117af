#include "printing/ExportarInforme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Cp1252.h"

namespace {

std::string Css(uint32_t color) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return b;
}

std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

std::string Escapar(const std::string& texto) {
  std::string r;
  for (char c : Cp1252AUtf8(texto)) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\n': r += "<br>"; break;
      default: r += c;
    }
  }
  return r;
}

std::string Bordes(const ElementoInforme& e) {
  if (!e.lados || e.pluma == EstiloPluma::Ninguna) return "";
  std::string estilo = e.pluma == EstiloPluma::Punteada ? "1px dotted #000" : "1px solid #000";
  std::string r;
  if (e.lados & LadoArriba) r += "border-top:" + estilo + ";";
  if (e.lados & LadoAbajo) r += "border-bottom:" + estilo + ";";
  if (e.lados & LadoIzquierda) r += "border-left:" + estilo + ";";
  if (e.lados & LadoDerecha) r += "border-right:" + estilo + ";";
  return r;
}

std::string Caja(const ElementoInforme& e) {
  return "left:" + Num(e.x) + "px;top:" + Num(e.y) + "px;width:" + Num(e.ancho) + "px;height:" + Num(e.alto) + "px;";
}

}  // namespace

std::string InformeAHtml(const Documento& d) {
  std::string r =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escapar(d.titulo) +
      "</title>\n<style>.p{position:relative;overflow:hidden;background:#fff;margin:8px auto;"
      "box-shadow:0 0 4px #888}.p div,.p img{position:absolute;box-sizing:border-box;overflow:hidden;"
      "white-space:pre;line-height:1.15}</style></head>\n<body style=\"background:#ddd\">\n";
  for (const PaginaInforme& p : d.paginas) {
    r += "<div class=\"p\" style=\"width:" + Num(d.ancho) + "px;height:" + Num(d.alto) + "px\">\n";
    for (const ElementoInforme& e : p.elementos) {
      switch (e.tipo) {
        case TipoElemento::Imagen:
          r += "<img style=\"" + Caja(e) + "\" src=\"" + Escapar(e.texto) + "\" alt=\"\">\n";
          break;
        case TipoElemento::Recuadro: {
          std::string fondo = e.estiloPincel == PINCEL_LIMPIO ? "" : "background:" + Css(e.colorFondo) + ";";
          r += "<div style=\"" + Caja(e) + fondo + Bordes(e) + "\"></div>\n";
          break;
        }
        case TipoElemento::Texto: {
          std::string estilo = Caja(e) + "font-family:'" + Escapar(e.fuente.nombre) + "',sans-serif;font-size:" +
                               std::to_string(e.fuente.tamano) + "pt;color:" + Css(e.fuente.color) + ";";
          if (e.fuente.estilo & 1) estilo += "font-weight:bold;";
          if (e.fuente.estilo & 2) estilo += "font-style:italic;";
          if (e.fuente.estilo & 4) estilo += "text-decoration:underline;";
          if (e.opaco) estilo += "background:" + Css(e.colorFondo) + ";";
          if (e.alineacion == Alineacion::Centro) estilo += "text-align:center;";
          if (e.alineacion == Alineacion::Derecha) estilo += "text-align:right;";
          r += "<div style=\"" + estilo + Bordes(e) + "\">" + Escapar(e.texto) + "</div>\n";
          break;
        }
      }
    }
    r += "</div>\n";
  }
  r += "</body></html>\n";
  return r;
}

std::string InformeATexto(const Documento& d) {
  constexpr double ANCHO_CARACTER = 7;
  struct Trozo {
    double y, x;
    std::string texto;
  };
  std::string r;
  for (size_t n = 0; n < d.paginas.size(); ++n) {
    if (n) r += '\f';
    std::vector<Trozo> trozos;
    for (const ElementoInforme& e : d.paginas[n].elementos) {
      if (e.tipo != TipoElemento::Texto || e.texto.empty()) continue;
      // Each line of a text on its own, one line height lower.
      double alto = 1.2 * PixelesFuente(e.fuente);
      size_t inicio = 0;
      for (int i = 0;; ++i) {
        size_t fin = e.texto.find('\n', inicio);
        std::string linea = e.texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (linea.find_first_not_of(' ') != std::string::npos) trozos.push_back({e.y + i * alto, e.x, linea});
        if (fin == std::string::npos) break;
        inicio = fin + 1;
      }
    }
    std::stable_sort(trozos.begin(), trozos.end(), [](const Trozo& a, const Trozo& b) { return a.y < b.y; });
    // Columns count from the leftmost text: the margin is no blank to read.
    double izquierda = 0;
    for (size_t i = 0; i < trozos.size(); ++i) izquierda = i ? std::min(izquierda, trozos[i].x) : trozos[i].x;
    for (size_t i = 0; i < trozos.size();) {
      // A line: the items whose tops lie within half a line of its first item's top.
      size_t j = i + 1;
      while (j < trozos.size() && trozos[j].y - trozos[i].y < 8) ++j;
      std::stable_sort(trozos.begin() + static_cast<long>(i), trozos.begin() + static_cast<long>(j),
                       [](const Trozo& a, const Trozo& b) { return a.x < b.x; });
      std::string linea;
      for (size_t k = i; k < j; ++k) {
        size_t columna = static_cast<size_t>(std::max(0.0, std::round((trozos[k].x - izquierda) / ANCHO_CARACTER)));
        if (!linea.empty()) columna = std::max(columna, linea.size() + 1);
        linea.resize(std::max(linea.size(), columna), ' ');
        linea += trozos[k].texto;
      }
      while (!linea.empty() && linea.back() == ' ') linea.pop_back();
      r += Cp1252AUtf8(linea) + "\n";
      i = j;
    }
  }
  return r;
}
