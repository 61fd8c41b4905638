# Regenerates every card into WORK and fails if any committed picture (of
# either deck, 2x/ holding the one at twice the resolution), cards.rc,
# cards2x.rc or the record of glyphs drawn differs by a byte, or if the
# sets of pictures differ.
# Where no TeX is installed it stops with a message that CTest counts as
# a skip (cmake -P has no exit code of its own choosing before CMake 3.29).
find_program(XELATEX xelatex)
if(NOT XELATEX)
  message(FATAL_ERROR "xelatex is not installed; cannot regenerate the cards")
endif()

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND sh ${TYPESET} ${CARDS} ${WORK} ${RASTER} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the card pipeline failed")
endif()

file(GLOB committed RELATIVE ${CARDS} ${CARDS}/*.bmp ${CARDS}/2x/*.bmp)
file(GLOB regenerated RELATIVE ${WORK} ${WORK}/*.bmp ${WORK}/2x/*.bmp)
list(SORT committed)
list(SORT regenerated)
if(NOT committed STREQUAL regenerated)
  message(FATAL_ERROR "pictures differ in number: committed ${committed}, regenerated ${regenerated}")
endif()
set(stale "")
foreach(name IN LISTS committed ITEMS cards.rc cards2x.rc glyphs-drawn.tsv)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CARDS}/${name} ${WORK}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${name})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "out of date, run `make cards`: ${stale}")
endif()
