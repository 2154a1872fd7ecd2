# The sample application's programs under Wine: Vantiro.exe shows its window, Uninstall.exe
# removes what an install wrote. The uninstall test changes the machine-wide uninstall entry,
# Run value and links, so it holds the lock that every test touching those holds.
add_executable(sample_app_test ${CMAKE_CURRENT_LIST_DIR}/sample_app_test.cpp)
target_link_libraries(sample_app_test PRIVATE vantiro_runtime vantiro_win_test_support shell32)
target_compile_definitions(sample_app_test PRIVATE VANTIRO_TEST_APP_FILES="Z:${CMAKE_BINARY_DIR}/app/files")
add_dependencies(sample_app_test vantiro_app_archive)
vantiro_wine_test(sample_app_test)
if(TEST sample_app_test)
  set_tests_properties(sample_app_test PROPERTIES RESOURCE_LOCK vantiro_install_state)
endif()
