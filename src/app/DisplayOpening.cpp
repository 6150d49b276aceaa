#include "app/DisplayOpening.h"

#include "ui/WindowTexts.h"

#include <cstdio>
#include <cstdlib>

std::unique_ptr<QApplication> DisplayOpening::Open(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(&DisplayOpening::OnMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

void DisplayOpening::OnMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                               const QString& /*text*/) {
    if (type != QtFatalMsg) {
        return;
    }
    // Qt would abort once this returns: nothing has been made that needs an
    // orderly end, so the process ends here.
    const QByteArray line = (WindowTexts::kNoDisplayMessage.toString() + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
