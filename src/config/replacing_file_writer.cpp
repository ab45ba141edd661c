/*
 * Writes to the target's name plus ".saving" and, on commit, renames that file over the target. A
 * writer destroyed without a successful commit closes and deletes its temporary file.
 */
#include "config/replacing_file_writer.h"

#include <system_error>

ReplacingFileWriter::ReplacingFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temp_(target_) {
    temp_ += ".saving";
    out_.open(temp_, std::ios::binary | std::ios::trunc);
}

ReplacingFileWriter::~ReplacingFileWriter() {
    if (committed_) {
        return;
    }
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(temp_, ignored);
}

bool ReplacingFileWriter::write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out_.good();
}

bool ReplacingFileWriter::commit() {
    if (!out_.is_open()) {
        return false;
    }
    out_.close();
    // Closing flushes the stream; a failed flush or an earlier failed write shows up here.
    if (out_.fail()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    committed_ = !ec;
    return committed_;
}
