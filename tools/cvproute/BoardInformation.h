#pragma once
// What the router tool prints for -I: the board's layers, outlines, parts, nets, traces and
// rules, in mil.

#include <string>

class CCorvaneDoc;

std::string BoardInformation(const CCorvaneDoc& doc);
