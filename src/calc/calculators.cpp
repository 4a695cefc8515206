#include "calc/calculators.h"

#include "calc/acoustics/environmentalcorrection.h"
#include "calc/acoustics/noiselevel.h"
#include "calc/applications/conveying.h"
#include "calc/applications/evacuation.h"
#include "calc/applications/pumpdownbymachine.h"
#include "calc/applications/vacuumclamping.h"
#include "calc/applications/vesselloading.h"
#include "calc/efficiency/economic.h"
#include "calc/efficiency/isentropic.h"
#include "calc/flow/flowvelocity.h"
#include "calc/flow/jetflow.h"
#include "calc/flow/massflow.h"
#include "calc/flow/pipepressureloss.h"
#include "calc/flow/volumeflow.h"
#include "calc/material/airdensity.h"
#include "calc/material/altitude.h"
#include "calc/material/humidair.h"
#include "calc/material/water.h"

namespace calc {

const std::vector<MenuItem>& menu() {
    const MenuTitle material{QStringLiteral("calcmenu1"),
                             {QStringLiteral("&Stoffdaten"), QStringLiteral("&Material Data")}};
    const MenuTitle flow{QStringLiteral("calcmenu2"),
                         {QStringLiteral("S&trömungsberechnungen"), QStringLiteral("F&low Calculations")}};
    const MenuTitle acoustics{QStringLiteral("calcmenu22"),
                              {QStringLiteral("A&kustik"), QStringLiteral("A&coustics")}};
    const MenuTitle applications{QStringLiteral("calcmenu3"),
                                 {QStringLiteral("A&pplikationen"), QStringLiteral("A&pplications")}};
    const MenuTitle evacuating{QStringLiteral("calcmenu4"),
                               {QStringLiteral("&Behälter evakuieren"), QStringLiteral("&Evacuation")}};
    const MenuTitle vessel{
        QStringLiteral("calcmenu5"),
        {QStringLiteral("&Druckspeicher aufladen"), QStringLiteral("&Pressure Vessel Loading")}};
    const MenuTitle efficiency{QStringLiteral("calcmenu6"),
                               {QStringLiteral("&Wirtschaftlichkeit"), QStringLiteral("&Efficiency")}};
    const auto item = [](std::vector<MenuTitle> path, const CalculatorDescription& calculator, const char* de,
                         const char* en, bool separatorAbove = false) {
        return MenuItem{
            std::move(path), &calculator, {QString::fromUtf8(de), QString::fromUtf8(en)}, separatorAbove};
    };
    static const std::vector<MenuItem> items{
        item({material}, airDensity(), "&Dichte von Luft", "&Air Density"),
        item({material}, water(), "&Wasser / Wasserdampf", "&Water / Water Vapour"),
        item({material}, humidAir(), "&Feuchte Luft", "&Humid Air"),
        item({material}, altitude(), "D&ruck und Dichte in größeren Höhen",
             "&Pressure and Density at higher Altitudes", true),
        item({flow}, massFlow(), "&Massenstrom umrechnen", "&Mass Flow Conversion"),
        item({flow}, volumeFlow(), "&Volumenstrom umrechnen", "&Volume Flow Conversion"),
        item({flow}, flowVelocity(), "&Strömungsgeschwindigkeit", "&Flow Velocity"),
        item({flow}, jetFlow(), "&Düsenströmung / Leckage", "&Jet Flow / Leakage Flow", true),
        item({flow}, pipePressureLoss(), "D&ruckverlust bei turbulenter Rohrströmung",
             "&Pressure Loss for turbulent Pipe Flow"),
        item({acoustics}, noiseLevelAddition(), "Schallpegel &Addition", "Noise Level &Addition"),
        item({acoustics}, noiseLevelMultiplication(), "Schallpegel &Multiplikation",
             "Noise Level &Multiplication"),
        item({acoustics}, environmentalCorrection(), "&Umgebungskorrektur", "&Environmental Correction",
             true),
        item({applications, evacuating}, evacuation(PumpDown::Solved::Capacity),
             "&Erforderliches Saugvermögen", "&Required Suction Capacity"),
        item({applications, evacuating}, evacuation(PumpDown::Solved::Time), "Evakuierungs&zeit",
             "Evacuation &Time", true),
        item({applications, evacuating}, evacuation(PumpDown::Solved::EndPressure), "End&druck",
             "End &Pressure"),
        item({applications, vessel}, vesselVolumeFlow(), "&Erforderlicher Volumenstrom",
             "&Required Volume Flow"),
        item({applications, vessel}, vesselLoadingTime(), "&Aufladezeit", "&Loading Time", true),
        item({applications, vessel}, vesselEndPressure(), "End&druck", "End &Pressure"),
        item({applications}, vacuumClamping(), "&Vakuumspannen / Pick and Place",
             "&Vacuum Clamping / Pick and Place"),
        item({applications}, conveying(), "Pneumatische &Förderung", "Pneumatic &Conveying"),
        item({applications}, pumpDownByMachine(), "&Auspumpen und Aufladen nach Maschine",
             "Pump-Down and Loading by &Machine"),
        item({efficiency}, isentropicEfficiency(), "&Isentroper Wirkungsgrad", "&Isentropic Efficiency"),
        item({efficiency}, economicEfficiency(), "Wirtschaftlichkeits&rechnung", "&Economic Efficiency",
             true),
    };
    return items;
}

const std::vector<const CalculatorDescription*>& all() {
    static const std::vector<const CalculatorDescription*> calculators = [] {
        std::vector<const CalculatorDescription*> list;
        for (const MenuItem& item : menu())
            list.push_back(item.calculator);
        return list;
    }();
    return calculators;
}

const CalculatorDescription* find(QStringView id) {
    for (const CalculatorDescription* d : all())
        if (d->id == id) return d;
    return nullptr;
}

} // namespace calc
