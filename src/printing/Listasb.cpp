#include "printing/Listasb.h"

#include <algorithm>

#include "model/Traduccion.h"

int UltimaFilaResumen(const RejillaResumen& rejilla) {
  int ultima = 0;
  for (size_t f = 1; f < rejilla.Celdas.size(); ++f)
    if (!rejilla.Celdas[f].empty() && !rejilla.Celdas[f][0].empty()) ultima = static_cast<int>(f);
  return ultima;
}

Documento MaquetarRecuentoPreferencias(const RejillaResumen& rejilla, const ImpresionLista& impresion,
                                       const Medidor& medidor) {
  ListaInforme lista = NuevaLista(impresion, Traduce("SRecPref", "Recuento de preferencias"));
  lista.Cabecera.Situar(84, 65, 72, 77, 78, 377, 492);
  lista.Estilo.x = 5;
  lista.Estilo.separacion = 0;
  const std::vector<std::string> vacia;
  const std::vector<std::string>& titulos = rejilla.Celdas.empty() ? vacia : rejilla.Celdas[0];
  for (size_t c = 0; c < rejilla.Anchos.size(); ++c) {
    ColumnaLista col;
    col.titulo = c < titulos.size() ? titulos[c] : "";
    // As wide as on screen, or as the day's name over it (which runs over the day's
    // second column when there is one).
    col.ancho = std::max(3, rejilla.Anchos[c]);
    col.ajustar = false;  // counts are never broken
    lista.Columnas.push_back(col);
    // A day's two columns go together, the first column on every slice.
    lista.Bloques.push_back(c < rejilla.Bloques.size() ? rejilla.Bloques[c] : static_cast<int>((c + 1) / 2));
  }
  lista.Trocear = true;
  lista.Fijas = 1;
  GrupoLista& g = lista.Grupos.emplace_back();
  for (int f = 1, ultima = UltimaFilaResumen(rejilla); f <= ultima; ++f) g.Filas.push_back(rejilla.Celdas[size_t(f)]);
  return MaquetarLista(lista, medidor);
}
