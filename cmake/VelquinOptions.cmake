# One interface target that every target of the project links: the language
# standard, the warning set and the Qt defines live here and nowhere else.
add_library(velquin_options INTERFACE)
target_compile_features(velquin_options INTERFACE cxx_std_20)
set_target_properties(velquin_options PROPERTIES INTERFACE_CXX_EXTENSIONS OFF)
if(MSVC)
    target_compile_options(velquin_options INTERFACE /W4 /utf-8 /permissive-)
    if(VELQUIN_WERROR)
        target_compile_options(velquin_options INTERFACE /WX)
    endif()
else()
    target_compile_options(velquin_options INTERFACE -Wall -Wextra -Wpedantic)
    if(VELQUIN_WERROR)
        target_compile_options(velquin_options INTERFACE -Werror)
    endif()
endif()
# Release builds, which the Debian package is made from, take Debian's
# hardening flags (as dpkg-buildflags gives them): checked string and memory
# functions and stack protection; the programs also link with relro and now
# (cmake/Packaging.cmake).
if(NOT MSVC AND NOT WIN32)
    target_compile_definitions(velquin_options INTERFACE $<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
    target_compile_options(velquin_options INTERFACE $<$<CONFIG:Release>:-fstack-protector-strong>)
endif()
target_compile_definitions(velquin_options INTERFACE
    QT_NO_KEYWORDS
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060000)

# Windows headers: no min/max macros, the lean set, the wide-character API.
# Platform code lives under src/platform/, one folder per platform.
if(WIN32)
    target_compile_definitions(velquin_options INTERFACE
        NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
endif()

# Tests link GoogleTest; a test is registered with ctest under one or more labels.
function(velquin_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE velquin_options GTest::gtest ${ARG_LIBS})
    # ProgramFacts.h, made from tests/ProgramFacts.h.in.
    target_include_directories(${name} PRIVATE ${PROJECT_BINARY_DIR}/tests/generated)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ASSUME_STDERR_HAS_CONSOLE=1")
endfunction()
