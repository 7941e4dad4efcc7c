# corvane_embed(<target> <symbol> <file>): compiles the bytes of <file> into
# <target> as `extern const unsigned char <symbol>[]` and
# `extern const std::size_t <symbol>Size`.
function(corvane_embed target symbol file)
  get_filename_component(abs "${file}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    DEPENDS "${abs}" ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    COMMENT "Embedding ${file}"
    VERBATIM)
  # An object library of this folder owns the rule, so any target may take it.
  add_library(${symbol}_embedded OBJECT "${out}")
  target_link_libraries(${target} PRIVATE ${symbol}_embedded)
endfunction()
