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

# Seeds for the fuzz target, written at test time.
add_executable(zip_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/zip_fuzz_seeds.cpp
               ${CMAKE_CURRENT_LIST_DIR}/zip_fixture.cpp)
target_link_libraries(zip_fuzz_seeds PRIVATE ZLIB::ZLIB)
target_compile_options(zip_fuzz_seeds PRIVATE -Wno-missing-field-initializers)

find_program(VANTIRO_CLANGXX NAMES clang++ clang++-14)
if(VANTIRO_CLANGXX)
  set(zip_fuzz_sources
    ${CMAKE_CURRENT_LIST_DIR}/zip_fuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/posix_unpack_target.cpp
    ${CMAKE_SOURCE_DIR}/platform/zip/unpack_core.cpp
    ${CMAKE_SOURCE_DIR}/platform/zip/entry_path.cpp
    ${CMAKE_SOURCE_DIR}/platform/zip/folder_paths.cpp
    ${CMAKE_SOURCE_DIR}/platform/runtime/text.cpp)
  # The rest of the host build uses g++, which has no libFuzzer: this one target is clang's.
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/zip_fuzz
    COMMAND ${VANTIRO_CLANGXX} -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -I${CMAKE_SOURCE_DIR} ${MINIZIP_CFLAGS}
            ${zip_fuzz_sources} ${MINIZIP_LDFLAGS} -lz -o ${CMAKE_CURRENT_BINARY_DIR}/zip_fuzz
    DEPENDS ${zip_fuzz_sources}
    COMMENT "Building the zip fuzz target with clang" VERBATIM)
  add_custom_target(zip_fuzz_build ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/zip_fuzz)

  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/zip_fuzz_corpus)
  add_test(NAME zip_fuzz_seeds COMMAND ${CMAKE_COMMAND} -E env bash -c
           "rm -rf '${corpus}' && mkdir -p '${corpus}/seeds' '${corpus}/found' && '$<TARGET_FILE:zip_fuzz_seeds>' '${corpus}/seeds'")
  set_tests_properties(zip_fuzz_seeds PROPERTIES FIXTURES_SETUP zip_fuzz_corpus LABELS host)
  add_test(NAME zip_fuzz COMMAND ${CMAKE_CURRENT_BINARY_DIR}/zip_fuzz -runs=20000 -max_len=8192
           -seed=1 ${corpus}/found ${corpus}/seeds)
  set_tests_properties(zip_fuzz PROPERTIES FIXTURES_REQUIRED zip_fuzz_corpus LABELS host TIMEOUT 600)
else()
  message(STATUS "clang++ not found: the zip fuzz target is not built")
endif()
