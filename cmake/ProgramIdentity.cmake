# The program's identity, set once here and used by both programs (window
# title, --version and usage, application name and desktop-file name), the
# package and the desktop files. The version is the project's:
# project(Velquin VERSION …).
#
# The application id names the desktop entry, the AppStream metainfo and the
# icons, and is what Wayland and X desktops match windows against.
set(VELQUIN_APP_ID "io.github.velquin.velquin" CACHE STRING
    "Reverse-DNS application id of the desktop entry, metainfo and icons")
set(VELQUIN_HOMEPAGE "https://github.com/velquin/velquin" CACHE STRING
    "Home page named by the package and the metainfo")

set(VELQUIN_PROGRAM_NAME "Velquin")
# The publisher: the Debian package's vendor, the Windows installer's and
# uninstall entry's publisher and every Windows executable's CompanyName.
set(VELQUIN_PUBLISHER "The Velquin developers")
set(VELQUIN_EXECUTABLE_NAME "velquin")
set(VELQUIN_CLI_EXECUTABLE_NAME "velquin-cli")
# The window title shows the major and minor version: "Velquin V1.4".
set(VELQUIN_WINDOW_TITLE
    "${VELQUIN_PROGRAM_NAME} V${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
