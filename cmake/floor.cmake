# corvane_floor(<target> SOURCES <files...> BELOW <targets...>): one floor, a
# static library of its sources that exports only its own folder and links
# the floors below it, so a file that includes from a floor above its own (or
# from a sibling) does not compile.
function(corvane_floor target)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "SOURCES;BELOW")
  add_library(${target} STATIC ${floor_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${floor_BELOW})
  target_compile_options(${target} PRIVATE ${CORVANE_WARNINGS})
endfunction()
