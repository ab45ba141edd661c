#!/usr/bin/env python3
"""Fails unless every window text is in each catalogue with a finished translation.

  check_translations.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...

lupdate extracts the texts from SOURCE_DIR into a copy of each .ts file, so a text added to the
sources without its translation fails, and so does a catalogue entry whose text the sources no
longer have. A translation must be finished and keep the placeholders (%1..%9) of its source.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")


def messages(ts_file):
    """(context, source, translation element) for each message of `ts_file`."""
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def faults_of(ts_file):
    faults = []
    for context, source, translation in messages(ts_file):
        where = f"{context}: {source!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind is not None:
            faults.append(f"{where} is {kind}")
        elif not (translation.text or "").strip():
            faults.append(f"{where} has an empty translation")
        elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
            faults.append(f"{where}: the translation's placeholders differ")
    return faults


def sources(ts_file):
    return {(context, source) for context, source, _ in messages(ts_file)}


def check(lupdate, source_dir, ts_file, options):
    with tempfile.TemporaryDirectory() as folder:
        fresh = pathlib.Path(folder) / pathlib.Path(ts_file).name
        shutil.copyfile(ts_file, fresh)
        subprocess.run([lupdate, *options, "-silent", source_dir, "-ts", str(fresh)], check=True)
        faults = faults_of(fresh)
        stale = sources(ts_file) - sources(fresh)
    faults += [f"{context}: {source!r} is no longer in the sources" for context, source in stale]
    return [f"{ts_file}: {fault}" for fault in faults]


def main(argv):
    if "--" not in argv or argv.index("--") < 3:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, source_dir, *ts_files = argv[:split]
    faults = [f for ts in ts_files for f in check(lupdate, source_dir, ts, argv[split + 1:])]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("Run `cmake --build BUILD --target update_translations`, then translate what is "
              "marked unfinished (Qt Linguist or any editor).", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
