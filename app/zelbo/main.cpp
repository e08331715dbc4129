#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("zelbo");
    return 0;
}
