# The install sequence, its completion, the launch and the clean-up, driven through a stand-in
# window under Wine. They share the machine's uninstall entry, autostart value and links, so
# they never run at the same time as each other.
set(install_test_dir ${CMAKE_CURRENT_LIST_DIR})

# Stands in for the installed application: records that it was started and how.
add_executable(install_started_marker WIN32 ${install_test_dir}/install_started_marker.cpp
               ${install_test_dir}/install_started_marker.rc)

# Clicks "立即体验" in a process of its own, since the handler ends its process.
add_executable(install_launch_driver ${install_test_dir}/install_launch_driver.cpp)
target_link_libraries(install_launch_driver PRIVATE vantiro_installer)

foreach(t install_completion_test install_sequence_test install_launch_test)
  add_executable(${t} ${install_test_dir}/${t}.cpp)
  target_link_libraries(${t} PRIVATE vantiro_installer vantiro_win_test_support shell32 ole32 uuid)
  add_dependencies(${t} install_started_marker install_launch_driver)
  vantiro_wine_test(${t})
  if(TEST ${t})
    set_tests_properties(${t} PROPERTIES RESOURCE_LOCK vantiro_install_state)
  endif()
endforeach()
