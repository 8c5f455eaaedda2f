#pragma once
// The Excellon drill file of the CAM job: one tool per distinct hole size in whole mils, and
// for each tool the positions of every part pin and via with that hole, repeated for every
// board of the panel. Coordinates are absolute, in whole 0.0001 inch, at least six digits
// with leading zeros; every hole is listed as plated.

#include <vector>

class CNetList;
class CPartList;
class CPolyLine;
class TextFileWriter;

/// What the drill file is written from. A missing part list or net list leaves its holes out;
/// missing outlines give a panel pitch of just the spacings.
struct ExcellonDrillArgs {
    TextFileWriter& file;
    const CPartList* part_list = nullptr;
    const CNetList* net_list = nullptr;
    const std::vector<CPolyLine>* board_outlines = nullptr;
    int cam_n_x = 1;     ///< boards across the panel
    int cam_n_y = 1;     ///< boards up the panel
    int cam_space_x = 0; ///< gap between boards across, nm
    int cam_space_y = 0; ///< gap between boards up, nm
};

/// Appends the whole drill file to `args.file` (the caller commits it). Returns 0. Throws
/// CorvaneError only when the file refuses text.
int WriteExcellonDrill(const ExcellonDrillArgs& args);
