# The browser build (tools/web): the game's layers compiled by emcc against the static libraries that tools/web
# builds into ZELBO_WEB_PREFIX, linked into build/Web/site (our page, app.js, app.wasm and the packaged assets).
# Left out: what a browser cannot run (the JVM bridge, the worker thread of ThreadTimer, glibc's backtrace),
# the verifier, the tests and the benchmarks; in their place the files of the layers' web/ folders.
set(ZELBO_WEB_PREFIX "" CACHE PATH "Static libraries and headers of the web build (tools/web)")
if(NOT EXISTS "${ZELBO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZELBO_WEB_PREFIX must name the web libraries tools/web builds")
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(ZELBO_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
set(web_desktop_only
  engine/platform/DesktopJvm.cpp engine/platform/JniJavaBridge.cpp engine/platform/Timer.cpp
  engine/platform/StackTraceCapture.cpp framework/native/AndroidNative.cpp
  framework/native/DesktopJavaNative.cpp framework/native/RecordingJavaDevice.cpp)
list(TRANSFORM web_desktop_only PREPEND ${CMAKE_SOURCE_DIR}/)
set(web_sources)
foreach(d engine framework game combat mechanics visuals)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  list(APPEND web_sources ${found})
endforeach()
list(REMOVE_ITEM web_sources ${web_desktop_only})

# Exceptions are part of the game's error handling: the browser's own (wasm) exceptions carry them.
set(web_flags -sUSE_SDL=0 -fwasm-exceptions)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_compile_options(${web_flags})
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include ${ZELBO_WEB_PREFIX}/include ${ZELBO_WEB_PREFIX}/include/SDL2 ${ZELBO_WEB_PREFIX}/include/bullet
  ${ZELBO_WEB_PREFIX}/include/imgui ${ZELBO_WEB_PREFIX}/include/imgui/backends ${ZELBO_WEB_PREFIX}/include/stb)

add_executable(zelbo_web ${web_sources} ${CMAKE_SOURCE_DIR}/app/zelbo/WindowRun.cpp
  ${CMAKE_SOURCE_DIR}/app/web/main.cpp)
target_include_directories(zelbo_web PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(zelbo_web PRIVATE ${ZELBO_WARNINGS})
set(site ${CMAKE_BINARY_DIR}/site)
set_target_properties(zelbo_web PROPERTIES OUTPUT_NAME app RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
foreach(lib SDL2 Bullet ImGui Stb crypto)
  target_link_libraries(zelbo_web PRIVATE ${ZELBO_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
# WebGL 2 only, the JavaScript helpers SDL's audio calls, the data folder on IndexedDB, memory that grows with the scenes, the assets packaged beside
# the script (the committed solution scripts stay out: the game never reads them).
target_link_options(zelbo_web PRIVATE ${web_flags} -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall -lidbfs.js
  --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets --exclude-file ${CMAKE_SOURCE_DIR}/assets/Solutions)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET zelbo_web APPEND PROPERTY LINK_DEPENDS ${web_assets})

# Our page beside the build's output.
add_custom_command(TARGET zelbo_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html)
