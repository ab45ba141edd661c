/*
 * Tests how typed text becomes bytes and how received bytes become shown text. It first exercises
 * the free functions terminalBytes and receivedText, with the plain encoding and with
 * TestEncoding. It then tests SerialTerminal over ProtocolFixture's virtual device. send encodes
 * the text, checks that the line is writable and, for a loop test, may write the kept
 * configuration first. poll reads only while polling is on and bytes are waiting. After each send,
 * failureText, refusalText and sentNotes give back what went wrong, what was refused and which
 * lines the encoding changed.
 */
#include "device/serial_terminal.h"

#include <algorithm>

#include "protocol_fixture.h"

using namespace std::chrono_literals;

namespace {

// Shared plain encoding; the cases using it expect text to pass through as its own bytes and
// produce no notes.
const PlainTerminalEncoding PLAIN;

// One conversion case: the input and the exact expected result.
struct TextCase {
    std::string in;
    std::string out;
};

// Types "ü" as the byte FC and refuses "€"; shows received bytes in brackets, so that a test
// sees which pieces went through it.
class TestEncoding : public TerminalEncoding {
  public:
    // A line containing "€" is refused as a whole; its placeholder bytes must never reach the
    // link, and the refusal tests check that.
    EncodedLine lineBytes(std::string_view line) const override {
        if (line.find("€") != std::string_view::npos) {
            return {"ignored", "\"€\" has no key"};
        }
        std::string bytes(line);
        // Rescans from the start after each replacement, so every "ü" in the line is replaced, not
        // only the first.
        for (std::size_t at; (at = bytes.find("ü")) != std::string::npos;) {
            // "ü" takes two bytes in UTF-8, so two bytes are replaced by one; other multi-byte
            // letters such as "ß" are left as they are.
            bytes.replace(at, 2, "\xFC");
        }
        return {bytes, {}};
    }
    // Brackets show each piece the terminal passes, including an empty piece after a closing line
    // break.
    std::string lineText(std::string_view bytes) const override {
        return "[" + std::string(bytes) + "]";
    }
};

// Only control bytes other than tab and line breaks, and bytes from 0x7F up, are escaped, as
// uppercase \xHH. A NUL needs an explicit length in the case, or the string would end at it. CR,
// LF and CRLF each become one "\n", so "\r\r\n" is two breaks, not three.
TEST(ReceivedTextTest, ShowsTextAndLineBreaksAsTheyAreAndEscapesOtherBytes) {
    const TextCase cases[] = {
        {"bsp=100 set", "bsp=100 set"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb\rc", "a\nb\nc"},
        {"\r\r\n", "\n\n"},
        {"tab\there", "tab\there"},
        {"\xEE\x01", "\\xEE\\x01"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x7F\x80\xFF", "\\x7F\\x80\\xFF"},
        {"C:\\path", "C:\\path"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(receivedText(c.in, PLAIN), c.out) << c.in;
    }
}

// Bare "\n" and existing "\r\n" both come out as one CRLF, never "\r\r\n"; a trailing break still
// yields a trailing CRLF.
TEST(TerminalBytesTest, EveryLineBreakGoesOutAsCrLf) {
    const TextCase cases[] = {
        {"first\nsecond", "first\r\nsecond"},
        {"first\r\nsecond", "first\r\nsecond"},
        {"a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"one line", "one line"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // With the plain encoding nothing is refused and no note is made, because every line is
        // its own bytes.
        const TerminalBytes typed = terminalBytes(c.in, PLAIN);
        EXPECT_EQ(typed.bytes, c.out) << c.in;
        EXPECT_TRUE(typed.refusal.empty()) << c.in;
        EXPECT_TRUE(typed.sentNotes.empty()) << c.in;
    }
}

// Line breaks of all three kinds split the text; each line is encoded separately and then rejoined
// with CRLF. Only the first and third lines contain "ü", so only those two get a note. Each note
// lists that line's encoded bytes in hex.
TEST(TerminalBytesTest, EachLineGoesThroughTheEncodingAndOnlyChangedLinesAreNoted) {
    const TestEncoding encoding;
    const TerminalBytes typed = terminalBytes("str3=Grüße;\nplain\r\nü\rzz", encoding);
    EXPECT_EQ(typed.bytes,
              "str3=Gr\xFC\xC3\x9F"
              "e;\r\nplain\r\n\xFC\r\nzz");
    EXPECT_TRUE(typed.refusal.empty());
    EXPECT_EQ(typed.sentNotes,
              (std::vector<std::string>{"sent 73 74 72 33 3D 47 72 FC C3 9F 65 3B", "sent FC"}));
}

TEST(TerminalBytesTest, ARefusedLineRefusesAllAndSaysWhichLine) {
    const TestEncoding encoding;
    const TextCase cases[] = {
        {"5 €", "Not sent: \"€\" has no key"},
        {"ok\nü\n5 €\n€", "Not sent: line 3: \"€\" has no key"},
        {"€\n", "Not sent: line 1: \"€\" has no key"},
    };
    for (const auto& c : cases) {
        const TerminalBytes typed = terminalBytes(c.in, encoding);
        EXPECT_EQ(typed.refusal, c.out) << c.in;
        EXPECT_TRUE(typed.bytes.empty()) << c.in;
        EXPECT_TRUE(typed.sentNotes.empty()) << c.in;
    }
}

// Unlike the plain case, the empty piece after a final break, or the whole of an empty input,
// still goes through lineText and shows as "[]".
TEST(ReceivedTextTest, WhatLiesBetweenLineBreaksGoesThroughTheEncoding) {
    const TestEncoding encoding;
    const TextCase cases[] = {
        {"ok\r\n", "[ok]\n[]"},
        {"a\rb\nc\r\n\r\n", "[a]\n[b]\n[c]\n[]\n[]"},
        {"\xFC", "[\xFC]"},
        {"", "[]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(receivedText(c.in, encoding), c.out) << c.in;
    }
}

// Polling is on by default, so each test starts with a terminal that reads.
class SerialTerminalTest : public ProtocolFixture {
  protected:
    SerialTerminalTest() { terminal.setPolling(true); }

    // Shares the fixture's session and protocol, so the terminal reads the same link the protocol
    // commands write to.
    SerialTerminal terminal{session, protocol};
};

// The device echoes the command and then answers, and poll returns both with line breaks
// normalised. The answer is logged at INFO with a heading and at REPORT with its text.
TEST_F(SerialTerminalTest, PollTakesWhatTheDeviceSentAfterAListIndex) {
    ASSERT_TRUE(protocol.SendCLI_CMD(3));
    const auto line = terminal.poll();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "cli=3;\nCurrentListIdx=3");
    EXPECT_TRUE(log.has(LogLevel::INFO, "Received from btn:"));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.first == LogLevel::REPORT &&
               line.second.find("cli=3;\nCurrentListIdx=3") != std::string::npos;
    })) << log.dump();
    EXPECT_EQ(trace.back(), "recv 0");

    // A second poll with nothing waiting returns nothing and adds no read to the trace, so poll
    // checks for waiting bytes before reading.
    EXPECT_FALSE(terminal.poll().has_value()) << "nothing more is waiting";
    EXPECT_EQ(trace.back(), "recv 0") << "an empty line is not read";
}

TEST_F(SerialTerminalTest, PollLeavesTheBytesOnTheLineWhilePollingIsOff) {
    // With polling off, poll neither reads nor consumes, so the device's answer stays waiting on
    // the line.
    terminal.setPolling(false);
    ASSERT_TRUE(protocol.SendCLI_CMD(3));
    EXPECT_FALSE(terminal.poll().has_value());
    EXPECT_TRUE(device->hasOutput());

    terminal.setPolling(true);
    // Without a link, poll also returns nothing and logs no received text, even with polling back
    // on.
    disconnect();
    EXPECT_FALSE(terminal.poll().has_value());
    EXPECT_TRUE(device->hasOutput());
    EXPECT_FALSE(log.contains("Received from btn:"));
}

// The terminal's timer may run during a read's wait: the answer is the read's all the same.
TEST_F(SerialTerminalTest, AConfigurationReadKeepsItsAnswerFromThePollingTerminal) {
    // Starts as a non-empty value, so the check below tells "poll ran and returned nothing" apart
    // from "the hook never ran".
    std::optional<std::string> polledDuringRead = "not polled";
    // duringWait runs inside each protocol wait, standing for the terminal's timer firing in the
    // middle of the configuration read.
    effects.duringWait = [this, &polledDuringRead] { polledDuringRead = terminal.poll(); };
    std::string configStr;
    ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr)) << log.dump();
    EXPECT_EQ(configStr, device->workingConfigStr());
    // The poll during the read took nothing, so the read got the whole answer and left no bytes on
    // the line.
    EXPECT_EQ(polledDuringRead, std::nullopt);
    EXPECT_FALSE(device->hasOutput());

    effects.duringWait = {};
    ASSERT_TRUE(protocol.SendCLI_CMD(3));
    EXPECT_TRUE(terminal.poll().has_value()) << "polling goes on after the read";
}

// The device's answer to "o;" carries raw bytes after the configuration string. The shown text
// must hold their escaped form and no raw byte.
TEST_F(SerialTerminalTest, BinaryAnswerShowsEscaped) {
    ASSERT_EQ(terminal.send("o;"), TerminalSend::Sent);
    const auto line = terminal.poll();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->find('\xEE'), std::string::npos);
    EXPECT_NE(line->find("\\xEE"), std::string::npos) << *line;
    EXPECT_TRUE(line->starts_with("o;\n"));
}

// One send case: the typed text, whether a configuration was read before, the polling state, every
// write expected on the link in order, and send's result.
struct SendCase {
    const char* name;
    std::string typed;
    bool configRead;
    bool polling;
    std::vector<std::string> sent;  // "<config>" stands for the last configuration string
    TerminalSend result;
};

// The loop test triggers only when the text starts with exactly "LOOPTEST", in uppercase and at
// the very start, and a configuration string is kept. It then writes "i;" and the configuration
// before the text. With polling off the configuration is still written, but the text is not sent.
const SendCase sendCases[] = {
    {"TwoLinesInOneSend", "first\nsecond", false, true, {"first\r\nsecond"}, TerminalSend::Sent},
    {"LowerCaseIsOnlySent", "looptest", true, true, {"looptest"}, TerminalSend::Sent},
    {"LoopTestWithoutReadOnlySends", "LOOPTEST", false, true, {"LOOPTEST"}, TerminalSend::Sent},
    {"LoopTestWritesThenSends",
     "LOOPTEST and more",
     true,
     true,
     {"i;", "<config>", "LOOPTEST and more"},
     TerminalSend::Sent},
    {"SevenLettersAreNoLoopTest", "LOOPTES", true, true, {"LOOPTES"}, TerminalSend::Sent},
    {"LeadingBlankIsNoLoopTest", " LOOPTEST", true, true, {" LOOPTEST"}, TerminalSend::Sent},
    {"LoopTestRunsWithPollingOff",
     "LOOPTEST",
     true,
     false,
     {"i;", "<config>"},
     TerminalSend::NotSent},
    {"NothingBeforeTheTerminalWasShown", "hello", false, false, {}, TerminalSend::NotSent},
};

class TerminalSendTest : public SerialTerminalTest,
                         public ::testing::WithParamInterface<SendCase> {};

TEST_P(TerminalSendTest, SendsWhatTheRulesSay) {
    const SendCase& c = GetParam();
    // A real read gives the session a configuration string. Clearing the link's record afterwards
    // leaves only what send itself writes.
    if (c.configRead) {
        std::string configStr;
        ASSERT_TRUE(protocol.getCfgStrFromBtn(configStr));
        ASSERT_FALSE(session.lastConfigStr().empty());
        link->sentBytes.clear();
    }
    terminal.setPolling(c.polling);
    EXPECT_EQ(terminal.send(c.typed), c.result);
    std::vector<std::string> expected = c.sent;
    // Replaces the placeholder with the string the session actually kept, which is only known
    // after the read.
    for (auto& bytes : expected) {
        if (bytes == "<config>") {
            bytes = session.lastConfigStr();
        }
    }
    EXPECT_EQ(link->sentBytes, expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalSendTest, ::testing::ValuesIn(sendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// keepConfigStr gives the session a configuration without a read, so the trace holds only the
// send's steps. It checks the configuration write's own deadlines and its pause before the typed
// text, which then goes out under TERMINAL_SEND_DEADLINE.
TEST_F(SerialTerminalTest, LoopTestUsesTheConfigurationWriteThenTheTerminalsOwnLimit) {
    session.keepConfigStr(device->workingConfigStr());
    EXPECT_EQ(terminal.send("LOOPTEST"), TerminalSend::Sent);
    const Trace expected{
        sendEntry("i;", 200ms),
        sendEntry(session.lastConfigStr(), 2000ms),
        "wait 500",
        sendEntry("LOOPTEST", TERMINAL_SEND_DEADLINE),
    };
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(log.has(LogLevel::INFO, "WriteConfigStrToSer: res=1"));
}

// Each link error maps to a result and a failure text. Only the disconnect text is also checked in
// the error log.
TEST_F(SerialTerminalTest, EveryLinkErrorOfASendIsReported) {
    const struct {
        LinkError error;
        TerminalSend result;
        std::string text;
    } cases[] = {
        {LinkError::Timeout, TerminalSend::TimedOut, "Serial send timeout error"},
        {LinkError::DeviceGone, TerminalSend::Failed, "Serial send error: Device disconnected"},
        {LinkError::OtherError, TerminalSend::Failed, "Serial send error: Serial port error"},
    };
    // The failure map's key counts this link's sends, failed ones included, so each case fails
    // exactly the send it makes next.
    int sendIndex = 0;
    for (const auto& c : cases) {
        link->failedSends = {{sendIndex++, c.error}};
        EXPECT_EQ(terminal.send("x"), c.result) << c.text;
        EXPECT_EQ(terminal.failureText(), c.text);
        // A failed send records no bytes on the link.
        EXPECT_TRUE(link->sentBytes.empty());
    }
    EXPECT_TRUE(log.has(LogLevel::ERROR, "Serial send error: Device disconnected"));
}

// Adds a second terminal that uses TestEncoding on the same session and protocol.
class EncodingTerminalTest : public SerialTerminalTest {
  protected:
    // The base constructor only turned polling on for the plain terminal, so this one needs it
    // too.
    EncodingTerminalTest() { encoding.setPolling(true); }

    SerialTerminal encoding{session, protocol, nullptr, std::make_unique<TestEncoding>()};
};

// The text is encoded before it goes out, so the link receives the byte that stands for "ü" and a
// note for that line. The device's echo then comes back through lineText piece by piece.
TEST_F(EncodingTerminalTest, SendsTheEncodedBytesAndNotesThem) {
    EXPECT_EQ(encoding.send("cli=3;\nstr1=ü;"), TerminalSend::Sent);
    EXPECT_EQ(link->sentBytes, std::vector<std::string>{"cli=3;\r\nstr1=\xFC;"});
    EXPECT_EQ(encoding.sentNotes(), std::vector<std::string>{"sent 73 74 72 31 3D FC 3B"});
    const auto line = encoding.poll();
    ASSERT_TRUE(line.has_value());
    // The answer's closing break leaves an empty last line, which this encoding shows.
    EXPECT_EQ(*line, "[cli=3;]\n[CurrentListIdx=3]\n[str1=\xFC;]\n[ok]\n[]");
    EXPECT_TRUE(log.has(LogLevel::REPORT, *line));

    // Each send replaces the notes, so a send that changes no line leaves them empty.
    EXPECT_EQ(encoding.send("cli=4;"), TerminalSend::Sent);
    EXPECT_TRUE(encoding.sentNotes().empty()) << "the text was its bytes";
}

// Encoding is checked before anything goes out: although the text starts with LOOPTEST and a
// configuration is kept, nothing is traced. The line number refers to the typed text, and the
// refusal is kept apart from failureText.
TEST_F(EncodingTerminalTest, ARefusedTextSendsNothingNotEvenTheLoopTest) {
    session.keepConfigStr(device->workingConfigStr());
    EXPECT_EQ(encoding.send("LOOPTEST\n5 €"), TerminalSend::Refused);
    EXPECT_EQ(encoding.refusalText(), "Not sent: line 2: \"€\" has no key");
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(encoding.failureText().empty());
    EXPECT_TRUE(encoding.sentNotes().empty());
}

// A send that times out clears and keeps no notes; the same text sent successfully then gets its
// note.
TEST_F(EncodingTerminalTest, NotesAreKeptOnlyForASendThatWentOut) {
    link->failedSends = {{0, LinkError::Timeout}};
    EXPECT_EQ(encoding.send("ü"), TerminalSend::TimedOut);
    EXPECT_TRUE(encoding.sentNotes().empty());
    EXPECT_EQ(encoding.send("ü"), TerminalSend::Sent);
    EXPECT_EQ(encoding.sentNotes(), std::vector<std::string>{"sent FC"});
}

// A stalled device makes the line unwritable; send gives up before writing anything, so the trace
// stays empty.
TEST_F(SerialTerminalTest, LineThatIsNotWritableSendsNothing) {
    device->faults.stalled = true;
    EXPECT_EQ(terminal.send("x"), TerminalSend::NotSent);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
