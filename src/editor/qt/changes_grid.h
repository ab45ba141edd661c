#pragma once

#include <QStringList>

#include <vector>

#include "editor/config_diff.h"

class QTableWidget;
class QWidget;

// A read-only grid of differences, one row each: what, then the two sides under `titles`.
QTableWidget* makeChangesGrid(const QStringList& titles, QWidget* parent);
void fillChangesGrid(QTableWidget* grid, const std::vector<ConfigChange>& changes);
