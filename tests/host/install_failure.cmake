# The error box texts of a failed install.
add_executable(install_failure_test ${CMAKE_CURRENT_LIST_DIR}/install_failure_test.cpp)
target_link_libraries(install_failure_test PRIVATE vantiro_installer_host)
vantiro_host_test(install_failure_test)
