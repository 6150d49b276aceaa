# Tests of the Windows cross build, run on Linux under Wine.
#
# One Wine session (a fresh prefix in the build tree and an Xvfb server, made
# by tools/wine-session.sh) serves the whole ctest run: the test
# `wine_session_start` sets it up and `wine_session_stop` ends it, as ctest
# fixture `wine`, so that any selection of Windows tests gets them. The
# session's `run` command is the cross-compiling emulator, through which
# ctest runs every test program built for Windows.
include(${CMAKE_CURRENT_LIST_DIR}/MinGWGoogleTest.cmake)

set(VELQUIN_WINE_SESSION ${PROJECT_SOURCE_DIR}/tools/wine-session.sh)
set(VELQUIN_WINE_DIR ${PROJECT_BINARY_DIR}/wine)
# The session's small disk (root only), as Windows programs name it.
set(VELQUIN_WINE_SMALL_DISK "Z:${VELQUIN_WINE_DIR}/small-disk")
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELQUIN_WINE_SESSION} run ${VELQUIN_WINE_DIR})

add_test(NAME wine_session_start COMMAND ${VELQUIN_WINE_SESSION} start ${VELQUIN_WINE_DIR})
add_test(NAME wine_session_stop COMMAND ${VELQUIN_WINE_SESSION} stop ${VELQUIN_WINE_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine LABELS wine TIMEOUT 300)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine LABELS wine TIMEOUT 60)

# Marks tests as Windows tests: they need the Wine session.
function(velquin_wine_tests)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS wine)
endfunction()
