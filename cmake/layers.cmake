# Each layer's own include root: a folder in the build tree that holds links to just the source
# folders the layer may include, so that an include across a seam the layers forbid does not
# compile. Includes name the layer ("engine/app.h", "games/kit/Voz.h", "hosts/common/...").
#
#   silabeo_include_root(<target> <PUBLIC|PRIVATE|INTERFACE> <folder under src/>...)
function(silabeo_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
