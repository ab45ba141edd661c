/*
 * Converts a ButtonConfig to JSON and back, and prints JSON in a layout suited to diffs. The
 * writer emits only entries within the counts, and the reader checks the JSON strictly against
 * that shape: every object must carry exactly the expected keys, every array as many entries as
 * the counts say, and every number its range. It stops at the first problem with a ConfigJsonError
 * whose message starts with a path such as lists[0][1].type. The counts are read before anything
 * else because they fix the array sizes the rest is checked against.
 */
#include "config_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "config/command_types.h"
#include "config/pin_field_table.h"
#include "json_text.h"
#include "keycodes/string_text.h"

namespace {

struct CountField {
    std::string_view name;
    std::uint8_t ButtonConfig::*member;
    int max;
};

// Each count with its JSON name and its upper bound; the same table drives writing, reading and
// the key check of the counts object.
constexpr std::array<CountField, 5> countFields = {{
    {"lists", &ButtonConfig::ACTLIST_COUNT, ACTLIST_COUNT_MAX},
    {"commands", &ButtonConfig::ACTION_COUNT, ACTION_COUNT_MAX},
    {"dataWords", &ButtonConfig::DATA_COUNT, DATA_COUNT_MAX},
    {"pins", &ButtonConfig::btnPinsCnt, btnPinsCnt_max},
    {"strings", &ButtonConfig::strLst_Count, strLst_Count_max},
}};

constexpr std::string_view TOP_LEVEL = "(top level)";

[[noreturn]] void fail(const std::string& path, const std::string& problem) {
    // An empty path means the problem lies in the outermost object.
    throw ConfigJsonError((path.empty() ? std::string(TOP_LEVEL) : path) + ": " + problem);
}

// Paths are built while descending: child("lists[0][1]", "type") gives lists[0][1].type, and
// item("pins", 2) gives pins[2].
std::string child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

constexpr std::size_t QUOTED_MAX = 40;

// A message names what it found without echoing all of it.
std::string describe(const Json& value) {
    // Arrays and objects are described by kind and size, e.g. "array of 3 entries"; a scalar by
    // its type name and its JSON text cut to 40 characters, with invalid UTF-8 replaced rather
    // than thrown on.
    if (value.is_structured()) {
        return fmt::format("{} of {} entries", value.type_name(), value.size());
    }
    return std::string(value.type_name()) + " " +
           excerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace), QUOTED_MAX);
}

void expectObject(const Json& value, const std::string& path,
                  const std::vector<std::string_view>& keys) {
    if (!value.is_object()) {
        fail(path, "must be an object, not " + describe(value));
    }
    // Unknown keys are checked before missing ones, so an object with both reports the unknown
    // key; the key is cut short because it comes from the input.
    for (const auto& entry : value.items()) {
        if (std::find(keys.begin(), keys.end(), entry.key()) == keys.end()) {
            fail(child(path, excerpt(entry.key(), QUOTED_MAX)),
                 "is not a field of the configuration");
        }
    }
    for (const std::string_view key : keys) {
        if (!value.contains(key)) {
            fail(child(path, key), "is missing");
        }
    }
}

const Json& expectArray(const Json& value, const std::string& path, std::size_t size) {
    if (!value.is_array()) {
        fail(path, "must be an array, not " + describe(value));
    }
    // The size must match exactly: too few and too many entries both fail.
    if (value.size() != size) {
        fail(path,
             fmt::format("must hold {} entries, as the counts say, not {}", size, value.size()));
    }
    return value;
}

std::int64_t integerIn(const Json& value, const std::string& path, std::int64_t min,
                       std::int64_t max) {
    if (!value.is_number_integer()) {
        fail(path, "must be a whole number, not " + describe(value));
    }
    // An unsigned value above max is caught before it is converted to int64, where a value above
    // the int64 range would not keep its value; number then takes max only so that it holds
    // something before the failure.
    const bool tooBig =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    const std::int64_t number = tooBig ? max : value.get<std::int64_t>();
    if (tooBig || number < min || number > max) {
        fail(path, fmt::format("{} is out of range {}..{}", value.dump(), min, max));
    }
    return number;
}

Json typeToJson(std::uint8_t type) {
    // A known type is written by name and any other by its number; typeFromJson accepts both
    // forms, so either one reads back to the same byte.
    return isKnownCommandType(type) ? Json(commandTypeNames[type]) : Json(type);
}

std::uint8_t typeFromJson(const Json& value, const std::string& path) {
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        const auto found = std::find(commandTypeNames.begin(), commandTypeNames.end(), name);
        if (found == commandTypeNames.end()) {
            fail(path, "\"" + excerpt(name, QUOTED_MAX) + "\" is not a command type");
        }
        return static_cast<std::uint8_t>(found - commandTypeNames.begin());
    }
    // A number is taken as it is in 0..255, whether or not it names a known type.
    return static_cast<std::uint8_t>(integerIn(value, path, 0, 255));
}

Json commandToJson(const Action& action, int dataCount) {
    Json data = Json::array();
    for (int d = 0; d < dataCount; ++d) {
        data.push_back(action.data[d]);
    }
    return Json{{"type", typeToJson(action.type)}, {"data", data}};
}

Action commandFromJson(const Json& value, const std::string& path, int dataCount) {
    expectObject(value, path, {"type", "data"});
    Action action;
    action.type = typeFromJson(value.at("type"), child(path, "type"));
    const std::string dataPath = child(path, "data");
    // data must hold exactly DATA_COUNT words, each in 0..0xFFFF.
    const Json& data = expectArray(value.at("data"), dataPath, static_cast<std::size_t>(dataCount));
    for (int d = 0; d < dataCount; ++d) {
        action.data[d] = static_cast<std::uint16_t>(
            integerIn(data[static_cast<std::size_t>(d)], item(dataPath, d), 0, 0xFFFF));
    }
    return action;
}

Json pinToJson(const BtnPin& pin) {
    Json json = Json::object();
    for (const PinField& field : pinFields) {
        json[std::string(field.name)] = field.get(pin);
    }
    return json;
}

BtnPin pinFromJson(const Json& value, const std::string& path) {
    // The expected keys are the pin field names, so adding a PinField adds a required JSON key.
    std::vector<std::string_view> names;
    for (const PinField& field : pinFields) {
        names.push_back(field.name);
    }
    expectObject(value, path, names);
    BtnPin pin;
    for (const PinField& field : pinFields) {
        // Each field is range-checked against its own min and max before set writes it.
        field.set(pin, integerIn(value.at(std::string(field.name)), child(path, field.name),
                                 field.min, field.max));
    }
    return pin;
}

std::string stringFromJson(const Json& value, const std::string& path, std::uint8_t layout) {
    if (!value.is_string()) {
        fail(path, "must be a string, not " + describe(value));
    }
    const StringBytes typed = stringBytes(value.get<std::string>(), layout);
    // Escape errors are looked for across all refused pieces first, so a malformed backslash is
    // reported ahead of an untypable character that comes earlier in the text.
    for (const std::string& piece : typed.refused) {
        if (piece.front() == '\\') {
            fail(path, "holds a backslash that is neither \\\\ nor \\x followed by two hex digits");
        }
    }
    if (!typed.refused.empty()) {
        fail(path, fmt::format("holds \"{}\", which {} cannot type; \\xNN writes any byte",
                               typed.refused.front(), keyboardLayoutTitle(layout)));
    }
    // The length is checked on the bytes after conversion, so an escape like \x41 counts as one
    // byte.
    if (typed.bytes.size() > STRING_LENGTH_MAX) {
        fail(path, fmt::format("is {} bytes long; at most {} fit", typed.bytes.size(),
                               STRING_LENGTH_MAX));
    }
    return typed.bytes;
}

void countsFromJson(const Json& value, ButtonConfig& cfg) {
    const std::string path = "counts";
    std::vector<std::string_view> names;
    for (const CountField& field : countFields) {
        names.push_back(field.name);
    }
    expectObject(value, path, names);
    for (const CountField& field : countFields) {
        cfg.*field.member = static_cast<std::uint8_t>(
            integerIn(value.at(std::string(field.name)), child(path, field.name), 0, field.max));
    }
}

}  // namespace

Json configToJson(const ButtonConfig& cfg) {
    Json counts = Json::object();
    for (const CountField& field : countFields) {
        counts[std::string(field.name)] = cfg.*field.member;
    }
    Json lists = Json::array();
    for (int i = 0; i < cfg.ACTLIST_COUNT; ++i) {
        Json list = Json::array();
        for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
            list.push_back(commandToJson(cfg.lists[i][j], cfg.DATA_COUNT));
        }
        lists.push_back(list);
    }
    Json pins = Json::array();
    for (int k = 0; k < cfg.btnPinsCnt; ++k) {
        pins.push_back(pinToJson(cfg.pins[k]));
    }
    Json strings = Json::array();
    for (int k = 0; k < cfg.strLst_Count; ++k) {
        strings.push_back(stringText(cfg.strings[k], cfg.keyboardLayout));
    }
    return Json{{"counts", counts},
                {"lists", lists},
                {"pins", pins},
                {"strings", strings},
                {"keyboardLayout", cfg.keyboardLayout},
                {"buttonStatePollingInterval", cfg.buttonStatePollingInterval}};
}

ButtonConfig configFromJson(const Json& json) {
    expectObject(
        json, "",
        {"counts", "lists", "pins", "strings", "keyboardLayout", "buttonStatePollingInterval"});
    ButtonConfig cfg;
    countsFromJson(json.at("counts"), cfg);
    // expectArray takes its size from the count just read, so "lists" must hold exactly
    // ACTLIST_COUNT lists, each of ACTION_COUNT commands.
    const Json& lists = expectArray(json.at("lists"), "lists", cfg.ACTLIST_COUNT);
    for (int i = 0; i < cfg.ACTLIST_COUNT; ++i) {
        const std::string listPath = item("lists", i);
        const Json& list =
            expectArray(lists[static_cast<std::size_t>(i)], listPath, cfg.ACTION_COUNT);
        for (int j = 0; j < cfg.ACTION_COUNT; ++j) {
            cfg.lists[i][j] = commandFromJson(list[static_cast<std::size_t>(j)], item(listPath, j),
                                              cfg.DATA_COUNT);
        }
    }
    const Json& pins = expectArray(json.at("pins"), "pins", cfg.btnPinsCnt);
    for (int k = 0; k < cfg.btnPinsCnt; ++k) {
        cfg.pins[k] = pinFromJson(pins[static_cast<std::size_t>(k)], item("pins", k));
    }
    // The strings are text in the layout's form, so the layout comes first.
    cfg.keyboardLayout =
        static_cast<std::uint8_t>(integerIn(json.at("keyboardLayout"), "keyboardLayout", 0, 255));
    const Json& strings = expectArray(json.at("strings"), "strings", cfg.strLst_Count);
    for (int k = 0; k < cfg.strLst_Count; ++k) {
        cfg.strings[k] = stringFromJson(strings[static_cast<std::size_t>(k)], item("strings", k),
                                        cfg.keyboardLayout);
    }
    cfg.buttonStatePollingInterval = static_cast<std::uint16_t>(
        integerIn(json.at("buttonStatePollingInterval"), "buttonStatePollingInterval", 0, 0xFFFF));
    return cfg;
}

namespace {

// Scalars count 0 and each array or object level adds one, so [1,2] is 1 and
// {"type":"x","data":[1]} is 2.
int nestingDepth(const Json& value) {
    int depth = 0;
    if (value.is_structured()) {
        for (const auto& element : value) {
            depth = std::max(depth, nestingDepth(element));
        }
        ++depth;
    }
    return depth;
}

// Texts from outside are escaped before they get here (jsonText); a byte that still is not
// UTF-8 becomes U+FFFD rather than making the whole output invalid.
std::string dumpText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool staysOnOneLine(const Json& value) {
    if (value.is_object()) {
        // An object of depth at most 2, such as one command, one pin record or the counts, is
        // printed on one line; an array only when all its elements are numbers. A data list
        // therefore stays whole, while lists and strings break one element per line.
        return nestingDepth(value) <= 2;
    }
    return std::all_of(value.begin(), value.end(),
                       [](const Json& element) { return element.is_number(); });
}

void appendReadable(std::string& text, const Json& value, int indent) {
    // Scalars and empty containers are dumped as they are, e.g. [] when there are no strings.
    if (!value.is_structured() || value.empty() || staysOnOneLine(value)) {
        text += dumpText(value);
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    text += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (const auto& entry : value.items()) {
        // Elements go on their own lines, indented two spaces more than the enclosing bracket,
        // which closes at the enclosing indent.
        text += (first ? "" : ",\n") + inner;
        if (value.is_object()) {
            text += dumpText(Json(entry.key())) + ": ";
        }
        appendReadable(text, entry.value(), indent + 2);
        first = false;
    }
    text +=
        "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string readableJson(const Json& json) {
    std::string text;
    appendReadable(text, json, 0);
    return text + "\n";
}
