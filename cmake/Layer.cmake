find_package(PkgConfig REQUIRED)

set(ZELKOR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <any> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp>
    <glm/vec2.hpp>)

# Every source file under the given folders, which are relative to the current one.
function(zelkor_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library of the given kind from whole FOLDERS. It passes on what it USES and keeps its PACKAGES to itself.
function(zelkor_layer name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;USES;PACKAGES")
    zelkor_sources(sources ${arg_FOLDERS})
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${ZELKOR_COMMON_HEADERS})
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()
