# The target `content` turns the sources in content/ into what the programs load, in <build>/content/.
# docs/content.md describes the formats.

set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_output ${CMAKE_BINARY_DIR}/content)
set(content_files)

add_subdirectory(tools/content)

# add_content(NAME COMMAND word... DEPENDS file-or-tool...) makes one file, named relative to the
# output folder. Its full path is the command's last argument.
function(add_content name)
  cmake_parse_arguments(rule "" "" "COMMAND;DEPENDS" ${ARGN})
  set(file ${content_output}/${name})
  add_custom_command(OUTPUT ${file} COMMAND ${rule_COMMAND} ${file} DEPENDS ${rule_DEPENDS}
                     COMMENT "Making ${name}" VERBATIM)
  set(content_files ${content_files} ${file} PARENT_SCOPE)
endfunction()

set(font_names regular bold bold_italic)
set(font_styles Regular Bold BoldItalic)
foreach(name style IN ZIP_LISTS font_names font_styles)
  find_file(font_${name} RobotoCondensed-${style}.ttf REQUIRED
            PATHS /usr/share/fonts/truetype/roboto PATH_SUFFIXES unhinted hinted)
  add_content(fonts/${name}.ttf COMMAND ${CMAKE_COMMAND} -E copy ${font_${name}}
              DEPENDS ${font_${name}})
endforeach()
set(fonts ${content_files})
set(instruments ${content_source}/sounds/instruments.json)

find_path(flag_folder de.svg REQUIRED PATHS /usr/share/iso-flags-svg/country-4x3)
file(GLOB stencils CONFIGURE_DEPENDS ${content_source}/stencils/*.xml)
set(textures_listed)

# add_art(NAME KIND SOURCE file...) makes all the textures that a source describes. Only the tool
# knows their names, so its list of them, lists/NAME.txt, stands in for them.
function(add_art name kind source)
  add_content(lists/${name}.txt
              COMMAND make-art ${kind} ${source} ${content_output}/fonts ${content_source}/stencils
                      ${flag_folder} ${content_output}/textures
              DEPENDS make-art ${fonts} ${ARGN})
  set(content_files ${content_files} PARENT_SCOPE)
  if(EXISTS ${content_output}/lists/${name}.txt)
    file(STRINGS ${content_output}/lists/${name}.txt listed ENCODING UTF-8)
    set(textures_listed ${textures_listed} ${listed} PARENT_SCOPE)
  endif()
endfunction()

add_art(flags flags ${flag_folder})

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(FILTER sources EXCLUDE REGEX "(^|/)\\.")
foreach(name IN LISTS sources)
  set(source ${content_source}/${name})
  if(name MATCHES "^art/(.+)\\.svg$")
    add_content(textures/${CMAKE_MATCH_1}.png COMMAND make-texture ${content_output}/fonts ${source}
                DEPENDS make-texture ${source} ${fonts})
  elseif(name MATCHES "^(art/.+)\\.json$")
    add_art(${CMAKE_MATCH_1} pictures ${source} ${source} ${stencils})
  elseif(source STREQUAL instruments OR source IN_LIST stencils)
    # Not a result itself, but a part of others.
  elseif(name MATCHES "^sounds/(.+)\\.json$")
    add_content(sounds/${CMAKE_MATCH_1}.wav COMMAND make-sound ${instruments} ${source}
                DEPENDS make-sound ${source} ${instruments})
  elseif(name MATCHES "\\.json$")
    add_content(${name} COMMAND copy-json ${source} DEPENDS copy-json ${source})
  else()
    add_content(${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} DEPENDS ${source})
  endif()

  if(name MATCHES "^(teams/.+)\\.json$")
    add_art(${CMAKE_MATCH_1} teams ${source} ${source} ${stencils})
  elseif(name STREQUAL "definitions/characters.json")
    add_art(portraits portraits ${source} ${source} ${stencils})
  endif()
endforeach()

foreach(sheet fans flag)
  add_content(textures/stadium/${sheet}.png COMMAND make-crowd ${sheet} DEPENDS make-crowd)
endforeach()

add_custom_target(content ALL DEPENDS ${content_files})

# A file whose source is gone must not keep working in this build folder alone.
file(GLOB_RECURSE stale ${content_output}/*)
list(REMOVE_ITEM stale ${content_files} ${textures_listed})
if(stale)
  file(REMOVE ${stale})
endif()
