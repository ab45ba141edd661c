#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The configuration files loaded or saved last, newest first, each once (UTF-8 paths).
class RecentFiles {
  public:
    static constexpr std::size_t limit = 8;

    // Empty names are dropped, the rest kept in order up to the limit.
    explicit RecentFiles(const std::vector<std::string>& files = {});

    // `file` becomes the newest; the oldest beyond the limit is forgotten.
    void add(const std::string& file);
    // A file that could not be opened is no longer offered.
    void remove(const std::string& file);
    const std::vector<std::string>& files() const { return files_; }

  private:
    std::vector<std::string> files_;
};

// The menu entry for the `index`th file (from 0): "&1 name  (folder)", with the file's own '&'
// shown as it is; the first nine have their number as the mnemonic.
std::string recentFileCaption(std::size_t index, const std::string& file);
