#pragma once
// A fault hook for headless test runs, to prove that a process killed at any moment relaunches on what it saved.
// Armed, it raises SIGKILL on this process at the end of frame K ("frame:K"), at the K-th save point of the run
// ("save:K") or at the K-th save point of its S-th save ("save:S:K", a save being an outermost SaveScope): a save
// point is each step inside a save between its first and last write (each row written, the moment before the commit,
// each write and flush SQLite makes while it commits, each step of a file's replacement). It may also keep a trace of
// what each save wrote and what an opening found; a traced or armed run counts SQLite's writes (PlayerPrefs installs
// its counting file layer then). Only the program's hidden options arm it, in headless runs; unarmed and untraced,
// every call costs a test of a flag.
//
// The trace is text, one event a line, each event written by one write(2) so a kill never leaves half of one:
//   open <frame> <points> ... close <points>  the outermost save scope, with the save points counted before it;
//                                   what lies between is one save of the game
//   begin <save> <frame> <depth>    a store save starts writing; depth 1 alone, more inside a larger save
//   save <save> <frame>             its rows are written, the commit follows; then one line per change:
//   set <key hex> <kind> <hash>     a value (kind 0 int, 1 float, 2 string; hash of its stored bytes)
//   del <key hex> | clear           a deletion, the whole store emptied
//   committed <save> | failed <save>
//   loaded <rows>, then `have <key hex> <kind> <hash>` per row: what an opening of the store found
//   file <name> <hash>              a file is about to replace its old self; `replaced <name>` once it has
//   kill <where> <point> <frame>    the last line of a killed run
//   end <frames> <points>           the last line of a run that was not killed
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::KillSwitch {

/// "frame:K", "save:K" or "save:S:K" with S and K at least 1; false (and nothing armed) for anything else.
bool Arm(std::string_view spec);
/// True when Arm would take `spec`.
bool IsSpec(std::string_view spec);
/// Appends the trace to `file` (created when missing).
bool SetTrace(const std::filesystem::path& file);
bool Tracing();
/// True once Arm took a kill moment.
bool Armed();
/// Appends whole lines to the trace, in one write.
void Trace(std::string_view lines);
/// The frames ended so far; the frame being played is this plus one.
long Frames();

/// The program calls this after each frame.
void FrameEnded();
/// A save point: counted while a save is open (see SaveScope), and the process dies here when it is the armed one.
void SavePoint(std::string_view where);
/// Marks a save between its first and last write; nested scopes count as one.
class SaveScope {
public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
};
/// How many save scopes are open.
int Depth();
/// Writes the trace's `end` line.
void Finish();
/// Back to unarmed, untraced, counts at zero (tests).
void Reset();

/// FNV-1a 64 of `bytes` after a one-byte `kind`, as 16 hex digits: how the trace names a value.
std::string Hash(int kind, std::string_view bytes);
std::string Hex(std::string_view bytes);

}  // namespace engine::KillSwitch
