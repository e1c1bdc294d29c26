# The game finds its content from where the program is, so the installed tree may be moved as a whole.
# This layout is known to AddGameContentFolders too.
install(TARGETS hollowmere DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/assets DESTINATION share/games/hollowmere
        MESSAGE_NEVER PATTERN .ledger EXCLUDE)
