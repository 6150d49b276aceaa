#include "ui/ShellWindow.h"

#include "ui/ControlFactory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

using ControlLayout::ControlSpec;

struct Built {
    const ControlSpec* spec;
    QObject* object;
};

void ShowVisibleControls(const std::vector<Built>& controls) {
    for (const Built& control : controls) {
        auto* widget = qobject_cast<QWidget*>(control.object);
        if (widget != nullptr && control.spec->visible) {
            widget->show();
        }
    }
}

void StartTimers(const std::vector<Built>& controls) {
    for (const Built& control : controls) {
        auto* timer = qobject_cast<QTimer*>(control.object);
        if (timer != nullptr && control.spec->periodMs > 0) {
            timer->start(control.spec->periodMs);
        }
    }
}

void LinkFocusStops(std::vector<Built> controls) {
    std::erase_if(controls, [](const Built& control) {
        return control.spec->tabOrder == ControlLayout::kNoTabStop;
    });
    std::ranges::sort(controls, {}, [](const Built& control) { return control.spec->tabOrder; });
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(controls[i].object);
        widget->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            QWidget::setTabOrder(qobject_cast<QWidget*>(controls[i - 1].object), widget);
        }
    }
}

}  // namespace

ShellWindow::ShellWindow(ControlLayout::WindowSpec spec, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), spec_(spec) {
    setFixedSize(spec_.clientWidth, spec_.clientHeight);
    setFont(LayoutFont());
}

QFont ShellWindow::LayoutFont() {
#ifdef Q_OS_WIN
    // The system's own dialog font, which the layout was drawn for.
    return QApplication::font("QMessageBox");
#else
    // The layout's boxes are sized for an 11-pixel dialog font: the twelve
    // digits of the total fit 77 pixels and "100%" fits 30. A CJK face of that
    // size keeps the Chinese captions and the digits inside their boxes.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    return font;
#endif
}

void ShellWindow::BuildControls(std::span<const ControlSpec> controls,
                                const ReportListMaker& makeReportList) {
    ControlFactory factory(*this, makeReportList);
    std::vector<Built> built;
    built.reserve(controls.size());
    for (const ControlSpec& spec : controls) {
        QObject* object = factory.Create(spec);
        if (spec.kind == ControlLayout::Kind::StatusBar) {
            // Docked along the bottom edge across the whole client width.
            qobject_cast<QWidget*>(object)->setGeometry(0, spec_.clientHeight - spec.height,
                                                        spec_.clientWidth, spec.height);
        }
        built.push_back({&spec, object});
    }
    ShowVisibleControls(built);
    LinkFocusStops(built);
    StartTimers(built);
}

QPoint ShellWindow::CentredPosition() const {
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect whole = shown->geometry();
    return {whole.x() + (whole.width() - spec_.outerWidth) / 2,
            whole.y() + (whole.height() - spec_.outerHeight) / 2};
}

void ShellWindow::ShowCentred() {
    // move() places the outer frame of a top-level window.
    move(CentredPosition());
    show();
}

void ShellWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter, F1 and the rest have no meaning of their own here.
    QWidget::keyPressEvent(event);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT CloseGranted();
}
