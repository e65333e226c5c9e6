# brinecount-VERSION-windows.zip: the program, its copyright (with the libraries built into it)
# and a sample working folder, ready to unzip and run.
set(BRINECOUNT_ZIP ${PROJECT_BINARY_DIR}/brinecount-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}.zip)
add_custom_command(OUTPUT ${BRINECOUNT_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/zip/Brinecount
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brinecount> ${PROJECT_BINARY_DIR}/zip/Brinecount/
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/copyright
            ${PROJECT_BINARY_DIR}/zip/Brinecount/copyright.txt
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/sample ${PROJECT_BINARY_DIR}/zip/Brinecount
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip ${CMAKE_COMMAND} -E tar cf ${BRINECOUNT_ZIP} --format=zip Brinecount
    DEPENDS brinecount ${PROJECT_SOURCE_DIR}/packaging/copyright
    VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${BRINECOUNT_ZIP})

# brinecount-VERSION-windows-ARCH-setup.exe: the installer, made with NSIS (makensis) when the
# machine has it. It installs for the current user, with a Start-menu entry and an uninstaller.
find_program(MAKENSIS makensis)
if(MAKENSIS)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "64")
        set(BRINECOUNT_NSIS_TARGET amd64-unicode)
    else()
        set(BRINECOUNT_NSIS_TARGET x86-unicode)
    endif()
    set(BRINECOUNT_INSTALLER
        ${PROJECT_BINARY_DIR}/brinecount-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}-setup.exe)
    set(BRINECOUNT_VERSION4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
    set(BRINECOUNT_ICON ${BRINECOUNT_ASSETS}/art/icons/brinecount.ico)
    set(BRINECOUNT_SAMPLE ${PROJECT_SOURCE_DIR}/sample)
    set(BRINECOUNT_EXE ${PROJECT_BINARY_DIR}/brinecount.exe)
    set(BRINECOUNT_COPYRIGHT ${PROJECT_SOURCE_DIR}/packaging/copyright)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/brinecount.nsi.in
                   ${PROJECT_BINARY_DIR}/brinecount.nsi @ONLY)
    file(GLOB_RECURSE SAMPLE_FILES CONFIGURE_DEPENDS ${BRINECOUNT_SAMPLE}/*)
    add_custom_command(OUTPUT ${BRINECOUNT_INSTALLER}
        COMMAND ${MAKENSIS} -V2 -NOCD ${PROJECT_BINARY_DIR}/brinecount.nsi
        DEPENDS brinecount ${PROJECT_BINARY_DIR}/brinecount.nsi ${SAMPLE_FILES} ${BRINECOUNT_ICON}
                ${BRINECOUNT_COPYRIGHT}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        VERBATIM)
    add_custom_target(windows-installer ALL DEPENDS ${BRINECOUNT_INSTALLER})
else()
    message(STATUS "makensis not found: no Windows installer (apt-get install nsis)")
endif()
