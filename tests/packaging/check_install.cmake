# Installs the build into STAGING_DIR and checks the installed tree: the programs, the
# desktop entry, the icons, the AppStream metainfo, the manual page, the help content and
# the bash completion, and that the staged tarvello-calc computes. The desktop entry,
# metainfo and manual page are also run through their validators where those are
# installed.
#
# Variables: BUILD_DIR, STAGING_DIR, APP_ID, BINDIR, DATADIR, MANDIR, HELP_DIR (relative to
# the prefix), ICON_SIZES (comma-separated).

set(failures 0)
macro(fail text)
    message(SEND_ERROR "${text}")
    math(EXPR failures "${failures} + 1")
endmacro()

# Runs a validator when it is installed; its complaints fail the test.
function(validate tool)
    find_program(tool_path ${tool})
    if(NOT tool_path)
        message(STATUS "${tool} not installed: not checked")
        return()
    endif()
    execute_process(COMMAND ${tool_path} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${tool} ${ARGN} failed (${result}):\n${out}${err}")
    elseif(err)
        message(SEND_ERROR "${tool} ${ARGN} warned:\n${err}")
    else()
        message(STATUS "${tool}: valid")
    endif()
    unset(tool_path CACHE)
endfunction()

# --- install ----------------------------------------------------------------------------
file(REMOVE_RECURSE ${STAGING_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGING_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${out}${err}")
endif()

set(bin ${STAGING_DIR}/${BINDIR})
set(share ${STAGING_DIR}/${DATADIR})
set(desktop_file ${share}/applications/${APP_ID}.desktop)
set(metainfo_file ${share}/metainfo/${APP_ID}.metainfo.xml)
set(man_page ${STAGING_DIR}/${MANDIR}/man1/tarvello-calc.1)
set(help ${STAGING_DIR}/${HELP_DIR})
set(completion ${share}/bash-completion/completions/tarvello-calc)

set(mime_package ${share}/mime/packages/tarvello-plan.xml)
set(mime_icon ${share}/icons/hicolor/scalable/mimetypes/application-x-tarvello-plan.svg)
foreach(file IN ITEMS
        ${bin}/tarvello ${bin}/tarvello-calc ${desktop_file} ${metainfo_file} ${man_page}
        ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg ${help}/help.map
        ${share}/doc/tarvello/copyright ${completion} ${mime_package} ${mime_icon}
        ${share}/tarvello/translations/tarvello_de.qm)
    if(NOT EXISTS ${file})
        fail("not installed: ${file}")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "the installed tree is incomplete")
endif()

# --- desktop entry ----------------------------------------------------------------------
file(STRINGS ${desktop_file} desktop_lines)
foreach(line IN LISTS desktop_lines)
    if(line MATCHES "^Exec=([^ ]+)")
        set(exec ${CMAKE_MATCH_1})
    elseif(line MATCHES "^Icon=(.*)")
        set(icon ${CMAKE_MATCH_1})
    endif()
endforeach()
if(NOT exec OR NOT EXISTS ${bin}/${exec})
    fail("the desktop entry starts '${exec}', which is not in ${BINDIR}")
endif()
if(NOT icon STREQUAL APP_ID)
    fail("the desktop entry names icon '${icon}', not '${APP_ID}'")
endif()
validate(desktop-file-validate ${desktop_file})
file(READ ${desktop_file} desktop_text)
if(NOT desktop_text MATCHES "\nMimeType=([^\n]*;)?application/x-tarvello-plan;")
    fail("the desktop entry does not name the plan files' type application/x-tarvello-plan")
endif()
if(NOT desktop_text MATCHES "\nExec=[^\n]* %[fF]")
    fail("the desktop entry's Exec does not take a file (%f)")
endif()

# --- plan files' MIME type ----------------------------------------------------------------
# update-mime-database builds the database of the staged share/mime as a desktop's would
# be built, refusing a package it cannot read; the glob must then name the type.
find_program(update_mime update-mime-database)
if(update_mime)
    execute_process(COMMAND ${update_mime} -V ${share}/mime
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR err MATCHES "[Ee]rror|[Ww]arning")
        fail("update-mime-database ${share}/mime failed (${result}):\n${out}${err}")
    endif()
    file(STRINGS ${share}/mime/globs2 globs REGEX "application/x-tarvello-plan")
    if(NOT globs MATCHES ":application/x-tarvello-plan:\\*\\.tarvello")
        fail("the staged MIME database does not map *.tarvello to application/x-tarvello-plan "
             "(globs2: '${globs}')")
    endif()
    if(NOT EXISTS ${share}/mime/application/x-tarvello-plan.xml)
        fail("the staged MIME database has no application/x-tarvello-plan")
    endif()
else()
    message(STATUS "update-mime-database not installed: the MIME type is not checked")
endif()
file(READ ${mime_icon} mime_icon_text LIMIT 400)
if(NOT mime_icon_text MATCHES "<svg")
    fail("${mime_icon} is not an SVG picture")
endif()

# --- metainfo ---------------------------------------------------------------------------
file(READ ${metainfo_file} metainfo)
if(NOT metainfo MATCHES "<id>${APP_ID}</id>")
    fail("the metainfo does not carry the id ${APP_ID}")
endif()
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
    fail("the metainfo does not launch ${APP_ID}.desktop")
endif()
if(NOT metainfo MATCHES "<project_license>GPL-3.0-or-later</project_license>")
    fail("the metainfo does not name the licence GPL-3.0-or-later")
endif()
# validate-tree also checks that the desktop entry the metainfo launches is installed.
validate(appstreamcli validate-tree --no-net ${STAGING_DIR})

# --- icons: PNG files of the size their folder names ------------------------------------
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
    set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
        fail("not installed: ${png}")
        continue()
    endif()
    # The PNG signature and the IHDR chunk, whose width and height are 32-bit big-endian.
    file(READ ${png} header LIMIT 16 HEX)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x0${width}")
    math(EXPR height "0x0${height}")
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452"
            OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is not a ${size}x${size} PNG image (${width}x${height})")
    endif()
endforeach()

# --- help content: every topic the map names is installed --------------------------------
file(STRINGS ${help}/help.map map_lines)
set(topics 0)
foreach(line IN LISTS map_lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 2 topic)
    string(STRIP "${topic}" topic)
    if(topic STREQUAL "")
        continue()
    endif()
    math(EXPR topics "${topics} + 1")
    if(NOT EXISTS ${help}/${topic})
        fail("the help map names ${topic}, which is not installed in ${HELP_DIR}")
    endif()
endforeach()
if(topics EQUAL 0)
    fail("the installed help map names no topics")
endif()

# --- manual page: every option of --help is described -----------------------------------
execute_process(COMMAND ${bin}/tarvello-calc --help
    RESULT_VARIABLE result OUTPUT_VARIABLE usage ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    fail("tarvello-calc --help failed (${result}): ${err}")
endif()
string(REGEX MATCHALL "\n  --[a-z][a-z-]*" options "${usage}")
# Each option heads an entry of the OPTIONS section: ".TP", then ".B" or ".BI" and the
# option, its hyphens written "\-".
file(READ ${man_page} man)
string(FIND "${man}" "\n.SH OPTIONS\n" start)
if(start EQUAL -1)
    fail("the manual page has no OPTIONS section")
    set(start 0)
endif()
string(SUBSTRING "${man}" ${start} -1 man_options)
string(SUBSTRING "${man_options}" 1 -1 man_options)
string(FIND "${man_options}" "\n.SH " end)
string(SUBSTRING "${man_options}" 0 ${end} man_options)
foreach(option IN LISTS options)
    string(STRIP "${option}" option)
    string(REPLACE "-" "\\\\-" roff_option "${option}")
    if(NOT man_options MATCHES "\n\\.TP\n\\.BI? ${roff_option}[ =\n]")
        fail("the manual page's OPTIONS do not describe ${option}")
    endif()
endforeach()
if(NOT options)
    fail("tarvello-calc --help lists no options")
endif()
# Each command's own options (COMMAND --help) head an entry of the page too.
foreach(command IN ITEMS plan compare)
    execute_process(COMMAND ${bin}/tarvello-calc ${command} --help
        RESULT_VARIABLE result OUTPUT_VARIABLE command_help ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        fail("tarvello-calc ${command} --help failed (${result}): ${err}")
    endif()
    string(REGEX MATCHALL "\n  --[a-z-]+" command_options "${command_help}")
    foreach(option IN LISTS command_options)
        string(STRIP "${option}" option)
        string(REPLACE "-" "\\\\-" roff_option "${option}")
        if(NOT man MATCHES "\n\\.TP\n\\.BI? ${roff_option}[ =\n]")
            fail("the manual page does not describe ${command} ${option}")
        endif()
    endforeach()
endforeach()
find_program(groff groff)
if(groff)
    # -ww shows every warning; -z formats without output.
    execute_process(COMMAND ${groff} -man -ww -z ${man_page}
        RESULT_VARIABLE result ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR err)
        fail("groff finds faults in the manual page:\n${err}")
    endif()
endif()

# --- bash completion: it loads, and completes the staged program's commands ------------
find_program(bash bash)
if(bash)
    # Loaded as bash-completion loads it; a fault in the script shows on standard error.
    execute_process(COMMAND ${bash} -c
        "source \"$1\" || exit 1; COMP_WORDS=(\"$2\" pl); COMP_CWORD=1; _tarvello_calc; echo \"\${COMPREPLY[*]}\""
        bash ${completion} ${bin}/tarvello-calc
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0 OR err OR NOT out STREQUAL "plan\n")
        fail("the installed bash completion does not load (${result}): '${out}' ${err}")
    endif()
endif()

# --- the staged calculator computes -----------------------------------------------------
execute_process(
    COMMAND ${bin}/tarvello-calc --decimal . --thousands , 1 1000 6 12 12
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out STREQUAL "1,061.68\n")
    fail("staged tarvello-calc gave exit ${result}, output '${out}', errors '${err}'")
endif()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} fault(s) in the installed tree")
endif()
message(STATUS "installed tree in ${STAGING_DIR} checked")
