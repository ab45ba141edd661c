/*
 * Reads and writes the follow rules as JSON. rulesOf checks the parsed document and builds
 * FollowRules, throwing at the first bad field. followRulesOfText turns any exception, parse
 * errors included, into a fault text, and loadFollowRules adds the file's name and a size limit.
 * saveFollowRules reloads the current file first; when that fails it copies the file aside before
 * ReplacingFileWriter replaces it with followRulesText's output. A missing file loads as empty
 * rules with following off and no fault.
 */
#include "follow/follow_rules_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "config/path_text.h"
#include "config/replacing_file_writer.h"
#include "device/settings_folder.h"

namespace {
using Json = nlohmann::json;

// Far more than any hand-made set of rules; a larger file is not ours.
constexpr std::uintmax_t MAX_FILE_SIZE = 1024 * 1024;

std::string fieldText(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end() || !field->is_string()) {
        throw std::runtime_error(std::string("a rule has no text \"") + name + "\"");
    }
    return field->get<std::string>();
}

// The value is clamped to -1..16 before the int cast, so a huge number cannot wrap into range:
// 2^40 becomes 16 and is refused, while 7 stays 7 and passes. Floats and strings are refused by
// is_number_integer.
int listOf(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end() || !field->is_number_integer() ||
        !isFollowList(static_cast<int>(
            std::clamp<std::int64_t>(field->get<std::int64_t>(), -1, FOLLOW_LIST_MAX + 1)))) {
        throw std::runtime_error(std::string("\"") + name + "\" is no list number from " +
                                 std::to_string(FOLLOW_LIST_MIN) + " to " +
                                 std::to_string(FOLLOW_LIST_MAX));
    }
    return field->get<int>();
}

FollowRules rulesOf(const Json& json) {
    if (!json.is_object() || !json.contains("rules") || !json["rules"].is_array()) {
        throw std::runtime_error("it holds no \"rules\" list");
    }
    FollowRules rules;
    // Only "rules" is required; a missing "defaultList" means list 0 and a missing "follow" means
    // off.
    rules.defaultList = json.contains("defaultList") ? listOf(json, "defaultList") : 0;
    rules.following = json.value("follow", false);
    for (const Json& rule : json["rules"]) {
        if (!rule.is_object()) {
            throw std::runtime_error("a rule is no object");
        }
        // The title is optional but must be text when present; app and list are required in every
        // rule.
        const std::string title = rule.contains("title") ? fieldText(rule, "title") : "";
        rules.rules.push_back({fieldText(rule, "app"), title, listOf(rule, "list")});
    }
    return rules;
}
}  // namespace

std::filesystem::path followRulesFileIn(const std::filesystem::path& settingsFolder) {
    return programSettingsFileIn(settingsFolder, FOLLOW_RULES_FILE_NAME);
}

std::filesystem::path followRulesFile() {
    return followRulesFileIn(userSettingsFolder());
}

std::string followRulesText(const FollowRules& rules) {
    Json list = Json::array();
    for (const FollowRule& rule : rules.rules) {
        // An empty title pattern is left out, which rulesOf reads back as empty, so rules survive
        // a write and a read unchanged.
        Json entry = {{"app", rule.app}, {"list", rule.list}};
        if (!rule.titlePattern.empty()) {
            entry["title"] = rule.titlePattern;
        }
        list.push_back(std::move(entry));
    }
    const Json json = {
        {"follow", rules.following}, {"defaultList", rules.defaultList}, {"rules", list}};
    // Two-space indentation and a final newline keep the file easy to edit by hand.
    return json.dump(2) + "\n";
}

FollowRulesLoad followRulesOfText(const std::string& text) {
    try {
        return {rulesOf(Json::parse(text)), {}};
    } catch (const std::exception& e) {
        return {{}, e.what()};
    }
}

FollowRulesLoad loadFollowRules(const std::filesystem::path& file) {
    std::error_code ec;
    // A failed check (ec set) also ends here and counts as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // A file over MAX_FILE_SIZE is refused before any of it is read.
    if (ec || !in || size > MAX_FILE_SIZE) {
        return {{}, "cannot read " + utf8Of(file)};
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    FollowRulesLoad load = followRulesOfText(text);
    if (!load.ok()) {
        // Prefixing the path keeps each fault understandable on its own in the log and the status.
        load.fault = utf8Of(file) + " is no rules file: " + load.fault;
    }
    return load;
}

std::string saveFollowRules(const std::filesystem::path& file, const FollowRules& rules) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Reloading decides whether the existing file holds something a user could lose; a missing
    // file loads fine, so nothing is copied for it.
    if (!loadFollowRules(file).ok()) {
        std::filesystem::path kept = file;
        kept += FOLLOW_RULES_BROKEN_SUFFIX;
        // An earlier .broken copy is overwritten; if copying fails the save stops, so the
        // unreadable file stays as it is.
        std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) {
            return "cannot keep the unreadable " + utf8Of(file) + " as " + utf8Of(kept);
        }
    }
    ReplacingFileWriter writer(file);
    if (!writer.write(followRulesText(rules)) || !writer.commit()) {
        return "cannot write " + utf8Of(file);
    }
    return {};
}
