# Everything that the game loads by path ends up under ZELKOR_ASSET_DIR, beside the binaries.
add_custom_target(assets ALL)

file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" assets/*.json assets/*.html)
foreach(document IN LISTS documents)
    add_custom_command(OUTPUT "${ZELKOR_ASSET_DIR}/${document}"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/assets/${document}" "${ZELKOR_ASSET_DIR}/${document}"
        DEPENDS "${PROJECT_SOURCE_DIR}/assets/${document}" COMMENT "Copying ${document}")
    list(APPEND copies "${ZELKOR_ASSET_DIR}/${document}")
endforeach()
add_custom_target(documents DEPENDS ${copies})
add_dependencies(assets documents)

include(cmake/BakeArt.cmake)
include(cmake/BakeSound.cmake)
add_dependencies(assets art sounds)
