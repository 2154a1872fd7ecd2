# A program that crashes under Wine ends within seconds and leaves no debugger waiting.
add_executable(crash_on_purpose ${CMAKE_CURRENT_LIST_DIR}/crash_on_purpose.cpp)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME crash_ends_without_debugger
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/crash_ends.sh $<TARGET_FILE:crash_on_purpose>)
  set_tests_properties(crash_ends_without_debugger PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS wine TIMEOUT 120)
endif()
