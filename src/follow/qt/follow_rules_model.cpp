#include "follow/qt/follow_rules_model.h"

#include "logging/qt/qt_text.h"

FollowRulesModel::FollowRulesModel(FollowController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller) {
    connect(&controller_, &FollowController::rulesChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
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
    const FollowRule& rule = controller_.rules().rules.at(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
        case App:
            return toQString(rule.app);
        case Title:
            return toQString(rule.titlePattern);
        case List:
            return rule.list;
    }
    return {};
}

QVariant FollowRulesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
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
    switch (index.column()) {
        case App:
            if (value.toString().trimmed().isEmpty()) {
                return false;
            }
            rule.app = toStdString(value.toString().trimmed());
            break;
        case Title:
            rule.titlePattern = toStdString(value.toString());
            break;
        case List: {
            bool number = false;
            const int list = value.toInt(&number);
            if (!number || !isFollowList(list)) {
                return false;
            }
            rule.list = list;
            break;
        }
        default:
            return false;
    }
    controller_.setRules(rules);
    return true;
}

int FollowRulesModel::addRule(const FollowRule& rule) {
    FollowRules rules = controller_.rules();
    rules.rules.push_back(rule);
    controller_.setRules(rules);
    return rowCount() - 1;
}

void FollowRulesModel::removeRule(int row) {
    FollowRules rules = controller_.rules();
    if (row < 0 || row >= rowCount()) {
        return;
    }
    rules.rules.erase(rules.rules.begin() + row);
    controller_.setRules(rules);
}

void FollowRulesModel::moveRule(int row, int step) {
    const int other = row + step;
    if (row < 0 || other < 0 || row >= rowCount() || other >= rowCount()) {
        return;
    }
    FollowRules rules = controller_.rules();
    std::swap(rules.rules[static_cast<std::size_t>(row)],
              rules.rules[static_cast<std::size_t>(other)]);
    controller_.setRules(rules);
}
