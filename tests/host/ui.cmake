# The window description table and the kit's property rules.
add_executable(ui_description_test ${CMAKE_CURRENT_LIST_DIR}/ui_description_test.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/ui_assets_test.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/ui_control_rules_test.cpp)
target_link_libraries(ui_description_test PRIVATE vantiro_ui_description)
target_compile_definitions(ui_description_test PRIVATE VANTIRO_UI_ASSET_DIR="${VANTIRO_UI_ASSET_DIR}")
add_dependencies(ui_description_test vantiro_ui_assets)
vantiro_host_test(ui_description_test)

# The navigation's folder choice (installer code that needs no Windows).
add_executable(installer_folder_choice_test ${CMAKE_CURRENT_LIST_DIR}/installer_folder_choice_test.cpp)
target_link_libraries(installer_folder_choice_test PRIVATE vantiro_installer_host)
vantiro_host_test(installer_folder_choice_test)
