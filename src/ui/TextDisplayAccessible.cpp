#include "ui/TextDisplayAccessible.h"

#include "ui/DigitRowReadout.h"
#include "ui/TransparentLabel.h"

#include <QAccessible>
#include <QAccessibleEvent>

#include <utility>

TextDisplayAccessible::TextDisplayAccessible(QWidget* widget, TextSource shownText)
    : QAccessibleWidget(widget, QAccessible::StaticText), shownText_(std::move(shownText)) {}

QString TextDisplayAccessible::text(QAccessible::Text kind) const {
    const QString ownName = widget()->accessibleName();
    switch (kind) {
        case QAccessible::Name:
            return ownName.isEmpty() ? shownText_() : ownName;
        case QAccessible::Value:
            return shownText_();
        case QAccessible::Description: {
            QString ownDescription = widget()->accessibleDescription();
            if (!ownDescription.isEmpty() || ownName.isEmpty()) {
                return ownDescription;
            }
            return shownText_();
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
    if (auto* label = qobject_cast<TransparentLabel*>(object)) {
        return new TextDisplayAccessible(label, [label] { return label->Text(); });
    }
    if (auto* readout = qobject_cast<DigitRowReadout*>(object)) {
        return new TextDisplayAccessible(readout, [readout] { return readout->NumberText(); });
    }
    return nullptr;
}
