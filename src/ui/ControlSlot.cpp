/*
 * Collects a window's entries in order of declaration and makes their controls in that order, so a
 * parent's widget exists before its children ask for it.
 */
#include "ui/ControlSlot.h"

#include "ui/ControlFactory.h"

#include <cassert>

ControlSlot::ControlSlot(ControlTable& table, const ControlSlot* parent) : parent_(parent) {
    // Only the address is stored, so the entry must stay in place while the table is used.
    table.push_back(this);
}

void ControlSlot::MakeAll(const ControlTable& table, ControlFactory& make) {
    for (ControlSlot* control : table) {
        control->MakeWith(make);
    }
}

QWidget& ControlSlot::Parent(ControlFactory& make) const {
    if (parent_ == nullptr) {
        return make.Window();
    }
    // Declared earlier, so made earlier.
    assert(parent_->container_ != nullptr);
    return *parent_->container_;
}
