// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/space/space_tree.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/host_path.h"

namespace tessaly {
namespace {

// A record's first byte holds lengths below 0xFF directly; 0xFF means the length follows in two
// more bytes. Longer names are cut to 65535 bytes.
constexpr quint32 kLongNameMark = 0xFF;  // a short name is shorter
constexpr int kLongHead = 3;
constexpr qsizetype kLongestName = 0xFFFF;

}  // namespace

// A 3-byte name takes 4 bytes (head 1). A 300-byte name takes 303: 0xFF, then 300 & 0xFF = 44,
// then 300 >> 8 = 1.
quint32 SpaceTree::NamePool::add(QByteArrayView bytes) {
  const quint32 length = quint32(std::min(bytes.size(), kLongestName));
  const bool isLong = length >= kLongNameMark;
  const quint32 head = isLong ? kLongHead : 1;
  const quint32 need = head + length;
  // A record never spans two blocks.
  if ((next_ & (kBlockSize - 1)) + need > kBlockSize) next_ = (next_ | (kBlockSize - 1)) + 1;
  // A block is allocated only when next_ has reached one not yet allocated; the returned offset is
  // pool-wide.
  if ((next_ >> kBlockBits) == blocks_.size()) blocks_.push_back(std::make_unique<char[]>(kBlockSize));
  const quint32 at = next_;
  char* record = const_cast<char*>(place(at));
  record[0] = char(std::min(length, kLongNameMark));
  if (isLong) {
    record[1] = char(length & 0xFF);
    record[2] = char(length >> 8);
  }
  if (length > 0) std::memcpy(record + head, bytes.data(), length);
  next_ += need;
  return at;
}

QByteArrayView SpaceTree::NamePool::bytes(quint32 at) const {
  const char* record = place(at);
  const quint32 shortLength = quint8(record[0]);
  // Lengths below the mark are the first byte itself; otherwise the two bytes after it are read,
  // low byte first.
  if (shortLength < kLongNameMark) return {record + 1, qsizetype(shortLength)};
  const qsizetype length = quint8(record[1]) | (qsizetype(quint8(record[2])) << 8);
  return {record + kLongHead, length};
}

SpaceTree::SpaceTree() {
  // The first item is a folder whose parent bits are all set, so parent() reports none. It has no
  // sibling, no child and an empty name, and it gets its own wide-sizes slot.
  items_.push({kParentMask | (quint32(SpaceKind::Folder) << kKindShift), kNoSpaceItem, names_.add({}), kNoSpaceItem,
               wideSizes_.push({0, 0})});
}

SpaceItemId SpaceTree::parent(SpaceItemId item) const {
  const quint32 above = items_[item].parentAndKind & kParentMask;
  return above == kParentMask ? kNoSpaceItem : above;
}

SpaceItemId SpaceTree::firstChild(SpaceItemId item) const {
  const Item& folder = items_[item];
  // For a file, childOrLength holds its length, not a child, so only folders report one.
  return kindOf(folder) == SpaceKind::Folder ? folder.childOrLength : kNoSpaceItem;
}

quint32 SpaceTree::widePlace(const Item& item) {
  // A folder's wide-sizes slot is in sizesOrSectors. A file's sizes are packed inline unless
  // sizesOrSectors is kWideSizes, in which case childOrLength holds the slot.
  if (kindOf(item) == SpaceKind::Folder) return item.sizesOrSectors;
  return item.sizesOrSectors == kWideSizes ? item.childOrLength : kWideSizes;
}

qint64 SpaceTree::diskBytes(SpaceItemId item) const {
  const Item& sized = items_[item];
  const quint32 wide = widePlace(sized);
  return wide != kWideSizes ? wideSizes_[wide].diskBytes : sized.sizesOrSectors * kSectorBytes;
}

qint64 SpaceTree::length(SpaceItemId item) const {
  const Item& sized = items_[item];
  const quint32 wide = widePlace(sized);
  return wide != kWideSizes ? wideSizes_[wide].length : sized.childOrLength;
}

void SpaceTree::setSizes(SpaceItemId item, qint64 diskBytes, qint64 length) {
  Item& sized = items_[item];
  // An item that already has a slot keeps it, so a file that has gone wide is never packed back.
  if (const quint32 wide = widePlace(sized); wide != kWideSizes) {
    wideSizes_[wide] = {diskBytes, length};
    return;
  }
  const qint64 sectors = diskBytes / kSectorBytes;
  // Packing needs whole sectors below kWideSizes, so the count is never taken for the marker. It
  // also needs a length within 32 bits; a 5 GB file's length does not fit, so it moves to a slot.
  const bool fits = diskBytes >= 0 && diskBytes % kSectorBytes == 0 && sectors < kWideSizes && length >= 0 &&
                    length <= std::numeric_limits<quint32>::max();
  if (fits) {
    sized.childOrLength = quint32(length);
    sized.sizesOrSectors = quint32(sectors);
  } else {
    sized.childOrLength = wideSizes_.push({diskBytes, length});
    sized.sizesOrSectors = kWideSizes;
  }
}

SpaceItemId SpaceTree::addRoot(const QString& path) {
  // The root's name is the whole encoded path, which find and path rely on.
  return add(kTop, platform::encodePath(path), SpaceKind::Folder, 0, 0);
}

SpaceItemId SpaceTree::add(SpaceItemId folder, QByteArrayView hostName, SpaceKind kind, qint64 diskBytes,
                           qint64 length) {
  Q_ASSERT(kindOf(items_[folder]) == SpaceKind::Folder && items_.size() < kParentMask);
  // The new item is pushed at the head of the folder's child list, so children run newest first
  // until sortChildren.
  Item added{folder | (quint32(kind) << kKindShift), firstChild(folder), names_.add(hostName), 0, 0};
  if (kind == SpaceKind::Folder) {
    added.childOrLength = kNoSpaceItem;
    added.sizesOrSectors = wideSizes_.push({0, 0});
  }
  const SpaceItemId item = items_.push(added);
  setSizes(item, diskBytes, length);
  items_[folder].childOrLength = item;
  return item;
}

void SpaceTree::finish() {
  // Items are walked from last to first. An item is always added after its parent, so its index is
  // higher, and each folder's totals are complete before they are carried into its parent.
  for (SpaceItemId item = items_.size() - 1; item > kTop; --item) addSizes(parent(item), diskBytes(item), length(item));
}

qint64 SpaceTree::ownSize(SpaceItemId folder, SpaceMeasure measure) const {
  // With a folder of 100 and children of 60 and 30, the own size is 10.
  qint64 own = size(folder, measure);
  for (SpaceItemId child = firstChild(folder); child != kNoSpaceItem; child = nextSibling(child))
    own -= size(child, measure);
  return own;
}

QString SpaceTree::name(SpaceItemId item) const {
  const QByteArrayView bytes = hostName(item);
  return platform::decodePath(bytes.data(), bytes.size());
}

QString SpaceTree::path(SpaceItemId item) const {
  if (item == kTop) return {};
  std::vector<SpaceItemId> chain;
  for (SpaceItemId at = item; at != kTop; at = parent(at)) chain.push_back(at);
  QString path = name(chain.back());
  for (auto at = chain.rbegin() + 1; at != chain.rend(); ++at) {
    // A root such as "/" already ends in a slash, so "home" below it gives "/home", not "//home".
    if (!path.endsWith(u'/')) path += u'/';
    path += name(*at);
  }
  return path;
}

SpaceItemId SpaceTree::childNamed(SpaceItemId folder, QByteArrayView hostName) const {
  for (SpaceItemId child = firstChild(folder); child != kNoSpaceItem; child = nextSibling(child)) {
    if (this->hostName(child) == hostName) return child;
  }
  return kNoSpaceItem;
}

SpaceItemId SpaceTree::find(const QString& path) const {
  const QByteArray wanted = platform::encodePath(path);
  for (SpaceItemId root = firstChild(kTop); root != kNoSpaceItem; root = nextSibling(root)) {
    const QByteArrayView rootPath = hostName(root);
    // The rest of the path must start at a '/' unless the root ends in one, so the root "/data"
    // does not match "/database".
    if (!wanted.startsWith(rootPath)) continue;
    QByteArrayView rest = QByteArrayView(wanted).sliced(rootPath.size());
    if (!rest.isEmpty() && !rest.startsWith('/') && !rootPath.endsWith('/')) continue;
    SpaceItemId at = root;
    while (at != kNoSpaceItem && !rest.isEmpty()) {
      while (rest.startsWith('/')) rest = rest.sliced(1);
      const qsizetype end = rest.indexOf('/');
      const QByteArrayView part = end < 0 ? rest : rest.first(end);
      if (!part.isEmpty()) at = childNamed(at, part);
      rest = end < 0 ? QByteArrayView() : rest.sliced(end);
    }
    if (at != kNoSpaceItem) return at;
  }
  return kNoSpaceItem;
}

bool SpaceTree::contains(SpaceItemId ancestor, SpaceItemId item) const {
  // An item counts as containing itself.
  for (SpaceItemId at = item; at != kNoSpaceItem; at = parent(at)) {
    if (at == ancestor) return true;
  }
  return false;
}

bool SpaceTree::isAttached(SpaceItemId item) const {
  // remove only unlinks an item, so an item or any of its ancestors that was removed is found
  // missing from its parent's list.
  for (SpaceItemId at = item; at != kTop; at = parent(at)) {
    SpaceItemId sibling = firstChild(parent(at));
    while (sibling != kNoSpaceItem && sibling != at) sibling = nextSibling(sibling);
    if (sibling != at) return false;
  }
  return true;
}

void SpaceTree::sortChildren(SpaceMeasure measure) {
  std::vector<SpaceItemId> children;
  for (SpaceItemId folder = 0; folder < items_.size(); ++folder) {
    if (firstChild(folder) == kNoSpaceItem) continue;
    children.clear();
    for (SpaceItemId child = firstChild(folder); child != kNoSpaceItem; child = nextSibling(child))
      children.push_back(child);
    std::sort(children.begin(), children.end(), [&](SpaceItemId a, SpaceItemId b) {
      const qint64 sizeA = size(a, measure), sizeB = size(b, measure);
      if (sizeA != sizeB) return sizeA > sizeB;
      return hostName(a) < hostName(b);
    });
    // Only the links are rewritten: largest first, ties by raw name bytes. Item indexes stay as
    // they were.
    items_[folder].childOrLength = children.front();
    for (size_t at = 0; at + 1 < children.size(); ++at) items_[children[at]].nextSibling = children[at + 1];
    items_[children.back()].nextSibling = kNoSpaceItem;
  }
}

void SpaceTree::remove(SpaceItemId item) {
  if (item == kTop) return;
  const SpaceItemId folder = parent(item);
  SpaceItemId* link = &items_[folder].childOrLength;
  while (*link != kNoSpaceItem && *link != item) link = &items_[*link].nextSibling;
  // A second remove of the same item stops here, so the sizes are not subtracted twice.
  if (*link != item) return;  // taken out before
  *link = nextSibling(item);
  // The item's sizes are subtracted from every ancestor up to the top; the item itself stays
  // stored.
  for (SpaceItemId above = folder; above != kNoSpaceItem; above = parent(above))
    addSizes(above, -diskBytes(item), -length(item));
}

}  // namespace tessaly
