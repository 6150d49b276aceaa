#pragma once

#include "ui/AnnouncementPacer.h"
#include "ui/TextDisplay.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>

// One line of text drawn straight onto whatever lies beneath: the label paints
// no background of its own, so Qt repaints the parent's surface under it before
// the text is drawn and a changed text leaves no trace of the old one.
// Assistive technology reads the text as the label's name.
class TransparentLabel final : public QWidget, public TextDisplay {
    Q_OBJECT
public:
    explicit TransparentLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    QString ShownText() const override { return text_; }

    void SetTextColour(const QColor& colour);

    // `caption` names `value` for assistive technology (labelled-by and
    // label-for), as it does on the screen by standing before it.
    static void TieCaption(TransparentLabel& caption, TransparentLabel& value);
    QWidget* CaptionLabel() const override { return caption_; }
    QWidget* CaptionedDisplay() const override { return captioned_; }
    // The label's text is also `described`'s accessible description, so a
    // reader hears it with that widget (a digit counter with its edit box).
    void Describe(QWidget& described);

    // Changes of the text are told to assistive technology at most once per
    // `interval` (0: each at once); see AnnouncementPacer.
    void PaceAnnouncements(std::chrono::milliseconds interval);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Announce();

    QString text_;
    QColor colour_{Qt::black};
    QPointer<QWidget> caption_;
    QPointer<QWidget> captioned_;
    QPointer<QWidget> described_;
    AnnouncementPacer announcements_;
};
