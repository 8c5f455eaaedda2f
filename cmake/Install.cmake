# Where `cmake --install` puts the programs and their files, as a Linux desktop program keeps
# them. The commands go into bin; the Gerber renderer, which only the editor starts, into
# libexec/corvane. The program folder is share/corvane/bin: the files the programs read, with
# links to the programs they start, and beside it "lib" (the starter library) and "doc" (the
# user guides), as in the build folder. The programs find it from their own folder.

include(GNUInstallDirs)

set(CORVANE_INSTALL_PROGRAM_FOLDER "${CMAKE_INSTALL_DATADIR}/corvane/bin")
set(CORVANE_INSTALL_TOOL_FOLDER "${CMAKE_INSTALL_LIBEXECDIR}/corvane")
# The programs look for the installed program folder relative to their own folder.
file(RELATIVE_PATH CORVANE_INSTALLED_RELATIVE "/${CMAKE_INSTALL_BINDIR}"
     "/${CORVANE_INSTALL_PROGRAM_FOLDER}")

# corvane_install_program_files(): the install rules, once every target exists.
function(corvane_install_program_files)
    set(data "${CMAKE_INSTALL_DATADIR}/corvane")
    install(TARGETS corvane cvproute RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(TARGETS PlotImager RUNTIME DESTINATION "${CORVANE_INSTALL_TOOL_FOLDER}")

    install(FILES "${CORVANE_PROGRAM_FOLDER}/default.cfg" "${CORVANE_PROGRAM_FOLDER}/Hershey.smf"
                  "${CORVANE_PROGRAM_FOLDER}/Hershey.xtb"
            DESTINATION "${CORVANE_INSTALL_PROGRAM_FOLDER}")
    # The translations that the build made (resources/translations).
    install(FILES ${CORVANE_QM_FILES} DESTINATION "${CORVANE_INSTALL_PROGRAM_FOLDER}/translations")
    cmake_path(GET CORVANE_PROGRAM_FOLDER PARENT_PATH build_parent)
    install(FILES "${build_parent}/lib/corvane_starter.cvl" DESTINATION "${data}/lib")
    install(FILES "${build_parent}/doc/corvane_user_guide.pdf"
                  "${build_parent}/doc/cvproute_user_guide.pdf"
            DESTINATION "${data}/doc")
    install(FILES "${CMAKE_SOURCE_DIR}/examples/starter_board.cvp" DESTINATION "${data}/examples")

    # The programs that the editor starts from its program folder, as relative links.
    foreach(tool "${CMAKE_INSTALL_BINDIR}/cvproute" "${CORVANE_INSTALL_TOOL_FOLDER}/PlotImager")
        cmake_path(GET tool FILENAME name)
        file(RELATIVE_PATH link "/${CORVANE_INSTALL_PROGRAM_FOLDER}" "/${tool}")
        install(CODE "
            set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CORVANE_INSTALL_PROGRAM_FOLDER}\")
            message(STATUS \"Linking: \${folder}/${name} -> ${link}\")
            file(CREATE_LINK \"${link}\" \"\${folder}/${name}\" SYMBOLIC)")
    endforeach()

    # The desktop's entry, icon and file type: a double click on a project opens it.
    install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/corvane.desktop"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/corvane.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
    install(FILES "${CMAKE_SOURCE_DIR}/resources/icons/corvane.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    # Installed for real (not staged for a package), the desktop learns of them at once.
    install(CODE "
        if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
            find_program(update_mime update-mime-database)
            find_program(update_desktop update-desktop-database)
            set(share \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
            if(update_mime)
                execute_process(COMMAND \"\${update_mime}\" \"\${share}/mime\")
            endif()
            if(update_desktop)
                execute_process(COMMAND \"\${update_desktop}\" \"\${share}/applications\")
            endif()
        endif()")
endfunction()
