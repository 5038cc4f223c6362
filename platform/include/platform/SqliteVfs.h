// The phone's file system under SQLite: the database library opens files by phone path.
//
// RegisterPhoneSqliteVfs registers a SQLite VFS named "phone" as the default, so that
// sqlite3_open of "\My Storage\Program Files\App\cache.db" opens that file below the device
// root (platform/DeviceRoot.h maps the path, with its rules: letter case, "\" or "/", never
// above the root, never the device's own folder). Journal, WAL and shared-memory files are
// named after the mapped path, so they lie beside the database. Everything but the mapping of
// names (the files' input and output, locks, time, randomness) is the host's default VFS.
// Temporary and in-memory databases work as before.
#pragma once

namespace platform {

// Safe from any thread and as often as wanted; after it, the phone VFS is SQLite's default.
// False when SQLite refused it.
bool RegisterPhoneSqliteVfs();

} // namespace platform
