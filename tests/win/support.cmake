# What the Windows tests share: scratch folders, disk and registry read-backs, window searches
# and the error-box finders.
add_library(vantiro_win_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/support/disk_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/error_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/registry_read.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/scratch_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/window_search.cpp)
target_include_directories(vantiro_win_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vantiro_win_test_support PUBLIC vantiro_runtime)
