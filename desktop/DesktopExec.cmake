# korvello_desktop_exec(VAR PROGRAM): sets VAR to PROGRAM as a desktop entry's Exec value starts
# it. A path with a blank or another reserved character is quoted, its quote, backquote, dollar
# and backslash escaped within the quotes; the entry's string escape then doubles each
# backslash, and a percent sign, a field code otherwise, is doubled.
function(korvello_desktop_exec var program)
    set(exec "${program}")
    if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
    set(${var} "${exec}" PARENT_SCOPE)
endfunction()
