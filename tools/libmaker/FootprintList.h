#pragma once
// The list a footprint library is made from: one line per footprint with its name, its
// description for the footprint description generator and a sentence on what it is. The
// build turns the starter list into the starter library with it; a description that the
// generator refuses stops the build, naming the line.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CShape;
class Prompter;

/// One footprint of the list.
struct ListedFootprint {
    std::string name;
    /// For CShape::MakeFromString, such as "DIP_8_RT300".
    std::string description;
    /// Becomes the footprint's description text; the generator's description when empty.
    std::string text;
    /// Where the footprint stands in the list, counted from 1.
    int line = 0;
};

/// Reads the lines "footprint: NAME DESCRIPTION ["TEXT"]" of the list; blank lines and lines
/// opening with '/' are skipped. Throws CorvaneError naming the file and line for any other
/// line, a missing name or description, a name the library cannot hold, or a name listed
/// twice (a library index finds only one footprint of a name).
std::vector<ListedFootprint> ReadFootprintList(const std::filesystem::path& list_file);

/// The footprint the generator builds from the description, with its description text and the
/// value text placed two text sizes below the reference text, as a library reader places it
/// for a footprint given by description. Throws CorvaneError naming the list line when the
/// generator refuses the description.
std::unique_ptr<CShape> MakeListedFootprint(const ListedFootprint& listed,
                                            const std::filesystem::path& list_file);

/// Writes every footprint of the list, in its order, into one library file (checked, then
/// put in place of the target). The writer's messages go to the prompter. Throws CorvaneError
/// when a footprint cannot be built or written; nothing is written then.
void WriteFootprintLibrary(const std::vector<ListedFootprint>& list,
                           const std::filesystem::path& list_file,
                           const std::filesystem::path& library_file, Prompter& prompter);
