# Run by `cmake --install`, once the prefix is known: writes the desktop entry with the installed
# program's absolute path as its Exec, and installs it. Reads korvello_entry_template,
# korvello_program and korvello_entry_destination.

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

korvello_desktop_exec(KORVELLO_EXEC "${korvello_program}")
# Each destination has its own copy in the build tree, so that two installs at once never mix.
string(MD5 korvello_key "$ENV{DESTDIR}${korvello_entry_destination}")
get_filename_component(korvello_entry_name "${korvello_entry_template}" NAME_WLE)
get_filename_component(korvello_entry "${korvello_entry_template}" DIRECTORY)
set(korvello_entry "${korvello_entry}/installed/${korvello_key}/${korvello_entry_name}")
configure_file("${korvello_entry_template}" "${korvello_entry}" @ONLY)
file(INSTALL DESTINATION "${korvello_entry_destination}" TYPE FILE FILES "${korvello_entry}")
