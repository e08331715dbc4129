/*
 * Connects Dear ImGui to the window's SDL events and OpenGL context. The constructor sets up the
 * ImGui context and both backends, ProcessEvent feeds them input, and Frame builds and draws one
 * GUI pass.
 */
#include "engine/render/GuiLayer.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/render/Window.h"
#include "engine/render/detail/Gl.h"

namespace Engine {

GuiLayer::GuiLayer(Window& window) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init(GlIsDesktop() ? "#version 330 core" : "#version 300 es");
}

GuiLayer::~GuiLayer() {
    // Reverse of the constructor: both backends keep their state in the ImGui context, so it goes
    // last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool GuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    // Mouse motion while ImGui wants the mouse returns true; a window event returns false, being
    // neither pointer nor keys.
    return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void GuiLayer::Frame(const std::function<void()>& draw) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (draw) draw();
    ImGui::Render();
    // The GUI goes to the default framebuffer at window size, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.Width(), window_.Height());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Engine
