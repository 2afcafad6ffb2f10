// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/folder_stack.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "platform/folder_removal.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

using platform::EntryStatus;
using platform::OpenFolder;

// The top and the level being worked on.
constexpr int kFewestDescriptors = 2;

// Only device and inode are compared, so a folder whose contents changed still counts as the same
// folder.
bool sameFolder(const EntryStatus& a, const EntryStatus& b) { return a.device == b.device && a.inode == b.inode; }

}  // namespace

QString changedFolderReason() { return QCoreApplication::translate("FolderStack", "it changed during the run"); }

void FolderStack::Level::readListing() {
  listing.read(*folder);
  next = listing.begin();
}

void FolderStack::Level::takeListing(const platform::FolderListing& readAhead) {
  listing = readAhead;
  next = listing.begin();
}

// The budget is raised to at least 2; a budget of 0 or 1 becomes 2.
FolderStack::FolderStack(int descriptorBudget) : descriptorBudget_(std::max(kFewestDescriptors, descriptorBudget)) {}

// lowestOpen_ at 1 means no level below the top has given back a descriptor; pathLength lets
// pathOf(0) cut path_ back to the top's path.
FolderStack::Level& FolderStack::start(SharedFolder top, const EntryStatus& status, const QString& path) {
  levels_.clear();
  lowestOpen_ = 1;
  path_ = path;
  Level& first = levels_.emplace_back();
  first.folder = std::move(top);
  first.status = status;
  first.pathLength = path_.size();
  return first;
}

OpenFolder openLookedSubFolder(const OpenFolder& parent, const char* name, const EntryStatus& looked,
                               EntryStatus* opened, QString* reason) {
  OpenFolder child = platform::openSubFolder(parent, name, reason);
  if (!child.isOpen()) return child;
  // A folder swapped for another between the look and the open has a different device or inode and
  // is refused.
  if (!child.status(opened) || !sameFolder(*opened, looked)) {
    if (reason) *reason = changedFolderReason();
    return {};
  }
  return child;
}

// On failure the reason comes from openLookedSubFolder and no level is touched.
FolderStack::Level* FolderStack::enter(int depth, const char* name, const EntryStatus& looked, QString* reason) {
  EntryStatus opened;
  OpenFolder child = openLookedSubFolder(*levels_[size_t(depth)].folder, name, looked, &opened, reason);
  if (!child.isOpen()) return nullptr;
  // The level keeps the status as opened, which ensureOpen later compares against.
  return &placeBelow(depth, name, std::make_shared<const OpenFolder>(std::move(child)), opened);
}

FolderStack::Level& FolderStack::enterOpened(int depth, const char* name, SharedFolder opened,
                                             const EntryStatus& looked) {
  return placeBelow(depth, name, std::move(opened), looked);
}

// A level left from an earlier, deeper descent is reused; its listing is not touched here, so the
// caller reads or takes one next.
FolderStack::Level& FolderStack::placeBelow(int depth, const char* name, SharedFolder opened,
                                            const EntryStatus& status) {
  const size_t childDepth = size_t(depth) + 1;
  if (levels_.size() <= childDepth) levels_.emplace_back();
  Level& sub = levels_[childDepth];
  sub.folder = std::move(opened);
  sub.name = name;
  sub.status = status;
  sub.lost = false;
  // entryPath leaves path_ holding the child's path; its length becomes the child's pathLength.
  sub.pathLength = entryPath(depth, name).size();
  // Runs after the child is placed, so the new level counts against the budget.
  giveBackDescriptors(int(childDepth));
  return sub;
}

// The Level object stays in the deque for placeBelow to reuse.
void FolderStack::leave(int depth) {
  Level& level = levels_[size_t(depth)];
  level.folder.reset();
  level.listing.clear();
}

// Reopens by name each level from the nearest open one down. With budget 8 at depth 10 and level 2
// open, keepFrom is max(3, 6) = 6: levels 3 to 5 are opened only to reach 6, and 6 to 10 keep
// theirs.
bool FolderStack::ensureOpen(int depth) {
  if (levels_[size_t(depth)].folder) return true;
  int open = depth - 1;
  while (!levels_[size_t(open)].folder) --open;  // the top is always open
  // The levels just above keep their new descriptors, so the next returns cost nothing, and
  // half the budget is left for going down again.
  const int keepFrom = std::max(open + 1, depth - descriptorBudget_ / 2);
  lowestOpen_ = keepFrom;
  SharedFolder current = levels_[size_t(open)].folder;
  for (int at = open + 1; at <= depth; ++at) {
    Level& level = levels_[size_t(at)];
    auto folder = std::make_shared<const OpenFolder>(current->openChild(level.name.constData()));
    EntryStatus now;
    // This level and every level below it down to depth are marked lost; the levels above keep
    // their descriptors.
    if (!folder->isOpen() || !folder->status(&now) || !sameFolder(now, level.status)) {
      for (int below = at; below <= depth; ++below) levels_[size_t(below)].lost = true;
      return false;
    }
    current = std::move(folder);
    // Above keepFrom a descriptor lives only in current and goes when the next level replaces it.
    if (at >= keepFrom) level.folder = current;
  }
  return true;
}

const QString& FolderStack::pathOf(int depth) {
  // Works because every level's path is a prefix of the paths below it, so path_ must still hold a
  // path through this level.
  path_.truncate(levels_[size_t(depth)].pathLength);
  return path_;
}

const QString& FolderStack::entryPath(int depth, const char* name) {
  pathOf(depth);
  // A top of "/" gives "/name" rather than "//name".
  if (!path_.endsWith(u'/')) path_ += u'/';
  platform::decodePathInto(name, qsizetype(std::strlen(name)), &name_);
  path_ += name_;
  return path_;
}

// Keeps the open levels within the budget by closing the uppermost ones; the top stays open.
void FolderStack::giveBackDescriptors(int depth) {
  // The open levels are depth - lowestOpen_ + 1 plus the top. With budget 4, depth 5 and
  // lowestOpen_ 1, that is 6, so levels 1 and 2 close, leaving 0, 3, 4 and 5 open.
  lowestOpen_ = std::min(lowestOpen_, depth);
  while (depth - lowestOpen_ + 2 > descriptorBudget_ && lowestOpen_ < depth)
    levels_[size_t(lowestOpen_++)].folder.reset();
}

}  // namespace tessaly
