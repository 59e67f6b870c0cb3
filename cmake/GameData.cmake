# The game finds its files in data/ beside the program, or in share/games/tessk/ once installed:
#   assets/     templates and art, as written
#   baked/      what the tools make at build time; looked up by the same paths as assets/
#   streaming/  the client configuration
set(TESSK_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(TESSK_BAKED_DIR ${TESSK_DATA_DIR}/baked)
set(TESSK_BAKED_FROM "" CACHE PATH "Another build's data/baked, to use instead of baking again")
if(TESSK_BAKED_FROM)
    file(MAKE_DIRECTORY ${TESSK_DATA_DIR})
    if(NOT IS_SYMLINK ${TESSK_BAKED_DIR})
        file(REMOVE_RECURSE ${TESSK_BAKED_DIR})
    endif()
    file(CREATE_LINK ${TESSK_BAKED_FROM} ${TESSK_BAKED_DIR} SYMBOLIC)
    # A tool that is run all the same must not write into the other build.
    set(TESSK_BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
endif()
file(MAKE_DIRECTORY ${TESSK_BAKED_DIR})
foreach(folder assets streaming content tests/fixtures)
    cmake_path(GET folder FILENAME link)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${TESSK_DATA_DIR}/${link} SYMBOLIC)
endforeach()

# Everything baked. Each tool adds its own target to it.
if(TESSK_BAKED_FROM)
    add_custom_target(baked)
else()
    add_custom_target(baked ALL)
endif()
