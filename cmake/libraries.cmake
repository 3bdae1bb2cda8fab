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
  add_library(gtest_main STATIC
    ${google}/googletest/src/gtest-all.cc ${google}/googlemock/src/gmock-all.cc ${google}/googlemock/src/gmock_main.cc)
  target_include_directories(gtest_main SYSTEM
    PUBLIC ${google}/googletest/include ${google}/googlemock/include
    PRIVATE ${google}/googletest ${google}/googlemock)
  target_compile_options(gtest_main PUBLIC -O0)
endif()
