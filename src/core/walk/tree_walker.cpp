// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/walk/tree_walker.h"

#include "core/walk/entry_facts.h"
#include "platform/host_path.h"

namespace tessaly {
namespace {

using platform::EntryStatus;
using platform::ListedType;
using platform::OpenFolder;

// A name keeps every byte the file system gave it, so the file can be reached again.
void decodeName(const char* name, QString* into) { platform::decodePathInto(name, qsizetype(qstrlen(name)), into); }

// What the listing alone tells of an entry's attributes, before any look at it.
quint8 listedAttributes(const platform::FolderListing::Entry& listed) {
  return (isHiddenName(listed.name) ? HiddenAttribute : 0) | (listed.type == ListedType::Folder  ? DirectoryAttribute
                                                              : listed.type == ListedType::Other ? SystemAttribute
                                                                                                 : 0);
}

}  // namespace

TreeWalker::TreeWalker(const WalkRequest& request, WalkVisitor& visitor, Progress& progress, WalkTally& tally,
                       ReadAheadHelpers readAheadHelpers)
    : request_(request),
      visitor_(visitor),
      progress_(progress),
      tally_(tally),
      everyName_(request.pattern == QStringLiteral("*.*") || request.pattern == QStringLiteral("*")),
      stack_(platform::folderDescriptorBudget()),
      readAhead_(readAheadHelpers,
                 {[this](const platform::FolderListing::Entry& listed) { return wantedLook(listed); },
                  [this](const char* name, const EntryStatus& status) { return entersFolder(name, status); }}),
      path_(stack_.path()) {}

void TreeWalker::run(OpenFolder root, const EntryStatus& rootStatus, const QString& rootPath) {
  stack_.start(std::make_shared<const OpenFolder>(std::move(root)), rootStatus, rootPath);
  states_.clear();
  rootStatus_ = rootStatus;
  enter(0);
  int depth = 0;
  while (depth >= 0) {
    if (progress_.cancelled()) {
      unwind(depth);
      return;
    }
    LevelState& state = states_[size_t(depth)];
    switch (state.phase) {
      case Phase::SubFolders:
        if (enterNextSubFolder(depth)) ++depth;
        break;
      case Phase::Files:
        scanFiles(depth);
        state.phase = Phase::Done;
        break;
      case Phase::Done:
        leave(depth);
        --depth;
        break;
    }
  }
}

// A folder the helpers read ahead is the folder entered: both were checked against the one
// look at its entry.
void TreeWalker::enter(int depth, std::shared_ptr<FolderStatuses> readAhead) {
  if (states_.size() <= size_t(depth)) states_.emplace_back();
  LevelState& state = states_[size_t(depth)];
  state = LevelState{};
  stack_.pathOf(depth);
  visitor_.folderEntered(path_, depth);
  reportFolder();
  FolderStack::Level& level = stack_[depth];
  if (readAhead) {
    level.takeListing(readAhead->listing());
    state.lookedAhead = std::move(readAhead);
  } else {
    level.readListing();
    std::vector<quint32> order;
    if (depth > 0) {
      const LevelState& above = states_[size_t(depth) - 1];
      if (above.lookedAhead) order = above.lookedAhead->order();
      order.push_back(quint32(above.nextPlace - 1));
    }
    state.lookedAhead = readAhead_.lookAhead(level.folder, level.listing, std::move(order));
  }
  readAhead_.waitForHelpersIfAsked(state.lookedAhead);
}

// Whether either pass over a folder's listing looks at the entry; the pattern is left to the
// files pass, as a look it spares costs less than matching every name twice.
bool TreeWalker::wantedLook(const platform::FolderListing::Entry& listed) const {
  const bool hidden = isHiddenName(listed.name);
  const bool mayBeFolder = listed.type == ListedType::Folder || listed.type == ListedType::Unknown;
  if (mayBeFolder && (!hidden || request_.enterHiddenFolders)) return true;
  return listed.type == ListedType::Unknown || passesMask(listedAttributes(listed), request_.fileMask);
}

// Whether the walk goes into a sub-folder: hidden ones only when asked, never one on another mount.
bool TreeWalker::entersFolder(const char* name, const EntryStatus& status) const {
  return (!isHiddenName(name) || request_.enterHiddenFolders) && status.kind == EntryStatus::Folder &&
         !platform::isOtherMount(status, rootStatus_);
}

bool TreeWalker::entryStatus(int depth, size_t place, const char* name, EntryStatus* status, const EntryStamps** stamps,
                             std::shared_ptr<FolderStatuses>* subFolder) {
  const platform::OpenFolder& folder = *stack_[depth].folder;
  FolderStatuses* lookedAhead = states_[size_t(depth)].lookedAhead.get();
  if (lookedAhead) return lookedAhead->entryStatus(place, name, folder, status, stamps, subFolder);
  *stamps = nullptr;
  return folder.entryStatus(name, status);
}

// Advances the sub-folder listing to the next folder that can be entered and enters it;
// at the end of the listing the level moves on to its files.
bool TreeWalker::enterNextSubFolder(int depth) {
  FolderStack::Level& level = stack_[depth];
  LevelState& state = states_[size_t(depth)];
  while (level.listingLeft() && !progress_.cancelled()) {
    const platform::FolderListing::Entry listed = *level.next;
    ++level.next;
    const size_t place = state.nextPlace++;
    progress_.pump();
    // Hidden folders are entered only when asked; links, devices and the like are never looked into.
    if ((isHiddenName(listed.name) && !request_.enterHiddenFolders) || listed.type == ListedType::Other) continue;
    if (listed.type == ListedType::File) {
      state.listedAnything = true;
      continue;
    }
    if (!stack_.ensureOpen(depth)) {
      state.phase = Phase::Done;  // the folder is gone from where it was
      return false;
    }
    EntryStatus status;
    const EntryStamps* stamps;
    std::shared_ptr<FolderStatuses> readAhead;
    if (!entryStatus(depth, place, listed.name, &status, &stamps, &readAhead) || status.kind == EntryStatus::Other)
      continue;
    state.listedAnything = true;
    if (!entersFolder(listed.name, status)) continue;
    // No access: skipped without a message.
    if (!enterSubFolder(depth, listed.name, status, readAhead)) continue;
    state.enteredSubFolder = true;
    enter(depth + 1, std::move(readAhead));
    return true;
  }
  if (progress_.cancelled()) return false;
  const bool skipFiles = depth == 0 && request_.skipFilesWhenListingIsEmpty && !state.listedAnything;
  state.phase = skipFiles ? Phase::Done : Phase::Files;
  return false;
}

// Opens a sub-folder as the level below, or takes the descriptor the helpers opened when they
// read it ahead.
bool TreeWalker::enterSubFolder(int depth, const char* name, const EntryStatus& status,
                                const std::shared_ptr<FolderStatuses>& readAhead) {
  if (readAhead) {
    stack_.enterOpened(depth, name, readAhead_.enter(readAhead), status);
    return true;
  }
  return stack_.enter(depth, name, status, nullptr) != nullptr;
}

void TreeWalker::scanFiles(int depth) {
  FolderStack::Level& level = stack_[depth];
  stack_.pathOf(depth);
  visitor_.fileScanBegins(path_, depth);
  // The status showed the last sub-folder; it names this folder again for its files.
  if (states_[size_t(depth)].enteredSubFolder) reportFolder();
  if (!stack_.ensureOpen(depth)) return;
  const quint8 mask = request_.fileMask;
  size_t place = 0;
  for (const platform::FolderListing::Entry listed : level.listing) {
    if (progress_.cancelled()) return;
    const size_t listedPlace = place++;
    // The listing alone refuses most entries the mask leaves out, before any look at them.
    if (listed.type != ListedType::Unknown && !passesMask(listedAttributes(listed), mask)) continue;
    if (!everyName_) {
      decodeName(listed.name, &entry_.name);
      if (!matchesPattern(entry_.name, request_.pattern)) continue;
    }
    EntryStatus status;
    const EntryStamps* stamps;
    if (!entryStatus(depth, listedPlace, listed.name, &status, &stamps, nullptr)) continue;
    const quint8 attributes = entryAttributes(listed.name, status);
    if (!passesMask(attributes, mask)) continue;
    if (everyName_) decodeName(listed.name, &entry_.name);
    entry_.attributes = attributes;
    entry_.hostName = listed.name;
    fillEntry(status, stamps);
    visitor_.entryFound(path_, entry_);
    if (!entry_.isFolder()) {
      ++tally_.files;
      tally_.bytes += entry_.size;
    }
    progress_.pump();
  }
}

void TreeWalker::leave(int depth) {
  std::shared_ptr<FolderStatuses>& lookedAhead = states_[size_t(depth)].lookedAhead;
  readAhead_.giveBack(lookedAhead);
  lookedAhead.reset();
  stack_.pathOf(depth);
  stack_.leave(depth);
  visitor_.folderLeft(path_, depth);
}

void TreeWalker::unwind(int depth) {
  for (int d = depth; d >= 0; --d) leave(d);
}

void TreeWalker::reportFolder() {
  ProgressStatus status;
  status.item = path_;
  status.itemsDone = tally_.files;
  status.bytesDone = tally_.bytes;
  progress_.report(status);
}

void TreeWalker::fillEntry(const EntryStatus& status, const EntryStamps* lookedStamps) {
  entry_.size = status.size;
  const EntryStamps stamps = lookedStamps ? *lookedStamps : entryStamps(status);
  entry_.accessStamp = stamps.access;
  entry_.writeStamp = stamps.write;
  entry_.creationStamp = stamps.creation;
  entry_.device = status.device;
  entry_.inode = status.inode;
  entry_.modifiedNanoseconds = status.modifiedNanoseconds();
  entry_.allocatedBytes = status.allocatedBytes;
  entry_.linkCount = status.linkCount;
}

}  // namespace tessaly
