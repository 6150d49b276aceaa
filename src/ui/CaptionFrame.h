#pragma once

#include "ui/ControlLayout.h"

#include <QPointer>
#include <QWidget>

// The outer frame of a window with a caption, drawn by the program itself:
// a border, the caption bar with the window's icon and title, and a close box
// as the only caption-bar button. It stands where the platform would draw its
// own decoration with minimise and maximise buttons (Qt's title bar on
// Wayland), where a minimised dialog could not be brought back and would
// leave the window beneath it blocked. The frame is the top-level window,
// its client's outer size, with the client inside it as its client area; it
// takes its title and icon from the client, moves by its caption bar, shows
// and hides with the client, and takes over the client's modality and its
// place among the windows (the client's parent becomes the frame's). The
// close box and the compositor's close request ask the client to close, so
// a dialog answers as it answers Esc; the frame closes only where the client
// does.
class CaptionFrame final : public QWidget {
    Q_OBJECT
public:
    // The border round the client area and the height of the caption bar.
    struct Chrome {
        int border;
        int captionHeight;
    };

    CaptionFrame(QWidget& client, Chrome chrome);

    // The chrome that makes a window of the layout's geometry exactly its
    // outer size.
    static Chrome ChromeOf(ControlLayout::WindowGeometry geometry);

    // Whether windows with a caption on this platform get a frame drawn by
    // the program rather than the platform's decoration.
    static bool IsWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's title and icon, in the caption bar and at the compositor.
    void ShowTitle(const QString& title);
    void ShowIcon(const QIcon& icon);
    // Shows the frame as the client's window, with the client's modality.
    void ShowWithClient();
    // Gives a dialog client the default button that it would pick itself as
    // a window of its own.
    void MarkDefaultButton();
    // The frame's size and size limits: the client's and the chrome round it.
    void FitClient();
    QSize ChromeSize() const;
    QRect CloseBox() const;

    QPointer<QWidget> client_;
    Chrome chrome_;
    bool closePressed_ = false;
};
