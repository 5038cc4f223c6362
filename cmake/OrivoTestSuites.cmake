# Run by ctest (through the include file that orivo_add_test writes) whenever a test program is
# newer than its list of ctest entries: asks the program for its cases and writes one entry per
# test suite, a run of the program with a filter for that suite. A suite of more than
# ORIVO_BATCH_CASES cases is split into parts of at most that many cases, so that a long suite
# does not hold up the parallel run on its own, and an entry's number of cases is its cost: until
# ctest has timed the entries, it starts the bigger ones first.
#
# A process per suite rather than per case: a sanitized program takes a good part of a second to
# start and to end (its leak check), and that was most of a small suite's time. For the same reason
# suites smaller than that are run together, consecutive ones up to ORIVO_BATCH_CASES cases in one
# entry named after them all ("First+Second"), but for the threaded suites (...Threads), which
# count the process's threads and descriptors and set up its threads' COM, and so keep a process
# of their own. A failing case is still named, by the program's own "[  FAILED  ]" line in the
# entry's output.
#
# Input variables: ORIVO_PROGRAM, ORIVO_WORKING_DIR, ORIVO_ENVIRONMENT (a list), ORIVO_OUTPUT
# (the file of entries to write), ORIVO_BATCH_CASES, ORIVO_CASE_TIMEOUT (seconds a case may take).

execute_process(COMMAND "${ORIVO_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${ORIVO_WORKING_DIR}"
    TIMEOUT 60
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ORIVO_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# The listing: "Suite." lines, each followed by its "  Case" lines; typed and value-parameterised
# ones carry a "# ..." comment after the name.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        string(MAKE_C_IDENTIFIER "${suite}" key)
        list(APPEND suites "${suite}")
        set(cases_${key})
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
        set(name "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT name MATCHES "^DISABLED_")
            list(APPEND cases_${key} "${name}")
        endif()
    endif()
endforeach()

set(entries "# Made by cmake/OrivoTestSuites.cmake from ${ORIVO_PROGRAM}.\n")

# Suites that type on a desktop through a real input method: its daemon answers the keys in real
# time beside the display server, so they run while no other test does.
set(serial_suites RealInputMethodSdl RealInputMethodKeysSdl RealInputMethodSlowEngineSdl RealInputMethodFirstKeySdl
    KoreanTypingJourney)

# What any entry may take at least: a long single case (ten thousand rows, say) that takes a
# minute or two on an idle machine takes several on two cores shared with other busy processes, and
# a slow machine makes a test slower, never red. The budget is there to end a hung case.
set(entry_timeout_floor 900)

function(orivo_add_entry name filter count)
    math(EXPR timeout "${ORIVO_CASE_TIMEOUT} * ${count}")
    if(timeout LESS entry_timeout_floor)
        set(timeout ${entry_timeout_floor})
    endif()
    set(serial "")
    list(FIND serial_suites "${name}" serial_index)
    if(serial_index GREATER -1)
        set(serial " RUN_SERIAL TRUE")
    endif()
    string(APPEND entries
        "add_test([==[${name}]==] [==[${ORIVO_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${ORIVO_WORKING_DIR}]==]"
        " TIMEOUT ${timeout} COST ${count}${serial} ENVIRONMENT [==[${ORIVO_ENVIRONMENT}]==])\n")
    set(entries "${entries}" PARENT_SCOPE)
endfunction()

# The small suites gathered so far for one entry, and their number of cases.
set(group_suites "")
set(group_count 0)
macro(orivo_flush_group)
    if(group_suites)
        list(JOIN group_suites "+" group_name)
        list(TRANSFORM group_suites APPEND ".*")
        list(JOIN group_suites ":" group_filter)
        orivo_add_entry("${group_name}" "${group_filter}" ${group_count})
    endif()
    set(group_suites "")
    set(group_count 0)
endmacro()

foreach(suite IN LISTS suites)
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(LENGTH cases_${key} count)
    if(count EQUAL 0)
        continue()
    endif()
    list(FIND serial_suites "${suite}" serial_index)
    if(count LESS ORIVO_BATCH_CASES AND serial_index EQUAL -1 AND NOT suite MATCHES "Threads$")
        math(EXPR grown "${group_count} + ${count}")
        if(grown GREATER ORIVO_BATCH_CASES)
            orivo_flush_group()
        endif()
        list(APPEND group_suites "${suite}")
        math(EXPR group_count "${group_count} + ${count}")
        continue()
    endif()
    if(count LESS_EQUAL ORIVO_BATCH_CASES)
        orivo_add_entry("${suite}" "${suite}.*" ${count})
        continue()
    endif()
    math(EXPR parts "(${count} + ${ORIVO_BATCH_CASES} - 1) / ${ORIVO_BATCH_CASES}")
    # Parts of nearly equal size.
    set(part 0)
    set(first 0)
    while(part LESS parts)
        math(EXPR part "${part} + 1")
        math(EXPR end "${count} * ${part} / ${parts}")
        set(filter "")
        set(index ${first})
        while(index LESS end)
            list(GET cases_${key} ${index} name)
            string(APPEND filter ":${suite}.${name}")
            math(EXPR index "${index} + 1")
        endwhile()
        string(SUBSTRING "${filter}" 1 -1 filter)
        math(EXPR size "${end} - ${first}")
        orivo_add_entry("${suite}:${part}/${parts}" "${filter}" ${size})
        set(first ${end})
    endwhile()
endforeach()

orivo_flush_group()

file(WRITE "${ORIVO_OUTPUT}" "${entries}")
