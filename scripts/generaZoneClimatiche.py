#!/usr/bin/env python3
"""Builds the shipped climatic-zone file and the three transmittance-limit
files of data/dati/ from the CSV tables of climatic zones and limits.

Run by hand when the tables change, then commit the four files:

    scripts/generaZoneClimatiche.py <folder of the CSV files> [data/dati]

Input (UTF-8, ";"-separated, one header line):
  comuni.csv                 regione;provincia;comune;zona;gradi_giorno
  limiti-serramenti.csv      zona;data;trasmittanza;norma
  limiti-vetri.csv           zona;data;trasmittanza;norma
  limiti-agevolazioni.csv    zona;data;trasmittanza;norma

Output, in the program's XML form (ISO-8859-1 declaration, one tab per level,
CRLF, texts in the Windows code page):
  ZoneClimatiche.xtsl                    <Italia><regione nome><comune nome zona/>
  TrasmittanzaZoneClimatiche.xtsl        <document><zona nome><valoreLimite .../>
  TrasmittanzaVetriZoneClimatiche.xtsl
  Trasmittanza55ZoneClimatiche.xtsl

Regions and communes keep the CSV order (regions in order of first
appearance). Limit entries keep their zone's order of first appearance and
are sorted by date within each zone; dates are written dd/mm/yyyy, values
with "." as decimal point exactly as the table gives them, and an empty norm
is left out so that the program's default norm of the file applies.

Nothing is changed silently: a character the Windows code page lacks, a
zone that is not one letter A-F, a date or a value that cannot be read stops
the script with the file and row named.
"""

import csv
import datetime
import os
import re
import sys

CODIFICA = "cp1252"
ZONE = "ABCDEF"
LIMITI = (
    ("limiti-serramenti.csv", "TrasmittanzaZoneClimatiche.xtsl"),
    ("limiti-vetri.csv", "TrasmittanzaVetriZoneClimatiche.xtsl"),
    ("limiti-agevolazioni.csv", "Trasmittanza55ZoneClimatiche.xtsl"),
)
NUMERO = re.compile(r"^[0-9]+(\.[0-9]+)?$")
DATA = re.compile(r"^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$")


class ErroreDati(Exception):
    pass


def escapa(testo):
    return (testo.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def elemento(nome, attributi, livello):
    parti = "".join(' %s="%s"' % (k, escapa(v)) for k, v in attributi)
    return "\t" * livello + "<%s%s/>" % (nome, parti)


def scrivi(percorso, righe, dove):
    testo = "\r\n".join(['<?xml version="1.0" encoding="ISO-8859-1"?>'] + righe) + "\r\n"
    try:
        dati = testo.encode(CODIFICA)
    except UnicodeEncodeError as e:
        raise ErroreDati("%s: character %r not in the Windows code page" % (dove, e.object[e.start]))
    temporaneo = percorso + ".tmp"
    with open(temporaneo, "wb") as f:
        f.write(dati)
    os.replace(temporaneo, percorso)


def leggi_csv(percorso, colonne):
    nome = os.path.basename(percorso)
    with open(percorso, encoding="utf-8", newline="") as f:
        righe = list(csv.reader(f, delimiter=";"))
    if not righe or [c.strip() for c in righe[0]] != colonne:
        raise ErroreDati("%s: header is not %s" % (nome, ";".join(colonne)))
    for numero, riga in enumerate(righe[1:], start=2):
        if not riga:
            continue
        if len(riga) != len(colonne):
            raise ErroreDati("%s, row %d: %d fields instead of %d" % (nome, numero, len(riga), len(colonne)))
        campi = [c.strip() for c in riga]
        for c in campi:
            try:
                c.encode(CODIFICA)
            except UnicodeEncodeError as e:
                raise ErroreDati("%s, row %d: character %r not in the Windows code page"
                                 % (nome, numero, e.object[e.start]))
        yield numero, dict(zip(colonne, campi))


def zone_climatiche(cartella):
    nome = "comuni.csv"
    regioni = []  # (name, [(commune, zone)])
    indici = {}
    for numero, r in leggi_csv(os.path.join(cartella, nome),
                               ["regione", "provincia", "comune", "zona", "gradi_giorno"]):
        if not r["regione"] or not r["comune"]:
            raise ErroreDati("%s, row %d: empty region or commune" % (nome, numero))
        if len(r["zona"]) != 1 or r["zona"] not in ZONE:
            raise ErroreDati("%s, row %d: zone %r is not one of %s" % (nome, numero, r["zona"], ZONE))
        if r["regione"] not in indici:
            indici[r["regione"]] = len(regioni)
            regioni.append((r["regione"], []))
        regioni[indici[r["regione"]]][1].append((r["comune"], r["zona"]))
    righe = ["<Italia>"]
    for regione, comuni in regioni:
        righe.append('\t<regione nome="%s">' % escapa(regione))
        righe.extend(elemento("comune", [("nome", c), ("zona", z)], 2) for c, z in comuni)
        righe.append("\t</regione>")
    righe.append("</Italia>")
    return righe


def limiti(percorso):
    nome = os.path.basename(percorso)
    zone = []  # (zone, [(date, row, attributes)])
    indici = {}
    for numero, r in leggi_csv(percorso, ["zona", "data", "trasmittanza", "norma"]):
        if len(r["zona"]) != 1 or r["zona"] not in ZONE:
            raise ErroreDati("%s, row %d: zone %r is not one of %s" % (nome, numero, r["zona"], ZONE))
        m = DATA.match(r["data"])
        try:
            giorno = datetime.date(int(m.group(3)), int(m.group(2)), int(m.group(1))) if m else None
        except ValueError:
            giorno = None
        if giorno is None:
            raise ErroreDati("%s, row %d: date %r is not day/month/year" % (nome, numero, r["data"]))
        if not NUMERO.match(r["trasmittanza"]):
            raise ErroreDati("%s, row %d: value %r is not a decimal number with \".\""
                             % (nome, numero, r["trasmittanza"]))
        attributi = [("data", giorno.strftime("%d/%m/%Y")), ("trasmittanza", r["trasmittanza"])]
        if r["norma"]:
            attributi.append(("norma", r["norma"]))
        if r["zona"] not in indici:
            indici[r["zona"]] = len(zone)
            zone.append((r["zona"], []))
        zone[indici[r["zona"]]][1].append((giorno, numero, attributi))
    righe = ["<document>"]
    for zona, voci in zone:
        righe.append('\t<zona nome="%s">' % escapa(zona))
        righe.extend(elemento("valoreLimite", a, 2) for _, _, a in sorted(voci, key=lambda v: v[:2]))
        righe.append("\t</zona>")
    righe.append("</document>")
    return righe


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    sorgenti = argv[1]
    destinazione = argv[2] if len(argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "dati")
    try:
        uscite = [("ZoneClimatiche.xtsl", zone_climatiche(sorgenti), "comuni.csv")]
        for csv_nome, xml_nome in LIMITI:
            uscite.append((xml_nome, limiti(os.path.join(sorgenti, csv_nome)), csv_nome))
        for xml_nome, righe, dove in uscite:
            scrivi(os.path.join(destinazione, xml_nome), righe, dove)
    except (ErroreDati, OSError) as e:
        print("generaZoneClimatiche: %s" % e, file=sys.stderr)
        return 1
    for xml_nome, righe, _ in uscite:
        print("%s: %d lines" % (xml_nome, len(righe)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
