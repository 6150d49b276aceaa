#pragma once

#include <QAbstractTableModel>
#include <QString>

// Rows computed from their index, so a list of 2,147,483,647 rows costs
// nothing. It records sort and match requests: the view must make neither.
class ComputedRows : public QAbstractTableModel {
public:
    void GrowTo(int rows) {
        // `rows` is the new total, not an increment, and must exceed the current count. The
        // announced range is inclusive: growing from 3 to 5 announces rows 3 to 4.
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    void Clear() {
        beginResetModel();
        rows_ = 0;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) {
            return {};
        }
        const qint64 row = index.row();
        return index.column() == 0 ? QString::number(row + 1)
                                   : QString::number(10000 + row) + QStringLiteral("@qq.com");
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        return section == 0 ? QStringLiteral("序号") : QStringLiteral("QQ邮箱地址");
    }
    void sort(int /*column*/, Qt::SortOrder /*order*/) override { ++sortCalls; }
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override {
        ++matchCalls;
        return QAbstractTableModel::match(start, role, value, hits, flags);
    }

    int sortCalls = 0;
    // Mutable because match() is const and still has to count.
    mutable int matchCalls = 0;

private:
    int rows_ = 0;
};
