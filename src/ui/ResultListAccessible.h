#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <map>
#include <utility>

class QItemSelection;
class QModelIndex;
class QObject;
class QString;
class ResultListView;

// What assistive technology reads from the result list: a table with the
// model's row and column counts, the column headers, and a cell for each
// (row, column). Children are the header cells, then the cells row by row,
// so child (row + 1) * columns + column is the cell (row, column); a list too
// long for that index to fit an int counts only the children that fit, and its
// later cells are reached through the table interface alone.
//
// Cells are made when they are asked for and kept in a bounded cache, so a
// list of 2,147,483,647 rows costs no more than an empty one until a reader
// walks it; the cache forgets cells of removed rows and, when it grows past
// its bound, every cell but the current row's and the headers.
class ResultListAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ResultListAccessible(ResultListView& view);
    ~ResultListAccessible() override;
    ResultListAccessible(const ResultListAccessible&) = delete;
    ResultListAccessible& operator=(const ResultListAccessible&) = delete;

    // Makes Qt use this interface for result lists; installing it again
    // changes nothing.
    static void Install();

    // Events that tell assistive technology what changed in `view`; each does
    // nothing while no assistive technology listens.
    // The current cell moved (focus moving row by row).
    static void NotifyCurrentChanged(ResultListView& view, const QModelIndex& current);
    static void NotifySelectionChanged(ResultListView& view, const QItemSelection& selected,
                                       const QItemSelection& deselected);
    // Rows `first` ... `last` were appended: announced once, by the first cell
    // of the last new row, however many rows came at once.
    static void NotifyRowsAppended(ResultListView& view, int first, int last);

    // The header cell of `column`, or nullptr outside the columns.
    QAccessibleInterface* HeaderCell(int column) const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    using CellKey = std::pair<int, int>;  // row (kHeaderRow for a header), column

    static QAccessibleInterface* Create(const QString& className, QObject* object);
    static ResultListAccessible* Of(ResultListView& view);
    static void Send(QAccessibleInterface* cell, QAccessible::Event type);

    ResultListView& View() const;
    QAccessibleInterface* Cell(int row, int column) const;
    // Forgets the cells of rows fromRow ... toRow - 1.
    void ForgetCells(int fromRow, int toRow);
    void ForgetAllButCurrentRow() const;
    bool SelectRows(int row, bool select);

    mutable std::map<CellKey, QAccessible::Id> cells_;
};
