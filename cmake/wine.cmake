# Windows test programs run under wine64 through tools/wine-run.sh, in the private prefix
# that the wine_prefix fixture boots once per test run.
set(VANTIRO_WINE_RUN "${CMAKE_SOURCE_DIR}/tools/wine-run.sh")

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME wine_prefix_boot COMMAND "${CMAKE_SOURCE_DIR}/tools/wine-prefix.sh")
  set_tests_properties(wine_prefix_boot PROPERTIES FIXTURES_SETUP wine_prefix LABELS wine)
endif()

# A GoogleTest program cross-compiled for Windows and run under Wine (x86_64 build only:
# this machine runs no 32-bit code natively).
function(vantiro_wine_test target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    add_test(NAME ${target} COMMAND "${VANTIRO_WINE_RUN}" $<TARGET_FILE:${target}>)
    set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS wine TIMEOUT 600)
  endif()
endfunction()
