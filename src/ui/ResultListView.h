#pragma once

#include "ui/AnnouncementPacer.h"

#include <QAbstractItemView>
#include <QTimer>

#include <chrono>

class QHeaderView;

// A report view for rows of uniform height that can show up to 2,147,483,647
// rows. Only the rows inside the viewport are laid out, every time they are
// painted, and the vertical scroll bar counts rows, not pixels, so neither the
// memory nor the work of an insertion grows with the row count (a table view
// keeps a pixel position per row in an int and cannot do this).
//
// Looks and behaviour: a horizontal header whose sections press when clicked
// but never sort or move, grid lines, full-row single selection whose
// highlight is only painted while the view has the focus, keyboard navigation
// by row, page, Home and End, and no type-ahead search. Assistive technology
// reads it as a table (ResultListAccessible) and is told when the current cell
// moves, when the selection changes and when rows are appended, the last at
// most once per kRowAnnouncementInterval however fast rows come.
class ResultListView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit ResultListView(QWidget* parent = nullptr);

    static constexpr std::chrono::milliseconds kRowAnnouncementInterval =
        AnnouncementPacer::kRunInterval;

    void setModel(QAbstractItemModel* model) override;

    QHeaderView* Header() const { return header_; }
    // The first row shown at the top of the viewport.
    int FirstVisibleRow() const;
    // Rows that fit the viewport completely (at least 1).
    int FullyVisibleRowCount() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    // Typing never searches the rows: with millions of rows a search would
    // stall the window.
    void keyboardSearch(const QString& search) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

protected Q_SLOTS:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void reset() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int RowCount() const;
    int ColumnCount() const;
    int LastColumn() const { return ColumnCount() - 1; }
    // The row under viewport y, or -1 above the rows or below the last one.
    int RowAtY(int y) const;
    // Top of `row` in viewport coordinates, wide enough for rows far away.
    qint64 RowTop(int row) const;
    QModelIndex RowIndex(int row, int column) const;
    int CurrentRow() const;
    qint64 CursorTarget(CursorAction cursorAction, int row) const;
    qint64 PageDownTarget(int row) const;
    qint64 PageUpTarget(int row) const;
    void ScrollColumnIntoView(int column);
    void OnSectionResized();
    void AnnounceCurrentCell();
    void AnnounceAppendedRows();

    void UpdateRowHeight();
    void LayoutHeader();
    void UpdateScrollBars();

    void PaintRow(QPainter& painter, int row, int top, bool highlighted) const;
    void PaintGrid(QPainter& painter) const;
    void PaintFocusFrame(QPainter& painter) const;

    QHeaderView* header_;
    int rowHeight_ = 18;
    bool layingOut_ = false;   // updateGeometries() moves the viewport, which re-enters it
    QTimer cellAnnouncement_;  // tells of the current cell once the list has the focus
    // Rows appended since the last announcement; -1: none.
    int appendedFirst_ = -1;
    int appendedLast_ = -1;
    AnnouncementPacer rowAnnouncements_;
};
