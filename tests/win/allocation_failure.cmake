# A failed allocation under Wine: the version reader given a file whose version resource claims
# an enormous size. The 64-bit probe refuses what a 32-bit process could never be given (the
# 64-bit Wine would hand out those two gigabytes), so it fails where the product fails.
set(allocation_test_dir ${CMAKE_BINARY_DIR}/tests/allocation)
add_executable(allocation_failure_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/allocation/allocation_failure_probe.cpp
               ${CMAKE_SOURCE_DIR}/platform/runtime/allocation.cpp)
target_link_libraries(allocation_failure_probe PRIVATE vantiro_installer)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  target_compile_definitions(allocation_failure_probe PRIVATE VANTIRO_TEST_ALLOCATION_CEILING=0x7FFF0000u)
endif()

add_executable(allocation_failure_test ${CMAKE_CURRENT_LIST_DIR}/allocation_failure_test.cpp)
target_link_libraries(allocation_failure_test PRIVATE vantiro_win_test_support version)
target_compile_definitions(allocation_failure_test PRIVATE
  VANTIRO_TEST_PROBE="Z:$<TARGET_FILE:allocation_failure_probe>"
  VANTIRO_TEST_FIXTURE="Z:$<TARGET_FILE:fixture_v_english>")
add_dependencies(allocation_failure_test allocation_failure_probe fixture_v_english)
set_target_properties(allocation_failure_probe allocation_failure_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${allocation_test_dir})
vantiro_wine_test(allocation_failure_test)
