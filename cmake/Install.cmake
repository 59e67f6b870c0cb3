# The program finds its data by the way from bin/ to share/tessk/, so the prefix may be moved.
install(TARGETS tessk DESTINATION bin)
install(DIRECTORY assets streaming ${TESSK_DATA_DIR}/baked DESTINATION share/tessk PATTERN .gitkeep EXCLUDE)
install(FILES packaging/tessk.desktop DESTINATION share/applications)
install(FILES assets/tessk.svg DESTINATION share/icons/hicolor/scalable/apps)
# Drawn from it at build time, for the desktops and docks that want a picture of their own size.
add_custom_target(desktop-icons ALL)
add_dependencies(desktop-icons icons)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
