# Copies the default settings file into the program folder unless one is there,
# whatever the case of its name.
file(GLOB existing "${DST}/*")
foreach(f IN LISTS existing)
  get_filename_component(n "${f}" NAME)
  string(TOUPPER "${n}" upper)
  if(upper STREQUAL "RURUVO.INI")
    return()
  endif()
endforeach()
file(COPY "${SRC}" DESTINATION "${DST}")
