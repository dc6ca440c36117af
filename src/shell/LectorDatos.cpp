// Parsing of a data set file into an ImagenDatos, and the checks that make whatever a file
// holds safe to put into the model.
#include <strings.h>

#include <cstring>
#include <limits>

#include "model/RegistrosES.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"
#include "shell/VersionesAntiguas.h"

namespace {

bool EsBlanco(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool EsDigito(uint8_t c) { return c >= '0' && c <= '9'; }

constexpr size_t LARGO_MAX_MARCA = 255;

}  // namespace

bool MarcaDeLaFamilia(const std::string& marca) {
  return marca.size() >= 9 && strncasecmp(marca.c_str(), "VANTOR-V", 8) == 0 &&
         static_cast<unsigned char>(marca[8]) >= '2';
}

ResultadoLectura ComprobarCabecera(ImagenDatos& img) {
  int32_t* c = img.cab;
  if (c[CAB_DIAS] < 1 || c[CAB_DIAS] > MAX_DIAS || c[CAB_HORAS] < 1 || c[CAB_HORAS] > MAX_HORAS_DIA)
    return ResultadoLectura::Incompatible;
  for (int k = CAB_CORTE1; k <= CAB_CORTE6; k++)
    if (c[k] < 0 || c[k] > MAX_HORAS_DIA) return ResultadoLectura::Incompatible;
  // A teacher's daily limits are hours of a day, as the general parameters enter them.
  for (int k : {CAB_MAX_HORAS, CAB_MIN_HORAS})
    if (c[k] < 0 || c[k] > MAX_HORAS_DIA) return ResultadoLectura::Incompatible;
  struct Cuenta {
    int indice;
    int32_t capacidad;
  };
  const Cuenta cuentas[] = {{CAB_NOM_ASIG, MaxNomAsig},       {CAB_GRUPOS, MaxGrupos},
                            {CAB_PROFESORES, MaxProfesores},  {CAB_AULAS, MaxAulas},
                            {CAB_LINEAS, MaxLineasAsig},      {CAB_LINEAS_PROF, MaxLineasAsigProf},
                            {CAB_LINEAS_DEPART, MaxLineasAsigDepart}, {CAB_TEXTOS, MaxTextos},
                            {CAB_ULTIMA_SESION, MaxSesiones - 1}};
  for (const Cuenta& k : cuentas) {
    if (c[k.indice] < 0) return ResultadoLectura::Incompatible;
    if (c[k.indice] > k.capacidad) return ResultadoLectura::NoCabe;
  }
  // Flags are 0 or 1 wherever they are used in arithmetic.
  for (int k : {CAB_MEDIAS, CAB_MITAD_HORA, CAB_VISTA_PRGRAS, CAB_PROF_INDET, CAB_AULA_INDET, CAB_CONEX_FLEX,
                CAB_MACROS, CAB_NO_NUEVOS, CAB_AULAS_ALTER})
    c[k] = c[k] != 0;
  return ResultadoLectura::Correcto;
}

namespace {

bool LeerBloqueEntidades(FuenteBytes& f, std::vector<TEntidad>& v, int n, char version) {
  if (version >= 'O') return LeerBloque(f, v, n, TAM_ENTIDAD, [](TEntidad& r, const uint8_t* p) { LeerEntidad(r, p); });
  return LeerBloque(f, v, n, TamEntidadAntigua(version),
                    [version](TEntidad& r, const uint8_t* p) { ConvertirEntidadAntigua(version, r, p); });
}

// Block 9: for every entry with rows and columns, its stored runs. A matrix the file does not
// hold whole is left out; its cells up to the end are kept to be judged.
ResultadoLectura LeerMatrices(FuenteBytes& f, ImagenDatos& img) {
  img.matrices.assign(MAX_CONEXIONES, {});
  const int32_t ancho = img.cab[CAB_DIAS] * img.cab[CAB_HORAS] * (1 + img.cab[CAB_MEDIAS]);
  int32_t conMatriz = 0, leidas = 0;
  for (const TConexion& c : img.conexiones) conMatriz += c.Filas > 0 && c.Columnas > 0;
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    TConexion& c = img.conexiones[static_cast<size_t>(n)];
    if (c.Filas <= 0 || c.Columnas <= 0) continue;
    // A run longer than a row of the matrix, or more rows than lines, is no file of ours.
    if (c.Columnas > ancho || c.Filas > MaxLineasAsig) return ResultadoLectura::Incompatible;
    size_t celdas = static_cast<size_t>(c.Filas + 1) * static_cast<size_t>(c.Columnas + 1);
    if (celdas * TAM_CELDA_DISTRIB > f.Quedan()) {
      LeerBloque(f, img.celdasCortadas, static_cast<int>(f.Quedan() / TAM_CELDA_DISTRIB), TAM_CELDA_DISTRIB,
                 [](TCeldaDistrib& x, const uint8_t* p) { LeerCeldaDistrib(x, p); });
      return Cortado(img, BLOQUE_MATRICES, leidas, conMatriz);
    }
    std::vector<TCeldaDistrib>& m = img.matrices[static_cast<size_t>(n)];
    m.resize(celdas);
    for (TCeldaDistrib& celda : m) LeerCeldaDistrib(celda, f.Tomar(TAM_CELDA_DISTRIB));
    leidas++;
  }
  return ResultadoLectura::Correcto;
}

bool LeerComentario(FuenteBytes& f, std::vector<char>& destino) {
  const uint8_t* p = f.Tomar(TAM_COMENTARIO_DATOS);
  if (p == nullptr) return false;
  destino.assign(p, p + TAM_COMENTARIO_DATOS);
  return true;
}

// The blocks of a file of letter 'H' or later, as far as the file goes.
ResultadoLectura LeerBloquesNuevos(FuenteBytes& f, ImagenDatos& img) {
  const char v = img.version;
  const int32_t* c = img.cab;
  if (!f.Saltar(1)) return Cortado(img, BLOQUE_NOM_ASIG, 0, c[CAB_NOM_ASIG]);  // the blank after the last value

  const bool nomAsig = v >= 'P' ? LeerBloque(f, img.nomAsigs, c[CAB_NOM_ASIG], TAM_NOM_ASIG,
                                             [](TNomAsig& x, const uint8_t* p) { LeerNomAsig(x, p); })
                                : LeerBloque(f, img.nomAsigs, c[CAB_NOM_ASIG], TamNomAsigAntigua(v),
                                             [v](TNomAsig& x, const uint8_t* p) { ConvertirNomAsigAntigua(v, x, p); });
  if (!nomAsig) return Cortado(img, BLOQUE_NOM_ASIG, img.nomAsigs.size(), c[CAB_NOM_ASIG]);
  if (!LeerBloqueEntidades(f, img.grupos, c[CAB_GRUPOS], v))
    return Cortado(img, BLOQUE_GRUPOS, img.grupos.size(), c[CAB_GRUPOS]);
  if (!LeerBloqueEntidades(f, img.profesores, c[CAB_PROFESORES], v))
    return Cortado(img, BLOQUE_PROFESORES, img.profesores.size(), c[CAB_PROFESORES]);
  if (!LeerBloqueEntidades(f, img.aulas, c[CAB_AULAS], v))
    return Cortado(img, BLOQUE_AULAS, img.aulas.size(), c[CAB_AULAS]);

  const bool lineas = v >= 'O' ? LeerBloque(f, img.lineas, c[CAB_LINEAS], TAM_LINEA_ASIG,
                                            [](TLineaAsig& x, const uint8_t* p) { LeerLineaAsig(x, p); })
                               : LeerBloque(f, img.lineas, c[CAB_LINEAS], TamLineaAntigua(v),
                                            [v](TLineaAsig& x, const uint8_t* p) { ConvertirLineaAntigua(v, x, p); });
  if (!lineas) return Cortado(img, BLOQUE_LINEAS, img.lineas.size(), c[CAB_LINEAS]);

  const bool lineasProf = v >= 'O' ? LeerBloque(f, img.lineasProf, c[CAB_LINEAS_PROF], TAM_LINEA_ASIG_PROF,
                                                [](TLineaAsigProf& x, const uint8_t* p) { LeerLineaAsigProf(x, p); })
                                   : LeerBloque(f, img.lineasProf, c[CAB_LINEAS_PROF], 136,
                                                [](TLineaAsigProf& x, const uint8_t* p) { ConvertirLineaProfAntigua(x, p); });
  if (!lineasProf) return Cortado(img, BLOQUE_LINEAS_PROF, img.lineasProf.size(), c[CAB_LINEAS_PROF]);

  img.hayDepart = v >= 'L';
  bool depart = true;
  if (v >= 'O') {
    depart = LeerBloque(f, img.lineasDepart, c[CAB_LINEAS_DEPART], TAM_LINEA_ASIG_DEPART,
                        [](TLineaAsigDepart& x, const uint8_t* p) { LeerLineaAsigDepart(x, p); });
  } else if (v >= 'L') {
    depart = LeerBloque(f, img.lineasDepart, c[CAB_LINEAS_DEPART], 500,
                        [](TLineaAsigDepart& x, const uint8_t* p) { ConvertirLineaDepartAntigua(x, p); });
  }
  if (!depart) return Cortado(img, BLOQUE_LINEAS_DEPART, img.lineasDepart.size(), c[CAB_LINEAS_DEPART]);

  if (!LeerBloque(f, img.conexiones, MAX_CONEXIONES, TAM_CONEXION,
                  [](TConexion& x, const uint8_t* p) { LeerConexion(x, p); }))
    return Cortado(img, BLOQUE_CONEXIONES, img.conexiones.size(), MAX_CONEXIONES);
  if (v >= 'K') {
    ResultadoLectura r = LeerMatrices(f, img);
    if (r != ResultadoLectura::Correcto) return r;
  } else {
    img.matrices.assign(MAX_CONEXIONES, {});
  }

  if (!LeerComentario(f, img.comentarioDatos)) return Cortado(img, BLOQUE_COMENTARIO_DATOS, 0, 1);
  if (!LeerBloque(f, img.sesiones, c[CAB_ULTIMA_SESION] + 1, TAM_SESION,
                  [](TSesion& x, const uint8_t* p) { LeerSesion(x, p); }))
    return Cortado(img, BLOQUE_SESIONES, img.sesiones.size(), c[CAB_ULTIMA_SESION] + 1);
  if (!LeerComentario(f, img.comentarioSolucion)) return Cortado(img, BLOQUE_COMENTARIO_SOLUCION, 0, 1);

  if (c[CAB_TEXTOS] > 0) {
    bool textos;
    if (v >= 'I') {
      textos = LeerBloque(f, img.textos, c[CAB_TEXTOS], TAM_TEXTO_LIBRE,
                          [](TTextoLibre& x, const uint8_t* p) { LeerTextoLibre(x, p); });
    } else {
      img.abrevTextos.assign(static_cast<size_t>(c[CAB_TEXTOS]), {});
      size_t i = 0;
      textos = LeerBloque(f, img.textos, c[CAB_TEXTOS], TAM_TEXTO_LIBRE, [&](TTextoLibre& x, const uint8_t* p) {
        ConvertirTextoLibreAntiguo(x, img.abrevTextos[i++], p);
      });
      img.abrevTextos.resize(img.textos.size());
    }
    if (!textos) return Cortado(img, BLOQUE_TEXTOS, img.textos.size(), c[CAB_TEXTOS]);
  }

  // Block 14 is absent from files written before it existed; when present the file ends
  // with it. Bytes left over mean the blocks did not line up (a count or a matrix's size that
  // is not the one written): every record read would be another's.
  if (f.Quedan() > 0) {
    int n = c[CAB_PROFESORES] + c[CAB_GRUPOS] + c[CAB_AULAS];
    img.hayComentarios = true;
    if (!LeerBloque(f, img.comentarios, n, TAM_COMENTARIO_INDIVIDUAL,
                    [](TComentarioIndividual& x, const uint8_t* p) { LeerComentarioIndividual(x, p); }))
      return Cortado(img, BLOQUE_COMENTARIOS, img.comentarios.size(), n);
  }
  return f.Quedan() == 0 ? ResultadoLectura::Correcto : ResultadoLectura::Incompatible;
}

ResultadoLectura AnalizarNuevo(FuenteBytes& f, ImagenDatos& img) {
  if (!LeerCabeceraTexto(f, img.marca, img.cab, NUM_VALORES_CABECERA)) return ResultadoLectura::Incompatible;
  ResultadoLectura r = ComprobarCabecera(img);
  if (r != ResultadoLectura::Correcto) return r;
  r = LeerBloquesNuevos(f, img);
  img.matrices.resize(MAX_CONEXIONES);  // none for the entries a file cut short did not reach
  return r;
}

// ---- Making the parsed records safe ----

template <size_t N>
void Terminar(char (&t)[N]) {
  t[N - 1] = '\0';
}

// An index field keeps a real index below its capacity, or one of the two markers.
void Referencia(int32_t& idx, int32_t capacidad) {
  if (idx == NO_USADO || idx == INDETERMINADO) return;
  if (idx < 0 || idx >= capacidad) idx = NO_USADO;
}

void NumeroConexion(int16_t& n) {
  if (n < 0 || (n >= MAX_CONEXIONES && n != NO_USADO)) n = static_cast<int16_t>(NO_USADO);
}

void LimpiarCuadro(TEntidad& e, int casillas, bool esAula) {
  for (int k = 0; k < casillas; k++) {
    char& m = e.Cuadro[k];
    bool valida = m == '.' || m == 'p' || m == 'x' || m == 'z' || m == 'o' || m == 'a' || m == 'd' ||
                  (esAula && m >= '0' && m <= '9');
    if (!valida) m = '.';
  }
}

void SanearEntidades(std::vector<TEntidad>& v, bool esGrupo, bool esAula, int casillas) {
  for (size_t i = 0; i < v.size(); i++) {
    TEntidad& e = v[i];
    if (e.Numero != static_cast<int32_t>(i) && e.Numero != NO_USADO) {
      VaciarEntidad(e);
      continue;
    }
    if (esGrupo) {
      Terminar(e.TURNO);
      Terminar(e.NIVEL);
      Terminar(e.CURSO);
      Terminar(e.GRUPO);
      Terminar(e.TUTOR);
    }
    Terminar(e.NOMBRE);
    Terminar(e.ABREV);
    Terminar(e.DEPART);
    Terminar(e.CodigoPref);
    LimpiarCuadro(e, casillas, esAula);
  }
}

}  // namespace

bool LeerCabeceraTexto(FuenteBytes& f, std::string& marca, int32_t* valores, int cuantos) {
  const uint8_t* p = f.Datos();
  const size_t n = f.Largo();
  size_t i = f.Posicion();
  while (i < n && EsBlanco(p[i])) i++;
  size_t inicio = i;
  while (i < n && !EsBlanco(p[i])) {
    if (++i - inicio > LARGO_MAX_MARCA) return false;
  }
  if (i == inicio) return false;
  marca.assign(reinterpret_cast<const char*>(p) + inicio, i - inicio);
  for (int k = 0; k < cuantos; k++) {
    while (i < n && EsBlanco(p[i])) i++;
    bool negativo = false;
    if (i < n && (p[i] == '-' || p[i] == '+')) negativo = p[i++] == '-';
    if (i >= n || !EsDigito(p[i])) return false;
    int64_t v = 0;
    while (i < n && EsDigito(p[i])) {
      v = v * 10 + (p[i++] - '0');
      if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negativo) v = -v;
    if (v > std::numeric_limits<int32_t>::max()) return false;
    valores[k] = static_cast<int32_t>(v);
  }
  f.Situar(i);
  return true;
}

void CopiarTexto(char* campo, size_t tam, const uint8_t* origen, size_t n) {
  if (tam == 0) return;
  size_t k = 0;
  while (k < n && k < tam - 1 && origen[k] != 0) k++;
  std::memcpy(campo, origen, k);
  std::memset(campo + k, 0, tam - k);
}

ResultadoLectura AnalizarArchivoDatos(const uint8_t* datos, size_t largo, ImagenDatos& img) {
  img = ImagenDatos{};
  FuenteBytes f(datos, largo);
  FuenteBytes soloMarca(datos, largo);
  if (!LeerCabeceraTexto(soloMarca, img.marca, nullptr, 0) || !MarcaDeLaFamilia(img.marca))
    return ResultadoLectura::Incompatible;
  img.version = img.marca[8];
  ResultadoLectura r = static_cast<unsigned char>(img.version) > 'G' ? AnalizarNuevo(f, img)
                                                                      : AnalizarArchivoAntiguo(f, img);
  // A file that ends early is one cut short only when what it holds reads as records of ours;
  // otherwise a count or a matrix's size larger than the one written made later blocks (or
  // their text) be read as records, and what follows them was lost: the file is damaged.
  if (r == ResultadoLectura::Truncado && !RegistrosBienFormados(img)) return ResultadoLectura::Incompatible;
  if (r != ResultadoLectura::Correcto && r != ResultadoLectura::Truncado) return r;
  // Files of the current letter end with the comments of block 14. One that ends before them
  // may be one cut there, or one whose count took just their bytes (a session count larger than
  // the one written, its sessions read from the comments): it is whole only if its records are.
  // The counts are added only here, after the header held each within its capacity.
  const int64_t entidades = int64_t{img.cab[CAB_PROFESORES]} + img.cab[CAB_GRUPOS] + img.cab[CAB_AULAS];
  const bool sinComentarios = !img.hayComentarios && entidades > 0;
  if (r == ResultadoLectura::Correcto && img.version == CabeceraVersion[8] && sinComentarios &&
      !RegistrosBienFormados(img))
    return ResultadoLectura::Incompatible;
  SanearImagen(img);
  return r;
}

namespace {

// A record of ours stored at index i is numbered i, or free.
template <typename R>
bool Numerados(const std::vector<R>& v) {
  for (size_t i = 0; i < v.size(); i++)
    if (v[i].Numero != static_cast<int32_t>(i) && v[i].Numero != NO_USADO) return false;
  return true;
}

bool LineaOLibre(int32_t linea) { return linea == NO_USADO || (linea >= 0 && linea < MaxLineasAsig); }

bool IndiceOMarca(int32_t i, int32_t capacidad) {
  return i == NO_USADO || i == INDETERMINADO || (i >= 0 && i < capacidad);
}

// A cell names a line or none, and the unit standing in it, with its slot, or none.
bool CeldaBienFormada(const TCeldaDistrib& c) {
  return LineaOLibre(c.Linea) && c.Posicion >= -1 && c.Posicion < CASILLAS_SEMANA && c.Sesion >= -1 &&
         c.Sesion < MaxSesiones;
}

// Every unit's ring, followed through the units read, comes back to it or goes on past them
// (to members after the cut); none runs into a ring that does not hold it, as every unit of a
// zeroed record would. The links are not negative.
bool AnillosBienFormados(const std::vector<TSesion>& v) {
  enum : uint8_t { SinVer, EnCamino, SaleFuera, EnAnillo };
  const size_t n = v.size();
  std::vector<uint8_t> estado(n, SinVer);
  std::vector<size_t> camino;
  for (size_t i = 0; i < n; i++) {
    if (estado[i] != SinVer) continue;
    camino.clear();
    size_t k = i;
    while (k < n && estado[k] == SinVer) {
      estado[k] = EnCamino;
      camino.push_back(k);
      k = static_cast<size_t>(v[k].Siguiente);
    }
    uint8_t fin;
    if (k >= n || estado[k] == SaleFuera) fin = SaleFuera;
    else if (k == i) fin = EnAnillo;  // the walk came back to where it began
    else return false;
    for (size_t c : camino) estado[c] = fin;
  }
  return true;
}

}  // namespace

bool RegistrosBienFormados(const ImagenDatos& img) {
  if (!Numerados(img.nomAsigs) || !Numerados(img.grupos) || !Numerados(img.profesores) || !Numerados(img.aulas))
    return false;
  // A line without a subject is one the reader empties, whatever else it holds.
  for (size_t i = 0; i < img.lineas.size(); i++) {
    const TLineaAsig& l = img.lineas[i];
    if (l.Numero != static_cast<int32_t>(i) && l.Numero != NO_USADO && l.ASIG[0] != '\0') return false;
  }
  if (!Numerados(img.lineasProf)) return false;
  // Likewise a department line without a department.
  for (size_t i = 0; i < img.lineasDepart.size(); i++) {
    const TLineaAsigDepart& l = img.lineasDepart[i];
    if (l.Numero != static_cast<int32_t>(i) && l.Numero != NO_USADO && l.DEPART[0] != '\0') return false;
  }
  // The letters that store matrices store none larger than the reader takes.
  const int32_t ancho = img.cab[CAB_DIAS] * img.cab[CAB_HORAS] * (1 + img.cab[CAB_MEDIAS]);
  const bool conMatrices = static_cast<unsigned char>(img.version) >= 'K';
  for (const TConexion& c : img.conexiones) {
    if (c.Tipo < CONEX_NORMAL || c.Tipo > CONEX_FLEXIBLE_FIJA || c.Filas < 0 || c.Columnas < 0) return false;
    if (conMatrices && c.Filas > 0 && c.Columnas > 0 && (c.Columnas > ancho || c.Filas > MaxLineasAsig)) return false;
  }
  for (const std::vector<TCeldaDistrib>& m : img.matrices)
    for (const TCeldaDistrib& celda : m)
      if (!CeldaBienFormada(celda)) return false;
  for (const TCeldaDistrib& celda : img.celdasCortadas)
    if (!CeldaBienFormada(celda)) return false;
  // Every unit of a session, and every free one, links to a session of the file and keeps only
  // the two marks that are stored.
  const int32_t sesiones = img.cab[CAB_ULTIMA_SESION] + 1;
  for (const TSesion& s : img.sesiones)
    if (!LineaOLibre(s.Linea) || s.Siguiente < 0 || s.Siguiente >= sesiones ||
        (s.Marcas & ~(SES_FIJA | SES_MARCADA)) != 0)
      return false;
  if (!AnillosBienFormados(img.sesiones)) return false;
  for (const TTextoLibre& t : img.textos)
    if (t.Casilla < -1 || t.Casilla >= CASILLAS_SEMANA || !IndiceOMarca(t.Prof, MaxProfesores) ||
        !IndiceOMarca(t.Grupo, MaxGrupos) || !IndiceOMarca(t.Aula, MaxAulas))
      return false;
  // A comment is free (entity 29999) or a teacher's, group's or room's.
  for (const TComentarioIndividual& c : img.comentarios) {
    const int32_t capacidad = c.Tipo == 'P' ? MaxProfesores : c.Tipo == 'G' ? MaxGrupos : c.Tipo == 'A' ? MaxAulas : 0;
    if (c.Entidad != NO_USADO && (c.Entidad < 0 || c.Entidad >= capacidad)) return false;
  }
  return true;
}

ResultadoLectura Cortado(ImagenDatos& img, BloqueArchivo bloque, size_t leidos, int32_t anunciados) {
  img.corte = {bloque, static_cast<int32_t>(leidos), anunciados};
  return ResultadoLectura::Truncado;
}

void SanearImagen(ImagenDatos& img) {
  const int casillas = img.cab[CAB_DIAS] * img.cab[CAB_HORAS] * 2;

  for (size_t i = 0; i < img.nomAsigs.size(); i++) {
    TNomAsig& a = img.nomAsigs[i];
    if (a.Numero != static_cast<int32_t>(i) && a.Numero != NO_USADO) {
      a = TNomAsig{};
      a.Numero = NO_USADO;
      continue;
    }
    Terminar(a.NOMBRE);
    Terminar(a.ABREV);
    Terminar(a.ABREV8);
    Terminar(a.DENIVEL);
    Terminar(a.DECURSO);
  }
  SanearEntidades(img.grupos, true, false, casillas);
  SanearEntidades(img.profesores, false, false, casillas);
  SanearEntidades(img.aulas, false, true, casillas);

  for (size_t i = 0; i < img.lineas.size(); i++) {
    TLineaAsig& l = img.lineas[i];
    if (l.Numero != static_cast<int32_t>(i) && l.Numero != NO_USADO) {
      VaciarLineaAsig(l);
      std::memset(l.Cuadro, MARCA_LIBRE, sizeof l.Cuadro);
      continue;
    }
    Terminar(l.ASIG);
    Terminar(l.GRUP);
    Terminar(l.PROF);
    for (auto& aula : l.AULA) Terminar(aula);
    Terminar(l.ACTIV);
    Terminar(l.NHORAS);
    Terminar(l.SESI);
    Terminar(l.SESICON);
    Terminar(l.CodigoPref);
    Referencia(l.IdxAsig, MaxNomAsig);
    Referencia(l.IdxGrupo, MaxGrupos);
    Referencia(l.IdxProf, MaxProfesores);
    Referencia(l.IdxAula, MaxAulas);
    Referencia(l.IdxActiv, MaxNomAsig);
    NumeroConexion(l.NCON);
    NumeroConexion(l.NCONFLEX);
  }

  for (TLineaAsigProf& l : img.lineasProf) {
    Terminar(l.ASIG);
    Terminar(l.NIVEL);
    Terminar(l.CURSO);
    for (auto& pr : l.PR) Terminar(pr);
    Referencia(l.IdxAsig, MaxNomAsig);
    for (int32_t& p : l.IdxProf) Referencia(p, MaxProfesores);
  }
  for (TLineaAsigDepart& l : img.lineasDepart) {
    Terminar(l.DEPART);
    Terminar(l.ASIG);
    Terminar(l.NIVEL);
    Terminar(l.CURSO);
    Terminar(l.NHORAS);
    Terminar(l.SESI);
    Terminar(l.GRUPOS);
    for (auto& pr : l.PR) Terminar(pr);
    for (auto& gr : l.GR) Terminar(gr);
    Referencia(l.IdxAsig, MaxNomAsig);
    for (int32_t& p : l.IdxProf) Referencia(p, MaxProfesores);
  }

  // A matrix cell names a line or none.
  for (std::vector<TCeldaDistrib>& m : img.matrices)
    for (TCeldaDistrib& celda : m)
      if (celda.Linea < 0 || celda.Linea >= MaxLineasAsig) celda.Linea = NO_USADO;

  if (!img.comentarioDatos.empty()) img.comentarioDatos.back() = '\0';
  if (!img.comentarioSolucion.empty()) img.comentarioSolucion.back() = '\0';

  const int32_t ultima = static_cast<int32_t>(img.sesiones.size()) - 1;
  for (TSesion& s : img.sesiones) {
    Referencia(s.Linea, MaxLineasAsig);
    Referencia(s.Asig, MaxNomAsig);
    Referencia(s.Grupo, MaxGrupos);
    Referencia(s.GrupoReal, MaxGrupos);
    for (int32_t* p : {&s.Prof, &s.ProfElegido, &s.ProfGuardado, &s.ProfReal}) Referencia(*p, MaxProfesores);
    for (int32_t* a : {&s.Aula, &s.AulaElegida, &s.AulaGuardada, &s.AulaReal}) Referencia(*a, MaxAulas);
    if (s.LineaProfAsig < 0 || s.LineaProfAsig >= MaxLineasAsigProf) s.LineaProfAsig = NO_USADO;
    NumeroConexion(s.Conexion);
    NumeroConexion(s.ConexionFlex);
    if (s.Desfase < 0) s.Desfase = 0;
    if (s.OrdenUnidad < 0) s.OrdenUnidad = 0;
  }
  // Every ring must close on itself: a link outside the sessions, or a unit whose walk never
  // comes back to it, becomes a ring of one, so no walk of a ring can run away.
  std::vector<int8_t> estado(img.sesiones.size(), 0);  // 0 unseen, 1 on the current walk, 2 done
  std::vector<uint8_t> enCiclo(img.sesiones.size(), 0);
  for (int32_t i = 0; i <= ultima; i++) {
    int32_t& sig = img.sesiones[static_cast<size_t>(i)].Siguiente;
    if (sig < 0 || sig > ultima) sig = i;
  }
  for (int32_t i = 0; i <= ultima; i++) {
    if (estado[static_cast<size_t>(i)] != 0) continue;
    std::vector<int32_t> camino;
    int32_t k = i;
    while (estado[static_cast<size_t>(k)] == 0) {
      estado[static_cast<size_t>(k)] = 1;
      camino.push_back(k);
      k = img.sesiones[static_cast<size_t>(k)].Siguiente;
    }
    if (estado[static_cast<size_t>(k)] == 1) {  // a new cycle, from k round to k
      int32_t j = k;
      do {
        enCiclo[static_cast<size_t>(j)] = 1;
        j = img.sesiones[static_cast<size_t>(j)].Siguiente;
      } while (j != k);
    }
    for (int32_t c : camino) estado[static_cast<size_t>(c)] = 2;
  }
  for (int32_t i = 0; i <= ultima; i++)
    if (!enCiclo[static_cast<size_t>(i)]) img.sesiones[static_cast<size_t>(i)].Siguiente = i;

  for (TTextoLibre& t : img.textos) {
    for (auto& linea : t.Textos) Terminar(linea);
    if (t.Casilla < -1 || t.Casilla >= CASILLAS_SEMANA) t.Casilla = -1;
    Referencia(t.Prof, MaxProfesores);
    Referencia(t.Grupo, MaxGrupos);
    Referencia(t.Aula, MaxAulas);
  }
  for (TComentarioIndividual& c : img.comentarios) {
    Terminar(c.Texto);
    int32_t capacidad = c.Tipo == 'P' ? MaxProfesores : c.Tipo == 'G' ? MaxGrupos : c.Tipo == 'A' ? MaxAulas : 0;
    if (c.Entidad != NO_USADO && (c.Entidad < 0 || c.Entidad >= capacidad)) c.Entidad = NO_USADO;
  }
}
