# The embedded archive: stored whole as a bytes value, and (for the sample application's
# archive) the layout the installer expects.
add_executable(payload_test ${CMAKE_CURRENT_LIST_DIR}/payload_test.cpp)
target_link_libraries(payload_test PRIVATE vantiro_payload vantiro_installer)
# Wine sees the build tree under drive Z:.
target_compile_definitions(payload_test PRIVATE
  VANTIRO_TEST_ARCHIVE="Z:${VANTIRO_PAYLOAD_ARCHIVE}"
  VANTIRO_TEST_APP_FILES="Z:${CMAKE_BINARY_DIR}/app/files"
  VANTIRO_TEST_SAMPLE_ARCHIVE=$<STREQUAL:${VANTIRO_PAYLOAD_ARCHIVE},${CMAKE_BINARY_DIR}/app/vantiro.zip>)
set_target_properties(payload_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/payload)
add_dependencies(payload_test vantiro_app_archive)
vantiro_wine_test(payload_test)
