#!/usr/bin/env python3
"""Puts beside the Windows programs in FOLDER the DLLs they import, as windeployqt would.

  windows_deploy.py FOLDER SYSTEM32 --search DIR... [--plugin DIR/KIND/NAME.dll ...]

Each --plugin is copied into FOLDER/KIND/. Then every DLL an .exe or .dll below FOLDER imports
(as `objdump -p` lists them), and every DLL those import, is copied from the first --search
folder that has it. A DLL found in none must be one of Windows' own, in SYSTEM32 (the Wine
prefix's system folder); any other is an error, since the program would not start.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys

OBJDUMP = "x86_64-w64-mingw32-objdump"
IMPORT = re.compile(r"^\s*DLL Name:\s*(\S+)\s*$", re.M)
# Windows' API sets: names the loader maps to its own DLLs, never files to ship.
API_SET = re.compile(r"^(api|ext)-ms-", re.I)


def imports(binary: pathlib.Path) -> list[str]:
    dump = subprocess.run([OBJDUMP, "-p", str(binary)], check=True, capture_output=True, text=True)
    return IMPORT.findall(dump.stdout)


def find_in(folders: list[pathlib.Path], name: str) -> pathlib.Path | None:
    for folder in folders:
        for candidate in folder.iterdir():
            if candidate.name.lower() == name.lower():
                return candidate
    return None


def deploy(folder: pathlib.Path, system32: pathlib.Path, search: list[pathlib.Path],
           plugins: list[pathlib.Path]) -> list[str]:
    for plugin in plugins:
        (folder / plugin.parent.name).mkdir(exist_ok=True)
        shutil.copy2(plugin, folder / plugin.parent.name / plugin.name)
    pending = [p for p in folder.rglob("*") if p.suffix.lower() in (".exe", ".dll")]
    seen = {p.name.lower() for p in pending}
    faults = []
    while pending:
        binary = pending.pop()
        for name in imports(binary):
            if name.lower() in seen:
                continue
            seen.add(name.lower())
            source = find_in(search, name)
            if source is not None:
                shutil.copy2(source, folder / source.name)
                pending.append(folder / source.name)
                print(f"deploy: {source.name} (for {binary.name})")
            elif not API_SET.match(name) and find_in([system32], name) is None:
                faults.append(f"{binary.name} imports {name}, found nowhere")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("system32", type=pathlib.Path)
    parser.add_argument("--search", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--plugin", type=pathlib.Path, nargs="*", default=[])
    args = parser.parse_args()
    faults = deploy(args.folder, args.system32, args.search, args.plugin)
    for fault in faults:
        print(f"deploy: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
