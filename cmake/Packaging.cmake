# Installation and the Debian package (the Windows packages:
# cmake/WindowsPackaging.cmake).
#
# `cmake --install` puts the program under the install prefix; on Linux also
# its desktop entry, AppStream metainfo, hicolor icons, manual pages and
# copyright notice. `make package` runs CPack, which installs the same files
# under the prefix /usr into a staging folder, strips the programs and makes
# velquin_<version>_<arch>.deb. The names come from cmake/ProgramIdentity.cmake.
if(VELQUIN_CORE_ONLY)
    return()
endif()

include(GNUInstallDirs)

set(VELQUIN_PACKAGE_NAME "velquin")
set(VELQUIN_PACKAGE_MAINTAINER "The Velquin developers <velquin@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")

# On Windows the programs sit at the top of their folder, as Windows users
# expect of a program's folder.
set(VELQUIN_PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
    set(VELQUIN_PROGRAM_DESTINATION .)
endif()
install(TARGETS velquin RUNTIME DESTINATION ${VELQUIN_PROGRAM_DESTINATION})
# The command-line companion program, where the build has one.
if(TARGET velquin-cli)
    install(TARGETS velquin-cli RUNTIME DESTINATION ${VELQUIN_PROGRAM_DESTINATION})
endif()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()
if(NOT UNIX OR APPLE)
    return()
endif()

# The installed programs: global offset table read-only after start-up (Debian's
# hardening flag bindnow), and, when stripped, without the compiler's comment
# and note sections, as Debian's own packaging tools strip them.
set(VELQUIN_INSTALLED_PROGRAMS velquin)
if(TARGET velquin-cli)
    list(APPEND VELQUIN_INSTALLED_PROGRAMS velquin-cli)
endif()
foreach(program ${VELQUIN_INSTALLED_PROGRAMS})
    target_link_options(${program} PRIVATE "LINKER:-z,relro,-z,now")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

set(VELQUIN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VELQUIN_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
set(VELQUIN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${VELQUIN_PACKAGE_NAME})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The release notes name the version too; they must agree with the project's.
function(velquin_check_release_version file pattern)
    file(READ ${file} text)
    string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
    string(REPLACE "VERSION" "${version_pattern}" pattern "${pattern}")
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${file}: the newest release is not ${PROJECT_VERSION}, "
                            "the version set by project() in CMakeLists.txt")
    endif()
endfunction()
velquin_check_release_version(${VELQUIN_PACKAGING_DIR}/changelog "^${VELQUIN_PACKAGE_NAME} \\(VERSION\\) ")
velquin_check_release_version(${VELQUIN_PACKAGING_DIR}/velquin.metainfo.xml.in
    "<releases>[ \n]*<release version=\"VERSION\"")

# The release date is written once, in the changelog's newest entry (its
# trailer line, " -- name <address>  Wed, 16 Dec 2026 18:00:00 +0000"); the
# metainfo's newest release and the manual pages take it from there, as
# VELQUIN_RELEASE_DATE in the form 2026-12-16.
function(velquin_read_release_date changelog)
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 newest)
    if(NOT newest MATCHES ",  *([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        message(FATAL_ERROR "${changelog}: no date in the newest entry's trailer: ${newest}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: unknown month ${CMAKE_MATCH_2}")
    endif()
    math(EXPR month "${month} + 1")
    string(LENGTH "${day}" day_length)
    if(day_length EQUAL 1)
        set(day "0${day}")
    endif()
    if(month LESS 10)
        set(month "0${month}")
    endif()
    set(VELQUIN_RELEASE_DATE "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
velquin_read_release_date(${VELQUIN_PACKAGING_DIR}/changelog)

# The metainfo's <provides>: every program the package installs.
set(VELQUIN_PROVIDED_BINARIES)
foreach(program ${VELQUIN_INSTALLED_PROGRAMS})
    string(APPEND VELQUIN_PROVIDED_BINARIES "\n    <binary>${program}</binary>")
endforeach()

# Desktop entry and metainfo, named after the application id.
set(VELQUIN_SCREENSHOT_URL "${VELQUIN_HOMEPAGE}/raw/v${PROJECT_VERSION}/docs/screenshot.png")
configure_file(${VELQUIN_PACKAGING_DIR}/velquin.desktop.in
    ${VELQUIN_PACKAGING_OUT}/${VELQUIN_APP_ID}.desktop @ONLY)
configure_file(${VELQUIN_PACKAGING_DIR}/velquin.metainfo.xml.in
    ${VELQUIN_PACKAGING_OUT}/${VELQUIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VELQUIN_PACKAGING_OUT}/${VELQUIN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${VELQUIN_PACKAGING_OUT}/${VELQUIN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Icons: the program's own, embedded at every size. The 48-pixel one is the
# program icon, the others are the same penguin drawn at their size
# (tools/assets/generate_pictures.cpp).
set(VELQUIN_ICON_DIR ${PROJECT_SOURCE_DIR}/src/media/assets)
foreach(size 16 32 48 64 128 256)
    if(size EQUAL 48)
        set(icon ${VELQUIN_ICON_DIR}/penguin.png)
    else()
        set(icon ${VELQUIN_ICON_DIR}/icons/${size}x${size}.png)
    endif()
    install(FILES ${icon}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${VELQUIN_APP_ID}.png)
endforeach()

# Manual pages and the changelog are installed compressed, without a time
# stamp in the gzip header, as Debian wants them.
find_program(VELQUIN_GZIP gzip REQUIRED)
function(velquin_gzip source output)
    get_filename_component(name ${output} NAME_WLE)
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}
        COMMAND ${VELQUIN_GZIP} -9nf ${folder}/${name}
        DEPENDS ${source}
        VERBATIM)
endfunction()

# The manual pages of both programs, section 1, dated with the release: in
# English (packaging/man/*.1, under man1) and in Simplified Chinese
# (packaging/man/zh_CN/*.1, under zh_CN/man1, which `man -L zh_CN` and a
# zh_CN locale find).
set(VELQUIN_COMPRESSED_DOCS)
foreach(language "" zh_CN)
    set(folder ${VELQUIN_PACKAGING_DIR}/man)
    set(installed ${CMAKE_INSTALL_MANDIR}/man1)
    set(pages ${VELQUIN_PACKAGING_OUT}/man-pages)
    set(compressed ${VELQUIN_PACKAGING_OUT}/man)
    if(language)
        set(folder ${folder}/${language})
        set(installed ${CMAKE_INSTALL_MANDIR}/${language}/man1)
        set(pages ${pages}/${language})
        set(compressed ${compressed}/${language})
    endif()
    foreach(name velquin.1 velquin-cli.1)
        configure_file(${folder}/${name} ${pages}/${name} @ONLY)
        velquin_gzip(${pages}/${name} ${compressed}/${name}.gz)
        list(APPEND VELQUIN_COMPRESSED_DOCS ${compressed}/${name}.gz)
        install(FILES ${compressed}/${name}.gz DESTINATION ${installed})
    endforeach()
endforeach()
velquin_gzip(${VELQUIN_PACKAGING_DIR}/changelog ${VELQUIN_PACKAGING_OUT}/doc/changelog.gz)
list(APPEND VELQUIN_COMPRESSED_DOCS ${VELQUIN_PACKAGING_OUT}/doc/changelog.gz)
add_custom_target(velquin_compressed_docs ALL DEPENDS ${VELQUIN_COMPRESSED_DOCS})
install(FILES ${VELQUIN_PACKAGING_OUT}/doc/changelog.gz ${VELQUIN_PACKAGING_DIR}/copyright
    DESTINATION ${VELQUIN_DOC_DIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VELQUIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VELQUIN_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT ${VELQUIN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QQ Mail address list maker")
set(CPACK_PACKAGE_DESCRIPTION
    "Velquin makes lists of QQ Mail addresses in bulk: type the first and the
last QQ account number of a range, and the list fills with one mailbox
address per number while a dashboard of seven-segment digits shows the
progress. A run can be paused, continued and stopped; the list can be saved
as account numbers or as addresses, one per line.

The window is in Simplified Chinese.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELQUIN_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries that the program links come from dpkg-shlibdeps. What it loads
# at run time comes on top: Qt's own Chinese translation, the CJK font, and
# ALSA's library, which the sound output loads when it first plays. The
# Qt xcb platform plugin and the image-format plugins (GIF, ICO) are in
# libqt6gui6 on Debian 12, which the linked Qt Gui library already brings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-wqy-microhei, libqt6gui6, libasound2")
include(CPack)
