#pragma once
// Makes every write, flush and truncation SQLite does a kill point, right after it (engine/platform/KillSwitch.h), so a
// kill can land inside a commit. Installed as the default file layer by PlayerPrefs::Open when the kill switch is armed
// or tracing.
namespace engine {

/// Registers the layer once; later calls do nothing. False when SQLite has no default layer to wrap.
bool InstallKillPointVfs();

}  // namespace engine
