#pragma once
// The Latin-1 characters above 127 that can be made of a Hershey set's own glyphs: accented
// letters as a base letter plus an accent drawn from the set's punctuation (acute from '/',
// grave from '\', circumflex from the two meeting, tilde from '~', diaeresis from two '.',
// ring from the degree sign, cedilla from ',', the stroke of O from '/'), and the signs
// no-break space, degree (the set's own, else a small raised 'o'), plus-minus, micro (the
// Greek companion's mu) and middle dot.

#include "JhfFont.h"

#include <vector>

struct CodedGlyph {
    int code = 0;
    Glyph glyph;
};

/// `ascii` holds a set's glyphs from code 32 on (95 or more); `greek` is a Greek companion set of
/// the same style (its 'm' is the micro sign), or null. Characters whose pieces the set lacks are
/// left out.
std::vector<CodedGlyph> ComposeLatin1(const std::vector<Glyph>& ascii,
                                      const std::vector<Glyph>* greek);
