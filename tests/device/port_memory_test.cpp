/*
 * Tests how the device search uses a one-line file that remembers the port where a device was last
 * found, and where that file lives. The fixture runs SearchDevice over ttyS0..ttyS62 against a
 * board of virtual devices. Every link call goes into one shared trace, which each search clears
 * first, and helpers filter that trace into opens and identify requests. Tests plug in devices,
 * seed or spoil the memory file, search, then check which ports were opened in what order and what
 * the file holds afterwards. Later suites check the port-file test, which search plans get a
 * memory, and the settings folder rules.
 */
#include "device/port_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "config/path_text.h"
#include "device/connect_options.h"
#include "device/discovery.h"
#include "device/settings_folder.h"
#include "device_doubles.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace {
// Builds ttyS0 through ttyS<last> inclusive, so portsUpTo(62) gives 63 names and portsUpTo(3)
// gives four.
std::vector<std::string> portsUpTo(int last) {
    std::vector<std::string> names;
    for (int n = 0; n <= last; ++n) {
        names.push_back("ttyS" + std::to_string(n));
    }
    return names;
}

// Turns port names into the "open <port>" entries a traced link writes, in the same order, so they
// compare directly with opened().
Trace opens(const std::vector<std::string>& ports) {
    Trace entries;
    for (const std::string& port : ports) {
        entries.push_back("open " + port);
    }
    return entries;
}

// A search over 63 ports with the memory in a folder of the test's own.
class PortMemoryTest : public ::testing::Test {
  protected:
    // Clearing the trace first lets opened() and identifies() see only this search; the memory is
    // a parameter so a test can search with one other than the fixture's own.
    SearchOutcome search(const PortMemory& with) {
        trace.clear();
        return SearchDevice(session, effects,
                            {.ports = ports, .makeLink = makeLink, .portExists = unlistedThere},
                            &with)
            .outcome;
    }
    SearchOutcome search() { return search(memory); }
    void plugIn(const std::string& port) {
        board.devices[port] = std::make_shared<VirtualDevice>();
    }
    // Keeps only the open entries, so sends, waits and closes don't disturb order comparisons.
    Trace opened() const {
        Trace entries;
        std::copy_if(trace.begin(), trace.end(), std::back_inserter(entries),
                     [](const std::string& entry) { return entry.starts_with("open "); });
        return entries;
    }
    // An identify request is counted as the exact send entry a traced link writes, one per port
    // that was asked.
    std::size_t identifies() const {
        return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), "send h; dl=100"));
    }

    LogCapture log;
    TempFolder dir;
    // Declared after dir, so the temp folder exists when the memory's path is built from it;
    // member declaration order decides this.
    PortMemory memory{portMemoryFileIn(dir.path())};
    PortBoard board;
    Trace trace;
    // Holds a reference to trace, which must therefore be declared before it.
    RecordingEffects effects{trace};
    DeviceSession session;
    std::vector<std::string> ports = portsUpTo(62);
    // The ports there besides the listed ones.
    std::vector<std::string> unlisted;
    // Reports whether a port outside the list exists; a test can change unlisted between searches
    // to make such a port vanish.
    PortCheck unlistedThere = [this](const std::string& port) {
        return std::find(unlisted.begin(), unlisted.end(), port) != unlisted.end();
    };
    // Counts every link made on the board and wraps it so that its calls land in trace.
    LinkFactory makeLink = [this]() -> std::unique_ptr<SerialLink> {
        ++board.linksMade;
        return std::make_unique<TracingLink>(std::make_unique<BoardLink>(board), trace);
    };
};

TEST_F(PortMemoryTest, KnownDeviceConnectsAfterOneIdentify) {
    plugIn("ttyS40");
    memory.remember("ttyS40");
    // With ttyS40 remembered, only that port is opened and asked once, instead of the 41 opens a
    // search in list order would need.
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens({"ttyS40"}));
    EXPECT_EQ(identifies(), 1u);
    EXPECT_EQ(board.linksMade, 1);
    EXPECT_EQ(session.portName(), "ttyS40");
}

TEST_F(PortMemoryTest, FoundPortIsAskedFirstNextTime) {
    plugIn("ttyS40");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    // Without a memory the search walks ttyS0..ttyS40, which is 41 opens, and then writes the
    // found port followed by a line end.
    EXPECT_EQ(opened().size(), 41u);
    EXPECT_EQ(readBytes(memory.file()), "ttyS40\n");
    EXPECT_EQ(memory.file(), dir.path() / "tapperconfig" / "last_port");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens({"ttyS40"}));
}

TEST_F(PortMemoryTest, MovedDeviceIsFoundInTheUsualOrderAfterTheRememberedPort) {
    plugIn("ttyS5");
    memory.remember("ttyS40");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    // Expected is ttyS40 first, then ttyS0..ttyS5 in list order: seven opens in all, after which
    // the memory holds ttyS5 instead.
    Trace expected = opens({"ttyS40"});
    const Trace usual = opens(portsUpTo(5));
    expected.insert(expected.end(), usual.begin(), usual.end());
    EXPECT_EQ(opened(), expected);
    EXPECT_EQ(memory.recall(), "ttyS5");
}

TEST_F(PortMemoryTest, OldFirmwareIsStillWhereTheDeviceIs) {
    plugIn("ttyS7");
    board.devices["ttyS7"]->faults.oldFirmware = true;
    ASSERT_EQ(search(), SearchOutcome::FirmwareTooOld);
    // The memory is updated even though the device is rejected for its firmware, since the port is
    // still where the device is.
    EXPECT_EQ(memory.recall(), "ttyS7");
}

TEST_F(PortMemoryTest, NoDeviceKeepsWhatWasRemembered) {
    memory.remember("ttyS40");
    ASSERT_EQ(search(), SearchOutcome::NoDevice);
    EXPECT_EQ(opened().front(), "open ttyS40");
    // 63 opens, not 64: the remembered port is asked first and is not asked again at its place in
    // the list.
    EXPECT_EQ(opened().size(), 63u);
    EXPECT_EQ(memory.recall(), "ttyS40");
}

// A pseudo-terminal is a port the system does not list; the memory names it all the same.
TEST_F(PortMemoryTest, ARememberedPortTheSystemDoesNotListIsAskedFirstWhileItIsThere) {
    plugIn("pts/4");
    unlisted = {"pts/4"};
    memory.remember("pts/4");
    // pts/4 is not among the listed ports; it is asked only because it is remembered and the port
    // check reports it present.
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens({"pts/4"}));
    EXPECT_EQ(session.portName(), "pts/4");

    unlisted.clear();
    ASSERT_EQ(search(), SearchOutcome::NoDevice);
    // Once the check reports pts/4 gone, only the 63 listed ports are opened, and the failed
    // search leaves the memory unchanged.
    EXPECT_EQ(opened(), opens(ports)) << "a port that is gone is not asked";
    EXPECT_EQ(memory.recall(), "pts/4");
}

TEST(PortFileTest, OnlyADeviceFileThatIsThereCountsAsAPort) {
    TempFolder dir;
    writeBytes(dir.path() / "plain", "x");
    // A regular file, a missing name and a folder all fail the check; /dev/null is a device file
    // and passes where it exists.
    EXPECT_FALSE(portFileExists(dir.file("plain")));
    EXPECT_FALSE(portFileExists(dir.file("missing")));
    EXPECT_FALSE(portFileExists(utf8Of(dir.path())));
#if !defined(_WIN32)
    EXPECT_TRUE(portFileExists("/dev/null"));
#endif
}

// What the file may hold when it is not one line naming a port of the list: the search keeps
// its usual order, and the port found replaces it.
struct FileCase {
    const char* name;
    std::optional<std::string> content;  // none: no file
};

// In every case ttyS3 is found after four opens in list order, and the file is rewritten to hold
// just that port and a line end. The Binary entry passes its length so that all five bytes are
// kept; a bare literal would stop at the zero byte.
const FileCase fileCases[] = {
    {"Missing", std::nullopt},
    {"Empty", ""},
    {"EmptyLine", "\n"},
    {"NoLineEnd", "ttyS40"},
    {"TwoLines", "ttyS40\nttyS41\n"},
    {"ControlCharacter", "tty\x01S40\n"},
    {"Binary", std::string("\xEE\x10\x00\xA3\n", 5)},
    {"TooLong", std::string(2000, 'a') + "\n"},
    {"PortNotInTheList", "COM7\n"},
};

class PortMemoryFileTest : public PortMemoryTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PortMemoryFileTest, KeepsTheUsualOrder) {
    // The Missing case has no content, so neither folder nor file is made for it.
    if (const auto& content = GetParam().content) {
        // The memory's folder may not exist yet, so it is created before the file is written.
        std::filesystem::create_directories(memory.file().parent_path());
        writeBytes(memory.file(), *content);
    }
    plugIn("ttyS3");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens(portsUpTo(3)));
    EXPECT_EQ(readBytes(memory.file()), "ttyS3\n");
}

// Each case name becomes the test name, so the names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(PortMemory, PortMemoryFileTest, ::testing::ValuesIn(fileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortMemoryTest, UnwritableFolderDoesNotStopTheSearch) {
    // A plain file stands where the memory's folder would have to be, so the memory file can be
    // neither read nor written.
    writeBytes(dir.path() / "not a folder", "x");
    const PortMemory blocked{portMemoryFileIn(dir.path() / "not a folder")};
    plugIn("ttyS3");
    ASSERT_EQ(search(blocked), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens(portsUpTo(3)));
    // Nothing could be written, so recall gives nothing and the failure shows only in the log.
    EXPECT_EQ(blocked.recall(), std::nullopt);
    EXPECT_TRUE(log.contains("Last port: could not keep ttyS3 in")) << log.dump();
}

TEST_F(PortMemoryTest, FileThatIsAFolderIsNeitherReadNorReplaced) {
    // A folder sits at the file's own path: the search keeps list order and leaves the folder in
    // place.
    std::filesystem::create_directories(memory.file());
    plugIn("ttyS3");
    ASSERT_EQ(search(), SearchOutcome::DeviceAccepted);
    EXPECT_EQ(opened(), opens(portsUpTo(3)));
    EXPECT_TRUE(std::filesystem::is_directory(memory.file()));
}

TEST(PortMemoryPlanTest, OnlyTheSystemSearchRemembers) {
    TempFolder dir;
    // Points the settings variable at the temp folder, so the system plan's memory file lands
    // inside it.
    ScopedEnv settings{CONFIG_HOME_VARIABLE, utf8Of(dir.path())};
    const SearchPlan system = makeSearchPlan({}, {}, {});
    ASSERT_TRUE(system.portMemory);
    EXPECT_EQ(system.memory()->file(), dir.path() / "tapperconfig" / "last_port");
    // The other two argument forms tested get no memory.
    EXPECT_EQ(makeSearchPlan({false, "/dev/pts/4"}, {}, {}).memory(), nullptr);
    EXPECT_EQ(makeSearchPlan({true, ""}, {}, {}).memory(), nullptr);
}

#ifndef _WIN32
struct FolderCase {
    const char* name;
    const char* configHome;
    const char* home;
    const char* folder;
};

// The config home is used only when absolute; otherwise HOME with .config is used, and with
// neither the folder is empty.
const FolderCase folderCases[] = {
    {"ConfigHome", "/x/settings", "/home/u", "/x/settings"},
    {"HomeWithoutConfigHome", nullptr, "/home/u", "/home/u/.config"},
    {"RelativeConfigHomeIsIgnored", "settings", "/home/u", "/home/u/.config"},
    {"Neither", nullptr, nullptr, ""},
};

class SettingsFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SettingsFolderTest, FollowsTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    ScopedEnv configHome{"XDG_CONFIG_HOME", c.configHome};
    ScopedEnv home{"HOME", c.home};
    EXPECT_EQ(userSettingsFolder(), std::filesystem::path(c.folder));
    // An empty settings folder gives an empty memory file path, and any other folder gives a
    // non-empty one.
    EXPECT_EQ(portMemoryFile().empty(), std::string_view(c.folder).empty());
}

INSTANTIATE_TEST_SUITE_P(PortMemory, SettingsFolderTest, ::testing::ValuesIn(folderCases),
                         [](const auto& info) { return std::string(info.param.name); });
#endif
}  // namespace
