# The shell-functions library under Wine: special folders and links in a GoogleTest program;
# lnkinfo reading a saved link; the folder dialog driven with xdotool.
add_executable(shell_test ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp)
target_link_libraries(shell_test PRIVATE vantiro_shell vantiro_win_test_support)
vantiro_wine_test(shell_test)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  # The cases that change the prefix's user folders run alone, as a test of their own.
  set_tests_properties(shell_test PROPERTIES ENVIRONMENT "GTEST_FILTER=-ShellFolderAlone.*")
  add_test(NAME shell_folder_missing COMMAND "${VANTIRO_WINE_RUN}" $<TARGET_FILE:shell_test>
           --gtest_filter=ShellFolderAlone.*)
  set_tests_properties(shell_folder_missing PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS wine
                       TIMEOUT 300 RUN_SERIAL TRUE)
endif()

add_executable(shell_link_tool ${CMAKE_CURRENT_LIST_DIR}/shell_link_tool.cpp)
target_link_libraries(shell_link_tool PRIVATE vantiro_shell)
target_link_options(shell_link_tool PRIVATE -municode)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME shell_link_lnkinfo COMMAND ${CMAKE_CURRENT_LIST_DIR}/shell_link_lnkinfo.sh
           $<TARGET_FILE:shell_link_tool>)
  set_tests_properties(shell_link_lnkinfo PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS wine TIMEOUT 300)
endif()

add_executable(pick_folder_probe WIN32 ${CMAKE_CURRENT_LIST_DIR}/pick_folder_probe.cpp)
target_link_libraries(pick_folder_probe PRIVATE vantiro_shell comctl32)
target_link_options(pick_folder_probe PRIVATE -municode)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  # Real key presses go to the focused window: nothing else may run beside it.
  add_test(NAME shell_pick_folder_dialog COMMAND ${CMAKE_CURRENT_LIST_DIR}/pick_folder_dialog.sh
           $<TARGET_FILE:pick_folder_probe>)
  set_tests_properties(shell_pick_folder_dialog PROPERTIES FIXTURES_REQUIRED wine_prefix
                       LABELS wine TIMEOUT 600 RUN_SERIAL TRUE)
endif()
