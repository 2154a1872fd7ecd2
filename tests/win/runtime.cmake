add_executable(runtime_child ${CMAKE_CURRENT_LIST_DIR}/runtime_child.cpp)
target_link_libraries(runtime_child PRIVATE vantiro_runtime)

add_executable(runtime_test ${CMAKE_CURRENT_LIST_DIR}/runtime_test.cpp)
target_link_libraries(runtime_test PRIVATE vantiro_runtime)
add_dependencies(runtime_test runtime_child)
vantiro_wine_test(runtime_test)
