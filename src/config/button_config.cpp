/*
 * Converts button pin records to and from their raw 14-byte form and resets or resizes the
 * in-memory button configuration. The count setters ignore values above the array sizes, so counts
 * set through them stay within the fixed arrays.
 */
#include "config/button_config.h"

#include <cstring>

#include "logging/logger.h"

std::array<std::uint8_t, BTN_PIN_SIZE> pinToBytes(const BtnPin& pin) {
    std::array<std::uint8_t, BTN_PIN_SIZE> bytes{};
    // BtnPin is packed with no padding, so memcpy gives its fields' bytes in memory order,
    // little-endian by the header's assertion.
    std::memcpy(bytes.data(), &pin, BTN_PIN_SIZE);
    return bytes;
}

// bytes must point to at least BTN_PIN_SIZE readable bytes.
BtnPin pinFromBytes(const std::uint8_t* bytes) {
    BtnPin pin;
    std::memcpy(&pin, bytes, BTN_PIN_SIZE);
    return pin;
}

void ButtonConfig::resetConfig() {
    for (auto& list : lists) {
        list.fill(Action{});
    }
    for (auto& s : strings) {
        s.clear();
    }
    pins.fill(BtnPin{});
    // The in-use counts are left as they are; only contents are cleared.
    keyboardLayout = 0;
    buttonStatePollingInterval = 0;
}

void ButtonConfig::clearList(int n) {
    if (n < 0 || n >= ACTLIST_COUNT_MAX) {
        return;
    }
    // Clears only the first ACTION_COUNT actions; those past the current count keep their values.
    for (int j = 0; j < ACTION_COUNT; ++j) {
        lists[n][j] = Action{};
    }
}

void ButtonConfig::setActlist_count(std::uint8_t n) {
    if (n > ACTLIST_COUNT_MAX) {
        return;
    }
    logger().logFmt(LogLevel::INFO, "setActlist_count=%d", n);
    ACTLIST_COUNT = n;
}

void ButtonConfig::setAction_count(std::uint8_t n) {
    if (n > ACTION_COUNT_MAX) {
        return;
    }
    logger().logFmt(LogLevel::INFO, "setAction_count=%d", n);
    ACTION_COUNT = n;
}
