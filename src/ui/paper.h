#pragma once

#include <QPaintDevice>

#include <memory>

class QPainter;
class PaperEngine;

// A paint device that passes what is painted on it to another painter as paper shows it: every
// colour opaque (a translucent one as it looks over white paper), images flattened over white. A
// print system that passes pages through PostScript turns a page with any translucency into a
// picture; painted through this device, the page keeps its text and lines.
//
// The device has the size and resolution of the target painter's device, so widgets render onto
// it as onto that device.
class PaperDevice : public QPaintDevice {
public:
    explicit PaperDevice(QPainter* target);
    ~PaperDevice() override;

    PaperDevice(const PaperDevice&) = delete;
    PaperDevice& operator=(const PaperDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPainter* m_target;
    std::unique_ptr<PaperEngine> m_engine;
};
