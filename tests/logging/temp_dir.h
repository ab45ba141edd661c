/*
 * TempDir creates a fresh folder under the system temp folder, named from a steady-clock count and
 * a process-wide counter, and removes it with all its content when destroyed. Copying is deleted
 * so that only one object removes the folder. readFile returns a file's whole content as raw
 * bytes.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh folder for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        // The counter separates two folders created within the same clock tick.
        static int counter = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("logging_tests_" + std::to_string(stamp) + "_" + std::to_string(++counter));
        // Clears anything left under the same name before creating the folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as text with a trailing separator, as exeDir is passed.
    std::string dir() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps line endings exactly as written.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
