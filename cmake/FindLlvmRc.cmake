# Finds llvm-rc, the resource compiler, at the version asked for or later:
# older ones reject parts of the resource script. Sets LLVM_RC (cached; set
# it to choose one) and LLVM_RC_VERSION.
#
# The version is checked on whichever program is found or given. llvm-rc
# itself has no version option, but called by the name llvm-windres the same
# program prints its LLVM version.

function(_llvm_rc_version program out)
  set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/llvm-rc-probe)
  file(REMOVE_RECURSE ${probe})
  file(MAKE_DIRECTORY ${probe})
  file(CREATE_LINK ${program} ${probe}/llvm-windres SYMBOLIC)
  execute_process(COMMAND ${probe}/llvm-windres --version
                  OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE failed)
  file(REMOVE_RECURSE ${probe})
  set(${out} "" PARENT_SCOPE)
  if(NOT failed AND text MATCHES "LLVM version ([0-9]+(\\.[0-9]+)*)")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

function(_llvm_rc_recent_enough ok program)
  _llvm_rc_version(${program} version)
  if(NOT version OR (LlvmRc_FIND_VERSION AND version VERSION_LESS LlvmRc_FIND_VERSION))
    set(${ok} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Distributions keep each LLVM release apart, the plain name often being an
# older one.
set(_llvm_rc_names llvm-rc)
set(_llvm_rc_dirs)
foreach(major RANGE 30 19 -1)
  list(APPEND _llvm_rc_names llvm-rc-${major})
  list(APPEND _llvm_rc_dirs /usr/lib/llvm-${major}/bin)
endforeach()
find_program(LLVM_RC NAMES ${_llvm_rc_names} PATHS ${_llvm_rc_dirs} VALIDATOR _llvm_rc_recent_enough
             DOC "llvm-rc, the resource compiler")

if(LLVM_RC)
  _llvm_rc_version(${LLVM_RC} LLVM_RC_VERSION)
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LlvmRc REQUIRED_VARS LLVM_RC LLVM_RC_VERSION VERSION_VAR LLVM_RC_VERSION)
