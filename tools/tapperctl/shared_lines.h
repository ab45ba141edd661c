#pragma once

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

// One worker's stream onto an output that several workers share: each finished line goes over
// whole, after `prefix`, under the lock they share, so that lines of different workers never
// mix. What is left without a line break goes over when the stream ends.
class SharedLines : public std::ostream {
  public:
    SharedLines(std::ostream& target, std::mutex& lock, std::string prefix);
    ~SharedLines() override;
    SharedLines(const SharedLines&) = delete;
    SharedLines& operator=(const SharedLines&) = delete;

  private:
    class Buffer : public std::streambuf {
      public:
        Buffer(std::ostream& target, std::mutex& lock, std::string prefix)
            : target_(target), lock_(lock), prefix_(std::move(prefix)) {}
        void passLine();

      protected:
        int_type overflow(int_type c) override;

      private:
        std::ostream& target_;
        std::mutex& lock_;
        std::string prefix_;
        std::string line_;
    };

    Buffer buffer_;
};
