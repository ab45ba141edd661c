#!/usr/bin/env python3
"""Fails when a window file or a function has outgrown what one reader takes in at once.

  check_sizes.py [ROOT]    list every window file (a .cpp/.h below a qt folder of src/, or in
                           src/app) over 400 lines and every function in src/ or tools/ over 45
  check_sizes.py --self-test   show that the check finds planted offenders and only those

Functions are found by Universal Ctags (Debian: universal-ctags), which gives each one's first
and last line.
"""
import pathlib
import shutil
import subprocess
import sys

from source_check import expect, faults_in_planted, run

WINDOW_FILE_LINES = 400
FUNCTION_LINES = 45
SOURCE_SUFFIXES = (".cpp", ".h")


def ctags_program() -> str:
    """Universal Ctags by either of its names; Exuberant Ctags gives no end lines."""
    for name in ("ctags-universal", "ctags"):
        path = shutil.which(name)
        if path and "Universal Ctags" in subprocess.run(
                [path, "--version"], capture_output=True, text=True).stdout:
            return path
    sys.exit("check_sizes: Universal Ctags is not installed (Debian: universal-ctags)")


def is_window_file(rel: str) -> bool:
    parts = rel.split("/")
    return parts[0] == "src" and ("qt" in parts[1:-1] or parts[1] == "app")


def sources(root: pathlib.Path) -> list[pathlib.Path]:
    return sorted(p for d in ("src", "tools") if (root / d).is_dir()
                  for p in (root / d).rglob("*") if p.suffix in SOURCE_SUFFIXES)


def function_name(name: str, fields: dict[str, str]) -> str:
    """The name with its class or named namespace: TFormFollow::buildControls."""
    for kind in ("class", "struct", "namespace"):
        scope = fields.get(kind, "")
        if scope and not scope.startswith("__anon"):
            return f"{scope.split('::__anon')[0]}::{name}"
    return name


def long_functions(root: pathlib.Path, files: list[pathlib.Path]) -> list[str]:
    tags = subprocess.run(
        [ctags_program(), "--fields=+ne", "--kinds-C++=f", "--excmd=number", "-o", "-",
         "--language-force=C++", *[str(f.relative_to(root)) for f in files]],
        cwd=root, capture_output=True, text=True, check=True).stdout
    faults = []
    for tag in tags.splitlines():
        name, path, _, _, *rest = tag.split("\t")
        fields = dict(field.split(":", 1) for field in rest if ":" in field)
        # A lambda counts towards the function it is written in.
        if name.startswith("__anon") and "function" in fields or "end" not in fields:
            continue
        first, size = int(fields["line"]), int(fields["end"]) - int(fields["line"]) + 1
        if size > FUNCTION_LINES:
            faults.append(f"{path}:{first}: {function_name(name, fields)} has {size} lines "
                          f"(at most {FUNCTION_LINES})")
    return faults


def long_window_files(root: pathlib.Path, files: list[pathlib.Path]) -> list[str]:
    faults = []
    for path in files:
        rel = path.relative_to(root).as_posix()
        size = len(path.read_text(encoding="utf-8").splitlines())
        if is_window_file(rel) and size > WINDOW_FILE_LINES:
            faults.append(f"{rel}:{WINDOW_FILE_LINES + 1}: window file {path.name} has {size} "
                          f"lines (at most {WINDOW_FILE_LINES})")
    return faults


def check(root: pathlib.Path) -> list[str]:
    files = sources(root)
    return long_window_files(root, files) + sorted(long_functions(root, files))


def function_of(name: str, lines: int) -> str:
    body = "".join(f"    total += {i};\n" for i in range(lines - 4))
    return f"int {name}() {{\n    int total = 0;\n{body}    return total;\n}}\n"


def self_test() -> int:
    """Planted files one line over each limit are found; those at the limit are not."""
    files = {
        "src/editor/qt/big_window.cpp": "//\n" * (WINDOW_FILE_LINES + 1),
        "src/app/big_main.cpp": "//\n" * (WINDOW_FILE_LINES + 1),
        "src/editor/qt/full_window.h": "//\n" * WINDOW_FILE_LINES,
        "src/config/big_core.cpp": "//\n" * (WINDOW_FILE_LINES * 2),
        "src/config/steps.cpp": function_of("tooLong", FUNCTION_LINES + 1)
        + "namespace {\n" + function_of("justRight", FUNCTION_LINES) + "}\n",
        "tools/tool/main.cpp": "namespace tool {\n" + function_of("tooLong", FUNCTION_LINES + 1)
        + "}\n",
    }
    found = [fault.split(" has ")[0] for fault in faults_in_planted(check, files)]
    return expect(found, [
        "src/app/big_main.cpp:401: window file big_main.cpp",
        "src/editor/qt/big_window.cpp:401: window file big_window.cpp",
        "src/config/steps.cpp:1: tooLong",
        "tools/tool/main.cpp:2: tool::tooLong",
    ])


if __name__ == "__main__":
    sys.exit(run(check, self_test, "file(s) or function(s) over their size",
                 f"sizes: no window file over {WINDOW_FILE_LINES} lines, "
                 f"no function over {FUNCTION_LINES}"))
