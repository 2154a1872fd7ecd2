# The stored window description on Windows: the host round-trip tests again (code page 936
# through the Windows conversions), and start-up with good and damaged blocks.
add_executable(description_format_win_test
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_fixture.cpp)
target_link_libraries(description_format_win_test PRIVATE vantiro_description_format)
vantiro_wine_test(description_format_win_test)

add_executable(stored_window_child ${CMAKE_CURRENT_LIST_DIR}/stored_window_child.cpp)
target_link_libraries(stored_window_child PRIVATE vantiro_stored_window)

add_library(vantiro_error_box_watch STATIC ${CMAKE_CURRENT_LIST_DIR}/error_box_watch.cpp)
target_link_libraries(vantiro_error_box_watch PUBLIC vantiro_runtime)

add_executable(stored_window_test
  ${CMAKE_CURRENT_LIST_DIR}/stored_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_fixture.cpp)
target_link_libraries(stored_window_test PRIVATE vantiro_description_format vantiro_error_box_watch)
add_dependencies(stored_window_test stored_window_child)
vantiro_wine_test(stored_window_test)
