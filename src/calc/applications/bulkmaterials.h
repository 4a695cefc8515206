#pragma once

#include "calc/framework/form.h"

#include <QString>

#include <vector>

// The bulk materials that the pneumatic conveying window (calc28) offers in its list, with the data
// that the list shows beside it.
namespace calc {

struct BulkMaterial {
    QString german;
    int englishNumber; // place in the English list, from 1; 0: the material has no English entry
    QString english;
    QString particleSize;    // mm, with a decimal point: "3.9", or dimensions "100x20"
    QString particleDensity; // kg/m3
    QString bulkDensity;     // kg/m3, or a range "150-400"
    QString velocity;        // required air velocity range in m/s at 1.2 kg/m3: "20-23"
    double lossCoefficient;  // pressure loss coefficient of the solids, per metre of line

    const QString& name(Language language) const { return language == Language::German ? german : english; }
    // As the window of that language shows it: the German one with a decimal comma.
    QString particleSizeText(Language language) const;
};

// The materials of a window's list, in the list's order.
const std::vector<const BulkMaterial*>& bulkMaterials(Language language);

// Adds the materials of the window's language to List1.
void listBulkMaterials(Form& form);

// Click of List1: shows the selected material's data in ds, rhos, rhoss, lambda and v0t and
// proposes the middle of its velocity range in vstart.
void showBulkMaterial(Form& form);

} // namespace calc
