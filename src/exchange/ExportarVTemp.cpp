#include "exchange/ExportarVTemp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "exchange/Exportar.h"
#include "exchange/FilaSesion.h"
#include "exchange/TablasImportacion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Estado.h"
#include "platform/Rutas.h"
#include "platform/Tabla.h"

namespace {

// A list table of "\VTEMP", its key field and the fields an added row takes from the working
// table (list field, working field).
struct Lista {
  const char* archivo;
  const char* trabajo;
  const char* clave;
  std::vector<std::pair<const char*, const char*>> campos;
  bool sinIndeterminado;  // the row "*" of the open teacher or room stays out
};

const std::vector<Lista>& Listas() {
  static const std::vector<Lista> listas = {
      {"AsigNomt", "NomAsg.dbf", "COD", {{"NOMBRE", "NOMBRE"}, {"COD", "ABREV"}, {"CODLARGO", "ABREV8"}}, false},
      {"GRUPOST", "grup.DBF", "ABREV",
       {{"ABREV", "ABREV"}, {"TURNO", "TURNO"}, {"NIVEL", "NIVEL"}, {"CURSO", "CURSO"}, {"GRUPO", "GRUPO"}}, false},
      {"proft", "prof.dbf", "ABREV", {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"DEPART", "DEPART"}}, true},
      {"AULAT", "aula.DBF", "ABREV", {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"EDIFICIO", "EDIFICIO"}}, true},
  };
  return listas;
}

// Keys compare exactly, with regard to case: "mat" in the list does not stand for "MAT".
void CompletarLista(const Lista& l) {
  if (!TablaOrigen::Existe(CarpetaVTemp(), l.archivo)) return;
  Tabla lista;
  lista.NombreBaseDatos = CarpetaVTemp();
  lista.NombreTabla = std::string(l.archivo) + ".DBF";
  lista.Abrir();
  std::set<std::string> claves;
  for (lista.Primero(); !lista.Eof(); lista.Siguiente()) claves.insert(lista.Campo(l.clave).Texto());
  Tabla trabajo;
  trabajo.NombreBaseDatos = DirPrograma;
  trabajo.NombreTabla = l.trabajo;
  trabajo.Abrir();
  for (trabajo.Primero(); !trabajo.Eof(); trabajo.Siguiente()) {
    std::string abrev = trabajo.Campo("ABREV").Texto();
    if ((l.sinIndeterminado && abrev == "*") || !claves.insert(abrev).second) continue;
    lista.Anadir();
    for (const auto& [campoLista, campoTrabajo] : l.campos)
      lista.Campo(campoLista).PonerTexto(trabajo.Campo(campoTrabajo).Texto());
    lista.Grabar();
  }
  trabajo.Cerrar();
  lista.Cerrar();
}

// In half-hour mode a row counts half hours: a unit that starts on the hour counts its hour
// (2) unless it is the session's last, and the second half of such an hour counts nothing
// (0) unless it opens the session; a session of one unit counts 1.
double MediasSesion(const TSesion& s) {
  const int q = s.Posicion >= 0 ? s.Posicion % CasillasDia() + 2 : 0;
  const bool aLaMedia = q % 2 != 0;
  const int k = s.OrdenUnidad, n = s.NumUnidades;
  if (n == 1 || (k == 0 && aLaMedia) || (k == n - 1 && !aLaMedia)) return 1;
  return aLaMedia ? 0 : 2;
}

void EscribirSoluc() {
  const std::string vtemp = CarpetaVTemp();
  for (const char* archivo : {"SOLUC.DBF", "SOLUC.MDX"}) {
    std::string origen = RutaSinCaso(DirPrograma, archivo);
    std::error_code ec;
    if (std::filesystem::is_regular_file(origen, ec) && !CopiarArchivoTabla(RutaSinCaso(vtemp, archivo), origen))
      throw ErrorBaseDatos("No se puede copiar la tabla \"" + origen + "\" en \"" + vtemp + "\".");
  }
  // The rows of the second halves of hours, counted by the row before them, are left out.
  EscribirSolucion(vtemp, [](int sesion, FilaSesion& f, std::string& tarea) {
    const TSesion& s = *ObtenerSesion(sesion);
    if (const TLineaAsig* l = ObtenerLinea(s.Linea)) tarea = l->ACTIV;
    if (MediasHoras) f.sesiones = MediasSesion(s);
    return std::lround(f.sesiones) != 0;
  });
}

std::string TextoLargo(const char* texto, uint8_t largo) {
  return std::string(texto, std::min<size_t>(largo, strnlen(texto, 10)));
}

// Minutes from midnight of "H[:MM[:SS]]"; nothing when it is not a time of day.
std::optional<double> MinutosDelDia(const std::string& texto) {
  int partes[3] = {0, 0, 0};
  int n = 0, digitos = 0;
  for (char c : SinBlancos(texto)) {
    if (c == ':' && digitos > 0 && n < 2) {
      ++n;
      digitos = 0;
    } else if (c >= '0' && c <= '9' && digitos < 2) {
      partes[n] = partes[n] * 10 + (c - '0');
      ++digitos;
    } else {
      return std::nullopt;
    }
  }
  if (digitos == 0 || partes[0] > 23 || partes[1] > 59 || partes[2] > 59) return std::nullopt;
  return partes[0] * 60.0 + partes[1] + partes[2] / 60.0;
}

// The day's texts of each period written over every row of the same DIA and HORA, or added.
void EscribirDiasHoras() {
  if (!TablaOrigen::Existe(CarpetaVTemp(), "DiasHorast")) return;
  Tabla t;
  t.NombreBaseDatos = CarpetaVTemp();
  t.NombreTabla = "DiasHorast.DBF";
  t.Abrir();
  const bool textoHora = t.ExisteCampo("TEXTOHOR");
  std::multimap<std::pair<std::string, std::string>, uint32_t> filas;
  for (t.Primero(); !t.Eof(); t.Siguiente())
    filas.emplace(std::pair{t.Campo("DIA").Texto(), t.Campo("HORA").Texto()}, t.Marcador());
  const int paso = MediasHoras ? 1 : 2;
  for (int d = 1; d <= NumDias; ++d) {
    for (int r = 0; r < 2 * HorasDia && r < FILAS_HORA; r += paso) {
      const std::string dia = std::to_string(d), hora = std::to_string(r / paso + 1);
      const THora& h = TablaHoras[r];
      std::string inicio = TextoLargo(h.Inicio, h.LargoInicio);
      const std::string minutos = TextoLargo(h.Duracion, h.LargoDuracion);
      const std::string fin = FinPeriodo(inicio, minutos);
      if (inicio.size() < 5) inicio = "0" + inicio;
      auto poner = [&] {
        t.Campo("TEXTODIA").PonerTexto(NombresDias[d - 1]);
        if (textoHora) t.Campo("TEXTOHOR").PonerTexto(h.Texto);
        t.Campo("HORADESDE").PonerTexto(inicio);
        if (!fin.empty()) t.Campo("HORAHASTA").PonerTexto(fin);
        t.Campo("MINUTOS").PonerTexto(minutos);
        t.Grabar();
      };
      auto [desde, hasta] = filas.equal_range({dia, hora});
      for (auto it = desde; it != hasta; ++it) {
        t.IrAMarcador(it->second);
        t.Editar();
        poner();
      }
      if (desde == hasta) {
        t.Anadir();
        t.Campo("DIA").PonerTexto(dia);
        t.Campo("HORA").PonerTexto(hora);
        t.Campo("DIHO").PonerTexto(dia + hora);
        poner();
      }
    }
  }
  t.Cerrar();
}

}  // namespace

std::string FinPeriodo(const std::string& inicio, const std::string& minutos) {
  std::optional<double> t = MinutosDelDia(inicio);
  if (!t || *t == 0) return "";
  std::optional<double> duracion = LeerReal(minutos);
  if (!duracion)
    throw ErrorBaseDatos("La duraci\xF3n \"" + minutos + "\" de la hora que empieza a las " + inicio +
                         " no es un n\xFAmero de minutos.");
  // The time of day of the end, as the clock shows it (past midnight it starts again).
  long total = std::lround(std::floor(*t + *duracion)) % (24 * 60);
  if (total < 0) total += 24 * 60;
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02ld:%02ld", total / 60, total % 60);
  return texto;
}

int Exportar2() {
  EsperaCursor espera;
  for (const Lista& l : Listas()) CompletarLista(l);
  EscribirSoluc();
  EscribirDiasHoras();
  return 1;
}
