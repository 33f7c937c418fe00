# add_layer(NAME FOLDERS folder...) makes a library of the given folders of src/.
#
# A layer's include path holds links to its own folders only, so it sees just itself and the layers
# that it links: an include in the wrong direction does not compile. Files named main.cpp belong to
# the programs.
function(add_layer name)
  cmake_parse_arguments(layer "" "" FOLDERS ${ARGN})
  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})
  set(sources)
  foreach(folder IN LISTS layer_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${includes})
endfunction()
