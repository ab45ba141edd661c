/*
 * Keeps a folder of configuration backups with a JSON index beside them. save locks the folder and
 * rebuilds the entry list from the folder and the index. It skips the write when the newest backup
 * holds the same bytes; otherwise it writes the new file under an unused name, prunes the oldest
 * beyond the kept count and rewrites the index. Every list comes from oldestFirst, which
 * reconciles the index with the folder's actual files. A failure of the backup itself comes back
 * as an outcome, while a failed prune or index write is only logged.
 */
#include "config/backup_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <system_error>

#include "config/file_lock.h"
#include "config/path_text.h"
#include "config/replacing_file_writer.h"
#include "logging/logger.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOCK_NAME = "index.lock";
// Far above any configuration string or index; a bigger file is not ours.
constexpr std::size_t READ_LIMIT = 1 << 20;

std::optional<std::string> readLimited(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    std::string data;
    std::array<char, 8192> chunk{};
    // The loop also takes the last partial chunk: read fails at end of file, but gcount still
    // holds the bytes it got.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so reading stops within one chunk of the limit rather than
        // loading an oversized file whole.
        if (data.size() > READ_LIMIT) {
            return std::nullopt;
        }
    }
    // bad() separates a read error from the normal end of file, which sets only eof and fail.
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

BackupOutcome failed(std::string error) {
    return {BackupStatus::Failed, {}, std::move(error)};
}

// The names of the backup files in the folder.
std::set<std::string> backupFilesIn(const fs::path& folder) {
    std::set<std::string> files;
    std::error_code ec;
    // A missing or unreadable folder sets ec and yields an empty set instead of throwing.
    for (const fs::directory_entry& item : fs::directory_iterator(folder, ec)) {
        const std::string name = utf8Of(item.path().filename());
        std::error_code typeError;
        // Only regular files whose names parse as backups count, so the index and the lock file
        // are left out.
        if (item.is_regular_file(typeError) && entryFromFileName(name)) {
            files.insert(name);
        }
    }
    return files;
}

}  // namespace

std::filesystem::path backupsFolderIn(const std::string& dataHome) {
    if (dataHome.empty()) {
        return {};
    }
    return pathFromUtf8(dataHome) / "tapperconfig" / "backups";
}

std::filesystem::path backupsFolder() {
    return backupsFolderIn(userDataBaseDir());
}

BackupOutcome BackupStore::save(const BackupRequest& request) {
    if (folder_.empty()) {
        return failed(
            "the system names no folder for user data (HOME, XDG_DATA_HOME or "
            "LOCALAPPDATA)");
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        return failed(
            fmt::format("cannot create the folder {}: {}", utf8Of(folder_), ec.message()));
    }
    // The lock is held until save returns, covering reading the list, choosing the name, writing
    // and rewriting the index, so concurrent savers see each other's files.
    const FileLock lock(folder_ / LOCK_NAME);
    if (!lock.locked()) {
        return failed(fmt::format("cannot lock {}: {}", utf8Of(folder_ / LOCK_NAME), lock.error()));
    }
    std::vector<BackupEntry> entries = oldestFirst();
    // Only the newest backup is compared; an identical older one does not prevent a save.
    if (!entries.empty() && read(entries.back()) == request.configStr) {
        return {BackupStatus::SameAsNewest, entries.back().file, {}};
    }
    const BackupEntry entry{
        uniqueName(request, entries),          backupTimeText(request.time),
        std::string(request.operation),        printableBackupText(request.port),
        printableBackupText(request.firmware), request.configStr.size()};
    ReplacingFileWriter file(pathOf(entry));
    if (!file.isOpen() || !file.write(request.configStr) || !file.commit()) {
        return failed(fmt::format("cannot write {}", utf8Of(pathOf(entry))));
    }
    entries.push_back(entry);
    // Pruning runs after the new entry joins the list, so it counts toward kept_.
    removeBeyondKept(entries);
    // The save still succeeds: the file is on disk, and oldestFirst picks it up as unindexed next
    // time.
    if (!writeIndex(entries)) {
        logger().logFmt(LogLevel::WARNING, "Backup index not updated: %s",
                        utf8Of(folder_ / BACKUP_INDEX_NAME));
    }
    return {BackupStatus::Saved, entry.file, {}};
}

std::vector<BackupEntry> BackupStore::list() const {
    std::vector<BackupEntry> entries = oldestFirst();
    std::reverse(entries.begin(), entries.end());
    return entries;
}

std::optional<std::string> BackupStore::read(const BackupEntry& entry) const {
    return readLimited(pathOf(entry));
}

std::vector<BackupEntry> BackupStore::oldestFirst() const {
    std::set<std::string> unindexed = backupFilesIn(folder_);
    const auto indexText = readLimited(folder_ / BACKUP_INDEX_NAME);
    const auto indexed = indexText ? parseBackupIndex(*indexText) : std::nullopt;
    std::vector<BackupEntry> known;
    // Erasing both confirms the file exists and marks it as indexed; a duplicated index entry is
    // taken once, since the second erase returns 0.
    for (const BackupEntry& entry : indexed.value_or(std::vector<BackupEntry>{})) {
        if (unindexed.erase(entry.file) == 1) {
            known.push_back(entry);
        }
    }
    // Files the index lost were there before everything it still holds.
    std::vector<BackupEntry> entries;
    for (const std::string& name : unindexed) {
        // Every name here came from backupFilesIn, which kept only names entryFromFileName
        // accepts, so the optional holds a value.
        BackupEntry entry = *entryFromFileName(name);
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(folder_ / name, ec);
        // A size that cannot be read is recorded as 0.
        entry.bytes = ec ? 0 : size;
        entries.push_back(std::move(entry));
    }
    entries.insert(entries.end(), known.begin(), known.end());
    return entries;
}

std::string BackupStore::uniqueName(const BackupRequest& request,
                                    const std::vector<BackupEntry>& entries) const {
    // Tries copy 1, 2, 3 and so on until a name is neither on disk nor carried by an entry; two
    // saves of "write" in one second get "..._before-write.qtf" and "..._before-write_2.qtf".
    for (int copy = 1;; ++copy) {
        std::string name = backupFileName(request.time, request.operation, copy);
        std::error_code ec;
        const bool taken =
            fs::exists(folder_ / name, ec) ||
            std::any_of(entries.begin(), entries.end(),
                        [&](const BackupEntry& entry) { return entry.file == name; });
        if (!taken) {
            return name;
        }
    }
}

void BackupStore::removeBeyondKept(std::vector<BackupEntry>& entries) const {
    // With 201 entries and kept_ 200, excess is 1, so only entries[0], the oldest, is removed.
    const std::size_t excess = entries.size() > kept_ ? entries.size() - kept_ : 0;
    std::vector<BackupEntry> left;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::error_code ec;
        // An old entry is dropped when removal succeeded or the file was already gone (false
        // without error); on an error it stays in the list and is logged.
        if (i < excess && (fs::remove(pathOf(entries[i]), ec) || !ec)) {
            continue;
        }
        if (ec) {
            logger().logFmt(LogLevel::WARNING, "Old backup not removed: %s: %s",
                            utf8Of(pathOf(entries[i])), ec.message());
        }
        left.push_back(entries[i]);
    }
    entries = std::move(left);
}

bool BackupStore::writeIndex(const std::vector<BackupEntry>& entries) const {
    ReplacingFileWriter file(folder_ / BACKUP_INDEX_NAME);
    return file.isOpen() && file.write(backupIndexText(entries)) && file.commit();
}
