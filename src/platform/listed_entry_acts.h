// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <functional>

#include "platform/directory_reader.h"
#include "platform/file_snapshot.h"

namespace tessaly::platform {

// The acts that remove a file a listing saw. Each reaches the file by its name in its parent
// folder's open descriptor, never by a path, and acts only while that name still holds the
// very file the listing saw (same device and inode, same size and modification time): a folder
// swapped for a link, or a file replaced or edited since, is left alone.

enum class ActResult : quint8 {
  Done,     // the listed file was removed (or opened)
  Changed,  // the name holds another file now, an edited one, or nothing: left alone
  Failed,   // the host refused; the reason says why
};

// The entry, looked at itself (a link is not followed), is the file the snapshot describes.
bool entryIsListed(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot);

// Called between the last check of a file and the act on it, with the act and the file's name
// in its folder. Tests set it to change the tree at exactly that moment; the program never does.
enum class Act : quint8 { Remove, Open, Trash, Link };
using BeforeActHook = std::function<void(Act act, const char* name)>;
void setBeforeActHook(BeforeActHook hook);
void runBeforeActHook(Act act, const char* name);

// Unlinks the entry when it is still the listed one; removed, when given, gets the look that
// checked it.
ActResult removeListedEntry(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot, QString* reason,
                            EntryStatus* removed = nullptr);

// Opens the listed regular file for reading (never through a link) and checks that the open
// file is the listed one; opened receives what the open file is now.
ActResult openListedFile(const OpenFolder& folder, const char* name, const FileSnapshot& snapshot, QFile* file,
                         EntryStatus* opened, QString* reason);

// The folder's absolute path as the host has it now, every link resolved; empty when the
// host cannot tell.
QString folderRealPath(const OpenFolder& folder);

}  // namespace tessaly::platform
