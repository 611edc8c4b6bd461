# ctokkm_add_subfolders([EXCEPT names...]): adds every folder beside the calling CMakeLists.txt
# that has a CMakeLists.txt of its own, so a new window, test or benchmark folder needs no edit here.
function(ctokkm_add_subfolders)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(folder ${folders})
    get_filename_component(name ${folder} NAME)
    if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt AND NOT name IN_LIST S_EXCEPT)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
