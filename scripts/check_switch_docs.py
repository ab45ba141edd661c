#!/usr/bin/env python3
"""Fails unless the tapperconfig manual page and the README's switch table name the same switches.

  check_switch_docs.py README.md data/man/tapperconfig.1.in
"""
import re
import sys


def readme_switches(text):
    section = text.split("## Command-line switches", 1)[1].split("\n## ", 1)[0]
    return set(re.findall(r"^\| `(-\w+)", section, flags=re.M))


def man_switches(text):
    section = text.split("\n.SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
    tags = re.findall(r"^\.TP\n(.*)$", section, flags=re.M)
    return {"-" + m.group(1) for tag in tags if (m := re.search(r"\\-(\w+)", tag))}


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        readme = readme_switches(f.read())
    with open(argv[1], encoding="utf-8") as f:
        man = man_switches(f.read())
    for switch in sorted(readme - man):
        print(argv[1] + ": " + switch + " is missing", file=sys.stderr)
    for switch in sorted(man - readme):
        print(argv[0] + ": " + switch + " is missing from the switch table", file=sys.stderr)
    return 1 if readme != man or not readme else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
