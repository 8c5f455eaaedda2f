#pragma once
// What the footprint editor offers the board when the user comes back from it: a copy of the
// footprint it holds, when the user changed it or loaded another one. The footprint editor's
// view implements it; the application shell asks it before closing the view.

#include <memory>

class CShape;

class EditedFootprintSource {
public:
    virtual ~EditedFootprintSource() = default;
    /// A copy of the footprint in the editor when it was changed or another was loaded since
    /// the editor opened; null otherwise.
    virtual std::unique_ptr<CShape> CopyEditedFootprint() const = 0;
};
