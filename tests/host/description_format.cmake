# The stored window description: encoder and parser round trip, damaged blocks.
add_executable(description_format_test
  ${CMAKE_CURRENT_LIST_DIR}/description_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/description_format_fixture.cpp)
target_link_libraries(description_format_test PRIVATE vantiro_description_format)
vantiro_host_test(description_format_test)
