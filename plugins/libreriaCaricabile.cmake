# Libraries the program loads at run time (add-on modules, fixture-type
# plug-ins): named as the program looks them up (no "lib" prefix, ".so"),
# built with hidden visibility so that the factory is the one exported symbol,
# and linked so that they can never import a symbol of the program.
#
# veltaro_libreria_caricabile(<target>
#   NOME <file name without .so>  CARTELLA <output folder>
#   [FABBRICA <exported factory>]  SORGENTI <sources...>  [LIBRERIE <libs...>])
include_guard(GLOBAL)

# Code compiled into a loadable library reads host classes in place without
# linking their type information, which the sanitizer's check of dynamic types
# needs: that one check is left out there.
function(veltaro_oltre_il_confine target)
  if(VELTARO_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  endif()
endfunction()

function(veltaro_libreria_caricabile target)
  cmake_parse_arguments(ARG "" "NOME;CARTELLA;FABBRICA" "SORGENTI;LIBRERIE" ${ARGN})
  add_library(${target} MODULE ${ARG_SORGENTI})
  # Everything but the factory stays local, also what static libraries and
  # the standard library's templates bring in.
  set(esportazioni "${CMAKE_CURRENT_BINARY_DIR}/${target}.esportazioni")
  if(ARG_FABBRICA)
    set(contenuto "{\n  global: ${ARG_FABBRICA};\n  local: *;\n};\n")
  else()
    set(contenuto "{\n  local: *;\n};\n")
  endif()
  file(CONFIGURE OUTPUT "${esportazioni}" CONTENT "${contenuto}")
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    OUTPUT_NAME "${ARG_NOME}"
    LIBRARY_OUTPUT_DIRECTORY "${ARG_CARTELLA}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS "${esportazioni}")
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(${target} PRIVATE
    "LINKER:--no-undefined" "LINKER:--version-script=${esportazioni}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBRERIE})
  veltaro_oltre_il_confine(${target})
endfunction()
