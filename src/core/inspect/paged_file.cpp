// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inspect/paged_file.h"

namespace tessaly {

bool PagedFile::open(const QString& path) {
  close();
  return file_.open(path);
}

void PagedFile::close() {
  file_.close();
  // Reset pages get offset -1, which no real page offset equals.
  for (Page& page : pages_) page = Page();
  lastPage_ = nullptr;
  // Every real offset is 0 or more, so it falls outside this range and byteAt has to look its page
  // up.
  lastPageOffset_ = -kPageSize - 1;
  readError_ = false;
}

PagedFile::Page& PagedFile::pageHolding(qint64 offset) {
  // The offset is rounded down to its page's start: 70000 gives 65536.
  const qint64 pageOffset = offset - offset % kPageSize;
  Page* oldest = &pages_[0];
  for (Page& page : pages_) {
    if (page.offset == pageOffset) {
      page.lastUse = ++useCounter_;
      lastPageOffset_ = pageOffset;
      return page;
    }
    // The least recently used page is the one refilled. Pages never used keep lastUse 0, so they
    // are taken first.
    if (page.lastUse < oldest->lastUse) oldest = &page;
  }
  Page& page = *oldest;
  const qint64 length = qMin(kPageSize, size() - pageOffset);
  page.bytes.resize(qsizetype(qMax<qint64>(length, 0)));
  const qint64 got = length > 0 ? file_.readAt(pageOffset, page.bytes.data(), length) : 0;
  // A short read marks the file, and the rest of the page is filled with zeros.
  if (got < length) {
    readError_ = true;
    std::fill(page.bytes.begin() + qMax<qint64>(got, 0), page.bytes.end(), '\0');
  }
  page.offset = pageOffset;
  page.lastUse = ++useCounter_;
  lastPageOffset_ = pageOffset;
  return page;
}

QByteArrayView PagedFile::pageFrom(qint64 offset) {
  if (offset < 0 || offset >= size()) return {};
  Page& page = pageHolding(offset);
  lastPage_ = &page;
  return QByteArrayView(page.bytes).sliced(qsizetype(offset - page.offset));
}

QByteArray PagedFile::read(qint64 offset, qint64 length) {
  QByteArray result;
  if (offset < 0 || length <= 0) return result;
  length = qMin(length, size() - offset);
  if (length <= 0) return result;
  result.reserve(qsizetype(length));
  while (length > 0) {
    const QByteArrayView piece =
        pageFrom(offset).first(qsizetype(qMin<qint64>(length, kPageSize - offset % kPageSize)));
    result.append(piece);
    offset += piece.size();
    length -= piece.size();
  }
  return result;
}

}  // namespace tessaly
