# The zip component's core on the host: unit tests under ASan/UBSan, and a libFuzzer target
# (clang) that unpacks arbitrary bytes and checks that nothing lands outside the destination.
add_executable(zip_core_test
  ${CMAKE_CURRENT_LIST_DIR}/zip_entry_path_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_unpack_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zip_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/posix_unpack_target.cpp)
target_link_libraries(zip_core_test PRIVATE vantiro_zip_core ZLIB::ZLIB)
target_compile_options(zip_core_test PRIVATE -Wno-missing-field-initializers)
vantiro_host_test(zip_core_test)
