// Writing a PADS-PCB netlist: the header, the part lines, the nets with eight pins to a line
// (each pin followed by one blank), and the closing keyword.

#include "project/PadsNetlist.h"

#include "model/footprints/Shape.h"
#include "platform/text/TextFile.h"

#include <fmt/format.h>

namespace {

/// Pins of a net on one line of the file.
constexpr std::size_t PINS_PER_LINE = 8;

void WriteNet(TextFileWriter& file, const net_info& net) {
    file.Write(fmt::format("*SIGNAL* {}\n", net.name));
    std::string line;
    for (std::size_t k = 0; k < net.pins.size(); ++k) {
        line += fmt::format("{}.{} ", net.pins[k].ref_des, net.pins[k].pin_name);
        if ((k + 1) % PINS_PER_LINE == 0 || k + 1 == net.pins.size()) {
            file.Write(line + "\n");
            line.clear();
        }
    }
}

} // namespace

std::string NetlistPackageField(const part_info& part, int flags) {
    const std::string& name = part.shape ? part.shape->name : part.package;
    if ((flags & EXPORT_VALUES) && !part.value.empty())
        return fmt::format("{}@{}", part.value, name);
    return name;
}

void WritePadsPcbNetlist(TextFileWriter& file, int flags, const std::vector<part_info>& parts,
                         const std::vector<net_info>& nets) {
    file.Write("*PADS-PCB*\n");
    if (flags & EXPORT_PARTS) {
        file.Write("*PART*\n");
        for (const part_info& part : parts)
            file.Write(fmt::format("{} {}\n", part.ref_des, NetlistPackageField(part, flags)));
    }
    if (flags & EXPORT_NETS) {
        file.Write("\n*NET*\n");
        for (const net_info& net : nets)
            WriteNet(file, net);
    }
    file.Write("*END*\n");
}
