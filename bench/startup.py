#!/usr/bin/env python3
"""Cold starts of `tapperconfig -demo` against two windows of the same size, alternated.

The reference is the like-for-like window: a menu bar, a label, a bold button and a 10x6 table of
text, what any window of this kind holds before it does anything. The bare window, an empty one,
shows what Qt alone costs. Prints the medians and, against each, the start-up time over (window +
the protocol's 0.2 s of waits at start) and the peak memory. Goals, against the reference: time at
most 1.10, memory at most 1.15; the exit code says whether both are met.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROTOCOL_WAITS_S = 0.2  # 100 ms after "h;", 100 ms after "o;"
TIME_GOAL = 1.10
MEMORY_GOAL = 1.15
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
    print(f"runs of each           : {runs}, alternated")
    print(f"bare window            : {t['bare']:.3f} s, {m['bare'] / 1024:.1f} MB peak")
    print(f"reference window       : {t['text']:.3f} s, {m['text'] / 1024:.1f} MB peak")
    print(f"tapperconfig -demo     : {t['tool']:.3f} s, {m['tool'] / 1024:.1f} MB peak")
    print(f"{'against':<22} | {'time / (it + 0.2 s)':>20} | {'memory / it':>12}")
    met = True
    for name, label, goals in (("text", "reference window", (TIME_GOAL, MEMORY_GOAL)),
                               ("bare", "bare window", None)):
        time_ratio = t["tool"] / (t[name] + PROTOCOL_WAITS_S)
        memory_ratio = m["tool"] / m[name]
        time_text, memory_text = f"{time_ratio:.2f}", f"{memory_ratio:.2f}"
        if goals:
            time_text += f" (goal <= {goals[0]:.2f})"
            memory_text += f" (goal <= {goals[1]:.2f})"
            met = time_ratio <= goals[0] and memory_ratio <= goals[1]
        print(f"{label:<22} | {time_text:>20} | {memory_text:>12}")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 9))
