# The part of the game's bold typeface that its own texts use, made from the whole face, which stays installed for what
# players type. A build without fontTools stops here rather than give the game a face without its characters.
function(tessk_has_font_tools result candidate)
    execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(TESSK_FONT_TOOLS_PYTHON NAMES python3 VALIDATOR tessk_has_font_tools)
if(NOT TESSK_FONT_TOOLS_PYTHON)
    message(FATAL_ERROR "No python3 here can import fontTools, which cuts the game's typeface down to its texts: "
                        "sudo apt-get install python3-fonttools")
endif()
find_file(TESSK_WHOLE_TYPEFACE LXGWWenKai-Bold.ttf PATH_SUFFIXES share/fonts/truetype/lxgw-wenkai REQUIRED)

# Every folder whose files hold texts that the game shows: its tables, its templates and pictures, the client
# configuration and the code.
set(TESSK_TEXT_FOLDERS content assets streaming src)
set(texts)
foreach(folder ${TESSK_TEXT_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.json ${PROJECT_SOURCE_DIR}/${folder}/*.xml
         ${PROJECT_SOURCE_DIR}/${folder}/*.svg ${PROJECT_SOURCE_DIR}/${folder}/*.txt ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND texts ${found})
endforeach()
set(TESSK_TYPEFACE_DIR ${TESSK_DATA_DIR}/typeface)
set(subset ${TESSK_TYPEFACE_DIR}/TesskKai-Bold.ttf)
set(script ${PROJECT_SOURCE_DIR}/tools/typeface/subset.py)
add_custom_command(
    OUTPUT ${subset}
    COMMAND ${TESSK_FONT_TOOLS_PYTHON} ${script} --font ${TESSK_WHOLE_TYPEFACE} --family "Tessk Kai" --output ${subset}
            ${TESSK_TEXT_FOLDERS}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${script} ${TESSK_WHOLE_TYPEFACE} ${texts}
    COMMENT "Cutting the typeface down to the game's texts")
add_custom_target(typeface ALL DEPENDS ${subset})
add_dependencies(tessk typeface)
install(FILES ${subset} DESTINATION ${TESSK_INSTALLED_DATA}/typeface)
