#include "app/Application.h"
#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "app/DisplayOpening.h"
#include "app/QtTranslation.h"
#include "app/RunningMark.h"
#include "ui/StartupWarmup.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

int Answer(const CommandLineReply& reply) {
    std::FILE* stream = reply.toStandardError ? stderr : stdout;
    std::fputs(reply.text.toLocal8Bit().constData(), stream);
    return reply.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line is read before the application object exists, so that
    // --help and --version answer without a display.
    if (const auto reply = CommandLine::Read(CommandLine::ArgumentsOf(argc, argv))) {
        return Answer(*reply);
    }
    const RunningMark runningMark;
    std::unique_ptr<QApplication> app;
    {
        const StartupWarmup warmup;
        app = DisplayOpening::Open(argc, argv);
    }
    const QtTranslation chineseQtTexts;
    ApplicationIdentity::Apply();
    return Application::Run();
}
