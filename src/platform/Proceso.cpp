/*
 * Starts a child with posix_spawn and tracks it by pid. Lanzar sets pid_; EnMarcha polls with a
 * non-blocking waitpid and records the exit code once; Terminar kills the group, reaps the child
 * if still needed, and forgets it. terminado_ marks a child already reaped by EnMarcha, so
 * Terminar neither signals nor waits for it again.
 */
#include "platform/Proceso.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// The exit status as one number: the exit code, or 128 + the ending signal.
int Codigo(int estado) {
  // A child killed by SIGKILL (9) gives 137; a status that is neither an exit nor a signal gives
  // 0.
  if (WIFEXITED(estado)) return WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
  return 0;
}

}  // namespace

bool EsEjecutable(const std::string& ruta) {
  struct stat datos {};
  // stat follows symbolic links; access checks execute permission for the real user and group ids.
  return ::stat(ruta.c_str(), &datos) == 0 && S_ISREG(datos.st_mode) && ::access(ruta.c_str(), X_OK) == 0;
}

ProcesoExterno::~ProcesoExterno() { Terminar(); }

bool ProcesoExterno::Lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
                            const std::string& carpeta) {
  // Any earlier child is ended first, so pid_ is never overwritten while a child is left unreaped.
  Terminar();
  error_.clear();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programa.c_str()));
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  posix_spawnattr_t atributos;
  posix_spawn_file_actions_init(&acciones);
  posix_spawnattr_init(&atributos);
  // The change of folder and the closing of descriptors 3 and up happen in the child before it
  // runs the program.
  if (!carpeta.empty()) posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
  // Its own process group (ended as a whole), the default signal handling and no blocked signal.
  sigset_t vacio, porDefecto;
  sigemptyset(&vacio);
  sigemptyset(&porDefecto);
  for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGCHLD}) sigaddset(&porDefecto, s);
  // Group 0 makes the child's group id equal its pid, which is why Terminar can signal -pid_.
  posix_spawnattr_setpgroup(&atributos, 0);
  posix_spawnattr_setsigmask(&atributos, &vacio);
  posix_spawnattr_setsigdefault(&atributos, &porDefecto);
  posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  // posix_spawn searches no PATH, so programa must be a path; it returns an error number rather
  // than setting errno.
  int r = posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  posix_spawnattr_destroy(&atributos);
  if (r != 0) {
    error_ = std::strerror(r);
    return false;
  }
  pid_ = pid;
  terminado_ = false;
  codigo_ = 0;
  return true;
}

bool ProcesoExterno::EnMarcha() {
  if (pid_ <= 0 || terminado_) return false;
  int estado = 0;
  pid_t r;
  while ((r = ::waitpid(pid_, &estado, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r == 0) return true;
  terminado_ = true;
  // When waitpid fails, the process counts as ended with code 0.
  codigo_ = r == pid_ ? Codigo(estado) : 0;
  return false;
}

void ProcesoExterno::Terminar() {
  if (pid_ <= 0) return;
  if (!terminado_) {
    // While the leader is not reaped its number cannot be reused, so the group is still its own.
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    int estado = 0;
    // Reaps the leader after SIGKILL so no zombie remains; this is the one blocking wait.
    while (::waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
    }
  }
  // codigo_ keeps the last exit status after the process is forgotten.
  pid_ = -1;
  terminado_ = false;
}
