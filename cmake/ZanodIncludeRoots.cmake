# Include roots: each library sees, under #include "folder/name.h", only the headers of the
# libraries it links. A library's root is a folder in the build tree holding links to the
# headers directly in its own source folders (not those of their subfolders, which are
# libraries of their own), so an include of a layer the library may not use finds no file.

# zanod_include_root(target PUBLIC|INTERFACE|PRIVATE entry...): an entry is a source folder
# relative to the project (its *.h and *.xpm files) or a single header.
function(zanod_include_root target scope)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${target}")
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS ARGN)
    set(source "${PROJECT_SOURCE_DIR}/${entry}")
    if(IS_DIRECTORY "${source}")
      file(GLOB headers CONFIGURE_DEPENDS "${source}/*.h" "${source}/*.xpm")
      set(folder "${entry}")
    elseif(EXISTS "${source}")
      set(headers "${source}")
      get_filename_component(folder "${entry}" DIRECTORY)
    else()
      message(FATAL_ERROR "include root of ${target}: no ${entry}")
    endif()
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(header IN LISTS headers)
      get_filename_component(name "${header}" NAME)
      file(CREATE_LINK "${header}" "${root}/${folder}/${name}" SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
