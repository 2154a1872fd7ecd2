add_executable(text_test ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp)
target_link_libraries(text_test PRIVATE vantiro_runtime_core)
vantiro_host_test(text_test)

add_executable(controls_test ${CMAKE_CURRENT_LIST_DIR}/controls_test.cpp)
target_link_libraries(controls_test PRIVATE vantiro_runtime_core)
vantiro_host_test(controls_test)
