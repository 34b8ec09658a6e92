# morlo_embed(TARGET SYMBOL FILE): builds FILE into TARGET as
#   extern const unsigned char SYMBOL[];  extern const std::size_t SYMBOL_size;
# (both in the global namespace). The source is regenerated when FILE changes.
set(MORLO_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)

function(morlo_embed target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol} -P ${MORLO_EMBED_SCRIPT}
    DEPENDS ${file} ${MORLO_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
