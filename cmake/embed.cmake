# Embeds a file in read-only data as a bytes value {1, length, bytes}: symbol[] is the whole block.
function(vantiro_embed_bytes_value target symbol file)
  # One file per target and symbol: programs in one folder may embed blocks under the same symbol.
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_${symbol}.S")
  if(WIN32)
    set(section ".section .rdata,\"dr\"")
  else()
    set(section ".section .rodata")
  endif()
  file(WRITE "${asm}.in" "
#define CAT2(a, b) a##b
#define CAT(a, b) CAT2(a, b)
#define SYM CAT(__USER_LABEL_PREFIX__, ${symbol})
  ${section}
  .balign 16
  .globl SYM
SYM:
  .long 1
  .long END - SYM - 8
  .incbin \"${file}\"
END:
  .byte 0
")
  configure_file("${asm}.in" "${asm}" COPYONLY)
  # Compiled by the C compiler, but as preprocessed assembly (LANGUAGE C alone passes "-x c").
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${file}" LANGUAGE C
                              COMPILE_OPTIONS "-x;assembler-with-cpp")
  target_sources(${target} PRIVATE "${asm}")
endfunction()
