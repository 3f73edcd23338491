/*
 * Registers an SQLite VFS that wraps the default one and calls KillSwitch::SavePoint after each
 * write, truncate and sync. InstallKillPointVfs finds the real layer, fills the two method tables
 * and makes the wrapper the default. From then on SQLite calls Open, which opens the real file
 * inside the same memory block, and the file methods reach it through Real. Results come back
 * unchanged, and everything else is plain forwarding.
 */
#include "engine/prefs/KillPointVfs.h"

#include <sqlite3.h>

#include "engine/platform/KillSwitch.h"

namespace engine {
namespace {

// The wrapped file sits right after this header in the memory SQLite gives xOpen.
struct File {
    // Must stay the first member: SQLite only knows a sqlite3_file*, and Real casts that pointer
    // back to File*.
    sqlite3_file base;
    sqlite3_file* real;
};

// Set by InstallKillPointVfs before the wrapper is registered, so each forwarding function can use
// it unchecked.
sqlite3_vfs* g_real = nullptr;
// SQLite keeps the pointers to this and to g_methods, so both need static storage.
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

int Close(sqlite3_file* f) {
    // The real file may have no methods, and then there is nothing to close.
    int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), p, n, at);
}
// Each point follows the call it counts: a kill after the last write of a commit finds the commit in the file.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    const int rc = Real(f)->pMethods->xWrite(Real(f), p, n, at);
    // Counted whatever rc says, so a failed write is a point too.
    KillSwitch::SavePoint("sqlite-write");
    return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    const int rc = Real(f)->pMethods->xTruncate(Real(f), size);
    KillSwitch::SavePoint("sqlite-truncate");
    return rc;
}
int Sync(sqlite3_file* f, int flags) {
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    KillSwitch::SavePoint("sqlite-sync");
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// g_methods claims version 3 for every file, while the real file may offer less. The shared-memory
// and mapping calls therefore check here before using a method that an older table does not have.
int Version(sqlite3_file* f) {
    return Real(f)->pMethods->iVersion;
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Without shared memory the mapping has to fail, so that SQLite does not go on as if it had
    // the WAL index.
    if (Version(f) < 2) return SQLITE_IOERR_SHMMAP;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    if (Version(f) < 2) return SQLITE_IOERR_SHMLOCK;
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    if (Version(f) >= 2) Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    // Nothing could have been mapped, so there is nothing to undo and this is a success.
    if (Version(f) < 2) return SQLITE_OK;
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
// A layer without memory mapping answers "not mapped", and SQLite reads instead.
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    if (Version(f) < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    if (Version(f) < 3) return SQLITE_OK;
    return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // The real file begins sizeof(File) bytes into the block; szOsFile, set at installation,
    // reserves the room for it.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Cleared first, so that the test after xOpen does not read leftover memory if the real layer
    // returns early without setting it.
    file->real->pMethods = nullptr;
    // The real layer gets itself as the first argument, not the wrapper, because it may read its
    // own fields through that pointer.
    int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // Without methods SQLite calls no xClose; a failed open of the real file leaves none.
    f->pMethods = file->real->pMethods ? &g_methods : nullptr;
    return rc;
}

// The other calls go to the wrapped layer as they are.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return g_real->xDlOpen(g_real, name);
}
void DlError(sqlite3_vfs*, int n, char* out) {
    g_real->xDlError(g_real, n, out);
}
// A function that returns a function pointer: the outer (void) belongs to the returned function,
// the inner list to DlSym.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_real->xDlSym(g_real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    g_real->xDlClose(g_real, handle);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
    return g_real->xRandomness(g_real, n, out);
}
int Sleep(sqlite3_vfs*, int micros) {
    return g_real->xSleep(g_real, micros);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
    // This method may be absent in the real layer; 0 then stands for no error code.
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    // Part of version 2 of the VFS structure, which InstallKillPointVfs demands of the real layer.
    return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

// Call this before opening the databases that should be counted, since a connection keeps the VFS
// it was opened with.
bool InstallKillPointVfs() {
    // Once the wrapper is the default, a new search would return the wrapper itself, and its calls
    // would then forward to themselves forever.
    if (g_real) return true;
    // A null name asks for the default VFS.
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    // The wrapper forwards the version-2 calls and the version-3 file methods (the WAL's shared memory, mapping).
    if (!real || real->iVersion < 2) return false;
    g_real = real;
    g_methods = sqlite3_io_methods{};
    g_methods.iVersion = 3;
    g_methods.xClose = Close;
    g_methods.xRead = Read;
    g_methods.xWrite = Write;
    g_methods.xTruncate = Truncate;
    g_methods.xSync = Sync;
    g_methods.xFileSize = FileSize;
    g_methods.xLock = Lock;
    g_methods.xUnlock = Unlock;
    g_methods.xCheckReservedLock = CheckReservedLock;
    g_methods.xFileControl = FileControl;
    g_methods.xSectorSize = SectorSize;
    g_methods.xDeviceCharacteristics = DeviceCharacteristics;
    g_methods.xShmMap = ShmMap;
    g_methods.xShmLock = ShmLock;
    g_methods.xShmBarrier = ShmBarrier;
    g_methods.xShmUnmap = ShmUnmap;
    g_methods.xFetch = Fetch;
    g_methods.xUnfetch = Unfetch;

    g_vfs = sqlite3_vfs{};
    // Version 2 tells SQLite not to look for the version-3 system call methods, which are not
    // filled in.
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes per file. With 8-byte pointers File takes 16, so a real
    // layer that needs 120 gives 136.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    // FullPathname hands SQLite's buffer straight to the real layer, so both must agree on the
    // longest path.
    g_vfs.mxPathname = real->mxPathname;
    g_vfs.zName = "gg-killpoints";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xDlOpen = DlOpen;
    g_vfs.xDlError = DlError;
    g_vfs.xDlSym = DlSym;
    g_vfs.xDlClose = DlClose;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes this the default, so connections opened without a VFS name go through it.
    return sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

}  // namespace engine
