# The installer's application manifest, read back from the built program.
add_executable(installer_manifest_test ${CMAKE_CURRENT_LIST_DIR}/installer_manifest_test.cpp)
target_link_libraries(installer_manifest_test PRIVATE vantiro_runtime)
target_compile_definitions(installer_manifest_test PRIVATE VANTIRO_TEST_SETUP="Z:$<TARGET_FILE:VantiroSetup>")
add_dependencies(installer_manifest_test VantiroSetup)
vantiro_wine_test(installer_manifest_test)
