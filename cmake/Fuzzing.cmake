# The fuzzing build (make fuzz): clang's libFuzzer drives the fuzz targets
# of tests/text/fuzz, with AddressSanitizer and UndefinedBehaviorSanitizer
# watching; the code they reach is instrumented for libFuzzer's coverage.
option(BALLISTICS_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

if(BALLISTICS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzing build needs clang (-DCMAKE_CXX_COMPILER=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
