#include "ui/TextDisplayAccessible.h"

#include "ui/TextDisplay.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>

TextDisplayAccessible::TextDisplayAccessible(QWidget* widget, const TextDisplay& display)
    : QAccessibleWidget(widget, QAccessible::StaticText), display_(display) {}

QString TextDisplayAccessible::text(QAccessible::Text kind) const {
    const QString ownName = widget()->accessibleName();
    switch (kind) {
        case QAccessible::Name:
            return ownName.isEmpty() ? display_.ShownText() : ownName;
        case QAccessible::Value:
            return display_.ShownText();
        case QAccessible::Description: {
            QString ownDescription = widget()->accessibleDescription();
            if (!ownDescription.isEmpty() || ownName.isEmpty()) {
                return ownDescription;
            }
            return display_.ShownText();
        }
        default:
            return QAccessibleWidget::text(kind);
    }
}

void TextDisplayAccessible::Install() {
    QAccessible::installFactory(&TextDisplayAccessible::Create);
}

void TextDisplayAccessible::NotifyTextChanged(QWidget& widget) {
    if (!QAccessible::isActive()) {
        return;
    }
    // A widget named by its text changes its name; one with a name of its own
    // changes its description.
    QAccessibleEvent event(&widget, widget.accessibleName().isEmpty()
                                        ? QAccessible::NameChanged
                                        : QAccessible::DescriptionChanged);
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
