# Bakes the SVG sources, as the target `art`. tools/bake/Drawing.h lists the attributes that steer it.
#   assets/art/<resource path>.svg     a sprite in the atlas of its group, which is the first two folders of its path
#   assets/pictures/<dir>/<name>.svg   the file Pictures/<dir>/<name>.png, or .jpg for puzzles and covers

find_package(PkgConfig REQUIRED)
pkg_check_modules(bake_packages REQUIRED IMPORTED_TARGET libpng libjpeg)
file(GLOB bake_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/bake/*.cpp")
add_executable(zelkor-bake ${bake_sources})
target_link_libraries(zelkor-bake PRIVATE PkgConfig::bake_packages)
# Every kind of build waits for this tool, so it is always optimised.
target_compile_options(zelkor-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(zelkor-bake PRIVATE -fno-sanitize=all)

block()
    set(art "${PROJECT_SOURCE_DIR}/assets/art")
    set(rasters "${CMAKE_BINARY_DIR}/sprites")
    file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE "${art}" "${art}/*.svg")
    list(TRANSFORM sprites REPLACE "\\.svg$" "")
    foreach(sprite IN LISTS sprites)
        add_custom_command(OUTPUT "${rasters}/${sprite}.png"
            COMMAND zelkor-bake sprite "${art}/${sprite}.svg" "${rasters}/${sprite}.png"
            DEPENDS zelkor-bake "${art}/${sprite}.svg" COMMENT "Baking sprite ${sprite}" VERBATIM)
        if(NOT sprite MATCHES "^([^/]+(/[^/]+)?)/")
            message(FATAL_ERROR "The sprite ${sprite} must be in a folder")
        endif()
        list(APPEND groups "${CMAKE_MATCH_1}")
        list(APPEND "sprites_${CMAKE_MATCH_1}" "${sprite}")
        list(APPEND "rasters_${CMAKE_MATCH_1}" "${rasters}/${sprite}.png")
    endforeach()

    list(REMOVE_DUPLICATES groups)
    foreach(group IN LISTS groups)
        set(atlas "${ZELKOR_ASSET_DIR}/Atlases/${group}")
        add_custom_command(OUTPUT "${atlas}/index.txt"
            COMMAND zelkor-bake atlas "${atlas}" "${art}" "${rasters}" ${sprites_${group}}
            DEPENDS zelkor-bake ${rasters_${group}} COMMENT "Packing atlas ${group}" VERBATIM)
        list(APPEND baked "${atlas}/index.txt")
    endforeach()

    set(drawings "${PROJECT_SOURCE_DIR}/assets/pictures")
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE "${drawings}" "${drawings}/*.svg")
    list(TRANSFORM pictures REPLACE "\\.svg$" "")
    foreach(picture IN LISTS pictures)
        if(picture MATCHES "^puzzles/|_cover$")
            set(output "${ZELKOR_ASSET_DIR}/Pictures/${picture}.jpg")
        else()
            set(output "${ZELKOR_ASSET_DIR}/Pictures/${picture}.png")
        endif()
        add_custom_command(OUTPUT "${output}"
            COMMAND zelkor-bake picture "${drawings}/${picture}.svg" "${output}"
            DEPENDS zelkor-bake "${drawings}/${picture}.svg" COMMENT "Baking picture ${picture}" VERBATIM)
        list(APPEND baked "${output}")
    endforeach()

    add_custom_target(art DEPENDS ${baked})
endblock()
