#include "app/font_warmup.h"

#if defined(__linux__)
#include <fontconfig/fontconfig.h>
#endif

FontWarmup::FontWarmup() {
#if defined(__linux__)
    // Fontconfig sets up its configuration once per process, safely from any thread.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmup::~FontWarmup() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
