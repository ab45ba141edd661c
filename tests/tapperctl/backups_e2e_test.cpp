// Backups through the executable, against tapper-vdev on a pseudo-terminal and --demo.
#include <gtest/gtest.h>

#include <future>
#include <map>

#include "config/backup_store.h"
#include "config/config_string.h"
#include "config_json.h"
#include "config_source.h"
#include "ctl_process.h"
#include "device/virtual_device.h"
#include "scoped_env.h"
#include "temp_folder.h"
#include "vdev_process.h"

namespace {

namespace fs = std::filesystem;

// Each run is a separate tapperctl process working against a pseudo-terminal device or --demo. The
// fixture saves a configuration that differs from the factory one in two places.
class BackupsE2E : public ::testing::Test {
  protected:
    BackupsE2E() {
        ButtonConfig other = virtualFactoryConfig();
        other.lists[0][1] = Action{CMD_DELAY_MS, {300, 0, 0}};
        other.strings[4] = "other";
        saveConfig(dir.file("other.qtf"), other);
    }

    TempFolder dir;
    // The runs inherit it: their backups stay in the test's folder.
    ScopedEnv dataHome{"XDG_DATA_HOME", dir.file("data")};
    // Declared after dataHome, so backupsFolder() is evaluated with XDG_DATA_HOME already set to
    // the test's folder. Reversing the order would point the store elsewhere.
    BackupStore store{backupsFolder()};
};

TEST_F(BackupsE2E, AWriteIsUndoneByRestoringItsBackup) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty()) << "tapper-vdev did not start";
    const std::vector<std::string> port{"--port", vdev.path()};
    // The lambda appends the port switch after each command's own arguments.
    const auto ctl = [&](std::vector<std::string> args) {
        args.insert(args.end(), port.begin(), port.end());
        return runCtl(args);
    };
    const CtlResult write = ctl({"write", dir.file("other.qtf"), "--flash"});
    ASSERT_EQ(write.exitCode, 0) << write.err;
    ASSERT_EQ(store.list().size(), 1U);
    const fs::path backup = store.pathOf(store.list()[0]);
    // A freshly started tapper-vdev holds the factory configuration, so the first backup is
    // exactly that string.
    EXPECT_EQ(readBytes(backup), getConfigStr(virtualFactoryConfig()));
    EXPECT_NE(write.err.find("backup saved: " + backup.string()), std::string::npos) << write.err;

    // Listing backups needs no device, so this run goes without --port, and the entry records the
    // pseudo-terminal's path as its port.
    const CtlResult listed = runCtl({"backups", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(Json::parse(listed.out).at(0)["port"], vdev.path());

    // Number 1 is the newest backup, and it is the only one so far.
    const CtlResult restore = ctl({"backups", "restore", "1", "--flash"});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    const CtlResult diff = ctl({"diff", "device", backup.string()});
    EXPECT_EQ(diff.exitCode, 0) << diff.err;
    EXPECT_EQ(diff.out, "");
    // The restore backed up what it replaced: the other configuration.
    ASSERT_EQ(store.list().size(), 2U);
    EXPECT_EQ(store.list()[0].operation, "restore");
    // The new backup's bytes equal the file that was written, so the device held the other
    // configuration unchanged.
    EXPECT_EQ(readBytes(store.pathOf(store.list()[0])), readBytes(dir.file("other.qtf")));
}

TEST_F(BackupsE2E, AnUnwritableFolderLeavesTheDeviceAsItWas) {
    VdevProcess vdev;
    ASSERT_FALSE(vdev.path().empty()) << "tapper-vdev did not start";
    // Writing the other configuration without a backup gives the device a known state that the
    // refused commands must leave alone.
    ASSERT_EQ(
        runCtl({"write", dir.file("other.qtf"), "--no-backup", "--port", vdev.path()}).exitCode, 0);
    fs::create_directories(store.folder().parent_path());
    writeBytes(store.folder(), "not a folder");
    saveConfig(dir.file("factory.qtf"), virtualFactoryConfig());
    for (const char* command : {"write", "flash", "factory"}) {
        // --yes confirms the factory reset; for write, the file goes right after the command name.
        std::vector<std::string> args{command, "--yes", "--port", vdev.path()};
        if (std::string(command) == "write") {
            args.insert(args.begin() + 1, dir.file("factory.qtf"));
        }
        const CtlResult r = runCtl(args);
        // Each command exits 1 on the backup error, and the final diff confirms that nothing
        // reached the device.
        EXPECT_EQ(r.exitCode, 1) << command << r.err;
        EXPECT_NE(r.err.find("tapperctl: could not back up the device's configuration"),
                  std::string::npos)
            << r.err;
    }
    const CtlResult diff = runCtl({"diff", "device", dir.file("other.qtf"), "--port", vdev.path()});
    EXPECT_EQ(diff.exitCode, 0) << diff.err;
    EXPECT_EQ(diff.out, "") << "neither written nor reset";
}

TEST_F(BackupsE2E, EveryDeviceOfAllIsBackedUpByItsOwnWorker) {
    VdevProcess first;
    VdevProcess second;
    ASSERT_FALSE(first.path().empty() || second.path().empty()) << "tapper-vdev did not start";
    ButtonConfig own = virtualFactoryConfig();
    own.strings[2] = "second device";
    saveConfig(dir.file("own.qtf"), own);
    // The second device gets own, so the two backups differ and each can be matched to its port.
    ASSERT_EQ(
        runCtl({"write", dir.file("own.qtf"), "--no-backup", "--port", second.path()}).exitCode, 0);
    const CtlResult all = runCtl({"write", dir.file("other.qtf"), "--flash", "--all", "--port",
                                  first.path() + "," + second.path()});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // Keyed by port, so a missing backup, or one saved from the wrong device, makes the maps
    // differ.
    std::map<std::string, std::string> byPort;
    for (const BackupEntry& entry : store.list()) {
        byPort[entry.port] = readBytes(store.pathOf(entry));
    }
    EXPECT_EQ(byPort, (std::map<std::string, std::string>{
                          {first.path(), getConfigStr(virtualFactoryConfig())},
                          {second.path(), getConfigStr(own)}}));
}

TEST_F(BackupsE2E, ProcessesBackingUpAtOnceStoreOneCopyOfOneConfiguration) {
    std::vector<std::future<CtlResult>> runs;
    for (int i = 0; i < 4; ++i) {
        // Four concurrent processes each write to their own demo device, and all of them back up
        // the same factory configuration into one folder.
        runs.push_back(std::async(std::launch::async, [this] {
            return runCtl({"write", dir.file("other.qtf"), "--demo"});
        }));
    }
    for (auto& run : runs) {
        const CtlResult r = run.get();
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    // Each demo device starts from the factory configuration: one backup holds it.
    const std::vector<BackupEntry> entries = store.list();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(readBytes(store.pathOf(entries[0])), getConfigStr(virtualFactoryConfig()));
    // The index has one entry too, so concurrent runs neither duplicate the backup nor leave a
    // second record of it.
    EXPECT_EQ(parseBackupIndex(readBytes(store.folder() / "index.json"))->size(), 1U);
}

}  // namespace
