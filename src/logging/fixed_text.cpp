/*
 * Fills FixedText's own buffer without the heap. appendHex and appendDecimal write digits right to
 * left into a 64-character array on the stack, then hand the filled tail to append. append copies
 * only what still fits below capacity and drops the rest. padTo and truncate only move size_.
 */
#include "logging/fixed_text.h"

#include <algorithm>

namespace {
constexpr std::string_view hexDigits = "0123456789ABCDEF";

// The digits of `value` in `base`, most significant first, at least `minDigits` of them.
std::string_view digitsOf(std::uint64_t value, unsigned base, int minDigits,
                          std::array<char, 64>& buffer) {
    // Digits are written from the end backwards while any remain or fewer than minDigits are
    // written: 0 with minDigits 1 gives "0", and 255 in base 16 with minDigits 4 gives "00FF".
    std::size_t start = buffer.size();
    const std::size_t leastStart = buffer.size() - static_cast<std::size_t>(std::max(minDigits, 1));
    while (value != 0 || start > leastStart) {
        buffer[--start] = hexDigits[value % base];
        value /= base;
    }
    return {buffer.data() + start, buffer.size() - start};
}
}  // namespace

FixedText& FixedText::append(std::string_view text) {
    // size_ never exceeds capacity, so the subtraction cannot wrap; a 600-character text on an
    // empty buffer keeps its first 512.
    const std::size_t count = std::min(text.size(), capacity - size_);
    std::copy_n(text.data(), count, text_.data() + size_);
    size_ += count;
    return *this;
}

FixedText& FixedText::appendHex(std::uint64_t value, int minDigits) {
    std::array<char, 64> buffer{};
    // The clamp to 64 keeps leastStart inside the 64-character buffer for any larger minDigits.
    return append(digitsOf(value, 16, std::min(minDigits, 64), buffer));
}

FixedText& FixedText::appendDecimal(std::uint64_t value, int minDigits) {
    std::array<char, 64> buffer{};
    return append(digitsOf(value, 10, std::min(minDigits, 64), buffer));
}

FixedText& FixedText::padTo(std::size_t width) {
    // Padding stops at capacity even when `width` is larger.
    while (size_ < std::min(width, capacity)) {
        text_[size_++] = ' ';
    }
    return *this;
}

void FixedText::truncate(std::size_t length) {
    size_ = std::min(size_, length);
}
