# The Windows packages, made by CPack from the Windows build:
#   velquin-<version>-win64.zip        portable: unpack anywhere and start velquin.exe
#   velquin-<version>-win64-setup.exe  installer (NSIS), pages in Simplified Chinese
# Both hold velquin.exe, velquin-cli.exe, the licence, LICENSE.txt, and a
# short Chinese read-me, README.txt. The installer's script is
# packaging/windows/NSIS.template.in.

# The licence with Windows line ends, for Notepad and the installer's page.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE VELQUIN_LICENSE_TEXT)
string(REPLACE "\n" "\r\n" VELQUIN_LICENSE_TEXT "${VELQUIN_LICENSE_TEXT}")
set(VELQUIN_WINDOWS_LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt)
file(WRITE ${VELQUIN_WINDOWS_LICENSE} "${VELQUIN_LICENSE_TEXT}")
install(FILES ${VELQUIN_WINDOWS_LICENSE} DESTINATION .)

# A short read-me in Simplified Chinese, README.txt: UTF-8 with the byte-order
# mark of its source (Notepad then reads it as UTF-8 on every Windows 10) and
# Windows line ends.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
    ${PROJECT_BINARY_DIR}/packaging/README.lf.txt @ONLY)
file(READ ${PROJECT_BINARY_DIR}/packaging/README.lf.txt VELQUIN_README_TEXT)
string(REPLACE "\n" "\r\n" VELQUIN_README_TEXT "${VELQUIN_README_TEXT}")
set(VELQUIN_WINDOWS_README ${PROJECT_BINARY_DIR}/packaging/README.txt)
file(WRITE ${VELQUIN_WINDOWS_README} "${VELQUIN_README_TEXT}")
install(FILES ${VELQUIN_WINDOWS_README} DESTINATION .)

# CPack installs the two programs without building every target first (the
# Windows tests are built only for `make test-windows`).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${VELQUIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VELQUIN_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QQ Mail address list maker")
set(CPACK_PACKAGE_FILE_NAME ${VELQUIN_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
# The installer and the zip, where CPack leaves them; the Windows tests read them.
set(VELQUIN_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}-setup.exe)
set(VELQUIN_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${VELQUIN_PROGRAM_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${VELQUIN_PROGRAM_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${VELQUIN_WINDOWS_LICENSE})
set(CPACK_STRIP_FILES ON)
# The installer's own name ends in -setup (cmake/WindowsPackageNames.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)

set(CPACK_NSIS_PACKAGE_NAME ${VELQUIN_PROGRAM_NAME})
set(CPACK_NSIS_URL_INFO_ABOUT ${VELQUIN_HOMEPAGE})
set(CPACK_VELQUIN_MAIN_PROGRAM ${VELQUIN_EXECUTABLE_NAME}.exe)
# Names the mutex that the running program holds (src/app/RunningMark.h).
set(CPACK_VELQUIN_APP_ID ${VELQUIN_APP_ID})
set(CPACK_VELQUIN_SHORTCUT_NAME ${VELQUIN_PROGRAM_NAME})
set(CPACK_VELQUIN_INSTALLER_ICON ${PROJECT_SOURCE_DIR}/src/platform/windows/resources/velquin.ico)
# CPack looks for NSIS.template.in on the module path first.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
include(CPack)
