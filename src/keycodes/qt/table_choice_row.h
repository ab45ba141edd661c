#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

// The choice of the code table (Label2, cbboxtable) and the buttons that record keys or a text
// into commands: ButtonRecord, ButtonStop, ButtonTypeText.
class TableChoiceRow : public QWidget {
    Q_OBJECT
  public:
    explicit TableChoiceRow(QWidget* parent);

    // The table's item in the choice, without announcing it.
    void showTable(int item);
    // Record is offered while not recording, Stop while recording.
    void showRecording(bool recording);

  Q_SIGNALS:
    void tableChosen(int item);
    void recordClicked();
    void stopClicked();
    void typeTextClicked();

  private:
    QComboBox* cbboxtable_ = nullptr;
    QPushButton* ButtonRecord_ = nullptr;
    QPushButton* ButtonStop_ = nullptr;
};
