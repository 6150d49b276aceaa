# GoogleTest for the Windows cross build. Debian ships GoogleTest's source
# (package googletest, /usr/src/googletest) but no library built for MinGW, so
# the Windows build compiles it from that source, as static libraries, and
# gives it the names that find_package(GTest) gives: GTest::gtest,
# GTest::gtest_main, GTest::gmock.
set(VELQUIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest source tree built for the Windows cross build")
if(NOT EXISTS ${VELQUIN_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest source in ${VELQUIN_GOOGLETEST_SOURCE}: "
                        "install Debian's googletest package (tools/install-deps.sh)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${VELQUIN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
