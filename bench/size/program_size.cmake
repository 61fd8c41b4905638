# Prints the program's size, how much of it is the card deck drawn at
# twice the resolution for 200% screens, which a screen at 100% never
# reads, and how much the cards' texts take.
#   cmake -DPROGRAM=... -DRES=... -DDENSE_CARDS=res/cards/2x
#         -DCARD_TEXTS=res/cards/text -P program_size.cmake
file(SIZE ${PROGRAM} program)
file(SIZE ${RES} res)
# In a .res file each resource is its file's data padded to 4 bytes, after
# a 32-byte entry header (ordinal type and name); a bitmap's data is its
# file without the 14-byte file header.
function(resource_bytes files header out_bytes out_count)
  set(total 0)
  foreach(file IN LISTS files)
    file(SIZE ${file} bytes)
    math(EXPR total "${total} + 32 + ((${bytes} - ${header} + 3) / 4) * 4")
  endforeach()
  list(LENGTH files count)
  set(${out_bytes} ${total} PARENT_SCOPE)
  set(${out_count} ${count} PARENT_SCOPE)
endfunction()
file(GLOB pictures ${DENSE_CARDS}/*.bmp)
resource_bytes("${pictures}" 14 dense count)
file(GLOB texts ${CARD_TEXTS}/*.txt)
resource_bytes("${texts}" 0 text_bytes text_count)
math(EXPR without "${program} - ${dense}")
function(mib bytes out)
  math(EXPR tenths "(${bytes} * 10 + 524288) / 1048576")
  math(EXPR whole "${tenths} / 10")
  math(EXPR fraction "${tenths} % 10")
  set(${out} "${whole}.${fraction} MiB" PARENT_SCOPE)
endfunction()
mib(${program} program_mib)
mib(${res} res_mib)
mib(${dense} dense_mib)
mib(${without} without_mib)
mib(${text_bytes} text_mib)
message("Program size:")
message("  the program                      ${program} bytes (${program_mib})")
message("  its resources                    ${res} bytes (${res_mib})")
message("  of them the ${count} cards at 200%    ${dense} bytes (${dense_mib})")
message("  the program without those        ${without} bytes (${without_mib})")
message("  its ${text_count} card texts (resources)   ${text_bytes} bytes (${text_mib})")
