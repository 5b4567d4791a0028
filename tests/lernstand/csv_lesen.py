"""Reads the CSV of CsvSchreiben as a spreadsheet program would and checks it."""
import csv
import os
import subprocess
import sys
import tempfile

daten = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout
if not daten.startswith(b"\xef\xbb\xbf"):
    sys.exit("ohne Byte Order Mark: Tabellenprogramme lesen die Umlaute falsch")
with tempfile.NamedTemporaryFile(suffix=".csv", delete=False) as datei:
    datei.write(daten)

try:
    with open(datei.name, encoding="utf-8-sig", newline="") as f:
        zeilen = list(csv.reader(f, delimiter=";"))
finally:
    os.unlink(datei.name)

erwartet = [
    ["Zeit", "Profil", "Aufgabenart", "Stufe", "Aufgabe", "Antwort", "Urteil", "Fehler",
     "Fehler im Rechenweg"],
    ["2026-12-16 14:05:00", 'Jürgen "Jo" Groß', "Addieren", "2", "1/2 + 1/3", "5/6",
     "richtig", "", ""],
    ["2026-12-16 14:06:00", "Lea; Tim", "Dividieren", "", "3/4 : 1/2", "2/12", "falsch",
     "Kehrwert vom falschen Bruch, nicht vollständig gekürzt",
     'Zeile 2: Kehrwert vom falschen Bruch, Zeile 3: Vorzeichenfehler; "Minus"'],
    ["2026-12-16 14:07:00", "Zeile\r\nzwei", "Vier Grundrechenarten gemischt", "3",
     "1/2 + 1/3 · 3", "1 1/2", "richtig", "", ""],
]
if zeilen != erwartet:
    for gelesen, soll in zip(zeilen, erwartet):
        print("gelesen:", gelesen, "\nsoll:   ", soll)
    print(len(zeilen), "Zeilen gelesen,", len(erwartet), "erwartet")
    sys.exit(1)
