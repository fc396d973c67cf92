#pragma once

// The entries of the watermark frames' position boxes, in WatermarkPosition
// order (the box's index is the stored value). Each frame translates them in
// its own context.
inline constexpr const char *watermarkPositionKeys[] = {
    "IDS_TOP_LEFT",  "IDS_BOTTOM_LEFT",  "IDS_CENTER",        "IDS_TOP_RIGHT",
    "IDS_BOTTOM_RIGHT", "IDS_TOP_MIDDLE", "IDS_BOTTOM_CENTER", "IDS_CUSTOM",
};
