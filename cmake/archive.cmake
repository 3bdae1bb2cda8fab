# The release archive of this architecture, with the symbols beside it.
cmake_path(SET archive NORMALIZE
  ${PROJECT_BINARY_DIR}/../dist/${STILLREEL_ARCHITECTURE}/Stillreel-${PROJECT_VERSION}-${STILLREEL_ARCHITECTURE}.zip)
set(archive_maker ${PROJECT_SOURCE_DIR}/tools/make_archive.sh)
add_custom_command(OUTPUT ${archive}
  COMMAND ${archive_maker} ${PROJECT_BINARY_DIR} ${SOURCES} ${archive}
  DEPENDS ${archive_maker} stillreel ${clip}
  VERBATIM)
add_custom_target(archive DEPENDS ${archive})
