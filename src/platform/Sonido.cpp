/*
 * Plays a sound file with aplay and waits for the player to exit, or passes the path to a function
 * installed for tests. The real player is skipped when /dev/snd is missing or empty, or when the
 * path is not a regular file.
 */
#include "platform/Sonido.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace {

std::function<void(const std::string&)> reproductor;

bool HayDispositivo() {
  std::error_code ec;
  return std::filesystem::exists("/dev/snd", ec) && !std::filesystem::is_empty("/dev/snd", ec);
}

}  // namespace

void InstalarReproductor(std::function<void(const std::string&)> r) { reproductor = std::move(r); }

void TocarSonido(const std::string& ruta) {
  if (reproductor) {
    reproductor(ruta);
    return;
  }
  std::error_code ec;
  if (!HayDispositivo() || !std::filesystem::is_regular_file(ruta, ec)) return;
  // The path goes to the player as one argument, never through a shell.
  const char* argumentos[] = {"aplay", "-q", ruta.c_str(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "aplay", nullptr, nullptr, const_cast<char* const*>(argumentos), environ) != 0) return;
  int estado;
  // Waiting is retried when a signal interrupts it, so the call blocks until the player ends.
  while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
  }
}
