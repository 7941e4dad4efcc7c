# The libFuzzer targets: fuzz/<name>_fuzz.cpp with its seeds in fuzz/corpus/<name>,
# and the number of inputs scripts/test runs each for.
set(CORVANE_FUZZ_TARGETS text_input)
set(CORVANE_FUZZ_RUNS_text_input 8000)
