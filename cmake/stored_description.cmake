# vantiro_stored_description(<target> <symbol> ASSETS <folder>... [DEPENDS <target or file>...])
# Writes the installer window's stored form with the host encoder (the description table and
# the asset files found in the folders) and puts it in <target>'s read-only data as a bytes
# value: declare `extern "C" const std::uint8_t <symbol>[];` and read it with
# bytes_value_of(<symbol>). DEPENDS names what makes the asset files. The block's file is the
# target's property VANTIRO_STORED_DESCRIPTION; target <target>_<symbol> makes it.
function(vantiro_stored_description target symbol)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ASSETS;DEPENDS")
  if(TARGET host::vantiro_description_encoder)
    set(encoder host::vantiro_description_encoder)
  elseif(TARGET vantiro_description_encoder)
    set(encoder vantiro_description_encoder)
  else()
    message(FATAL_ERROR "vantiro_stored_description: the host build has no description encoder")
  endif()
  set(folders "")
  foreach(folder IN LISTS arg_ASSETS)
    list(APPEND folders --assets "${folder}")
  endforeach()
  set(block "${CMAKE_CURRENT_BINARY_DIR}/${symbol}.bin")
  add_custom_command(OUTPUT "${block}"
    COMMAND ${encoder} --out "${block}" ${folders}
    DEPENDS $<TARGET_FILE:${encoder}> ${arg_DEPENDS}
    COMMENT "Encoding the stored window description ${symbol}"
    VERBATIM)
  add_custom_target(${target}_${symbol} DEPENDS "${block}")
  add_dependencies(${target} ${target}_${symbol})
  # Other programs (such as tests that damage the block) find the file here.
  set_target_properties(${target} PROPERTIES VANTIRO_STORED_DESCRIPTION "${block}")
  vantiro_embed_bytes_value(${target} ${symbol} "${block}")
endfunction()
