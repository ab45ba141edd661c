/*
 * Checks the logger against recording sinks. Messages logged before endBuffering are held back and
 * then replayed, so sinks added in the meantime still receive them. Other cases cover concurrent
 * logging that keeps each caption next to its hex dump, a filter that follows the sink levels
 * until setLogLevel, bad formats and sink failures turned into warnings or passed on, and sinks
 * freed in the order they were added. Each LoggerTest owns a fresh TLogger and a Lines vector that
 * its recorders fill. The file also checks how TManagedVector rejects bad indexes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "logging/log_sinks.h"
#include "logging/logger.h"
#include "logging/managed_vector.h"
#include "recording_sink.h"

namespace {
class LoggerTest : public testing::Test {
  protected:
    // The logger takes ownership of the sink, so the raw pointer is kept first; it stays valid as
    // long as `log` does.
    RecordingSink* addRecorder(LogLevel level, RecordingSink::Lines& lines) {
        auto sink = std::make_unique<RecordingSink>(level, lines);
        RecordingSink* raw = sink.get();
        log.addSink(std::move(sink));
        return raw;
    }

    TLogger log;
    RecordingSink::Lines lines;
};

TEST_F(LoggerTest, HeldBackMessagesReachEverySinkOnceInOrderWithTheLevelsThenInForce) {
    log.log(LogLevel::DEBUG, "first");
    // DEBUG2 is finer than the DEBUG recorder's level, so this message is expected to be dropped
    // when the held messages are replayed.
    log.log(LogLevel::DEBUG2, "too detailed");
    log.logFmt(LogLevel::ERROR, "third %d", 3);
    RecordingSink::Lines second;
    addRecorder(LogLevel::DEBUG, lines);
    addRecorder(LogLevel::ERROR, second);
    // Nothing reaches a sink while buffering is still on, even though both sinks are already
    // added.
    EXPECT_TRUE(lines.empty());

    log.endBuffering();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].first, LogLevel::DEBUG);
    EXPECT_TRUE(endsWith(lines[0].second, " first"));
    EXPECT_EQ(lines[1].first, LogLevel::ERROR);
    EXPECT_TRUE(endsWith(lines[1].second, " third 3"));
    ASSERT_EQ(second.size(), 1U);
    EXPECT_TRUE(endsWith(second[0].second, " third 3"));

    // A second endBuffering replays nothing, so each held message is delivered only once.
    log.endBuffering();
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(LoggerTest, ThreadsLoggingAtOnceLoseNoLineAndKeepEachDumpUnderItsCaption) {
    addRecorder(LogLevel::DEBUG, lines);
    log.endBuffering();
    constexpr int threads = 4;
    constexpr int rounds = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Each round writes one INFO line, one caption and one dump: 4 threads × 200 rounds × 3 =
        // 2400 lines expected.
        workers.emplace_back([this, t] {
            for (int r = 0; r < rounds; ++r) {
                log.logFmt(LogLevel::INFO, "worker %d line %d", t, r);
                // The byte 'A' + t marks the thread in its own dump; for t = 2 the byte is 'C',
                // which is 0x43.
                log.logHex(fmt::sprintf("caption %d", t),
                           std::string(1, static_cast<char>('A' + t)));
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads * rounds * 3));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto at = lines[i].second.find("caption ");
        if (at == std::string::npos) {
            continue;
        }
        // A caption must never be the last line, since its dump has to follow it.
        ASSERT_LT(i + 1, lines.size());
        // "caption " has 8 characters, so at + 8 is the thread digit, and it is a single digit
        // because threads < 10.
        const int t = lines[i].second[at + 8] - '0';
        // For t = 2 this is "0000 : 43 ", the first dump row holding that thread's byte.
        const std::string dumpOfItsByte = fmt::format("0000 : {:02X} ", 'A' + t);
        EXPECT_NE(lines[i + 1].second.find(dumpOfItsByte), std::string::npos)
            << lines[i + 1].second;
    }
}

// The logger's filter is expected to be the finest level among its sinks; adding an ERROR sink
// does not coarsen it.
TEST_F(LoggerTest, LogFilterIsTheHighestSinkLevelUntilSetLogLevel) {
    addRecorder(LogLevel::INFO, lines);
    EXPECT_EQ(log.level(), LogLevel::INFO);
    addRecorder(LogLevel::DEBUG, lines);
    EXPECT_EQ(log.level(), LogLevel::DEBUG);
    addRecorder(LogLevel::ERROR, lines);
    EXPECT_EQ(log.level(), LogLevel::DEBUG);

    log.endBuffering();
    // setLogLevel overrides every sink's own level as well as the logger's filter.
    log.setLogLevel(LogLevel::WARNING);
    EXPECT_EQ(log.level(), LogLevel::WARNING);
    for (std::size_t i = 0; i < log.sinkCount(); ++i) {
        EXPECT_EQ(log.sink(i).level, LogLevel::WARNING);
    }
    // Clearing removes the "setting loglevel" announcement, so only the two test messages are
    // counted.
    lines.clear();
    log.log(LogLevel::INFO, "dropped");
    log.log(LogLevel::WARNING, "kept");
    // Three sinks share `lines`, so "kept" appears three times and "dropped" never.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_TRUE(endsWith(lines[0].second, " kept"));
}

TEST_F(LoggerTest, SetLogLevelAnnouncesTheNewLevelAtInfo) {
    addRecorder(LogLevel::DEBUG, lines);
    log.endBuffering();
    log.setLogLevel(LogLevel::DEBUG2);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].first, LogLevel::INFO);
    // The announcement is logged at INFO, which the DEBUG recorder passes.
    EXPECT_TRUE(endsWith(lines[0].second, " setting loglevel=DEBUG2"));
}

TEST_F(LoggerTest, FormatWithTooFewArgumentsLogsAWarningWithTheFormat) {
    addRecorder(LogLevel::DEBUG, lines);
    log.endBuffering();
    // One argument for two specifiers replaces the message with a WARNING that quotes the format.
    log.logFmt(LogLevel::INFO, "value %d of %s", 5);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].first, LogLevel::WARNING);
    EXPECT_TRUE(endsWith(lines[0].second, " Badly formatted log message -- \"value %d of %s\"!"));
}

TEST_F(LoggerTest, FormatHeldBackIsCheckedWhenLogged) {
    // The bad format is only checked when the held message is replayed, not when it is queued.
    log.logFmt(LogLevel::INFO, "%s and %s", "one");
    addRecorder(LogLevel::DEBUG, lines);
    log.endBuffering();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].first, LogLevel::WARNING);
}

TEST_F(LoggerTest, OtherFailureWhileLoggingBecomesAWarningNamingItsClass) {
    int calls = 0;
    log.addSink(std::make_unique<TCallbackLogSink>(LogLevel::DEBUG,
                                                   [&](LogLevel level, std::string_view line) {
                                                       // Only the first call throws. The resulting warning
                                                       // is the second call to this same sink, so exactly
                                                       // one line is recorded.
                                                       if (++calls == 1) {
                                                           throw std::length_error("too long");
                                                       }
                                                       lines.emplace_back(level, std::string(line));
                                                   }));
    log.endBuffering();
    log.logFmt(LogLevel::INFO, "x=%d", 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].first, LogLevel::WARNING);
    EXPECT_TRUE(endsWith(lines[0].second,
                         " Unhandled std::length_error exception while logging -- \"too long\"!"));
}

// Unlike the std::length_error above, a std::runtime_error from a sink is expected to reach the
// caller of log.
TEST_F(LoggerTest, FailingCallbackReachesTheCallerOfLog) {
    log.addSink(std::make_unique<TCallbackLogSink>(
        LogLevel::DEBUG, [](LogLevel, std::string_view) { throw std::runtime_error("x"); }));
    log.endBuffering();
    EXPECT_THROW(log.log(LogLevel::INFO, "text"), std::runtime_error);
}

TEST_F(LoggerTest, LogHexLogsCaptionAndDumpAtDebug) {
    addRecorder(LogLevel::DEBUG, lines);
    log.endBuffering();
    // "AB" is the bytes 0x41 0x42. The dump line is expected to hold the length, the offset, the
    // hex bytes and the text, ending in CRLF.
    log.logHex("caption", "AB");
    log.logHex("empty", "");
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(endsWith(lines[0].second, " caption"));
    EXPECT_NE(lines[1].second.find(" Len: 2 Bytes\r\n0000 : 41 42 "), std::string::npos);
    EXPECT_TRUE(endsWith(lines[1].second, ": AB\r\n"));
    // An empty dump still produces a line, which ends in a space.
    EXPECT_TRUE(endsWith(lines[3].second, " "));
    for (const auto& [level, line] : lines) {
        EXPECT_EQ(level, LogLevel::DEBUG);
    }
}

// Destroying the logger frees its 20 sinks in the order they were added, 0 through 19.
TEST(LoggerLifetime, SinksAreFreedInOrder) {
    std::vector<int> freed;
    class Tracked : public TLogSink {
      public:
        Tracked(int id, std::vector<int>& out) : TLogSink(LogLevel::DEBUG), id_(id), out_(out) {}
        ~Tracked() override { out_.push_back(id_); }

      protected:
        void emit(LogLevel, std::string_view) override {}

      private:
        int id_;
        std::vector<int>& out_;
    };
    {
        TLogger log;
        for (int id = 0; id < 20; ++id) {
            log.addSink(std::make_unique<Tracked>(id, freed));
        }
    }
    ASSERT_EQ(freed.size(), 20U);
    for (int id = 0; id < 20; ++id) {
        EXPECT_EQ(freed[static_cast<std::size_t>(id)], id);
    }
}

TEST(ManagedVector, BadIndexRaisesEBadIndexWithItsMessage) {
    TManagedVector<int> vector(2);
    // The constructor argument 2 does not cap the count, since a third add succeeds at index 2.
    EXPECT_EQ(vector.add(std::make_unique<int>(7)), 0U);
    EXPECT_EQ(vector.add(std::make_unique<int>(8)), 1U);
    EXPECT_EQ(vector.add(std::make_unique<int>(9)), 2U);
    EXPECT_EQ(vector.get(2), 9);
    // static_cast<std::size_t>(-1) wraps to the largest index, which must also be rejected.
    for (const std::size_t bad : {std::size_t{3}, static_cast<std::size_t>(-1)}) {
        try {
            vector.get(bad);
            ADD_FAILURE() << "no exception for index " << bad;
        } catch (const EBadIndex& e) {
            EXPECT_STREQ(e.what(), "Bad index passed to vector get!");
        }
    }
    // After clear, even index 0 is out of range.
    vector.clear();
    EXPECT_EQ(vector.count(), 0U);
    EXPECT_THROW(vector.get(0), std::exception);
}
}  // namespace
