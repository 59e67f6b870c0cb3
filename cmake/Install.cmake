# The program finds its data by the way from bin/ to share/games/tessk/, so the installed tree may be moved; only the
# menu's entry names the program by its full path. The player's save is elsewhere (share/tessk/ of the XDG data
# folder), so that neither an install nor an uninstall can touch it, even with ~/.local as the prefix.
set(TESSK_INSTALLED_DATA share/games/tessk)
install(TARGETS tessk DESTINATION bin)
install(DIRECTORY assets streaming DESTINATION ${TESSK_INSTALLED_DATA} PATTERN .gitkeep EXCLUDE)
# Copied, though it be a link to another build's.
file(REAL_PATH ${TESSK_DATA_DIR}/baked baked)
install(DIRECTORY ${baked}/ DESTINATION ${TESSK_INSTALLED_DATA}/baked PATTERN .gitkeep EXCLUDE)
# The menu starts the program by its full path: a desktop started before ~/.local/bin existed does not look there.
install(CODE "
    file(READ [[${PROJECT_SOURCE_DIR}/packaging/tessk.desktop]] entry)
    string(REPLACE \"Exec=tessk\" \"Exec=\\\"\${CMAKE_INSTALL_PREFIX}/bin/tessk\\\"\" entry \"\${entry}\")
    file(WRITE [[${PROJECT_BINARY_DIR}/packaging/tessk.desktop]] \"\${entry}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
        FILES [[${PROJECT_BINARY_DIR}/packaging/tessk.desktop]])
")
install(FILES assets/tessk.svg DESTINATION share/icons/hicolor/scalable/apps)
# Drawn from it at build time, for the desktops and docks that want a picture of their own size.
add_custom_target(desktop-icons ALL)
add_dependencies(desktop-icons icons)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
