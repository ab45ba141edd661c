/*
 * Carries the device code's effects into Qt: status texts go to optional callbacks, information
 * and questions become modal message boxes over dialogParent, and pauses and event pumping run on
 * the calling thread. Every text passes through labelText first.
 */
#include "device/qt_device_effects.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

QString labelText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Line endings become plain \n; CRLF is replaced first so that it gives one break, not two.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

void QtDeviceEffects::showStatus(std::string_view text) {
    if (mainStatus) {
        mainStatus(labelText(text));
    }
}

void QtDeviceEffects::showConnectStatus(std::string_view text) {
    if (connectStatus) {
        connectStatus(labelText(text));
    }
}

void QtDeviceEffects::showInformation(std::string_view text) {
    QMessageBox::information(dialogParent, "Information", labelText(text), QMessageBox::Ok);
}

QuestionAnswer QtDeviceEffects::askQuestion(std::string_view text, bool withCancel) {
    const auto buttons = withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                    : QMessageBox::Yes | QMessageBox::No;
    switch (QMessageBox::question(dialogParent, "Confirmation", labelText(text), buttons)) {
        case QMessageBox::Yes:
            return QuestionAnswer::Yes;
        case QMessageBox::No:
            return QuestionAnswer::No;
        default:
            // Any other answer, such as closing the box, counts as Cancel when Cancel is offered,
            // else as No.
            return withCancel ? QuestionAnswer::Cancel : QuestionAnswer::No;
    }
}

bool QtDeviceEffects::terminalPolling() const {
    // With no callback set, polling reads as off.
    return pollingEnabled ? pollingEnabled() : false;
}

void QtDeviceEffects::setTerminalPolling(bool enabled) {
    if (setPollingEnabled) {
        setPollingEnabled(enabled);
    }
}

void QtDeviceEffects::processEvents() {
    QCoreApplication::processEvents();
}

// The device's protocol prescribes these pauses; the GUI is meant to wait with it.
void QtDeviceEffects::waitMs(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}
