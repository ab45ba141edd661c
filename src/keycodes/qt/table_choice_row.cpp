/*
 * Builds one row holding the code table choice and the Record, Stop and Type text buttons, and
 * passes the choice and the clicks on as the row's own signals. The row starts with Stop disabled,
 * and showRecording swaps which of the two buttons is enabled.
 */
#include "keycodes/qt/table_choice_row.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "keycodes/code_table_titles.h"
#include "keycodes/key_probing_texts.h"
#include "keycodes/record_texts.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/whole_texts.h"

TableChoiceRow::TableChoiceRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* Label2 = new QLabel(shownText(chooseTablesText), this);
    Label2->setObjectName("Label2");
    cbboxtable_ = new QComboBox(this);
    cbboxtable_->setObjectName("cbboxtable");
    for (std::string_view title : codeTableTitles) {
        cbboxtable_->addItem(shownText(title));
    }
    // An item with no text follows the titles, at the index equal to the number of titles.
    cbboxtable_->addItem(QString());
    wholeNameInToolTip(cbboxtable_);
    // activated fires only on a choice by the user, so showTable's setCurrentIndex announces
    // nothing.
    connect(cbboxtable_, &QComboBox::activated, this, &TableChoiceRow::tableChosen);
    ButtonRecord_ = new QPushButton(shownText(recordButtonText), this);
    ButtonRecord_->setObjectName("ButtonRecord");
    ButtonStop_ = new QPushButton(shownText(stopButtonText), this);
    ButtonStop_->setObjectName("ButtonStop");
    ButtonStop_->setEnabled(false);
    auto* ButtonTypeText = new QPushButton(shownText(typeTextButtonText), this);
    ButtonTypeText->setObjectName("ButtonTypeText");
    connect(ButtonRecord_, &QPushButton::clicked, this, &TableChoiceRow::recordClicked);
    connect(ButtonStop_, &QPushButton::clicked, this, &TableChoiceRow::stopClicked);
    connect(ButtonTypeText, &QPushButton::clicked, this, &TableChoiceRow::typeTextClicked);
    layout->addWidget(Label2);
    layout->addWidget(cbboxtable_, 1);
    layout->addWidget(ButtonRecord_);
    layout->addWidget(ButtonStop_);
    layout->addWidget(ButtonTypeText);
}

void TableChoiceRow::showTable(int item) {
    cbboxtable_->setCurrentIndex(item);
}

void TableChoiceRow::showRecording(bool recording) {
    ButtonRecord_->setEnabled(!recording);
    ButtonStop_->setEnabled(recording);
}
