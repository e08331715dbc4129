# The browser build (tools/web): the game's layers compiled by emcc against the static libraries that tools/web
# builds into ZELBO_WEB_PREFIX, linked into build/Web/site (our page, app.js, app.wasm and the packaged assets).
# Left out: what a browser cannot run (the JVM and its JNI bridge, the worker thread of ThreadTimer, glibc's
# backtrace), the verifier, the tests and the benchmarks; in their place the files of the layers' web/
# folders (the browser's storage, stack and native plugin devices).
set(ZELBO_WEB_PREFIX "" CACHE PATH "Static libraries and headers of the web build (tools/web)")
if(NOT EXISTS "${ZELBO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZELBO_WEB_PREFIX must name the web libraries tools/web builds")
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Besides the desktop's warnings: EM_ASM's $0 arguments, and this emcc's libc++ keeping coroutines in
# std::experimental (web/include/coroutine), are as they must be.
set(ZELBO_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
  -Wno-dollar-in-identifier-extension -Wno-deprecated-experimental-coroutine)
set(web_desktop_only
  engine/platform/DesktopJvm.cpp engine/platform/JniJavaBridge.cpp engine/platform/Timer.cpp
  engine/platform/StackTraceCapture.cpp framework/native/DesktopJavaNative.cpp
  framework/native/RecordingJavaDevice.cpp)
list(TRANSFORM web_desktop_only PREPEND ${CMAKE_SOURCE_DIR}/)
set(web_sources)
foreach(d engine framework game combat mechanics visuals)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  list(APPEND web_sources ${found})
endforeach()
list(REMOVE_ITEM web_sources ${web_desktop_only})

# emcc spends most of a file's time on the headers it shares with the others, so the sources are compiled in
# batches (a unity build). A file whose file-local names collide with another's in its batch is compiled
# alone: the compiler names it ("redefinition of ...") and it goes on this list.
set(web_compiled_alone
  engine/anim/AnimationStateMachine.cpp engine/platform/DeviceInfo.cpp engine/platform/FrameClockTimer.cpp
  engine/platform/Inspector.cpp engine/tween/Tweens.cpp engine/ui/VectorShape.cpp)
list(TRANSFORM web_compiled_alone PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${web_compiled_alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# Exceptions are part of the game's error handling: the browser's own (wasm) exceptions carry them.
set(web_flags -sUSE_SDL=0 -fwasm-exceptions)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_compile_options(${web_flags})
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include ${ZELBO_WEB_PREFIX}/include ${ZELBO_WEB_PREFIX}/include/SDL2 ${ZELBO_WEB_PREFIX}/include/bullet
  ${ZELBO_WEB_PREFIX}/include/imgui ${ZELBO_WEB_PREFIX}/include/imgui/backends ${ZELBO_WEB_PREFIX}/include/stb)

add_executable(zelbo_web ${web_sources} ${CMAKE_SOURCE_DIR}/app/zelbo/WindowRun.cpp
  ${CMAKE_SOURCE_DIR}/app/web/main.cpp)
target_include_directories(zelbo_web PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(zelbo_web PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 24)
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

# Our page and the game's icon beside the build's output.
add_custom_command(OUTPUT ${site}/index.html ${site}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/Icons/zelbo-256.png ${site}/icon.png
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/assets/Icons/zelbo-256.png)
add_custom_target(zelbo_web_page ALL DEPENDS ${site}/index.html ${site}/icon.png)
