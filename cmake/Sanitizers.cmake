# Instrumented builds for the project's own checks (make test-sanitize):
# BALLISTICS_SANITIZERS is a list such as "address;undefined" or "thread".
# Nothing recovers: the first report ends the program with an error, so a
# test that meets one fails. Frame pointers and line tables keep the reports
# readable; the optimisation stays that of the build type.
set(BALLISTICS_SANITIZERS "" CACHE STRING
    "Sanitizers to instrument with (address;undefined, or thread); empty for none")

if(BALLISTICS_SANITIZERS)
  list(JOIN BALLISTICS_SANITIZERS "," sanitizer_list)
  add_compile_options(-fsanitize=${sanitizer_list} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${sanitizer_list})
endif()
