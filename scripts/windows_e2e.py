#!/usr/bin/env python3
"""The judgements of scripts/windows-check.sh's runs of tapperctl.exe and tapperconfig.exe
under Wine.

  change IN.json OUT.json       a configuration with one string and one delay changed
  same A.json B.json            two `show --json` outputs describe the same configuration
  banner LOG [PROGRAM]          the log's start-up banner has the Windows lines with sane values
                                (PROGRAM: the program's file name, tapperctl.exe unless given)
  no-errors LOG                 the log has no line at level ERROR
  fatal LOG                     the log ends with a fault nothing caught, with its stack
  edited DEVICE.json            the device holds the edit typed into the window program's grid
"""
import json
import re
import sys

NEW_STRING = "Written through COM5 under Wine"
UNITS = {"Bytes": 1, "Kb": 1 << 10, "Mb": 1 << 20, "Gb": 1 << 30, "Tb": 1 << 40}
SIZE = r"(\d+\.\d\d)(Bytes|Kb|Mb|Gb|Tb)"
FREE_OF_TOTAL = re.compile(rf"{SIZE} of {SIZE} \((\d+\.\d\d) %\)$")
# Each banner line the check wants: its label and what its value must look like.
BANNER = [
    ("Target OS         : ", re.compile(r"Win64$")),
    ("Executable        : ", None),
    ("OS version        : ", re.compile(r"\d+\.\d+\.\d+ ")),
    ("UTC time          : ", re.compile(r"\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$")),
    ("Free physical mem : ", FREE_OF_TOTAL),
    ("Free swap mem     : ", FREE_OF_TOTAL),
    ("Free user mem     : ", FREE_OF_TOTAL),
    ("Vol C:\\    : ", FREE_OF_TOTAL),
]


def change(source: str, target: str) -> int:
    with open(source, encoding="utf-8") as f:
        config = json.load(f)
    config["strings"][1] = NEW_STRING
    config["lists"][0][1]["data"][0] = 750
    with open(target, "w", encoding="utf-8") as f:
        json.dump(config, f, indent=2)
    return 0


def same(first: str, second: str) -> int:
    with open(first, encoding="utf-8") as a, open(second, encoding="utf-8") as b:
        left, right = json.load(a), json.load(b)
    if left != right:
        print(f"{first} and {second} differ")
        return 1
    if NEW_STRING not in json.dumps(left):
        print(f"{first} lacks the written string")
        return 1
    return 0


def bytes_of(number: str, unit: str) -> float:
    return float(number) * UNITS[unit]


# The value the window program's grid edit puts into DATA1 of list 1 command 0 (the list the
# window opens on; lists and commands count from 0, as in `show --json`).
GRID_EDIT = 750
GRID_LIST = 1


def executable_pattern(program: str) -> re.Pattern:
    return re.compile(r"[A-Z]:\\.*\\" + re.escape(program) + "$")


def banner_fault(label: str, value: str, program: str) -> str:
    """Why a banner value is implausible, or empty."""
    pattern = dict(BANNER)[label] or executable_pattern(program)
    match = pattern.search(value)
    if not match:
        return "unexpected form"
    if pattern is FREE_OF_TOTAL:
        free, total = bytes_of(*match.group(1, 2)), bytes_of(*match.group(3, 4))
        if total < UNITS["Mb"] or free > total:
            return "free and total make no sense"
    return ""


def log_lines(log: str) -> list[str]:
    with open(log, encoding="utf-8") as f:
        return [line.rstrip("\r\n") for line in f]


def banner(log: str, program: str = "tapperctl.exe") -> int:
    lines = log_lines(log)
    faults = []
    for label, _ in BANNER:
        found = [line.split(label, 1)[1] for line in lines if line.startswith("REPORT") and label in line]
        if not found:
            faults.append(f"no line '{label.strip()}'")
        elif fault := banner_fault(label, found[0], program):
            faults.append(f"'{label.strip()}' {found[0]}: {fault}")
        else:
            print(f"banner: {label}{found[0]}")
    for fault in faults:
        print(f"banner: {fault}")
    return 1 if faults else 0


def no_errors(log: str) -> int:
    errors = [line for line in log_lines(log) if line.startswith("ERROR")]
    for line in errors:
        print(f"error in {log}: {line}")
    return 1 if errors else 0


def fatal(log: str) -> int:
    lines = log_lines(log)
    at = next((i for i, line in enumerate(lines) if "EXCEPTION (global): " in line), None)
    if at is None or not lines[at].startswith("ERROR"):
        print(f"{log}: no ERROR line with EXCEPTION (global)")
        return 1
    # The stack's lines are log lines of their own: level, time and thread before each text.
    after = lines[at + 1:]
    frames = [line for line in after if re.search(r" \$[0-9A-F]+$", line)]
    if not any(line.endswith("  Stack trace:") for line in after) or not frames:
        print(f"{log}: no stack after '{lines[at]}'")
        return 1
    print(f"fatal: {lines[at].split(': ', 1)[1]} with {len(frames)} frames")
    return 0


def edited(device: str) -> int:
    with open(device, encoding="utf-8") as f:
        config = json.load(f)
    data = config["lists"][GRID_LIST][0]["data"][0]
    if data != GRID_EDIT:
        print(f"{device}: DATA1 of list {GRID_LIST} command 0 is {data}, not {GRID_EDIT}")
        return 1
    return 0


def main() -> int:
    commands = {"change": change, "same": same, "banner": banner, "no-errors": no_errors,
                "fatal": fatal, "edited": edited}
    if len(sys.argv) < 3 or sys.argv[1] not in commands:
        print(__doc__)
        return 2
    return commands[sys.argv[1]](*sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
