# Writes the C++ source of the lunar month table from its data file.
#   cmake -DINPUT=lunar-months-1841-2043.txt -DOUTPUT=LunarMonthTable.cpp -P WriteLunarMonthTable.cmake
# Each data line is a year and its twelve month codes (1 to 6); '#' starts a comment line. The
# years must follow each other without a gap. A malformed file stops the build.
if(NOT INPUT OR NOT OUTPUT)
    message(FATAL_ERROR "INPUT and OUTPUT are required")
endif()

file(STRINGS "${INPUT}" lines)
set(rows "")
set(first_year "")
set(expected_year "")
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([0-9][0-9][0-9][0-9])[ \t]+([1-6][1-6][1-6][1-6][1-6][1-6][1-6][1-6][1-6][1-6][1-6][1-6])$")
        message(FATAL_ERROR "${INPUT}: malformed line: '${line}'")
    endif()
    set(year "${CMAKE_MATCH_1}")
    set(codes "${CMAKE_MATCH_2}")
    if(first_year STREQUAL "")
        set(first_year ${year})
    elseif(NOT year EQUAL expected_year)
        message(FATAL_ERROR "${INPUT}: year ${year} where ${expected_year} was expected")
    endif()
    math(EXPR expected_year "${year} + 1")
    string(REGEX REPLACE "([1-6])" "\\1, " row "${codes}")
    string(REGEX REPLACE ", $" "" row "${row}")
    string(APPEND rows "    {${row}}, // ${year}\n")
endforeach()
if(first_year STREQUAL "")
    message(FATAL_ERROR "${INPUT}: no years")
endif()
math(EXPR last_year "${expected_year} - 1")

file(WRITE "${OUTPUT}.tmp"
"// Written by the build from shell/data/lunar-months-1841-2043.txt. Do not edit.
#include \"shell/LunarMonthTable.h\"

static_assert(kFirstLunarYear == ${first_year}, \"the data file starts in another year\");
static_assert(kLastLunarYear == ${last_year}, \"the data file ends in another year\");

const BYTE g_lunarMonthCodes[kLunarYearCount][kLunarMonthsPerYear] = {
${rows}};
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
