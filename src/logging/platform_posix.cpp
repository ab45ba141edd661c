#include <system_error>

#include "logging/platform.h"

std::filesystem::path executablePath(const char* argv0) {
    std::error_code ec;
#if defined(__linux__)
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return self;
    }
#endif
    auto fallback = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
    return ec ? std::filesystem::path(argv0 != nullptr ? argv0 : "") : fallback;
}
