/*
 * Checks that DeviceBackup saves the configuration string the session last read into a BackupStore
 * before an operation replaces the device's configuration. The fixture connects a virtual device,
 * and readDevice reads its configuration through the protocol so the session has a string to keep.
 * A fixed clock makes the file names predictable, and ScriptedPrompts answers the question asked
 * when saving fails. The tests cover a save with no serial traffic, skipping a save that would
 * repeat the newest backup, nothing to do before any read, and a loop test that the terminal sends
 * only after its backup.
 */
#include "device/device_backup.h"

#include <deque>

#include "device/serial_terminal.h"
#include "protocol_fixture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr DateTime NOW{2026, 12, 16, 14, 3, 22};

// Answers the backup's question from a script and keeps what it was asked.
class ScriptedPrompts : public UserPrompts {
  public:
    void showStatus(std::string_view) override {}
    void showInformation(std::string_view, std::string_view) override {}
    void showWarning(std::string_view) override {}
    QuestionAnswer ask(const Question& question) override {
        asked.push_back({std::string(question.text), question.defaultAnswer});
        // An exhausted script answers No, so a test that scripts no answer declines to go on.
        const QuestionAnswer answer = answers.empty() ? QuestionAnswer::No : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return answer;
    }

    struct Asked {
        std::string text;
        QuestionAnswer defaultAnswer;
    };
    std::deque<QuestionAnswer> answers;
    std::vector<Asked> asked;
};

class DeviceBackupTest : public ProtocolFixture {
  protected:
    DeviceBackupTest() { reconnect({"ttyV0", " firmware version 2.3.0 (virtual device)"}); }

    void readDevice() {
        std::string configStr;
        ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
        // Clearing the sent bytes lets a test see only what the backup itself sends, apart from
        // the read.
        link->sentBytes.clear();
    }
    // Puts a file where the backups folder should be, so that it cannot be made.
    void blockFolder() {
        // The parent is made first, so the blocking file can be written at the exact path of the
        // folder.
        fs::create_directories(folder.parent_path());
        writeBytes(folder, "not a folder");
    }

    TempFolder temp;
    fs::path folder = temp.path() / "backups";
    BackupStore store{folder};
    ScriptedPrompts prompts;
    DeviceBackup backup{store, session, prompts, [] { return NOW; }};
};

TEST_F(DeviceBackupTest, TheLastReadConfigurationIsSavedWithoutTraffic) {
    readDevice();
    ASSERT_TRUE(backup.beforeReplacing(BEFORE_FLASH));
    EXPECT_TRUE(link->sentBytes.empty());
    const std::vector<BackupEntry> entries = store.list();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(store.read(entries[0]), device->workingConfigStr());
    // The file name is the fixed clock's date and time, then the operation, with the qtf
    // extension.
    EXPECT_EQ(entries[0].file, "2026-12-16_14-03-22_before-flash.qtf");
    EXPECT_EQ(entries[0].port, "ttyV0");
    EXPECT_EQ(entries[0].firmware, "firmware version 2.3.0 (virtual device)");
    EXPECT_TRUE(log.contains("Backup before flash saved: "));
    // The same string again adds no file, and the log names the newest backup instead.
    ASSERT_TRUE(backup.beforeReplacing(BEFORE_WRITE));
    EXPECT_EQ(store.list().size(), 1U);
    EXPECT_TRUE(log.contains("Backup before write: the newest backup"));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(DeviceBackupTest, BeforeAnyReadThereIsNothingToSave) {
    EXPECT_TRUE(backup.beforeReplacing(BEFORE_WRITE));
    // With nothing to save, not even the folder is created and no question is asked.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(DeviceBackupTest, AFailedBackupAsksWhetherToGoOnDefaultingToNo) {
    readDevice();
    blockFolder();
    // The answer decides the result: the operation goes on only after Yes, and the default offered
    // is No.
    for (const QuestionAnswer answer : {QuestionAnswer::No, QuestionAnswer::Yes}) {
        prompts.answers = {answer};
        EXPECT_EQ(backup.beforeReplacing(BEFORE_FACTORY), answer == QuestionAnswer::Yes);
    }
    ASSERT_EQ(prompts.asked.size(), 2U);
    EXPECT_EQ(prompts.asked[0].defaultAnswer, QuestionAnswer::No);
    const std::string& text = prompts.asked[0].text;
    EXPECT_NE(text.find("could not be backed up to " + folder.string()), std::string::npos) << text;
    EXPECT_NE(text.find("Go on without a backup?"), std::string::npos) << text;
    EXPECT_TRUE(log.contains("Backup before factory failed: cannot create the folder"));
}

TEST_F(DeviceBackupTest, TheLoopTestWritesOnlyAfterItsBackup) {
    SerialTerminal terminal{session, protocol, &backup};
    terminal.setPolling(true);
    readDevice();
    EXPECT_EQ(terminal.send("LOOPTEST"), TerminalSend::Sent);
    // With polling on, the expected traffic has the command last, after an i; request and the
    // session's kept configuration string. The saved backup names the operation looptest.
    EXPECT_EQ(link->sentBytes,
              (std::vector<std::string>{"i;", session.lastConfigStr(), "LOOPTEST"}));
    ASSERT_EQ(store.list().size(), 1U);
    EXPECT_EQ(store.list()[0].operation, "looptest");

    link->sentBytes.clear();
    fs::remove_all(folder);
    blockFolder();
    prompts.answers = {QuestionAnswer::No};
    // The backup fails and the answer is No, so the command is refused and nothing reaches the
    // link.
    EXPECT_EQ(terminal.send("LOOPTEST"), TerminalSend::NotSent);
    EXPECT_TRUE(link->sentBytes.empty());
}

}  // namespace
