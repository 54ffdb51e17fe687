# The version as the program and its release notes show it: the minor number in two digits and
# the build number, the version's fourth field, in four ("1.00.0006" for 1.0.0.6). The third
# field is not shown, so it must stay 0.
if(NOT PROJECT_VERSION_PATCH EQUAL 0 OR PROJECT_VERSION_MINOR GREATER 99
   OR PROJECT_VERSION_TWEAK GREATER 9999)
    message(FATAL_ERROR "Version ${PROJECT_VERSION} has no display form major.MM.BBBB")
endif()
math(EXPR display_minor "100 + ${PROJECT_VERSION_MINOR}")
math(EXPR display_build "10000 + ${PROJECT_VERSION_TWEAK}")
string(SUBSTRING ${display_minor} 1 2 display_minor)
string(SUBSTRING ${display_build} 1 4 display_build)
set(KORVELLO_DISPLAY_VERSION ${PROJECT_VERSION_MAJOR}.${display_minor}.${display_build})
unset(display_minor)
unset(display_build)
