/*
 * Builds the strings tab: a grid over a StringTableModel with a StringInfoBar under it, passing
 * the model's refusals on as its own signal. The editor subscription kept in changes_ makes the
 * model refresh after changes.
 */
#include "editor/qt/strings_part.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "editor/qt/grid_rows.h"
#include "editor/qt/string_info_bar.h"
#include "editor/qt/string_table_model.h"
#include "logging/qt/spreadsheet_view.h"

namespace {
// Only the starting width; the stretching last section still fills any wider view.
constexpr int stringColumnWidth = 800;
}  // namespace

StringsPart::StringsPart(ConfigEditor& editor, QWidget* parent)
    : QWidget(parent),
      model_(new StringTableModel(editor, this)),
      grid_(new LeavableTableView(this)) {
    grid_->setObjectName(QStringLiteral("gridStr"));
    grid_->setModel(model_);
    compactRows(grid_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setColumnWidth(0, stringColumnWidth);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(model_, &StringTableModel::refused, this, &StringsPart::refused);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addWidget(new StringInfoBar(grid_, this));
    // Every change may touch the strings: the keyboard layout they show through is a field too.
    changes_ = editor.subscribe([this](ConfigUpdate update) {
        // refreshRows resets only when the string count changed, so a cell editor left open
        // survives the other updates.
        if (update != ConfigUpdate::FlashMark) {
            model_->refresh();
        }
    });
}
