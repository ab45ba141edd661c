#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "config/button_config.h"

// A configuration string seen with positions counted from 1, as the log messages count them.
// A byte past the end reads as 0, so a count that runs past the end never reads outside.
class ConfigBytes {
  public:
    explicit ConfigBytes(std::string_view bytes) : s_(bytes) {}

    int length() const { return static_cast<int>(s_.size()); }

    std::uint8_t at(int p) const {
        return (p >= 1 && p <= length()) ? static_cast<std::uint8_t>(s_[p - 1]) : 0;
    }

    // The bytes from p on, at most n of them; fewer when the string ends first.
    std::string_view from(int p, int n) const {
        if (p < 1 || p > length()) {
            return {};
        }
        return s_.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(n));
    }

    // Copies the bytes from p on into `out`; what lies past the end reads as 0.
    void copyTo(int p, std::span<std::uint8_t> out) const {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = at(p + static_cast<int>(i));
        }
    }

    // The position of the first `marker` at or after p.
    std::optional<int> find(unsigned char marker, int p) const {
        const auto start = static_cast<std::size_t>(std::max(p, 1) - 1);
        if (start >= s_.size()) {
            return std::nullopt;
        }
        const auto found = s_.find(static_cast<char>(marker), start);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        return static_cast<int>(found) + 1;
    }

    std::string_view view() const { return s_; }

  private:
    std::string_view s_;
};

// The pin record whose 14 bytes start at p.
inline BtnPin pinAt(const ConfigBytes& s, int p) {
    std::array<std::uint8_t, BTN_PIN_SIZE> raw{};
    s.copyTo(p, raw);
    return pinFromBytes(raw.data());
}
