// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/file_snapshot.h"

namespace tessaly::platform {

// What the listing of a folder tells about an entry before it is looked at.
enum class ListedType : quint8 { Unknown, Folder, File, Other };

// What one look at an entry (never following a link) tells.
struct EntryStatus {
  enum Kind : quint8 { Folder, File, Other };
  Kind kind = Other;
  bool isLink = false;  // an Other that is a symbolic link
  bool ownerWritable = true;
  qint64 size = 0;
  qint64 accessSeconds = 0;
  qint64 writeSeconds = 0;
  qint32 writeNanoseconds = 0;
  qint64 birthSeconds = 0;
  bool hasBirth = false;
  quint64 device = 0;
  quint64 inode = 0;
  quint64 mountId = 0;        // 0 where the kernel does not tell
  quint32 permissions = 0;    // the mode's permission bits (07777)
  quint32 owner = 0;          // user id
  qint64 allocatedBytes = 0;  // the blocks the file takes on disk, in bytes
  quint32 linkCount = 1;      // the names the file has (hard links)

  qint64 modifiedNanoseconds() const { return writeSeconds * 1'000'000'000 + writeNanoseconds; }
  FileSnapshot snapshot() const { return {device, inode, size, modifiedNanoseconds()}; }
};

// Another mounted file system than the one a walk or a run began on (top): it is its own drive
// and is not entered. The mount tells: a btrfs sub-volume shows another device on the same mount
// and is entered, a bind mount shows the same device on another mount and is not. Without mount
// ids the device tells.
bool isOtherMount(const EntryStatus& entry, const EntryStatus& top);

// One look at a path, the link itself when its last part is one; false with the host's reason.
bool pathStatus(const QString& path, EntryStatus* status, QString* reason = nullptr);

// One look at an open file or folder.
bool descriptorStatus(int fd, EntryStatus* status);

// An open folder descriptor; closes itself.
class OpenFolder {
 public:
  OpenFolder() = default;
  ~OpenFolder() { close(); }
  OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  OpenFolder& operator=(OpenFolder&& other) noexcept;
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  // A root the user named: a link naming the root is followed, nothing below it is.
  // Fails for folders on pseudo file systems.
  static OpenFolder openRoot(const QString& path);
  // A real folder named by its path: a link in the path's last part is refused, never
  // followed (the parts before it are resolved as the system resolves them). Fails for
  // folders on pseudo file systems.
  static OpenFolder openReal(const QString& path);
  // A real sub-folder of this one; never follows a link or triggers an automount.
  OpenFolder openChild(const char* name) const;
  // Takes over a descriptor opened elsewhere in this layer.
  static OpenFolder fromDescriptor(int fd) { return OpenFolder(fd); }

  bool isOpen() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }
  void close();
  // The folder itself.
  bool status(EntryStatus* status) const;
  // An entry of this folder, the link itself when it is one.
  bool entryStatus(const char* name, EntryStatus* status) const;

 private:
  explicit OpenFolder(int fd) : fd_(fd) {}
  static OpenFolder openPath(const QString& path, int flags);
  int fd_ = -1;
};

// The names of one folder, read once in one pass over its descriptor, "." and ".." left out.
// The raw listing is kept, so memory follows the size of this folder only.
class FolderListing {
 public:
  struct Entry {
    const char* name;
    ListedType type;
  };
  class Iterator {
   public:
    Iterator(const char* at, const char* end) : at_(at), end_(end) { skipSelf(); }
    Entry operator*() const;
    Iterator& operator++();
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    void skipSelf();
    const char* at_;
    const char* end_;
  };

  // False when the folder cannot be read (what was read stays).
  bool read(const OpenFolder& folder);
  // Forgets the names; a very large listing also gives back its memory.
  void clear();
  Iterator begin() const { return Iterator(bytes_.data(), bytes_.data() + bytes_.size()); }
  Iterator end() const { return Iterator(bytes_.data() + bytes_.size(), bytes_.data() + bytes_.size()); }

 private:
  std::vector<char> bytes_;
};

// An entry of a folder by its name and kind; a link is Other, never what it leads to.
struct NamedEntry {
  QString name;
  EntryStatus::Kind kind = EntryStatus::Other;
};

// The entries of an open folder, "." and ".." left out, in the order the file system lists
// them. The kind comes from the listing, or where the listing does not tell, from one look at
// the entry. False when the folder cannot be read (what was read stays).
bool readNamedEntries(const OpenFolder& folder, std::vector<NamedEntry>* entries);

// Raises the process's soft limit of open descriptors to its hard limit. A desktop starts
// programs at 1,024, too few for a search that keeps each folder of a large tree open. The
// toolkit and the libraries below it wait with poll, never select, so higher descriptors are safe.
void raiseDescriptorLimit();
// The number of descriptors this process may still open, less a reserve for everything else.
int folderDescriptorBudget();
// Descriptors a search keeps open from its start to its end, on top of folderDescriptorBudget():
// taken from the rest of the limit, at most kMostHeldDescriptors, less what other searches
// running at the same time hold; given back at the end.
class HeldDescriptors {
 public:
  explicit HeldDescriptors(size_t wanted);
  ~HeldDescriptors();
  HeldDescriptors(const HeldDescriptors&) = delete;
  HeldDescriptors& operator=(const HeldDescriptors&) = delete;

  int count() const { return count_; }

 private:
  int count_ = 0;
};
inline constexpr int kMostHeldDescriptors = 32768;
// Makes room in the process's table of descriptors for this many more at once. The table only
// grows, and each time it doubles while other threads run, it waits for every processor: growing
// it once, up front, spares a search that opens many folders from its threads that wait.
void reserveDescriptors(int count);

// Seconds since the epoch moved to local wall-clock seconds (the local offset added).
qint64 localWallSeconds(qint64 secondsSinceEpoch);

}  // namespace tessaly::platform
