# Bakes every source under assets/sound to ${ZELKOR_ASSET_DIR}/Sounds/<name>.ogg, as the target `sounds`.
# The folders there only sort the sources: a clip is known by its file name alone.

block()
    cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
    set(bake "${root}/tools/bake/sound.sh")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/assets/sound/*.abc" "${root}/assets/sound/*.sox")

    set(clips "")
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(clip "${ZELKOR_ASSET_DIR}/Sounds/${name}.ogg")
        if(clip IN_LIST clips)
            message(FATAL_ERROR "Two sound sources are named ${name}")
        endif()
        add_custom_command(
            OUTPUT "${clip}"
            COMMAND "${bake}" "${source}" "${clip}"
            DEPENDS "${source}" "${bake}"
            COMMENT "Baking sound ${name}"
            VERBATIM)
        list(APPEND clips "${clip}")
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${clips})

    if(BUILD_TESTING)
        add_test(NAME Assets.Sounds COMMAND "${root}/tests/assets/check_sounds.sh" "${ZELKOR_ASSET_DIR}/Sounds")
    endif()
endblock()
