cmake_policy(SET CMP0057 NEW)
# Writes the README's sections for users to OUT: every "## " section but those for developers.
# Run with -DREADME=... -DOUT=... -P ManualPage.cmake.
set(developer_sections "The two commands" "Source layout" "Fuzzing" "The editor walk" "Windows")

file(READ "${README}" text)
string(REPLACE ";" "\\;" text "${text}")
string(REGEX REPLACE "\n## " "\n;## " text "${text}")
set(manual "")
foreach(section IN LISTS text)
    string(REGEX MATCH "^## ([^\n]*)" heading "${section}")
    if(heading AND CMAKE_MATCH_1 IN_LIST developer_sections)
        continue()
    endif()
    string(APPEND manual "${section}")
endforeach()
file(WRITE "${OUT}" "${manual}")
