# The installer window under Wine and Xvfb, driven by real input (x86_64 build only).
add_executable(ui_probe ${CMAKE_CURRENT_LIST_DIR}/ui_probe.cpp)
target_link_libraries(ui_probe PRIVATE shell32)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND TARGET VantiroSetup)
  add_test(NAME ui_window_e2e
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/ui_window.sh $<TARGET_FILE:VantiroSetup> $<TARGET_FILE:ui_probe>
                   ${CMAKE_BINARY_DIR}/ui-e2e)
  set_tests_properties(ui_window_e2e PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS "wine;e2e" TIMEOUT 900
                       RUN_SERIAL TRUE)
endif()

add_executable(ui_window_test ${CMAKE_CURRENT_LIST_DIR}/ui_window_test.cpp)
target_link_libraries(ui_window_test PRIVATE vantiro_ui vantiro_win_test_support)
vantiro_embed_installer_window(ui_window_test)
vantiro_wine_test(ui_window_test)

add_executable(ui_skin_test ${CMAKE_CURRENT_LIST_DIR}/ui_skin_test.cpp)
target_link_libraries(ui_skin_test PRIVATE vantiro_ui)
vantiro_embed_installer_window(ui_skin_test)
vantiro_wine_test(ui_skin_test)

# Grabs the installer window's frames from the screen during the install end to end.
add_executable(frame_grab ${CMAKE_CURRENT_LIST_DIR}/frame_grab.cpp)
target_link_options(frame_grab PRIVATE -municode)
