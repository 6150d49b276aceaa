#pragma once

#include <QProgressBar>

// A smooth horizontal bar that repaints its whole face whenever its value
// changes. QProgressBar leaves out repaints for steps it judges too small to
// show; with a label lying over the bar, the label's own partial repaints
// then count as the bar having been painted, and the fill outside the label
// stays where it was. Repainting on every change keeps the fill true.
class RepaintingProgressBar final : public QProgressBar {
    Q_OBJECT
public:
    explicit RepaintingProgressBar(QWidget* parent = nullptr);

private:
    void RepaintWholeBar();
};
