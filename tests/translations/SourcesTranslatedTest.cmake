# Runs lupdate over the sources into a copy of each translation file, as
# scripts/update-translations would, and fails when that adds an entry: a text of the
# interface that the translation file does not hold yet, which the program would show
# untranslated. Run scripts/update-translations and translate the new entries.
# cmake -DLUPDATE=... -DSOURCES=src -DTRANSLATIONS="a.ts;b.ts" -DWORK_FOLDER=... -P ...

file(MAKE_DIRECTORY "${WORK_FOLDER}")
foreach(ts ${TRANSLATIONS})
    get_filename_component(name "${ts}" NAME)
    set(copy "${WORK_FOLDER}/${name}")
    configure_file("${ts}" "${copy}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" -silent -locations none "${SOURCES}" -ts "${copy}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ "${copy}" contents)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\""
           missing "${contents}")
    list(LENGTH missing count)
    if(count GREATER 0)
        set(texts "")
        foreach(entry ${missing})
            string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
            string(APPEND texts "\n  ${text}")
        endforeach()
        message(FATAL_ERROR
                "${name} lacks ${count} text(s) of the sources (run scripts/update-translations):"
                "${texts}")
    endif()
endforeach()
