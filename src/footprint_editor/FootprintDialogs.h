#pragma once
// The dialogs that the footprint editor's commands open, as hooks: the view holds one of
// these, filled with the real dialogs, and tests replace members to answer without a screen.
// Each member shows its dialog and returns what the user chose, or nothing when they
// cancelled. The corner position, move origin and library catalogue dialogs are the board
// editor's and the shell's; the application fills those three when it makes the view.

#include "footprint_editor/dialogs/AddPinValues.h"
#include "footprint_editor/dialogs/ItemDialogValues.h"
#include "footprint_editor/dialogs/LibraryDialogValues.h"
#include "footprint_editor/dialogs/WizardValues.h"
#include "foundation/text/Units.h"
#include "model/footprints/Shape.h"
#include "model/parts/PartList.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CEditShape;
class CFootLibFolderMap;
class CStrokeFont;
struct FpTextMemory;
class Log;
class Prompter;
class QWidget;

/// The move-origin dialog's choice: drag the cross-hair, or the typed new origin (nm).
struct OriginChoice {
    bool drag = true;
    Length x = 0;
    Length y = 0;
};

/// What the library dialogs work with: the project's footprints and library folders, what
/// the run remembers between them, the log and the prompter, and the font of the previews.
struct LibraryContext {
    FootprintCache& cache;
    CFootLibFolderMap& folders;
    LibraryFileMemory& memory;
    bool& cache_expanded; ///< the "local cache" branch, shared with the add-part dialog
    Log& log;
    Prompter& prompter;
    const CStrokeFont& font;
};

struct FootprintDialogs {
    /// The real dialogs of this layer, parented to `parent`; the three the application
    /// fills stay empty. The text dialog keeps what the last new free text was given in
    /// `text_memory` (a memory of its own when none is given).
    static FootprintDialogs Real(QWidget* parent,
                                 std::shared_ptr<FpTextMemory> text_memory = nullptr);

    // --- Item dialogs; a refused entry is told through `prompter` and the dialog stays --------
    std::function<std::optional<AddPolyValues>(Units units, Prompter& prompter)> add_poly;
    std::function<std::optional<RefTextValues>(const RefTextValues& start, Units units)> ref_text;
    std::function<std::optional<FpTextValues>(const FpTextSetup& setup, Prompter& prompter)>
        fp_text;
    std::function<std::optional<CentroidValues>(const CentroidValues& start, Units units)> centroid;
    std::function<std::optional<GlueValues>(const GlueValues& start, Units units)> glue;
    std::function<std::optional<HoleValues>(const HoleValues& start, Units units)> hole;
    std::function<std::optional<SlotValues>(const SlotValues& start, Units units)> slot;
    /// Add/Edit Pin: on OK the pins of `fp` have changed and `fp` is no longer drawn.
    std::function<std::optional<AddPinResult>(CEditShape& fp, const AddPinRequest& request,
                                              Prompter& prompter)>
        add_pin;

    // --- Library dialogs ----------------------------------------------------------------------
    /// Import footprint: a copy of the footprint chosen, or null (cancelled, none chosen, or
    /// the one chosen could not be read).
    std::function<std::unique_ptr<CShape>(LibraryContext& context)> import_footprint;
    /// Save footprint: writes the name, author, source, description and units into `fp` and
    /// saves it into a library file; true only when the file was written.
    std::function<bool(const SaveFootprintRequest& request, CShape& fp, LibraryContext& context)>
        save_footprint;
    /// The wizard in editor mode: on Done the generated footprint is in `fp`.
    std::function<std::optional<WizardResult>(CShape& fp, LibraryContext& context)> wizard;

    // --- Filled by the application ------------------------------------------------------------
    /// A corner's new position: caption, units, the position now (nm).
    std::function<std::optional<Point>(const QString& caption, Units units, Point point)>
        corner_position;
    std::function<std::optional<OriginChoice>(Units units, Prompter& prompter)> move_origin;
    /// Tools/Make PDF from Library File.
    std::function<void()> make_pdf;
    /// Return to PCB: the shell switches back to the board view (which deletes this view
    /// later, once the event that asked has been handled).
    std::function<void()> return_to_board;
};
