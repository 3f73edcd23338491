#include "app/InputScriptHook.h"

namespace gg::app {

InputScriptLoader& InputScriptReader() {
    static InputScriptLoader reader;
    return reader;
}

}  // namespace gg::app
