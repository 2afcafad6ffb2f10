// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/block_vector.h"
#include "core/common/dos_time.h"
#include "platform/file_snapshot.h"

namespace tessaly {

struct FileStamps {
  DosStamp write = 0;
  DosStamp access = 0;
  DosStamp creation = 0;  // 0 where the file system records none
};

// One listed file. Kept small: a million of them must fit in little memory, so the folder
// and the type text are shared indexes, and the name lies in its FoundFiles' store of names
// rather than in a string of its own. The identity and the exact modification time let a
// removal check that the file is still the one listed.
struct FoundFile {
  qint64 size = 0;
  quint64 inode = 0;
  qint64 modifiedNanoseconds = 0;  // since the epoch
  // The blocks it takes on disk, in bytes, counted once per file on the disk: a second name of
  // a file the same listing reached before takes none.
  qint64 allocatedBytes = 0;

  // Valid while the FoundFiles that holds the file lives.
  QStringView name() const { return {nameData_, qsizetype(nameLength_)}; }

 private:
  friend class FoundFiles;
  const char16_t* nameData_ = nullptr;

 public:
  DosStamp writeStamp = 0;
  DosStamp accessStamp = 0;
  DosStamp creationStamp = 0;
  quint32 folder = 0;        // FoundFiles::folderText
  quint32 type : 31 = 0;     // FoundFiles::typeText
  quint32 isFolder : 1 = 0;  // a whole folder listed as one row

 private:
  quint16 nameLength_ = 0;  // a name on Linux has at most 255 bytes
  quint16 device_ = 0;      // FoundFiles::device: a listing meets a few devices
};

// The files a tool lists (a search's collection, a walk's matches, a folder's listing) with
// the texts they share. Grids refer to the files by their index here.
class FoundFiles {
 public:
  FoundFiles();

  // Files handed over one folder after another share one folder text. The snapshot gives the
  // size; one without an identity (a file the user named) never passes a removal's check.
  void add(const QString& folder, const QString& name, const FileStamps& stamps, const platform::FileSnapshot& snapshot,
           qint64 allocatedBytes = 0);
  // A folder listed as one row: the snapshot's size and the allocated bytes are those of all it
  // holds, and its type text is the description given.
  void addFolder(const QString& folder, const QString& name, const QString& description, const FileStamps& stamps,
                 const platform::FileSnapshot& snapshot, qint64 allocatedBytes);

  // Blocks that never move: a file's address, and its name, hold while files are added.
  using Files = BlockVector<FoundFile, 14>;

  // A copy keeps its own names: the files' names point into their FoundFiles' store.
  FoundFiles(const FoundFiles& other);
  FoundFiles& operator=(const FoundFiles&) = delete;

  Files& files() { return files_; }
  const Files& files() const { return files_; }
  const QString& folderText(const FoundFile& file) const { return folders_[file.folder]; }
  // The description of the file's extension; empty without one.
  const QString& typeText(const FoundFile& file) const { return types_[file.type]; }
  // The folder and the name joined as joinPath joins them.
  QString fullPath(const FoundFile& file) const;
  quint64 device(const FoundFile& file) const { return devices_[file.device_]; }
  platform::FileSnapshot snapshot(const FoundFile& file) const {
    return {device(file), file.inode, file.size, file.modifiedNanoseconds};
  }

  const std::vector<QString>& folders() const { return folders_; }
  const std::vector<QString>& types() const { return types_; }

 private:
  quint32 folderIndex(const QString& folder);
  quint32 typeIndex(QStringView name);
  void add(const QString& folder, QStringView name, quint32 type, bool isFolder, const FileStamps& stamps,
           const platform::FileSnapshot& snapshot, qint64 allocatedBytes);
  // A lasting copy of a name's characters.
  const char16_t* keepName(QStringView name);
  quint16 deviceIndex(quint64 device);

  std::vector<QString> folders_;
  std::vector<QString> types_;  // index 0: no extension, the empty text
  // Looked up by a view of a name's extension, with no text made; the keys view the texts in
  // extensions_, whose characters never move (a copy shares them).
  std::vector<QString> extensions_;
  std::unordered_map<std::u16string_view, quint32> typeByExtension_;
  Files files_;
  std::vector<quint64> devices_;
  // The names one after another in large blocks, never moved: a name costs its characters only.
  std::vector<std::unique_ptr<char16_t[]>> nameBlocks_;
  char16_t* nameEnd_ = nullptr;  // where the next name goes in the last block
  qsizetype nameRoom_ = 0;       // characters left there
};

static_assert(sizeof(FoundFile) == 64, "a million files must stay small");

}  // namespace tessaly
