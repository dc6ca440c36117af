// Fuzz target: the settings reader (VANTOREL.CFG and a data set's <name>.CFG), from any bytes.
// Whatever it takes must be a value the program can use: every number within its range,
// every text terminated, and the solution views, the clipboard copy and the printed layouts
// of a small school built from the six cell layouts without a sanitizer report. Written
// again and read back, the settings give the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Comprobacion.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Dialogos.h"
#include "printing/HorarioImpreso.h"
#include "printing/HorariosImpresos.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"
#include "shell/ImagenDatos.h"
#include "shell/Respaldo.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/CopiaPortapapeles.h"
#include "solutions/VistaHorario.h"

namespace {

using comprobacion::Falla;
using comprobacion::fallo;
using comprobacion::Parar;
using comprobacion::Terminado;

template <typename T>
bool Entre(T v, T minimo, T maximo) {
  return v >= minimo && v <= maximo;  // false for NaN
}

bool Fuente(const std::optional<DatosFuente>& f) {
  return !f || (Entre(f->tamano, 1, 1000) && f->nombre.size() < 52 && Entre(f->estilo, 0, 15));
}

bool CeldaEnRango(const TConfCelda& c) {
  if (!Entre(c.NumLineas, 1, 10) || !Entre(c.AltoLinea, 1, 4000) || !Entre(c.AnchoCelda, 0, 4000))
    return Falla("bandas", c.NumLineas, c.AltoLinea);
  // The solution grid's row in half-hour mode, and its column.
  int32_t alto, ancho;
  if (__builtin_mul_overflow(c.NumLineas * 2, c.AltoLinea, &alto) || __builtin_add_overflow(c.AnchoCelda, 20, &ancho))
    return Falla("fila de la rejilla", c.NumLineas, c.AltoLinea);
  if (!Entre(c.AltoCabecera, 0, 4000) || !Entre(c.AnchoCabecera, 0, 4000))
    return Falla("cabecera", c.AltoCabecera, c.AnchoCabecera);
  for (const TRectCelda* cajas : {c.RectElemento, c.RectCabecera})
    for (int i = 0; i < NUM_ELEMENTOS_CELDA; i++)
      for (int32_t v : {cajas[i].Left, cajas[i].Top, cajas[i].Right, cajas[i].Bottom})
        if (!Entre(v, 0, 4000)) return Falla("caja", i, v);
  if (!Entre(c.HoraDesde, 1, MAX_HORAS_DIA) || !Entre(c.HoraHasta, c.HoraDesde, MAX_HORAS_DIA))
    return Falla("horas", c.HoraDesde, c.HoraHasta);
  for (uint8_t o : {c.DibujarLineas, c.Borrador, c.EnColor, c.ListaProfesores, c.Comentarios, c.UnoPorHoja,
                    c.AjustarAlto, c.AcumularGrupos, c.RepetirEnCeldas, c.OcultarColumnaHoras})
    if (o > 1) return Falla("opcion", o);
  if (!Entre(c.MediaActual, 0, 1) || !Entre(c.TamPapel, 0, MAX_TAM_PAPEL) || !Entre(c.Orientacion, 0, 1) ||
      !Entre(c.Columnas, 1, 10))
    return Falla("impresion", c.TamPapel, c.Columnas);
  if (!Entre(c.AnchoPapel, 10.0f, 5000.0f) || !Entre(c.AltoPapel, 10.0f, 5000.0f))
    return Falla("papel", c.AnchoPapel, c.AltoPapel);
  for (float m : c.Margenes)
    if (!Entre(m, 0.0f, 1000.0f)) return Falla("margen", m);
  if (!Entre(c.SelDia, 0, MAX_DIAS - 1) || !Entre(c.SelFila, 0, 2 * MAX_HORAS_DIA - 1))
    return Falla("seleccion", c.SelDia, c.SelFila);
  // The selected cell's entity and session are looked up in the model's arrays.
  if (!Entre(c.SelEntidad, 0, CapacidadEntidades(EntidadesCelda(c)) - 1) || !Entre(c.SelSesion, -11, MaxSesiones - 1))
    return Falla("entidad o sesion seleccionada", c.SelEntidad, c.SelSesion);
  for (const auto& codigo : c.CodigoElemento)
    if (!Terminado(codigo)) return Falla("codigo de elemento");
  for (const auto& codigo : c.CodigoCabecera)
    if (!Terminado(codigo)) return Falla("codigo de cabecera");
  const TFuentesCelda& f = FuentesCelda(c);
  for (const auto* x : {&f.Textos, &f.Impresion[0], &f.Impresion[1], &f.Impresion[2]})
    if (!Fuente(*x)) return Falla("fuente");
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; i++)
    if (!Fuente(f.Elemento[i]) || !Fuente(f.Cabecera[i])) return Falla("fuente de elemento", i);
  return true;
}

bool ConfiguracionEnRango() {
  for (int v = 1; v <= 6; v++)
    if (!CeldaEnRango(ConfCeldaDeVista(v))) return false;
  if (!Entre(MinutosRespaldo, 1.0, 100000.0)) return Falla("minutos de respaldo", MinutosRespaldo);
  if (!Entre(NumDias, 1, MAX_DIAS) || !Entre(HorasDia, 1, MAX_HORAS_DIA)) return Falla("semana", NumDias, HorasDia);
  for (int32_t v : {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6, MaxHorasProfDia, MinHorasProfDia})
    if (!Entre(v, 0, MAX_HORAS_DIA)) return Falla("cortes y horas de profesor", v);
  // The main window's panels as stored: the window puts them back inside itself.
  for (int32_t v : {AnchoPanelInfo, AltoPanelSol, AlturaSolGuardada})
    if (!Entre(v, -32768, 32767)) return Falla("paneles", v);
  for (int32_t v : {PosSplitNomAsgPl, PosSplitCursosPl})
    if (!Entre(v, 0, 10000)) return Falla("separadores", v);
  for (int32_t v : {PesoHuecos, PesoProhib, PesoPrefer, PesoPonder, PesoAlter})
    if (!Entre(v, 0, 100)) return Falla("peso", v);
  if (!Fuente(FuenteRejilla)) return Falla("fuente de la rejilla", FuenteRejilla.tamano);
  for (const auto* p : {&PalabraHorario, &PalabraProfesor, &PalabraGrupo, &PalabraAula})
    if (!Terminado(*p)) return Falla("palabra");
  for (const auto& d : NombresDias)
    if (!Terminado(d)) return Falla("dia");
  for (const THora& h : TablaHoras)
    if (!Terminado(h.Etiqueta) || !Terminado(h.Texto) || !Terminado(h.Inicio) || !Terminado(h.Duracion) ||
        h.LargoInicio >= sizeof h.Inicio || h.LargoDuracion >= sizeof h.Duracion)
      return Falla("fila de horas");
  return true;
}

// A school of two groups, two teachers and two rooms, with a session of one hour and one of
// two placed, so that every view has cells with sessions and empty ones.
struct Semana {
  int32_t dias, horas, cortes[6], maximo, minimo;
};
Semana semana;

bool EscuelaPequena() {
  if (ReservarModelo() != 1) return false;
  ImagenDatos img;
  img.marca = CabeceraVersion;
  img.version = 'Q';
  img.cab[CAB_DIAS] = 5;
  img.cab[CAB_HORAS] = 6;
  img.cab[CAB_CORTE1] = 3;
  img.cab[CAB_MAX_HORAS] = 5;
  img.cab[CAB_MIN_HORAS] = 1;
  img.conexiones.assign(MAX_CONEXIONES, TConexion{});
  img.matrices.assign(MAX_CONEXIONES, {});
  TNomAsig a{};
  PonerCadena(a.ABREV, "MAT");
  PonerCadena(a.NOMBRE, "Matematicas");
  img.nomAsigs.push_back(a);
  auto entidades = [](std::vector<TEntidad>& v, const char* x, const char* y) {
    for (const char* abrev : {x, y}) {
      TEntidad e{};
      e.Numero = static_cast<int32_t>(v.size());
      PonerCadena(e.ABREV, abrev);
      PonerCadena(e.NOMBRE, std::string(abrev) + " nombre");
      std::memset(e.Cuadro, '.', sizeof e.Cuadro);
      v.push_back(e);
    }
  };
  entidades(img.grupos, "1A", "1B");
  entidades(img.profesores, "ANA", "BEA");
  entidades(img.aulas, "A1", "A2");
  for (int i = 0; i < 2; i++) {
    TLineaAsig l{};
    VaciarLineaAsig(l);
    l.Numero = i;
    PonerCadena(l.ASIG, "MAT");
    PonerCadena(l.GRUP, i ? "1B" : "1A");
    PonerCadena(l.PROF, i ? "BEA" : "ANA");
    PonerCadena(l.AULA0, i ? "A2" : "A1");
    std::memset(l.Cuadro, '.', sizeof l.Cuadro);
    img.lineas.push_back(l);
  }
  // Line 0: one hour on Monday at hour 2; line 1: two hours on Tuesday from hour 1.
  const int32_t posiciones[3] = {2, 12, 14};
  for (int k = 0; k < 3; k++) {
    TSesion s{};
    const int32_t linea = k ? 1 : 0;
    s.Linea = s.Grupo = s.Prof = s.Aula = linea;
    s.Asig = 0;
    s.GrupoReal = s.ProfReal = s.AulaReal = s.ProfElegido = s.AulaElegida = NO_USADO;
    s.ProfGuardado = s.AulaGuardada = s.LineaProfAsig = NO_USADO;
    s.Conexion = s.ConexionFlex = s.NivelCon = static_cast<int16_t>(NO_USADO);
    s.Posicion = posiciones[k];
    s.Unidad = 2;
    s.OrdenUnidad = static_cast<int16_t>(k ? k - 1 : 0);
    s.NumUnidades = static_cast<int16_t>(k ? 2 : 1);
    s.Siguiente = k == 0 ? 0 : k == 1 ? 2 : 1;
    img.sesiones.push_back(s);
  }
  img.cab[CAB_NOM_ASIG] = 1;
  img.cab[CAB_GRUPOS] = img.cab[CAB_PROFESORES] = img.cab[CAB_AULAS] = img.cab[CAB_LINEAS] = 2;
  img.cab[CAB_ULTIMA_SESION] = 2;
  SanearImagen(img);
  InstalarImagenDatos(img);
  PalabrasPorDefecto();
  semana = {NumDias, HorasDia, {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6}, MaxHorasProfDia, MinHorasProfDia};
  return true;
}

// The data set's header, read after its settings, gives the week back.
void SemanaDelConjunto() {
  NumDias = semana.dias;
  HorasDia = semana.horas;
  int32_t* cortes[6] = {&Corte1, &Corte2, &Corte3, &Corte4, &Corte5, &Corte6};
  for (int k = 0; k < 6; k++) *cortes[k] = semana.cortes[k];
  MaxHorasProfDia = semana.maximo;
  MinHorasProfDia = semana.minimo;
}

// Every cell of each view as the solution window composes it, the clipboard copies and the
// printed timetables of each kind.
void Mostrar() {
  MedidorFijo medidor;
  const std::vector<int32_t> filas = {0, 1};
  for (int32_t tipo = 1; tipo <= 6; tipo++) {
    TConfCelda& conf = ConfCeldaDeVista(tipo);
    TVistaHorario v;
    v.TipoVista = tipo;
    v.Conf = &conf;
    v.EntidadActual = 1;
    v.HorasVista = std::max(0, conf.HoraHasta - conf.HoraDesde + 1);
    v.Filas = filas;
    for (int32_t c = 0; c < ColumnasVista(v); c++)
      for (int32_t f = 0; f < FilasVista(v); f++) TextoCeldaCompuesta(ComponerCelda(v, c, f));
    TOpcionesPortapapeles opciones;
    opciones.Dias = opciones.Horas = opciones.Identificador = true;
    TEntidad* entidades = EntidadesDeVista(tipo);
    if (EsVistaUna(tipo)) TextoHorariosPortapapeles(conf, entidades, filas, 1, opciones);
    else TextoTablaPortapapeles(conf, entidades, filas, 1, opciones);

    // The print dialog shows the layout's paper and refuses margins that leave no room.
    TTrabajoImpresion trabajo;
    trabajo.Ancho = conf.Orientacion ? conf.AltoPapel : conf.AnchoPapel;
    trabajo.Alto = conf.Orientacion ? conf.AnchoPapel : conf.AltoPapel;
    trabajo.Columnas = static_cast<float>(conf.Columnas);
    trabajo.MargenSup = conf.Margenes[0];
    trabajo.MargenIzq = conf.Margenes[1];
    trabajo.MargenInf = conf.Margenes[2];
    trabajo.MargenDer = conf.Margenes[3];
    if (trabajo.MargenIzq + trabajo.MargenDer >= trabajo.Ancho || trabajo.MargenSup + trabajo.MargenInf >= trabajo.Alto)
      continue;
    if (EsVistaUna(tipo)) {
      DatosHorarioImpreso d;
      d.Vista = tipo;
      d.Trabajo = trabajo;
      for (int32_t e : filas) d.Filas.push_back(entidades[e].ABREV);
      MaquetarHorario(d, conf, medidor);
    } else {
      DatosHorariosImpresos d;
      d.Vista = tipo;
      d.Trabajo = trabajo;
      d.Filas = filas;
      MaquetarHorarios(d, conf, medidor);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const bool lista = EscuelaPequena();
  if (!lista) return 0;
  // A file longer than a data set's settings is read as the program's (its folder, language
  // and recent files too).
  const int modo = largo > TAM_CONFIG_DATOS ? CONFIG_PROGRAMA : CONFIG_DATOS;
  ConfiguracionPorDefecto();
  if (!LeerImagenConfiguracion(std::string(reinterpret_cast<const char*>(datos), largo), modo)) return 0;
  if (!ConfiguracionEnRango()) Parar("after reading");
  SemanaDelConjunto();

  // Written and read again, the settings are the same bytes.
  const std::string escrita = ImagenConfiguracion(modo);
  if (!LeerImagenConfiguracion(escrita, modo)) {
    fallo = "the written settings are refused";
    Parar("after writing");
  }
  if (!ConfiguracionEnRango()) Parar("after reading the written settings");
  SemanaDelConjunto();
  if (ImagenConfiguracion(modo) != escrita) {
    fallo = "writing what was read gives other bytes";
    Parar("after writing again");
  }
  Mostrar();
  return 0;
}
