# Brings the window's translation sources (.ts) up to date with the program's texts, or
# checks that they are: cmake -DMODE=update|check -DLUPDATE=... -DLRELEASE=...
#   -DSOURCES_LIST=<file of sources, one a line> -DSOURCE_ROOT=<checkout>
#   -DTS_LIST=<file of .ts files, one a line> -DWORK_DIR=<scratch folder>
#   -P translations.cmake
#
# The .ts files keep no line numbers (-locations none), so they change only when a text
# does, and the check can compare a freshly updated copy with the committed file.
# `check` fails when lupdate warns (a text it cannot read), when the update would change
# a file (a new, changed or removed text), or when lrelease finds an unfinished or
# untranslated message.

foreach(variable MODE LUPDATE LRELEASE SOURCES_LIST SOURCE_ROOT TS_LIST WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "translations.cmake: ${variable} is not set")
    endif()
endforeach()

set(lupdate_options
    -locations none -no-obsolete -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=TARVELLO_TRANSLATE_NOOP
    -I "${SOURCE_ROOT}")

file(STRINGS "${TS_LIST}" TS_FILES)
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures "")

foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    if(MODE STREQUAL "update")
        set(target_ts "${ts}")
    else()
        set(target_ts "${WORK_DIR}/${name}")
        configure_file("${ts}" "${target_ts}" COPYONLY)
    endif()

    execute_process(
        COMMAND "${LUPDATE}" "@${SOURCES_LIST}" ${lupdate_options} -ts "${target_ts}"
        RESULT_VARIABLE lupdate_result
        OUTPUT_VARIABLE lupdate_output
        ERROR_VARIABLE lupdate_errors)
    if(NOT lupdate_result EQUAL 0)
        message(FATAL_ERROR "lupdate failed for ${name}:\n${lupdate_output}${lupdate_errors}")
    endif()
    message(STATUS "${name}: ${lupdate_output}")
    if(NOT lupdate_errors STREQUAL "")
        string(APPEND failures "lupdate cannot read some texts:\n${lupdate_errors}\n")
    endif()

    if(MODE STREQUAL "check")
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${target_ts}"
            RESULT_VARIABLE differs)
        if(differs)
            execute_process(COMMAND diff -u "${ts}" "${target_ts}" OUTPUT_VARIABLE difference)
            string(APPEND failures
                "${name} is out of date with the sources (new, changed or removed texts). "
                "Run `cmake --build build --target update_translations`, translate what "
                "is unfinished, and commit the file.\n${difference}\n")
        endif()

        execute_process(
            COMMAND "${LRELEASE}" "${target_ts}" -qm "${WORK_DIR}/${name}.qm"
            RESULT_VARIABLE lrelease_result
            OUTPUT_VARIABLE lrelease_output
            ERROR_VARIABLE lrelease_errors)
        message(STATUS "${name}: ${lrelease_output}")
        if(NOT lrelease_result EQUAL 0)
            string(APPEND failures "lrelease failed for ${name}:\n${lrelease_errors}\n")
        endif()
        string(REGEX MATCH "and ([0-9]+) unfinished" unfinished "${lrelease_output}")
        if(NOT unfinished OR NOT CMAKE_MATCH_1 EQUAL 0)
            string(APPEND failures "${name} has unfinished messages: ${lrelease_output}\n")
        endif()
        if(lrelease_output MATCHES "untranslated")
            string(APPEND failures "${name} has untranslated messages: ${lrelease_output}\n")
        endif()
    endif()
endforeach()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
