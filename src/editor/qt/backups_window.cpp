/*
 * Shows the backup store as a table, one row per backup, with a separate dialog that lists how a
 * chosen backup differs from the editor. The BackupCatalog built from the store supplies the rows,
 * their configurations and their differences. refresh() rereads the catalog and rebuilds the
 * table; it runs when the window is shown, when it becomes the active window, and after each edit
 * while it is visible. Selecting a row enables the two buttons that act on one backup. The status
 * label reports the outcome of loading a backup or opening the folder. The controls are built in
 * the constructor, before any refresh writes into them.
 */
#include "editor/qt/backups_window.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <fmt/format.h>

#include <array>
#include <filesystem>

#include "config/path_text.h"
#include "editor/config_editor.h"
#include "editor/qt/changes_grid.h"
#include "logging/qt/qt_text.h"
#include "logging/qt/whole_texts.h"

namespace {

// Column titles, in the same order as the cell texts that rowTexts returns for each backup.
QStringList columnTitles() {
    return {TFormBackups::tr("Time"), TFormBackups::tr("Before"),
            TFormBackups::tr("Port"), TFormBackups::tr("Firmware"),
            TFormBackups::tr("Size"), TFormBackups::tr("Compared with the editor")};
}

QStringList differenceTitles() {
    return {TFormBackups::tr("What"), TFormBackups::tr("In the editor"),
            TFormBackups::tr("In the backup")};
}

// One button's fixed texts. The caption and tooltip are stored untranslated and pass through tr()
// when buildControls makes the buttons.
struct ButtonSpec {
    const char* objectName;
    const char* caption;
    const char* toolTip;
};

// buildControls relies on this order: entry 0 becomes the Show differences button, entry 1 the
// Load button and entry 2 the folder button. Reordering the entries rewires the buttons.
constexpr std::array<ButtonSpec, 3> buttonSpecs = {{
    {"ButtonShowDifferences", QT_TRANSLATE_NOOP("TFormBackups", "Show differences"),
     QT_TRANSLATE_NOOP("TFormBackups",
                       "List every difference between the selected backup and the editor")},
    {"ButtonLoadIntoEditor", QT_TRANSLATE_NOOP("TFormBackups", "Load into editor"),
     QT_TRANSLATE_NOOP("TFormBackups",
                       "Put the selected backup into the editor as one step that Undo takes back; "
                       "nothing is sent to the device")},
    {"ButtonOpenFolder", QT_TRANSLATE_NOOP("TFormBackups", "Open folder"),
     QT_TRANSLATE_NOOP("TFormBackups", "Show the backups folder in the file manager")},
}};

// The six cells of one row, matching columnTitles: time, operation, port, firmware, the size as
// "<n> bytes", and a summary of how the backup compares with the editor.
std::array<QString, 6> rowTexts(const BackupEntry& e, const std::string& summary) {
    return {toQString(e.time),
            shownText(e.operation),
            toQString(e.port),
            toQString(e.firmware),
            TFormBackups::tr("%1 bytes").arg(e.bytes),
            shownText(summary)};
}

// The default folder opener. It returns false when the desktop refuses the URL, and openFolder
// reports that.
bool openWithDesktop(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

}  // namespace

TFormBackups::TFormBackups(ConfigEditor& editor, const BackupStore& store, QWidget* parent)
    : QDialog(parent),
      editor_(editor),
      store_(store),
      catalog_(store),
      openFolder_(openWithDesktop) {
    setObjectName(QStringLiteral("FormBackups"));
    setWindowTitle(tr("Backups"));
    buildControls();
    buildDifferences();
    resize(980, 460);
    // Edits change the "Compared with the editor" column, so a visible window rebuilds at once. A
    // hidden window is rebuilt by showEvent the next time it is shown.
    editorChanges_ = editor_.subscribe([this](ConfigUpdate) {
        if (isVisible()) {
            refresh();
        }
    });
}

void TFormBackups::buildControls() {
    folder_ = new QLabel(this);
    folder_->setObjectName(QStringLiteral("LabelFolder"));
    folder_->setWordWrap(true);
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid_ = makeListGrid(columnTitles(), this);
    grid_->setObjectName(QStringLiteral("gridbackups"));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    keepCaptionsWide(grid_);
    // The buttons that need a row are enabled or disabled whenever the selection moves.
    connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    auto* buttons = new QHBoxLayout;
    // Value-initialised, so every slot starts null until the loop fills it.
    std::array<QPushButton*, buttonSpecs.size()> made{};
    for (std::size_t i = 0; i < buttonSpecs.size(); ++i) {
        made[i] = new QPushButton(tr(buttonSpecs[i].caption), this);
        made[i]->setObjectName(QString::fromLatin1(buttonSpecs[i].objectName));
        made[i]->setToolTip(tr(buttonSpecs[i].toolTip));
        buttons->addWidget(made[i]);
    }
    showDifferences_ = made[0];
    load_ = made[1];
    connect(showDifferences_, &QPushButton::clicked, this, [this] { showDifferences(); });
    connect(load_, &QPushButton::clicked, this, [this] { loadIntoEditor(); });
    connect(made[2], &QPushButton::clicked, this, [this] { openFolder(); });
    // Close is wired to reject, so it shuts the window the same way Escape does.
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(close);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelStatus"));
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    layout->addWidget(grid_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
}

void TFormBackups::buildDifferences() {
    // Made once and kept as a child. showDifferences refills it for each backup and opens it with
    // show() rather than exec(), so it stays open beside the table.
    differences_ = new QDialog(this);
    differences_->setObjectName(QStringLiteral("FormBackupDifferences"));
    differencesSummary_ = new QLabel(differences_);
    differencesSummary_->setObjectName(QStringLiteral("LabelDifferences"));
    differencesSummary_->setWordWrap(true);
    differencesGrid_ = makeChangesGrid(differenceTitles(), differences_);
    differencesGrid_->setObjectName(QStringLiteral("griddifferences"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, differences_);
    connect(close, &QDialogButtonBox::rejected, differences_, &QDialog::reject);
    auto* layout = new QVBoxLayout(differences_);
    layout->addWidget(differencesSummary_);
    layout->addWidget(differencesGrid_, 1);
    layout->addWidget(close);
    differences_->resize(760, 420);
}

void TFormBackups::refresh() {
    // The selection is remembered by file name, not by row, because refreshing the catalog can
    // shift rows. With newest first, a new backup at the top moves a selected row 0 to row 1, and
    // the loop below selects row 1 again.
    const auto selected = selectedRow();
    const std::string selectedFile = selected ? catalog_.entries()[*selected].file : "";
    catalog_.refresh();
    const auto& entries = catalog_.entries();
    folder_->setText(shownText(backupsHeading(store_.folder(), entries.size())));
    // A folder's path may be wider than the window: it is whole in the tooltip and can be copied.
    folder_->setToolTip(folder_->text());
    // Rows beyond the new count are dropped, and every remaining cell gets a new item.
    grid_->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const auto texts =
            rowTexts(entries[row], backupSummary(catalog_.config(row), editor_.config()));
        for (std::size_t column = 0; column < texts.size(); ++column) {
            grid_->setItem(static_cast<int>(row), static_cast<int>(column),
                           new QTableWidgetItem(texts[column]));
        }
        if (entries[row].file == selectedFile) {
            grid_->selectRow(static_cast<int>(row));
        }
    }
    // Sets the buttons from whatever selection survived the rebuild, including when none did.
    selectionChanged();
}

std::optional<std::size_t> TFormBackups::selectedRow() const {
    // With single selection and whole-row selection, at most one row is listed, so the first one
    // is the selected row.
    const auto rows = grid_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(rows.front().row());
}

void TFormBackups::selectionChanged() {
    const bool selected = selectedRow().has_value();
    showDifferences_->setEnabled(selected);
    load_->setEnabled(selected);
}

void TFormBackups::showDifferences() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    // The row index fits entries() because the table is rebuilt from this same catalog on every
    // refresh.
    const BackupEntry& entry = catalog_.entries()[*row];
    differences_->setWindowTitle(tr("Backup of %1 and the editor").arg(toQString(entry.time)));
    differencesSummary_->setText(shownText(backupSummary(catalog_.config(*row), editor_.config())));
    fillChangesGrid(differencesGrid_, catalog_.changes(*row, editor_.config()));
    differences_->show();
    // raise() brings an already open differences window to the front instead of leaving it behind.
    differences_->raise();
}

void TFormBackups::loadIntoEditor() {
    const auto row = selectedRow();
    if (!row) {
        return;
    }
    // The entry is copied rather than referenced. If loading edits the editor, the subscription
    // runs refresh(), which rereads the catalog and can replace the entry a reference would point
    // into. The copy still names the backup in the status text.
    const BackupEntry entry = catalog_.entries()[*row];
    const bool loaded = catalog_.loadIntoEditor(*row, editor_);
    // When loading fails, the status reports that the backup could not be read instead of that it
    // was loaded.
    status_->setText(shownText(loaded ? backupLoadedText(entry) : backupUnreadableText(entry)));
}

void TFormBackups::openFolder() {
    std::error_code ec;
    // The folder may not exist before the first backup, so it is created for the file manager to
    // open. The error_code overload reports a failure in ec instead of throwing.
    std::filesystem::create_directories(store_.folder(), ec);
    const QString folder = toQString(utf8Of(store_.folder()));
    // A creation error and a refused open both end in the same status message, which names the
    // folder.
    if (ec || !openFolder_(folder)) {
        status_->setText(tr("Cannot open the folder %1").arg(folder));
    }
}

void TFormBackups::showEvent(QShowEvent* event) {
    // Refreshing before the base call means the window appears with current rows, not stale ones.
    refresh();
    QDialog::showEvent(event);
}

void TFormBackups::changeEvent(QEvent* event) {
    // The base handler runs first. The refresh happens only when the change made this window the
    // active one, not when it lost activation.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refresh();
    }
}
