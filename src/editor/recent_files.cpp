/*
 * Keeps the recent configuration files as a newest-first list with no repeats and no more than
 * `limit` entries, and builds their menu captions. The constructor feeds a stored list through
 * `add` and `remove`. This keeps the stored order while it drops empty names and later repeats.
 */
#include "editor/recent_files.h"

#include <algorithm>

#include "config/path_text.h"

namespace {
// Doubles each '&' so that a menu shows it as a character and does not take it as a mnemonic
// marker: "a&b.ini" becomes "a&&b.ini".
std::string escapedMnemonics(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '&') {
            escaped += '&';
        }
    }
    return escaped;
}
}  // namespace

RecentFiles::RecentFiles(const std::vector<std::string>& files) {
    // Walking from the back adds the oldest first, and `add` puts each file in front, so the
    // stored first file ends up first again. With a repeat, the earlier (newer) place wins:
    // {"a","b","a"} gives [b,a] and then [a,b].
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        add(*it);
    }
}

void RecentFiles::add(const std::string& file) {
    if (file.empty()) {
        return;
    }
    // Removing before inserting keeps each file once, so adding a file that is already listed
    // moves it to the front.
    remove(file);
    files_.insert(files_.begin(), file);
    // Only one file was inserted, so at most one, the oldest, falls off: a ninth file added to
    // eight keeps the newest eight.
    if (files_.size() > limit) {
        files_.resize(limit);
    }
}

void RecentFiles::remove(const std::string& file) {
    // Erase-remove drops every copy; a file that is not listed leaves the list as it was.
    files_.erase(std::remove(files_.begin(), files_.end(), file), files_.end());
}

std::string recentFileCaption(std::size_t index, const std::string& file) {
    const std::filesystem::path path = pathFromUtf8(file);
    const std::string number = std::to_string(index + 1);
    // Only indexes 0..8 put '&' before their number, because a single digit 1..9 can be a
    // mnemonic. For example, index 0 with "/cfg/a&b.ini" gives "&1 a&&b.ini  (/cfg)".
    const std::string prefix = index < 9 ? "&" + number : number;
    return prefix + " " + escapedMnemonics(utf8Of(path.filename())) + "  (" +
           escapedMnemonics(utf8Of(path.parent_path())) + ")";
}
