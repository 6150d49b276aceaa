# Windows: console streams and Ctrl+C, the save that replaces the target
# through ReplaceFileW, PlaySound, the Win32 caption, and each executable's
# resources (icon, version from project(), manifest).
# Sets the platform's sources of each library (VELQUIN_PLATFORM_<LIBRARY>_SOURCES)
# and what they link.
set(windows_dir ${CMAKE_CURRENT_LIST_DIR})
set(windows_generated ${CMAKE_CURRENT_BINARY_DIR}/generated/windows)

set(VELQUIN_HAVE_ALSA OFF)
# Release executables go out without their symbol tables (about half the size).
add_link_options($<$<CONFIG:Release>:-s>)
set(VELQUIN_PLATFORM_CORE_SOURCES
    ${windows_dir}/SystemReplacementFile.cpp
    ${windows_dir}/SystemTick.cpp
    ${windows_dir}/WindowsBlockMemory.cpp
    ${windows_dir}/WindowsDeviceNames.cpp ${windows_dir}/WindowsDeviceNames.h
    ${windows_dir}/WindowsErrorCodes.cpp ${windows_dir}/WindowsErrorCodes.h
    ${windows_dir}/WindowsErrorOutcome.cpp
    ${windows_dir}/WindowsFileSizeLimit.cpp
    ${windows_dir}/WindowsReplacementFile.cpp ${windows_dir}/WindowsReplacementFile.h
    ${windows_dir}/WindowsSystemPaths.cpp
    ${windows_dir}/WindowsSystemNames.cpp)
set(VELQUIN_PLATFORM_CLI_SOURCES
    ${windows_dir}/InterruptSignals.cpp
    ${windows_dir}/StandardStreams.cpp
    ${windows_dir}/WindowsProgramArguments.cpp)
set(VELQUIN_PLATFORM_CLI_LIBS)
set(VELQUIN_PLATFORM_MEDIA_SOURCES
    ${windows_dir}/WindowsSoundOutput.cpp ${windows_dir}/WindowsSoundOutput.h
    ${windows_dir}/WindowsSystemSound.cpp)
set(VELQUIN_PLATFORM_MEDIA_LIBS winmm)
set(VELQUIN_PLATFORM_UI_SOURCES
    ${windows_dir}/DeviceSettingsFolder.cpp
    ${windows_dir}/WindowsSystemFileDialog.cpp
    ${windows_dir}/WindowsFixedFrame.cpp
    ${windows_dir}/WindowsStartupWarmup.cpp
    ${windows_dir}/WindowsLayoutFont.cpp
    ${windows_dir}/WindowsWindowCaption.cpp)
set(VELQUIN_PLATFORM_UI_LIBS)

# A static Qt brings no plugin of its own accord: the window system, the
# native style and the image formats of the embedded pictures are linked in.
set(VELQUIN_PLATFORM_APP_PLUGINS
    Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin Qt6::QGifPlugin Qt6::QICOPlugin)

# Each executable's resource script, added to the list `out`: icon, version (Simplified Chinese, with
# the publisher as CompanyName) and manifest (no elevation, Windows 10 and
# newer); the window program's manifest also asks for the common controls 6
# and declares per-monitor DPI awareness.
function(velquin_windows_resources out file_name internal_name description window)
    set(VELQUIN_RC_FILE_NAME ${file_name})
    set(VELQUIN_RC_INTERNAL_NAME ${internal_name})
    set(VELQUIN_RC_DESCRIPTION ${description})
    set(VELQUIN_RC_ICON ${windows_dir}/resources/velquin.ico)
    set(VELQUIN_MANIFEST_WINDOW_DEPENDENCY "")
    set(VELQUIN_MANIFEST_WINDOW_SETTINGS "")
    if(window)
        file(READ ${windows_dir}/resources/window-dependency.manifest.part
            VELQUIN_MANIFEST_WINDOW_DEPENDENCY)
        file(READ ${windows_dir}/resources/window-settings.manifest.part
            VELQUIN_MANIFEST_WINDOW_SETTINGS)
    endif()
    configure_file(${windows_dir}/resources/velquin.manifest.in
        ${windows_generated}/${internal_name}.manifest @ONLY)
    set(VELQUIN_RC_MANIFEST_LINE
        "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${windows_generated}/${internal_name}.manifest\"")
    configure_file(${windows_dir}/resources/velquin.rc.in
        ${windows_generated}/${internal_name}.rc @ONLY)
    set(${out} ${${out}} ${windows_generated}/${internal_name}.rc PARENT_SCOPE)
endfunction()
# The mark the installer looks for while the window program runs.
set(VELQUIN_PLATFORM_APP_SOURCES ${windows_dir}/WindowsSystemRunningMark.cpp)
velquin_windows_resources(VELQUIN_PLATFORM_APP_SOURCES
    velquin.exe velquin "${VELQUIN_PROGRAM_NAME} QQ邮箱地址列表生成器" ON)
velquin_windows_resources(VELQUIN_PLATFORM_CLI_PROGRAM_SOURCES
    velquin-cli.exe velquin-cli "${VELQUIN_PROGRAM_NAME} 命令行工具（QQ邮箱地址列表）" OFF)

# Qt's Simplified Chinese catalogue travels inside the program: a Windows
# machine has no Qt translations folder. It comes from the build machine's
# Qt (Debian: qt6-translations-l10n), the same version as the Qt built in.
find_file(VELQUIN_QT_CATALOGUE qtbase_zh_CN.qm
    PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(VELQUIN_QT_CATALOGUE)
    file(WRITE ${windows_generated}/qt-translations.qrc
        "<RCC><qresource prefix=\"/qt-translations\">"
        "<file alias=\"qtbase_zh_CN.qm\">${VELQUIN_QT_CATALOGUE}</file>"
        "</qresource></RCC>\n")
    list(APPEND VELQUIN_PLATFORM_APP_SOURCES ${windows_generated}/qt-translations.qrc)
else()
    message(WARNING "qtbase_zh_CN.qm (qt6-translations-l10n) not found: "
        "Qt's own dialogs will be in English")
endif()
