# Configures the project afresh in WORK_DIR with --graphviz and fails when the
# project's own targets depend on each other in a cycle (a library that links a library
# that links it back). Imported targets (with "::") and plain link items are left out.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
            "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DTARVELLO_ENGINE_ONLY=${ENGINE_ONLY}"
            "--graphviz=${WORK_DIR}/graph/targets.dot"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(REMOVE_RECURSE "${WORK_DIR}")
    message(FATAL_ERROR "configuring with --graphviz failed:\n${output}\n${errors}")
endif()
file(STRINGS "${WORK_DIR}/graph/targets.dot" lines)
file(REMOVE_RECURSE "${WORK_DIR}")

# Node lines:  "node7" [ label = "tarvello_ui", shape = octagon ];
# Edge lines:  "node7" -> "node9" ...
set(nodes "")
foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"(node[0-9]+)\" \\[ label = \"([^\"]+)\"")
        set(id "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        if(NOT name MATCHES "::|^[-/]")
            list(APPEND nodes "${id}")
            set(name_${id} "${name}")
            set(out_${id} "")
            set(in_${id} "")
        endif()
    endif()
endforeach()
foreach(line IN LISTS lines)
    if(line MATCHES "^ *\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
        set(from "${CMAKE_MATCH_1}")
        set(to "${CMAKE_MATCH_2}")
        # A test program's edge to itself (its test discovery) is no link.
        if(DEFINED name_${from} AND DEFINED name_${to} AND NOT from STREQUAL to)
            list(APPEND out_${from} "${to}")
            list(APPEND in_${to} "${from}")
        endif()
    endif()
endforeach()
list(LENGTH nodes count)
if(count LESS 5)
    message(FATAL_ERROR "the graph names only ${count} of the project's targets: "
                        "the graphviz format was not understood")
endif()

# True in `result` when one of `ids` is among the targets left.
function(any_left result ids left)
    foreach(id IN LISTS ids)
        if(id IN_LIST left)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

# Takes away, again and again, the targets that depend on none of those left or that
# none of those left depends on: no cycle passes through them. What stays lies on a
# cycle.
set(left ${nodes})
while(TRUE)
    set(kept "")
    foreach(id IN LISTS left)
        any_left(needs "${out_${id}}" "${left}")
        any_left(needed "${in_${id}}" "${left}")
        if(needs AND needed)
            list(APPEND kept "${id}")
        endif()
    endforeach()
    list(LENGTH left before)
    list(LENGTH kept after)
    set(left ${kept})
    if(after EQUAL before)
        break()
    endif()
endwhile()

if(left)
    set(edges "")
    foreach(id IN LISTS left)
        foreach(to IN LISTS out_${id})
            if(to IN_LIST left)
                string(APPEND edges "\n  ${name_${id}} -> ${name_${to}}")
            endif()
        endforeach()
    endforeach()
    message(FATAL_ERROR "the project's targets depend on each other in a cycle:${edges}")
endif()
message(STATUS "${count} targets, no cycle")
