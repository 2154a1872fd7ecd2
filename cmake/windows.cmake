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
