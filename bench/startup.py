#!/usr/bin/env python3
"""Cold starts of `tapperconfig -demo` against a bare Qt window of the same size, alternated.

Prints the medians and two ratios: start-up time against (bare window + the protocol's 0.2 s of
waits at start) and peak memory against the bare window. Goal: both at most 1.2.
For reference it also measures the bare window holding a menu bar, a label, a bold button and a
small table: what drawing any text with such widgets costs before the tool does anything.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROTOCOL_WAITS_S = 0.2  # 100 ms after "h;", 100 ms after "o;"
READY_LINE = b"FirstTimeUpdate: done"
TIMEOUT_S = 20
# Each start begins on a settled system: the previous start's teardown (its memory given back, the
# display server clearing its windows) runs on after it is killed and would be timed as part of the
# next start, slowing whichever program comes second by 40-60 ms on a two-core machine.
SETTLE_S = 0.3


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def until(ready, process):
    deadline = time.perf_counter() + TIMEOUT_S
    while not ready():
        if process.poll() is not None or time.perf_counter() > deadline:
            raise RuntimeError(f"{process.args[0]} ended or hung before it was ready")
        time.sleep(0.001)


def run_bare(program, env, *args):
    start = time.perf_counter()
    process = subprocess.Popen([program, *args], env=env, stdout=subprocess.PIPE)
    if process.stdout.readline().strip() != b"shown":
        raise RuntimeError("the bare window did not come up")
    return finish(process, start)


def run_tool(program, env, folder):
    log = os.path.join(folder, "startup_log.txt")
    if os.path.exists(log):
        os.remove(log)
    start = time.perf_counter()
    process = subprocess.Popen([program, "-demo", "-logfile", log], env=env, cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def filled():
        try:
            with open(log, "rb") as text:
                return READY_LINE in text.read()
        except FileNotFoundError:
            return False

    until(filled, process)
    return finish(process, start)


def finish(process, start):
    elapsed = time.perf_counter() - start
    memory = peak_kib(process.pid)
    process.kill()
    process.wait()
    time.sleep(SETTLE_S)
    return elapsed, memory


def main(tool, bare, runs):
    env = dict(os.environ)
    programs = (("bare", lambda folder: run_bare(bare, env)),
                ("text", lambda folder: run_bare(bare, env, "--with-text")),
                ("tool", lambda folder: run_tool(tool, env, folder)))
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(runs):
            for name, run in programs:
                elapsed, kib = run(folder)
                times[name].append(elapsed)
                memory[name].append(kib)
    t = {name: statistics.median(values) for name, values in times.items()}
    m = {name: statistics.median(values) for name, values in memory.items()}
    time_ratio = t["tool"] / (t["bare"] + PROTOCOL_WAITS_S)
    memory_ratio = m["tool"] / m["bare"]
    print(f"runs of each          : {runs}, alternated")
    print(f"bare window           : {t['bare']:.3f} s, {m['bare'] / 1024:.1f} MB peak")
    print(f"tapperconfig -demo    : {t['tool']:.3f} s, {m['tool'] / 1024:.1f} MB peak")
    print(f"time / (bare + {PROTOCOL_WAITS_S} s) : {time_ratio:.2f}  (goal <= 1.2)")
    print(f"memory / bare         : {memory_ratio:.2f}  (goal <= 1.2)")
    print("for reference, the bare window with a menu bar, a label, a bold button and a table:")
    print(f"                        {t['text']:.3f} s, {m['text'] / 1024:.1f} MB peak, "
          f"time / bare {t['text'] / t['bare']:.2f}, memory / bare {m['text'] / m['bare']:.2f}")
    return 0 if time_ratio <= 1.2 and memory_ratio <= 1.2 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 9))
