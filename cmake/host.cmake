# Native build: build-time tools and the tests of the code that needs no Windows.
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
add_library(minizip_unzip INTERFACE)
target_link_libraries(minizip_unzip INTERFACE PkgConfig::MINIZIP ZLIB::ZLIB)

if(VANTIRO_SANITIZE)
  set(VANTIRO_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

# Host test programs get the sanitizers; build-time tools stay plain so they run fast.
function(vantiro_host_test target)
  target_compile_options(${target} PRIVATE ${VANTIRO_SANITIZE_FLAGS})
  target_link_options(${target} PRIVATE ${VANTIRO_SANITIZE_FLAGS})
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES LABELS host
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# Libraries that host tests link get instrumented too.
function(vantiro_host_instrument target)
  target_compile_options(${target} PRIVATE ${VANTIRO_SANITIZE_FLAGS})
endfunction()
