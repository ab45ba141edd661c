/*
 * Checks the port table that ConnectPorts builds from the system's described ports and the names
 * to search. Row 0 stands for searching all ports, and the system and named ports follow it. A
 * chosen row decides what portsToSearch returns. refresh rebuilds the rows and keeps the choice
 * while its port is still listed, and add inserts a typed name once. showResults fills the Result
 * column from one search's probes and blanks rows that were not asked. portInfoText turns what is
 * known of one port into a single line.
 */
#include "device/connect_ports.h"

#include <gtest/gtest.h>

#include "port_probes.h"

namespace {
// The first port is fully described and the second has only a name, so the tests see both filled
// and empty description cells.
const std::vector<PortInfo> SYSTEM{
    {"/dev/ttyACM0", "Arduino", "Leonardo", 0x2341, 0x8036, "85439313"},
    {"/dev/ttyS0"},
};
const std::vector<std::string> SEARCHED{"/dev/ttyACM0", "/dev/ttyS0"};

// Collects one column from top to bottom, starting with the search-all row, so that a whole column
// can be compared in one expectation.
std::vector<std::string> column(const ConnectPorts& ports, PortColumn c) {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < ports.rowCount(); ++row) {
        cells.push_back(ports.cell(row, c));
    }
    return cells;
}

TEST(ConnectPortsTest, SearchAllComesFirstThenEachPortWithWhatTheSystemTells) {
    ConnectPorts ports;
    ports.refresh(SYSTEM, SEARCHED);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(column(ports, PortColumn::Port),
              (Cells{"Search all ports", "/dev/ttyACM0", "/dev/ttyS0"}));
    // Manufacturer and product are joined with a space, and the ids come as hex vendor:product.
    // The search-all row and the bare port leave these cells empty.
    EXPECT_EQ(column(ports, PortColumn::UsbDevice), (Cells{"", "Arduino Leonardo", ""}));
    EXPECT_EQ(column(ports, PortColumn::UsbId), (Cells{"", "2341:8036", ""}));
    EXPECT_EQ(column(ports, PortColumn::SerialNumber), (Cells{"", "85439313", ""}));
    EXPECT_EQ(column(ports, PortColumn::Result), (Cells{"", "", ""}));
    EXPECT_TRUE(ports.searchesAll());
    // With no port named at construction, the first refresh chooses row 0, and a search of all
    // asks the searched list in its given order.
    EXPECT_EQ(ports.chosenRow(), 0u);
    EXPECT_EQ(ports.portsToSearch(), SEARCHED);
}

TEST(ConnectPortsTest, OnePortChosenIsSearchedAlone) {
    ConnectPorts ports;
    ports.refresh(SYSTEM, SEARCHED);
    // Row 2 is /dev/ttyS0, because rows count from the search-all row and the ports start at row
    // 1.
    ports.choose(2);
    EXPECT_FALSE(ports.searchesAll());
    EXPECT_EQ(ports.chosenRow(), 2u);
    EXPECT_EQ(ports.portsToSearch(), std::vector<std::string>{"/dev/ttyS0"});
    // Choosing row 0 again returns to the whole searched list.
    ports.choose(0);
    EXPECT_EQ(ports.portsToSearch(), SEARCHED);
}

// -port names a pseudo-terminal the system does not list: it is offered and chosen, and a search
// of all asks it as well.
TEST(ConnectPortsTest, ANamedPortIsChosenAtFirstAndJoinsASearchOfAll) {
    // The named port is not among the system's ports, so it is appended as row 3 and starts out
    // chosen.
    ConnectPorts ports("/dev/pts/4");
    ports.refresh(SYSTEM, SEARCHED);
    EXPECT_EQ(ports.rowCount(), 4u);
    EXPECT_EQ(ports.cell(3, PortColumn::Port), "/dev/pts/4");
    EXPECT_EQ(ports.chosenRow(), 3u);
    EXPECT_EQ(ports.portsToSearch(), std::vector<std::string>{"/dev/pts/4"});
    ports.choose(0);
    // The named port joins the search of all after the searched names.
    EXPECT_EQ(ports.portsToSearch(),
              (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyS0", "/dev/pts/4"}));
}

// Started with -port, the system's ports are still offered, and a search of all asks them.
TEST(ConnectPortsTest, EveryDescribedPortJoinsASearchOfAll) {
    ConnectPorts ports("/dev/pts/4");
    // Here the searched list holds only the named port. The described system ports are appended
    // after it, so the order is searched names first, then described names not yet included.
    ports.refresh(SYSTEM, {"/dev/pts/4"});
    ports.choose(0);
    EXPECT_EQ(ports.portsToSearch(),
              (std::vector<std::string>{"/dev/pts/4", "/dev/ttyACM0", "/dev/ttyS0"}));
}

TEST(ConnectPortsTest, ATypedPortIsAddedOnceAndChosen) {
    ConnectPorts ports;
    ports.refresh(SYSTEM, SEARCHED);
    // The cases run in order on one table, each seeing the rows the one before left. Surrounding
    // blanks are trimmed, so the first two add a single row. An existing name only chooses its
    // row, an all-blank entry changes neither rows nor choice, and a new name adds a fifth row.
    const struct {
        const char* typed;
        std::size_t rows;
        std::size_t chosen;
    } cases[] = {
        {"  /dev/pts/9 ", 4, 3}, {"/dev/pts/9", 4, 3},  {"/dev/ttyS0", 4, 2},
        {"   ", 4, 2},           {"/dev/pts/10", 5, 4},
    };
    for (const auto& c : cases) {
        ports.add(c.typed);
        EXPECT_EQ(ports.rowCount(), c.rows) << c.typed;
        EXPECT_EQ(ports.chosenRow(), c.chosen) << c.typed;
    }
    // The row keeps the trimmed name, not the typed one.
    EXPECT_EQ(ports.cell(3, PortColumn::Port), "/dev/pts/9");
}

TEST(ConnectPortsTest, RefreshOffersNewPortsAndDropsAVanishedChoice) {
    ConnectPorts ports;
    ports.refresh(SYSTEM, SEARCHED);
    ports.choose(1);
    // The chosen /dev/ttyACM0 is still listed, so it stays at row 1, and the new /dev/ttyACM1
    // becomes row 2.
    ports.refresh({{"/dev/ttyACM0"}, {"/dev/ttyACM1"}}, {"/dev/ttyACM0", "/dev/ttyACM1"});
    EXPECT_EQ(ports.chosenRow(), 1u) << "still there";
    EXPECT_EQ(ports.cell(2, PortColumn::Port), "/dev/ttyACM1");
    // /dev/ttyACM0 has vanished, so the choice falls back to search all, and only row 0 and
    // /dev/ttyACM1 remain.
    ports.refresh({{"/dev/ttyACM1"}}, {"/dev/ttyACM1"});
    EXPECT_TRUE(ports.searchesAll());
    EXPECT_EQ(ports.rowCount(), 2u);
}

TEST(ConnectPortsTest, ResultsShowWhatEachPortAnsweredInTheSearchTexts) {
    ConnectPorts ports("/dev/pts/4");
    ports.refresh(SYSTEM, SEARCHED);
    // Rows 1 to 3 are /dev/ttyACM0, /dev/ttyS0 and the named /dev/pts/4. A found device shows its
    // firmware number, a busy port shows its open-failure text, and an opened port without a
    // device says none was found.
    ports.showResults(
        {probeOf("/dev/ttyACM0", LinkError::Ok, true, " firmware version 2.3.0"),
         probeOf("/dev/ttyS0", LinkError::PortBusy), probeOf("/dev/pts/4", LinkError::Ok, false)},
        false);
    EXPECT_EQ(ports.cell(1, PortColumn::Result), "Tapperdoon or Clunkel, firmware 2.3.0");
    EXPECT_TRUE(ports.cell(2, PortColumn::Result).starts_with("/dev/ttyS0 is in use by another "))
        << ports.cell(2, PortColumn::Result);
    EXPECT_EQ(ports.cell(3, PortColumn::Result), "no Tapperdoon or Clunkel");
    // A second call replaces every result: rows missing from the new probes go blank.
    ports.showResults({probeOf("/dev/pts/4", LinkError::NoSuchPort)}, false);
    EXPECT_EQ(ports.cell(1, PortColumn::Result), "") << "not asked this time";
    EXPECT_EQ(ports.cell(3, PortColumn::Result), "there is no port /dev/pts/4");
}

TEST(PortInfoTest, DescribesWhatIsKnown) {
    // A manufacturer already at the start of the product is not repeated. Ids are shown as four
    // lowercase hex digits each, so 0x1a becomes 001a. Without a vendor id, both ids are left out.
    // Each missing part drops out together with its comma, and a bare name gives an empty text.
    const std::pair<PortInfo, std::string> cases[] = {
        {{"/dev/ttyACM0", "Arduino LLC", "Leonardo", 0x2341, 0x8036, "85439313"},
         "Arduino LLC Leonardo, 2341:8036, serial 85439313"},
        {{"/dev/ttyACM1", "Arduino LLC", "Arduino LLC Leonardo", 0x2341, 0x8036, ""},
         "Arduino LLC Leonardo, 2341:8036"},
        {{"COM3", "Morq", "Tapperdoon", 0x1a, 0xB, ""}, "Morq Tapperdoon, 001a:000b"},
        {{"COM4", "", "USB Serial", std::nullopt, 0x1, "X"}, "USB Serial, serial X"},
        {{"COM5", "FTDI"}, "FTDI"},
        {{"/dev/ttyS0"}, ""},
    };
    for (const auto& [info, text] : cases) {
        EXPECT_EQ(portInfoText(info), text) << info.name;
    }
}
}  // namespace
