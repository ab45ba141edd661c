#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "editor/config_editor.h"
#include "keycodes/key_copy.h"

class CommandActions;
class CommandGridView;
class CommandTableModel;
class MainCommands;
class QCheckBox;
class QGroupBox;
class QSpinBox;

// The command list being edited: the list selector with its Clear button, the command grid and
// the flags of the keyboard word in the current cell. Follows the editor.
class CommandsPart : public QWidget {
    Q_OBJECT
  public:
    CommandsPart(ConfigEditor& editor, MainCommands& commands, const CommandActions& actions,
                 QWidget* parent);

    int currentList() const;
    std::optional<CommandCell> currentCommandCell() const;
    void setCurrentCommandCell(CommandCell cell);
    // Shows the configuration as the editor holds it, in the list the selector names.
    void showConfig();
    CommandGridView* grid() const { return grid_; }

  Q_SIGNALS:
    // A cell's text was refused, and why.
    void refused(const QString& reason);

  private:
    // A data word of the grid: which list, command and word.
    struct DataCell {
        int list = 0;
        int command = 0;
        int word = 0;
    };

    QLayout* buildListRow(const CommandActions& actions);
    QWidget* buildGrid();
    QWidget* buildFlags();
    void follow(ConfigUpdate update);
    void listChosen(int list);
    void showListCount();
    std::optional<DataCell> currentDataCell() const;
    void showFlags();
    void flagClicked(int item);

    ConfigEditor& editor_;
    MainCommands& commands_;
    CommandTableModel* model_;
    QSpinBox* list_ = nullptr;
    CommandGridView* grid_ = nullptr;
    QGroupBox* flags_ = nullptr;
    std::array<QCheckBox*, 3> flagItems_{};
    int listShown_ = -1;
    ConfigEditor::Subscription changes_;
};
