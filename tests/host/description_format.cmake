# The stored window description: encoder and parser round trip, damaged blocks.
add_executable(description_format_test
  ${CMAKE_CURRENT_LIST_DIR}/description_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/description_format_fixture.cpp)
target_link_libraries(description_format_test PRIVATE vantiro_description_format)
vantiro_host_test(description_format_test)

# The parser under libFuzzer (clang; the fixed code page 936 texts come ready-made from the
# host compiler's object). A bounded run starts from an encoded description.
find_program(VANTIRO_CLANGXX NAMES clang++ clang++-14)
if(VANTIRO_CLANGXX)
  add_executable(description_fuzz_seed
    ${CMAKE_CURRENT_LIST_DIR}/description_fuzz_seed.cpp
    ${CMAKE_CURRENT_LIST_DIR}/description_format_fixture.cpp)
  target_link_libraries(description_fuzz_seed PRIVATE vantiro_description_format)
  target_compile_options(description_fuzz_seed PRIVATE ${VANTIRO_SANITIZE_FLAGS})
  target_link_options(description_fuzz_seed PRIVATE ${VANTIRO_SANITIZE_FLAGS})

  set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz/description_parse_fuzz)
  set(fuzz_sources
    ${CMAKE_CURRENT_LIST_DIR}/description_parse_fuzz.cpp
    ${VANTIRO_DESCRIPTION_PARSER_SOURCES}
    ${CMAKE_SOURCE_DIR}/ui/description_format/description_encoder.cpp
    ${CMAKE_SOURCE_DIR}/platform/runtime/text.cpp)
  add_custom_command(OUTPUT ${fuzz_bin}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fuzz
    COMMAND ${VANTIRO_CLANGXX} -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -I${CMAKE_SOURCE_DIR} ${fuzz_sources}
            $<TARGET_OBJECTS:vantiro_description_texts> -o ${fuzz_bin}
    DEPENDS ${fuzz_sources} vantiro_description_texts $<TARGET_OBJECTS:vantiro_description_texts>
    COMMAND_EXPAND_LISTS
    COMMENT "Building the description parser's fuzz target with clang")
  add_custom_target(description_parse_fuzz ALL DEPENDS ${fuzz_bin})

  set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/description_fuzz)
  # Each run starts from the seed alone, so runs are alike.
  add_test(NAME description_fuzz_seed
    COMMAND sh -c "rm -rf '${fuzz_dir}' && mkdir -p '${fuzz_dir}/seed' '${fuzz_dir}/found'")
  add_test(NAME description_fuzz_seed_block COMMAND description_fuzz_seed ${fuzz_dir}/seed/window.bin)
  set_tests_properties(description_fuzz_seed PROPERTIES FIXTURES_SETUP description_fuzz_dirs LABELS host)
  set_tests_properties(description_fuzz_seed_block PROPERTIES FIXTURES_SETUP description_fuzz_corpus
    FIXTURES_REQUIRED description_fuzz_dirs LABELS host)
  if(TARGET vantiro_description_encoder)
    # The installer's own block as a second starting input.
    add_test(NAME description_fuzz_seed_installer
      COMMAND vantiro_description_encoder --out ${fuzz_dir}/seed/installer.bin --assets ${VANTIRO_UI_ASSET_DIR})
    set_tests_properties(description_fuzz_seed_installer PROPERTIES FIXTURES_SETUP description_fuzz_corpus
      FIXTURES_REQUIRED description_fuzz_dirs LABELS host)
  endif()
  add_test(NAME description_parse_fuzz
    COMMAND ${fuzz_bin} -runs=20000 -max_len=131072 -seed=1 ${fuzz_dir}/found ${fuzz_dir}/seed)
  set_tests_properties(description_parse_fuzz PROPERTIES FIXTURES_REQUIRED description_fuzz_corpus LABELS host
    TIMEOUT 600)
endif()

add_executable(description_writer_test
  ${CMAKE_CURRENT_LIST_DIR}/description_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/description_format_fixture.cpp)
target_link_libraries(description_writer_test PRIVATE vantiro_description_writer)
vantiro_host_test(description_writer_test)

# The installer's own table, with the asset files the build makes.
if(TARGET vantiro_ui_description)
  add_executable(description_table_test
    ${CMAKE_CURRENT_LIST_DIR}/description_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/description_format_fixture.cpp)
  target_link_libraries(description_table_test PRIVATE vantiro_description_writer vantiro_ui_description)
  target_compile_definitions(description_table_test PRIVATE VANTIRO_UI_ASSET_DIR="${VANTIRO_UI_ASSET_DIR}")
  add_dependencies(description_table_test vantiro_ui_assets)
  vantiro_host_test(description_table_test)
endif()
