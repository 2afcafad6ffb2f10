// SPDX-FileCopyrightText: 2026 The Tessaly 99 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/archive/entry_attributes.h"

#include <QtEndian>
#include <limits>

namespace tessaly {
namespace {

// Bit 0 of the field's flag byte says the modification time follows.
constexpr quint8 kModifiedTimeFlag = 0x01;
constexpr int kTimeBytes = 4;

}  // namespace

QByteArray extendedTimestamp(qint64 modifiedSeconds) {
  // Times outside the signed 32-bit range, such as 2^31 seconds, give an empty field rather than a
  // wrapped value.
  if (modifiedSeconds < std::numeric_limits<qint32>::min() || modifiedSeconds > std::numeric_limits<qint32>::max())
    return {};
  // Five bytes: the flag byte, then the time from offset 1.
  QByteArray field(1 + kTimeBytes, '\0');
  field[0] = char(kModifiedTimeFlag);
  qToLittleEndian(qint32(modifiedSeconds), field.data() + 1);
  return field;
}

std::optional<qint64> modifiedTimeOf(const quint8* data, quint16 length) {
  // A null field, one shorter than five bytes, or one without the modification flag has no time.
  if (!data || length < 1 + kTimeBytes || !(data[0] & kModifiedTimeFlag)) return std::nullopt;
  // Read as signed, so times before 1970 come back negative.
  return qFromLittleEndian<qint32>(data + 1);
}

}  // namespace tessaly
