#include "calc/applications/bulkmaterials.h"

#include "core/steps.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

// In the order of the German list.
const std::array<BulkMaterial, 57>& table() {
    static const std::array<BulkMaterial, 57> materials{{
        {"Ackerbohnen", 41, "soil beans", "8.1", "1390", "830", "23-27", 0.04},
        {"Aktivkohle", 1, "activated carbon", "3", "1860", "340", "20-23", 0.06},
        {"Bentonit", 3, "bentonite", "0.04", "2680", "720", "25-27", 0.10},
        {"Bitterlupinen", 4, "bitter lupines", "6.1", "1340", "830", "23-27", 0.04},
        {"Gerste", 2, "barley", "4", "1420", "690", "20-25", 0.04},
        {"Glaskugeln", 11, "glass balls", "1.14", "2990", "1780", "22-27", 0.06},
        {"Glimmer, gebrannt", 22, "mica, calcined", "2", "2520", "100", "18-22", 0.03},
        {"Glimmer, roh", 23, "mica, raw", "0.93", "2550", "830", "25-30", 0.09},
        {"Grünmalz", 20, "malt, green", "4.5", "1320", "400", "23-27", 0.06},
        {"Hafer", 24, "oats", "3.4", "1340", "510", "22-25", 0.04},
        {"Holzlamellen", 52, "wood bars", "100x50x4", "720", "500", "23-27", 0.08},
        {"Holzspäne", 53, "wood chips", "50x20x1", "470", "150-400", "22-25", 0.04},
        {"Holzwolle", 54, "wood, excelsior", "200x3x3", "470", "20", "20-25", 0.04},
        {"Hornschotenklee", 0, "", "1.1", "1420", "830", "22-25", 0.04},
        {"Kartoffelflocken", 32, "potato flakes", "10x10x1", "1200", "300", "20-23", 0.04},
        {"Kraftfutter", 10, "concentrated feed", "0.86", "1370", "540", "22-25", 0.06},
        {"Mais, feucht", 17, "maize, humid", "8.7", "1250", "680", "22-27", 0.06},
        {"Mais, trocken", 16, "maize, dry", "7.7", "1300", "680", "22-25", 0.04},
        {"Maisgrieß", 15, "maize semolina", "0.75", "1440", "650", "23-25", 0.06},
        {"Maismehl", 14, "maize flour", "0.19", "1400", "460", "23-25", 0.10},
        {"Makrolongranulat", 13, "macrolone granules", "3.2", "1230", "670", "22-25", 0.04},
        {"Malz", 18, "malt", "3.7", "1370", "540", "20-22", 0.04},
        {"Malzschrot", 19, "malt, bruised", "0.7", "1480", "400", "22-25", 0.06},
        {"Methylzellulose", 21, "methyl cellulose", "0.35", "1230", "370", "22-25", 0.06},
        {"Natriumbikarbonat", 40, "sodium bicarbonate", "0.063", "2700", "1070", "22-25", 0.10},
        {"Papphülsen", 5, "cardboard sleeves", "100x20", "970", "50", "18-20", 0.04},
        {"Phenolharz", 25, "phenolic resin", "0.65", "1380", "520", "20-25", 0.06},
        {"Polyethylengranulat", 27, "polyethylene granules", "3.5", "1070", "500", "20-25", 0.04},
        {"Polyethylenpulver", 28, "polyethylene powder", "0.25", "1070", "450", "20-25", 0.10},
        {"Polyesterchips", 26, "polyester chips", "6x4x2", "1400", "700", "23-27", 0.06},
        {"Polypropylengranulat", 29, "polypropylene granules", "3.5", "1000", "500", "20-25", 0.04},
        {"Polypropylenpulver", 30, "polypropylene powder", "0.22", "1000", "570", "20-25", 0.10},
        {"Polystyrolgranulat", 31, "polystyrene granules", "2.7", "1070", "600", "20-25", 0.04},
        {"PVC-Pulver", 33, "PVC-powder", "0.2", "1320", "570", "20-25", 0.10},
        {"Reis", 35, "rice", "2.7", "1620", "800", "20-25", 0.06},
        {"Reishülsen", 36, "rice husks", "2.5", "1280", "105", "18-20", 0.04},
        {"Roggen", 38, "rye", "3", "1180", "620", "22-25", 0.04},
        {"Sägemehl", 55, "wood, sawdust", "0.7", "470", "190", "20-25", 0.04},
        {"Seifennudeln", 39, "soap shavings", "20x5", "1100", "600", "23-27", 0.08},
        {"Sojabohnen", 42, "soybeans", "6.3", "1270", "690", "22-25", 0.04},
        {"Sommerraps", 34, "rape, summer", "1.9", "1140", "680", "20-25", 0.04},
        {"Stahlkugeln", 43, "steel balls", "1.08", "7850", "4420", "25-35", 0.12},
        {"Steinsalz", 37, "rock-salt", "1.6", "2190", "1200", "22-27", 0.08},
        {"Styroporkugeln", 44, "styrofoam balls", "3.5", "84", "29", "10-20", 0.04},
        {"Trockentreber", 12, "husks of grapes, dry", "0.96", "680", "260", "20-22", 0.04},
        {"Weißsenf", 51, "white mustard", "2.1", "1190", "700", "20-25", 0.04},
        {"Weizen", 47, "wheat", "3.9", "1380", "730", "22-27", 0.04},
        {"Weizenkleie", 48, "wheat bran", "1", "1470", "300", "20-25", 0.06},
        {"Weizenmehl", 49, "wheat flour", "0.09", "1470", "540", "18-23", 0.08},
        {"Weizennachmehl", 50, "wheat flour residue", "0.15", "1470", "370", "20-25", 0.06},
        {"Winterwicken", 46, "vetches, winter", "3.4", "1390", "820", "22-25", 0.04},
        {"Zellulosepulver", 6, "cellulose powder", "0.04", "1380", "230", "20-25", 0.04},
        {"Zement", 7, "cement", "0.05", "3100", "1420", "20-25", 0.18},
        {"Zementrohmehl", 8, "cement raw powder", "0.05", "3100", "960", "20-25", 0.15},
        {"Zichorie", 9, "chicory", "25", "1320", "300", "23-27", 0.06},
        {"Zinkoxid", 56, "zinc oxide", "0.1", "4850", "2000", "25-30", 0.15},
        {"Zucker", 45, "sugar", "0.52", "1610", "860", "20-25", 0.08},
    }};
    return materials;
}

} // namespace

QString BulkMaterial::particleSizeText(Language language) const {
    if (language == Language::English) return particleSize;
    return QString(particleSize).replace(QLatin1Char('.'), QLatin1Char(','));
}

const std::vector<const BulkMaterial*>& bulkMaterials(Language language) {
    static const std::vector<const BulkMaterial*> german = [] {
        std::vector<const BulkMaterial*> list;
        for (const BulkMaterial& material : table())
            list.push_back(&material);
        return list;
    }();
    static const std::vector<const BulkMaterial*> english = [] {
        std::vector<const BulkMaterial*> list;
        for (const BulkMaterial& material : table())
            if (material.englishNumber > 0) list.push_back(&material);
        std::sort(list.begin(), list.end(), [](const BulkMaterial* a, const BulkMaterial* b) {
            return a->englishNumber < b->englishNumber;
        });
        return list;
    }();
    return language == Language::German ? german : english;
}

void listBulkMaterials(Form& f) {
    for (const BulkMaterial* material : bulkMaterials(f.language()))
        f.addItem("List1", material->name(f.language()));
}

void showBulkMaterial(Form& f) {
    const QString selected = f.items("List1").value(f.value("List1"));
    for (const BulkMaterial* material : bulkMaterials(f.language()))
        if (material->name(f.language()) == selected) {
            f.setText("ds", material->particleSizeText(f.language()));
            f.setText("rhos", material->particleDensity);
            f.setText("rhoss", material->bulkDensity);
            f.setText("v0t", material->velocity);
            f.setNumber("lambda", material->lossCoefficient);
            break;
        }
    // The proposal is the middle of the range that v0t shows: two numbers of two digits each.
    const QString range = f.text("v0t");
    const double low = checked::num(range.left(2), f.locale());
    const double high = checked::num(range.right(2), f.locale());
    f.setNumber("vstart", (low + high) / 2);
}

} // namespace calc
