# Runs each fuzz target of the clang configuration for a bounded time, from
# its seed corpus; new inputs go to a corpus folder in this build.
set(CORVANE_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs in the tests")

function(corvane_fuzz_run name)
  set(found ${CMAKE_BINARY_DIR}/fuzz-corpus/${name})
  file(MAKE_DIRECTORY ${found})
  add_test(NAME fuzz.${name}
           COMMAND ${CORVANE_FUZZ_BUILD_DIR}/tests/fuzz/${name}_fuzz -max_total_time=${CORVANE_FUZZ_SECONDS}
                   -print_final_stats=1 ${found} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  math(EXPR limit "${CORVANE_FUZZ_SECONDS} + 60")
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT ${limit}
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

corvane_fuzz_run(clipboard_read)
corvane_fuzz_run(color_text)
corvane_fuzz_run(slider_values)
corvane_fuzz_run(text_input)
