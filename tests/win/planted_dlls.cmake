# A version.dll and a gdiplus.dll planted beside the installer and beside a program that reads
# versions through the DLL commands: neither may be loaded, while a plain LoadLibraryA from
# the same folder does load them (so the check can fail). Run with the DLL overrides that make
# Wine prefer a DLL in the program's folder the way Windows does.
set(planted_dir ${CMAKE_BINARY_DIR}/tests/planted)
foreach(name version gdiplus)
  add_library(planted_${name} SHARED ${CMAKE_CURRENT_LIST_DIR}/planted/planted_dll.c)
  set_target_properties(planted_${name} PROPERTIES OUTPUT_NAME ${name} PREFIX ""
                        RUNTIME_OUTPUT_DIRECTORY ${planted_dir}/dlls ARCHIVE_OUTPUT_DIRECTORY ${planted_dir}/lib)
endforeach()
target_compile_definitions(planted_version PRIVATE PLANTED_VERSION)
# Exported by their plain names, as version.dll does.
target_link_options(planted_version PRIVATE -Wl,--kill-at)
add_executable(plain_loader ${CMAKE_CURRENT_LIST_DIR}/planted/plain_loader.c)
add_executable(version_probe ${CMAKE_CURRENT_LIST_DIR}/planted/version_probe.cpp
               ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/test_program.rc)
target_link_libraries(version_probe PRIVATE vantiro_installer)
set_target_properties(plain_loader version_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${planted_dir})

add_executable(planted_dlls_test ${CMAKE_CURRENT_LIST_DIR}/planted_dlls_test.cpp)
target_link_libraries(planted_dlls_test PRIVATE vantiro_runtime)
target_compile_definitions(planted_dlls_test PRIVATE
  VANTIRO_TEST_PLANTED="Z:${planted_dir}" VANTIRO_TEST_SETUP="Z:$<TARGET_FILE:VantiroSetup>")
set_target_properties(planted_dlls_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${planted_dir})
add_dependencies(planted_dlls_test planted_version planted_gdiplus plain_loader version_probe VantiroSetup)
vantiro_wine_test(planted_dlls_test)
if(TEST planted_dlls_test)
  set_tests_properties(planted_dlls_test PROPERTIES ENVIRONMENT "WINEDLLOVERRIDES=mscoree,mshtml=\\;version,gdiplus=n,b")
endif()
