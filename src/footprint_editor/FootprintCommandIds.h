#pragma once
// The ids of the footprint editor's commands, with the numbers they have always had: the
// items of its menu bar (Add, File, View, Tools, Edit) and of its context menus, named by
// pop-up and item. A command reached from two places has two ids that run the same handler.

enum FootprintCommandId : int {
    // Add menu and the None pop-up
    ID_FP_ADD_PIN = 249,             ///< Add/Pin
    ID_FP_NONE_ADD_PIN = 32812,      ///< None/Add Pin
    ID_FP_ADD_POLYLINE = 291,        ///< Add/Polyline
    ID_FP_NONE_ADD_POLYLINE = 32813, ///< None/Add Polyline
    ID_FP_ADD_TEXT = 32805,          ///< Add/Text
    ID_FP_NONE_ADD_TEXT = 32814,     ///< None/Add Text
    ID_FP_ADD_VALUE = 32917,         ///< Add/Value (greyed twin menu only)
    ID_FP_ADD_ADHESIVE = 32912,      ///< Add/Adhesive spot
    ID_FP_ADD_HOLE = 32920,          ///< Add/Hole (greyed)
    ID_FP_ADD_SLOT = 32916,          ///< Add/Routed Slot (greyed)
    // FP_pad
    ID_FP_PAD_MOVE = 32772,
    ID_FP_PAD_EDIT = 32773,
    ID_FP_PAD_DELETE = 32774,
    // FP_side
    ID_FP_SIDE_INSERT_CORNER = 32775,
    ID_FP_SIDE_CONVERT_TO_STRAIGHT = 32776,
    ID_FP_SIDE_CONVERT_TO_ARC_CW = 32777,
    ID_FP_SIDE_CONVERT_TO_ARC_CCW = 32778,
    ID_FP_SIDE_DELETE_POLYLINE = 32779,
    // FP_corner
    ID_FP_CORNER_MOVE = 32780,
    ID_FP_CORNER_SET_POSITION = 32781,
    ID_FP_CORNER_DELETE = 32782,
    ID_FP_CORNER_DELETE_POLYLINE = 32783,
    // FP_ref
    ID_FP_REF_MOVE = 32786,
    ID_FP_REF_EDIT = 32787,
    // FP_text
    ID_FP_TEXT_DELETE = 32809,
    ID_FP_TEXT_MOVE = 32810,
    ID_FP_TEXT_EDIT = 32811,
    // Centroid
    ID_FP_CENTROID_EDIT = 32914,
    ID_FP_CENTROID_MOVE = 32915,
    ID_FP_CENTROID_ROTATE_AXIS = 32933,
    // Adhesive
    ID_FP_ADHESIVE_EDIT = 32929,
    ID_FP_ADHESIVE_MOVE = 32930,
    ID_FP_ADHESIVE_DELETE = 32931,
    // FP_value
    ID_FP_VALUE_EDIT = 32922,
    ID_FP_VALUE_MOVE = 32923,
    // Tools
    ID_FP_TOOLS_MOVE_ORIGIN = 32895, ///< Tools/Move origin
    ID_FP_NONE_MOVE_ORIGIN = 32896,  ///< None/Move Origin
    ID_FP_TOOLS_FOOTPRINT_WIZARD = 32790,
    ID_FP_TOOLS_MAKE_PDF = 32791,
    // View
    ID_FP_VIEW_ENTIRE_FOOTPRINT = 307,
    // File
    ID_FP_FILE_IMPORT = 244,
    ID_FP_FILE_SAVE_AS = 293,
    ID_FP_FILE_NEW = 295,
    ID_FP_FILE_CLOSE = 294, ///< File/Return to PCB layout
    ID_FP_FILE_RETURN = 32789,
    ID_FP_NONE_RETURN_TO_PCB = 32823, ///< None/Return to PCB
    // Edit (the framework's numbers)
    ID_FP_EDIT_UNDO = 57643,
    ID_FP_EDIT_REDO = 57644,
};
