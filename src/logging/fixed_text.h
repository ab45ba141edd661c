#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Text built in a buffer of its own, never on the heap: the fatal-signal path uses it, where the
// heap may be locked or broken. What does not fit is cut off.
class FixedText {
  public:
    static constexpr std::size_t capacity = 512;

    FixedText& append(std::string_view text);
    // Upper-case digits, at least `minDigits` of them.
    FixedText& appendHex(std::uint64_t value, int minDigits);
    FixedText& appendDecimal(std::uint64_t value, int minDigits = 1);
    // Blanks until the text is `width` characters long.
    FixedText& padTo(std::size_t width);
    // Cuts the text to at most `length` characters.
    void truncate(std::size_t length);

    std::string_view view() const { return {text_.data(), size_}; }
    std::size_t size() const { return size_; }

  private:
    std::array<char, capacity> text_{};
    std::size_t size_ = 0;
};
