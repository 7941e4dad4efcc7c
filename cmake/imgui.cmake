# Dear ImGui, built from the sources scripts/setup installs (never vendored).
set(IMGUI_DIR "/opt/corvane/imgui-1.90.1" CACHE PATH "Dear ImGui 1.90.1 source folder")
if(NOT EXISTS "${IMGUI_DIR}/imgui.h")
  message(FATAL_ERROR "Dear ImGui not found in ${IMGUI_DIR}: run scripts/setup or set IMGUI_DIR")
endif()
# The kit reads the library's internals: only the pinned version will do.
file(STRINGS "${IMGUI_DIR}/imgui.h" imgui_version_line REGEX "^#define IMGUI_VERSION +\"")
string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" imgui_version "${imgui_version_line}")
if(NOT imgui_version STREQUAL "1.90.1")
  message(FATAL_ERROR "${IMGUI_DIR} holds Dear ImGui ${imgui_version}; the program needs exactly 1.90.1")
endif()

# imgui_draw.cpp is compiled through kit/draw/imgui_draw_tessellation.cpp, which
# raises the automatic circle tessellation limits first.
add_library(imgui STATIC
  ${IMGUI_DIR}/imgui.cpp
  ${IMGUI_DIR}/imgui_widgets.cpp
  ${IMGUI_DIR}/imgui_tables.cpp
  ${CMAKE_SOURCE_DIR}/kit/draw/imgui_draw_tessellation.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${IMGUI_DIR})
target_compile_features(imgui PUBLIC cxx_std_20)
target_compile_definitions(imgui PUBLIC IMGUI_DEFINE_MATH_OPERATORS)
# The library normalises anti-aliased edges with the CPU's reciprocal square
# root estimate, whose low bits differ between CPU makers. Turned off, it
# computes 1/sqrt exactly: a second CPU path for the tests, so that a test
# leaning on one CPU's bits fails here rather than on another machine.
option(CORVANE_IMGUI_NO_SSE "Build the library without its SSE reciprocal square root" OFF)
if(CORVANE_IMGUI_NO_SSE)
  target_compile_definitions(imgui PUBLIC IMGUI_DISABLE_SSE)
endif()
if(WIN32)
  target_compile_definitions(imgui PUBLIC IMGUI_ENABLE_WIN32_DEFAULT_IME_FUNCTIONS)
  target_link_libraries(imgui PUBLIC imm32)
endif()

# The library's demo window: the reference frame of the benchmarks.
add_library(imgui_demo STATIC ${IMGUI_DIR}/imgui_demo.cpp)
target_link_libraries(imgui_demo PUBLIC imgui)

if(WIN32)
  add_library(imgui_backends STATIC
    ${IMGUI_DIR}/backends/imgui_impl_win32.cpp
    ${IMGUI_DIR}/backends/imgui_impl_dx9.cpp)
  target_include_directories(imgui_backends SYSTEM PUBLIC ${IMGUI_DIR}/backends)
  target_link_libraries(imgui_backends PUBLIC imgui d3d9 dwmapi)
endif()
