# The clip of the default insert, which the program looks for beside itself.
set(clip ${PROJECT_BINARY_DIR}/minute-of-silence.mp4)
set(clip_maker ${PROJECT_SOURCE_DIR}/tools/make_builtin_clip.sh)
add_custom_command(OUTPUT ${clip} COMMAND ${clip_maker} ${SOURCES}/fonts/onest ${clip} DEPENDS ${clip_maker} VERBATIM)
add_custom_target(builtin_clip DEPENDS ${clip})
