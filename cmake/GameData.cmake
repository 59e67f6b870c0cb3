# The game finds its files in data/ beside the program, or in share/tessk/ once installed:
#   assets/     templates and art, as written
#   baked/      what the tools make at build time; looked up by the same paths as assets/
#   streaming/  the client configuration
set(TESSK_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(TESSK_BAKED_DIR ${TESSK_DATA_DIR}/baked)
file(MAKE_DIRECTORY ${TESSK_BAKED_DIR})
foreach(folder assets streaming content tests/fixtures)
    cmake_path(GET folder FILENAME link)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${TESSK_DATA_DIR}/${link} SYMBOLIC)
endforeach()

# Everything baked. Each tool adds its own target to it.
add_custom_target(baked ALL)
