# Included by `cmake --install`, where CMAKE_INSTALL_PREFIX is the prefix that it installs to.

# Installs the desktop entry with the full paths of the installed binary and icon, so that it works from any prefix.
# BINDIR and DATADIR are relative to the prefix or absolute. Each prefix has its draft of its own under WORKDIR, so
# that installs to two prefixes at once cannot swap or spoil each other's.
function(zelkor_desktop_entry template workdir bindir datadir)
    cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    cmake_path(ABSOLUTE_PATH datadir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)

    # Exec quotes its argument, and the entry's own escapes then double each backslash once more.
    set(binary "${bindir}/zelkor")
    string(REPLACE "\\" "\\\\" binary "${binary}")
    foreach(special IN ITEMS "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" binary "${binary}")
    endforeach()
    string(REPLACE "\\" "\\\\" ZELKOR_BINARY "${binary}")
    string(REPLACE "%" "%%" ZELKOR_BINARY "${ZELKOR_BINARY}")
    string(REPLACE "\\" "\\\\" ZELKOR_ICON "${datadir}/icons/hicolor/scalable/apps/zelkor.svg")

    string(SHA1 prefix "${CMAKE_INSTALL_PREFIX}")
    configure_file("${template}" "${workdir}/${prefix}/zelkor.desktop" @ONLY)
    file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE FILES "${workdir}/${prefix}/zelkor.desktop")
    # So that the install's list of files names it too.
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
