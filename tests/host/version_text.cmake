# The path test and the version cut of the version text.
add_executable(version_text_host_test ${CMAKE_CURRENT_LIST_DIR}/version_text_host_test.cpp)
target_link_libraries(version_text_host_test PRIVATE vantiro_installer_host)
vantiro_host_test(version_text_host_test)
