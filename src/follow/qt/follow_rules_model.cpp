/*
 * Shows the controller's rules as a table and turns each edit into a whole new rule set passed to
 * FollowController::setRules. shownRows_ is the row count the views were last told of. Changes
 * made here announce their own insert, remove or dataChanged, and changing_ makes follow ignore
 * the rulesChanged they cause. Changes from elsewhere reach follow and become a reset or a
 * dataChanged.
 */
#include "follow/qt/follow_rules_model.h"

#include <algorithm>

#include "follow/rule_cells.h"
#include "logging/qt/qt_text.h"

FollowRulesModel::FollowRulesModel(FollowController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller), shownRows_(rowCount()) {
    connect(&controller_, &FollowController::rulesChanged, this, &FollowRulesModel::follow);
}

// A reset would close the cell editor the user is in; a change of the cells alone is told as
// such.
void FollowRulesModel::follow() {
    if (changing_) {
        return;
    }
    // Example: rules replaced elsewhere going from 2 rules to 3 cannot be mapped to rows, so views
    // are reset; an equal count repaints every cell.
    if (rowCount() != shownRows_) {
        beginResetModel();
        shownRows_ = rowCount();
        endResetModel();
    } else if (shownRows_ > 0) {
        Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, ColumnCount - 1));
    }
}

void FollowRulesModel::change(const FollowRules& rules) {
    changing_ = true;
    controller_.setRules(rules);
    changing_ = false;
    // Taken after the change, so follow compares against the count the views now show.
    shownRows_ = rowCount();
}

int FollowRulesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(controller_.rules().rules.size());
}

int FollowRulesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FollowRulesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // at() throws for a row past the rules rather than reading beyond them.
    const FollowRule& rule = controller_.rules().rules.at(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
        case App:
            return toQString(rule.app);
        case Title:
            return toQString(rule.titlePattern);
        case List:
            // Edited as text, as the command grid's words are.
            return role == Qt::EditRole ? QVariant(QString::number(rule.list)) : rule.list;
    }
    return {};
}

QVariant FollowRulesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1 for the user.
        return section + 1;
    }
    switch (section) {
        case App:
            return tr("Application");
        case Title:
            return tr("Title pattern (* any text, ? one character)");
        case List:
            return tr("List");
    }
    return {};
}

Qt::ItemFlags FollowRulesModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool FollowRulesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    FollowRules rules = controller_.rules();
    FollowRule& rule = rules.rules.at(static_cast<std::size_t>(index.row()));
    // setRuleField returns an error text when it refuses the value; the rules then stay as they
    // were.
    if (setRuleField(rule, static_cast<RuleField>(index.column()), toStdString(value.toString()))) {
        return false;
    }
    change(rules);
    Q_EMIT dataChanged(index, index);
    return true;
}

std::optional<std::string> FollowRulesModel::cellError(int column, const QString& text) {
    // A scratch rule lets an editor check text before committing it, without touching the rules.
    FollowRule scratch;
    return setRuleField(scratch, static_cast<RuleField>(column), toStdString(text));
}

int FollowRulesModel::addRule(const FollowRule& rule) {
    FollowRules rules = controller_.rules();
    rules.rules.push_back(rule);
    // The new row's index is the old count. begin/endInsertRows bracket the change, so views see
    // the row appear just when the rules hold it.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    change(rules);
    endInsertRows();
    return row;
}

void FollowRulesModel::removeRule(int row) {
    FollowRules rules = controller_.rules();
    if (row < 0 || row >= rowCount()) {
        return;
    }
    rules.rules.erase(rules.rules.begin() + row);
    // Later rules move up by one row, and in matching order.
    beginRemoveRows({}, row, row);
    change(rules);
    endRemoveRows();
}

void FollowRulesModel::moveRule(int row, int step) {
    // Moving changes which rule wins, since followTarget takes the first match; any in-range step
    // swaps the two rows.
    const int other = row + step;
    if (row < 0 || other < 0 || row >= rowCount() || other >= rowCount()) {
        return;
    }
    FollowRules rules = controller_.rules();
    std::swap(rules.rules[static_cast<std::size_t>(row)],
              rules.rules[static_cast<std::size_t>(other)]);
    change(rules);
    // The two swapped rows and any rows between them are repainted.
    Q_EMIT dataChanged(index(std::min(row, other), 0),
                       index(std::max(row, other), ColumnCount - 1));
}
