# Configures the tiny project in levels/ once per layout and checks that the
# dependency-level check refuses exactly the layouts it should.
#   cmake -DTERVIX_ROOT=<source> -DWORK=<scratch folder> -DGENERATOR=<generator>
#         -DCXX=<compiler> -P check_levels.cmake
set(cases
  "upward_declared_later|tervix_low \\(level 1\\) must not depend on tervix_high \\(level 20\\)"
  "upward_public_added_later|tervix_low \\(level 1\\) must not depend on tervix_high \\(level 20\\)"
  "same_level|tervix_high \\(level 1\\) must not depend on tervix_low \\(level 1\\)"
  "unknown_name|tervix_high links to tervix_nosuchlib, which is no library declared"
  "unknown_name_in_test|prog links to tervix_lwo, which is no library declared"
  "helper_in_library|tervix_low links to tervix_test_support, which is no library declared"
  "sound|")
set(failures 0)
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} layout)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 expected)
  # One build folder for every layout, so the compiler is looked at once.
  set(bin ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/levels -B ${bin} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX}
      -DTERVIX_ROOT=${TERVIX_ROOT} -DLAYOUT=${layout}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${layout}: the configure failed:\n${err}")
      math(EXPR failures "${failures} + 1")
    else()
      message(STATUS "${layout}: configured")
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${layout}: the configure passed, expected it to fail")
    math(EXPR failures "${failures} + 1")
  elseif(NOT err MATCHES "${expected}")
    message(SEND_ERROR "${layout}: the configure failed for another reason:\n${err}")
    math(EXPR failures "${failures} + 1")
  else()
    message(STATUS "${layout}: as expected")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${failures} layout(s) checked wrongly")
endif()
