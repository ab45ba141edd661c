/*
 * Carries out what device operations and file flows ask of the main window. Status texts reach a
 * label only while one is attached. Message boxes and file dialogs open over whatever window is
 * attached. Protocol pauses either keep the windows drawing or block through waiter_. Every text
 * passes through shownText on its way into Qt.
 */
#include "editor/qt/main_window_effects.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "device/connection_text.h"
#include "editor/qt/drawing_pause.h"
#include "editor/qt/file_dialog.h"
#include "logging/qt/qt_text.h"

void MainWindowEffects::showStatus(std::string_view text) {
    if (status_ != nullptr) {
        status_->setText(shownText(text));
    }
}

void MainWindowEffects::showConnectStatus(std::string_view text) {
    if (connectStatus_ != nullptr) {
        connectStatus_->setText(shownText(text));
    }
}

void MainWindowEffects::showInformation(std::string_view title, std::string_view text) {
    QMessageBox::information(window_, shownText(title), shownText(text), QMessageBox::Ok);
}

void MainWindowEffects::showWarning(std::string_view text) {
    QMessageBox::warning(window_, shownText(WARNING_TITLE), shownText(text), QMessageBox::Ok);
}

// Yes and No are always offered, and Cancel only on request. A named details button is added with
// the action role and is checked before the standard buttons, because it maps to none of them.
QuestionAnswer MainWindowEffects::ask(const Question& question) {
    QMessageBox box(QMessageBox::Question, shownText(question.title), shownText(question.text),
                    QMessageBox::Yes | QMessageBox::No, window_);
    if (question.withCancel) {
        box.addButton(QMessageBox::Cancel);
    }
    QPushButton* details = nullptr;
    if (!question.detailsButton.empty()) {
        details = box.addButton(shownText(question.detailsButton), QMessageBox::ActionRole);
        details->setObjectName(QStringLiteral("ButtonDetails"));
    }
    box.setDefaultButton(question.defaultAnswer == QuestionAnswer::No ? QMessageBox::No
                                                                      : QMessageBox::Yes);
    box.exec();
    if (details != nullptr && box.clickedButton() == details) {
        return QuestionAnswer::Details;
    }
    // A box closed without Yes or No, for example by Escape, counts as Cancel when Cancel was
    // offered and as No otherwise.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes:
            return QuestionAnswer::Yes;
        case QMessageBox::No:
            return QuestionAnswer::No;
        default:
            return question.withCancel ? QuestionAnswer::Cancel : QuestionAnswer::No;
    }
}

void MainWindowEffects::processEvents() {
    QApplication::processEvents();
}

// The device protocol prescribes these pauses. Unless drawing is asked for, the windows block
// through them, as the protocol was written for.
void MainWindowEffects::wait(std::chrono::milliseconds time) {
    // pauseDrawing spends the pause with the windows still drawing; otherwise waiter_, a thread
    // sleep unless a test replaced it, blocks for the whole time.
    if (drawDuringPauses_) {
        pauseDrawing(time);
        return;
    }
    waiter_(time);
}

// The status text is on the label before the handler runs, so the handler finds it already shown.
void MainWindowEffects::deviceLost(std::string_view port) {
    showStatus(deviceLostText(port));
    if (deviceLostHandler_) {
        deviceLostHandler_();
    }
}

std::optional<std::filesystem::path> MainWindowEffects::chooseSaveFile(
    const FileDialogRequest& request) {
    return runFileDialog(window_, request, QFileDialog::AcceptSave);
}

std::optional<std::filesystem::path> MainWindowEffects::chooseOpenFile(
    const FileDialogRequest& request) {
    return runFileDialog(window_, request, QFileDialog::AcceptOpen);
}
