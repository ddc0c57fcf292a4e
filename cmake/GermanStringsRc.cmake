# Writes GermanStrings.rc: the numbered German strings of
# resources/GermanStrings.h as a STRINGTABLE, and the version and file
# description as macros for the version block. The texts stay in one place.
function(spulen_german_strings_rc header output)
    file(READ ${header} text)
    set(table "")
    string(REGEX MATCHALL "GermanString [A-Za-z]+\\{[0-9]+, \"[^\"]*\"\\}" entries "${text}")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE ".*\\{([0-9]+), \"([^\"]*)\"\\}" "\\1" number "${entry}")
        string(REGEX REPLACE ".*\\{([0-9]+), \"([^\"]*)\"\\}" "\\2" string "${entry}")
        if(NOT number EQUAL 0)
            string(APPEND table "    ${number}, \"${string}\"\n")
        endif()
    endforeach()
    string(REGEX MATCH "Version = \"([0-9.]+)\"" _ "${text}")
    set(version "${CMAKE_MATCH_1}")
    string(REPLACE "." "," version_commas "${version}")
    string(REGEX MATCH "FileDescription = \"([^\"]*)\"" _ "${text}")
    set(description "${CMAKE_MATCH_1}")
    file(WRITE ${output}.tmp
        "// Generated from GermanStrings.h; do not edit.\n"
        "#define SPULEN_VERSION_COMMAS ${version_commas}\n"
        "#define SPULEN_VERSION_TEXT \"${version}\"\n"
        "#define SPULEN_FILE_DESCRIPTION \"${description}\"\n"
        "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n"
        "STRINGTABLE\nBEGIN\n${table}END\n")
    configure_file(${output}.tmp ${output} COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()
