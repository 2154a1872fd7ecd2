# Every DLL that a quick install and the launch load into the installer under Wine after its
# first instruction (a WINEDEBUG=+loaddll trace), except the KnownDLLs, planted beside the
# installer and beside a program that reads versions through the DLL commands: none may be
# loaded, while a plain LoadLibraryA from the same folder does load each (so the check can fail).
# Run with the DLL overrides that make Wine prefer a DLL in the program's folder the way Windows
# does. Out of reach: what Wine loads before the program's first instruction (kernelbase,
# ucrtbase, win32u, zlib1, and version.dll, which Wine's own user32 imports; for that one the
# check is that its commands are never called) and Wine's own display driver winex11.drv.
set(planted_dir ${CMAKE_BINARY_DIR}/tests/planted)
set(planted_names version gdiplus windowscodecs propsys uxtheme comctl32)
set(planted_list "")
foreach(name ${planted_names})
  add_library(planted_${name} SHARED ${CMAKE_CURRENT_LIST_DIR}/planted/planted_dll.c)
  set_target_properties(planted_${name} PROPERTIES OUTPUT_NAME ${name} PREFIX ""
                        RUNTIME_OUTPUT_DIRECTORY ${planted_dir}/dlls ARCHIVE_OUTPUT_DIRECTORY ${planted_dir}/lib)
  string(APPEND planted_list "\"${name}.dll\",")
endforeach()
list(JOIN planted_names "," planted_overrides)
target_compile_definitions(planted_version PRIVATE PLANTED_VERSION)
# Exported by their plain names, as version.dll does.
target_link_options(planted_version PRIVATE -Wl,--kill-at)
add_executable(plain_loader ${CMAKE_CURRENT_LIST_DIR}/planted/plain_loader.c)
add_executable(version_probe ${CMAKE_CURRENT_LIST_DIR}/planted/version_probe.cpp
               ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/test_program.rc)
target_link_libraries(version_probe PRIVATE vantiro_installer)
set_target_properties(plain_loader version_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${planted_dir})

add_executable(planted_dlls_test ${CMAKE_CURRENT_LIST_DIR}/planted_dlls_test.cpp)
target_link_libraries(planted_dlls_test PRIVATE vantiro_runtime vantiro_win_test_support shell32)
target_compile_definitions(planted_dlls_test PRIVATE
  VANTIRO_TEST_PLANTED="Z:${planted_dir}" VANTIRO_TEST_SETUP="Z:$<TARGET_FILE:VantiroSetup>"
  "VANTIRO_TEST_PLANTED_DLLS=${planted_list}")
set_target_properties(planted_dlls_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${planted_dir})
list(TRANSFORM planted_names PREPEND planted_ OUTPUT_VARIABLE planted_targets)
add_dependencies(planted_dlls_test ${planted_targets} plain_loader version_probe VantiroSetup)
vantiro_wine_test(planted_dlls_test)
if(TEST planted_dlls_test)
  set_tests_properties(planted_dlls_test PROPERTIES RESOURCE_LOCK vantiro_install_state
                       ENVIRONMENT "WINEDLLOVERRIDES=mscoree,mshtml=\\;${planted_overrides}=n,b")
endif()

# The installer as it starts on a Windows without SetDefaultDllDirectories (Vista, Windows 7
# without update KB2533623): the same program, built with that look-up made to fail.
get_target_property(product_window_block VantiroSetup VANTIRO_STORED_DESCRIPTION)
add_executable(VantiroSetupNoDllDirectories WIN32 ${CMAKE_SOURCE_DIR}/installer/main.cpp
               ${CMAKE_SOURCE_DIR}/platform/runtime/system_dll.cpp ${CMAKE_SOURCE_DIR}/installer/VantiroSetup.rc)
target_include_directories(VantiroSetupNoDllDirectories PRIVATE ${CMAKE_SOURCE_DIR}/installer)
target_compile_definitions(VantiroSetupNoDllDirectories PRIVATE VANTIRO_TEST_NO_DLL_DIRECTORIES)
target_link_libraries(VantiroSetupNoDllDirectories PRIVATE vantiro_installer vantiro_program_hooks)
vantiro_embed_bytes_value(VantiroSetupNoDllDirectories vantiro_window_block ${product_window_block})
add_dependencies(VantiroSetupNoDllDirectories VantiroSetup_vantiro_window_block)
set_target_properties(VantiroSetupNoDllDirectories PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${planted_dir})
add_dependencies(planted_dlls_test VantiroSetupNoDllDirectories)
target_compile_definitions(planted_dlls_test PRIVATE
  VANTIRO_TEST_SETUP_NO_DLL_DIRECTORIES="Z:$<TARGET_FILE:VantiroSetupNoDllDirectories>")
