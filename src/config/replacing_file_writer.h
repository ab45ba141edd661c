#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

// Writes a file under a temporary name beside it and puts it in place of the old one only once
// every byte is written, so a failed save never leaves a half-written file behind.
class ReplacingFileWriter {
  public:
    explicit ReplacingFileWriter(std::filesystem::path target);
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

    bool isOpen() const { return out_.is_open(); }
    bool write(std::string_view bytes);
    // Closes the file and renames it over the target; without it the temporary file goes away.
    bool commit();

  private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::ofstream out_;
    bool committed_ = false;
};
