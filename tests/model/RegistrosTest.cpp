// Stored images of the records: the explicit writer must give the documented layout and the
// reader must give the record back, without ever taking a pointer slot from the bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/Modelo.h"
#include "model/RegistrosES.h"
#include "model/ModeloPrueba.h"

namespace {

// A record whose every byte is different from its neighbours, padding and slots zero.
template <typename T>
T Patron(std::initializer_list<std::pair<size_t, size_t>> ceros) {
  // Byte i gets i*7+3 truncated to a byte, for example 3, 10, 17. Neighbours always differ by 7
  // modulo 256, so a shifted or swapped field shows up. The listed ranges are zeroed so padding
  // and pointer slots compare equal.
  T r;
  auto* b = reinterpret_cast<uint8_t*>(&r);
  for (size_t i = 0; i < sizeof(T); i++) b[i] = static_cast<uint8_t>(i * 7 + 3);
  for (auto [desde, n] : ceros) std::memset(b + desde, 0, n);
  return r;
}

// The buffer holds one guard byte filled with 0xAB past tam. The read-back target starts filled
// with 0x5A, so a field the reader skips, or a slot it copies, is visible.
template <typename T, typename W, typename L>
void ComprobarImagen(const T& r, W escribir, L leer, int tam,
                     std::initializer_list<size_t> ranuras = {}) {
  std::vector<uint8_t> bytes(tam + 1, 0xAB);
  escribir(r, bytes.data());
  EXPECT_EQ(bytes[tam], 0xAB) << "writer passed the record's size";
  // On a little-endian host the image is the record's own bytes.
  EXPECT_EQ(std::memcmp(bytes.data(), &r, tam), 0);
  T leido;
  std::memset(&leido, 0x5A, sizeof leido);
  leer(leido, bytes.data());
  // Each listed slot must still hold 0x5A, which proves the reader did not copy it. It is then
  // zeroed to match the pattern's zeros before the whole record is compared.
  for (size_t r4 : ranuras) {  // pointer slots are the record's own, never the file's
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&leido)[r4], 0x5A);
    std::memset(reinterpret_cast<uint8_t*>(&leido) + r4, 0, 4);
  }
  EXPECT_EQ(std::memcmp(&leido, &r, tam), 0);
}

}  // namespace

TEST(Registros, ImagenesAlmacenadasSiguenLaDisposicion) {
  ComprobarImagen(Patron<TNomAsig>({}), EscribirNomAsig, LeerNomAsig, TAM_NOM_ASIG);
  // The zero ranges are each record's padding offsets. Only TConexion also names pointer slots, at
  // offsets 0 and 20.
  ComprobarImagen(Patron<TLineaAsig>({{103, 1}, {161, 1}, {166, 2}}), EscribirLineaAsig, LeerLineaAsig,
                  TAM_LINEA_ASIG);
  ComprobarImagen(Patron<TTextoLibre>({{2, 2}, {146, 2}}), EscribirTextoLibre, LeerTextoLibre, TAM_TEXTO_LIBRE);
  ComprobarImagen(Patron<TLineaAsigProf>({{29, 3}, {202, 2}}), EscribirLineaAsigProf, LeerLineaAsigProf,
                  TAM_LINEA_ASIG_PROF);
  ComprobarImagen(Patron<TLineaAsigDepart>({{46, 2}, {107, 1}, {158, 2}, {310, 2}, {562, 2}}),
                  EscribirLineaAsigDepart, LeerLineaAsigDepart, TAM_LINEA_ASIG_DEPART);
  ComprobarImagen(Patron<TCeldaDistrib>({{5, 1}}), EscribirCeldaDistrib, LeerCeldaDistrib, TAM_CELDA_DISTRIB);
  ComprobarImagen(Patron<TComentarioIndividual>({{1, 3}}), EscribirComentarioIndividual,
                  LeerComentarioIndividual, TAM_COMENTARIO_INDIVIDUAL);
  ComprobarImagen(Patron<TConexion>({{0, 4}, {20, 4}}), EscribirConexion, LeerConexion, TAM_CONEXION,
                  {0, 20});
}

TEST(Registros, SesionGuardaSoloLasDosMarcasBajas) {
  // The flags byte sits at offset 56. Of SES_FIJA | SES_EN_BUSQUEDA only SES_FIJA reaches the
  // image. Marcas is then set to SES_FIJA so the rest of the image compares byte for byte.
  TSesion s = Patron<TSesion>({{57, 3}, {65, 3}, {73, 1}, {83, 1}, {93, 3}});
  s.Marcas = SES_FIJA | SES_EN_BUSQUEDA;
  uint8_t bytes[TAM_SESION];
  EscribirSesion(s, bytes);
  EXPECT_EQ(bytes[56], SES_FIJA);
  s.Marcas = SES_FIJA;
  EXPECT_EQ(std::memcmp(bytes, &s, TAM_SESION), 0);
  TSesion leida{};
  LeerSesion(leida, bytes);
  EXPECT_EQ(std::memcmp(&leida, &s, TAM_SESION), 0);
}

TEST(Registros, NumerosEnOrdenLittleEndian) {
  TSesion s{};
  // 0x01020304 is stored low byte first, so byte 0 is 0x04 and byte 3 is 0x01. Desfase −2 becomes
  // FE FF at offsets 74–75, as a two's-complement 16-bit value.
  s.Linea = 0x01020304;
  s.Desfase = -2;
  uint8_t bytes[TAM_SESION];
  EscribirSesion(s, bytes);
  EXPECT_EQ(bytes[0], 0x04);
  EXPECT_EQ(bytes[3], 0x01);
  EXPECT_EQ(bytes[74], 0xFE);
  EXPECT_EQ(bytes[75], 0xFF);
}

TEST(Registros, GrupoUsaSusPropiosCamposEnElPrimerTexto) {
  // Group fields go to offsets 8, 10, 16, 20 and 22. NOMBRE shares storage with TURNO, so it reads
  // "M". A room's EDIFICIO goes to byte 108.
  TEntidad g{};
  std::strcpy(g.TURNO, "M");
  std::strcpy(g.NIVEL, "ESO");
  std::strcpy(g.CURSO, "1");
  std::strcpy(g.GRUPO, "A");
  std::strcpy(g.TUTOR, "PEREZ");
  uint8_t bytes[TAM_ENTIDAD];
  EscribirEntidad(g, bytes);
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 8), "M");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 10), "ESO");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 16), "1");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 20), "A");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 22), "PEREZ");
  EXPECT_STREQ(g.NOMBRE, "M");  // a group read as a teacher shows only its TURNO
  TEntidad aula{};
  aula.EDIFICIO = 'B';
  EscribirEntidad(aula, bytes);
  EXPECT_EQ(bytes[108], 'B');
}

TEST_F(ModeloPrueba, LeerEntidadConservaSuOcupacionYLaConexionSusPunteros) {
  // Profesores[3] already owns an occupancy array. The reader must keep that pointer and ignore
  // whatever value the bytes carry at slot 512.
  TEntidad& p = Profesores[3];
  int32_t* ocupacion = p.Ocupacion();
  ASSERT_NE(ocupacion, nullptr);
  TEntidad otra = Patron<TEntidad>({{510, 2}});
  uint8_t bytes[TAM_ENTIDAD];
  EscribirEntidad(otra, bytes);
  EXPECT_EQ(TomarLE32(bytes + 512), 0u);  // pointer slot written as zero
  PonerLE32(bytes + 512, 0xDEADBEEF);     // whatever a file carries there
  LeerEntidad(p, bytes);
  EXPECT_EQ(p.Ocupacion(), ocupacion);
  EXPECT_EQ(p.Reservado2, otra.Reservado2);

  // The 0x77 bytes overwrite the connection's pointer slot at offset 0. The reader keeps the
  // existing line array, so its first entry is still 4.
  Conexiones[7].Lineas() = new int32_t[2]{4, -1};
  uint8_t cb[TAM_CONEXION];
  EscribirConexion(Conexiones[7], cb);
  std::memset(cb, 0x77, 4);
  LeerConexion(Conexiones[7], cb);
  ASSERT_NE(Conexiones[7].Lineas(), nullptr);
  EXPECT_EQ(Conexiones[7].Lineas()[0], 4);
}
