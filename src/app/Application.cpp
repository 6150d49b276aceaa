#include "app/Application.h"

#include "app/AppAssembly.h"
#include "app/ModuleState.h"
#include "export/FileSizeLimit.h"
#include "media/SoundOutput.h"
#include "ui/CaptionFrame.h"
#include "ui/ControlLayout.h"
#include "ui/DialogCaptions.h"
#include "ui/LightFace.h"
#include "ui/QtSettingsFiles.h"
#include "ui/QtUserPrompts.h"
#include "ui/WindowTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <cstdlib>
#include <exception>
#include <memory>

int Application::Run() {
    MoveToProgramFolder();
    FileSizeLimit::FailWritesInsteadOfEnding();
    KeepNoQtSettingsFiles();
    KeepLightFace();
    // Dialogs get the main window's caption bar where the platform's title
    // bar would let them be minimised out of reach.
    DialogCaptions dialogCaptions(CaptionFrame::ChromeOf(ControlLayout::kMainWindow));
    if (CaptionFrame::IsWanted()) {
        dialogCaptions.WatchApplication();
    }
    ModuleState module;
    QtUserPrompts prompts;
    const std::unique_ptr<SoundOutput> sound = SoundOutput::CreateSystemOutput();
    std::unique_ptr<AppAssembly> assembly;
    try {
        assembly = std::make_unique<AppAssembly>(
            AppServices{.prompts = prompts,
                        .sound = *sound,
                        .assistiveTechnologyActive = [] { return QAccessible::isActive(); }},
            AppOptions{.showLoadingSplash = true}, module);
    } catch (const std::exception& failure) {
        ReportStartFailure(failure.what());
        return EXIT_FAILURE;
    }
    // The loop ends when no window of the program is left, the splash included.
    QApplication::setQuitOnLastWindowClosed(true);
    assembly->Load();
    const int code = QApplication::exec();
    assembly.reset();
    return code;
}

void Application::MoveToProgramFolder() {
    // Relative paths resolve against the executable's folder from here on, not against the folder
    // the user started in.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void Application::ReportStartFailure(const char* reason) {
    // No parent, as there is no main window when the start has failed.
    QMessageBox::critical(nullptr, WindowTexts::kMessageTitle.toString(),
                          WindowTexts::StartFailedMessage(QString::fromUtf8(reason)));
}
