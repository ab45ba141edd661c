/*
 * Builds data for the config tests. randomConfig fills every list entry, pin and string of a
 * ButtonConfig with random values and draws each count up to its maximum. bytes turns integers
 * into a byte string. withEntriesInUse predicts what parsing source's string into target should
 * leave, for comparison after a round trip.
 */
#include "model_support.h"

namespace {
template <typename T>
T uniform(std::mt19937& rng, int lo, int hi) {
    return static_cast<T>(std::uniform_int_distribution<int>(lo, hi)(rng));
}
}  // namespace

ButtonConfig randomConfig(std::mt19937& rng) {
    ButtonConfig c;
    for (auto& list : c.lists) {
        for (auto& action : list) {
            action.type = uniform<std::uint8_t>(rng, 0, 255);
            for (auto& word : action.data) {
                word = uniform<std::uint16_t>(rng, 0, 0xFFFF);
            }
        }
    }
    for (auto& text : c.strings) {
        // Lengths stop at 255, so getConfigStr never has to cut a random string.
        text.resize(uniform<std::size_t>(rng, 0, 255));
        for (auto& ch : text) {
            ch = uniform<char>(rng, -128, 127);
        }
    }
    for (auto& pin : c.pins) {
        pin = BtnPin{uniform<std::uint8_t>(rng, 0, 255),     uniform<std::uint8_t>(rng, 0, 255),
                     uniform<std::uint8_t>(rng, 0, 255),     uniform<std::int8_t>(rng, -128, 127),
                     uniform<std::int8_t>(rng, -128, 127),   uniform<std::int8_t>(rng, -128, 127),
                     uniform<std::uint16_t>(rng, 0, 0xFFFF), static_cast<std::int32_t>(rng()),
                     uniform<std::uint16_t>(rng, 0, 0xFFFF)};
    }
    // The layout is drawn from 0 to 2.
    c.keyboardLayout = uniform<std::uint8_t>(rng, 0, 2);
    c.buttonStatePollingInterval = uniform<std::uint16_t>(rng, 0, 0xFFFF);
    c.ACTLIST_COUNT = uniform<std::uint8_t>(rng, 0, ACTLIST_COUNT_MAX);
    c.ACTION_COUNT = uniform<std::uint8_t>(rng, 0, ACTION_COUNT_MAX);
    c.DATA_COUNT = uniform<std::uint8_t>(rng, 0, DATA_COUNT_MAX);
    c.btnPinsCnt = uniform<std::uint8_t>(rng, 0, btnPinsCnt_max);
    c.strLst_Count = uniform<std::uint8_t>(rng, 0, strLst_Count_max);
    return c;
}

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    // Each value becomes one char, so values from 0 to 255 map to single bytes such as 0xEE.
    for (int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

ButtonConfig withEntriesInUse(const ButtonConfig& source, const ButtonConfig& target) {
    // The counts, layout and interval come from source. Within those counts, each command's type
    // and first DATA_COUNT words, each pin and each string are copied from source. Everything else
    // keeps target's value.
    ButtonConfig want = target;
    want.ACTLIST_COUNT = source.ACTLIST_COUNT;
    want.ACTION_COUNT = source.ACTION_COUNT;
    want.DATA_COUNT = source.DATA_COUNT;
    want.btnPinsCnt = source.btnPinsCnt;
    want.strLst_Count = source.strLst_Count;
    for (int i = 0; i < source.ACTLIST_COUNT; ++i) {
        for (int j = 0; j < source.ACTION_COUNT; ++j) {
            want.lists[i][j].type = source.lists[i][j].type;
            for (int d = 0; d < source.DATA_COUNT; ++d) {
                want.lists[i][j].data[d] = source.lists[i][j].data[d];
            }
        }
    }
    for (int k = 0; k < source.btnPinsCnt; ++k) {
        want.pins[k] = source.pins[k];
    }
    for (int k = 0; k < source.strLst_Count; ++k) {
        want.strings[k] = source.strings[k];
    }
    want.keyboardLayout = source.keyboardLayout;
    want.buttonStatePollingInterval = source.buttonStatePollingInterval;
    return want;
}
