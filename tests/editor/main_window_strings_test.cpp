/*
 * Checks that the main window's string table keeps the configuration's string bytes while the user
 * works with text. A read from the simulated device followed by a write back leaves every byte
 * unchanged on several layouts. Typed text is stored as the layout's bytes, text the layout cannot
 * type is refused with a status message, and a new layout redraws the strings without changing
 * their bytes. The fixture shows and activates the window so cell editors can take focus;
 * editString opens an editor through the table and ends the edit with Enter.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "config/config_string.h"
#include "editor/qt/command_table_model.h"
#include "editor/qt/main_window.h"
#include "editor/qt/main_window_key_host.h"
#include "keycodes/keyboard_layout_choice.h"
#include "main_window_fixture.h"

namespace {

// The five bytes the tests expect typing "Grüße" on layout 1 to store.
const std::string GRUSSE_1252 = "\x47\x72\xFC\xDF\x65";

// Sixteen strings that hold every byte value between them, with escapes' look-alikes.
std::array<std::string, strLst_Count_max> everyByteStrings() {
    std::array<std::string, strLst_Count_max> strings;
    for (int c = 0; c < 256; ++c) {
        // Byte c goes to string c % strLst_Count_max. With sixteen strings, string 1 holds 1, 17,
        // … 241, so each string gets sixteen bytes and together they hold all 256.
        strings[static_cast<std::size_t>(c % strLst_Count_max)] += static_cast<char>(c);
    }
    strings[0] += "\\x41\\\\";
    // A lone trailing backslash starts no complete escape.
    strings[1] += "\\";
    return strings;
}

class MainWindowStringsTest : public MainWindowFixture {
  protected:
    MainWindowStringsTest() {
        mainWindow->show();
        QApplication::setActiveWindow(mainWindow.get());
    }

    QTableView* strings() const { return control<QTableView>("gridStr"); }
    QString status() const { return control<QLabel>("LabelStatus")->text(); }

    // Puts `cfg` into the device's working memory, as a write from another program would.
    void deviceHolds(const ButtonConfig& cfg) {
        device->receive("i;");
        device->receive(getConfigStr(cfg));
        // Drops the device's answers to this write, so they are not left in its output.
        device->discardOutput();
    }

    // Starts from the device's working memory so the other fields match it; setting the count to
    // the maximum makes all sixteen strings active.
    ButtonConfig deviceConfig(std::uint8_t layout, const std::array<std::string, 16>& texts) {
        ButtonConfig cfg = device->workingMemory();
        cfg.keyboardLayout = layout;
        cfg.strLst_Count = strLst_Count_max;
        cfg.strings = texts;
        return cfg;
    }

    // Opens the cell editor of string `row`, lets `typing` act on it and ends the edit with
    // Enter, as the user does.
    template <typename Typing>
    void editString(int row, Typing typing) {
        strings()->setFocus();
        strings()->setCurrentIndex(strings()->model()->index(row, 0));
        strings()->edit(strings()->currentIndex());
        QCoreApplication::processEvents();
        // The open cell editor is the focus widget, which works only because the window is active.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "no cell editor opened for string " << row;
        typing(*editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void typeString(int row, const QString& text) {
        editString(row, [&text](QLineEdit& editor) {
            editor.selectAll();
            // Key events with the text a keyboard layout gives, any character included.
            for (const QChar c : text) {
                // Key_unknown carrying the character as text inserts it whatever keyboard the
                // machine has.
                QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        });
    }

    QString shown(int row) const { return strings()->model()->index(row, 0).data().toString(); }
};

}  // namespace

TEST_F(MainWindowStringsTest, EveryByteSurvivesReadingOpeningEveryCellAndWriting) {
    for (const std::uint8_t layout : {0, 1, 2, 7}) {
        SCOPED_TRACE(int{layout});
        const ButtonConfig original = deviceConfig(layout, everyByteStrings());
        deviceHolds(original);
        // Makes the window read from the device, after which the editor must hold exactly the
        // device's strings.
        mainWindow->FirstTimeUpdate();
        ASSERT_EQ(config.strings, original.strings);
        for (int row = 0; row < strLst_Count_max; ++row) {
            // Opening and closing each cell editor without typing must leave the bytes as they
            // were.
            editString(row, [](QLineEdit&) {});
        }
        auto* commands = control<QTableView>("gridact")->model();
        // A command edit goes out with the same write, and the check on lists[1][0] shows it
        // arrived beside the strings.
        ASSERT_TRUE(commands->setData(commands->index(0, CommandTableModel::Data1Column),
                                      QStringLiteral("5"), Qt::EditRole));

        control<QPushButton>("ButtonSaveToDevMem")->click();
        const ButtonConfig written = device->workingMemory();
        EXPECT_EQ(written.strings, original.strings);
        EXPECT_EQ(written.lists[1][0].data[0], 5);
        EXPECT_EQ(written.keyboardLayout, layout);
    }
}

// The type-string action refers to string 0, so the grid's interpretation column shows the text as
// typed.
TEST_F(MainWindowStringsTest, TypedTextIsStoredAsTheBytesTheLayoutTypesItWith) {
    setUp([](ButtonConfig& c) {
        c.keyboardLayout = 1;
        c.strLst_Count = 2;
        c.lists[1][0] = Action{CMD_TYPE_STRING, {0, 0, 0}};
    });

    typeString(0, QStringLiteral("Grüße"));
    EXPECT_EQ(config.strings[0], GRUSSE_1252);
    EXPECT_EQ(shown(0), QStringLiteral("Grüße"));
    // Five characters take five bytes here.
    EXPECT_EQ(control<QLabel>("LabelStringLength")->text(), QStringLiteral("5 / 255 bytes"));
    EXPECT_EQ(control<QLineEdit>("EditStringKeys")->text(), QStringLiteral("SHIFT+G r ü ß e"));
    EXPECT_EQ(control<QTableView>("gridact")
                  ->model()
                  ->index(0, CommandTableModel::InterpretationColumn)
                  .data()
                  .toString(),
              QStringLiteral("Type: Grüße"));
    EXPECT_TRUE(unflashed());
}

// Layout 2 cannot type four of the characters, so the whole entry is refused: the old bytes stay,
// nothing becomes unflashed, and the status names each character and the escapes. Entered as
// escapes, the same bytes are accepted, and the keys field marks the bytes with no key.
TEST_F(MainWindowStringsTest, TextTheLayoutCannotTypeIsRefusedAndTheBytesStay) {
    setUp([](ButtonConfig& c) {
        c.keyboardLayout = 2;
        c.strLst_Count = 2;
        c.strings[1] = "abc";
    });

    typeString(1, QStringLiteral("Grüße 日本"));
    EXPECT_EQ(config.strings[1], "abc");
    EXPECT_EQ(status(), QStringLiteral("String 1 not changed: \"ü\", \"ß\", \"日\", \"本\" cannot "
                                       "be typed on layout 2 (ENGLISH_KEYB_LAYOUT \"l2\" "
                                       "(default)). \\xNN writes any byte (NN: two hex digits), "
                                       "\\\\ a backslash."));
    EXPECT_FALSE(unflashed());

    typeString(1, QStringLiteral("Gr\\xFC\\xDFe"));
    EXPECT_EQ(config.strings[1], GRUSSE_1252);
    EXPECT_EQ(control<QLineEdit>("EditStringKeys")->text(),
              QStringLiteral("SHIFT+G r [\\xFC: no key] [\\xDF: no key] e"));
}

// Changing from layout 1 to layout 0 keeps the stored bytes but redraws them. One byte now shows
// as a character typed with ALTGR, and the other has no key and shows as an escape, both in the
// table and in the grid's interpretation.
TEST_F(MainWindowStringsTest, ANewLayoutRedrawsTheStringsAndTheirKeysAndKeepsTheBytes) {
    setUp([](ButtonConfig& c) {
        c.keyboardLayout = 1;
        c.strLst_Count = 1;
        c.strings[0] = GRUSSE_1252;
        c.lists[1][0] = Action{CMD_SERIAL_TX, {0, 0, 0}};
    });
    // Row 0 is selected so the keys field describes string 0.
    strings()->setCurrentIndex(strings()->model()->index(0, 0));
    ASSERT_EQ(shown(0), QStringLiteral("Grüße"));

    // What the key probing window does when the user picks a layout.
    MainWindowKeyHost host(mainWindow->commands(), state.editor);
    // A failing ASSERT inside the lambda returns only from the lambda, not from the test.
    host.changeConfig("keyboard layout", ConfigUpdate::Field,
                      [](ButtonConfig& c) { ASSERT_TRUE(chooseKeyboardLayout(c, 0)); });

    EXPECT_EQ(config.strings[0], GRUSSE_1252);
    EXPECT_EQ(shown(0), QStringLiteral("Gr³\\xDFe"));
    EXPECT_EQ(control<QLineEdit>("EditStringKeys")->text(),
              QStringLiteral("SHIFT+G r ALTGR+³ [\\xDF: no key] e"));
    EXPECT_EQ(control<QTableView>("gridact")
                  ->model()
                  ->index(0, CommandTableModel::InterpretationColumn)
                  .data()
                  .toString(),
              QStringLiteral("Serial send: Gr³\\xDFe"));
}
