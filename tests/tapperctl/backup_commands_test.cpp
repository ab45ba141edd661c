/*
 * Tests tapperctl's automatic backups and its backups command in this process, against the
 * fixture's virtual device. The fixture constructor writes its own configuration to the device
 * with --no-backup and saves a second file that differs in one string. It then records the
 * device's configuration string in before and clears sent, so each test sees only its own traffic.
 * The replacing commands are listed once in a table and reused by every test that must cover them
 * all. blockBackupsFolder makes each backup fail by putting a plain file where the folder belongs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/backup_store.h"
#include "config/config_string.h"
#include "config_json.h"
#include "config_show.h"
#include "config_source.h"
#include "ctl_fixture.h"

namespace {

namespace fs = std::filesystem;

// tapperctl's backups against the fixture's virtual device, which holds a configuration of its
// own (not the factory one) when each test starts.
class CtlBackupTest : public CtlFixture {
  protected:
    CtlBackupTest() {
        ButtonConfig own = virtualFactoryConfig();
        // A delay that differs from the factory configuration lets before be told apart from a
        // fresh device or a factory reset.
        own.lists[2][0] = Action{CMD_DELAY_MS, {77, 0, 0}};
        saveConfig(dir.file("own.qtb"), own);
        // --no-backup keeps the store empty here, which the first test asserts.
        EXPECT_EQ(run({"write", dir.file("own.qtb"), "--no-backup"}), EXIT_OK) << err.str();
        ButtonConfig other = own;
        other.strings[3] = "other";
        saveConfig(dir.file("other.qtb"), other);
        before = device->workingConfigStr();
        sent.clear();
    }

    // Built from the same backupsFolder() the runs use, so list() sees exactly what they stored.
    BackupStore store{backupsFolder()};
    std::string before;

    // These three commands overwrite what the device holds. None may appear when a backup has
    // failed first.
    bool replacingSent() const {
        return std::any_of(sent.begin(), sent.end(), [](const std::string& bytes) {
            return bytes == "i;" || bytes == "s;" || bytes == "factory;";
        });
    }
    void blockBackupsFolder() {
        // The parent folder exists, but a plain file at the folder's own path makes creating the
        // folder fail.
        fs::create_directories(store.folder().parent_path());
        writeBytes(store.folder(), "not a folder");
    }
};

struct ReplacingCase {
    std::vector<std::string> args;  // "<other>" stands for a file other than the device's
    // The operation name that the backup entry must record for this command.
    const char* operation;
};

const ReplacingCase replacingCases[] = {
    {{"write", "<other>"}, "write"},
    {{"write", "<other>", "--flash"}, "flash"},
    {{"flash"}, "flash"},
    {{"factory", "--yes"}, "factory"},
};

std::vector<std::string> withFile(std::vector<std::string> args, const std::string& file) {
    // Only whole arguments equal to "<other>" are replaced; other text is left as it is.
    std::replace(args.begin(), args.end(), std::string("<other>"), file);
    return args;
}

TEST_F(CtlBackupTest, EveryReplacingCommandFirstBacksUpWhatTheDeviceHeld) {
    EXPECT_TRUE(store.list().empty()) << "--no-backup takes none";
    for (const ReplacingCase& c : replacingCases) {
        // Each case starts with no backups and a fresh device holding own, so exactly one backup,
        // equal to before, must result.
        fs::remove_all(store.folder());
        device = std::make_shared<VirtualDevice>();
        ASSERT_EQ(run({"write", dir.file("own.qtb"), "--no-backup"}), EXIT_OK);
        sent.clear();
        const auto args = withFile(c.args, dir.file("other.qtb"));
        ASSERT_EQ(run(args), EXIT_OK) << err.str();
        const std::vector<BackupEntry> entries = store.list();
        ASSERT_EQ(entries.size(), 1U) << testing::PrintToString(args);
        EXPECT_EQ(store.read(entries[0]), before);
        EXPECT_EQ(entries[0].operation, c.operation);
        EXPECT_EQ(entries[0].port, "ttyV0");
        EXPECT_EQ(entries[0].firmware, "firmware version 2.3.0 (virtual device)");
        EXPECT_EQ(sent[1], "o;") << "the device is read before anything replaces it";
        EXPECT_NE(err.str().find("tapperctl: backup saved: " + store.pathOf(entries[0]).string()),
                  std::string::npos)
            << err.str();
    }
}

TEST_F(CtlBackupTest, NothingIsBackedUpWhenNothingIsReplaced) {
    // These three runs must read nothing: the factory reset is not confirmed, the write's file is
    // missing, and the flash skips its backup. So no o; appears.
    EXPECT_EQ(run({"factory"}), EXIT_FAILED);  // not confirmed
    EXPECT_EQ(run({"write", dir.file("missing.qtb")}), EXIT_FAILED);
    EXPECT_EQ(run({"flash", "--no-backup"}), EXIT_OK);
    EXPECT_TRUE(store.list().empty());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "o;"), 0);
}

TEST_F(CtlBackupTest, AnEqualDeviceIsNotBackedUpTwice) {
    ASSERT_EQ(run({"flash"}), EXIT_OK);
    // The second flash finds the device equal to the newest backup and stores nothing more.
    ASSERT_EQ(run({"flash"}), EXIT_OK);
    EXPECT_EQ(store.list().size(), 1U);
    EXPECT_NE(err.str().find("tapperctl: backup: the newest one already holds this"),
              std::string::npos)
        << err.str();
}

TEST_F(CtlBackupTest, AnUnwritableFolderStopsBeforeAnythingIsSent) {
    blockBackupsFolder();
    for (const ReplacingCase& c : replacingCases) {
        sent.clear();
        const auto args = withFile(c.args, dir.file("other.qtb"));
        EXPECT_EQ(run(args), EXIT_FAILED) << testing::PrintToString(args);
        // replacingSent scans this run's whole log, so the refusal must come before any replacing
        // command is sent.
        EXPECT_FALSE(replacingSent()) << testing::PrintToString(sent);
        // One line, the last, says why and what to do.
        const std::string message = err.str();
        const auto line = message.find(
            "tapperctl: could not back up the device's configuration "
            "(cannot create the folder " +
            store.folder().string());
        ASSERT_NE(line, std::string::npos) << message;
        // The first newline after the message is the last character of the stream, which makes the
        // message the final line.
        EXPECT_EQ(message.find('\n', line), message.size() - 1) << message;
        EXPECT_NE(message.find("add --no-backup", line), std::string::npos) << message;
    }
    EXPECT_EQ(device->workingConfigStr(), before);
    // The same write-and-flash with --no-backup added then succeeds, showing that the blocked
    // folder was the only obstacle.
    auto args = withFile(replacingCases[1].args, dir.file("other.qtb"));
    args.push_back("--no-backup");
    EXPECT_EQ(run(args), EXIT_OK) << err.str();
}

TEST_F(CtlBackupTest, BackupsAreListedShownAndRestored) {
    ASSERT_EQ(run({"write", dir.file("other.qtb"), "--flash"}), EXIT_OK) << err.str();
    ASSERT_EQ(run({"factory", "--yes"}), EXIT_OK) << err.str();
    const std::vector<BackupEntry> entries = store.list();
    // Two replacing runs leave two backups; list() gives the factory one first, newest first.
    ASSERT_EQ(entries.size(), 2U);

    ASSERT_EQ(run({"backups"}), EXIT_OK) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(text.find("Backups in " + store.folder().string() + ", newest first:\n"), 0U) << text;
    // Rows are numbered from 1, newest first, and each row carries the entry's time and "before"
    // with its operation.
    const auto first = text.find("\n  1  " + entries[0].time + "  before factory ");
    const auto second = text.find("\n  2  " + entries[1].time + "  before flash ");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_NE(text.find(entries[1].file), std::string::npos) << text;

    ASSERT_EQ(run({"backups", "--json"}), EXIT_OK) << err.str();
    const Json json = Json::parse(out.str());
    ASSERT_EQ(json.size(), 2U);
    EXPECT_EQ(json[1]["number"], 2);
    EXPECT_EQ(json[1]["operation"], "flash");
    EXPECT_EQ(json[1]["port"], "ttyV0");
    // bytes is the size of the stored configuration string, here the size of before.
    EXPECT_EQ(json[1]["bytes"], before.size());
    EXPECT_EQ(json[1]["file"], store.pathOf(entries[1]).string());

    ASSERT_EQ(run({"backups", "show", "2"}), EXIT_OK) << err.str();
    EXPECT_EQ(out.str(), "Backup 2: " + store.pathOf(entries[1]).string() + "\n\n" +
                             showText(loadConfigFile(store.pathOf(entries[1]))));

    sent.clear();
    ASSERT_EQ(run({"backups", "restore", "2", "--flash"}), EXIT_OK) << err.str();
    // With --flash the restored configuration lands in flash as well, which is why the last
    // command sent is s;.
    EXPECT_EQ(getConfigStr(device->flash()), before);
    EXPECT_EQ(sent.back(), "s;");
    // The restore backed up what it replaced, and that backup is now listed first.
    EXPECT_EQ(store.list().front().operation, "restore");
    // diff exits 0 and prints nothing when the device matches the backup.
    EXPECT_EQ(run({"diff", "device", store.pathOf(entries[1]).string()}), EXIT_OK);
    EXPECT_EQ(out.str(), "");
}

TEST_F(CtlBackupTest, ABackupNumberOutsideTheListIsRefused) {
    ASSERT_EQ(run({"flash"}), EXIT_OK);
    // Only one backup exists, so both 0 and 2 fall outside the numbers, which start at 1.
    for (const char* number : {"0", "2"}) {
        sent.clear();
        EXPECT_EQ(run({"backups", "restore", number}), EXIT_FAILED);
        EXPECT_NE(err.str().find("there is no backup " + std::string(number) + " in"),
                  std::string::npos)
            << err.str();
        EXPECT_TRUE(sent.empty());
    }
    // A number that does not parse is a usage error rather than a missing backup.
    EXPECT_EQ(run({"backups", "show", "many"}), EXIT_USAGE);
    ASSERT_EQ(run({"backups"}, {}), EXIT_OK);
    fs::remove_all(store.folder());
    // With the folder removed, listing still succeeds and says that there are no backups yet.
    ASSERT_EQ(run({"backups"}), EXIT_OK);
    EXPECT_EQ(out.str(), "No backups yet in " + store.folder().string() + ".\n");
}

}  // namespace
