# unzip_archive under Wine: a seven-entry archive made by Info-ZIP's zip at build time (embedded
# in the test program), and damaged or hostile archives written byte by byte in the tests.
set(zip_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/zip_fixture)
set(zip_fixture_names app.db core.dll Uninstall.exe tool.exe ui.dll Vantiro.exe net.dll)
set(k 0)
foreach(name ${zip_fixture_names})
  # The test rebuilds the same text: "<name> <k>\n" repeated 500 + 100 * k times.
  string(REPEAT "${name} ${k}\n" 5 line)
  math(EXPR times "100 + 20 * ${k}")
  string(REPEAT "${line}" ${times} content)
  file(WRITE ${zip_fixture_dir}/${name} "${content}")
  math(EXPR k "${k} + 1")
endforeach()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/seven_entries.zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_CURRENT_BINARY_DIR}/seven_entries.zip
  COMMAND zip -q -X -9 ${CMAKE_CURRENT_BINARY_DIR}/seven_entries.zip ${zip_fixture_names}
  WORKING_DIRECTORY ${zip_fixture_dir}
  COMMENT "Zipping the seven-entry test archive" VERBATIM)
add_custom_target(zip_test_fixture DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/seven_entries.zip)

add_executable(zip_test
  ${CMAKE_CURRENT_LIST_DIR}/zip_unzip_archive_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/zip_fixture.cpp)
target_include_directories(zip_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/host)
target_compile_options(zip_test PRIVATE -Wno-missing-field-initializers)
target_link_libraries(zip_test PRIVATE vantiro_zip vantiro_win_test_support ZLIB::ZLIB)
vantiro_embed_bytes_value(zip_test seven_entries_zip ${CMAKE_CURRENT_BINARY_DIR}/seven_entries.zip)
add_dependencies(zip_test zip_test_fixture)
vantiro_wine_test(zip_test)
