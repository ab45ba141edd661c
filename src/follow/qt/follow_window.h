#pragma once

#include <QTimer>
#include <QWidget>

#include "follow/qt/follow_controller.h"

class DataCellDelegate;
class FollowRulesModel;
class QCheckBox;
class QLabel;
class QLayout;
class QPushButton;
class QSpinBox;
class SpreadsheetView;

// The "Follow application" window (FormFollow): the rules (TableRules), the default list
// (SpinDefaultList), the Follow check (CheckFollow, the controller's action), and
// "Add the window in front" (ButtonAddFront), which counts three seconds down in
// LabelFollowStatus and then adds a rule for the window in front.
class TFormFollow : public QWidget {
    Q_OBJECT
  public:
    // The seconds "Add the window in front" leaves to bring a window to the front.
    static constexpr int CAPTURE_SECONDS = 3;

    explicit TFormFollow(FollowController& controller, QWidget* parent = nullptr);

  private:
    void buildControls();
    QLayout* buildRules();
    void showRefusals(DataCellDelegate* cells);
    QLayout* buildFollowRow();
    void connectControls();
    void showFront();
    void showState();
    void startCapture();
    void captureTick();
    void takeFront();
    int selectedRow() const;

    FollowController& controller_;
    FollowRulesModel* model_ = nullptr;
    SpreadsheetView* TableRules_ = nullptr;
    QPushButton* ButtonAddRule_ = nullptr;
    QPushButton* ButtonRemoveRule_ = nullptr;
    QPushButton* ButtonRuleUp_ = nullptr;
    QPushButton* ButtonRuleDown_ = nullptr;
    QPushButton* ButtonAddFront_ = nullptr;
    QSpinBox* SpinDefaultList_ = nullptr;
    QCheckBox* CheckFollow_ = nullptr;
    QLabel* LabelFront_ = nullptr;
    QLabel* LabelFollowStatus_ = nullptr;
    QTimer captureTimer_;
    int captureLeft_ = 0;
    QString refusal_;  // shown on LabelFollowStatus while a cell keeps the refused word
};
