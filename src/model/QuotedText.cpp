/*
 * Tests quotability, then a UTF-8 round trip, then that no character code exceeds 0xFF.
 */
#include "model/QuotedText.h"

#include <QString>

bool IsLegalQuotedText(std::string_view text) {
    if (!is_quotable(text))
        return false;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Malformed bytes decode to U+FFFD, so converting back gives different bytes.
    if (s.toUtf8() != QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))
        return false; // not UTF-8
    for (const QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
