#include "ui/TextDisplayAccessible.h"

#include "ui/TextDisplay.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>

TextDisplayAccessible::TextDisplayAccessible(QWidget* widget, const TextDisplay& display)
    : QAccessibleWidget(widget, QAccessible::StaticText), display_(display) {}

QString TextDisplayAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name: {
            const QString ownName = widget()->accessibleName();
            const QString shown = display_.ShownText();
            if (ownName.isEmpty() || shown.isEmpty()) {
                return ownName.isEmpty() ? shown : ownName;
            }
            return ownName + u' ' + shown;
        }
        case QAccessible::Value:
            return display_.ShownText();
        case QAccessible::Description:
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
    }
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TextDisplayAccessible::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    // Qt's Label relation: the other interface is a label for this one
    // (labelled-by); Labelled: this one is the label of the other (label-for).
    // A value with a caption of its own is labelled by that alone, not also
    // by the group box that Qt finds around it ("合计", not "监控器 合计").
    if (display_.CaptionLabel() != nullptr) {
        found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    }
    const std::pair<QWidget*, QAccessible::RelationFlag> ties[] = {
        {display_.CaptionLabel(), QAccessible::Label},
        {display_.CaptionedDisplay(), QAccessible::Labelled}};
    for (const auto& [other, relation] : ties) {
        if (other == nullptr || !match.testFlag(relation)) {
            continue;
        }
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other)) {
            found.append({iface, relation});
        }
    }
    return found;
}

void TextDisplayAccessible::Install() {
    QAccessible::installFactory(&TextDisplayAccessible::Create);
}

void TextDisplayAccessible::NotifyTextChanged(QWidget& widget) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* TextDisplayAccessible::Create(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    const auto* display = dynamic_cast<const TextDisplay*>(object);
    if (widget == nullptr || display == nullptr) {
        return nullptr;
    }
    return new TextDisplayAccessible(widget, *display);
}
