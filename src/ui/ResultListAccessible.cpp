/*
 * Presents the result list to assistive technology as a table whose first row of children is the
 * column headers. Cell objects are made when first asked for, registered with Qt and remembered by
 * row and column, so that repeated questions about a position get the same object. The static
 * notify functions find the list's interface through Qt and send events about its cells. Model
 * changes drop the remembered cells whose position may now mean another row, and a size limit
 * drops others.
 */
#include "ui/ResultListAccessible.h"

#include "ui/ResultCellAccessible.h"
#include "ui/ResultListView.h"

#include <QAccessibleEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>

#include <algorithm>
#include <limits>

namespace {

// Cells kept before the cache forgets all but the current row's: far more
// than a screen shows, far less than memory would notice.
constexpr std::size_t kCellCacheLimit = 1024;

}  // namespace

ResultListAccessible::ResultListAccessible(ResultListView& view)
    : QAccessibleWidget(&view, QAccessible::Table) {}

// The map holds only ids; deleting by id destroys the cell and takes it out of Qt's cache, where
// it would otherwise stay after the list is gone.
ResultListAccessible::~ResultListAccessible() {
    for (const auto& [key, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// Needed before Qt is first asked for the view's interface, because Qt keeps the interface it
// finds for an object.
void ResultListAccessible::Install() {
    QAccessible::installFactory(&ResultListAccessible::Create);
}

// The object itself is tested, not the class name; null lets Qt go on to other factories for other
// objects.
QAccessibleInterface* ResultListAccessible::Create(const QString& /*className*/, QObject* object) {
    auto* view = qobject_cast<ResultListView*>(object);
    return view != nullptr ? new ResultListAccessible(*view) : nullptr;
}

ResultListAccessible* ResultListAccessible::Of(ResultListView& view) {
    return dynamic_cast<ResultListAccessible*>(QAccessible::queryAccessibleInterface(&view));
}

// The event is built from the interface because a cell has no QObject. Null is accepted, so
// callers can pass on the result of cellAt unchecked.
void ResultListAccessible::Send(QAccessibleInterface* cell, QAccessible::Event type) {
    if (cell == nullptr) {
        return;
    }
    QAccessibleEvent event(cell, type);
    QAccessible::updateAccessibility(&event);
}

void ResultListAccessible::NotifyCurrentChanged(ResultListView& view, const QModelIndex& current) {
    // Without the activity check, moving through the list would build cells that nobody reads.
    // Without the focus check, a change of row in the background would be announced as a move of
    // the focus.
    if (!QAccessible::isActive() || !current.isValid() || !view.hasFocus()) {
        return;
    }
    if (ResultListAccessible* list = Of(view)) {
        Send(list->cellAt(current.row(), current.column()), QAccessible::Focus);
    }
}

void ResultListAccessible::NotifySelectionChanged(ResultListView& view,
                                                  const QItemSelection& selected,
                                                  const QItemSelection& deselected) {
    if (!QAccessible::isActive()) {
        return;
    }
    ResultListAccessible* list = Of(view);
    if (list == nullptr) {
        return;
    }
    // The list selects one row at a time, so each range is one row.
    const auto announce = [list](const QItemSelection& selection, QAccessible::Event type) {
        for (const QItemSelectionRange& range : selection) {
            // One event goes out per column, so a selected row of four columns sends four. Rows
            // that have left the model give null cells, which Send skips.
            for (int column = range.left(); column <= range.right(); ++column) {
                Send(list->cellAt(range.top(), column), type);
            }
        }
    };
    // Removals go first, so a move from row 3 to row 4 is not heard as two rows selected at once.
    announce(deselected, QAccessible::SelectionRemove);
    announce(selected, QAccessible::SelectionAdd);
}

void ResultListAccessible::NotifyRowsAppended(ResultListView& view, int first, int last) {
    if (!QAccessible::isActive() || first > last) {
        return;
    }
    if (ResultListAccessible* list = Of(view)) {
        // One event stands for the whole batch: after rows 10 to 19 are appended, only the first
        // cell of row 19 is announced. This keeps large batches cheap.
        Send(list->cellAt(last, 0), QAccessible::ObjectCreated);
    }
}

ResultListView& ResultListAccessible::View() const {
    // The cast holds because the constructor accepts nothing but a ResultListView.
    return *static_cast<ResultListView*>(widget());
}

void* ResultListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int ResultListAccessible::columnCount() const {
    const QAbstractItemModel* model = View().model();
    return model != nullptr ? model->columnCount() : 0;
}

int ResultListAccessible::rowCount() const {
    const QAbstractItemModel* model = View().model();
    return model != nullptr ? model->rowCount() : 0;
}

int ResultListAccessible::childCount() const {
    // The extra row is the headers: 100 rows of 4 columns make 404 children. The product is taken
    // in 64 bits and capped, since the interface counts in int.
    const qint64 cells = (qint64{rowCount()} + 1) * columnCount();
    return static_cast<int>(std::min<qint64>(cells, std::numeric_limits<int>::max()));
}

QAccessibleInterface* ResultListAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0) {
        return nullptr;
    }
    // Children run row by row, headers first. With 4 columns, indexes 0 to 3 are headers, and
    // index 9 gives row 9 / 4 - 1 = 1 and column 1. An index past the end is turned away by
    // cellAt.
    const int row = index / columns - 1;
    const int column = index % columns;
    return row == ResultCellAccessible::kHeaderRow ? HeaderCell(column) : cellAt(row, column);
}

int ResultListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const ResultCellAccessible*>(child);
    if (cell == nullptr || !cell->isValid() || cell->parent() != this) {
        return -1;
    }
    // The inverse of child: row 1, column 1 of 4 columns gives (1 + 1) * 4 + 1 = 9. A position too
    // large for an int is reported as not found.
    const qint64 index = (qint64{cell->rowIndex()} + 1) * columnCount() + cell->columnIndex();
    return index <= std::numeric_limits<int>::max() ? static_cast<int>(index) : -1;
}

QAccessibleInterface* ResultListAccessible::childAt(int x, int y) const {
    ResultListView& view = View();
    const QPoint global(x, y);
    const QHeaderView& header = *view.Header();
    const QPoint inHeader = header.viewport()->mapFromGlobal(global);
    if (header.isVisible() && header.viewport()->rect().contains(inHeader)) {
        // Beside the last section the logical index is -1, which HeaderCell turns into null.
        return HeaderCell(header.logicalIndexAt(inHeader));
    }
    const QModelIndex index = view.indexAt(view.viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* ResultListAccessible::focusChild() const {
    const QModelIndex current = View().currentIndex();
    if (!View().hasFocus() || !current.isValid()) {
        return nullptr;
    }
    return cellAt(current.row(), current.column());
}

QAccessibleInterface* ResultListAccessible::HeaderCell(int column) const {
    if (column < 0 || column >= columnCount()) {
        return nullptr;
    }
    return Cell(ResultCellAccessible::kHeaderRow, column);
}

QAccessibleInterface* ResultListAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    return Cell(row, column);
}

// Callers check the range first; nothing here does. The method is const but fills the map as cells
// are asked for.
QAccessibleInterface* ResultListAccessible::Cell(int row, int column) const {
    const CellKey key{row, column};
    if (const auto found = cells_.find(key); found != cells_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    // Room is made before the new cell is added, so the cell about to be returned cannot be among
    // those deleted.
    if (cells_.size() >= kCellCacheLimit) {
        ForgetAllButCurrentRow();
    }
    auto* cell = new ResultCellAccessible(View(), row, column);
    // Registering hands ownership to Qt's cache; the id kept here is what finds or deletes the
    // cell later.
    cells_.emplace(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void ResultListAccessible::ForgetAllButCurrentRow() const {
    const QModelIndex current = View().currentIndex();
    // With no current row this falls back to the header row, which is kept anyway, so all other
    // cells go.
    const int keptRow = current.isValid() ? current.row() : ResultCellAccessible::kHeaderRow;
    for (auto it = cells_.begin(); it != cells_.end();) {
        const int row = it->first.first;
        if (row == ResultCellAccessible::kHeaderRow || row == keptRow) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        it = cells_.erase(it);
    }
}

// Drops the cells of rows from fromRow up to but not including toRow. The map is ordered by row,
// then column, so the search with the lowest possible column lands on the first cell of fromRow.
void ResultListAccessible::ForgetCells(int fromRow, int toRow) {
    for (auto it = cells_.lower_bound({fromRow, std::numeric_limits<int>::min()});
         it != cells_.end() && it->first.first < toRow;) {
        QAccessible::deleteAccessibleInterface(it->second);
        it = cells_.erase(it);
    }
}

void ResultListAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::DataChanged:
            return;  // cells read their text each time
        case QAccessibleTableModelChangeEvent::RowsInserted: {
            // Rows that were there from the first inserted one on have moved
            // down; cells of rows past the old end can only be of new rows
            // (the event may come after they are announced), so they stay.
            const int inserted = event->lastRow() - event->firstRow() + 1;
            // The row count already includes the new rows. If 3 rows go in at row 4 of 10, the
            // count is 13 and rows 4 to 9 are dropped; an append at row 10 gives the empty range
            // 10 to 10.
            ForgetCells(event->firstRow(), rowCount() - inserted);
            return;
        }
        case QAccessibleTableModelChangeEvent::RowsRemoved:
            // Rows below the removed ones move up, so their cells go as well.
            ForgetCells(event->firstRow(), std::numeric_limits<int>::max());
            return;
        default:
            // The header row is the lowest key, so this empties the map, headers included.
            ForgetCells(ResultCellAccessible::kHeaderRow, std::numeric_limits<int>::max());
            return;
    }
}

QString ResultListAccessible::columnDescription(int column) const {
    const QAbstractItemModel* model = View().model();
    if (model == nullptr || column < 0 || column >= columnCount()) {
        return {};
    }
    return model->headerData(column, Qt::Horizontal).toString();
}

QString ResultListAccessible::rowDescription(int /*row*/) const {
    return {};
}

QList<int> ResultListAccessible::selectedRows() const {
    QList<int> rows;
    if (const QItemSelectionModel* selection = View().selectionModel()) {
        for (const QItemSelectionRange& range : selection->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                // Several ranges can touch the same row, and they come in no promised order; hence
                // this check and the sort below. One selected cell is enough to list its row.
                if (!rows.contains(row)) {
                    rows.append(row);
                }
            }
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ResultListAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int ResultListAccessible::selectedCellCount() const {
    // Counts whole rows, in step with selectedCells.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ResultListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> selected;
    for (const int row : selectedRows()) {
        for (int column = 0; column < columnCount(); ++column) {
            selected.append(cellAt(row, column));
        }
    }
    return selected;
}

bool ResultListAccessible::isRowSelected(int row) const {
    const QItemSelectionModel* selection = View().selectionModel();
    return selection != nullptr && row >= 0 && row < rowCount() &&
           selection->isRowSelected(row, QModelIndex());
}

bool ResultListAccessible::selectRow(int row) {
    return SelectRows(row, true);
}

bool ResultListAccessible::unselectRow(int row) {
    return SelectRows(row, false);
}

bool ResultListAccessible::SelectRows(int row, bool select) {
    QItemSelectionModel* selection = View().selectionModel();
    const QAbstractItemModel* model = View().model();
    if (selection == nullptr || model == nullptr || row < 0 || row >= rowCount()) {
        return false;
    }
    const QItemSelection rowCells(model->index(row, 0), model->index(row, columnCount() - 1));
    // Selecting replaces the old selection, which keeps to one row at a time: choosing row 5 while
    // row 2 is selected leaves only row 5. The current index stays where it was. Deselecting a row
    // that was not selected changes nothing and still returns true.
    selection->select(rowCells,
                      select ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Deselect);
    return true;
}
