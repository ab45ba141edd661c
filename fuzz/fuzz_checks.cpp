#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

#include "logging/logger.h"

namespace {
struct Utf8Lead {
    unsigned char first;
    unsigned char last;
    int continuations;
    unsigned char secondMin;  // the second byte's range where the lead byte narrows it
    unsigned char secondMax;
};

// RFC 3629, table of well-formed byte sequences.
constexpr Utf8Lead utf8Leads[] = {
    {0x00, 0x7F, 0, 0x80, 0xBF}, {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const Utf8Lead* leadOf(unsigned char byte) {
    for (const Utf8Lead& lead : utf8Leads) {
        if (byte >= lead.first && byte <= lead.last) {
            return &lead;
        }
    }
    return nullptr;
}

bool continuationsFit(std::string_view text, std::size_t at, const Utf8Lead& lead) {
    if (text.size() - at < 1 + static_cast<std::size_t>(lead.continuations)) {
        return false;
    }
    for (int i = 1; i <= lead.continuations; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        const unsigned char min = i == 1 ? lead.secondMin : 0x80;
        const unsigned char max = i == 1 ? lead.secondMax : 0xBF;
        if (byte < min || byte > max) {
            return false;
        }
    }
    return true;
}
}  // namespace

void fuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "FINDING: %s\n", what);
        std::abort();
    }
}

std::string_view fuzzBytes(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view()
                     : std::string_view(reinterpret_cast<const char*>(data), size);
}

bool isValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Lead* lead = leadOf(static_cast<unsigned char>(text[at]));
        if (lead == nullptr || !continuationsFit(text, at, *lead)) {
            return false;
        }
        at += 1 + static_cast<std::size_t>(lead->continuations);
    }
    return true;
}

void silenceLogger() {
    logger().endBuffering();
}
