# The operator's guide: the chapters of docs/guide/ in their file order, rendered by pandoc into
# one HTML file with the pictures beside it, in the build's share/ctokkm/guide/ (where the program
# of the build's bin folder finds it, as an installed one finds /usr/share/ctokkm/guide/).

find_program(PANDOC pandoc REQUIRED)
set(guide_source ${PROJECT_SOURCE_DIR}/docs/guide)
set(guide_output ${PROJECT_BINARY_DIR}/share/ctokkm/guide)
file(GLOB guide_chapters CONFIGURE_DEPENDS ${guide_source}/[0-9][0-9]-*.md)
list(SORT guide_chapters)
file(GLOB guide_images CONFIGURE_DEPENDS ${guide_source}/images/*.png)

add_custom_command(
  OUTPUT ${guide_output}/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${guide_output}/images
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${guide_source}/images ${guide_output}/images
  COMMAND ${PANDOC} --from markdown --to html5 --standalone --toc --toc-depth=2
          --css guide.css --metadata lang=ru --metadata "title=Руководство оператора ЦТО ККМ"
          --output ${guide_output}/index.html ${guide_chapters}
  COMMAND ${CMAKE_COMMAND} -E copy ${guide_source}/guide.css ${guide_output}/guide.css
  DEPENDS ${guide_chapters} ${guide_images} ${guide_source}/guide.css
  COMMENT "Руководство оператора (HTML)" VERBATIM)
add_custom_target(ctokkm_guide ALL DEPENDS ${guide_output}/index.html)

install(DIRECTORY ${guide_output}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ctokkm/guide)
