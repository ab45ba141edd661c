#pragma once

#include <QStringList>

#include <vector>

#include "editor/config_diff.h"

class QTableWidget;
class QWidget;

// A read-only grid of rows whose columns take the width of their texts, the last the rest.
QTableWidget* makeListGrid(const QStringList& titles, QWidget* parent);
// A read-only grid of differences, one row each: what, then the two sides under `titles`, which
// share the width; a text too long for it is cut and whole in its tooltip.
QTableWidget* makeChangesGrid(const QStringList& titles, QWidget* parent);
void fillChangesGrid(QTableWidget* grid, const std::vector<ConfigChange>& changes);
