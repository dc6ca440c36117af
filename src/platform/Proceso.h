#pragma once
// Programs of other vendors that the program starts and watches (the converters of the
// data exchange): started by their full path with an argument list, never through a shell,
// in a working folder of the caller's choosing and in a process group of their own, so that
// ending one ends whatever it started. The caller polls; nothing here blocks.
#include <string>
#include <vector>

class ProcesoExterno {
 public:
  ProcesoExterno() = default;
  ProcesoExterno(const ProcesoExterno&) = delete;
  ProcesoExterno& operator=(const ProcesoExterno&) = delete;
  // A process still running is ended: no converter outlives the window that started it.
  ~ProcesoExterno();

  // Starts `programa` (a full path) with `argumentos` (argv[1] on) in `carpeta`. The process
  // inherits no open file beyond standard input, output and error. False when it could not
  // be started (Error() says why); a process this object still knows is ended first.
  bool Lanzar(const std::string& programa, const std::vector<std::string>& argumentos, const std::string& carpeta);

  // A process was started and not yet forgotten by Terminar.
  bool Conocido() const { return pid_ > 0; }
  // Whether the process still runs; once it has ended, CodigoSalida tells how.
  bool EnMarcha();
  // The exit status of an ended process: its exit code, or 128 + the signal that ended it.
  int CodigoSalida() const { return codigo_; }
  // Ends the process and its group (when it still runs) and forgets it.
  void Terminar();
  // Why the last Lanzar failed.
  const std::string& Error() const { return error_; }

 private:
  int pid_ = -1;
  bool terminado_ = false;
  int codigo_ = 0;
  std::string error_;
};

// A regular file that the program may run.
bool EsEjecutable(const std::string& ruta);
