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

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(FILTER sources EXCLUDE REGEX "(^|/)\\.")
foreach(name IN LISTS sources)
  set(source ${content_source}/${name})
  if(name MATCHES "^art/(.+)\\.svg$")
    add_content(textures/${CMAKE_MATCH_1}.png COMMAND make-texture ${content_output}/fonts ${source}
                DEPENDS make-texture ${source} ${fonts})
  elseif(source STREQUAL instruments)
    # Not a sound itself, but a part of them all.
  elseif(name MATCHES "^sounds/(.+)\\.json$")
    add_content(sounds/${CMAKE_MATCH_1}.wav COMMAND make-sound ${instruments} ${source}
                DEPENDS make-sound ${source} ${instruments})
  elseif(name MATCHES "\\.json$")
    add_content(${name} COMMAND copy-json ${source} DEPENDS copy-json ${source})
  else()
    add_content(${name} COMMAND ${CMAKE_COMMAND} -E copy ${source} DEPENDS ${source})
  endif()
endforeach()

add_custom_target(content ALL DEPENDS ${content_files})

# A file whose source is gone must not keep working in this build folder alone.
file(GLOB_RECURSE stale ${content_output}/*)
list(REMOVE_ITEM stale ${content_files})
if(stale)
  file(REMOVE ${stale})
endif()
