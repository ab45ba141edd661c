/*
 * The Buffer has no put area, so each character reaches overflow, which gathers it and sends each
 * finished line on under the shared lock.
 */
#include "shared_lines.h"

SharedLines::SharedLines(std::ostream& target, std::mutex& lock, std::string prefix)
    : std::ostream(nullptr), buffer_(target, lock, std::move(prefix)) {
    // The base ostream is built before buffer_ exists, so it starts with no buffer, and buffer_ is
    // attached here.
    rdbuf(&buffer_);
}

SharedLines::~SharedLines() {
    buffer_.passLine();
}

void SharedLines::Buffer::passLine() {
    if (line_.empty()) {
        return;
    }
    if (line_.back() != '\n') {
        // A tail with no line break gets one, so the next worker's line starts on its own line.
        line_ += '\n';
    }
    const std::lock_guard lock(lock_);
    target_ << prefix_ << line_ << std::flush;
    line_.clear();
}

SharedLines::Buffer::int_type SharedLines::Buffer::overflow(int_type c) {
    // EOF carries no character: nothing is stored, and not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    line_ += traits_type::to_char_type(c);
    if (line_.back() == '\n') {
        passLine();
    }
    return c;
}
