#pragma once

#include <string>
#include <vector>

// What one run of the tapperctl executable left behind.
struct CtlResult {
    int exitCode = -1;  // -1: it did not end by itself (killed at the deadline, or a signal)
    std::string out;
    std::string err;
};

// Runs tapperctl with `args`, feeding `input` to its standard input, and waits for it to end.
CtlResult runCtl(const std::vector<std::string>& args, const std::string& input = {});
