#include "device/qt/connect_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "logging/qt/qt_text.h"

namespace {
constexpr int CLIENT_WIDTH = 625;
constexpr int CLIENT_HEIGHT = 358;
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
        form_.LabelStatus->setText(labelText(text));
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
      args_(std::move(args)) {
    setObjectName("FormConnect");
    setWindowTitle("USB Tapperdoon and Clunkel - Morq GmbH Hardware & Software Solutions");
    setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);

    Label1 = new QLabel("Serial connection status:", this);
    Label1->setFont(pixelFont(Label1));
    Label1->setGeometry(12, 12, 600, 30);

    LabelStatus = new QLabel("not connected", this);
    LabelStatus->setFont(pixelFont(LabelStatus));
    LabelStatus->setWordWrap(true);
    LabelStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelStatus->setStyleSheet("color: red;");
    LabelStatus->setGeometry(12, 50, 600, 216);

    ButtonConnect = new QPushButton("Connect", this);
    ButtonConnect->setFont(pixelFont(ButtonConnect, true));
    ButtonConnect->setDefault(true);
    ButtonConnect->setGeometry(12, 286, 600, 56);
    ButtonConnect->setEnabled(false);
    connect(ButtonConnect, &QPushButton::clicked, this, &TFormConnect::ButtonConnectClick);
    connect(this, &TFormConnect::terminateRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

TFormConnect::~TFormConnect() {
    session_.connected = false;
    session_.link.reset();
}

bool TFormConnect::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && firstActivation) {
        // Searched once the window has shown itself.
        QMetaObject::invokeMethod(this, &TFormConnect::FormActivate, Qt::QueuedConnection);
    }
    return handled;
}

void TFormConnect::FormActivate() {
    if (!firstActivation) {
        return;
    }
    // Cleared first: the event rounds below may activate the window again.
    firstActivation = false;
    for (int i = 0; i < PENDING_EVENT_ROUNDS; ++i) {
        QCoreApplication::processEvents();
    }
    SearchDevice();
}

void TFormConnect::ButtonConnectClick() {
    ButtonConnect->setEnabled(false);
    if (closeOnClick) {
        Q_EMIT terminateRequested();
        return;
    }
    SearchDevice();
}

void TFormConnect::SearchDevice() {
    closeOnClick = false;
    const SearchOutcome outcome =
        ::SearchDevice(session_, *effects_, plan_.listPorts(), plan_.makeLink, args_);
    switch (outcome) {
        case SearchOutcome::FirmwareTooOld:
            closeOnClick = true;
            ButtonConnect->setText("Close window");
            ButtonConnect->setEnabled(true);
            break;
        case SearchOutcome::DeviceAccepted:
            ButtonConnect->setEnabled(false);
            Q_EMIT deviceAccepted();
            break;
        case SearchOutcome::NoDevice:
            ButtonConnect->setEnabled(true);
            break;
    }
}
