#include "device/qt/connect_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "logging/qt/qt_text.h"
#include "logging/qt/text_color.h"

namespace {
constexpr int CLIENT_WIDTH = 625;
constexpr int CLIENT_HEIGHT = 358;
// Left, top, right, bottom: the controls are 600 pixels wide at the initial size.
constexpr QMargins MARGINS{12, 12, 13, 16};
constexpr int SPACING = 8;
constexpr int CAPTION_HEIGHT = 30;
constexpr int DEMO_BUTTON_HEIGHT = 44;
constexpr int CONNECT_BUTTON_HEIGHT = 56;
constexpr int TEXT_PIXELS = 20;
constexpr int PENDING_EVENT_ROUNDS = 101;

// The core's texts break lines with CR and CR LF; a label wants LF.
QString labelText(std::string_view text) {
    QString s = toQString(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

QFont pixelFont(const QWidget* w, bool bold = false) {
    QFont font = w->font();
    font.setPixelSize(TEXT_PIXELS);
    font.setBold(bold);
    return font;
}
}  // namespace

class TFormConnect::Effects : public DeviceEffects {
  public:
    Effects(DeviceEffects& outer, TFormConnect& form) : outer_(outer), form_(form) {}

    void showStatus(std::string_view text) override { outer_.showStatus(text); }
    void showConnectStatus(std::string_view text) override {
        form_.LabelStatus_->setText(labelText(text));
    }
    void showInformation(std::string_view title, std::string_view text) override {
        outer_.showInformation(title, text);
    }
    QuestionAnswer ask(const Question& question) override { return outer_.ask(question); }
    bool terminalPolling() const override { return outer_.terminalPolling(); }
    void setTerminalPolling(bool enabled) override { outer_.setTerminalPolling(enabled); }
    void processEvents() override { outer_.processEvents(); }
    void wait(std::chrono::milliseconds time) override { outer_.wait(time); }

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
      skipVersionCheck_(skipsVersionCheck(args_)) {
    setObjectName("FormConnect");
    setWindowTitle("USB Tapperdoon and Clunkel - Morq GmbH Hardware & Software Solutions");
    buildControls();
    resize(CLIENT_WIDTH, CLIENT_HEIGHT);
    connect(this, &TFormConnect::terminateRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

void TFormConnect::buildControls() {
    auto* Label1 = new QLabel("Serial connection status:", this);
    Label1->setObjectName("Label1");
    Label1->setFont(pixelFont(Label1));
    Label1->setMinimumHeight(CAPTION_HEIGHT);

    LabelStatus_ = new QLabel("not connected", this);
    LabelStatus_->setObjectName("LabelStatus");
    LabelStatus_->setFont(pixelFont(LabelStatus_));
    LabelStatus_->setWordWrap(true);
    LabelStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(*LabelStatus_, Qt::red);

    ButtonDemo_ = new QPushButton(toQString(VIRTUAL_DEVICE_OFFER_CAPTION), this);
    ButtonDemo_->setObjectName("ButtonDemo");
    ButtonDemo_->setFont(pixelFont(ButtonDemo_));
    ButtonDemo_->setToolTip(toQString(VIRTUAL_DEVICE_OFFER_TIP));
    ButtonDemo_->setMinimumHeight(DEMO_BUTTON_HEIGHT);
    ButtonDemo_->hide();
    connect(ButtonDemo_, &QPushButton::clicked, this, &TFormConnect::ButtonDemoClick);

    ButtonConnect_ = new QPushButton("Connect", this);
    ButtonConnect_->setObjectName("ButtonConnect");
    ButtonConnect_->setFont(pixelFont(ButtonConnect_, true));
    ButtonConnect_->setDefault(true);
    ButtonConnect_->setMinimumHeight(CONNECT_BUTTON_HEIGHT);
    ButtonConnect_->setEnabled(false);
    connect(ButtonConnect_, &QPushButton::clicked, this, &TFormConnect::ButtonConnectClick);

    // The status takes whatever room the window has to give.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(MARGINS);
    layout->setSpacing(SPACING);
    layout->addWidget(Label1);
    layout->addWidget(LabelStatus_, 1);
    layout->addWidget(ButtonDemo_);
    layout->addSpacing(SPACING);
    layout->addWidget(ButtonConnect_);
}

TFormConnect::~TFormConnect() {
    session_.connected = false;
    session_.link.reset();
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
    ButtonConnect_->setEnabled(false);
    if (closeOnClick_) {
        Q_EMIT terminateRequested();
        return;
    }
    SearchDevice();
}

void TFormConnect::ButtonDemoClick() {
    search(virtualDeviceSearchPlan());
}

void TFormConnect::putAway() {
    hide();
    destroy();
}

void TFormConnect::SearchDevice() {
    search(plan_);
}

void TFormConnect::search(const SearchPlan& plan) {
    closeOnClick_ = false;
    ButtonDemo_->hide();
    SearchRequest request = plan.request(skipVersionCheck_);
    request.loggedArguments = args_;
    const SearchOutcome outcome = ::SearchDevice(session_, *effects_, request);
    switch (outcome) {
        case SearchOutcome::FirmwareTooOld:
            closeOnClick_ = true;
            ButtonConnect_->setText("Close window");
            ButtonConnect_->setEnabled(true);
            break;
        case SearchOutcome::DeviceAccepted:
            ButtonConnect_->setEnabled(false);
            Q_EMIT deviceAccepted();
            break;
        case SearchOutcome::NoDevice:
            ButtonConnect_->setEnabled(true);
            break;
    }
    ButtonDemo_->setVisible(offersVirtualDevice(plan, outcome));
}
