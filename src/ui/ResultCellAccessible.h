#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class ResultListView;

// One cell of the result list as assistive technology reads it, or one of the
// list's column headers (row kHeaderRow). A cell holds only its position and
// reads its text from the list's model each time it is asked, so it stays
// right for as long as its row exists. ResultListAccessible makes cells on
// demand and owns them through Qt's accessibility cache.
class ResultCellAccessible final : public QAccessibleInterface,
                                   public QAccessibleTableCellInterface {
public:
    static constexpr int kHeaderRow = -1;

    ResultCellAccessible(ResultListView& view, int row, int column);

    bool IsHeader() const { return row_ == kHeaderRow; }

    // QAccessibleInterface
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex Index() const;
    bool IsCurrent() const;
    bool IsInViewport() const;

    QPointer<ResultListView> view_;
    int row_;
    int column_;
};
