// The design file of a small board read back by an S-expression reader of the test's own:
// balanced, the string quote declared, and every part, image pin, padstack, net and net pin
// of the board in it, names with blanks quoted.

#include "DsnWriter.h"
#include "SpecctraExpr.h"

#include "project/DocumentFixture.h"

#include "model/parts/PartList.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

class DsnWriterTest : public DocumentTest {
protected:
    void SetUp() override {
        MakeDocument();
        ASSERT_TRUE(
            doc->FileOpen((fs::path(CORVANE_TEST_DATA) / "projects" / "every_line.cvp").string()));
    }
};

TEST_F(DsnWriterTest, TheDesignFileIsWellFormedAndHoldsEveryPartPinAndNet) {
    StringLog notes;
    const std::string text = MakeDesignFile(*doc, {4, 0, 1, true}, notes);
    Expr pcb;
    ASSERT_NO_THROW(pcb = SpecctraReader(text).ReadFile()) << text;
    ASSERT_EQ(pcb.Head(), "pcb");
    std::vector<const Expr*> found;
    pcb.FindAll("string_quote", found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->list[1].atom, "\"");
    found.clear();
    pcb.FindAll("resolution", found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->list[1].atom, "mil");
    EXPECT_EQ(found[0]->list[2].atom, "100");

    // Layers: every copper layer of the board by the names the session reader knows.
    found.clear();
    pcb.FindAll("layer", found);
    std::vector<std::string> layers;
    for (const Expr* e : found)
        layers.push_back(e->list[1].atom);
    EXPECT_EQ(layers, (std::vector<std::string>{"Top", "Inner_1", "Inner_2", "Bottom"}));
    found.clear();
    pcb.FindAll("boundary", found);
    EXPECT_EQ(found.size(), 2u) << "the pcb and the signal boundary";

    // Images with their pins, and the padstacks they name.
    std::set<std::string> padstacks;
    found.clear();
    pcb.FindAll("padstack", found);
    for (const Expr* e : found)
        padstacks.insert(e->list[1].atom);
    std::map<std::string, std::set<std::string>> image_pins;
    found.clear();
    pcb.FindAll("image", found);
    for (const Expr* image : found)
        for (const Expr& e : image->list)
            if (e.Head() == "pin") {
                image_pins[image->list[1].atom].insert(e.list[2].atom);
                EXPECT_TRUE(padstacks.contains(e.list[1].atom)) << e.list[1].atom;
            }

    // Every placed part, with an image that has all its footprint's pins.
    std::map<std::string, std::string> placed; // part to image
    found.clear();
    pcb.FindAll("component", found);
    for (const Expr* component : found)
        for (const Expr& e : component->list)
            if (e.Head() == "place")
                placed[e.list[1].atom] = component->list[1].atom;
    for (const cpart& part : doc->PartList().Parts()) {
        ASSERT_TRUE(placed.contains(part.ref_des)) << part.ref_des;
        const std::set<std::string>& pins = image_pins[placed[part.ref_des]];
        for (const padstack& pin : part.shape->pins)
            EXPECT_TRUE(pins.contains(pin.name)) << part.ref_des << "." << pin.name;
    }

    // Every net with every pin of it that lies on the board.
    std::map<std::string, std::set<std::string>> net_pins;
    found.clear();
    pcb.FindAll("net", found);
    for (const Expr* net : found)
        for (const Expr& e : net->list)
            if (e.Head() == "pins")
                for (std::size_t i = 1; i < e.list.size(); ++i)
                    net_pins[net->list[1].atom].insert(e.list[i].atom);
    for (const auto& [name, net] : doc->NetList().Nets()) {
        ASSERT_TRUE(net_pins.contains(name)) << name;
        for (const cpin& pin : net->pin)
            EXPECT_TRUE(net_pins[name].contains(pin.ref_des + "-" + pin.pin_name))
                << name << ": " << pin.ref_des << "-" << pin.pin_name;
    }
    // The existing wires and the via of the ground net, and the From-To of the ratline.
    found.clear();
    pcb.FindAll("wire", found);
    EXPECT_EQ(found.size(), 4u);
    found.clear();
    pcb.FindAll("fromto", found);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(DsnWriterTest, AMissingBoundaryOutlineIsRefused) {
    StringLog notes;
    EXPECT_THROW(MakeDesignFile(*doc, {0, 5, 5, false}, notes), CorvaneError);
}

} // namespace
