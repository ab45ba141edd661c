#pragma once

#include <filesystem>

// The running program's own file; `argv0` is the fallback when the system cannot tell.
std::filesystem::path executablePath(const char* argv0);
