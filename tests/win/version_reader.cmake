# The file version reader and the version text under Wine, against programs whose version
# resources are built here with windres. The fixtures sit beside the test program.
set(version_test_dir ${CMAKE_BINARY_DIR}/tests/version)
set(version_fixtures v_chinese v_english v_zero v_two_byte v_several v_second_only v_no_fileversion
    v_no_translation v_empty_value v_long_table)
set(fixture_targets "")
foreach(f ${version_fixtures})
  add_executable(fixture_${f} ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/stub.c
                 ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/${f}.rc)
  set_target_properties(fixture_${f} PROPERTIES OUTPUT_NAME ${f} RUNTIME_OUTPUT_DIRECTORY ${version_test_dir})
  list(APPEND fixture_targets fixture_${f})
endforeach()
add_executable(fixture_v_none ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/stub.c)
set_target_properties(fixture_v_none PROPERTIES OUTPUT_NAME v_none RUNTIME_OUTPUT_DIRECTORY ${version_test_dir})

add_executable(version_reader_test ${CMAKE_CURRENT_LIST_DIR}/version_reader_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/version_fixtures/test_program.rc)
set_target_properties(version_reader_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${version_test_dir})
# version.dll only for the test's own look at the fixtures; the reader binds its own.
target_link_libraries(version_reader_test PRIVATE vantiro_installer version)
add_dependencies(version_reader_test ${fixture_targets} fixture_v_none)
vantiro_wine_test(version_reader_test)
