# The DLL command binding under Wine: system folder only, failures end the program with the
# run time's error box.
add_executable(dll_command_fatal_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/dll_command_fatal_probe.cpp)
target_link_libraries(dll_command_fatal_probe PRIVATE vantiro_dll)
set_target_properties(dll_command_fatal_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/dll)

add_executable(dll_commands_test ${CMAKE_CURRENT_LIST_DIR}/dll_commands_test.cpp)
target_link_libraries(dll_commands_test PRIVATE vantiro_dll vantiro_win_test_support)
set_target_properties(dll_commands_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/dll)
add_dependencies(dll_commands_test dll_command_fatal_probe)
vantiro_wine_test(dll_commands_test)
