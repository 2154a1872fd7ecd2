# The stored window description on Windows: the host round-trip tests again (code page 936
# through the Windows conversions), and start-up with good and damaged blocks and with the
# run time's or the kit's start failing.
add_executable(description_format_win_test
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_fixture.cpp)
target_link_libraries(description_format_win_test PRIVATE vantiro_description_format)
vantiro_wine_test(description_format_win_test)

add_executable(stored_window_child ${CMAKE_CURRENT_LIST_DIR}/stored_window_child.cpp)
target_link_libraries(stored_window_child PRIVATE vantiro_stored_window)

add_executable(stored_window_test
  ${CMAKE_CURRENT_LIST_DIR}/stored_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../host/description_format_fixture.cpp)
target_link_libraries(stored_window_test PRIVATE vantiro_description_format vantiro_win_test_support)
add_dependencies(stored_window_test stored_window_child)
vantiro_wine_test(stored_window_test)

# The installer itself with a damaged window block: once cut short (a block that cannot be
# read), once with the window's record no longer first (a window that cannot be loaded).
if(TARGET VantiroSetup)
  set(good_block $<TARGET_PROPERTY:VantiroSetup,VANTIRO_STORED_DESCRIPTION>)
  set(cut_block ${CMAKE_CURRENT_BINARY_DIR}/cut_window_block.bin)
  set(no_window_block ${CMAKE_CURRENT_BINARY_DIR}/no_window_block.bin)
  add_custom_command(OUTPUT ${cut_block} ${no_window_block}
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/damage_block.sh ${good_block} ${cut_block} ${no_window_block}
    DEPENDS VantiroSetup_vantiro_window_block ${good_block} ${CMAKE_CURRENT_LIST_DIR}/damage_block.sh
    COMMENT "Damaging copies of the installer's window block")
  foreach(variant CutBlock:${cut_block} NoWindow:${no_window_block})
    string(REPLACE ":" ";" v ${variant})
    list(GET v 0 name)
    list(GET v 1 file)
    add_executable(VantiroSetup${name} WIN32 ${CMAKE_SOURCE_DIR}/installer/main.cpp)
    target_link_libraries(VantiroSetup${name} PRIVATE vantiro_installer)
    vantiro_embed_bytes_value(VantiroSetup${name} vantiro_window_block ${file})
  endforeach()

  # The installer with COM already initialised on its thread in the other apartment mode, so
  # that OLE cannot start.
  add_executable(VantiroSetupComTaken WIN32 ${CMAKE_SOURCE_DIR}/installer/main.cpp)
  target_compile_definitions(VantiroSetupComTaken PRIVATE VANTIRO_TEST_COM_APARTMENT_TAKEN)
  target_link_libraries(VantiroSetupComTaken PRIVATE vantiro_installer)
  vantiro_embed_installer_window(VantiroSetupComTaken)

  add_executable(damaged_installer_test ${CMAKE_CURRENT_LIST_DIR}/damaged_installer_test.cpp)
  target_link_libraries(damaged_installer_test PRIVATE vantiro_win_test_support)
  add_dependencies(damaged_installer_test VantiroSetupCutBlock VantiroSetupNoWindow VantiroSetupComTaken
                   VantiroSetup)
  vantiro_wine_test(damaged_installer_test)
endif()
