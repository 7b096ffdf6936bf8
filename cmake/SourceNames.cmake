# cmake -D ROOT=FOLDER -D BINARY=FILE -P SourceNames.cmake: fails if the binary names a source file, as a failure or
# a log line would, otherwise than by a path from ROOT to a file that is there.
file(STRINGS "${BINARY}" names REGEX "^(/[^ :]*/)?(src|tests|tools)/[^ :]+\\.(cpp|h)$")
foreach(name IN LISTS names)
    if(IS_ABSOLUTE "${name}" OR NOT EXISTS "${ROOT}/${name}")
        list(APPEND wrong "${name}")
    endif()
endforeach()
if(wrong)
    list(LENGTH wrong count)
    list(SUBLIST wrong 0 5 some)
    list(JOIN some "\n  " some)
    message(FATAL_ERROR "${BINARY} names ${count} source files by paths that are not from ${ROOT}:\n  ${some}")
endif()
