#pragma once

#include <QWidget>

#include "editor/config_editor.h"

class QTableView;
class StringTableModel;

// The strings with the line under them that shows the keys the device presses for the current
// one. Follows the editor.
class StringsPart : public QWidget {
    Q_OBJECT
  public:
    StringsPart(ConfigEditor& editor, QWidget* parent);

    QTableView* grid() const { return grid_; }

  Q_SIGNALS:
    // A string was refused, and why.
    void refused(const QString& reason);

  private:
    StringTableModel* model_;
    QTableView* grid_;
    ConfigEditor::Subscription changes_;
};
