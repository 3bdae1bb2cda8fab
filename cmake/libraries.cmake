# Libraries that ./dev fetched. Their sources stay in the cache folder.
file(REAL_PATH ${PROJECT_SOURCE_DIR}/build/deps/sources SOURCES)

add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE ${SOURCES}/json/include)

if(WIN32)
  add_library(libcurl INTERFACE)
  target_compile_definitions(libcurl INTERFACE CURL_STATICLIB)
  target_link_libraries(libcurl INTERFACE curl z ws2_32 crypt32 bcrypt secur32 iphlpapi)
endif()

if(BUILD_TESTING)
  set(google ${SOURCES}/googletest)
  add_library(googletest STATIC ${google}/googletest/src/gtest-all.cc ${google}/googlemock/src/gmock-all.cc)
  target_include_directories(googletest SYSTEM
    PUBLIC ${google}/googletest/include ${google}/googlemock/include
    PRIVATE ${google}/googletest ${google}/googlemock)
  target_compile_options(googletest PUBLIC -O0)
endif()

add_library(imgui STATIC
  ${SOURCES}/imgui/imgui.cpp ${SOURCES}/imgui/imgui_draw.cpp
  ${SOURCES}/imgui/imgui_tables.cpp ${SOURCES}/imgui/imgui_widgets.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${SOURCES}/imgui)
target_compile_definitions(imgui PUBLIC
  ImDrawIdx=unsigned IMGUI_USE_WCHAR32 IMGUI_DEFINE_MATH_OPERATORS
  IMGUI_DISABLE_DEMO_WINDOWS IMGUI_DISABLE_DEBUG_TOOLS IMGUI_DISABLE_DEFAULT_FONT IMGUI_DISABLE_OBSOLETE_FUNCTIONS
  IMGUI_DISABLE_WIN32_FUNCTIONS IMGUI_DISABLE_DEFAULT_SHELL_FUNCTIONS)
target_compile_options(imgui PRIVATE "-ffile-prefix-map=${SOURCES}/=")
