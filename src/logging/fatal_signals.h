#pragma once

// Segmentation fault (stack overflow included), floating-point exception, illegal instruction,
// abort and bus error end the program with exit code 217 after "EXCEPTION (global): ..." and the
// stack from the faulting address on are written to the log files of fatal_log_files.h and to
// standard error (fatal_signals_posix.cpp, fatal_signals_win.cpp).
//
// On POSIX systems the handler is async-signal-safe: no heap, no locks, no logger sinks; it runs
// on a stack of its own, so that an overflow of the installing thread's stack is reported too;
// and a watchdog ends the program with 217 should anything still block.
void installFatalSignalHandlers();
