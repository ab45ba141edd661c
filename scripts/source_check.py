"""What the source checks share: planting files for a self-test and the command line."""
import pathlib
import sys
import tempfile
from typing import Callable

Check = Callable[[pathlib.Path], list[str]]


def faults_in_planted(check: Check, files: dict[str, str], folders=()) -> list[str]:
    """The faults `check` reports over a tree that holds only `files` (and empty `folders`)."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        for folder in folders:
            (root / folder).mkdir(parents=True, exist_ok=True)
        return check(root)


def expect(found: list[str], expected: list[str]) -> int:
    if found != expected:
        print(f"self-test: found {found}, expected {expected}")
        return 1
    return 0


def run(check: Check, self_test: Callable[[], int], counted: str, passed: str) -> int:
    """`--self-test`, or the check over the tree given (default: here); `counted` names what
    each fault is, `passed` is said when there is none."""
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} {counted}")
        return 1
    print(passed)
    return 0
