#pragma once
// The browser build's data folder: Emscripten's IDBFS mounted over it, so the player's files live in the
// page's IndexedDB storage and survive reloads and closed tabs.
#include <functional>
#include <string>

namespace Engine {

class BrowserStorage {
public:
    /// Mounts the storage at `folder`, loads what earlier visits kept, makes it the data folder and its
    /// persister (each write is copied back into IndexedDB), then calls `ready`. A storage that cannot be
    /// read is logged and the game starts with an empty folder.
    static void Mount(const std::string& folder, std::function<void()> ready);
};

}  // namespace Engine
