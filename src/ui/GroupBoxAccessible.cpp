/*
 * Presents a GroupBox to Qt's accessibility layer through a factory that Install registers.
 * Counting, fetching and finding children all go through GroupBox::AccessibleControls, so an index
 * means the same control in each of them as long as the box's children stay the same.
 */
#include "ui/GroupBoxAccessible.h"

#include "ui/GroupBox.h"

#include <QAccessible>

GroupBoxAccessible::GroupBoxAccessible(GroupBox* box)
    : QAccessibleWidget(box, QAccessible::Grouping) {}

const GroupBox& GroupBoxAccessible::Box() const {
    // The cast holds because the constructor accepts nothing but a GroupBox.
    return *static_cast<const GroupBox*>(widget());
}

QString GroupBoxAccessible::text(QAccessible::Text kind) const {
    // An accessible name set on the box takes precedence over its caption.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Box().title();
    }
    return QAccessibleWidget::text(kind);
}

int GroupBoxAccessible::childCount() const {
    return static_cast<int>(Box().AccessibleControls().size());
}

QAccessibleInterface* GroupBoxAccessible::child(int index) const {
    const QList<QWidget*> controls = Box().AccessibleControls();
    if (index < 0 || index >= controls.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(controls.at(index));
}

int GroupBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->object() == nullptr) {
        return -1;
    }
    // Gives -1 for a control that the box hides.
    return static_cast<int>(Box().AccessibleControls().indexOf(child->object()));
}

void GroupBoxAccessible::Install() {
    QAccessible::installFactory(&GroupBoxAccessible::Create);
}

QAccessibleInterface* GroupBoxAccessible::Create(const QString& /*className*/, QObject* object) {
    auto* box = qobject_cast<GroupBox*>(object);
    // Null tells Qt that this factory does not serve the object.
    return box != nullptr ? new GroupBoxAccessible(box) : nullptr;
}
