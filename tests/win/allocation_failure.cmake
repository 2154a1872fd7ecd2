# A failed allocation under Wine. The 64-bit probes refuse what a 32-bit process could never be
# given (the 64-bit Wine would hand out those two gigabytes), so they fail where the product
# fails:
# - allocation_failure_probe: the version reader given a file whose version resource claims an
#   enormous size;
# - memory_gone_probe: the same, built to refuse every request after that first refused one, as
#   when memory is really gone and the error box itself cannot allocate;
# - aligned_allocation_probe: one enormous request through an aligned form of operator new;
# - box_loop_allocation_probe: memory gone too, and a window that allocates while the box is up.
set(allocation_test_dir ${CMAKE_BINARY_DIR}/tests/allocation)
set(allocation_probes allocation_failure_probe memory_gone_probe aligned_allocation_probe box_loop_allocation_probe)
add_executable(allocation_failure_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/allocation/allocation_failure_probe.cpp)
add_executable(memory_gone_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/allocation/allocation_failure_probe.cpp)
add_executable(aligned_allocation_probe ${CMAKE_CURRENT_LIST_DIR}/allocation/aligned_allocation_probe.cpp)
add_executable(box_loop_allocation_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/allocation/box_loop_allocation_probe.cpp)
foreach(probe memory_gone_probe box_loop_allocation_probe)
  target_compile_definitions(${probe} PRIVATE VANTIRO_TEST_NOTHING_AFTER_REFUSAL)
endforeach()
foreach(probe ${allocation_probes})
  target_sources(${probe} PRIVATE ${CMAKE_SOURCE_DIR}/platform/runtime/allocation.cpp)
  target_link_libraries(${probe} PRIVATE vantiro_installer)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    target_compile_definitions(${probe} PRIVATE VANTIRO_TEST_ALLOCATION_CEILING=0x7FFF0000u)
  endif()
endforeach()

add_executable(allocation_failure_test ${CMAKE_CURRENT_LIST_DIR}/allocation_failure_test.cpp)
target_link_libraries(allocation_failure_test PRIVATE vantiro_win_test_support version)
target_compile_definitions(allocation_failure_test PRIVATE
  VANTIRO_TEST_PROBE="Z:$<TARGET_FILE:allocation_failure_probe>"
  VANTIRO_TEST_MEMORY_GONE_PROBE="Z:$<TARGET_FILE:memory_gone_probe>"
  VANTIRO_TEST_ALIGNED_PROBE="Z:$<TARGET_FILE:aligned_allocation_probe>"
  VANTIRO_TEST_BOX_LOOP_PROBE="Z:$<TARGET_FILE:box_loop_allocation_probe>"
  VANTIRO_TEST_FIXTURE="Z:$<TARGET_FILE:fixture_v_english>")
add_dependencies(allocation_failure_test ${allocation_probes} fixture_v_english)
set_target_properties(${allocation_probes} allocation_failure_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${allocation_test_dir})
vantiro_wine_test(allocation_failure_test)
