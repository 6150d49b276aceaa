# Linux: POSIX streams and signals, the unnamed-file save, ALSA sound and the
# X11 caption where their libraries are found. Sets the platform's sources of
# each library (VELQUIN_PLATFORM_<LIBRARY>_SOURCES) and what they link.
set(linux_dir ${CMAKE_CURRENT_LIST_DIR})
set(posix_dir ${CMAKE_CURRENT_LIST_DIR}/../posix)

set(VELQUIN_PLATFORM_CORE_SOURCES
    ${posix_dir}/PosixErrorOutcome.cpp
    ${posix_dir}/PosixFileSizeLimit.cpp
    ${posix_dir}/PosixSystemPaths.cpp
    ${posix_dir}/PosixSystemNames.cpp
    ${posix_dir}/SystemTick.cpp
    ${linux_dir}/ExtendedAttributes.cpp ${linux_dir}/ExtendedAttributes.h
    ${linux_dir}/HiddenSaveNames.cpp ${linux_dir}/HiddenSaveNames.h
    ${linux_dir}/LinuxBlockMemory.cpp
    ${linux_dir}/LinuxReplacementFile.cpp ${linux_dir}/LinuxReplacementFile.h
    ${linux_dir}/SystemReplacementFile.cpp
    ${linux_dir}/UniqueHandle.h)
set(VELQUIN_PLATFORM_CLI_SOURCES
    ${posix_dir}/InterruptSignals.cpp
    ${posix_dir}/PosixProgramArguments.cpp
    ${posix_dir}/StandardStreams.cpp)
set(VELQUIN_PLATFORM_CLI_LIBS)
set(VELQUIN_PLATFORM_CLI_PROGRAM_SOURCES)
set(VELQUIN_PLATFORM_UI_SOURCES ${linux_dir}/LinuxLayoutFont.cpp ${posix_dir}/PlainFixedFrame.cpp
    ${posix_dir}/NoSystemFileDialog.cpp
    ${posix_dir}/DeviceSettingsFolder.cpp)
set(VELQUIN_PLATFORM_UI_LIBS)
set(VELQUIN_PLATFORM_MEDIA_LIBS)
# The shared Qt loads its plugins at run time.
set(VELQUIN_PLATFORM_APP_SOURCES ${posix_dir}/NoSystemRunningMark.cpp)
set(VELQUIN_PLATFORM_APP_PLUGINS)

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(ALSA IMPORTED_TARGET alsa)
    pkg_check_modules(XCB IMPORTED_TARGET xcb)
    pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
endif()

# Sound: ALSA, or silence without it.
set(VELQUIN_HAVE_ALSA ${ALSA_FOUND})
if(ALSA_FOUND)
    set(VELQUIN_PLATFORM_MEDIA_SOURCES
        ${linux_dir}/AlsaLibrary.cpp ${linux_dir}/AlsaLibrary.h
        ${linux_dir}/AlsaSoundOutput.cpp ${linux_dir}/AlsaSoundOutput.h
        ${linux_dir}/AlsaSystemSound.cpp)
    # ALSA's headers only: the library is loaded when the first clip plays.
    add_library(velquin_alsa_headers INTERFACE)
    target_include_directories(velquin_alsa_headers INTERFACE ${ALSA_INCLUDE_DIRS})
    set(VELQUIN_PLATFORM_MEDIA_LIBS velquin_alsa_headers ${CMAKE_DL_LIBS})
else()
    message(WARNING "ALSA (libasound2-dev) not found: the voice prompts will not be played")
    set(VELQUIN_PLATFORM_MEDIA_SOURCES ${posix_dir}/SilentSystemSound.cpp)
endif()

# The splash's empty caption is written into its X11 window through xcb.
if(XCB_FOUND)
    list(APPEND VELQUIN_PLATFORM_UI_SOURCES ${linux_dir}/X11WindowCaption.cpp)
    set(VELQUIN_PLATFORM_UI_LIBS PkgConfig::XCB)
else()
    message(WARNING "xcb (libxcb1-dev) not found: on X11 the splash shows the program's name")
    list(APPEND VELQUIN_PLATFORM_UI_SOURCES ${posix_dir}/PlainWindowCaption.cpp)
endif()

# The font configuration and the session bus are opened ahead while the
# application object is made.
find_package(Qt6 QUIET COMPONENTS DBus)
if(FONTCONFIG_FOUND AND TARGET Qt6::DBus)
    list(APPEND VELQUIN_PLATFORM_UI_SOURCES ${linux_dir}/LinuxStartupWarmup.cpp)
    list(APPEND VELQUIN_PLATFORM_UI_LIBS PkgConfig::FONTCONFIG Qt6::DBus)
else()
    message(WARNING "fontconfig (libfontconfig-dev) or Qt D-Bus not found: fonts are read and the"
                    " session bus opened when first used")
    list(APPEND VELQUIN_PLATFORM_UI_SOURCES ${posix_dir}/NoStartupWarmup.cpp)
endif()
