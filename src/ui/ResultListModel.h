#pragma once

#include <QAbstractTableModel>

class ResultStore;

// The two-column table (serial number, mailbox address) that the result list shows, read
// straight from the result store. The model keeps no copy of the rows: a cell's
// text is asked of the store when the view paints it.
//
// The store grows on the run's worker thread, but a model's row count may only
// change on the window's thread with the matching signals. So the model keeps
// its own known count and moves it to the store's count in SyncRowCount(),
// which the window's thread calls (a timer during a run, and after a clear).
class ResultListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kSerialColumn = 0;
    static constexpr int kAddressColumn = 1;
    static constexpr int kColumnCount = 2;

    explicit ResultListModel(const ResultStore& store, QObject* parent = nullptr);

    // Brings the row count up to the store's: rows appended since the last call
    // are announced as one insertion at the bottom; a store that has shrunk
    // (cleared) resets the model. Window's thread only.
    void SyncRowCount();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const ResultStore& store_;
    int knownRows_ = 0;
};
