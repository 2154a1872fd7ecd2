# The installer imports statically only DLLs that Windows always takes from the system
# (KnownDLLs), and comctl32, which its manifest binds to the side-by-side version 6; anything
# else (version.dll, gdiplus.dll, ...) would be searched for beside the installer first.
add_test(NAME installer_static_imports
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:VantiroSetup>
          -P ${CMAKE_CURRENT_LIST_DIR}/scripts/check_static_imports.cmake)
set_tests_properties(installer_static_imports PROPERTIES LABELS win)
