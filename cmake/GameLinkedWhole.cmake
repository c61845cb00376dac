# game_link_whole(<program>...): in a build that links the project's libraries shared (the
# sanitizer build), links each program from the objects of every project library it reaches
# instead of from the libraries, so that it loads none of them. The libraries' code is the same
# code: a library was linked whole from these objects, and the program links them whole. What a
# process of that build spends before its first line is the loader's: relocating some 150
# libraries, whose sanitizer data (a pointer for each check's source location) dirty 250 MB of
# pages, about 0.4 s of processor time a start; linked whole, the linker has done that work. The
# scripted runs start the game hundreds of times a suite, and it runs a tenth faster without
# calls through the libraries' tables (docs/PERFORMANCE.md, "The game linked whole in the
# sanitizer build"). The test programs keep the shared libraries, which hold each library's code
# once on disk.
function(game_link_whole)
    foreach(program IN LISTS ARGN)
        get_target_property(pending ${program} LINK_LIBRARIES)
        # What compiling against its libraries brings (include folders, definitions) still
        # applies to the program's own units.
        foreach(item IN LISTS pending)
            if(TARGET ${item})
                foreach(usage INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
                    set_property(TARGET ${program} APPEND PROPERTY ${usage}
                        $<TARGET_PROPERTY:${item},INTERFACE_${usage}>)
                endforeach()
            endif()
        endforeach()
        set(seen "")
        set(objects "")
        set(external "")
        while(pending)
            list(POP_FRONT pending item)
            # The marks around what a target_link_libraries call of another folder added.
            if(item MATCHES "^::@" OR item IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${item})
            set(target ${item})
            if(TARGET ${item})
                get_target_property(aliased ${item} ALIASED_TARGET)
                if(aliased)
                    set(target ${aliased})
                endif()
            endif()
            set(own FALSE)
            if(TARGET ${target})
                get_target_property(imported ${target} IMPORTED)
                get_target_property(type ${target} TYPE)
                if(NOT imported)
                    set(own TRUE)
                endif()
            endif()
            if(NOT own)
                list(APPEND external ${item})
            elseif(type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
                if(deps)
                    list(APPEND pending ${deps})
                endif()
            else()
                list(APPEND objects $<TARGET_OBJECTS:${target}>)
                # Its private dependencies too: the program now links what the library linked.
                get_target_property(deps ${target} LINK_LIBRARIES)
                if(deps)
                    list(APPEND pending ${deps})
                endif()
            endif()
        endwhile()
        set_property(TARGET ${program} PROPERTY LINK_LIBRARIES ${external})
        target_sources(${program} PRIVATE ${objects})
    endforeach()
endfunction()
