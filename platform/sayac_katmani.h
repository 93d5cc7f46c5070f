#pragma once
// A thin layer over the engine's own file layer that counts the bytes the
// connections of a thread read, so that a bar can follow a check that the
// engine runs as one indivisible statement.
#include <QtGlobal>
#include <atomic>
#include <functional>

// The name of the layer, for sqlite3_open_v2; null when it could not be
// registered (the connection then opens on the engine's own layer).
const char* sayac_katmani();
// The counter that the reads of this thread add to from now on; null: none.
void okunan_sayaci_ayarla(std::atomic<qint64>* sayac);
// Tests: called on the reading thread after every counted read, with what
// the thread has read so far, so that a test can act at a point of a check
// of its choice; a result other than SQLITE_OK is what that read returns
// instead (a disk's read error). Set it while no check runs; empty: none.
void okuma_kancasi_ayarla(std::function<int(qint64 okunan)> k);
