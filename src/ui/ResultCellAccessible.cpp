/*
 * Answers questions about one position in the result list by asking the view and its model afresh
 * each time. A header position takes its text from the model's header data and its place from the
 * header widget, while other positions go through a model index. The validity check comes first in
 * the text, rectangle, state and selection answers, so a position that has dropped out of the
 * model gives an empty or invalid answer.
 */
#include "ui/ResultCellAccessible.h"

#include "ui/ResultListAccessible.h"
#include "ui/ResultListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QWidget>

// The view is held by a guarded pointer, which turns null when the view is destroyed; a cell can
// outlive it.
ResultCellAccessible::ResultCellAccessible(ResultListView& view, int row, int column)
    : view_(&view), row_(row), column_(column) {}

QModelIndex ResultCellAccessible::Index() const {
    if (view_ == nullptr || view_->model() == nullptr || IsHeader()) {
        return {};
    }
    return view_->model()->index(row_, column_);
}

bool ResultCellAccessible::isValid() const {
    if (view_ == nullptr || view_->model() == nullptr) {
        return false;
    }
    const QAbstractItemModel& model = *view_->model();
    // Checked before the header case, so a header whose column is gone is invalid too.
    if (column_ < 0 || column_ >= model.columnCount()) {
        return false;
    }
    return IsHeader() || (row_ >= 0 && row_ < model.rowCount());
}

QWindow* ResultCellAccessible::window() const {
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
}

// Qt keeps one interface per object, so the list can compare this pointer with itself to recognise
// its own cells.
QAccessibleInterface* ResultCellAccessible::parent() const {
    return view_ != nullptr ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QAccessibleInterface* ResultCellAccessible::child(int /*index*/) const {
    return nullptr;
}

int ResultCellAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QAccessibleInterface* ResultCellAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QString ResultCellAccessible::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid()) {
        return {};
    }
    if (IsHeader()) {
        return view_->model()->headerData(column_, Qt::Horizontal).toString();
    }
    return Index().data(Qt::DisplayRole).toString();
}

void ResultCellAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

// Screen coordinates of the cell; an empty rectangle for a row too far from
// the rows shown to have a position on the screen.
QRect ResultCellAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    if (IsHeader()) {
        const QHeaderView& header = *view_->Header();
        const QRect section(header.sectionViewportPosition(column_), 0, header.sectionSize(column_),
                            header.height());
        // Section positions are relative to the header's viewport: a section at 120 in a viewport
        // whose left edge is at screen 300 starts at 420.
        return section.translated(header.viewport()->mapToGlobal(QPoint(0, 0)));
    }
    const QRect cell = view_->visualRect(Index());
    if (cell.isEmpty()) {
        return {};
    }
    return cell.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role ResultCellAccessible::role() const {
    return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool ResultCellAccessible::IsCurrent() const {
    return !IsHeader() && view_->currentIndex() == Index();
}

// Relies on the caller having checked isValid, as IsCurrent does. A cell that is partly in view
// counts as inside.
bool ResultCellAccessible::IsInViewport() const {
    if (IsHeader()) {
        return view_->Header()->isVisible();
    }
    const QRect cell = view_->visualRect(Index());
    return !cell.isEmpty() && cell.intersects(view_->viewport()->rect());
}

QAccessible::State ResultCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !view_->isVisible();
    state.offscreen = !IsInViewport();
    if (IsHeader()) {
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // The view keeps its current index when the keyboard focus goes elsewhere, so both conditions
    // are needed.
    state.focused = view_->hasFocus() && IsCurrent();
    return state;
}

void* ResultCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Headers do not offer the cell interface, which would report their row as -1.
    if (type == QAccessible::TableCellInterface && !IsHeader()) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool ResultCellAccessible::isSelected() const {
    if (!isValid() || IsHeader() || view_->selectionModel() == nullptr) {
        return false;
    }
    return view_->selectionModel()->isSelected(Index());
}

QList<QAccessibleInterface*> ResultCellAccessible::columnHeaderCells() const {
    // The cast gives null for a missing parent as well, which covers a destroyed view.
    auto* list = dynamic_cast<ResultListAccessible*>(parent());
    if (list == nullptr || IsHeader()) {
        return {};
    }
    QAccessibleInterface* header = list->HeaderCell(column_);
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> ResultCellAccessible::rowHeaderCells() const {
    return {};
}
