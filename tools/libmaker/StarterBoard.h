#pragma once
// The small routed board that a new user sees first: a 555 timer blinking on a board of six
// parts, with traces on both sides, vias, a ground area, a text and six nets. It is built
// through the document and the model like an edited board, with the footprints of the
// starter library, and saved as a project file.

#include <filesystem>

/// Builds the board with a document on `program_folder` (stroke font, "default.cfg", and the
/// starter library in the default library folder beside it) and saves it as `project_file`.
/// Throws CorvaneError when a footprint is missing, a route cannot be laid, or the document
/// told anything on the way.
void WriteStarterBoard(const std::filesystem::path& program_folder,
                       const std::filesystem::path& project_file);
