#include "engine/platform/Log.h"

int main() {
    engine::Log::Info("grillguard starting");
    return 0;
}
