#!/usr/bin/python3
"""Local FTP and HTTP servers for the transfer tests, on free ports of 127.0.0.1.

servidores_prueba.py <folder>
  FTP: user "escuela" (password "clave-escuela") has <folder>/nube as home, user "asistel"
  (password "clave-asistel") has <folder>/asistel.
  HTTP: POST /clz14/fhactiv.php?idcentrovl=X answers the identifier "FH" + X padded with blanks
  (X "hostil" answers a path, X "fallo" a server error); POST /clz14/fhexporta.php answers
  "Importados (<curso>)". Basic authentication "web" / "clave-web" is required. Every request
  is appended to <folder>/http.log as "<method> <path>".
Prints "FTP <port> HTTP <port>" once both listen, and ends when its standard input closes.
"""
import base64
import logging
import os
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

carpeta = sys.argv[1]
logging.basicConfig(level=logging.CRITICAL)
logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)

usuarios = DummyAuthorizer()
for usuario, clave, home in (("escuela", "clave-escuela", "nube"), ("asistel", "clave-asistel", "asistel")):
    os.makedirs(os.path.join(carpeta, home), exist_ok=True)
    usuarios.add_user(usuario, clave, os.path.join(carpeta, home), perm="elradfmwMT")


class Ftp(FTPHandler):
    authorizer = usuarios
    banner = "Servidor de pruebas"
    auth_failed_timeout = 0


ftp = FTPServer(("127.0.0.1", 0), Ftp)

CUENTA = "Basic " + base64.b64encode(b"web:clave-web").decode()


class Web(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_POST(self):
        with open(os.path.join(carpeta, "http.log"), "a") as registro:
            registro.write("POST %s\n" % self.path)
        if self.headers.get("Authorization") != CUENTA:
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="pruebas"')
            self.end_headers()
            return
        url = urllib.parse.urlsplit(self.path)
        consulta = urllib.parse.parse_qs(url.query)
        if url.path == "/clz14/fhactiv.php":
            centro = consulta.get("idcentrovl", [""])[0]
            if centro == "fallo":
                self.send_response(500)
                self.end_headers()
                return
            cuerpo = "../../fuera" if centro == "hostil" else "  FH%s \r\n" % centro
        elif url.path == "/clz14/fhexporta.php":
            cuerpo = "Importados (%s)" % consulta.get("curso", [""])[0]
        else:
            self.send_response(404)
            self.end_headers()
            return
        datos = cuerpo.encode("latin-1")
        self.send_response(200)
        self.send_header("Content-Length", str(len(datos)))
        self.end_headers()
        self.wfile.write(datos)


web = ThreadingHTTPServer(("127.0.0.1", 0), Web)
threading.Thread(target=web.serve_forever, daemon=True).start()


def vigilar():
    sys.stdin.buffer.read()
    os._exit(0)


threading.Thread(target=vigilar, daemon=True).start()
print("FTP %d HTTP %d" % (ftp.address[1], web.server_address[1]), flush=True)
ftp.serve_forever(handle_exit=False)
