#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/backup_index.h"
#include "logging/platform.h"

inline constexpr std::size_t BACKUPS_KEPT = 200;

// Where backups go: "tapperconfig/backups" below the platform's data folder ($XDG_DATA_HOME or
// ~/.local/share, %LOCALAPPDATA% on Windows). Empty when the platform names no data folder.
std::filesystem::path backupsFolder();
std::filesystem::path backupsFolderIn(const std::string& dataHome);

// What a device held before an operation replaced it.
struct BackupRequest {
    std::string_view configStr;  // the configuration string as the device sent it
    std::string_view operation;  // a lower-case word: "flash", "write", "factory", ...
    std::string_view port;
    std::string_view firmware;
    DateTime time;
};

enum class BackupStatus { Saved, SameAsNewest, Failed };

struct BackupOutcome {
    BackupStatus status = BackupStatus::Failed;
    std::string file;   // the backup's name: the new one, or the newest it equals
    std::string error;  // why it failed
};

// The folder of backups and its index. Any number of threads and processes may save at once:
// each save holds a lock on the folder, so names stay distinct and the index loses no entry.
class BackupStore {
  public:
    explicit BackupStore(std::filesystem::path folder, std::size_t kept = BACKUPS_KEPT)
        : folder_(std::move(folder)), kept_(kept) {}

    const std::filesystem::path& folder() const { return folder_; }

    // Stores the bytes unless they equal the newest backup's, then removes the oldest backups
    // beyond the number kept.
    BackupOutcome save(const BackupRequest& request);

    // Newest first. Backup files the index does not know (after it was lost) come last, by
    // name; index entries whose file is gone are left out.
    std::vector<BackupEntry> list() const;

    std::optional<std::string> read(const BackupEntry& entry) const;
    std::filesystem::path pathOf(const BackupEntry& entry) const { return folder_ / entry.file; }

  private:
    std::vector<BackupEntry> oldestFirst() const;
    std::string uniqueName(const BackupRequest& request,
                           const std::vector<BackupEntry>& entries) const;
    void removeBeyondKept(std::vector<BackupEntry>& entries) const;
    bool writeIndex(const std::vector<BackupEntry>& entries) const;

    std::filesystem::path folder_;
    std::size_t kept_;
};
