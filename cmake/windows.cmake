# Cross build for Windows: static C/C++ run time, so the programs need only DLLs that Windows ships.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Static zlib: the programs must not need a zlib1.dll beside them.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

function(vantiro_host_instrument target)
endfunction()

# The host build exports its build-time tools (asset generators, encoders) for the cross builds.
set(VANTIRO_HOST_BUILD "${CMAKE_SOURCE_DIR}/build/host" CACHE PATH "Host build folder with host-tools.cmake")
if(EXISTS "${VANTIRO_HOST_BUILD}/host-tools.cmake")
  include("${VANTIRO_HOST_BUILD}/host-tools.cmake")
else()
  message(FATAL_ERROR "Build the host preset first: ${VANTIRO_HOST_BUILD}/host-tools.cmake is missing")
endif()

# Every function and datum in a section of its own, so the product's link can drop what nothing
# uses; debug information everywhere, which the product keeps in a file of its own.
# No exceptions either: nothing in these programs throws or catches (the C++ library's own
# failure reports end the program, see platform/runtime/library_failures.cpp); one thread runs
# all C++ code, so function-local statics need no locks.
add_compile_options(-ffunction-sections -fdata-sections -g -fno-exceptions
                    $<$<COMPILE_LANGUAGE:CXX>:-fno-threadsafe-statics>)
# On 32-bit Windows the unwind tables serve only C++ exceptions, and the linker keeps every
# function they name; 64-bit Windows unwinds through them for its own exceptions, so they stay.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  add_compile_options(-fno-asynchronous-unwind-tables -fno-unwind-tables)
endif()

# The shipped program: unused sections dropped (the linker script keeps the unwind tables);
# sections aligned in the file as in memory (4 KiB), so Windows and Wine map the image from the
# file instead of reading each section into private memory, the embedded archive included;
# stripped, with its debug information in <name>.debug beside it, named by a .gnu_debuglink;
# a link map beside it for the size breakdown of tools/check-product.sh.
function(vantiro_product_program target)
  set(dir $<TARGET_FILE_DIR:${target}>)
  set(debug $<TARGET_FILE_BASE_NAME:${target}>.debug)
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,--file-alignment=4096
                      -Wl,-Map=$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.map)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> ${debug}
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug} $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY ${dir}
    COMMENT "Splitting the debug information of ${target} into ${debug}"
    VERBATIM)
endfunction()
