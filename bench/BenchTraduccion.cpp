// Message look-ups against a language file of realistic size, and a settings round trip.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"

int main() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "vantorel-bench-traduccion";
  fs::create_directories(dir);
  {
    // 60 sections of 60 keys plus 1500 messages make the 5100 keys printed below; the lines end in
    // CRLF, the text uses single-byte accented letters, and each message holds a literal
    // backslash-n.
    std::ofstream f(dir / "Castellano.IDI", std::ios::binary);
    for (int s = 0; s < 60; ++s) {
      f << "[Seccion" << s << "]\r\n";
      for (int k = 0; k < 60; ++k) f << "Control" << k << "=Texto del control " << k << "\r\n";
    }
    f << "[Otros]\r\n";
    for (int k = 0; k < 1500; ++k) f << "SMensaje" << k << "=Mensaje n\xFAmero " << k << "\\nsegunda l\xEDnea\r\n";
  }
  DirPrograma = dir.string();
  Idioma = "Castellano";
  using Reloj = std::chrono::steady_clock;

  auto t0 = Reloj::now();
  AbrirArchivoIdioma();
  auto t1 = Reloj::now();
  const int n = 200000;
  size_t total = 0;
  // i % 1500 cycles through every message key, so i = 1501 asks for "SMensaje1"; building the key
  // is timed too, and summing the sizes keeps each result in use.
  for (int i = 0; i < n; ++i) total += Traduce("SMensaje" + std::to_string(i % 1500), "defecto").size();
  auto t2 = Reloj::now();

  CeldasPorDefecto();
  ConfiguracionPorDefecto();
  // DirPrograma is assigned again after the defaults are applied, before any settings file is
  // written.
  DirPrograma = dir.string();
  auto t3 = Reloj::now();
  const int m = 2000;
  // Builds the program settings image and reads it back 2000 times in memory, with no file
  // involved.
  for (int i = 0; i < m; ++i) LeerImagenConfiguracion(ImagenConfiguracion(CONFIG_PROGRAMA), CONFIG_PROGRAMA);
  auto t4 = Reloj::now();
  const int k = 200;
  for (int i = 0; i < k; ++i) {
    // Each of the 200 rounds writes the settings file and then reads it, so the time per round
    // covers both.
    SalvarConfiguracion(CONFIG_PROGRAMA);
    LeerConfiguracion(CONFIG_PROGRAMA);
  }
  auto t5 = Reloj::now();

  // Takes two time points and gives the microseconds between them as a double.
  auto us = [](auto a, auto b) { return std::chrono::duration<double, std::micro>(b - a).count(); };
  std::printf("open language file (5100 keys): %.0f us\n", us(t0, t1));
  std::printf("Traduce: %.2f us per look-up (%zu bytes)\n", us(t1, t2) / n, total);
  std::printf("program settings image built and read back: %.1f us\n", us(t3, t4) / m);
  std::printf("program settings file written and read: %.1f us (mostly the file system)\n", us(t4, t5) / k);
  CerrarArchivoIdioma();
  fs::remove_all(dir);
}
