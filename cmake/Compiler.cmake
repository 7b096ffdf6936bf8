option(ZELKOR_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZELKOR_FUZZ "Instrument everything for libFuzzer, with clang, and build the fuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# Contraction would make seeded games differ between builds.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports both inside the standard library's own strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    if(ZELKOR_SANITIZE OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        # Its optimiser sees overflows in assigning a literal, and misses that a signal unlinks each fire again.
        add_compile_options(-Wno-stringop-overflow -Wno-dangling-pointer)
    endif()
endif()

if(ZELKOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ZELKOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "libFuzzer comes with clang: configure with the preset fuzz")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Failures, logs and debug information name a source by its path from the checkout's root, as tests/... or src/..., and
# the build folder stands for that root. So what the cache shares between checkouts names the files of the one that was
# built, whichever filled it; gdb started from the root finds them.
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=" "-fdebug-prefix-map=${PROJECT_SOURCE_DIR}/="
    "-fdebug-prefix-map=${CMAKE_BINARY_DIR}=.")

find_program(CCACHE ccache)
if(CCACHE)
    # Set so that checkouts in different folders share their work, precompiled headers included. GCC 12 maps none of the
    # paths that the sanitizers keep for their own reports, so a sanitized build shares nothing with other checkouts and
    # its reports name its own files.
    set(shared "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1)
    if(ZELKOR_SANITIZE)
        set(shared)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${shared} CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
