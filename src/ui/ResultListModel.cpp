/*
 * Presents the result store to Qt's views as a table, keeping a row count of its own beside the
 * store's. The constructor takes the count at that moment, and SyncRowCount() later moves it
 * inside Qt's insert or reset calls, so a view hears of a change as it happens. Row queries answer
 * from the known count, while cell text goes straight through to the store.
 */
#include "ui/ResultListModel.h"

#include "generation/ResultStore.h"
#include "ui/WindowTexts.h"

namespace {

constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

QString ColumnTitle(int section) {
    switch (section) {
        case ResultListModel::kSerialColumn:
            return WindowTexts::kSerialColumn.toString();
        case ResultListModel::kAddressColumn:
            return WindowTexts::kAddressColumn.toString();
        default:
            return {};
    }
}

}  // namespace

ResultListModel::ResultListModel(const ResultStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store), knownRows_(store.ResultRowCount()) {}

void ResultListModel::SyncRowCount() {
    // Read once, so that the rows announced and the count kept agree even if the store grows
    // meanwhile. With 3 known rows and 5 in the store, rows 3 to 4 are announced.
    const int storeRows = store_.ResultRowCount();
    if (storeRows > knownRows_) {
        beginInsertRows(QModelIndex(), knownRows_, storeRows - 1);
        knownRows_ = storeRows;
        endInsertRows();
    } else if (storeRows < knownRows_) {
        beginResetModel();
        knownRows_ = storeRows;
        endResetModel();
    }
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : knownRows_;
}

int ResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    // Also refuses indexes of another model and rows at or past the known count, so the store is
    // not asked for a row the view has not been told of.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return store_.ResultCellText(index.row(), index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(kCellAlignment);
    }
    return {};
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ColumnTitle(section);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(kCellAlignment);
    }
    return {};
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
