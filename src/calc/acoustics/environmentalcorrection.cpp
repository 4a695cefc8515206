#include "calc/acoustics/environmentalcorrection.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <array>

namespace calc {

namespace {

constexpr int kRoomTypes = 7;

// The room types of the window's list, in list order, with their mean sound absorption rate.
struct RoomType {
    Bilingual name;
    float absorptionRate;
};

const std::array<RoomType, kRoomTypes>& roomTypes() {
    static const std::array<RoomType, kRoomTypes> types{{
        {{"Fast leerer Raum mit glatten, harten Wänden aus Beton, Putz oder Backsteinen",
          "nearly empty room with plain, hard walls of concrete, plaster or bricks"},
         0.05f},
        {{"Teilweise leerer Raum, Raum mit glatten Wänden", "partially empty room with plain walls"}, 0.1f},
        {{"Rechteckiger Maschinenraum, rechteckige Arbeitsstätte; ohne schallabsorbierende Elemente",
          "rectangular machine room or place of work, without sound absorbing elements"},
         0.15f},
        {{"Maschinenraum oder Arbeitsstätte mit Einrichtungen, unregelmäßig geformt",
          "machine room or place of work with furniture or installation, irregular shape"},
         0.2f},
        {{"Maschinenraum oder Arbeitsstätte mit teilweise schallabsorbierenden Decken und Wänden",
          "machine room or place of work, partially with sound absorbing walls or ceiling"},
         0.25f},
        {{"Raum mit schallabsorbierendem Material an Decke und Wänden",
          "room with sound absorbing materials on walls and ceiling"},
         0.35f},
        {{"Raum mit dickem absorbierendem Material an Decke und Wänden",
          "room with thick absorbing material on walls and ceiling"},
         0.5f},
    }};
    return types;
}

BoxDimensions box(const Form& f, const char* length, const char* width, const char* height) {
    return {f.single(length), f.single(width), f.single(height)};
}

} // namespace

RoomCorrection roomCorrection(float absorptionRate, const BoxDimensions& room, const BoxDimensions& machine) {
    const double l = room.length;
    const double w = room.width;
    const double h = room.height;
    // The measurement surface envelops the machine 1 m off each side and above it.
    const double a = machine.length + 2.0;
    const double b = machine.width + 2.0;
    const double c = machine.height + 1.0;

    RoomCorrection r;
    r.absorptionRate = absorptionRate;
    r.roomSurface = checked::single(2 * l * w + 2 * (l + w) * h);
    r.absorptionSurface = checked::single(double{r.roomSurface} * absorptionRate);
    r.measurementSurface = checked::single(2 * (a * c + b * c + a * b));
    r.ratio = checked::single(checked::divide(r.absorptionSurface, r.measurementSurface));
    const double k = 10 * checked::log10(1 + checked::divide(4, r.ratio));
    r.correction = checked::single(num::roundHalfEven(k, 2));
    return r;
}

void computeEnvironmentalCorrection(Form& f) {
    // The window tests no inputs. A computation that meets a fault (an unreadable input, a surface
    // of 0, a result beyond range) computes nothing: every result keeps what it showed and no
    // message is shown.
    RoomCorrection r;
    try {
        const int type = f.value("Combo1");
        // With no room type selected the absorption rate shown stays in use.
        const float alpha = type >= 0 && type < kRoomTypes
                                ? roomTypes().at(static_cast<std::size_t>(type)).absorptionRate
                                : f.single("Label10");
        r = roomCorrection(alpha, box(f, "Text1", "Text2", "Text3"), box(f, "Text4", "Text5", "Text6"));
    } catch (const StepFailure&) {
        return;
    }
    f.setNumber("Label10", r.absorptionRate);
    f.setNumber("Label24", r.roomSurface);
    f.setNumber("Label25", r.absorptionSurface);
    f.setNumber("Label26", r.measurementSurface);
    f.setNumber("Label27", num::roundHalfEven(r.ratio, 2));
    f.setNumber("Label28", r.correction);
}

const CalculatorDescription& environmentalCorrection() {
    static const CalculatorDescription description = [] {
        const Bilingual m{"m", "m"};
        const Bilingual m2{"m²", "m²"};
        std::vector<Bilingual> names;
        for (const RoomType& type : roomTypes())
            names.push_back(type.name);

        CalculatorDescription d;
        d.id = "calc31";
        d.title = {"Umgebungskorrektur", "Environmental Correction"};
        d.elements = {
            Paragraph{
                "Label1",
                {"Berechnung der Umgebungskorrektur nach DIN 45 635 Teil 13. Durch die Umgebungskorrektur "
                 "wird der Einfluss unerwünschter Schallreflexionen von Decke, Boden und Wänden des Raumes "
                 "und/oder von Gegenständen in der Nähe der untersuchten Maschine berücksichtigt.",
                 "Calculation of the environmental noise level correction according to DIN 45 635 part 13. "
                 "This is done to determine the impact of unwanted reflections from ceiling, floor and "
                 "walls of the room as well as from subjects next to the machine to be examined."}},
            Heading{"Label2", {"1. Aufstellungsraum", "1. Description of the Machine Room"}},
            Row{"Label3", {"Länge", "length"}, "Text1", Row::Kind::Input, "Label6", m},
            Row{"Label4", {"Breite", "width"}, "Text2", Row::Kind::Input, "Label7", m},
            Row{"Label5", {"Höhe", "height"}, "Text3", Row::Kind::Input, "Label8", m},
            ComboRow{"Combo1", names, {"Raumart", "room type"}},
            Row{"Label9",
                {"mittlerer Schallabsorptionsgrad", "sound absorption rate"},
                "Label10",
                Row::Kind::Result,
                {},
                {}},
            Heading{"Label11",
                    {"2. Abmessungen Maschine (einhüllender Bezugsquader)", "2. Machine Dimensions"}},
            Row{"Label12", {"Länge", "length"}, "Text4", Row::Kind::Input, "Label15", m},
            Row{"Label13", {"Breite", "width"}, "Text5", Row::Kind::Input, "Label16", m},
            Row{"Label14", {"Höhe", "height"}, "Text6", Row::Kind::Input, "Label17", m},
            Heading{"Label18", {"3. Berechnung", "3. Calculation"}},
            Row{"Label19",
                {"Gesamtoberfläche des Raumes", "room surface"},
                "Label24",
                Row::Kind::Result,
                "Label29",
                m2},
            Row{"Label20",
                {"äquivalente Schallabsorptionsfläche A", "equivalent sound absorption surface A"},
                "Label25",
                Row::Kind::Result,
                "Label30",
                m2},
            Row{"Label21",
                {"Messfläche S bei Bodenaufstellung", "measurement surface S"},
                "Label26",
                Row::Kind::Result,
                "Label31",
                m2},
            Row{"Label22",
                {"Flächenverhältnis A/S", "surface ratio A/S"},
                "Label27",
                Row::Kind::Result,
                {},
                {}},
            Row{"Label23",
                {"Umgebungskorrektur", "environmental correction"},
                "Label28",
                Row::Kind::Result,
                "Label32",
                {"dB", "dB"}},
        };
        d.buttons = standardButtons();
        d.buttonBar = CalculatorDescription::ButtonBar::StackedRight;
        d.printComputesFirst = true;
        d.calculate = computeEnvironmentalCorrection;
        // Choosing a room type computes at once, also when the same one is chosen again.
        d.connect = [](Form& f) { f.onChange("Combo1", [&f] { computeEnvironmentalCorrection(f); }); };
        d.load = [](Form& f) {
            f.setNumber("Text1", 17.0);
            f.setNumber("Text2", 4.0);
            f.setNumber("Text3", 10.0);
            f.setNumber("Text4", 1.2);
            f.setNumber("Text5", 0.8);
            f.setNumber("Text6", 0.6);
            f.setValue("Combo1", 0);
            computeEnvironmentalCorrection(f);
        };
        return d;
    }();
    return description;
}

} // namespace calc
