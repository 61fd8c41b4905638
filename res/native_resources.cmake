# The Windows build: the same resource script, linked into the executable as
# its native resources, so that the system's own resource functions find
# them. Included by res/CMakeLists.txt in place of the embedding.
#
# Only the cards at 1x: the 2x deck serves 200% screens in the Qt build,
# where the platform picks the deck by the screen's scale; a Windows build
# would need per-monitor DPI awareness for that, which it does not declare.
set(QUILANE_NATIVE_RES ${CMAKE_CURRENT_BINARY_DIR}/quilane.res)
set(QUILANE_NATIVE_RES_OBJECT ${CMAKE_CURRENT_BINARY_DIR}/quilane_res.o)
add_custom_command(
  OUTPUT ${QUILANE_NATIVE_RES}
  COMMAND ${LLVM_RC} /C 65001 /L 0x804 /I ${CMAKE_CURRENT_SOURCE_DIR} /I ${CMAKE_CURRENT_BINARY_DIR} /I ${PROJECT_SOURCE_DIR}
          /FO ${QUILANE_NATIVE_RES} -- ${CMAKE_CURRENT_SOURCE_DIR}/quilane.rc
  DEPENDS ${QUILANE_RES_INPUTS} ${CMAKE_CURRENT_BINARY_DIR}/quilane_version.h
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  COMMENT "Compiling resources"
  VERBATIM)
# windres turns the .res into the COFF .rsrc section that the linker lays
# out as the executable's resource directory.
add_custom_command(
  OUTPUT ${QUILANE_NATIVE_RES_OBJECT}
  COMMAND ${CMAKE_RC_COMPILER} --input-format=res --output-format=coff
          -i ${QUILANE_NATIVE_RES} -o ${QUILANE_NATIVE_RES_OBJECT}
  DEPENDS ${QUILANE_NATIVE_RES}
  COMMENT "Converting resources to an object"
  VERBATIM)
add_custom_target(quilane_native_res_object DEPENDS ${QUILANE_NATIVE_RES_OBJECT})

# Linking this gives an executable the program's resources.
add_library(quilane_native_res INTERFACE)
target_sources(quilane_native_res INTERFACE ${QUILANE_NATIVE_RES_OBJECT})
add_dependencies(quilane_native_res quilane_native_res_object)
