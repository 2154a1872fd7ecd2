# Folder texts and failed installs end to end under Wine and Xvfb: text typed into the real
# window, what was registered read back with wine reg and lnkinfo, the uninstaller run through
# wine uninstaller, and the error box of each failure cause read from the screen.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND TARGET VantiroSetup AND NOT VANTIRO_E2E_NESTED)
  # Holds a file open as the zip component holds its archive, for a second program's view.
  add_executable(hold_file ${CMAKE_CURRENT_LIST_DIR}/hold_file.cpp)
  target_link_libraries(hold_file PRIVATE shell32)

  add_test(NAME install_failures_e2e
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_failures_e2e.sh $<TARGET_FILE:VantiroSetup>
                   $<TARGET_FILE:ui_probe> $<TARGET_FILE:hold_file> ${CMAKE_BINARY_DIR}/app/vantiro.zip
                   ${CMAKE_BINARY_DIR}/install-failures-e2e)
  # Shares the machine's uninstall entry, autostart value and links with the other install tests.
  set_tests_properties(install_failures_e2e PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS "wine;e2e"
                       TIMEOUT 900 RUN_SERIAL TRUE RESOURCE_LOCK vantiro_install_state)
endif()
