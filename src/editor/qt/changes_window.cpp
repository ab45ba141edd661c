/*
 * Lists the differences between the device content held by the editor and the editor's current
 * configuration. A count line sits above a differences grid. refresh() computes the differences
 * anew; it runs when the dialog is shown and after each edit while the dialog is visible.
 */
#include "editor/qt/changes_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/config_diff.h"
#include "editor/config_editor.h"
#include "editor/qt/changes_grid.h"
#include "logging/qt/qt_text.h"

namespace {
QStringList columnTitles() {
    return {TFormChanges::tr("What"), TFormChanges::tr("On the device"),
            TFormChanges::tr("In the editor")};
}

// Zero gets its own sentence and one its own singular wording. From two on, the count is put into
// the plural text.
QString summaryText(std::size_t count) {
    if (count == 0) {
        return TFormChanges::tr("No changes: the device holds what the editor shows.");
    }
    if (count == 1) {
        return TFormChanges::tr("1 change not yet flashed to the device:");
    }
    return TFormChanges::tr("%1 changes not yet flashed to the device:").arg(count);
}
}  // namespace

TFormChanges::TFormChanges(ConfigEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName(QStringLiteral("FormChanges"));
    setWindowTitle(tr("Changes"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("LabelSummary"));
    grid_ = makeChangesGrid(columnTitles(), this);
    grid_->setObjectName(QStringLiteral("gridchanges"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setToolTip(tr("Close this list"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(grid_, 1);
    layout->addWidget(buttons);
    resize(760, 420);
    // Edits made while the dialog is hidden are skipped; showEvent catches up on the next show.
    editorChanges_ = editor_.subscribe([this](ConfigUpdate) {
        if (isVisible()) {
            refresh();
        }
    });
}

void TFormChanges::refresh() {
    // The device side is passed first, so it fills the "On the device" column and the editor side
    // fills "In the editor".
    const auto changes = configChanges(editor_.deviceContent(), editor_.config());
    summary_->setText(summaryText(changes.size()));
    fillChangesGrid(grid_, changes);
}

void TFormChanges::showEvent(QShowEvent* event) {
    // Refreshing before the base call means the dialog never appears with a stale list.
    refresh();
    QDialog::showEvent(event);
}
