# The programs themselves: machine, GUI subsystem, imports. The win64 build checks the win32
# product too, which tools/build-all.sh builds before it.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  add_test(NAME product_win64 COMMAND ${CMAKE_SOURCE_DIR}/tools/check-product.sh $<TARGET_FILE:VantiroSetup> x86-64)
  add_test(NAME product_win32 COMMAND ${CMAKE_SOURCE_DIR}/tools/check-product.sh ${CMAKE_SOURCE_DIR}/build/win32/VantiroSetup.exe i386)
  set_tests_properties(product_win64 product_win32 PROPERTIES LABELS product)
endif()
