#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

#include <memory>
#include <optional>
#include <string>

#include "editor/qt/main_window_key_host.h"
#include "keycodes/qt/key_probing_window.h"
#include "main_window_world.h"
#include "walk_model.h"

// The real main window and key probing window, driven by the walk's steps as key and mouse events
// go to them from a user, and compared with the reference model.
class WalkDriver {
  public:
    explicit WalkDriver(const ButtonConfig& start);
    ~WalkDriver();
    WalkDriver(const WalkDriver&) = delete;
    WalkDriver& operator=(const WalkDriver&) = delete;

    void perform(const WalkStep& step);
    // What the windows show that the model does not; nothing when they agree.
    std::optional<std::string> mismatch(const WalkModel& model) const;

  private:
    void activateMain();
    void click(QAbstractItemView& view, const QModelIndex& index);
    void typeText(const std::string& text);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void switchList(int list);
    void editString(int row, const std::string& text);
    void copyKeys();
    QWidget* openEditor() const;
    std::optional<std::string> editorMismatch(const WalkModel& model) const;

    MainWindowWorld world_;
    MainWindowKeyHost host_;
    std::unique_ptr<TFormKeyTbls> keys_;
    QTableView* grid_;
    QTableView* strings_;
    QSpinBox* listBox_;
};

// Walks `steps` steps drawn from `seed` from a fresh main window; on the first step after which
// the windows and the model disagree, says so with the seed and the steps that led there.
std::optional<std::string> walkEditor(unsigned seed, int steps);
