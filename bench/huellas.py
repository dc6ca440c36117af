#!/usr/bin/env python3
"""Fingerprints of the search: every school, power and seed gives the same timetable.

Runs GenerarHorario once per (school, power, seed), each in its own process, and compares
what it placed, how many positions it evaluated and the fingerprint of the timetable
(every session's position and chosen room and teacher) with the file bench/huellas.txt.
A faster search must give the same lines; only the processor time may differ, and the
summary prints its median per school and power next to the recorded one.

  bench/huellas.py                         compare build-bench against bench/huellas.txt
  bench/huellas.py --escribir              record (rewrite the lines of what was run)
  bench/huellas.py --escuela Brazil --potencias 6 --semillas 1-3
  bench/huellas.py --programa OTRO/GenerarHorario -j 4
  bench/huellas.py --contra VIEJO/GenerarHorario   also run an older build, each run beside
                                                   the new one, and compare their medians

The schools S, M and L are written by EscribirEscuelas (of the same build) into a
temporary folder; the real schools are read from --escuelas (default ../shared/schools
beside the repository; benchmarks only, never tests).
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ARCHIVO = os.path.join(RAIZ, "bench", "huellas.txt")
SINTETICAS = ["S", "M", "L"]
PATRON = re.compile(
    r"colocadas (\d+) / (\d+)\s+tiempo [\d.]+ s\s+cpu ([\d.]+) s.*?evaluaciones (\d+).*?huella ([0-9a-f]+)")


def rango(texto):
    valores = []
    for parte in texto.split(","):
        if "-" in parte:
            a, b = parte.split("-")
            valores.extend(range(int(a), int(b) + 1))
        else:
            valores.append(int(parte))
    return valores


def leer_registro():
    registro = {}
    if not os.path.exists(ARCHIVO):
        return registro
    with open(ARCHIVO) as f:
        for linea in f:
            if linea.startswith("#") or not linea.strip():
                continue
            escuela, potencia, semilla, colocadas, total, evaluaciones, huella, cpu = linea.split()
            registro[(escuela, int(potencia), int(semilla))] = (colocadas, total, evaluaciones, huella, float(cpu))
    return registro


def escribir_registro(registro):
    orden = {n: i for i, n in enumerate(SINTETICAS)}
    claves = sorted(registro, key=lambda k: (orden.get(k[0], len(orden)), k[0], k[1], k[2]))
    with open(ARCHIVO, "w") as f:
        f.write("# escuela potencia semilla colocadas total evaluaciones huella cpu(s)\n")
        f.write("# Written by bench/huellas.py --escribir; the cpu column is only informative.\n")
        for k in claves:
            colocadas, total, evaluaciones, huella, cpu = registro[k]
            f.write(f"{k[0]} {k[1]} {k[2]} {colocadas} {total} {evaluaciones} {huella} {cpu:.3f}\n")


def ejecutar(programa, ruta, potencia, semilla, limite):
    orden = [programa, ruta, str(semilla), "--potencia", str(potencia)]
    try:
        p = subprocess.run(orden, capture_output=True, text=True, timeout=limite)
    except subprocess.TimeoutExpired:
        return None, "mas de %d s" % limite
    m = PATRON.search(p.stdout)
    if not m or p.returncode != 0:
        return None, (p.stdout + p.stderr).strip()[-300:]
    colocadas, total, cpu, evaluaciones, huella = m.groups()
    return (colocadas, total, evaluaciones, huella, float(cpu)), ""


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("--programa", default=os.path.join(RAIZ, "build-bench", "bench", "GenerarHorario"))
    a.add_argument("--escuelas", default=os.path.join(RAIZ, "..", "shared", "schools"))
    a.add_argument("--escuela", action="append", help="only this school (S, M, L or a file name without .DAT)")
    a.add_argument("--potencias", default="2,3,6")
    a.add_argument("--semillas", default="1-10")
    a.add_argument("-j", type=int, default=4, help="runs at the same time")
    a.add_argument("--limite", type=int, default=900, help="seconds one run may take")
    a.add_argument("--escribir", action="store_true")
    a.add_argument("--contra", help="an older GenerarHorario run beside each run, for the times")
    args = a.parse_args()

    programa = os.path.abspath(args.programa)
    escritor = os.path.join(os.path.dirname(programa), "EscribirEscuelas")
    temporal = tempfile.mkdtemp(prefix="huellas")
    try:
        subprocess.run([escritor, temporal], check=True, capture_output=True)
        rutas = {n: os.path.join(temporal, n + ".DAT") for n in SINTETICAS}
        if os.path.isdir(args.escuelas):
            for nombre in sorted(os.listdir(args.escuelas)):
                if nombre.upper().endswith(".DAT"):
                    rutas[nombre[:-4]] = os.path.join(args.escuelas, nombre)
        else:
            print("sin escuelas reales: %s no existe" % args.escuelas, file=sys.stderr)
        if args.escuela:
            rutas = {n: r for n, r in rutas.items() if n in args.escuela}
        trabajos = [(n, p, s) for n in rutas for p in rango(args.potencias) for s in rango(args.semillas)]
        registro = leer_registro()
        resultados, viejos = {}, {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.j) as ex:
            def par(n, p, s):
                # The older build right before the new one, so that both meet the same load.
                viejo = ejecutar(os.path.abspath(args.contra), rutas[n], p, s, args.limite) if args.contra else None
                return ejecutar(programa, rutas[n], p, s, args.limite), viejo
            futuros = {ex.submit(par, n, p, s): (n, p, s) for n, p, s in trabajos}
            for f in concurrent.futures.as_completed(futuros):
                clave = futuros[f]
                resultados[clave], viejos[clave] = f.result()
    finally:
        shutil.rmtree(temporal, ignore_errors=True)

    distintas = fallidas = 0
    for clave in trabajos:
        valor, error = resultados[clave]
        if valor is None:
            fallidas += 1
            print("%s potencia %d semilla %d: FALLO %s" % (clave + (error,)))
            continue
        if args.escribir:
            registro[clave] = valor
            continue
        antes = registro.get(clave)
        if antes is None:
            print("%s potencia %d semilla %d: sin registro" % clave)
        elif antes[:4] != valor[:4]:
            distintas += 1
            print("%s potencia %d semilla %d: DISTINTA registrada %s, ahora %s" % (clave + (antes[:4], valor[:4])))

    print("%-30s %3s %10s %9s %9s %7s" % ("escuela", "pot", "completas", "cpu antes", "cpu ahora", "veces"))
    for n in rutas:
        for p in rango(args.potencias):
            filas = [(resultados[(n, p, s)][0], registro.get((n, p, s))) for s in rango(args.semillas)]
            if args.contra:  # the times of the older build measured beside these runs
                filas = [(v, (viejos[(n, p, s)][0] or None)) for (v, _), s in zip(filas, rango(args.semillas))]
            ahora = [v[4] for v, _ in filas if v]
            antes = [r[4] for _, r in filas if r]
            completas = sum(1 for v, _ in filas if v and v[0] == v[1])
            ma = statistics.median(antes) if antes else float("nan")
            mn = statistics.median(ahora) if ahora else float("nan")
            veces = ma / mn if antes and ahora and mn > 0 else float("nan")
            print("%-30s %3d %6d/%-3d %9.4f %9.4f %7.1f" % (n, p, completas, len(filas), ma, mn, veces))
    if args.escribir:
        escribir_registro(registro)
        print("escrito %s" % ARCHIVO)
    print("%d ejecuciones, %d distintas, %d fallidas" % (len(trabajos), distintas, fallidas))
    return 1 if distintas or fallidas else 0


if __name__ == "__main__":
    sys.exit(main())
