#pragma once
// Local servers for the transfer tests: tests/support/servidores_prueba.py (an FTP server of
// python3-pyftpdlib and a small HTTP server) started on free ports of 127.0.0.1, and a
// listener that takes connections and never answers. The script ends when the test closes
// its standard input, also when the test dies, so no server outlives its test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

class ServidoresPrueba {
 public:
  // `carpeta`: the servers' folder (FTP homes "nube" and "asistel", the HTTP log).
  explicit ServidoresPrueba(const std::string& carpeta) : carpeta_(carpeta) {
    // Everything the child needs is made before the fork: it only execs.
    const std::string script = std::string(VANTOREL_SOURCE_DIR) + "/tests/support/servidores_prueba.py";
    int entrada[2], salida[2];
    if (pipe(entrada) != 0 || pipe(salida) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(entrada[0], 0);
      dup2(salida[1], 1);
      close(entrada[1]);
      close(salida[0]);
      execl("/usr/bin/python3", "python3", script.c_str(), carpeta.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(entrada[0]);
    close(salida[1]);
    entrada_ = entrada[1];
    if (FILE* f = fdopen(salida[0], "r")) {
      if (std::fscanf(f, "FTP %d HTTP %d", &puertoFtp_, &puertoHttp_) != 2) puertoFtp_ = puertoHttp_ = 0;
      std::fclose(f);
    }
  }
  ~ServidoresPrueba() {
    if (entrada_ >= 0) close(entrada_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServidoresPrueba(const ServidoresPrueba&) = delete;
  ServidoresPrueba& operator=(const ServidoresPrueba&) = delete;

  bool Listos() const { return puertoFtp_ > 0 && puertoHttp_ > 0; }
  int PuertoFtp() const { return puertoFtp_; }
  int PuertoHttp() const { return puertoHttp_; }
  // The FTP home of the cloud account and of the attendance product's account.
  std::string HomeNube() const { return carpeta_ + "/nube"; }
  std::string HomeAsistel() const { return carpeta_ + "/asistel"; }
  // The HTTP requests received so far, one "POST <path>" a line.
  std::string RegistroHttp() const {
    std::ifstream f(carpeta_ + "/http.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  std::string carpeta_;
  pid_t pid_ = -1;
  int entrada_ = -1;
  int puertoFtp_ = 0, puertoHttp_ = 0;
};

// A port that takes connections into its backlog and never says a word.
class ServidorMudo {
 public:
  ServidorMudo() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &largo) != 0)
      return;
    puerto_ = ntohs(a.sin_port);
  }
  ~ServidorMudo() {
    if (conexion_ >= 0) close(conexion_);
    if (fd_ >= 0) close(fd_);
  }
  ServidorMudo(const ServidorMudo&) = delete;
  ServidorMudo& operator=(const ServidorMudo&) = delete;
  int Puerto() const { return puerto_; }
  // What the first client has sent so far, without waiting: true once the head of an HTTP
  // request has come whole. Still no answer.
  bool Leer() {
    if (conexion_ < 0) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0 || (conexion_ = accept(fd_, nullptr, nullptr)) < 0) return false;
    }
    char bloque[4096];
    for (ssize_t n; (n = recv(conexion_, bloque, sizeof bloque, MSG_DONTWAIT)) > 0;)
      recibido_.append(bloque, static_cast<size_t>(n));
    return recibido_.find("\r\n\r\n") != std::string::npos;
  }
  const std::string& Recibido() const { return recibido_; }

 private:
  int fd_ = -1;
  int puerto_ = 0;
  int conexion_ = -1;
  std::string recibido_;
};
