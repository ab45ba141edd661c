/*
 * Builds the recording panel's controls and keeps them in step with one of two sources of
 * commands: keys that reach the KeyRecorder through keyEvent, or a text taken by takeText, which
 * stops the recording and turns the timing controls off while it is set. A change of an option, a
 * key or the host's list ends in refresh. refresh reads the options back from the controls, makes
 * the commands, shows them and works out how they fit in the host's current list. When they do not
 * fit, showFit offers choices as links whose positions index fittingOptions_, and chooseFitting
 * writes the chosen options back into the controls. apply puts the commands in through the host's
 * changeConfig as one named step.
 */
#include "keycodes/qt/recording_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "keycodes/interpretation.h"
#include "keycodes/record_texts.h"
#include "keycodes/type_text.h"
#include "logging/qt/qt_text.h"

namespace {

// The spin boxes stop at the largest value a 16-bit delay word holds, the same limit the delay
// commands use.
constexpr int delayWordMax = 65535;
// The pauses box's lowest value: there it shows allPausesText, and options() leaves
// longestDelaysKept unset so that every pause is kept.
constexpr int allPauses = -1;
constexpr int pausesKeptMax = 999;
// How often a held Escape is looked at again once its second is nearly up.
constexpr int escapeRecheckMs = 50;
// Each memo is at least tall enough for this many lines of its own font.
constexpr int memoLinesShown = 3;

// A millisecond spin box from `minimum` up to the delay word's limit, owned by `parent`.
QSpinBox* millisecondBox(const char* name, int minimum, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, delayWordMax);
    box->setValue(value);
    box->setSuffix(RecordingPanel::tr(" ms"));
    return box;
}

// Lines are not wrapped, so each recorded key or command stays on one line of the view.
QPlainTextEdit* readOnlyMemo(const char* name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setMinimumHeight(QFontMetrics(memo->font()).lineSpacing() * memoLinesShown);
    return memo;
}

}  // namespace

// The rows are built before connectOptions, so the controls exist when they are connected, and the
// preview row takes all spare height. The Escape timer is single-shot, so checkEscapeHold decides
// whether to look again. The last refresh sets the enabled states and texts before anything is
// recorded.
RecordingPanel::RecordingPanel(KeyProbingHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName("PanelRecord");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buildOptionsRow());
    layout->addLayout(buildPreviewRow(), 1);
    layout->addLayout(buildFitRow());
    ui_.fitChoices = new QLabel(this);
    ui_.fitChoices->setObjectName("LabelFitChoices");
    ui_.fitChoices->setWordWrap(true);
    ui_.fitChoices->setTextFormat(Qt::RichText);
    ui_.fitChoices->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                            Qt::LinksAccessibleByKeyboard);
    // A link's target is the choice's position written as text, turned back here into an index
    // into fittingOptions_.
    connect(ui_.fitChoices, &QLabel::linkActivated, this,
            [this](const QString& link) { chooseFitting(link.toULongLong()); });
    layout->addWidget(ui_.fitChoices);
    connectOptions();
    escapeTimer_ = new QTimer(this);
    escapeTimer_->setObjectName("EscapeHoldTimer");
    escapeTimer_->setSingleShot(true);
    connect(escapeTimer_, &QTimer::timeout, this, [this] { checkEscapeHold(); });
    refresh();
}

// The timing items are added in the order of recordTimingNames, so an item's index is its
// RecordTiming value; options() and showOptions rely on that. The spin boxes start at a default
// RecordOptions' values. The fixed delay cannot go below 1 ms, while the drop threshold can be 0.
QLayout* RecordingPanel::buildOptionsRow() {
    ui_.timing = new QComboBox(this);
    ui_.timing->setObjectName("ComboBoxTiming");
    for (std::string_view name : recordTimingNames) {
        ui_.timing->addItem(shownText(name));
    }
    const RecordOptions defaults;
    ui_.dropUnder = millisecondBox("SpinDropUnder", 0, defaults.dropUnderMs, this);
    ui_.dropUnder->setPrefix(tr("drop under "));
    ui_.fixedDelay = millisecondBox("SpinFixedDelay", 1, defaults.fixedMs, this);
    ui_.betweenCombinations = new QCheckBox(shownText(betweenCombinationsText), this);
    ui_.betweenCombinations->setObjectName("CheckBetweenCombinations");
    ui_.pausesKept = new QSpinBox(this);
    ui_.pausesKept->setObjectName("SpinPausesKept");
    // From allPauses, shown as the special "all" text instead of -1, up to 999 pauses.
    ui_.pausesKept->setRange(allPauses, pausesKeptMax);
    ui_.pausesKept->setSpecialValueText(shownText(allPausesText));
    ui_.pausesKept->setValue(allPauses);
    auto* row = new QHBoxLayout;
    row->addWidget(ui_.timing);
    row->addWidget(ui_.dropUnder);
    row->addWidget(ui_.fixedDelay);
    row->addWidget(ui_.betweenCombinations);
    row->addWidget(new QLabel(shownText(longestPausesLabelText), this));
    row->addWidget(ui_.pausesKept);
    row->addStretch(1);
    return row;
}

// The recorded keys and the commands they make, side by side.
QLayout* RecordingPanel::buildPreviewRow() {
    ui_.recorded = readOnlyMemo("MemoRecorded", this);
    ui_.commands = readOnlyMemo("MemoCommands", this);
    auto* row = new QHBoxLayout;
    row->addWidget(ui_.recorded, 1);
    row->addWidget(ui_.commands, 1);
    return row;
}

// How the commands fit, beside the buttons that put them in.
QLayout* RecordingPanel::buildFitRow() {
    ui_.fit = new QLabel(this);
    ui_.fit->setObjectName("LabelFit");
    ui_.fit->setWordWrap(true);
    ui_.insert = new QPushButton(shownText(insertCommandsButtonText), this);
    ui_.insert->setObjectName("ButtonInsert");
    ui_.replace = new QPushButton(shownText(replaceListButtonText), this);
    ui_.replace->setObjectName("ButtonReplace");
    auto* tables = new QPushButton(shownText(showTablesButtonText), this);
    tables->setObjectName("ButtonShowTables");
    // Insert does nothing when no command is selected; showFit also keeps the button disabled
    // then.
    connect(ui_.insert, &QPushButton::clicked, this, [this] {
        if (const auto placement = insertPlacement()) {
            apply(placement->insertAt);
        }
    });
    // Without a position the commands go in place of the whole current list.
    connect(ui_.replace, &QPushButton::clicked, this, [this] { apply(std::nullopt); });
    connect(tables, &QPushButton::clicked, this, &RecordingPanel::tablesWanted);
    auto* row = new QHBoxLayout;
    row->addWidget(ui_.fit, 1);
    row->addWidget(ui_.insert);
    row->addWidget(ui_.replace);
    row->addWidget(tables);
    return row;
}

// The fixed delay and the count of pauses kept only refresh. The other options change which pauses
// exist, so they also reset the count to all. That reset fires valueChanged and refreshes, then
// the lambda refreshes again, so one change can refresh twice.
void RecordingPanel::connectOptions() {
    // A new timing starts again from all its pauses.
    const auto timingChanged = [this] {
        ui_.pausesKept->setValue(allPauses);
        refresh();
    };
    connect(ui_.timing, &QComboBox::currentIndexChanged, this, timingChanged);
    connect(ui_.dropUnder, &QSpinBox::valueChanged, this, timingChanged);
    connect(ui_.fixedDelay, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(ui_.betweenCombinations, &QCheckBox::toggled, this, timingChanged);
    connect(ui_.pausesKept, &QSpinBox::valueChanged, this, [this] { refresh(); });
}

// A combo box with no current item (-1) is read as the first timing. "All" pauses leaves
// longestDelaysKept unset.
RecordOptions RecordingPanel::options() const {
    RecordOptions o;
    o.timing = static_cast<RecordTiming>(std::max(ui_.timing->currentIndex(), 0));
    o.dropUnderMs = ui_.dropUnder->value();
    o.fixedMs = ui_.fixedDelay->value();
    o.betweenCombinationsOnly = ui_.betweenCombinations->isChecked();
    if (ui_.pausesKept->value() != allPauses) {
        o.longestDelaysKept = static_cast<std::size_t>(ui_.pausesKept->value());
    }
    return o;
}

// Signals are blocked, so setting five controls neither refreshes five times nor lets the timing
// handlers reset the pauses kept to all, which would undo a chosen count. The caller refreshes
// once afterwards.
void RecordingPanel::showOptions(const RecordOptions& o) {
    const QSignalBlocker timing(ui_.timing);
    const QSignalBlocker dropUnder(ui_.dropUnder);
    const QSignalBlocker fixedDelay(ui_.fixedDelay);
    const QSignalBlocker between(ui_.betweenCombinations);
    const QSignalBlocker kept(ui_.pausesKept);
    ui_.timing->setCurrentIndex(static_cast<int>(o.timing));
    ui_.dropUnder->setValue(o.dropUnderMs);
    ui_.fixedDelay->setValue(o.fixedMs);
    ui_.betweenCombinations->setChecked(o.betweenCombinationsOnly);
    ui_.pausesKept->setValue(o.longestDelaysKept ? static_cast<int>(*o.longestDelaysKept)
                                                 : allPauses);
}

// Insertion is at the host's current command in its current list. There is nothing to insert at
// when the host has no current command cell.
std::optional<CommandPlacement> RecordingPanel::insertPlacement() const {
    const std::optional<CommandCell> cell = host_.currentCommandCell();
    if (!cell) {
        return std::nullopt;
    }
    return CommandPlacement{host_.currentList(), cell->command};
}

// From the recording, the commands are shaped by the options. From a text, there is the one
// command that types it, or none when typeText refuses it. `config` matters only for the text.
std::vector<Action> RecordingPanel::commands(const ButtonConfig& config) const {
    if (!text_) {
        return recordToCommands(recorder_.keys(), options());
    }
    const TypeTextResult typed = typeText(config, *text_);
    return typed.typed ? std::vector<Action>{typed.typed->command} : std::vector<Action>{};
}

// Drops any taken text, so the recorder's keys are once more what goes in.
void RecordingPanel::startRecording() {
    text_.reset();
    recorder_.start();
    showRecordedKeys();
    refresh();
    Q_EMIT recordingChanged(true);
}

// Does nothing when not recording, so the timer and the recordingChanged signal are left alone.
void RecordingPanel::stopRecording() {
    if (!recorder_.recording()) {
        return;
    }
    recorder_.stop();
    finishRecording();
}

// Shared by Stop and by a held Escape, where the recorder has already stopped itself.
void RecordingPanel::finishRecording() {
    escapeTimer_->stop();
    showRecordedKeys();
    refresh();
    Q_EMIT recordingChanged(false);
}

void RecordingPanel::keyEvent(std::uint16_t scanWord, bool keyUp, std::uint32_t systemTime) {
    // Only events the recorder takes redraw the panel.
    if (!recorder_.keyEvent(scanWord, keyUp, systemTime)) {
        return;
    }
    showRecordedKeys();
    // Timed from the first press: a repeat of the held key does not start it again.
    if (recorder_.escapeDown() && !escapeTimer_->isActive()) {
        // After this many milliseconds, checkEscapeHold asks the recorder whether Escape has been
        // held long enough.
        escapeTimer_->start(static_cast<int>(ESCAPE_HOLD_TO_STOP_MS));
    }
    refresh();
}

// While the hold is not yet long enough but Escape is still down, it looks again every
// escapeRecheckMs. Once Escape is up, the timer stays off until the next press.
void RecordingPanel::checkEscapeHold() {
    if (recorder_.stopIfEscapeHeld()) {
        finishRecording();
    } else if (recorder_.escapeDown()) {
        escapeTimer_->start(escapeRecheckMs);
    }
}

// A recorded key may give several lines, worked out from the whole key list and the host's config.
// The view then scrolls to its end, so the newest key shows.
void RecordingPanel::showRecordedKeys() {
    QStringList lines;
    const std::vector<RecordedKey>& keys = recorder_.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const std::string& line : recordedKeyLines(keys, i, host_.config())) {
            lines.push_back(shownText(line));
        }
    }
    ui_.recorded->setPlainText(lines.join('\n'));
    ui_.recorded->moveCursor(QTextCursor::End);
}

// The text is tried against the host's config first. A refused text leaves the recording and any
// earlier text as they were. An accepted one stops recording and shows the text itself in place of
// the recorded keys.
bool RecordingPanel::takeText(const std::string& text, std::string& refusal) {
    const TypeTextResult typed = typeText(host_.config(), text);
    if (!typed.typed) {
        refusal = typed.refusal;
        return false;
    }
    stopRecording();
    text_ = text;
    ui_.recorded->setPlainText(toQString(text));
    refresh();
    return true;
}

// Timing options apply only to recorded keys. "Drop under" applies only to As recorded timing and
// the fixed delay only to Fixed. The between-combinations option and the pauses kept apply to any
// timing with delays. The commands are made once and passed to both views.
void RecordingPanel::refresh() {
    const RecordTiming timing = options().timing;
    const bool forKeys = !text_;
    ui_.timing->setEnabled(forKeys);
    ui_.dropUnder->setEnabled(forKeys && timing == RecordTiming::AsRecorded);
    ui_.fixedDelay->setEnabled(forKeys && timing == RecordTiming::Fixed);
    ui_.betweenCombinations->setEnabled(forKeys && timing != RecordTiming::None);
    ui_.pausesKept->setEnabled(forKeys && timing != RecordTiming::None);
    const std::vector<Action> made = commands(host_.config());
    showCommands(made);
    showFit(made.size());
}

// A copy of the host's config, so that a command typing a text is described with the string it
// will put in, while the host's config is left unchanged.
void RecordingPanel::showCommands(const std::vector<Action>& made) {
    ButtonConfig shown = host_.config();
    if (text_) {
        // The string the command types, as it will be.
        if (const TypeTextResult typed = typeText(shown, *text_); typed.typed) {
            shown.strings[typed.typed->stringIndex] = typed.typed->bytes;
        }
    }
    QStringList lines;
    for (const Action& action : made) {
        lines.push_back(shownText(interpretAction(action, shown)));
    }
    ui_.commands->setPlainText(lines.join('\n'));
}

// Works out the free slots at the current command (0 when there is none) and for replacing the
// list. Each button is enabled only when not recording, with at least one command, and where the
// commands fit. For example, 5 commands with 3 free at the selection and 8 in the list enable only
// Replace.
void RecordingPanel::showFit(std::size_t needed) {
    const ButtonConfig& config = host_.config();
    const std::optional<CommandPlacement> insert = insertPlacement();
    const std::size_t insertFree = insert ? freeCommandSlots(config, *insert) : 0;
    const std::size_t replaceFree = freeCommandSlots(config, {host_.currentList(), std::nullopt});
    const bool idle = needed > 0 && !recorder_.recording();
    ui_.insert->setEnabled(idle && insert && needed <= insertFree);
    ui_.replace->setEnabled(idle && needed <= replaceFree);
    if (recorder_.recording()) {
        ui_.fit->setText(shownText(recordingHintText));
    } else if (needed == 0) {
        ui_.fit->clear();
    } else {
        std::optional<InsertSlots> slots;
        if (insert) {
            slots = InsertSlots{*insert->insertAt, insertFree};
        }
        ui_.fit->setText(
            shownText(fitSummaryText(needed, host_.currentList(), slots, replaceFree)));
    }
    // Made to fit where the selection puts them, or the list when nothing is selected.
    const std::size_t room = insert ? insertFree : replaceFree;
    // Old choices go first, so that a link can only pick options made for the present state.
    fittingOptions_.clear();
    // A text has no timing to change, so no choices are offered for it.
    if (text_ || needed <= room) {
        ui_.fitChoices->clear();
        return;
    }
    std::vector<std::string> texts;
    // Each choice's options are stored at the same position as its link text.
    for (const FittingChoice& choice : fittingChoices(recorder_.keys(), options(), room)) {
        fittingOptions_.push_back(choice.options);
        texts.push_back(choice.text);
    }
    ui_.fitChoices->setText(
        shownText(notFittingText(insert ? insert->insertAt : std::nullopt, texts)));
}

// Positions beyond the current choices are ignored.
void RecordingPanel::chooseFitting(std::size_t choice) {
    if (choice < fittingOptions_.size()) {
        showOptions(fittingOptions_[choice]);
        refresh();
    }
}

// The commands are made again inside changeConfig, from the config it passes in. A text's string
// is written only once its command was placed, and only then does placed become true. The new
// current cell is insertAt in the DATA1 column, or row 0 after a replace.
void RecordingPanel::apply(std::optional<int> insertAt) {
    const CommandPlacement placement{host_.currentList(), insertAt};
    bool placed = false;
    // The step name tells the edit history whether keys or a text were inserted or replaced.
    const char* step = text_ ? (insertAt ? insertTextStepName : replaceTextStepName)
                             : (insertAt ? insertStepName : replaceStepName);
    host_.changeConfig(step, ConfigUpdate::Whole, [&](ButtonConfig& config) {
        if (!text_) {
            placed =
                placeCommands(config, placement, recordToCommands(recorder_.keys(), options()));
            return;
        }
        const TypeTextResult typed = typeText(config, *text_);
        if (typed.typed && placeCommands(config, placement, {typed.typed->command})) {
            config.strings[typed.typed->stringIndex] = typed.typed->bytes;
            placed = true;
        }
    });
    if (placed) {
        host_.setCurrentCommandCell({insertAt.value_or(0), DATA1_COLUMN});
    }
    refresh();
}
