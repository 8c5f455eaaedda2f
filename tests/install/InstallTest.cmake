# Installs the build into a fresh folder, once as a user would (--prefix) and once staged for
# a package (DESTDIR), and checks that the installed router tool finds its program folder:
# run with no configuration anywhere else, it reads a board without a word on standard error,
# where a missing "default.cfg" or stroke font would be reported.
# cmake -DBUILD_FOLDER=... -DWORK_FOLDER=... -DEXAMPLE=BOARD.cvp -P InstallTest.cmake

function(fail)
    message(FATAL_ERROR ${ARGN})
endfunction()

function(install_build prefix)
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_FOLDER}" --prefix "${prefix}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("cmake --install failed:\n${output}")
    endif()
endfunction()

function(expect_files root)
    foreach(file bin/corvane bin/cvproute libexec/corvane/PlotImager
                 share/corvane/bin/default.cfg share/corvane/bin/Hershey.smf
                 share/corvane/bin/Hershey.xtb share/corvane/bin/translations/corvane_ja.qm
                 share/corvane/bin/cvproute
                 share/corvane/bin/PlotImager share/corvane/lib/corvane_starter.cvl
                 share/corvane/doc/corvane_user_guide.pdf share/corvane/doc/cvproute_user_guide.pdf
                 share/corvane/examples/starter_board.cvp share/applications/corvane.desktop
                 share/mime/packages/corvane.xml share/icons/hicolor/scalable/apps/corvane.svg)
        # EXISTS follows links: a link of the program folder must reach its program.
        if(NOT EXISTS "${root}/${file}")
            fail("not installed: ${root}/${file}")
        endif()
    endforeach()
    foreach(link cvproute PlotImager)
        if(NOT IS_SYMLINK "${root}/share/corvane/bin/${link}")
            fail("share/corvane/bin/${link} is not a link to the installed program")
        endif()
    endforeach()
    file(READ "${root}/share/applications/corvane.desktop" entry)
    foreach(line "Exec=corvane %f" "MimeType=application/x-corvane-project;" "Icon=corvane")
        string(FIND "${entry}" "${line}" at)
        if(at LESS 0)
            fail("the desktop entry lacks \"${line}\"")
        endif()
    endforeach()
    file(READ "${root}/share/mime/packages/corvane.xml" mime)
    string(FIND "${mime}" "<glob pattern=\"*.cvp\"/>" at)
    if(at LESS 0)
        fail("the file type does not claim *.cvp")
    endif()
    foreach(guide corvane_user_guide cvproute_user_guide)
        file(READ "${root}/share/corvane/doc/${guide}.pdf" head LIMIT 8)
        string(FIND "${head}" "%PDF-" at)
        if(NOT at EQUAL 0)
            fail("${guide}.pdf is not a PDF file")
        endif()
    endforeach()
endfunction()

# Runs the router tool on a copy of the board, with no configuration folder of the user's.
function(expect_router_reads_board program)
    set(home "${WORK_FOLDER}/home")
    file(MAKE_DIRECTORY "${home}/config")
    file(COPY_FILE "${EXAMPLE}" "${home}/board.cvp")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "HOME=${home}" "XDG_CONFIG_HOME=${home}/config"
                "XDG_CONFIG_DIRS=${home}/config" "${program}" -I "${home}/board.cvp"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
        fail("${program} -I failed (${result}):\n${errors}${output}")
    endif()
    string(FIND "${output}" "Parts: " at)
    if(at LESS 0)
        fail("${program} -I printed no board information:\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK_FOLDER}")

set(prefix "${WORK_FOLDER}/prefix")
install_build("${prefix}")
expect_files("${prefix}")
expect_router_reads_board("${prefix}/bin/cvproute")
# As the editor starts it: through the link in the program folder.
expect_router_reads_board("${prefix}/share/corvane/bin/cvproute")

set(ENV{DESTDIR} "${WORK_FOLDER}/stage")
install_build("/usr")
unset(ENV{DESTDIR})
expect_files("${WORK_FOLDER}/stage/usr")
expect_router_reads_board("${WORK_FOLDER}/stage/usr/bin/cvproute")

file(REMOVE_RECURSE "${WORK_FOLDER}")
