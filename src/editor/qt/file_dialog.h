#pragma once

#include <QFileDialog>

#include <filesystem>
#include <optional>

#include "config/file_flow_effects.h"

// Runs the dialog `request` describes and gives the chosen file, or nothing when the user
// cancels. It is Qt's own dialog on every platform, so that its side bar holds the folders the
// request names; a saved name without an extension gets the request's default one.
std::optional<std::filesystem::path> runFileDialog(QWidget* parent,
                                                   const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode);
