/*
 * Keeps a folder of Emscripten's in-memory file system in step with IndexedDB: one load at
 * mounting, then saves as DataFolder's persister asks for them. Both directions are asynchronous:
 * Sync parks its callback in a slot and starts FS.syncfs, and JavaScript later calls
 * zelbo_storage_synced, which takes the callback out and runs it. The persister is set only after
 * the load has ended, just before the caller's `ready`.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FolderSync.h"

namespace {

// Slot 1 holds the load's callback and slot 0 the save's. A second sync in the same direction
// would overwrite the first one's callback, so it has to wait for the first to finish.
std::function<void(const std::string&)>& Pending(int id) {
    static std::function<void(const std::string&)> slots[2];
    return slots[id];
}

// Copies between the mounted folder and IndexedDB (`load`: from IndexedDB); calls back with the error's text.
void Sync(bool load, std::function<void(const std::string&)> done) {
    Pending(load ? 1 : 0) = std::move(done);
    EM_ASM(
        {
            const load = $0;
            FS.syncfs(
                load, function(err) {
                    Module.ccall('zelbo_storage_synced', null, [ 'number', 'string' ],
                                 [ load, err ? String(err.message || err.name || err.errno || err) : "" ]);
                });
        },
        load ? 1 : 0);
}

constexpr int kRetryMs = 1000;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zelbo_storage_synced(int load, const char* error) {
    // Moved out before it runs, so that the callback may itself start a sync that refills the
    // slot.
    auto done = std::move(Pending(load ? 1 : 0));
    if (done) done(error ? error : "");
}

namespace Engine {

void BrowserStorage::Mount(const std::string& folder, std::function<void()> ready) {
    EM_ASM(
        {
            const folder = UTF8ToString($0);
            try {
                // mkdir throws when the folder already exists; mounting can go ahead then too.
                FS.mkdir(folder);
            } catch (e) {
            }
            FS.mount(IDBFS, {}, folder);
        },
        folder.c_str());
    DataFolder::SetPath(folder);
    Sync(true, [folder, ready = std::move(ready)](const std::string& error) {
        if (!error.empty())
            Log::Warning("The browser's storage could not be read (" + error + "); starting afresh");
        // Static because the persister and later saves use it long after this callback has
        // returned.
        static FolderSync sync(
            "the player's data in the browser's storage",
            [](std::function<void(const std::string&)> done) { Sync(false, std::move(done)); },
            [](std::function<void()> retry) {
                // The C call carries just a void pointer, so the function lives on the heap until
                // the timer's unique_ptr frees it.
                auto held = new std::function<void()>(std::move(retry));
                emscripten_async_call(
                    [](void* arg) {
                        std::unique_ptr<std::function<void()>> f(static_cast<std::function<void()>*>(arg));
                        (*f)();
                    },
                    held, kRetryMs);
            });
        DataFolder::SetPersister([](std::function<void()> kept) { sync.Request(std::move(kept)); });
        ready();
    });
}

}  // namespace Engine
