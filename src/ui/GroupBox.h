#pragma once

#include <QGroupBox>

// A group box whose controls assistive technology finds as its children,
// except those that the box hides from it (HideFromAssistiveTechnology): the
// twelve digit cells, whose number the digit row's readout gives as one text.
class GroupBox final : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(const QString& caption, QWidget* parent = nullptr);

    // `control`, a control of this box, is not shown to assistive technology.
    void HideFromAssistiveTechnology(QWidget& control);
    bool IsHiddenFromAssistiveTechnology(const QWidget& control) const;
    // The controls that assistive technology finds, in their stacking order.
    QList<QWidget*> AccessibleControls() const;

private:
    QList<const QWidget*> hidden_;
};
