# The product build, build/win32/VantiroSetup.exe, installs once under 32-bit Wine (through
# qemu-user, in a prefix of its own, booted once and kept). Set
# VANTIRO_SKIP_WIN32_RUN=1 to skip it in quick local runs; CI always runs it, and a machine that
# cannot run 32-bit programs fails it.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME product_quick_install_32
           COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/product_install_32.sh ${CMAKE_SOURCE_DIR}/build/win32/VantiroSetup.exe)
  # Alone and last (tests/CMakeLists.txt makes it depend on every other test): while 32-bit
  # programs can run, a booting 64-bit prefix would set up its 32-bit half too, program by
  # program under qemu.
  set_tests_properties(product_quick_install_32 PROPERTIES FIXTURES_REQUIRED wine_prefix RUN_SERIAL TRUE
                       SKIP_RETURN_CODE 77 TIMEOUT 2400 LABELS wine32)
endif()
