/*
 * Builds the Follow window on a FollowController: a rules table backed by FollowRulesModel,
 * buttons that add, remove and reorder rules, a default-list spin box, and a check tied to the
 * controller's follow action. Edits go through the model or straight to controller_.setRules, and
 * the controller's windowInFrontChanged and rulesChanged signals refresh the front-window and
 * status labels. The constructor has to build the widgets before connectControls wires them. "Add
 * the window in front" runs a one-second timer that counts captureLeft_ down from CAPTURE_SECONDS
 * and then turns the controller's current front window into a new rule. LabelFollowStatus_ is
 * shared by cell refusals, capture prompts and controller faults, and each one overwrites the
 * last.
 */
#include "follow/qt/follow_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "follow/qt/follow_rules_model.h"
#include "logging/qt/pending_number.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/spreadsheet_view.h"

namespace {
// One tick per second, so captureLeft_ counts whole seconds.
constexpr int CAPTURE_TICK_MS = 1000;

// Creates a push button owned by `parent` and names it from a Latin-1 literal.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

TFormFollow::TFormFollow(FollowController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("FormFollow"));
    setWindowTitle(tr("Follow application"));
    buildControls();
    connectControls();
    // showFront and showState run once here because connectControls only ties them to later
    // controller signals; without these calls both labels stay empty until the first change.
    controller_.watchWindowInFront();
    showFront();
    showState();
}

void TFormFollow::buildControls() {
    auto* intro = new QLabel(
        tr("While Follow is on, the device switches to the command list of the first rule that "
           "fits the application in front (and its title, where a pattern is given); any other "
           "application gets the default list. The list shown in the editor stays as it is."),
        this);
    intro->setWordWrap(true);
    LabelFollowStatus_ = new QLabel(this);
    LabelFollowStatus_->setObjectName(QStringLiteral("LabelFollowStatus"));
    LabelFollowStatus_->setWordWrap(true);
    QLayout* rules = buildRules();
    QLayout* following = buildFollowRow();
    LabelFront_ = new QLabel(this);
    LabelFront_->setObjectName(QStringLiteral("LabelFront"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(rules, 1);
    layout->addLayout(following);
    layout->addWidget(LabelFront_);
    layout->addWidget(LabelFollowStatus_);
    resize(720, 420);
}

// The rules' table with the buttons that edit it beside it.
QLayout* TFormFollow::buildRules() {
    model_ = new FollowRulesModel(controller_, this);
    TableRules_ = new SpreadsheetView(this);
    TableRules_->setObjectName(QStringLiteral("TableRules"));
    TableRules_->setModel(model_);
    // The delegate is given FollowRulesModel::cellError to judge typed text, and its refusals
    // reach the status label through showRefusals.
    showRefusals(new DataCellDelegate(&FollowRulesModel::cellError, TableRules_));
    // Whole-row single selection, so selectedRow reads one current row for remove and move.
    TableRules_->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableRules_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the Title column takes the spare width; the others keep their own size.
    TableRules_->horizontalHeader()->setSectionResizeMode(FollowRulesModel::Title,
                                                          QHeaderView::Stretch);
    ButtonAddRule_ = button(tr("&Add rule"), "ButtonAddRule", this);
    ButtonRemoveRule_ = button(tr("&Remove rule"), "ButtonRemoveRule", this);
    ButtonRuleUp_ = button(tr("Move &up"), "ButtonRuleUp", this);
    ButtonRuleDown_ = button(tr("Move d&own"), "ButtonRuleDown", this);
    ButtonAddFront_ = button(tr("Add the &window in front"), "ButtonAddFront", this);
    // The seconds in the tooltip come from CAPTURE_SECONDS, the same value the countdown starts
    // from.
    ButtonAddFront_->setToolTip(
        tr("Waits %1 seconds for you to bring a window to the front, then adds a rule for its "
           "application and title")
            .arg(CAPTURE_SECONDS));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b :
         {ButtonAddRule_, ButtonRemoveRule_, ButtonRuleUp_, ButtonRuleDown_, ButtonAddFront_}) {
        buttons->addWidget(b);
    }
    // The stretch keeps the buttons packed at the top beside the table.
    buttons->addStretch(1);
    auto* rules = new QHBoxLayout;
    rules->addWidget(TableRules_, 1);
    rules->addLayout(buttons);
    return rules;
}

// A word a cell refuses stays in its editor; the reason shows until the editor closes.
void TFormFollow::showRefusals(DataCellDelegate* cells) {
    TableRules_->setItemDelegate(cells);
    // The reason is remembered so that closeEditor can tell whether the label still shows it.
    connect(cells, &DataCellDelegate::refused, this, [this](const QString& reason) {
        refusal_ = reason;
        LabelFollowStatus_->setText(reason);
    });
    connect(cells, &QAbstractItemDelegate::closeEditor, this, [this] {
        // The label is cleared only if it still shows this refusal, so a message written since
        // then, such as a capture prompt or a rules-file fault, survives the editor closing.
        if (!refusal_.isEmpty() && LabelFollowStatus_->text() == refusal_) {
            LabelFollowStatus_->clear();
        }
        refusal_.clear();
    });
}

// The default list, and the check that turns following on.
QLayout* TFormFollow::buildFollowRow() {
    SpinDefaultList_ = new QSpinBox(this);
    SpinDefaultList_->setObjectName(QStringLiteral("SpinDefaultList"));
    SpinDefaultList_->setRange(FOLLOW_LIST_MIN, FOLLOW_LIST_MAX);
    // The value is set before connectControls connects valueChanged, so loading the current
    // default list does not hand the rules back to the controller.
    SpinDefaultList_->setValue(controller_.rules().defaultList);
    showPendingNumber(SpinDefaultList_,
                      tr("A typed list number takes effect on Enter or when you leave the box; "
                         "until then the box is marked."));
    auto* defaultLabel = new QLabel(tr("&Default list:"), this);
    defaultLabel->setBuddy(SpinDefaultList_);
    CheckFollow_ = new QCheckBox(tr("&Follow the application in front"), this);
    CheckFollow_->setObjectName(QStringLiteral("CheckFollow"));
    auto* row = new QHBoxLayout;
    row->addWidget(defaultLabel);
    row->addWidget(SpinDefaultList_);
    row->addStretch(1);
    row->addWidget(CheckFollow_);
    return row;
}

void TFormFollow::connectControls() {
    QAction* follow = controller_.followAction();
    // Check and action mirror each other both ways; setChecked emits toggled only when the state
    // changes, so the pair does not loop.
    CheckFollow_->setChecked(follow->isChecked());
    CheckFollow_->setEnabled(follow->isEnabled());
    connect(CheckFollow_, &QCheckBox::toggled, follow, &QAction::setChecked);
    connect(follow, &QAction::toggled, CheckFollow_, &QCheckBox::setChecked);
    connect(ButtonAddRule_, &QPushButton::clicked, this, [this] {
        // A placeholder rule with the application text "application", no title pattern and the
        // current default list; its App cell opens for editing at once.
        const FollowRule rule{"application", "", controller_.rules().defaultList};
        const QModelIndex index = model_->index(model_->addRule(rule), FollowRulesModel::App);
        TableRules_->setCurrentIndex(index);
        TableRules_->edit(index);
    });
    connect(ButtonRemoveRule_, &QPushButton::clicked, this,
            [this] { model_->removeRule(selectedRow()); });
    // The selection follows the moved rule: moving row 2 by -1 selects row 1.
    const auto move = [this](int step) {
        const int row = selectedRow();
        model_->moveRule(row, step);
        TableRules_->selectRow(row + step);
    };
    connect(ButtonRuleUp_, &QPushButton::clicked, this, [move] { move(-1); });
    connect(ButtonRuleDown_, &QPushButton::clicked, this, [move] { move(+1); });
    // Each new default-list value copies the whole rules, changes defaultList and hands the copy
    // back through setRules.
    connect(SpinDefaultList_, &QSpinBox::valueChanged, this, [this](int list) {
        FollowRules rules = controller_.rules();
        rules.defaultList = list;
        controller_.setRules(rules);
    });
    connect(ButtonAddFront_, &QPushButton::clicked, this, &TFormFollow::startCapture);
    // A child, so that tests find it by name and tick it.
    captureTimer_.setParent(this);
    captureTimer_.setObjectName(QStringLiteral("TimerCapture"));
    captureTimer_.setInterval(CAPTURE_TICK_MS);
    connect(&captureTimer_, &QTimer::timeout, this, &TFormFollow::captureTick);
    connect(&controller_, &FollowController::windowInFrontChanged, this, &TFormFollow::showFront);
    connect(&controller_, &FollowController::rulesChanged, this, &TFormFollow::showState);
}

int TFormFollow::selectedRow() const {
    const QModelIndex current = TableRules_->currentIndex();
    // -1 when the table has no current cell.
    return current.isValid() ? current.row() : -1;
}

void TFormFollow::showFront() {
    const auto& front = controller_.windowInFront();
    // The label is left as it is for no window, this program's own window or an empty
    // ActiveWindow, so it keeps naming the last other window.
    if (!front || front->ownProcess || *front == ActiveWindow{}) {
        return;
    }
    LabelFront_->setText(
        tr("Last window in front: %1 (class %2), “%3”")
            .arg(toQString(front->instance), toQString(front->className), toQString(front->title)));
}

void TFormFollow::showState() {
    // The button also stays off while a countdown runs, because rulesChanged can call showState in
    // the middle of one.
    ButtonAddFront_->setEnabled(controller_.available() && !captureTimer_.isActive());
    if (!controller_.available()) {
        LabelFollowStatus_->setText(controller_.unavailableText());
    } else if (!controller_.lastFault().isEmpty()) {
        LabelFollowStatus_->setText(tr("The rules file: %1").arg(controller_.lastFault()));
    }
}

void TFormFollow::startCapture() {
    // With CAPTURE_SECONDS at 3, the prompt shows 3 now, the ticks at 1 s and 2 s show 2 and 1,
    // and the tick at 3 s reaches 0 and takes the window.
    captureLeft_ = CAPTURE_SECONDS;
    ButtonAddFront_->setEnabled(false);
    captureTimer_.start();
    LabelFollowStatus_->setText(
        tr("Bring the window to the front: it is taken in %1 s.").arg(captureLeft_));
}

void TFormFollow::captureTick() {
    // Decrements before testing, so the last tick goes straight to takeFront without showing 0.
    if (--captureLeft_ > 0) {
        LabelFollowStatus_->setText(
            tr("Bring the window to the front: it is taken in %1 s.").arg(captureLeft_));
        return;
    }
    // The timer is stopped and the button enabled again before the rule is added, whichever way
    // takeFront ends.
    captureTimer_.stop();
    ButtonAddFront_->setEnabled(true);
    takeFront();
}

void TFormFollow::takeFront() {
    const auto& front = controller_.windowInFront();
    // Refuses the same windows showFront ignores, and the message explains how to try again.
    if (!front || front->ownProcess || *front == ActiveWindow{}) {
        LabelFollowStatus_->setText(
            tr("The window in front was this program's own. Click “Add the window in "
               "front”, then bring the other window to the front within %1 seconds.")
                .arg(CAPTURE_SECONDS));
        return;
    }
    // The window class names the application; the instance is used only when the class is empty.
    const std::string& app = front->className.empty() ? front->instance : front->className;
    // The full title goes in as the pattern, and the status text then asks the user to narrow it.
    const int row = model_->addRule({app, front->title, controller_.rules().defaultList});
    TableRules_->selectRow(row);
    LabelFollowStatus_->setText(
        tr("Added %1 with its title. Shorten the title to a pattern such as *word*, or clear it "
           "to take every window of %1; then choose the list.")
            .arg(toQString(app)));
}
