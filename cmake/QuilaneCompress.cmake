# quilane_compress(<target> <file>): <file>.gz, made by target <target> in
# every build. Manual pages and the package's changelog are installed
# compressed, as distributions ship them; -n leaves the name and time out,
# so that the same input gives the same bytes.
find_program(GZIP gzip REQUIRED)

function(quilane_compress target file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP} -9 -n -f -k ${file}
    DEPENDS ${file}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()
