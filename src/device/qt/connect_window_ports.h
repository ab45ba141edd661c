#pragma once

#include <QAbstractTableModel>

#include "device/connect_ports.h"

// The connect window's port list as a table: one row per row of ConnectPorts, one column per
// PortColumn; long results show whole in their tooltips.
class ConnectPortsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    ConnectPortsModel(const ConnectPorts& ports, QObject* parent)
        : QAbstractTableModel(parent), ports_(ports) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Shows what the ports hold now.
    void refresh();

  private:
    const ConnectPorts& ports_;
};
