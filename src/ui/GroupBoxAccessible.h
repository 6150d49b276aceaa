#pragma once

#include <QAccessibleWidget>

class GroupBox;
class QObject;

// What assistive technology reads from the program's group boxes: a grouping
// named by its caption whose children are the controls the box shows to it.
class GroupBoxAccessible final : public QAccessibleWidget {
public:
    explicit GroupBoxAccessible(GroupBox* box);

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Makes Qt use this interface for GroupBox; installing it again changes
    // nothing.
    static void Install();

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    const GroupBox& Box() const;
};
