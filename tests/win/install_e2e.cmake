# The install end to end under Wine and Xvfb: real clicks on the real window, checked with real
# clients (wine reg, wine uninstaller, lnkinfo, unzip, ps). A second installer is built around a
# damaged copy of the application's archive through VANTIRO_PAYLOAD_ARCHIVE, in a build folder of
# its own (build/win64-damaged) where only its VantiroSetup target is built.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND TARGET VantiroSetup AND NOT VANTIRO_E2E_NESTED)
  set(e2e_dir ${CMAKE_BINARY_DIR}/install-e2e)
  set(e2e_archive ${CMAKE_BINARY_DIR}/app/vantiro.zip)
  set(e2e_damaged_archive ${e2e_dir}/vantiro-damaged.zip)
  add_custom_command(OUTPUT ${e2e_damaged_archive}
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/damage_archive.sh ${e2e_archive} ${e2e_damaged_archive}
    DEPENDS ${e2e_archive} ${CMAKE_SOURCE_DIR}/tests/e2e/damage_archive.sh
    COMMENT "Damaging a copy of the application's archive" VERBATIM)
  add_custom_target(install_e2e_damaged_archive DEPENDS ${e2e_damaged_archive})
  add_dependencies(install_e2e_damaged_archive vantiro_app_archive)

  include(ExternalProject)
  set(e2e_damaged_build ${CMAKE_BINARY_DIR}-damaged)
  ExternalProject_Add(install_e2e_damaged_setup
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${e2e_damaged_build}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DVANTIRO_HOST_BUILD=${VANTIRO_HOST_BUILD} -DVANTIRO_DEPS_DIR=${VANTIRO_DEPS_DIR}
               -DVANTIRO_PAYLOAD_ARCHIVE=${e2e_damaged_archive} -DVANTIRO_E2E_NESTED=ON
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target VantiroSetup
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    DEPENDS install_e2e_damaged_archive)

  add_test(NAME install_e2e
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_e2e.sh $<TARGET_FILE:VantiroSetup>
                   ${e2e_damaged_build}/VantiroSetup.exe $<TARGET_FILE:ui_probe>
                   $<TARGET_FILE:install_started_marker> ${e2e_archive} ${e2e_dir})
  # Shares the machine's uninstall entry, autostart value and links with the handler tests.
  set_tests_properties(install_e2e PROPERTIES FIXTURES_REQUIRED wine_prefix LABELS "wine;e2e" TIMEOUT 900
                       RUN_SERIAL TRUE RESOURCE_LOCK vantiro_install_state)
endif()
