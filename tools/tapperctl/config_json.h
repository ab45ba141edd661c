#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "config/button_config.h"

using Json = nlohmann::ordered_json;

// JSON that does not fit the model; the message begins with the field's path.
class ConfigJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Everything in use: the counts, the commands of every list, the pin records by field name,
// the strings (see bytesToText), the keyboard layout and the polling interval.
Json configToJson(const ButtonConfig& cfg);

// The configuration `json` describes; throws ConfigJsonError naming the first field that does
// not fit. Entries beyond the counts stay as in a reset model.
ButtonConfig configFromJson(const Json& json);

// Indented text in which each command, pin record and number list stays on one line, so that a
// change shows as one changed line in a diff.
std::string readableJson(const Json& json);
