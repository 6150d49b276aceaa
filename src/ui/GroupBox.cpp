/*
 * Keeps a list of controls to leave out and filters the box's child widgets by it; the stored
 * pointers are only compared, never dereferenced.
 */
#include "ui/GroupBox.h"

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::HideFromAssistiveTechnology(QWidget& control) {
    if (!hidden_.contains(&control)) {
        hidden_.append(&control);
    }
}

bool GroupBox::IsHiddenFromAssistiveTechnology(const QWidget& control) const {
    return hidden_.contains(&control);
}

QList<QWidget*> GroupBox::AccessibleControls() const {
    QList<QWidget*> shown;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // Child windows, such as dialogs, are no part of the box's face.
        if (control != nullptr && !control->isWindow() && !hidden_.contains(control)) {
            shown.append(control);
        }
    }
    return shown;
}
