#include "dataentry/Preferencias.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "model/Traduccion.h"
#include "platform/BaseDatos.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

constexpr size_t LARGO_TEXTO_PREF = 80;  // what a text box takes and the code's reading looks at
constexpr char MEDIA_HORA = static_cast<char>(MEDIA);
const char kLetrasDia[] = "LMXJVSD";

bool EsSeparador(char c) { return c == ',' || c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
int SlotsDia() { return 2 * std::clamp<int>(HorasDia, 0, MAX_HORAS_DIA); }

// The code that TextoACodigo reads from a text (it capitalises day letters in place, so a copy).
std::string LeerCodigo(const std::string& texto) {
  char buffer[LARGO_TEXTO_PREF + 1] = {};
  std::memcpy(buffer, texto.data(), std::min(texto.size(), LARGO_TEXTO_PREF));
  char codigo[sizeof(TCodigoPref)] = {};
  TextoACodigo(codigo, buffer);
  return std::string(codigo, sizeof(TCodigoPref));
}

std::string EscribirTexto(const std::string& codigo) {
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(codigo.data(), texto);
  return texto;
}

// Reads a typed text item by item, as its writer means it, into the code it stands for.
class LectorTextoPref {
 public:
  LectorTextoPref(char tipo, const std::string& texto) : tipo_(tipo), t_(texto) {}

  bool Leer() {
    if (t_.size() > LARGO_TEXTO_PREF)
      return Fallar(LARGO_TEXTO_PREF, Traduce("SPrefLargo", "tiene m\xE1s de 80 caracteres"));
    Separadores();
    while (p_ < t_.size()) {
      if (!Elemento()) return false;
      Separadores();
    }
    return true;
  }
  const std::string& Codigo() const { return codigo_; }
  // Where item k of the code was written.
  size_t Inicio(size_t k) const { return k < inicios_.size() ? inicios_[k] : t_.size(); }
  ComprobacionTextoPref Resultado() const { return resultado_; }

 private:
  char Ver(size_t k = 0) const { return p_ + k < t_.size() ? t_[p_ + k] : '\0'; }
  void Separadores() {
    while (p_ < t_.size() && EsSeparador(t_[p_])) ++p_;
  }
  bool Fallar(size_t posicion, const std::string& motivo) {
    resultado_.Correcto = false;
    resultado_.Posicion = std::min(posicion, t_.size());
    resultado_.Motivo = motivo;
    return false;
  }
  bool Esperado(size_t posicion) {
    return Fallar(posicion, tipo_ == 's' ? Traduce("SPrefElementoAsig",
                                                   "se esperaba un elemento como Lx(1,3), p(0,2\xBD), 2x(1,3), "
                                                   "B(2), LI(1,2)M(3,4) o Alt")
                                         : Traduce("SPrefElemento",
                                                   "se esperaba un elemento como Lx(1,3), p(0,2\xBD), 2x(1,3), "
                                                   "B(2) o LI(1,2)M(3,4)"));
  }
  bool Anadir(size_t inicio, char dia, char tipo, char a, char b) {
    if (codigo_.size() >= 4 * ITEMS_CODIGO)
      return Fallar(inicio, Traduce("SPrefMuchos", "tiene m\xE1s de 10 elementos"));
    codigo_ += {dia, tipo, a, b};
    inicios_.push_back(inicio);
    return true;
  }

  // An hour: one or two digits and an optional half ("12", "2½"), or the half alone.
  bool Hora(int& medias) {
    const size_t inicio = p_;
    int valor = 0, cifras = 0;
    while (EsDigito(Ver())) {
      valor = valor * 10 + (Ver() - '0');
      ++cifras;
      ++p_;
    }
    const bool media = Ver() == MEDIA_HORA;
    if (media) ++p_;
    if ((cifras == 0 && !media) || cifras > 2)
      return Fallar(inicio, Traduce("SPrefHora", "se esperaba una hora (3, 2\xBD, \xBD)"));
    medias = std::min(valor * 2 + (media ? 1 : 0), SlotsDia());
    return true;
  }
  bool Cierre() {
    if (Ver() != ')') return Fallar(p_, Traduce("SPrefCierre", "falta \")\""));
    ++p_;
    return true;
  }
  // "(a,b)" or "(b)", from hour 0; the hours in order.
  bool Ventana(char& a, char& b, bool unaHora) {
    ++p_;  // "("
    int desde = 0, hasta = 0;
    if (!Hora(desde)) return false;
    if (Ver() == ',') {
      ++p_;
      if (!Hora(hasta)) return false;
    } else if (unaHora) {
      hasta = desde;
      desde = 0;
    } else {
      return Fallar(p_, Traduce("SPrefComa", "faltan \",\" y la segunda hora"));
    }
    if (!Cierre()) return false;
    if (desde > hasta) std::swap(desde, hasta);
    a = static_cast<char>('0' + desde);
    b = static_cast<char>('0' + hasta);
    return true;
  }

  bool Elemento() {
    const size_t inicio = p_;
    if (t_.compare(p_, 3, "Alt") == 0 || t_.compare(p_, 3, "alt") == 0 || t_.compare(p_, 3, "ALT") == 0) {
      if (tipo_ != 's')
        return Fallar(inicio, Traduce("SPrefAlt", "la alternancia (Alt) s\xF3lo se pone a las asignaturas"));
      p_ += 3;
      return Anadir(inicio, 'T', CADA_DIA, CADA_DIA, CADA_DIA);
    }
    // One or two characters before "(": the day (a letter, a number of days or nothing) and the kind.
    const size_t prefijo = Ver(1) == '(' ? 1 : Ver(2) == '(' ? 2 : 0;
    if (prefijo == 0) return Esperado(inicio);
    char dia = CADA_DIA;
    if (prefijo == 2) {
      const char d = Mayuscula(Ver());
      const char* letra = std::strchr(kLetrasDia, d);
      if (EsDigito(d) && d != '0') {
        if (d - '0' > NumDias)
          return Fallar(inicio, Traduce("SPrefNumDias", "pide m\xE1s d\xED" "as de los que tiene la semana"));
        dia = d;
      } else if (d && letra) {
        dia = static_cast<char>('A' + (letra - kLetrasDia));
      } else {
        return Fallar(inicio, Traduce("SPrefDia", "el d\xED" "a es L, M, X, J, V, S, D o un n\xFAmero de d\xED" "as"));
      }
      ++p_;
    }
    char tipo = Minuscula(Ver());
    if (tipo == 'b' || tipo == 'i') tipo = Mayuscula(tipo);
    if (!std::strchr(".pxzoad123456789BI", tipo) || !tipo)
      return Fallar(p_, Traduce("SPrefTipo", "el tipo es . p x z a d o, B (bloques) o I (par de ventanas)"));
    const bool capacidad = tipo >= '1' && tipo <= '9';
    if (capacidad && tipo_ == 'a')
      return Fallar(p_, Traduce("SPrefCapacidad", "la capacidad de un aula se marca en su rejilla"));
    ++p_;
    if (tipo == 'B') {
      ++p_;  // "("
      const char n = Ver();
      if (n < '1' || n > '7') return Fallar(p_, Traduce("SPrefBloques", "los bloques libres van de 1 a 7"));
      ++p_;
      if (!Cierre()) return false;
      return Anadir(inicio, dia, 'B', n, CADA_DIA);
    }
    if (tipo == 'I') {
      if (EsDigito(dia)) return Fallar(inicio, Traduce("SPrefPar", "un par de ventanas va en un d\xED" "a o en todos"));
      char a, b, c, d;
      if (!Ventana(a, b, false)) return false;
      Separadores();
      char dia2 = CADA_DIA;
      if (Ver() != '(') {
        const char* letra = Ver() ? std::strchr(kLetrasDia, Mayuscula(Ver())) : nullptr;
        if (!letra || Ver(1) != '(')
          return Fallar(p_, Traduce("SPrefSegunda", "falta la segunda ventana del par, como M(3,4)"));
        dia2 = static_cast<char>('A' + (letra - kLetrasDia));
        ++p_;
      }
      if (!Ventana(c, d, false)) return false;
      if (dia == CADA_DIA || dia2 == CADA_DIA) dia = dia2 = CADA_DIA;
      if (codigo_.size() + 8 > 4 * ITEMS_CODIGO)
        return Fallar(inicio, Traduce("SPrefMuchos", "tiene m\xE1s de 10 elementos"));
      return Anadir(inicio, dia, 'I', a, b) && Anadir(inicio, dia2, 'i', c, d);
    }
    char a, b;
    if (!Ventana(a, b, true)) return false;
    return Anadir(inicio, dia, tipo, a, b);
  }

  char tipo_;
  const std::string& t_;
  size_t p_ = 0;
  std::string codigo_;
  std::vector<size_t> inicios_;
  ComprobacionTextoPref resultado_;
};

// Counts in half hours shown in hours, with one decimal.
std::string Horas(double medias) {
  char b[32];
  std::snprintf(b, sizeof b, "%3.1f", medias * 0.5);
  return b;
}

std::string Totales(int tot, int real, int disp) {
  return Traduce("STot", "Tot") + ":" + Horas(tot) + " " + Traduce("SReal", "Real") + ":" + Horas(real) + " " +
         Traduce("SDisp", "Disp") + ":" + Horas(disp) + " ";
}

// The record of an abbreviation, matched exactly; -1 when none.
int Registro(TEntidad* arr, int32_t& cuenta, const std::string& abrev) {
  if (abrev.empty()) return -1;
  CuentaBusqueda = &cuenta;
  const int n = BuscaEntidad(arr, abrev.c_str(), -1);
  return EsIndiceReal(n) ? n : -1;
}

std::string Recortar(std::string t) {
  t = t.substr(0, 10);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

}  // namespace

// ------------------------------------------------------------------------------- texts

ComprobacionTextoPref ComprobarTextoPref(char tipo, const std::string& texto) {
  LectorTextoPref lector(tipo, texto);
  if (!lector.Leer()) return lector.Resultado();
  // What is stored must be what was written, and must read back the same from the text shown.
  std::string esperado = lector.Codigo();
  esperado.resize(sizeof(TCodigoPref), '\0');
  const std::string leido = LeerCodigo(texto);
  ComprobacionTextoPref r;
  if (leido != esperado) {
    size_t item = 0;
    while (item < ITEMS_CODIGO && leido.compare(4 * item, 4, esperado, 4 * item, 4) == 0) ++item;
    r.Correcto = false;
    r.Posicion = lector.Inicio(item);
    r.Motivo = Traduce("SPrefLectura", "no se lee como est\xE1 escrito (escriba las dos horas: p(0,3))");
    return r;
  }
  if (LeerCodigo(EscribirTexto(leido)) != leido) {
    r.Correcto = false;
    r.Motivo = Traduce("SPrefLargo", "tiene m\xE1s de 80 caracteres");
  }
  return r;
}

std::string MensajeTextoPref(const std::string& texto, const ComprobacionTextoPref& fallo) {
  std::string resto = texto.substr(std::min(fallo.Posicion, texto.size()));
  std::replace(resto.begin(), resto.end(), '\r', ' ');
  std::replace(resto.begin(), resto.end(), '\n', ' ');
  std::string entero = texto;
  std::replace(entero.begin(), entero.end(), '\r', ' ');
  std::replace(entero.begin(), entero.end(), '\n', ' ');
  std::string m = Traduce("SPrefIncorrecta", "El texto de preferencias no es correcto:") + "\n" + entero + "\n";
  if (fallo.Posicion > 0 && !resto.empty()) m += Traduce("SPrefDesde", "Desde") + " \"" + resto + "\": ";
  m += fallo.Motivo + ".\n" + Traduce("SPrefSinCambios", "No se ha cambiado nada.");
  return m;
}

std::string NormalizarTextoPref(const std::string& texto) { return EscribirTexto(LeerCodigo(texto)); }

std::string AdaptarTextoPref(char tipo, std::string texto) {
  if (tipo == 's') return texto;
  const size_t limite = std::min(texto.size(), LARGO_TEXTO_PREF);
  for (size_t i = 0; i + 3 <= limite; ++i)
    if (Minuscula(texto[i]) == 'a' && Minuscula(texto[i + 1]) == 'l' && Minuscula(texto[i + 2]) == 't')
      texto.replace(i, 3, "---");
  if (tipo == 'a')
    for (size_t i = 1; i < limite; ++i)
      if (texto[i] == '(' && texto[i - 1] >= '1' && texto[i - 1] <= '9') {
        texto[i] = texto[i - 1] = ' ';
        if (i >= 2) texto[i - 2] = ' ';
      }
  return texto;
}

void EscribirPreferenciasFila(char tipo, int32_t id) {
  if (!DataMod) return;
  TDataMod& dm = *DataMod;
  const bool linea = tipo == 's';
  const char* codigo = nullptr;
  const char* cuadro = nullptr;
  if (linea) {
    const TLineaAsig* l = ObtenerLinea(id);
    if (!l || id < 0) return;
    codigo = l->CodigoPref;
  } else {
    TEntidad* arr = tipo == 'p' ? Profesores : tipo == 'g' ? Grupos : Aulas;
    if (id < 0 || id >= CapacidadEntidades(arr)) return;
    codigo = arr[id].CodigoPref;
    cuadro = arr[id].Cuadro;
  }
  std::string pref = TextoPreferencias(codigo), cuad1, cuad2;
  if (cuadro) PartirCuadro(cuadro, cuad1, cuad2);
  auto escribir = [&](Tabla& t) {
    t.Campo("PREF").PonerTexto(pref);
    if (cuadro) {
      t.Campo("CUAD1").PonerTexto(cuad1);
      t.Campo("CUAD2").PonerTexto(cuad2);
    }
  };
  // The row changes the window's handlers make are not the user's: they keep out of the way.
  MarcaCargandoTablas cargando;
  std::vector<Tabla*> cursores;
  if (linea) cursores = {&dm.TablaAsig, &dm.TablaAsigEstruct};
  else cursores = {tipo == 'p' ? &dm.TablaProf : tipo == 'g' ? &dm.TablaGrup : &dm.TablaAula};
  bool hecho = false;
  for (Tabla* c : cursores)
    if (!hecho && c->Activa() && c->EnEdicion() && c->Campo("ID").Entero() == id) {
      escribir(*c);
      hecho = true;
    }
  if (!hecho) {
    Tabla t;
    t.NombreBaseDatos = cursores.front()->NombreBaseDatos;
    t.NombreTabla = cursores.front()->NombreTabla;
    try {
      t.Abrir();
      for (t.Primero(); !t.Eof(); t.Siguiente())
        if (t.Campo("ID").Entero() == id) {
          t.Editar();
          escribir(t);
          t.Grabar();
          break;
        }
      t.Cerrar();
    } catch (const ErrorBaseDatos&) {
      // A working table that cannot be written was reported when it was made; the model holds the change.
    }
  }
}

// ------------------------------------------------------------------------------ totals

RecuentosPref CalcularRecuentosPref(const CargaPref& c) {
  RecuentosPref r;
  int totLinea = 0, totProf = 0, totGrup = 0, totAula = 0;
  for (int i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero == NO_USADO) continue;
    const int h = HorasAMedias(l.NHORAS);
    const bool prof = c.AbrevProf == l.PROF, grup = c.AbrevGrup == l.GRUP;
    if (prof) totProf += h;
    if (grup) totGrup += h;
    for (const char* aula : l.AULA)
      if (c.AbrevAula == aula) {
        totAula += h;
        break;
      }
    if (c.AbrevAsig == l.ASIG && prof && grup) totLinea += h;
  }
  if (!c.AbrevProf.empty()) {
    r.AnchoLeyenda = 82;
    const int p = Registro(Profesores, NumProfesores, c.AbrevProf);
    if (p >= 0) {
      const TEntidad& e = Profesores[p];
      r.Prof.Cabecera = Traduce("SProfe", "Profesor") + ":\n" + c.AbrevProf + " >> " + LeerCadena(e.NOMBRE);
      // The teacher's share of the shared subjects.
      for (int i = 0; i < NumLineasAsigProf; ++i) {
        const TLineaAsigProf& lp = LineasAsigProf[i];
        if (lp.Numero == NO_USADO) continue;
        for (int k = 0; k < MAX_PROF_LINEA; ++k)
          if (c.AbrevProf == LeerCadena(lp.PR[k]))
            totProf = static_cast<int>(totProf + static_cast<double>(HorasAsigNivelCurso(lp.ASIG, lp.NIVEL, lp.CURSO)) * lp.NGR[k]);
      }
      r.Prof.Totales = Totales(totProf, HorasClaseProfesor(p), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevGrup.empty()) {
    r.AnchoLeyenda = 82;
    const int g = Registro(Grupos, NumGrupos, c.AbrevGrup);
    if (g >= 0) {
      const TEntidad& e = Grupos[g];
      r.Grup.Cabecera = Traduce("SGrupo", "Grupo") + ":\n" + c.AbrevGrup + " >> " + LeerCadena(e.TURNO) + " " +
                        LeerCadena(e.NIVEL) + " " + LeerCadena(e.CURSO) + " " + LeerCadena(e.GRUPO);
      r.Grup.Totales = Totales(totGrup, HorasClaseGrupo(g), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevAula.empty()) {
    r.AnchoLeyenda = 186;
    const int a = Registro(Aulas, NumAulas, c.AbrevAula);
    if (a >= 0) {
      const TEntidad& e = Aulas[a];
      r.Aula.Cabecera = Traduce("SAula", "Aula") + ":\n" + c.AbrevAula + " >> " + LeerCadena(e.NOMBRE);
      r.Aula.Totales = Totales(totAula, HorasClaseAula(a), CuentaCeldasLibres(e.Cuadro, e.CodigoPref));
    }
  }
  if (!c.AbrevAsig.empty()) {
    r.AnchoLeyenda = 82;
    const int s = BuscaAsignatura(c.AbrevAsig.c_str(), -1);
    if (EsIndiceReal(s))
      r.Linea.Cabecera = Traduce("SAsignat", "Asignatura") + ":\n" + c.AbrevAsig + " >> " + LeerCadena(NomAsigs[s].NOMBRE);
    // What the line's text leaves usable of a free week; its real hours are what its sessions add up to.
    TCuadro libre;
    std::memset(libre, MARCA_LIBRE, sizeof libre);
    const std::string codigo = LeerCodigo(c.TextoLinea);
    const TLineaAsig* linea = c.Linea >= 0 ? ObtenerLinea(c.Linea) : nullptr;
    r.Linea.Totales = Totales(totLinea, linea ? SumaSesiones(linea->SESI) : 0, CuentaCeldasLibres(libre, codigo.c_str()));
  }
  return r;
}

// ------------------------------------------------------------------------------ wizard

std::string AnadirTerminosPref(const std::string& texto, const EleccionAsistentePref& e) {
  static const char kLetras[] = "zxpado";
  const std::string letra = e.Tipo >= 0 && e.Tipo < 6 ? std::string(1, kLetras[e.Tipo]) : "";
  const std::string ventana = letra + "(" + e.Desde + "," + e.Hasta + ")";
  std::string t = texto;
  auto anadir = [&t](const std::string& termino) {
    if (!t.empty() && t.back() == ')') t += ",";
    t += termino;
  };
  if (e.TodosLosDias) {
    anadir(ventana);
  } else if (e.NumeroDeDias) {
    anadir(e.Dias + ventana);
  } else {
    for (int d = 0; d < 7; ++d)
      if (e.Dia[d]) anadir(std::string(1, kLetrasDia[d]) + ventana);
  }
  return NormalizarTextoPref(t);
}

// ---------------------------------------------------------------------- summary page

ResumenPref CalcularResumenPref(int tipo, std::string asig, std::string grupo, std::string prof, std::string aula) {
  asig = Recortar(asig);
  grupo = Recortar(grupo);
  prof = Recortar(prof);
  aula = Recortar(aula);
  const int dias = DiasSemana(), horas = CasillasDiaSemana() / 2;
  std::vector<int32_t> contadores(static_cast<size_t>(CONTADORES_HORA * std::max(1, dias * horas)), 0);
  ContarDisponibilidad(asig.c_str(), grupo.c_str(), prof.c_str(), aula.c_str(), tipo, contadores.data());
  ResumenPref r;
  r.Columnas = 2 * dias + 1;
  r.Filas = horas + 3;
  r.Celdas.assign(static_cast<size_t>(r.Columnas * r.Filas), "");
  auto celda = [&r](int c, int f) -> std::string& { return r.Celdas[static_cast<size_t>(f * r.Columnas + c)]; };
  celda(0, 1) = Traduce("SHora", "Hora");
  for (int d = 0; d < dias; ++d) {
    celda(2 * d + 1, 0) = NombresDias[d];
    if (MediasHoras) {
      celda(2 * d + 1, 1) = "1\xAA/2";
      celda(2 * d + 2, 1) = "2\xAA/2";
    }
    celda(2 * d + 1, 2) = celda(2 * d + 2, 2) = ".p/xz";
  }
  char b[32];
  for (int h = 0; h < horas; ++h) {
    std::snprintf(b, sizeof b, "%2d", h + 1);
    celda(0, 3 + h) = b;
    for (int d = 0; d < dias; ++d) {
      const int32_t* c = &contadores[static_cast<size_t>(CONTADORES_HORA * (d * horas + h))];
      std::snprintf(b, sizeof b, "%d/%d", c[0], c[1]);
      celda(2 * d + 1, 3 + h) = b;
      std::snprintf(b, sizeof b, "%d/%d", c[2], c[3]);
      celda(2 * d + 2, 3 + h) = b;
    }
  }
  return r;
}
