# Language level, warnings, and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Designated initialisers leave out members on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(ZORVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # The web engine's items have no run-time type information, so this check takes each of them for a stray pointer.
    add_compile_options(-fno-sanitize=vptr)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing Qt's headers is most of the compile time, so every target shares one of two precompiled sets.
function(zorvik_add_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <chrono> <functional> <memory> <optional> <QDateTime> <QHash> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QLoggingCategory> <QObject> <QPointer> <QUrl> <QVariant>)
zorvik_add_header_set(zorvik_core_headers LINKS Qt6::Core HEADERS ${core_headers})
zorvik_add_header_set(zorvik_quick_headers LINKS Qt6::Quick
    HEADERS ${core_headers} <QAbstractListModel> <QColor> <QImage> <QQmlEngine> <QQuickItem> <QtQml/qqml.h>)
