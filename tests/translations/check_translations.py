#!/usr/bin/env python3
"""The translation files are complete and up to date with the sources.

Usage: check_translations.py <lupdate> <source folder> <lupdate options...>

For each translations/tikora_<language>.ts: lupdate, run over the program's
folders into a copy, finds no text the file lacks and none it holds in
vain; every text has a finished translation with the same places (%1, %2)
as its source, and an access key (&) where its source has one.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FOLDERS = ["app", "cli", "core", "platform", "practice", "practice_ui", "settings", "ui", "widgets"]


def access_key(text):
    return re.search(r"&(?!&)", text.replace("&&", "")) is not None


def places(text):
    return sorted(set(re.findall(r"%\d", text)))


def main():
    lupdate, source, options = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    faults = []
    files = sorted((source / "translations").glob("tikora_*.ts"))
    if not files:
        faults.append("no translations/tikora_*.ts")
    with tempfile.TemporaryDirectory() as work:
        for ts in files:
            copy = pathlib.Path(work) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([lupdate, *options, "-extensions", "cpp,h",
                            *[str(source / f) for f in FOLDERS], "-ts", str(copy)],
                           check=True, capture_output=True)
            if copy.read_bytes() != ts.read_bytes():
                diff = subprocess.run(["diff", "-u", str(ts), str(copy)], capture_output=True,
                                      text=True).stdout
                faults.append(f"{ts.name} is not up to date with the sources (cmake --build "
                              f"--preset default --target update_translations):\n{diff}")
            for context in ET.parse(ts).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    src = message.findtext("source")
                    translation = message.find("translation")
                    text = translation.text or ""
                    where = f"{ts.name} {name}: {src!r}"
                    if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text:
                        faults.append(f"{where} has no finished translation")
                    elif places(src) != places(text):
                        faults.append(f"{where}: {text!r} has other places")
                    elif access_key(src) != access_key(text):
                        faults.append(f"{where}: {text!r} differs in its access key")
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
