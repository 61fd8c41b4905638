# Typesets one-line spreads that run into the right margin by a fraction
# of a pixel and by several, and one that ends exactly at the margin: the
# error must name how many pixels of the margin the line reaches into
# (never 0), and a line that just fits must pass.
# Where no TeX is installed it stops with a message that CTest counts as
# a skip (cmake -P has no exit code of its own choosing before CMake 3.29).
find_program(XELATEX xelatex)
if(NOT XELATEX)
  message(FATAL_ERROR "xelatex is not installed; cannot typeset the cards")
endif()

# start of the line (px) -> what the run must say; the line is 100 px wide
# on a 200 px card whose right margin begins at x = 194.
set(cases "94.4|runs 1 px into" "96.7|runs 3 px into" "94|")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 start)
  list(LENGTH fields n)
  set(expected "")
  if(n GREATER 1)
    list(GET fields 1 expected)
  endif()
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${WORK}/line.tex "\\begin{spread}\n\\rowat{${start}}\\rule{100bp}{5bp}\n\\end{spread}\n")
  file(WRITE ${WORK}/deck.tex
       "\\documentclass{article}\n\\usepackage{quilane-card}\n\\begin{document}\n"
       "\\quilanecard{411}{200}{50}{${WORK}/line.tex}\n\\end{document}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TEXINPUTS=${CARDS}:
                          ${XELATEX} -no-pdf -interaction=nonstopmode -halt-on-error deck.tex
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  file(READ ${WORK}/deck.log log)
  string(REGEX REPLACE "\n\\(quilane-card\\) +" " " log "${log}")
  if(expected STREQUAL "")
    if(failed)
      message(FATAL_ERROR "a line ending at the margin (start ${start}) was refused")
    endif()
  elseif(NOT failed OR NOT log MATCHES "line 1 of the spread ${expected}")
    string(REGEX MATCH "runs [^ ]+ px into" said "${log}")
    message(FATAL_ERROR "start ${start}: expected \"${expected}\", the run said \"${said}\"")
  endif()
endforeach()
