# The kinds of target in this project. A target is made of every source file in its folder and below.

function(zorvik_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Gives a target the precompiled Qt headers: those of Qt Quick with QUICK, else those of Qt Core.
function(zorvik_use_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "")
    set(headers zorvik_core_headers)
    if(arg_QUICK)
        set(headers zorvik_quick_headers)
    endif()
    target_link_libraries(${target} PRIVATE ${headers})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# zorvik_add_library(<target> [QUICK] LINKS <target>...)
function(zorvik_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "" "LINKS")
    zorvik_glob(sources *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
    qt_add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # AUTOMOC watches only the files that it knows, so it would miss a header that the glob has newly found.
    if(NOT sources STREQUAL "${${target}_KNOWN_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    if(arg_QUICK)
        zorvik_use_headers(${target} QUICK)
    else()
        zorvik_use_headers(${target})
    endif()
endfunction()

# zorvik_add_qml_module(<target> URI <uri> IMPORTS <uri>... LINKS <target>...)
# A library with QML files. Linking it is enough to make the module importable.
function(zorvik_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "IMPORTS;LINKS")
    zorvik_add_library(${target} QUICK LINKS Qt6::Quick ${arg_LINKS})

    # The generated type registration includes headers by their bare names.
    zorvik_glob(headers *.h)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    # Compiling QML ahead of time shortens the start but doubles the build, so only a release does it. It stops
    # at byte code, so that the release runs on the same interpreter as the tests.
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(cache_option NO_CACHEGEN)
    endif()
    zorvik_glob(qml_files *.qml)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_LINT ${cache_option}
        QML_FILES ${qml_files} DEPENDENCIES QtQuick ${arg_IMPORTS})

    # Nothing refers to the registration by name; without this the linker would drop it.
    string(REPLACE "." "_" symbol "qml_register_types_${arg_URI}")
    string(LENGTH ${symbol} length)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${symbol}v")
endfunction()

# zorvik_add_feature(<Name> [USES <Name>...]): the module Zorvik.<Name> in src/features/<name>.
function(zorvik_add_feature name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    list(TRANSFORM arg_USES PREPEND "Zorvik." OUTPUT_VARIABLE imports)
    list(TRANSFORM arg_USES PREPEND "zorvik_" OUTPUT_VARIABLE links)
    list(TRANSFORM links TOLOWER)
    string(TOLOWER "zorvik_${name}" target)
    zorvik_add_qml_module(${target} URI Zorvik.${name} IMPORTS Zorvik.Ui ${imports} LINKS zorvik_ui ${links})
    set_property(GLOBAL APPEND PROPERTY ZORVIK_FEATURES ${target})
    set_property(GLOBAL APPEND PROPERTY ZORVIK_FEATURE_MODULES Zorvik.${name})
endfunction()

# zorvik_add_tests(<target> LABEL <label> [TIMEOUT <seconds>] [QUICK] LINKS <target>...)
# Every test of the folder runs in a process of its own. With QUICK it has a QGuiApplication.
function(zorvik_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QUICK" "LABEL;TIMEOUT" "LINKS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    zorvik_glob(sources *.cpp *.h)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    if(arg_QUICK)
        target_link_libraries(${target} PRIVATE ${arg_LINKS} zorvik_gui_test_main)
        zorvik_use_headers(${target} QUICK)
    else()
        target_link_libraries(${target} PRIVATE ${arg_LINKS} zorvik_test_main)
        zorvik_use_headers(${target})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT})
endfunction()
