#pragma once

#include <vector>

class ControlFactory;
class ControlSlot;
class QWidget;

// The controls of one window's layout table, in creation order, which is also
// the stacking order: a later control lies above an earlier one with the same
// parent.
using ControlTable = std::vector<ControlSlot*>;

// One entry of a window's layout table, whatever its kind: it joins the table
// when it is declared, and is made when the window builds the table. A
// parent, where given, comes earlier in the table and holds controls (a group
// box, a picture box); otherwise the window itself is the parent.
class ControlSlot {
public:
    ControlSlot(const ControlSlot&) = delete;
    ControlSlot& operator=(const ControlSlot&) = delete;
    ControlSlot(ControlSlot&&) = delete;
    ControlSlot& operator=(ControlSlot&&) = delete;
    virtual ~ControlSlot() = default;

    // Makes every control of `table`, in its order.
    static void MakeAll(const ControlTable& table, ControlFactory& make);

protected:
    ControlSlot(ControlTable& table, const ControlSlot* parent);

    virtual void MakeWith(ControlFactory& make) = 0;
    // The widget the control goes into.
    QWidget& Parent(ControlFactory& make) const;
    // Called by a control that holds others, once it is made.
    void HoldControlsIn(QWidget& container) { container_ = &container; }

private:
    const ControlSlot* parent_;
    QWidget* container_ = nullptr;
};
