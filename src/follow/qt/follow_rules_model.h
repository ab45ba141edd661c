#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <string>

#include "follow/qt/follow_controller.h"

// The rules of the controller as a grid: application, title pattern, list (the columns in the
// order of RuleField). Each edit goes to the controller, which writes the rules file.
class FollowRulesModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { App, Title, List, ColumnCount };

    explicit FollowRulesModel(FollowController& controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A new rule at the end; its row.
    int addRule(const FollowRule& rule);
    void removeRule(int row);
    // Moves a rule one up (-1) or down (+1): the first match wins, so the order matters.
    void moveRule(int row, int step);

    // Why the text cannot go into a cell of `column`; nothing when it can.
    static std::optional<std::string> cellError(int column, const QString& text);

  private:
    void follow();
    // Hands the controller rules this model has told its views of itself.
    void change(const FollowRules& rules);

    FollowController& controller_;
    int shownRows_ = 0;
    bool changing_ = false;
};
