#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own or a Qt-free file includes Qt.

The allowed directions are written here and nowhere else.
"""
import pathlib
import re
import sys

from source_check import expect, faults_in_planted, run

# Each layer and the layers it may include (its own is always allowed). The core folders are
# Qt-free; "<folder>/qt" may include its own core folder, the cores below it and the Qt
# folders below it. device/qt/serial links only Qt Core and SerialPort.
LAYERS = {
    "logging": [],
    "config": ["logging"],
    "keycodes": ["logging", "config"],
    "device": ["logging", "config"],
    "follow": ["logging", "config", "device"],
    "editor": ["logging", "config", "keycodes", "device"],
    "app": ["logging", "config", "keycodes", "device", "follow", "editor"],
}
QT_FOLDERS = ["logging/qt", "keycodes/qt", "device/qt/serial", "device/qt", "follow/qt", "editor/qt"]
QT_MAY_INCLUDE = {
    "logging/qt": [],
    "keycodes/qt": ["logging/qt"],
    "device/qt/serial": [],
    "device/qt": ["logging/qt", "device/qt/serial"],
    "follow/qt": ["logging/qt", "device/qt", "device/qt/serial"],
    "editor/qt": ["logging/qt", "keycodes/qt", "device/qt", "device/qt/serial"],
    "app": ["logging/qt", "keycodes/qt", "device/qt", "device/qt/serial", "follow/qt", "editor/qt"],
}
# tapperctl is a second front end on the core; of the Qt layer it takes only the serial link.
TOOLS = {"tools/tapperctl": LAYERS["editor"] + ["editor", "follow", "device/qt/serial"], "tools": ["logging", "config", "device"]}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(path: str) -> str:
    """The layer an include path or a file below src/ belongs to: 'device/qt' for device/qt/x.h."""
    for qt in QT_FOLDERS:
        if path.startswith(qt + "/"):
            return qt
    return path.split("/", 1)[0]


def allowed_for(rel: str) -> tuple[list[str], bool]:
    """The layers a file may include and whether it may include Qt."""
    if rel.startswith("tools/"):
        key = "tools/tapperctl" if rel.startswith("tools/tapperctl/") else "tools"
        return TOOLS[key] + [key], True
    own = layer_of(rel[len("src/"):])
    if own == "app":
        return LAYERS["app"] + QT_MAY_INCLUDE["app"] + ["app"], True
    if own in QT_FOLDERS:
        core = own.split("/", 1)[0]
        return [core] + LAYERS[core] + QT_MAY_INCLUDE[own] + [own], True
    return [own] + LAYERS[own], False


def check(root: pathlib.Path) -> list[str]:
    faults = []
    files = [p for d in ("src", "tools") for p in (root / d).rglob("*") if p.suffix in (".h", ".cpp")]
    for path in sorted(files):
        rel = path.relative_to(root).as_posix()
        may, may_qt = allowed_for(rel)
        for kind, target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if kind == "<":
                if re.match(r"Q[A-Za-z]", target) and not may_qt:
                    faults.append(f"{rel}: Qt header <{target}> in a Qt-free file")
                continue
            if "/" not in target:
                continue
            layer = layer_of(target)
            if layer not in may:
                faults.append(f"{rel}: includes \"{target}\" from layer {layer}, above or beside its own")
    return faults


def self_test() -> int:
    """The check itself finds an upward include and a Qt header in the core."""
    files = {
        "src/config/up.h": '#include "editor/command_edit.h"\n',
        "src/device/widget.cpp": "#include <QWidget>\n",
        "src/device/qt/window.cpp": '#include <QWidget>\n#include "editor/qt/main_window.h"\n',
        "src/editor/qt/fine.cpp": '#include <QWidget>\n#include "device/qt/serial/port_list.h"\n',
    }
    found = sorted(f.split(":")[0] for f in faults_in_planted(check, files, ["tools"]))
    return expect(found, ["src/config/up.h", "src/device/qt/window.cpp", "src/device/widget.cpp"])


if __name__ == "__main__":
    sys.exit(run(check, self_test, "include(s) against the layering",
                 "layering: every include goes downwards"))
