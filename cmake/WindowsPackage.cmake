# brinecount-VERSION-windows.zip: the program and a sample working folder, ready to unzip and run.
set(BRINECOUNT_ZIP ${PROJECT_BINARY_DIR}/brinecount-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}.zip)
add_custom_command(OUTPUT ${BRINECOUNT_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/zip/Brinecount
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brinecount> ${PROJECT_BINARY_DIR}/zip/Brinecount/
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/sample ${PROJECT_BINARY_DIR}/zip/Brinecount
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip ${CMAKE_COMMAND} -E tar cf ${BRINECOUNT_ZIP} --format=zip Brinecount
    DEPENDS brinecount
    VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${BRINECOUNT_ZIP})
