/*
 * The connection dialog shows a status label, a table of ports with their last results, a field
 * for typing another port, a demo button and a Connect button, and it runs device searches. A
 * search runs once after the window is first activated, again on Connect, and against a virtual
 * device from the demo button. Each search calls the free SearchDevice on this thread through an
 * Effects adapter, then updates the port table and the buttons by outcome. closeOnClick_ turns
 * Connect into a quit request once a device's firmware was too old.
 */
#include "device/qt/connect_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "device/qt/connect_window_ports.h"
#include "device/virtual_device_link.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/text_color.h"

namespace {
// The window's height at first; the constructor enlarges it when the layout needs more.
constexpr int CLIENT_HEIGHT = 358;
// Room for the port list's columns at the first size.
constexpr int OPENING_WIDTH = 860;
constexpr QMargins MARGINS{12, 12, 13, 16};
constexpr int SPACING = 8;
constexpr int DEMO_BUTTON_HEIGHT = 44;
constexpr int CONNECT_BUTTON_HEIGHT = 56;
constexpr int TEXT_PIXELS = 20;
// The status area always keeps room for this many lines of its font.
constexpr int STATUS_LINES = 7;
// The port list's height stays between these two row counts of the font's line spacing.
constexpr int PORT_LIST_ROWS = 6;
constexpr int PORT_LIST_MOST_ROWS = 16;
// How many rounds of pending events are handled before the first search, so that the window is
// painted and laid out before the search occupies this thread.
constexpr int PENDING_EVENT_ROUNDS = 101;

#if defined(_WIN32)
// Only marked for translation in the dialog's context; tr() translates it when the placeholder is
// set.
constexpr const char* PORT_EXAMPLE = QT_TRANSLATE_NOOP("TFormConnect", "another port, e.g. COM70");
#else
constexpr const char* PORT_EXAMPLE =
    QT_TRANSLATE_NOOP("TFormConnect", "another port, e.g. /dev/ttyACM0 or /dev/pts/3");
#endif

// The core's texts break lines with CR and CR LF; a label wants LF.
QString labelText(std::string_view text) {
    QString s = shownText(text);
    // CR LF is replaced before a lone CR; in the other order, each CR LF would become two line
    // breaks.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

QFont pixelFont(const QWidget* w, bool bold = false) {
    QFont font = w->font();
    // Sized in pixels rather than points, so the text height does not follow the screen's point
    // scaling.
    font.setPixelSize(TEXT_PIXELS);
    font.setBold(bold);
    return font;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With auto-default off, a focused button never becomes the dialog's default; Connect alone is
    // made the default.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

// Passes every effect on to the outer effects, except the connect status, which goes into the
// dialog's label and may grow the window. The dialog owns this object, so both references live as
// long as it does.
class TFormConnect::Effects : public DeviceEffects {
  public:
    Effects(DeviceEffects& outer, TFormConnect& form) : outer_(outer), form_(form) {}

    void showStatus(std::string_view text) override { outer_.showStatus(text); }
    void showConnectStatus(std::string_view text) override {
        form_.LabelStatus_->setText(labelText(text));
        form_.showWholeStatus();
    }
    void showInformation(std::string_view title, std::string_view text) override {
        outer_.showInformation(title, text);
    }
    void showWarning(std::string_view text) override { outer_.showWarning(text); }
    QuestionAnswer ask(const Question& question) override { return outer_.ask(question); }
    void processEvents() override { outer_.processEvents(); }
    void wait(std::chrono::milliseconds time) override { outer_.wait(time); }
    void deviceLost(std::string_view port) override { outer_.deviceLost(port); }

  private:
    DeviceEffects& outer_;
    TFormConnect& form_;
};

TFormConnect::TFormConnect(DeviceSession& session, DeviceEffects& effects, SearchPlan plan,
                           std::vector<std::string> args, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session),
      effects_(std::make_unique<Effects>(effects, *this)),
      plan_(std::move(plan)),
      args_(std::move(args)),
      skipVersionCheck_(skipsVersionCheck(args_)),
      ports_(namedPort(parseConnectOptions(args_))) {
    setObjectName("FormConnect");
    setWindowTitle(tr("USB Tapperdoon and Clunkel - Morq GmbH Hardware & Software Solutions"));
    buildControls();
    // The port table exists only after buildControls, and refreshPorts fills it.
    refreshPorts();
    resize(QSize(OPENING_WIDTH, CLIENT_HEIGHT).expandedTo(sizeHint()));
    // Queued, so the application quits only after the click handler that asked has returned.
    connect(this, &TFormConnect::terminateRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

void TFormConnect::buildControls() {
    auto* Label1 = new QLabel(tr("Serial connection status:"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(pixelFont(Label1));

    // It has no parent yet; the scroll area adopts it through setWidget.
    LabelStatus_ = new QLabel(tr("not connected"));
    LabelStatus_->setObjectName("LabelStatus");
    LabelStatus_->setFont(pixelFont(LabelStatus_));
    LabelStatus_->setWordWrap(true);
    LabelStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColor(*LabelStatus_, Qt::red);
    // A long text grows the window (showWholeStatus), and scrolls where the screen ends.
    statusArea_ = new QScrollArea(this);
    statusArea_->setObjectName("StatusArea");
    statusArea_->setWidget(LabelStatus_);
    statusArea_->setWidgetResizable(true);
    statusArea_->setFrameShape(QFrame::NoFrame);
    // This is only the starting minimum; showWholeStatus raises or lowers it to fit the text.
    statusArea_->setMinimumHeight(LabelStatus_->fontMetrics().lineSpacing() * STATUS_LINES);

    ButtonDemo_ = button("ButtonDemo", shownText(VIRTUAL_DEVICE_OFFER_CAPTION), this);
    ButtonDemo_->setFont(pixelFont(ButtonDemo_));
    ButtonDemo_->setToolTip(shownText(VIRTUAL_DEVICE_OFFER_TIP));
    ButtonDemo_->setMinimumHeight(DEMO_BUTTON_HEIGHT);
    // It stays hidden until a search outcome offers the virtual device.
    ButtonDemo_->hide();
    connect(ButtonDemo_, &QPushButton::clicked, this, &TFormConnect::ButtonDemoClick);

    ButtonConnect_ = new QPushButton(tr("Connect"), this);
    ButtonConnect_->setObjectName("ButtonConnect");
    ButtonConnect_->setFont(pixelFont(ButtonConnect_, true));
    ButtonConnect_->setDefault(true);
    ButtonConnect_->setMinimumHeight(CONNECT_BUTTON_HEIGHT);
    // Enabled by search() after an outcome that allows another try or needs closing.
    ButtonConnect_->setEnabled(false);
    connect(ButtonConnect_, &QPushButton::clicked, this, &TFormConnect::ButtonConnectClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGINS);
    layout->setSpacing(SPACING);
    layout->addWidget(Label1);
    // Extra height is split between the status area and the port list in the ratio 3 to 2.
    layout->addWidget(statusArea_, 3);
    layout->addWidget(buildPortList(), 2);
    layout->addWidget(ButtonDemo_);
    layout->addSpacing(SPACING);
    layout->addWidget(ButtonConnect_);
}

QWidget* TFormConnect::buildPortList() {
    auto* box = new QWidget(this);
    auto* heading = new QLabel(tr("&Ports:"), box);
    heading->setObjectName("LabelPorts");

    portsModel_ = new ConnectPortsModel(ports_, this);
    ListPorts_ = new QTableView(box);
    ListPorts_->setObjectName("ListPorts");
    ListPorts_->setModel(portsModel_);
    ListPorts_->setShowGrid(false);
    ListPorts_->verticalHeader()->hide();
    ListPorts_->setSelectionMode(QAbstractItemView::SingleSelection);
    ListPorts_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListPorts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListPorts_->horizontalHeader()->setStretchLastSection(true);
    ListPorts_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A port's result may carry a hint of several sentences: its row grows to show it whole.
    ListPorts_->setWordWrap(true);
    ListPorts_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(ListPorts_->horizontalHeader(), &QHeaderView::sectionResized, ListPorts_,
            &QTableView::resizeRowsToContents);
    heading->setBuddy(ListPorts_);
    connect(ListPorts_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A missing current row (-1) is taken as row 0.
                ports_.choose(static_cast<std::size_t>(std::max(current.row(), 0)));
            });

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(ListPorts_, 1);
    layout->addLayout(buildTypedPortRow(box));
    return box;
}

QLayout* TFormConnect::buildTypedPortRow(QWidget* box) {
    EditPort_ = new QLineEdit(box);
    EditPort_->setObjectName("EditPort");
    EditPort_->setPlaceholderText(tr(PORT_EXAMPLE));
    EditPort_->setClearButtonEnabled(true);
    connect(EditPort_, &QLineEdit::returnPressed, this, &TFormConnect::addTypedPort);
    auto* add = button("ButtonAddPort", tr("&Add"), box);
    connect(add, &QPushButton::clicked, this, &TFormConnect::addTypedPort);
    auto* refresh = button("ButtonRefresh", tr("&Refresh"), box);
    refresh->setToolTip(tr("Read the list of serial ports again"));
    connect(refresh, &QPushButton::clicked, this, &TFormConnect::refreshPorts);

    auto* row = new QHBoxLayout;
    row->addWidget(EditPort_, 1);
    row->addWidget(add);
    row->addWidget(refresh);
    return row;
}

// The session is disconnected whenever the dialog is destroyed, whatever the last search found.
TFormConnect::~TFormConnect() {
    session_.disconnect();
}

bool TFormConnect::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && firstActivation_) {
        // Searched once the window has shown itself.
        QMetaObject::invokeMethod(this, &TFormConnect::FormActivate, Qt::QueuedConnection);
    }
    return handled;
}

void TFormConnect::FormActivate() {
    if (!firstActivation_) {
        return;
    }
    // Cleared first: the event rounds below may activate the window again.
    firstActivation_ = false;
    for (int i = 0; i < PENDING_EVENT_ROUNDS; ++i) {
        QCoreApplication::processEvents();
    }
    SearchDevice();
}

void TFormConnect::ButtonConnectClick() {
    // Disabled at once; search() enables it again for the outcomes that allow it.
    ButtonConnect_->setEnabled(false);
    // After a too-old firmware the button reads "Close window" and asks the application to quit
    // instead of searching.
    if (closeOnClick_) {
        Q_EMIT terminateRequested();
        return;
    }
    SearchDevice();
}

void TFormConnect::ButtonDemoClick() {
    // The virtual device has its own plan and request; the dialog's port list and last port play
    // no part.
    const SearchPlan demo = virtualDeviceSearchPlan();
    search(demo.request(skipVersionCheck_), demo);
}

void TFormConnect::addTypedPort() {
    ports_.add(toStdString(EditPort_->text()));
    EditPort_->clear();
    showPorts();
}

void TFormConnect::refreshPorts() {
    ports_.refresh(plan_.portInfo(), plan_.listPorts());
    showPorts();
}

void TFormConnect::showPorts() {
    // Blocked so that setting the current row here does not feed back into ports_.choose through
    // currentRowChanged.
    const QSignalBlocker quiet(ListPorts_->selectionModel());
    portsModel_->refresh();
    ListPorts_->setCurrentIndex(portsModel_->index(static_cast<int>(ports_.chosenRow()), 0));
    // Every column but the last is fitted to its content; the last one stretches.
    for (int column = 0; column + 1 < portsModel_->columnCount(); ++column) {
        ListPorts_->resizeColumnToContents(column);
    }
    ListPorts_->resizeRowsToContents();
    // Every row shows, up to a list of the most rows a screen wants to give it.
    const int line = ListPorts_->fontMetrics().lineSpacing();
    int rows = ListPorts_->horizontalHeader()->height() + 2 * ListPorts_->frameWidth();
    for (int row = 0; row < portsModel_->rowCount(); ++row) {
        rows += ListPorts_->rowHeight(row);
    }
    ListPorts_->setMinimumHeight(
        std::clamp(rows, line * PORT_LIST_ROWS, line * PORT_LIST_MOST_ROWS));
}

void TFormConnect::showWholeStatus() {
    // Frame and screen sizes are only meaningful for a shown window.
    if (!isVisible()) {
        return;
    }
    const int lines = LabelStatus_->fontMetrics().lineSpacing() * STATUS_LINES;
    const int needed = LabelStatus_->heightForWidth(statusArea_->viewport()->width());
    // The height of everything in the layout except the status area.
    const int others = layout()->minimumSize().height() - statusArea_->minimumHeight();
    const int frame = frameGeometry().height() - height();
    const int room = screen()->availableGeometry().height() - frame - others;
    // The window grows to its layout's minimum, and may shrink again with a shorter text.
    statusArea_->setMinimumHeight(std::max(lines, std::min(needed, room)));
}

void TFormConnect::putAway() {
    hide();
    // Drops the native window; the dialog object and its members remain.
    destroy();
    // The style's drawings of its controls, kept for the next paint, would outlive them.
    QPixmapCache::clear();
}

void TFormConnect::SearchDevice() {
    // A port typed and not yet added is the one the user means.
    if (!EditPort_->text().trimmed().isEmpty()) {
        addTypedPort();
    }
    refreshPorts();
    SearchRequest request = plan_.request(skipVersionCheck_);
    request.ports = ports_.portsToSearch();
    request.lastPort = lastPort_;
    // The ports are asked together, with the last accepted port asked alone before them.
    request.together = true;
    search(std::move(request), plan_);
}

void TFormConnect::search(SearchRequest request, const SearchPlan& plan) {
    // Reset first, so that nothing from the previous outcome lingers if this search finds no
    // device.
    closeOnClick_ = false;
    ButtonDemo_->hide();
    request.loggedArguments = args_;
    Q_EMIT searchStarted();
    const SearchResult result = ::SearchDevice(session_, *effects_, request, plan.memory());
    // The table shows each port's result before the buttons change.
    ports_.showResults(result.probes, skipVersionCheck_);
    showPorts();
    switch (result.outcome) {
        case SearchOutcome::FirmwareTooOld:
            closeOnClick_ = true;
            ButtonConnect_->setText(tr("Close window"));
            ButtonConnect_->setEnabled(true);
            break;
        case SearchOutcome::DeviceAccepted:
            // Kept, so that the dialog's next search asks this port first.
            lastPort_ = session_.portName();
            ButtonConnect_->setEnabled(false);
            Q_EMIT deviceAccepted();
            break;
        case SearchOutcome::NoDevice:
            ButtonConnect_->setEnabled(true);
            break;
    }
    ButtonDemo_->setVisible(offersVirtualDevice(plan, result.outcome));
    // Emitted both when no device answered and when its firmware was refused.
    if (result.outcome != SearchOutcome::DeviceAccepted) {
        Q_EMIT searchFailed();
    }
}
