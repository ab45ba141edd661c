/*
 * Tests the JSON form of a button configuration. configToJson builds the document, readableJson
 * lays it out as text, and configFromJson reads it back. configFromJson checks every field and
 * throws ConfigJsonError, whose message begins with the path of the field at fault. Round trips
 * compare the two configurations through getConfigStr and also check DATA_COUNT directly. Each bad
 * case starts from one valid document and changes or removes a single entry through a JSON
 * pointer, so every failure is tied to one field.
 */
#include "config_json.h"

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "test_configs.h"

namespace {

TEST(ConfigJson, TheWholeConfigurationSurvivesTheRoundTrip) {
    ButtonConfig small;
    small.DATA_COUNT = 2;
    small.lists[0][0] = Action{CMD_KEYBOARD, {0x2000, 'c', 0}};
    // Three shapes: the full test configuration, one with a smaller data-word count, and the
    // defaults. Each goes through the readable text and a fresh parse, so readableJson's layout is
    // part of the trip.
    for (const ButtonConfig& cfg : {fullConfig(), small, ButtonConfig{}}) {
        const Json json = configToJson(cfg);
        const ButtonConfig back = configFromJson(Json::parse(readableJson(json)));
        EXPECT_EQ(getConfigStr(back), getConfigStr(cfg));
        EXPECT_EQ(back.DATA_COUNT, cfg.DATA_COUNT);
    }
}

TEST(ConfigJson, StringsOfEveryByteSurviveTheRoundTripOnEveryLayout) {
    ButtonConfig cfg;
    for (int c = 0; c < 256; ++c) {
        // Byte c goes to string c mod strLst_Count_max, so every value 0..255 appears exactly once
        // across the strings; with a maximum of 16, string 1 would hold bytes 1, 17, 33 and so on.
        cfg.strings[static_cast<std::size_t>(c % strLst_Count_max)] += static_cast<char>(c);
    }
    // Strings are written as text in the configuration's keyboard layout, so each layout tried
    // must still give back the same bytes.
    for (const std::uint8_t layout : {0, 1, 2, 9}) {
        cfg.keyboardLayout = layout;
        const ButtonConfig back = configFromJson(Json::parse(readableJson(configToJson(cfg))));
        EXPECT_EQ(back.strings, cfg.strings) << "layout " << int{layout};
    }
}

TEST(ConfigJson, NamesTypesAndPinFieldsAndWritesStringsAsText) {
    const Json json = configToJson(fullConfig());
    EXPECT_EQ(json["lists"][0][2]["type"], "Keyboard");
    // A type with a name is written as that name, while type 10 here is written as its number.
    EXPECT_EQ(json["lists"][0][10]["type"], 10);
    EXPECT_EQ(json["lists"][1][0]["data"], Json::parse("[16, 65519, 32768]"));
    // Signed pin fields stay negative in the document instead of wrapping to large unsigned
    // values.
    EXPECT_EQ(json["pins"][0]["listRelease"], -128);
    EXPECT_EQ(json["pins"][0]["triggerTime"], -2000000000);
    // In the text form of the configuration's layout 1: no control character, no byte that is
    // not UTF-8.
    EXPECT_EQ(json["strings"][1], "\\x00\\xFF\\\\x41\"\\x0D\\x0A;=\\xC3\\xA4");
    EXPECT_EQ(json["counts"], Json::parse(R"({"lists":16,"commands":16,"dataWords":3,
                                             "pins":6,"strings":16})"));
}

TEST(ConfigJson, EachCommandAndPinIsOneLineOfTheReadableText) {
    const std::string text = readableJson(configToJson(fullConfig()));
    // The readable text puts each command on its own line indented six spaces, and each pin and
    // string on a line indented four, so the searches include the newlines and indents around
    // them.
    EXPECT_NE(text.find("\n      {\"type\":\"None\",\"data\":[0,65535,32768]},\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n    {\"physPin\":2,\"pinMode\":2,"), std::string::npos);
    EXPECT_NE(text.find("\n    \"str3\",\n"), std::string::npos);
}

struct BadCase {
    const char* pointer;  // where the valid document is changed
    const char* value;    // JSON text put there; empty removes the entry
    const char* message;  // the error's text begins with this
};

// Each case breaks one rule: a count, data word or type out of range, a value of the wrong JSON
// kind, an array of the wrong length, an unknown or missing key, or a refused string escape.
// Messages are matched as prefixes, so the cut-short ones fix only how the message starts.
const BadCase badCases[] = {
    {"/counts/lists", "17", "counts.lists: 17 is out of range 0..16"},
    {"/counts/dataWords", "-1", "counts.dataWords: -1 is out of range 0..3"},
    {"/counts/pins", "\"4\"", "counts.pins: must be a whole number"},
    {"/lists/1/2/data/0", "70000", "lists[1][2].data[0]: 70000 is out of range 0..65535"},
    {"/lists/1/2/data/2", "1.5", "lists[1][2].data[2]: must be a whole number"},
    {"/lists/3/0/data/1", "18446744073709551615", "lists[3][0].data[1]: 18446744073709551615 is"},
    {"/lists/1/2/type", "\"Keybaord\"", "lists[1][2].type: \"Keybaord\" is not a command type"},
    {"/lists/1/2/type", "256", "lists[1][2].type: 256 is out of range 0..255"},
    {"/lists/0/3/data", "[1,2]", "lists[0][3].data: must hold 3 entries"},
    {"/lists/5", "[]", "lists[5]: must hold 8 entries"},
    {"/lists/0/0/comment", "\"x\"", "lists[0][0].comment: is not a field"},
    {"/pins/1/listRepeat", "200", "pins[1].listRepeat: 200 is out of range -128..127"},
    {"/pins/0/physPin", "", "pins[0].physPin: is missing"},
    {"/pins/2", "3", "pins[2]: must be an object"},
    {"/strings/3", "\"a\\\\q\"", "strings[3]: holds a backslash"},
    {"/strings/4", "7", "strings[4]: must be a string"},
    {"/keyboardLayout", "", "keyboardLayout: is missing"},
    {"/buttonStatePollingInterval", "65536", "buttonStatePollingInterval: 65536 is out of range"},
    {"/extra", "1", "extra: is not a field of the configuration"},
};

TEST(ConfigJson, RefusesJsonThatDoesNotFitAndNamesTheField) {
    ButtonConfig cfg;
    cfg.lists[1][2] = Action{CMD_KEYBOARD, {1, 2, 3}};
    const Json valid = configToJson(cfg);
    for (const auto& c : badCases) {
        Json json = valid;
        const Json::json_pointer pointer(c.pointer);
        // An empty value removes the entry from its parent through the pointer's parent and last
        // token; otherwise the value replaces the entry, or adds it, as for /extra.
        if (*c.value == '\0') {
            json[pointer.parent_pointer()].erase(pointer.back());
        } else {
            json[pointer] = Json::parse(c.value);
        }
        try {
            configFromJson(json);
            ADD_FAILURE() << "accepted " << c.pointer;
        } catch (const ConfigJsonError& e) {
            // rfind with a start of 0 can only return 0 when the message begins with c.message, so
            // this is a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(ConfigJson, RefusesAStringLongerThanTheDeviceTakes) {
    Json json = configToJson(ButtonConfig{});
    json["strings"][2] = std::string(255, 'a');
    EXPECT_EQ(configFromJson(json).strings[2].size(), 255u);
    // 254 plain bytes plus two \xFF escapes decode to 256 bytes, one more than the 255 just
    // accepted, so the length limit applies after the escapes are decoded.
    json["strings"][2] = std::string(254, 'a') + "\\xFF\\xFF";
    EXPECT_THROW(configFromJson(json), ConfigJsonError);
}

TEST(ConfigJson, RefusesADocumentThatIsNoObject) {
    for (const char* text : {"[]", "3", "null", "\"config\""}) {
        try {
            configFromJson(Json::parse(text));
            ADD_FAILURE() << text;
        } catch (const ConfigJsonError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("(top level): must be an object", 0), 0u);
        }
    }
}

}  // namespace
